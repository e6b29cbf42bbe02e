// Dodir Food's letter cards and the vowel judging. No scene.
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "games/training/dodirfood/rules/dodir_food_cards.h"

namespace zv {
namespace {

using namespace DodirFood;

// The first character is compared with the list as it stands, with no change of case, so "apple"
// fails against the default capitals. An empty name has no letter and counts as no vowel, which
// makes "no" its right answer.
TEST(DodirFoodCards, TheLetterIsTheFirstCharacterJudgedExactly) {
  const std::vector<std::string> vowels = VowelLetters();
  struct Case {
    const char* name;
    bool vowel;
  };
  const Case cases[] = {{"Apple", true}, {"Egg", true},    {"Ice cream", true}, {"Onion", true}, {"Udon", true},
                        {"Banana", false}, {"Kiwi", false}, {"apple", false},   {"", false},     {"Yam", false}};
  for (const Case& c : cases) {
    EXPECT_EQ(IsVowelCard(c.name, vowels), c.vowel) << c.name;
    EXPECT_EQ(VowelAnswerIsRight(true, c.name, vowels), c.vowel) << c.name;
    EXPECT_EQ(VowelAnswerIsRight(false, c.name, vowels), !c.vowel) << c.name;
  }
  // A lower-case vowel counts once the list holds it.
  EXPECT_TRUE(IsVowelCard("apple", {"A", "a"}));
  EXPECT_EQ(LetterOf("Pizza"), "P");
}

TEST(DodirFoodCards, TheDeckHasUniqueFoodsWithVowelsAndConsonants) {
  const std::vector<std::string> names = LetterCardNames();
  // A set drops duplicates, so the sizes match only when the names are all different.
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
  int vowels = 0;
  for (const std::string& name : names) vowels += IsVowelCard(name, VowelLetters());
  EXPECT_GE(vowels, 5);
  // The strict comparison asks for at least six consonant cards: in a deck of 20, up to 14 vowels
  // would pass.
  EXPECT_LT(vowels, static_cast<int>(names.size()) - 5);
  // Compares the characters; a plain != on C strings would compare addresses.
  for (const LetterCard& card : LetterCards()) EXPECT_STRNE(card.emoji, "");
}

}  // namespace
}  // namespace zv
