/*
 * Holds the table of food cards and decides whether a card's letter is a vowel. Judging runs from
 * the name to its first character, then to a search in the caller's vowel list, and last to a
 * comparison with the player's answer.
 */
#include "games/training/dodirfood/rules/dodir_food_cards.h"

#include <algorithm>

namespace zv::DodirFood {

namespace {

// A card's position is its symbol number. 8 of the 24 names start with a vowel, so "no" is right
// for two cards in three; adding or removing foods shifts that balance.
constexpr LetterCard kCards[] = {
    {"Apple", "\xF0\x9F\x8D\x8E"},       {"Avocado", "\xF0\x9F\xA5\x91"},    {"Banana", "\xF0\x9F\x8D\x8C"},
    {"Cherries", "\xF0\x9F\x8D\x92"},    {"Doughnut", "\xF0\x9F\x8D\xA9"},   {"Eggplant", "\xF0\x9F\x8D\x86"},
    {"Egg", "\xF0\x9F\xA5\x9A"},         {"Fries", "\xF0\x9F\x8D\x9F"},      {"Grapes", "\xF0\x9F\x8D\x87"},
    {"Hamburger", "\xF0\x9F\x8D\x94"},   {"Ice cream", "\xF0\x9F\x8D\xA8"},  {"Kiwi", "\xF0\x9F\xA5\x9D"},
    {"Lemon", "\xF0\x9F\x8D\x8B"},       {"Mango", "\xF0\x9F\xA5\xAD"},      {"Orange", "\xF0\x9F\x8D\x8A"},
    {"Onion", "\xF0\x9F\xA7\x85"},       {"Pizza", "\xF0\x9F\x8D\x95"},      {"Rice", "\xF0\x9F\x8D\x9A"},
    {"Strawberry", "\xF0\x9F\x8D\x93"},  {"Tomato", "\xF0\x9F\x8D\x85"},     {"Udon", "\xF0\x9F\x8D\x9C"},
    {"Watermelon", "\xF0\x9F\x8D\x89"},  {"Carrot", "\xF0\x9F\xA5\x95"},     {"Pear", "\xF0\x9F\x8D\x90"},
};

}  // namespace

// The span stays valid for the whole run because the table has static storage.
std::span<const LetterCard> LetterCards() { return kCards; }

std::vector<std::string> LetterCardNames() {
  std::vector<std::string> names;
  for (const LetterCard& card : kCards) names.emplace_back(card.name);
  return names;
}

std::vector<std::string> VowelLetters() { return {"A", "E", "I", "O", "U"}; }

// Takes one byte, so names must start with a plain ASCII letter. On an empty name substr(0, 1)
// gives "" and does not throw.
std::string LetterOf(std::string_view cardName) { return std::string(cardName.substr(0, 1)); }

bool IsVowelCard(std::string_view cardName, const std::vector<std::string>& vowels) {
  const std::string letter = LetterOf(cardName);
  // The empty check keeps a nameless card from matching an empty entry in the list.
  return !letter.empty() && std::find(vowels.begin(), vowels.end(), letter) != vowels.end();
}

bool VowelAnswerIsRight(bool saidVowel, std::string_view cardName, const std::vector<std::string>& vowels) {
  return IsVowelCard(cardName, vowels) == saidVowel;
}

}  // namespace zv::DodirFood
