/*
 * Holds the two card sets and the one-back comparison. A name's index in its list is also the
 * index of its symbol or place, so a card can be dealt by name and drawn by index. Each name list
 * is therefore built straight from its own set, in order.
 */
#include "games/training/matchup/rules/match_up_cards.h"

namespace zv::MatchUp {

namespace {

constexpr SymbolCard kSymbols[] = {
    {"Star", "\xE2\xAD\x90"},              // star
    {"Heart", "\xE2\x9D\xA4\xEF\xB8\x8F"},  // red heart
    {"Moon", "\xF0\x9F\x8C\x99"},          // crescent moon
    {"Bolt", "\xE2\x9A\xA1"},              // high voltage
    {"Clover", "\xF0\x9F\x8D\x80"},        // four leaf clover
    {"Diamond", "\xF0\x9F\x92\x8E"},       // gem stone
    {"Flame", "\xF0\x9F\x94\xA5"},         // fire
    {"Snowflake", "\xE2\x9D\x84\xEF\xB8\x8F"},
};

}  // namespace

std::span<const SymbolCard> SymbolCards() { return kSymbols; }

std::vector<CirclePlace> CirclePlaces() {
  std::vector<CirclePlace> places;
  // Rows form the outer loop, so a place's index is row * 3 + column: column 2, row 1 is index 5,
  // named "Circle21".
  for (int row = 0; row < kCircleGrid; ++row)
    for (int column = 0; column < kCircleGrid; ++column)
      places.push_back({"Circle" + std::to_string(column) + std::to_string(row), column, row});
  return places;
}

std::vector<std::string> SymbolNames() {
  std::vector<std::string> names;
  for (const SymbolCard& card : kSymbols) names.emplace_back(card.name);
  return names;
}

std::vector<std::string> CirclePlaceNames() {
  std::vector<std::string> names;
  for (const CirclePlace& place : CirclePlaces()) names.push_back(place.name);
  return names;
}

bool OneBackAnswerIsRight(bool saidSame, const std::string& current, const std::string& previous) {
  if (current.empty() || previous.empty()) return false;
  // This covers "no" as well: with different names and saidSame false, false == false makes the
  // answer right.
  return (current == previous) == saidSame;
}

}  // namespace zv::MatchUp
