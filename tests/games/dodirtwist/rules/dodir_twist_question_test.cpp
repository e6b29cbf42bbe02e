// Veruz Odezi questions: only the asked half of the code judges the answer, and the drawn places,
// letters and numbers cover their ranges (seeded). No scene.
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "games/training/dodirtwist/rules/dodir_twist_question.h"
#include "platform/services/random.h"

namespace zv::DodirTwist {
namespace {

TEST(DodirTwistQuestion, OnlyTheAskedHalfOfTheCodeJudgesTheAnswer) {
  struct Case {
    Place place;
    const char* letter;
    int number;
    bool yes;  // the right answer
  };
  const Case cases[] = {
      {Place::Letter, "E", 12, true},   // E is a vowel
      {Place::Letter, "Y", 30, false},  // Y is no vowel; 30 plays no part
      {Place::Letter, "U", 31, true},
      {Place::Letter, "A", 11, true},
      {Place::Letter, "B", 51, false},
      {Place::Number, "B", 51, true},   // 51 = 3 × 17
      {Place::Number, "B", 52, false},
      {Place::Number, "E", 52, false},  // the vowel plays no part
      {Place::Number, "A", 99, true},
      {Place::Number, "K", 10, false},
  };
  for (const Case& c : cases) {
    const Question q{c.place, {c.letter, c.number}};
    EXPECT_EQ(YesIsRight(q), c.yes) << q.code.Text() << (c.place == Place::Number ? " number" : " letter");
  }
  EXPECT_EQ((Code{"K", 47}.Text()), "K47");
}

TEST(DodirTwistQuestion, DrawsPlacesLettersAndNumbersInTheirRanges) {
  Random random(77);
  std::set<std::string> letters;
  std::set<int> numbers;
  int numberQuestions = 0;
  constexpr int kDraws = 4000;
  for (int i = 0; i < kDraws; ++i) {
    const Question q = DrawQuestion(random);
    ASSERT_TRUE(q.code.letter.size() == 1 && q.code.letter[0] >= 'A' && q.code.letter[0] <= 'Z') << q.code.letter;
    ASSERT_TRUE(q.code.number >= kLowestNumber && q.code.number <= kHighestNumber) << q.code.number;
    letters.insert(q.code.letter);
    numbers.insert(q.code.number);
    numberQuestions += q.place == Place::Number;
  }
  EXPECT_EQ(letters.size(), 26u);
  EXPECT_EQ(numbers.size(), 90u);
  EXPECT_NEAR(numberQuestions / double(kDraws), 0.5, 0.05);
  // The place is drawn first, then the code: the same seed gives the same code as a separate draw.
  Random a(5), b(5);
  const Question q = DrawQuestion(a);
  b.Range(0, 2);
  const Code c = DrawCode(b);
  EXPECT_EQ(q.code.Text(), c.Text());
}

}  // namespace
}  // namespace zv::DodirTwist
