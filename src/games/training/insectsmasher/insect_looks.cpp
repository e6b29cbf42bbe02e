/*
 * Builds the insects and the plate from emoji and plain shapes. InsectTemplates wraps BuildInsect
 * once for each entry of kKinds, and the insects share one animation controller. Its clips find
 * their targets by the names "Art" and "Splat", so these must match the names BuildInsect gives.
 * BuildPlate creates the pictures of the plate together as siblings, for the manager to show one
 * at a time.
 */
#include "games/training/insectsmasher/insect_looks.h"

#include <memory>
#include <string>

#include "games/training/insectsmasher/destroy_insect.h"
#include "hub/pop_in.h"
#include "platform/anim/animator.h"
#include "platform/anim/tween.h"
#include "platform/core/rect_transform.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_factory.h"

namespace zv::InsectSmasher {

namespace {

// headUp is in degrees, negative for clockwise: a head that looks left needs about -90 to point
// up, and one that looks down needs 180.
struct Kind {
  const char* glyph;
  float headUp;  // rotation that turns the glyph's head up
};

// The glyphs look sideways, slantwise or down; each is turned to crawl head first.
const Kind kKinds[] = {
    {"\xF0\x9F\x90\x9E", -25},                  // lady beetle, head up and to the left
    {"\xF0\x9F\x90\x9C", -80},                  // ant, head to the left
    {"\xF0\x9F\xAA\xB2", -35},                  // beetle, head up and to the left
    {"\xF0\x9F\xAA\xB3", -30},                  // cockroach, head up and to the left
    {"\xF0\x9F\x95\xB7\xEF\xB8\x8F", 180},  // spider, eyes down
};

const char* const kSplat = "\xF0\x9F\x92\xA5";  // collision

std::shared_ptr<const AnimatorController> InsectAnimations() {
  // Built on the first call and then shared, so further insects add no clips of their own.
  static const std::shared_ptr<const AnimatorController> controller = [] {
    // The last key equals the first (-7), so the loop closes without a jump.
    auto walk = ClipBuilder("walk", 0.5f)
                    .Loop()
                    .Rotation("Art", {{0, -7}, {0.25f, 7}, {0.5f, -7}})
                    .Eased(Ease::InOutSine)
                    .Build();
    // The art is flattened within 0.1 s and gone by 0.45 s, while the splat overshoots to 1.15,
    // settles at 1 and holds until 1.2 s. Its last key is kDeathSeconds, which therefore has to
    // stay above 1.2; Die destroys the insect after the same time.
    auto death = ClipBuilder("death1", kDeathSeconds)
                     .ScaleX("Art", {{0, 1}, {0.1f, 1.25f}})
                     .ScaleY("Art", {{0, 1}, {0.1f, 0.3f}})
                     .Alpha("Art", {{0, 1}, {0.12f, 1}, {0.45f, 0}})
                     .Active("Splat", {{0, 1}})
                     .Scale("Splat", {{0, 0.3f}, {0.14f, 1.15f}, {0.24f, 1}})
                     .Alpha("Splat", {{0, 1}, {1.2f, 1}, {kDeathSeconds, 0}})
                     .Build();
    auto c = std::make_shared<AnimatorController>();
    c->AddState(walk).AddState(death).SetDefault("walk");
    return std::shared_ptr<const AnimatorController>(c);
  }();
  return controller;
}

}  // namespace

std::vector<Template> InsectTemplates() {
  std::vector<Template> templates;
  // kind is captured by value, so each template keeps its own number after the loop has moved on.
  for (int kind = 0; kind < static_cast<int>(std::size(kKinds)); ++kind)
    templates.push_back([kind](GameObject* parent) { return BuildInsect(parent, kind); });
  return templates;
}

GameObject* BuildInsect(GameObject* parent, int kind) {
  // The remainder keeps the index inside the table: with five kinds, 7 picks entry 2.
  const Kind& look = kKinds[static_cast<size_t>(kind) % std::size(kKinds)];
  // The clear circle is wider than the picture, (165 - 128) / 2 = 18.5 pixels on each side, so a
  // near miss still counts as a touch.
  Image* touch = CreateImage(parent, "Insect", Visual::MakeShape(ShapeKind::Circle, Color{1, 1, 1, 0}),
                             {0.5f, 0.5f}, {}, {kInsectTouchSize, kInsectTouchSize});
  GameObject* insect = &touch->Object();
  insect->AddComponent<DestroyInsect>();

  // The body has to stay the first child, because Die looks for the Animator on Child(0).
  GameObject* body = parent->GetScene().CreateObject("Body", insect);
  body->AddComponent<RectTransform>()->SetSizeDelta({kInsectSize, kInsectSize});
  // The correction sits on the body, which leaves the root's rotation free for the crawling
  // direction and the art's for the wiggle.
  body->SetLocalRotation(look.headUp);
  Image* art = CreateImage(body, "Art", Visual::MakeEmoji(look.glyph), {0.5f, 0.5f}, {}, {kInsectSize, kInsectSize});
  // Presses are meant for the clear circle on the root, which carries DestroyInsect.
  art->raycastTarget = false;
  Image* splat = CreateImage(body, "Splat", Visual::MakeEmoji(kSplat), {0.5f, 0.5f}, {}, {kInsectSize, kInsectSize});
  splat->raycastTarget = false;
  // Hidden until the Active key of "death1" switches it on.
  splat->Object().SetActive(false);
  body->AddComponent<Animator>()->SetController(InsectAnimations());
  AddPopIn(insect, 0.4f, 0.2f);  // it scuttles in rather than blinking into place
  return insect;
}

GameObject* BuildPlate(GameObject* parent, Vec2 centre, float diameter) {
  Image* dish = CreateImage(parent, "Plate", Visual::MakeShape(ShapeKind::Circle, Color::White()), {0.5f, 0.5f},
                            centre, {diameter, diameter});
  dish->raycastTarget = false;
  dish->shadow.enabled = true;
  dish->shadow.spread = 18;
  GameObject* plate = &dish->Object();
  plate->Rect()->SetKeepsDirection(true);

  // The food: a cake in the middle, seven treats round it, eaten one by one.
  const char* const treats[] = {"\xF0\x9F\x8D\x93", "\xF0\x9F\x8D\x87", "\xF0\x9F\x8D\x92", "\xF0\x9F\xA7\x80",
                                "\xF0\x9F\x8D\xAA", "\xF0\x9F\xA5\x90", "\xF0\x9F\x8D\xA9"};
  const char* const cake = "\xF0\x9F\x8D\xB0";
  const Color crumb = Color::Hex(0xD9B38C);
  // Treats are 0.24 of the diameter wide, so they span 0.18 to 0.42 from the centre: from the edge
  // of the cake (0.36 / 2) to the edge of the rim (0.84 / 2).
  const float ring = diameter * 0.30f;
  // The order of creation matters: the manager shows the child whose index equals plateID.
  for (int picture = 0; picture < kPlatePictures; ++picture) {
    GameObject* p = parent->GetScene().CreateObject(std::to_string(picture), plate);
    p->AddComponent<RectTransform>()->Stretch();
    Image* rim = CreateImage(p, "Rim", Visual::MakeShape(ShapeKind::Circle, Color::Hex(0xEEF1F7)), {0.5f, 0.5f}, {},
                             {diameter * 0.84f, diameter * 0.84f});
    rim->raycastTarget = false;
    for (int t = 0; t < 7; ++t) {
      // Starts at the top and goes clockwise in steps of 360 / 7, about 51.4 degrees, so the
      // second treat lies at about 38.6 degrees.
      const float a = kPi / 2 - t * 2 * kPi / 7;
      const Vec2 at{ring * std::cos(a), ring * std::sin(a)};
      // Picture 0 has all seven treats; picture 3 has crumbs in places 0 to 2 and treats in 3 to
      // 6; picture 7 has only crumbs round the cake.
      const bool eaten = t < picture;
      Image* item = eaten ? CreateImage(p, "Crumb", Visual::MakeShape(ShapeKind::Circle, crumb), {0.5f, 0.5f}, at,
                                        {diameter * 0.06f, diameter * 0.06f})
                          : CreateImage(p, "Treat", Visual::MakeEmoji(treats[t]), {0.5f, 0.5f}, at,
                                        {diameter * 0.24f, diameter * 0.24f});
      item->raycastTarget = false;
    }
    CreateImage(p, "Cake", Visual::MakeEmoji(cake), {0.5f, 0.5f}, {}, {diameter * 0.36f, diameter * 0.36f})
        ->raycastTarget = false;
  }
  return plate;
}

void WobblePlate(GameObject& plate) {
  // Starts from full size even if an earlier wobble left the plate at a scale in between.
  plate.SetLocalScale(1.0f);
  TweenChain::Create(&plate)
      .Append(Tween::ScaleTo(&plate, 0.9f, 0.08f).SetEase(Ease::OutQuad))
      .Append(Tween::ScaleTo(&plate, 1.0f, 0.22f).SetEase(Ease::OutBack));
}

}  // namespace zv::InsectSmasher
