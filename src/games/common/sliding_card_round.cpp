/*
 * Keeps at most two cards alive, the one on display and the one leaving, and shifts card and
 * symbol together on each deal. The animations run on their own after GenCard returns, so a
 * further deal or a clear can destroy a card that is still moving.
 */
#include "games/common/sliding_card_round.h"

#include "app/theme.h"
#include "games/common/answer_game_screen.h"
#include "platform/anim/tween.h"
#include "platform/core/rect_transform.h"
#include "platform/render/canvas_group.h"
#include "platform/services/services.h"

namespace zv {

namespace {

std::string NameOf(const std::vector<std::string>& symbols, int index) {
  return index >= 0 && index < static_cast<int>(symbols.size()) ? symbols[static_cast<size_t>(index)] : std::string();
}

}  // namespace

std::string SlidingCardRound::CurrentName() const { return NameOf(CardSymbols, currentSymbol); }

std::string SlidingCardRound::PreviousName() const { return NameOf(CardSymbols, preSymbol); }

void SlidingCardRound::GenCard() {
  if (CardSymbols.empty()) return;
  // Must come before the shift below, which overwrites the only reference held here to the older
  // card.
  if (GameObject* older = preCard.Get()) Destroy(older);
  preCard = currentCard;
  preSymbol = currentSymbol;
  currentSymbol = GetScene().GetServices().random->Range(0, static_cast<int>(CardSymbols.size()));
  Image* card = CreateQuestionCard(&Object(), "Card", cardCentre, cardSize);
  card->shadow.enabled = true;
  card->shadow.spread = 18;
  GameObject* c = &card->Object();
  // CardHideAnim later fades the card through this group; without it the card would slide out at
  // full strength.
  c->AddComponent<CanvasGroup>();
  BuildCardFace(*c, currentSymbol);
  currentCard = c;
  CardShowAnim(*c);
  if (GameObject* previous = preCard.Get()) CardHideAnim(*previous);
}

void SlidingCardRound::CardShowAnim(GameObject& card) {
  card.Rect()->SetAnchoredPosition({cardCentre.x + kSlideDistance, cardCentre.y});
  card.SetLocalRotation(-8);
  Tween::MoveLocalTo(&card, cardCentre, kSlideSeconds).SetEase(Ease::OutCubic);
  Tween::RotateTo(&card, 0, kSlideSeconds).SetEase(Ease::OutCubic);
}

void SlidingCardRound::CardHideAnim(GameObject& card) {
  card.SetName("PreviousCard");
  Tween::MoveLocalTo(&card, Vec2{cardCentre.x - kSlideDistance, cardCentre.y}, kSlideSeconds).SetEase(Ease::InCubic);
  Tween::RotateTo(&card, 8, kSlideSeconds).SetEase(Ease::InCubic);
  // Faded through its group, so the answer flash (which keeps to cards shown at more than half
  // strength) leaves it alone.
  if (auto* group = card.GetComponent<CanvasGroup>())
    Tween::Value(1, 0, kSlideSeconds, [group = Ref<CanvasGroup>(group)](float a) {
      // The next deal may destroy the card during the fade, so the reference is tested at each
      // step.
      if (group) group->alpha = a;
    }, group).SetEase(Ease::InQuad);
}

void SlidingCardRound::ClearQuestion() {
  // Runs first, while both references still lead to their cards.
  ClearCards();
  for (Ref<GameObject>* card : {&currentCard, &preCard}) {
    if (GameObject* c = card->Get()) Destroy(c);
    card->Reset();
  }
  // With -1 in both, the names read as empty and the next deal has no previous card.
  currentSymbol = -1;
  preSymbol = -1;
}

}  // namespace zv
