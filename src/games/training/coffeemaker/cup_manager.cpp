/*
 * Draws a cup and moves it through its states: empty, holding ingredients, filling, served.
 * BuildCup creates the pictures up front, most of them hidden, and the methods then show, tint or
 * fill them. The Manager drives it: it calls AddIngredient, then StartFilling, then Advance each
 * frame, and ShowRightAnimation when the cup is served. Whether a fill is right is not decided
 * here; the cup just keeps the seconds that the fill is computed from. Taps go up to the Manager.
 */
#include "games/training/coffeemaker/cup_manager.h"

#include <algorithm>

#include "app/screens/settings/settings_widgets.h"
#include "app/shown.h"
#include "app/theme.h"
#include "games/training/coffeemaker/manager.h"
#include "hub/pop_in.h"
#include "platform/anim/tween.h"
#include "platform/core/rect_transform.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_factory.h"

namespace zv::CoffeeMaker {

namespace {

// The mug, in its own units (centre origin, y up): the liquid fills the inside, the small level
// reaches half of it and the large level most of it.
constexpr float kInsideWidth = 128;
// The liquid's floor and height span -76 to 76, so the inside is centred on the cup's origin. The
// levels below are fractions of this height.
constexpr float kInsideBottom = -76;
constexpr float kInsideHeight = 152;
constexpr float kSmallLevel = 0.5f;
constexpr float kLargeLevel = 0.86f;
constexpr float kStreamTop = 145;  // the machine's nozzle above the cup's centre

const Color kCeramic = Color::White();
const Color kRim = Color::Hex(0xB9C1D0);
const Color kMark = Color::Hex(0x8A93A6);

// Turns a level into a height: 0 gives -76, 0.5 gives 0, 0.86 gives about 54.7 and 1 gives 76. The
// liquid layers and fill lines both use it, so a full layer ends exactly at its line.
float LevelY(float level) { return kInsideBottom + kInsideHeight * level; }

Image* Decor(GameObject* parent, std::string name, const Visual& visual, Vec2 pos, Vec2 size) {
  Image* image = CreateImage(parent, std::move(name), visual, {0.5f, 0.5f}, pos, size);
  image->raycastTarget = false;
  return image;
}

// A liquid layer from `from` to `to` (levels 0..1 of the inside, above 1 over the rim) that fills
// upwards.
Image* Liquid(GameObject* cup, std::string name, float from, float to, float widen) {
  // The layer is placed by its middle. The small fill runs from -76 to 0, so it sits at -38 and is
  // 76 high.
  const float bottom = LevelY(from);
  const float top = LevelY(to);
  Image* layer = Decor(cup, std::move(name), Visual::MakeShape(ShapeKind::RoundedRect, theme::kInk, 10),
                       {0, (bottom + top) / 2}, {kInsideWidth + widen, top - bottom});
  // The picture keeps its full size and is revealed by fillAmount, so Advance just has to set a
  // number from 0 to 1.
  layer->fillMethod = FillMethod::Vertical;
  layer->fillOrigin = 0;
  layer->fillAmount = 0;
  layer->Object().SetActive(false);
  return layer;
}

// The dashed line a fill should reach.
GameObject* FillLine(GameObject* cup, std::string name, float level) {
  GameObject* line = cup->GetScene().CreateObject(std::move(name), cup);
  line->AddComponent<RectTransform>()->SetAnchoredPosition({0, LevelY(level)});
  // Four dashes 20 wide at -48, -16, 16 and 48 reach from -58 to 58, just within the 128-wide
  // inside.
  for (int i = 0; i < 4; ++i)
    Decor(line, "Dash", Visual::MakeShape(ShapeKind::RoundedRect, kMark, 3), {-48.0f + 32.0f * i, 0}, {20, 6});
  line->SetActive(false);
  return line;
}

// The stream runs from the nozzle at 145 down to 70, which is 6 below the brim, so no gap shows
// between it and the cup.
GameObject* Stream(GameObject* cup, std::string name, float width) {
  const float bottom = LevelY(1.0f) - 6;
  Image* stream = Decor(cup, std::move(name), Visual::MakeShape(ShapeKind::RoundedRect, theme::kInk, width / 2),
                        {0, (bottom + kStreamTop) / 2}, {width, kStreamTop - bottom});
  for (int i = 0; i < 2; ++i) {
    Image* drop = Decor(&stream->Object(), "Drop", Visual::MakeShape(ShapeKind::Circle, Color::White().WithAlpha(0.55f)),
                        {0, 24.0f - 24.0f * i}, {width * 0.5f, width * 0.9f});
    // A drop falls 48 units in 0.35 s and starts again without end. The second starts 24 lower, so
    // the stream looks continuous.
    Tween::MoveLocalTo(&drop->Object(), Vec2{0, -24.0f - 24.0f * i}, 0.35f).SetLoops(-1);
  }
  stream->Object().SetActive(false);
  return &stream->Object();
}

// A badge above the cup, hidden until ShowRightAnimation. The larger size marks a two-portion cup.
GameObject* Served(GameObject* cup, std::string name, float size) {
  Image* badge = Decor(cup, std::move(name), Visual::MakeShape(ShapeKind::Circle, theme::kGood), {0, 150}, {size, size});
  badge->shadow.enabled = true;
  settings_ui::CreateGlyph(&badge->Object(), "Check", theme::kIconCheck, size * 0.5f, Color::White());
  Decor(&badge->Object(), "Sparkle", Visual::MakeEmoji("\xE2\x9C\xA8"), {size * 0.55f, size * 0.45f}, {size * 0.5f, size * 0.5f});
  AddPopIn(&badge->Object(), 0.3f, 0.3f);
  badge->Object().SetActive(false);
  return &badge->Object();
}

// An absent image is skipped, so callers need not check.
void Tint(const Ref<Image>& image, Color color) {
  if (image) image->color = color;
}

}  // namespace

// More than decoration: Manager::SelectEmptyCup takes an active imgSelected to mean that a cup is
// already selected.
void CupManager::SelectCup() {
  SetShown(imgSelected, true);
  SetShown(imgAddedShort, false);
  SetShown(imgAddedLong, false);
}

// Meant for empty cups. It always brings back the small line, which would be wrong for a cup with
// two ingredients.
void CupManager::Unselect() {
  SetShown(imgSelected, false);
  SetShown(imgAddedShort, true);
  SetShown(imgAddedLong, false);
}

bool CupManager::AddIngredient(int ingredient, const char* glyph, Color liquid) {
  if (filling || gone) return false;
  // Must be read before Add, which makes the recipe non-empty.
  const bool first = recipe.Empty();
  // Refuses a third ingredient before any picture has changed.
  if (!recipe.Add(ingredient)) return false;
  Image* picture = (first ? Ingredient1 : Ingredient2).Get();
  if (picture) {
    picture->SetVisual(Visual::MakeEmoji(glyph));
    picture->Object().SetActive(true);
    AddPopIn(&picture->Object(), 0.4f, 0.2f);
  }
  if (first) {
    // Both sizes are tinted since a second ingredient may still come. That second one does not
    // recolour them: the first alone decides the liquid's colour.
    for (const Ref<Image>& layer : {imgFilled_Small, imgFilled_Large}) Tint(layer, liquid);
    // The overflow is a quarter of the way to ink, so it stands out from the liquid below it.
    for (const Ref<Image>& layer : {imgOverFill_Small, imgOverFill_Large}) Tint(layer, Color::Lerp(liquid, theme::kInk, 0.25f));
    if (SmallCupAnimation) SmallCupAnimation->GetComponent<Image>()->color = liquid;
    if (LargeCupAnimation) LargeCupAnimation->GetComponent<Image>()->color = liquid;
  } else if (Ingredient1) {
    // Two pictures side by side.
    Ingredient1->Object().Rect()->SetAnchoredPosition({-30, -18});
  }
  // The ring goes even though the Manager still keeps this cup as SelectedCup, which is how a
  // second tap on an ingredient reaches it. The line then shows the size it will be filled to.
  SetShown(imgSelected, false);
  SetShown(imgAddedShort, first);
  SetShown(imgAddedLong, !first);
  return true;
}

void CupManager::StartFilling() {
  // The number of ingredients decides the size, whether or not the two are the same. The recipe
  // must not be empty; FillCup checks this.
  const bool large = recipe.second != kNoIngredient;
  SetShown(large ? LargeCupAnimation : SmallCupAnimation, true);
  imgFill = large ? imgFilled_Large : imgFilled_Small;
  imgOverfill = large ? imgOverFill_Large : imgOverFill_Small;
  for (const Ref<Image>& layer : {imgFill, imgOverfill})
    if (layer) layer->Object().SetActive(true);
  filling = true;
  fillSeconds = 0;
  // Comes after `filling` is set, because Advance returns at once otherwise. It puts the images at
  // the starting fill without waiting for a frame.
  Advance(0);
}

void CupManager::Advance(float dt) {
  if (!filling) return;
  fillSeconds += dt;
  // The fill depends on the seconds alone, so a large cup takes as long as a small one and just
  // rises further in that time.
  const Fill fill = CurrentFill();
  if (imgFill) imgFill->SetFillAmount(fill.fill);
  if (imgOverfill) imgOverfill->SetFillAmount(fill.overflow);
  if (Spill) {
    Spill->SetActive(fill.overflow > 0);
    // The puddle grows with the overflow: scale 0.3 as it starts, 0.65 at half and 1 at full.
    Spill->SetLocalScale(Vec3{0.3f + 0.7f * fill.overflow, 0.3f + 0.7f * fill.overflow, 1});
  }
}

void CupManager::ShowRightAnimation() {
  const bool large = recipe.second != kNoIngredient;
  SetShown(large ? RightAnimation_Large : RightAnimation_Small, true);
  // Stops Advance, so the liquid stays at the level it was tapped at. It also takes the cup out of
  // Manager::checkCupFilling.
  filling = false;
  for (const Ref<GameObject>& mark : {imgSelected, imgAddedShort, imgAddedLong, SmallCupAnimation, LargeCupAnimation, Spill})
    SetShown(mark, false);
  for (const Ref<Image>& image : {Ingredient1, Ingredient2}) SetShown(image, false);
  // The cup, full to the right level, is carried off the machine.
  GameObject& cup = Object();
  Tween::MoveLocalTo(&cup, cup.LocalPosition() + Vec3{0, 70, 0}, 1.1f).SetEase(Ease::OutCubic);
  // The fade starts at 0.6 s and ends at 1.2 s, just before the Manager destroys the cup at 1.25
  // s. Lengthening it means raising kServedCupLeaves as well.
  Tween::Delay(0.6f, this).OnComplete([ref = Ref<GameObject>(&cup)] {
    if (ref) Tween::FadeTreeTo(ref.Get(), 0, 0.6f);
  });
}

// Children are created from back to front: puddle, ring, mug, liquid, lines, ingredient pictures,
// stream, badge. Moving one changes what covers what.
CupManager* BuildCup(GameObject* spot, int filler) {
  Scene& scene = spot->GetScene();
  GameObject* root = scene.CreateObject(kCupName, spot);
  root->SetTag(kCupTag);
  root->AddComponent<RectTransform>()->SetSizeDelta({180, 200});
  auto* cup = root->AddComponent<CupManager>();
  // The Manager finds the cup's machine by this index.
  cup->filler = filler;

  Image* spill = Decor(root, "Spill", Visual::MakeShape(ShapeKind::Circle, Color::Hex(0x8B5A2B).WithAlpha(0.6f)),
                       {0, -92}, {230, 36});
  cup->Spill = &spill->Object();
  cup->Spill->SetActive(false);
  Image* ring = Decor(root, "imgSelected", Visual::MakeShape(ShapeKind::Ring, theme::kPrimary), {8, 4}, {232, 232});
  ring->visual.ringThickness = 9;
  // The x of -8 cancels the ring's own offset of 8, so the arrow hangs over the middle of the cup.
  Image* pointer = Decor(&ring->Object(), "Arrow", Visual::MakeShape(ShapeKind::Polygon, theme::kPrimary), {-8, 150}, {44, 30});
  pointer->visual.polygon = {{0, 1}, {1, 1}, {0.5f, 0}};
  Tween::MoveLocalTo(&pointer->Object(), Vec2{-8, 166}, 0.5f).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::InOutSine);
  cup->imgSelected = &ring->Object();
  cup->imgSelected->SetActive(false);

  Visual handle = Visual::MakeShape(ShapeKind::Ring, kRim);
  handle.ringThickness = 16;
  Decor(root, "Handle", handle, {80, 8}, {78, 92});
  Image* rim = Decor(root, "Rim", Visual::MakeShape(ShapeKind::RoundedRect, kRim, 30), {0, 0}, {160, 182});
  rim->shadow.enabled = true;
  // Decor switched this off. The rim is the cup's one image that takes taps, and so its tap area.
  rim->raycastTarget = true;
  Decor(root, "Body", Visual::MakeShape(ShapeKind::RoundedRect, kCeramic, 24), {0, 2}, {146, 166});

  cup->imgFilled_Small = Liquid(root, "imgFilled_Small", 0, kSmallLevel, 0);
  cup->imgOverFill_Small = Liquid(root, "imgOverFill_Small", kSmallLevel, 1.08f, 10);
  cup->imgFilled_Large = Liquid(root, "imgFilled_Large", 0, kLargeLevel, 0);
  cup->imgOverFill_Large = Liquid(root, "imgOverFill_Large", kLargeLevel, 1.14f, 22);
  cup->imgAddedShort = FillLine(root, "imgAddedShort", kSmallLevel);
  cup->imgAddedLong = FillLine(root, "imgAddedLong", kLargeLevel);

  for (int i = 0; i < 2; ++i) {
    Image* picture = Decor(root, i == 0 ? "Ingredient1" : "Ingredient2", Visual::MakeEmoji(""), {i == 0 ? 0.0f : 30.0f, -18},
                           {58, 58});
    picture->shadow.enabled = true;
    picture->shadow.color = Color::White().WithAlpha(0.9f);
    picture->shadow.offset = {0, 0};
    picture->shadow.spread = 8;
    picture->Object().SetActive(false);
    (i == 0 ? cup->Ingredient1 : cup->Ingredient2) = picture;
  }
  cup->SmallCupAnimation = Stream(root, "SmallCupAnimation", 16);
  cup->LargeCupAnimation = Stream(root, "LargeCupAnimation", 26);
  cup->RightAnimation_Small = Served(root, "RightAnimation_Small", 96);
  cup->RightAnimation_Large = Served(root, "RightAnimation_Large", 120);

  auto* button = root->AddComponent<Button>();
  button->targetGraphic = rim;
  button->playClickSound = false;
  button->AddListener([ref = Ref<CupManager>(cup)] {
    if (!ref) return;
    // The Manager is looked up when tapped, so the cup must stay somewhere under the level's root.
    if (Manager* manager = ref->Object().GetComponentInParent<Manager>()) manager->TapOnCup(*ref);
  });
  AddPopIn(root, 0.6f, 0.22f);
  return cup;
}

}  // namespace zv::CoffeeMaker
