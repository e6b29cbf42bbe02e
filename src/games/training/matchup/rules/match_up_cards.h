// The cards of Match Up and Spatial Match Up and their one-back judging. Match Up shows one
// symbol (an emoji) per card; Spatial Match Up one circle on a 3 x 3 grid of places. Cards are
// known by name, unique within a set; two cards match when their names are equal. Pure data and
// functions.
#pragma once

#include <span>
#include <string>
#include <vector>

namespace zv::MatchUp {

struct SymbolCard {
  const char* name;
  const char* emoji;
};

// The symbols of Match Up.
std::span<const SymbolCard> SymbolCards();

// One place of the spatial card's circle: its column and row on the 3 x 3 grid (0 left / top).
struct CirclePlace {
  std::string name;  // "Circle" + column + row, e.g. "Circle02" (left column, bottom row)
  int column = 0;
  int row = 0;
};
inline constexpr int kCircleGrid = 3;

// The nine places of Spatial Match Up, row by row from the top.
std::vector<CirclePlace> CirclePlaces();

// The names of a set, in order (the round's CardSymbols).
std::vector<std::string> SymbolNames();
std::vector<std::string> CirclePlaceNames();

// The one-back answer: "same" (yes) is right exactly when the current card's name equals the
// previous card's; without a previous card there is nothing to judge (false).
bool OneBackAnswerIsRight(bool saidSame, const std::string& current, const std::string& previous);

}  // namespace zv::MatchUp
