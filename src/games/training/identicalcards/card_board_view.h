// IdenticalCards::Manager: one dealt board on the play area. It holds the board's rules state
// (rules/card_boards.h) and one CardManager per card ("Card" + index, a FlipCard with a back and
// a face showing its picture). A tap turns a card face up; after the second card of a try the
// try is judged kJudgeDelay later (callCheckResult): a pair stays up and is reported to the
// level manager (onPair), other cards turn back without a sound. Its delayed calls die with the
// board. Manager::Instance is the board on display. Main thread only.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "games/training/identicalcards/rules/card_boards.h"
#include "games/common/with_instance.h"
#include "platform/core/object.h"

namespace zv {
class FlipCard;
}

namespace zv::IdenticalCards {

class CardManager;

class Manager : public WithInstance<Manager, Component> {
 public:
  static constexpr float kJudgeDelay = 0.5f;

  CardBoard board{{}};                   // pictures and the cards face up
  std::vector<std::string> allIcons;     // the board's pictures (emoji)
  std::vector<Ref<CardManager>> allCards;
  std::function<void()> onTurn;          // a card was turned face up
  std::function<void()> onPair;          // a try found a pair

  // Gives every card its picture (DealPictures order); all cards lie face down.
  void Deal(std::vector<int> pictures);
  // Release of a tap on card `index`.
  void Tap(int index);
  void callCheckResult();
  // The try waiting for its judgement is dropped (the board is being replaced).
  void StopPending() { CancelInvoke(); }
};

// A card of the board: its index, its look and the picture on its face.
class CardManager : public Component {
 public:
  int index = 0;
  Ref<FlipCard> flip;
  Ref<GameObject> picture;  // the face's emoji
  std::string Icon;

  bool selected() const;
  void OnClick();
};

// Builds a board of `spec` under `parent` centred at `centre`, `pictures` giving its picture set;
// the board is dealt later with Deal.
Manager* BuildCardBoard(GameObject* parent, const BoardSpec& spec, const std::vector<std::string>& pictures,
                        Vec2 centre, Vec2 area, Color back);

}  // namespace zv::IdenticalCards
