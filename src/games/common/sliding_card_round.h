// SlidingCardRound: a yes/no round (yes_no_round.h) played on cards dealt one at a time, shared by
// the card games (Match Up, Spatial Match Up, Dodir Food). GenCard deals the next card: the card on
// display becomes preCard and slides out to the left, fading (CardHideAnim), the card before it is
// destroyed, and a new card, built by the game's BuildCardFace for a symbol drawn uniformly from
// CardSymbols (independently of the one before), slides in from the right, easing to the centre
// (CardShowAnim). Cards are created under the controller's object, so the round's reset destroys
// them; ClearQuestion empties the two cards and stops the game's pending opening. Symbols are known
// by name (CardSymbols[i]); games judge by names. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "games/common/yes_no_round.h"

namespace zv {

class SlidingCardRound : public YesNoRound {
 public:
  static constexpr float kSlideSeconds = 0.32f;
  static constexpr float kSlideDistance = 900;  // canvas units the cards travel in and out

  std::vector<std::string> CardSymbols;  // names, unique within the set
  Vec2 cardCentre{};                      // anchored position of the card on display
  Vec2 cardSize{520, 640};
  Ref<GameObject> currentCard, preCard;
  int currentSymbol = -1, preSymbol = -1;  // indices into CardSymbols; -1: no card

  // The symbol names of the two cards ("" when there is none).
  std::string CurrentName() const;
  std::string PreviousName() const;

  // Deals the next card (counts nothing: the round's question cycle counts cards).
  void GenCard();

 protected:
  // The face of a card showing CardSymbols[symbol], drawn on the blank card `card`.
  virtual void BuildCardFace(GameObject& card, int symbol) = 0;
  void ShowNextQuestion() override { GenCard(); }
  void ClearQuestion() override;
  // The game's own state to clear with the cards (pending opening sequences, texts).
  virtual void ClearCards() {}

 private:
  void CardHideAnim(GameObject& card);
  void CardShowAnim(GameObject& card);
};

}  // namespace zv
