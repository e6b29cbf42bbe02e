// The boards of Identical Cards and their pairs: a board is a grid of face-down cards in
// `columns` × `rows` with a picture set of its own (at least one more picture than pairs). Dealing
// shuffles the pictures and the cards, then walks the cards giving every two a picture of the
// shuffled list from the second one on (the first picture is never used). A try turns two cards
// face up; equal pictures stay up, others turn back. Pure functions and data; no scene.
#pragma once

#include <cstddef>
#include <vector>

namespace zv {
class Random;
}

namespace zv::IdenticalCards {

struct BoardSpec {
  int columns = 2;
  int rows = 2;
  int pictures = 3;  // pictures available to the board
  int Cards() const { return columns * rows; }
  int Pairs() const { return Cards() / 2; }
};

// The boards, smallest first.
const std::vector<BoardSpec>& Boards();
// An even number of cards, at least one pair, and at least pairs + 1 pictures.
bool IsDealable(const BoardSpec& board);
// The board dealt for `levelID`: past the last board, the last one again.
int BoardIndexFor(int levelID, int boardCount);

// Picture index (into the board's picture set) of each card, in card order; empty when the board
// is not dealable. Every used picture lies on exactly two cards.
std::vector<int> DealPictures(const BoardSpec& board, Random& random);

// One try: the first and the second card turned (-1: none yet).
struct PairTry {
  int first = -1;
  int second = -1;
  bool Full() const { return second >= 0; }
};

enum class TurnResult { Ignored, First, Second };

// The state of a dealt board: its pictures, which cards lie face up, the current try and the
// cards turned face up so far.
class CardBoard {
 public:
  explicit CardBoard(std::vector<int> pictures);

  int Count() const { return static_cast<int>(pictures_.size()); }
  int PictureOf(int card) const { return pictures_[static_cast<std::size_t>(card)]; }
  bool FaceUp(int card) const { return faceUp_[static_cast<std::size_t>(card)]; }
  const PairTry& Try() const { return try_; }
  int Turns() const { return turns_; }

  // Turns `card` face up as the first or second card of the try; ignored (no turn counted) when
  // it is face up already, out of range or two cards are up.
  TurnResult Turn(int card);
  // Judges a full try: true for a pair (both stay up), false otherwise (both turn back). The try
  // is cleared either way; a try that is not full is left alone and reads false.
  bool Judge();
  // Every card is face up.
  bool Cleared() const;

 private:
  std::vector<int> pictures_;
  std::vector<bool> faceUp_;
  PairTry try_;
  int turns_ = 0;
};

}  // namespace zv::IdenticalCards
