/*
 * Holds the rules of the card boards: which boards exist, how pictures are dealt on them and how a
 * try is judged. DealPictures yields one picture index per card and CardBoard keeps such a list.
 * Turn and Judge then take turns: once a second card is up, Turn ignores further cards until Judge
 * has cleared the try.
 */
#include "games/training/identicalcards/rules/card_boards.h"

#include <algorithm>
#include <numeric>

#include "platform/services/random.h"

namespace zv::IdenticalCards {

const std::vector<BoardSpec>& Boards() {
  static const std::vector<BoardSpec> boards = {
      {2, 2, 4}, {3, 2, 5}, {3, 4, 8}, {4, 4, 10}, {4, 5, 12}, {5, 6, 17},
  };
  return boards;
}

bool IsDealable(const BoardSpec& board) {
  // The extra picture is needed because dealing skips one: the 5 × 6 board has 15 pairs, so it
  // needs 16 pictures and has 17.
  return board.columns > 0 && board.rows > 0 && board.Cards() % 2 == 0 && board.pictures >= board.Pairs() + 1;
}

int BoardIndexFor(int levelID, int boardCount) {
  if (boardCount <= 0) return -1;
  return std::clamp(levelID, 0, boardCount - 1);
}

std::vector<int> DealPictures(const BoardSpec& board, Random& random) {
  if (!IsDealable(board)) return {};
  std::vector<int> icons(static_cast<size_t>(board.pictures));
  std::iota(icons.begin(), icons.end(), 0);
  random.Shuffle(icons);
  std::vector<int> cards(static_cast<size_t>(board.Cards()));
  std::iota(cards.begin(), cards.end(), 0);
  random.Shuffle(cards);
  std::vector<int> pictures(cards.size());
  int p = 0;
  for (size_t position = 0; position < cards.size(); ++position) {
    // p rises before it is used, so positions 0 and 1 take icons[1], positions 2 and 3 take
    // icons[2], and so on.
    if (position % 2 == 0) ++p;
    pictures[static_cast<size_t>(cards[position])] = icons[static_cast<size_t>(p)];
  }
  return pictures;
}

// pictures_ is declared before faceUp_ and so is filled first; the size must come from the member,
// as the parameter has been moved from.
CardBoard::CardBoard(std::vector<int> pictures) : pictures_(std::move(pictures)), faceUp_(pictures_.size(), false) {}

TurnResult CardBoard::Turn(int card) {
  if (card < 0 || card >= Count() || FaceUp(card) || try_.Full()) return TurnResult::Ignored;
  faceUp_[static_cast<size_t>(card)] = true;
  ++turns_;
  if (try_.first < 0) {
    try_.first = card;
    return TurnResult::First;
  }
  try_.second = card;
  return TurnResult::Second;
}

bool CardBoard::Judge() {
  if (!try_.Full()) return false;
  const bool pair = PictureOf(try_.first) == PictureOf(try_.second);
  if (!pair) {
    faceUp_[static_cast<size_t>(try_.first)] = false;
    faceUp_[static_cast<size_t>(try_.second)] = false;
  }
  try_ = {};
  return pair;
}

// A board without cards reads as cleared, since all_of is true for an empty range.
bool CardBoard::Cleared() const { return std::all_of(faceUp_.begin(), faceUp_.end(), [](bool up) { return up; }); }

}  // namespace zv::IdenticalCards
