/*
 * Animates one board button and keeps its lit time. The look has two layers: Animator clips drive
 * scale, tint and icon, while SetLitLook switches the ring and the shadow directly. SetSpeed
 * prepares timer, ActivateButton starts the countdown from it and Tick ends it through GoOut. Tap
 * feedback runs on separate tweens, so it does not disturb the lit state.
 */
#include "games/training/quickthinking/quick_thinking_button.h"

#include "app/theme.h"
#include "games/training/quickthinking/rules/quick_thinking_rules.h"

namespace zv::QuickThinking {

namespace {

constexpr float kOnSeconds = 0.16f;
constexpr float kOffSeconds = 0.14f;
constexpr float kLitScale = 1.08f;
constexpr float kFeedbackSeconds = 0.3f;
const Color kUnlit = Color::Hex(0xDDE3F0);

// One controller is built on first use and shared by the buttons; each has its own Animator and
// speed.
std::shared_ptr<const AnimatorController> ButtonClips() {
  static const std::shared_ptr<const AnimatorController> controller = [] {
    auto idle = ClipBuilder("Idle", 0)
                    .Scale("", {{0, 1}})
                    .Tint("", {{0, kUnlit}})
                    .Alpha("Icon", {{0, 0}})
                    .Build();
    auto on = ClipBuilder("On", kOnSeconds)
                  .Scale("", {{0, 0.92f}, {kOnSeconds, kLitScale}})
                  .Eased(Ease::OutBack)
                  .Tint("", {{0, kUnlit}, {kOnSeconds * 0.6f, theme::kGold}})
                  .Alpha("Icon", {{0, 0}, {kOnSeconds, 1}})
                  .Build();
    // Starts from the values the On clip ends with, so a fully lit button goes out without a jump.
    auto off = ClipBuilder("Off", kOffSeconds)
                   .Scale("", {{0, kLitScale}, {kOffSeconds, 1}})
                   .Eased(Ease::OutQuad)
                   .Tint("", {{0, theme::kGold}, {kOffSeconds, kUnlit}})
                   .Alpha("Icon", {{0, 1}, {kOffSeconds * 0.5f, 0}})
                   .Build();
    auto c = std::make_shared<AnimatorController>();
    c->AddState(idle).AddState(on).AddState(off).SetDefault("Idle");
    return c;
  }();
  return controller;
}

}  // namespace

void ButtonManager::Awake() {
  _anim = GetComponent<Animator>();
  if (!_anim) _anim = Object().AddComponent<Animator>();
  _anim->SetController(ButtonClips());
}

void ButtonManager::Start() { SetLitLook(isActive); }

void ButtonManager::SetSpeed(int totalTaps) {
  const LitTier tier = TierFor(totalTaps);
  // The same field holds the time left while lit, so a call then would restart the countdown.
  // After running out it is zero or less and needs this call before the next lighting.
  timer = tier.seconds;
  if (_anim) _anim->speed = tier.animSpeed;
}

void ButtonManager::ActivateButton() {
  // Keeps the full time, since Tick eats into timer and the ring needs the ratio of the two.
  litSeconds = timer;
  isActive = true;
  litFrame_ = GetScene().Time().frameCount;
  if (_anim) _anim->Play("On");
  SetLitLook(true);
}

bool ButtonManager::Tick(float dt) {
  // The frame check makes the result independent of whether the manager lights or ticks first.
  if (!isActive || litFrame_ == GetScene().Time().frameCount) return false;
  timer -= dt;
  if (timer > 0) return false;
  GoOut();
  return true;
}

void ButtonManager::GoOut() {
  isActive = false;
  if (_anim) _anim->Play("Off");
  SetLitLook(false);
}

void ButtonManager::ResetButton() {
  isActive = false;
  if (_anim) _anim->Play("Idle");
  SetLitLook(false);
  // The tweens are stopped before their images are hidden; a running one would write its alpha
  // again.
  hit_.Kill();
  miss_.Kill();
  if (hitRing) hitRing->Object().SetActive(false);
  if (missFlash) missFlash->color.a = 0;
}

void ButtonManager::SetLitLook(bool lit) {
  if (litRing) {
    litRing->Object().SetActive(lit);
    // Refills the ring, which the last countdown left partly empty.
    litRing->SetFillAmount(1);
  }
  if (face) {
    face->shadow.enabled = true;
    face->shadow.color = lit ? theme::kGold.WithAlpha(0.55f) : Color{0.12f, 0.16f, 0.3f, 0.2f};
    face->shadow.offset = lit ? Vec2{0, 0} : Vec2{0, -8};
    face->shadow.spread = lit ? 34 : 8;
  }
}

void ButtonManager::LateUpdate() {
  // With 0.25 of 1 second left the ring is a quarter full. The check on litSeconds prevents a
  // division by zero.
  if (isActive && litRing && litSeconds > 0) litRing->SetFillAmount(timer / litSeconds);
}

void ButtonManager::ShowHit() {
  if (!hitRing) return;
  // A second hit within 0.3 seconds starts over; otherwise the earlier tween's end would hide the
  // new ring.
  hit_.Kill();
  GameObject* ring = &hitRing->Object();
  ring->SetActive(true);
  ring->SetLocalScale(1.0f);
  hitRing->color.a = 1;
  hit_ = Tween::Value(0, 1, kFeedbackSeconds,
                      [ring = Ref<Image>(hitRing)](float t) {
                        if (!ring) return;
                        ring->Object().SetLocalScale(1.0f + 0.45f * t);
                        ring->color.a = 1 - t;
                      },
                      this)
             .SetEase(Ease::OutQuad)
             .OnComplete([ring = Ref<Image>(hitRing)] {
               if (ring) ring->Object().SetActive(false);
             });
}

void ButtonManager::ShowMiss() {
  if (!missFlash) return;
  miss_.Kill();
  miss_ = Tween::Value(0, 1, kFeedbackSeconds,
                       [flash = Ref<Image>(missFlash)](float t) {
                         // Rises to 0.75 at t = 0.3 and then fades more slowly to 0; the alpha is
                         // 0.375 at both t = 0.15 and t = 0.65.
                         if (flash) flash->color.a = 0.75f * (t < 0.3f ? t / 0.3f : (1 - t) / 0.7f);
                       },
                       this)
              .OnComplete([flash = Ref<Image>(missFlash)] {
                if (flash) flash->color.a = 0;
              });
}

}  // namespace zv::QuickThinking
