/*
 * Plays the brief visual answers to a player's input: a tint on the question card, rising points
 * and a tick or cross. Each effect is driven by tweens whose completion step cleans up, restoring
 * the card's colour or destroying the object made for the effect. Callers therefore start an
 * effect and need not track it. The callbacks hold Ref handles rather than bare pointers, and the
 * flash tests its handles before use.
 */
#include "games/common/answer_feedback.h"

#include <cmath>
#include <numbers>
#include <string>
#include <utility>

#include "app/game_host.h"
#include "app/theme.h"
#include "platform/anim/tween.h"
#include "platform/render/canvas_group.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_factory.h"

namespace zv {

namespace {

constexpr float kFlashStrength = 0.35f;  // how far the card's colour goes towards the tint
constexpr float kMarkSize = 220;
constexpr float kPopSeconds = 0.18f;
constexpr float kPointsRise = 110;

}  // namespace

void AnswerFlash::Flash(Color tint) {
  Image* card = GetComponent<Image>();
  if (!card) return;
  // The colour is remembered only when no flash is running; taken in the middle of one, the tinted
  // colour would become the new base.
  if (!flashing_) base_ = card->color;
  flashing_ = true;
  const Color base = base_;
  Tween::Value(0, 1, kFlashSeconds,
               [card = Ref<Image>(card), base, tint](float t) {
                 // Half a sine wave goes from 0 up to 1 at the midpoint and back to 0, so the tint
                 // peaks at 35 percent halfway through.
                 if (card) card->color = Color::Lerp(base, tint, kFlashStrength * std::sin(std::numbers::pi_v<float> * t));
               },
               this)
      .OnComplete([self = Ref<AnswerFlash>(this), card = Ref<Image>(card), base] {
        // Sets the exact base colour, as the sine of a rounded pi does not come out at exactly 0.
        if (card) card->color = base;
        if (self) self->flashing_ = false;
      });
}

// Marking a card twice leaves it with a single flash component.
void MarkQuestionCard(Image& card) {
  if (!card.GetComponent<AnswerFlash>()) card.Object().AddComponent<AnswerFlash>();
}

void FlashQuestionCards(GameObject& panel, bool right) {
  const Color tint = right ? theme::kGood : theme::kBad;
  for (AnswerFlash* flash : panel.GetComponentsInChildren<AnswerFlash>(false))
    if (CanvasGroup::EffectiveAlpha(flash->Object()) > 0.5f) flash->Flash(tint);
}

void PopPoints(GameObject& parent, int points) {
  // Without a host, a score object or a rectangle on the parent, no points are shown.
  GameHost* host = Host();
  GameObject* score = host ? host->RoundScoreObject() : nullptr;
  if (!score || !parent.Rect()) return;
  // Starts on the score, below it, and rises past it.
  const Vec2 at = parent.InverseTransformPoint(score->Position().xy());
  // Starting 60 below the score and rising by kPointsRise, 110, the text ends 50 above it.
  PopPointsAt(parent, {at.x, at.y - 60}, points);
}

void PopPointsAt(GameObject& parent, Vec2 at, int points) {
  if (!parent.Rect()) return;
  std::string text = std::to_string(points);
  text.insert(text.begin(), '+');
  Text* pop = CreateText(&parent, "PointsPop", std::move(text), theme::kHeadingSize, theme::kGood, {0.5f, 0.5f}, {},
                         {260, 90});
  pop->bold = true;
  pop->raycastTarget = false;
  GameObject* o = &pop->Object();
  o->Rect()->SetAnchoredPosition(at);
  Tween::MoveLocalTo(o, Vec2{at.x, at.y + kPointsRise}, kPointsSeconds).SetEase(Ease::OutQuad);
  // The text stays opaque for the first 0.35 seconds of its 0.7 second rise and fades during the
  // rest, so it is destroyed as the movement ends.
  Tween::FadeTreeTo(o, 0, kPointsSeconds * 0.5f)
      .SetDelay(kPointsSeconds * 0.5f)
      .OnComplete([ref = Ref<GameObject>(o)] { Destroy(ref.Get()); });
}

GameObject* BuildAnswerMark(GameObject* parent, bool right) {
  Text* mark = CreateText(parent, right ? "RightAnim" : "WrongAnim", right ? theme::kIconCheck : theme::kIconClose,
                          kMarkSize * 0.6f, right ? theme::kGood : theme::kBad, {0.5f, 0.5f}, {0, 0},
                          {kMarkSize, kMarkSize});
  mark->raycastTarget = false;
  GameObject* root = &mark->Object();
  root->SetLocalScale(0.4f);
  // The steps run one after the other: 0.18 seconds of growth, then a fade of 0.37 seconds, which
  // together make kMarkSeconds.
  TweenChain::Create(root)
      .Append(Tween::ScaleTo(root, 1.0f, kPopSeconds).SetEase(Ease::OutBack))
      .Append(Tween::FadeTreeTo(root, 0, kMarkSeconds - kPopSeconds).SetEase(Ease::InQuad))
      .OnComplete([object = Ref<GameObject>(root)] { Destroy(object.Get()); });
  return root;
}

}  // namespace zv
