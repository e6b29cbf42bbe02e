// MCQ questions: the equation with each of its four parts hidden, the wrong choices of an asked
// operator or number, the judgement by text, and drawn questions (seeded). No scene.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "games/common/choice_slots.h"
#include "games/training/mcq/rules/mcq_question.h"
#include "platform/services/random.h"

namespace zv {
namespace {

using MCQ::MakeQuestion;
using MCQ::Operator;
using MCQ::Part;
using MCQ::Question;

// The equation is compared as exact text, spacing included. For Minus the operands are put in
// order before a part is hidden: 3 and 7 become 7 - 3 = 4, so hiding the first operand asks for
// "7", not for the 3 passed in as a.
TEST(MCQQuestion, HidesEachOfTheFourParts) {
  struct Case {
    Operator op;
    int a, b;
    Part hidden;
    const char* equation;
    const char* answer;
  };
  const Case cases[] = {
      {Operator::Plus, 6, 3, Part::FirstOperand, "?  +  3  =    9", "6"},
      {Operator::Times, 2, 2, Part::Operator, "2  ?  2  =    4", "*"},
      {Operator::Minus, 3, 7, Part::SecondOperand, "7  -  ?  =    4", "3"},  // larger operand first
      {Operator::Minus, 3, 7, Part::FirstOperand, "?  -  3  =    4", "7"},
      {Operator::Minus, 5, 5, Part::Result, "5  -  5  =    ?", "0"},
      {Operator::Times, 10, 10, Part::Result, "10  *  10  =    ?", "100"},
      {Operator::Plus, 1, 10, Part::Operator, "1  ?  10  =    11", "+"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.equation);
    const Question q = MakeQuestion(c.op, c.a, c.b, c.hidden);
    EXPECT_EQ(q.equation, c.equation);
    EXPECT_EQ(q.answer, c.answer);
    EXPECT_TRUE(MCQ::IsRight(q, c.answer));
  }
}

TEST(MCQQuestion, OnlyTheHiddenTextIsRight) {
  // 2 ? 2 = 4: "+" makes it true as well, but only "*" was hidden.
  const Question q = MakeQuestion(Operator::Times, 2, 2, Part::Operator);
  // Judging compares the tapped text with the hidden text and does not work out the equation, so a
  // second operator that also gives 4 is refused.
  EXPECT_TRUE(MCQ::IsRight(q, "*"));
  EXPECT_FALSE(MCQ::IsRight(q, "+"));
  EXPECT_FALSE(MCQ::IsRight(q, "/"));
  // 4 - ? = 0 asks the second operand: "4" is right, " 4" and "04" are other texts.
  const Question minus = MakeQuestion(Operator::Minus, 4, 4, Part::SecondOperand);
  EXPECT_TRUE(MCQ::IsRight(minus, "4"));
  // Read as a number, "04" would equal 4; it is refused because the texts differ.
  EXPECT_FALSE(MCQ::IsRight(minus, "04"));
  EXPECT_FALSE(MCQ::IsRight(minus, " 4"));
}

TEST(MCQQuestion, WrongChoicesOfAnOperatorAreTheOtherThreeOperators) {
  Random random(11);
  // "/" is not asked here, yet it must turn up among the wrong choices of each operator.
  for (const char* op : {"+", "-", "*"}) {
    SCOPED_TRACE(op);
    std::vector<std::string> wrongs = MCQ::WrongChoices(op, random);
    // Adding the asked operator and sorting makes the check independent of order; a repeated or
    // missing operator would still break the match.
    wrongs.push_back(op);
    std::sort(wrongs.begin(), wrongs.end());
    EXPECT_EQ(wrongs, (std::vector<std::string>{"*", "+", "-", "/"}));
  }
}

// Each wrong choice has its own band of distance from x, nearest band first. The bands do not
// overlap and start at 1, so the three wrongs differ from each other and from x.
TEST(MCQQuestion, WrongChoicesOfANumberLieInTheirThreeBands) {
  Random random(5);
  std::set<int> seenNegative;
  for (int x : {1, 0, 4, 100}) {
    for (int i = 0; i < 300; ++i) {
      const std::vector<std::string> wrongs = MCQ::WrongChoices(std::to_string(x), random);
      ASSERT_EQ(wrongs.size(), 3u);
      const int bands[3][2] = {{1, 4}, {5, 9}, {10, 14}};
      for (int k = 0; k < 3; ++k) {
        // The distance is taken without its sign, since a wrong choice may lie on either side of
        // x: for x = 4, both 11 and -3 are 7 away and fit the second band.
        const int off = std::abs(std::stoi(wrongs[k]) - x);
        ASSERT_TRUE(off >= bands[k][0] && off <= bands[k][1]) << x << " " << wrongs[k];
        if (std::stoi(wrongs[k]) < 0) seenNegative.insert(std::stoi(wrongs[k]));
      }
    }
  }
  // The result of 1 x 1 may be offered as -3, -8 or -13.
  EXPECT_TRUE(seenNegative.count(-3) && seenNegative.count(-8) && seenNegative.count(-13));
}

TEST(MCQQuestion, ChoicesGoOnRandomButtonsWithTheAnswerOnTheFirstOfTheOrder) {
  // The first slot in the order takes the answer and the rest take the wrongs in turn: "7" goes to
  // slot 2, "8" to 0, "1" to 3 and "19" to 1.
  EXPECT_EQ(PlaceChoices<std::string>({2, 0, 3, 1}, "7", {"8", "1", "19"}),
            (std::vector<std::string>{"8", "19", "7", "1"}));
  EXPECT_EQ(PlaceChoices<int>({1, 0, 2}, 5, {9}), (std::vector<int>{9, 5, 0}));  // too few wrongs: left empty
  Random random(3);
  std::vector<int> seen(4, 0);
  // Only the first slot of each shuffle is tallied, as that is where the answer goes. 4000
  // shuffles over 4 slots give about 1000 each, and the margin of 120 is over four standard
  // deviations (about 27).
  for (int i = 0; i < 4000; ++i) ++seen[static_cast<size_t>(ShuffledSlots(4, random)[0])];
  for (int count : seen) EXPECT_NEAR(count, 1000, 120);
}

// Many draws check the rules on each question, while the two sets gather which hidden parts and
// operators turn up at all.
TEST(MCQQuestion, DrawnQuestionsOfferFourDistinctChoicesWithTheAnswerOnce) {
  Random random(2024);
  std::set<Part> hidden;
  std::set<std::string> operators;
  for (int i = 0; i < 3000; ++i) {
    const Question q = MCQ::DrawQuestion(random);
    hidden.insert(q.hidden);
    operators.insert(q.parts[1]);
    ASSERT_EQ(q.choices.size(), 4u);
    ASSERT_EQ(std::count(q.choices.begin(), q.choices.end(), q.answer), 1) << q.equation;
    ASSERT_EQ(std::set<std::string>(q.choices.begin(), q.choices.end()).size(), 4u) << q.equation;
    // The parts keep their real texts even when hidden; a "?" among them would make stoi throw.
    const int a = std::stoi(q.parts[0]), b = std::stoi(q.parts[2]), r = std::stoi(q.parts[3]);
    ASSERT_TRUE(a >= 1 && a <= 10 && b >= 1 && b <= 10) << q.equation;
    ASSERT_EQ(r, q.parts[1] == "-" ? a - b : q.parts[1] == "+" ? a + b : a * b) << q.equation;
    // Only a subtraction could fall below zero, so this holds because the larger operand comes
    // first.
    ASSERT_GE(r, 0) << q.equation;
    ASSERT_EQ(q.equation.find('?') != std::string::npos, true);
  }
  EXPECT_EQ(hidden.size(), 4u);
  // Division is never drawn as the operator of a question, though it is offered as a wrong choice.
  EXPECT_EQ(operators, (std::set<std::string>{"-", "+", "*"}));
}

}  // namespace
}  // namespace zv
