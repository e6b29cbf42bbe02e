// Billing bills: the missing amount and the choices of composed bills, a template holding the
// answer twice, the three templates and the step from one to the next. No scene; seeded.
#include <algorithm>
#include <numeric>
#include <set>

#include <gtest/gtest.h>

#include "games/training/billing/rules/bill.h"
#include "platform/services/random.h"

namespace zv {
namespace {

using Billing::Bill;
using Billing::BillTemplate;

// Draws bills from templates with fixed seeds and checks how the parts of each bill fit together.
// OthersSum adds every row except the asked one, so the answer can be reached from the total
// without reading it off the asked row. The first two tests go over the game's own templates; the
// next two pass small hand-made ones, with a repeated amount or with lists that are too short. The
// last checks only which template index a level number maps to.
int OthersSum(const Bill& bill) {
  int sum = 0;
  for (size_t i = 0; i < bill.rows.size(); ++i)
    if (static_cast<int>(i) != bill.you) sum += bill.rows[i].amount;
  return sum;
}

TEST(Bill, TheMissingAmountIsTheTotalLessTheOthersAndIsOnOneButton) {
  Random random(7);
  for (size_t level = 0; level < Billing::BillTemplates().size(); ++level) {
    const BillTemplate& t = Billing::BillTemplates()[level];
    SCOPED_TRACE(level);
    // Gathers the asked row indexes over all 500 bills, since a single bill cannot show that the
    // choice of row varies.
    std::set<int> rowsAsked;
    for (int i = 0; i < 500; ++i) {
      const Bill bill = Billing::ComposeBill(t, random);
      ASSERT_EQ(static_cast<int>(bill.rows.size()), t.rows);
      ASSERT_EQ(static_cast<int>(bill.choices.size()), t.buttons);
      ASSERT_EQ(bill.answer, bill.total - OthersSum(bill));
      ASSERT_EQ(bill.answer, bill.rows[static_cast<size_t>(bill.you)].amount);
      // The template's amounts are distinct: one right button, every choice a different amount.
      ASSERT_EQ(std::count(bill.choices.begin(), bill.choices.end(), bill.answer), 1);
      ASSERT_EQ(std::set<int>(bill.choices.begin(), bill.choices.end()).size(), bill.choices.size());
      for (int c : bill.choices)
        ASSERT_NE(std::find(t.numbers.begin(), t.numbers.end(), c), t.numbers.end()) << c;
      std::set<std::string> names;
      for (const Billing::BillRow& row : bill.rows) names.insert(row.name);
      ASSERT_EQ(names.size(), bill.rows.size());
      rowsAsked.insert(bill.you);
    }
    EXPECT_EQ(static_cast<int>(rowsAsked.size()), t.rows);  // every row can be the player's
  }
}

TEST(Bill, TheTemplatesGrowAndHoldEnoughNamesAndAmounts) {
  const auto& templates = Billing::BillTemplates();
  for (const BillTemplate& t : templates) {
    EXPECT_GE(t.names.size(), static_cast<size_t>(t.rows));
    // Rows and buttons both take their amounts from the numbers list, so the larger of the two
    // counts sets how many it must hold.
    EXPECT_GE(t.numbers.size(), static_cast<size_t>(std::max(t.rows, t.buttons)));
  }
  EXPECT_LT(templates[0].rows, templates[1].rows);
  EXPECT_LT(templates[1].rows, templates[2].rows);
  EXPECT_LT(std::accumulate(templates[1].numbers.begin(), templates[1].numbers.end(), 0),
            std::accumulate(templates[2].numbers.begin(), templates[2].numbers.end(), 0));
}

TEST(Bill, AnAnswerHeldTwiceShowsOnASecondButtonThatIsAlsoRight) {
  // Two rows from {5, 5, 9}: whichever row is asked, the other 5 (or the 9) fills the buttons.
  const BillTemplate t{2, 3, {"A", "B"}, {5, 5, 9}};
  Random random(1);
  // Guards against a run in which 5 is never the answer, which would leave the two-button case
  // untested.
  bool twice = false;
  for (int i = 0; i < 200; ++i) {
    const Bill bill = Billing::ComposeBill(t, random);
    ASSERT_EQ(bill.choices.size(), 3u);
    // Three buttons use up all three amounts, so an answer of 5 is right on two buttons and an
    // answer of 9 on one.
    const auto right = std::count_if(bill.choices.begin(), bill.choices.end(),
                                     [&](int c) { return Billing::IsRight(bill, c); });
    if (bill.answer == 5) {
      ASSERT_EQ(right, 2);
      twice = true;
    } else {
      ASSERT_EQ(right, 1);
    }
  }
  EXPECT_TRUE(twice);
}

TEST(Bill, ATemplateShortOfNamesOrAmountsLeavesRowsAndButtonsOut) {
  Random random(2);
  // Four rows are wanted but two names allow two; four buttons are wanted but three amounts allow
  // three.
  const Bill bill = Billing::ComposeBill({4, 4, {"A", "B"}, {3, 8, 12}}, random);
  EXPECT_EQ(bill.rows.size(), 2u);
  EXPECT_EQ(bill.choices.size(), 3u);
  EXPECT_EQ(Billing::ComposeBill({3, 3, {}, {1, 2, 3}}, random).rows.size(), 0u);
}

TEST(Bill, TheTemplateStepsUpAfterTheEleventhAndTheTwentyFirstAnswer) {
  // The pairs sit on both sides of each step, 10 to 11 and 20 to 21; 60 shows that the last index
  // holds from there on.
  const std::pair<int, int> cases[] = {{0, 0}, {10, 0}, {11, 1}, {20, 1}, {21, 2}, {60, 2}};
  for (auto [levelID, index] : cases) EXPECT_EQ(Billing::TemplateIndex(levelID), index) << levelID;
}

}  // namespace
}  // namespace zv
