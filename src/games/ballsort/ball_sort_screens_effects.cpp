/*
 * Builds two animated pieces of UI: the confetti burst shown on a win and the loading cover with
 * its spinner. Both are set up once and then run on tweens alone, with no per-frame code here. The
 * confetti's tweens are all timed against kEffectSeconds, the same span after which the effect
 * object destroys itself and its pieces.
 */
#include <cmath>

#include "games/ballsort/ball_sort_look.h"
#include "games/ballsort/ball_sort_screens.h"
#include "games/ballsort/board_looks.h"
#include "localization/change_text.h"
#include "platform/anim/tween.h"
#include "platform/core/scene.h"
#include "platform/services/random.h"
#include "platform/services/services.h"
#include "platform/ui/ui_factory.h"

namespace zv::zuballsort {

namespace {

constexpr int kConfettiPieces = 56;
constexpr float kEffectSeconds = 2.6f;

// Removes its object after `seconds`.
class RemoveAfter : public Component {
 public:
  float seconds = kEffectSeconds;

 protected:
  // The countdown begins at Start, not at construction, so a caller may still change `seconds`
  // after adding the component.
  void Start() override {
    Invoke("Remove", seconds, [this] { GetScene().Destroy(ObjectPtr()); });
  }
};

float Uniform(Random* random, float min, float max) { return random ? random->Range(min, max) : (min + max) * 0.5f; }

}  // namespace

GameObject* BuildWinEffect(GameObject* parent) {
  Scene& scene = parent->GetScene();
  Random* random = scene.HasServices() ? scene.GetServices().random : nullptr;
  GameObject* effect = scene.CreateObject("WinEffect", parent);
  AddRect(effect, {0.5f, 0.5f}, {0, 0}, {10, 10});
  effect->AddComponent<RemoveAfter>();
  // Reduced motion: no confetti; the empty effect still lasts its time.
  if (scene.Accessibility().reducedMotion) return effect;
  const std::vector<Color>& colors = BallColors();
  for (int i = 0; i < kConfettiPieces; ++i) {
    // Every third piece is a circle: 19 of the 56, the other 37 being rounded rectangles.
    const bool round = i % 3 == 0;
    // The modulo cycles through the ball colours and needs a palette that is not empty.
    const Color color = colors[static_cast<size_t>(i) % colors.size()];
    const Vec2 size = round ? Vec2{30, 30} : Vec2{22, 44};
    Image* piece = CreateImage(effect, "Confetti",
                               Visual::MakeShape(round ? ShapeKind::Circle : ShapeKind::RoundedRect, color, 6),
                               {0.5f, 0.5f}, {0, 0}, size);
    piece->raycastTarget = false;
    GameObject* p = &piece->Object();
    const float angle = Uniform(random, 0, 6.2832f);
    const float reach = Uniform(random, 260, 620);
    // A random point around the centre, with the whole burst lifted by 160 so that it rises before
    // it falls.
    const Vec2 burst{std::cos(angle) * reach, std::sin(angle) * reach + 160};
    p->SetLocalScale(0.2f);
    p->SetLocalRotation(Uniform(random, 0, 360));
    const float outSeconds = Uniform(random, 0.45f, 0.7f);
    Tween::ScaleTo(p, 1.0f, 0.25f).SetEase(Ease::OutBack);
    Tween::MoveLocalTo(p, burst, outSeconds).SetEase(Ease::OutCubic);
    // The fall waits until the burst is over, as both move the piece, and takes the time left: a
    // burst of 0.6 s leaves 2.0 s.
    Tween::MoveBy(p, Vec3{Uniform(random, -120, 120), -Uniform(random, 700, 1100), 0}, kEffectSeconds - outSeconds)
        .SetDelay(outSeconds)
        .SetEase(Ease::InQuad);
    Tween::RotateTo(p, Uniform(random, -720, 720), kEffectSeconds).SetEase(Ease::OutQuad);
    // Fading starts at 1.9 s and ends at 2.5 s, so the pieces are invisible just before the effect
    // is removed at 2.6 s.
    Tween::FadeTo(piece, 0, 0.6f).SetDelay(kEffectSeconds - 0.7f);
  }
  return effect;
}

GameObject* BuildLoadingCover(GameObject* root) {
  Image* cover = look::CreateBackdrop(root, "LoadingMenu");
  // The cover takes the taps itself, keeping them from the screens underneath while it shows.
  cover->raycastTarget = true;
  GameObject* c = &cover->Object();
  Image* track = CreateImage(c, "Track", Visual::MakeShape(ShapeKind::Ring, look::Accent().WithAlpha(0.2f)), {0.5f, 0.5f},
                             {0, 60}, {160, 160});
  track->visual.ringThickness = 16;
  track->raycastTarget = false;
  Image* arc = CreateImage(c, "Spinner", Visual::MakeShape(ShapeKind::Ring, look::Accent()), {0.5f, 0.5f}, {0, 60},
                           {160, 160});
  arc->visual.ringThickness = 16;
  arc->fillMethod = FillMethod::Radial360;
  // 0.28 of the ring is an arc of about 101 degrees, over the pale full ring of the same size and
  // place.
  arc->fillAmount = 0.28f;
  arc->raycastTarget = false;
  // One turn per second without end, on unscaled time so that a changed time scale does not slow
  // it.
  Tween::RotateTo(&arc->Object(), -360, 1.0f).SetLoops(-1).SetEase(Ease::Linear).SetUnscaled(true);
  CreateLabel(c, "Text", "Loading...", theme::kBodySize, theme::kInkSoft, {0.5f, 0.5f}, {0, -100}, {600, 80});
  return c;
}

}  // namespace zv::zuballsort
