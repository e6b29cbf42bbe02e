/*
 * Lights or dims a place card by comparing its code text with the last text seen, once per
 * LateUpdate. Whoever writes the text needs no call into this component. A switch between empty
 * and filled starts the fades, while a new code in a place already lit only pops.
 */
#include "games/training/dodirtwist/code_place.h"

#include "app/theme.h"

namespace zv::DodirTwist {

namespace {

constexpr float kFadeSeconds = 0.2f;
constexpr float kPopSeconds = 0.25f;
constexpr float kPopFrom = 0.7f;
constexpr float kSideTint = 0.14f;  // accent alpha of the lit side panel

const Color kDimBadge = Color::Hex(0xB9C0CF);

}  // namespace

void CodePlace::Start() {
  shown_ = code ? code->GetText() : "";
  Apply(!shown_.empty(), true);
}

void CodePlace::LateUpdate() {
  // The same code written again, even after being cleared between two checks, counts as no change
  // and does not pop.
  if (!code || code->GetText() == shown_) return;
  shown_ = code->GetText();
  const bool lit = !shown_.empty();
  if (lit != lit_) Apply(lit, false);
  if (lit) PopCode();
}

void CodePlace::Apply(bool lit, bool instant) {
  lit_ = lit;
  const float alpha = lit ? 1.0f : kDimmedAlpha;
  Color sideColor = lit ? accent : theme::kBackground;
  if (lit) sideColor.a = kSideTint;
  const Color badgeColor = lit ? accent : kDimBadge;
  // Running fades are stopped first, or an older one would go on pulling the look towards its
  // former target.
  for (const Tween& tween : fades_) tween.Kill();
  if (instant) {
    if (group) group->alpha = alpha;
    if (side) side->SetColor(sideColor);
    if (badge) badge->SetColor(badgeColor);
    return;
  }
  if (group)
    fades_[0] = Tween::Value(group->alpha, alpha, kFadeSeconds, [g = group](float a) { if (g) g->alpha = a; }, this)
                    .SetEase(Ease::OutQuad);
  if (side) fades_[1] = Tween::ColorTo(side.Get(), sideColor, kFadeSeconds).SetEase(Ease::OutQuad);
  if (badge) fades_[2] = Tween::ColorTo(badge.Get(), badgeColor, kFadeSeconds).SetEase(Ease::OutQuad);
}

void CodePlace::PopCode() {
  GameObject* text = &code->Object();
  pop_.Kill();
  // Each pop restarts from 0.7, even if the last was cut short; OutBack overshoots full size
  // slightly before settling.
  text->SetLocalScale(kPopFrom);
  pop_ = Tween::ScaleTo(text, 1.0f, kPopSeconds).SetEase(Ease::OutBack);
}

}  // namespace zv::DodirTwist
