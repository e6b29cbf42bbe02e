/*
 * Composes a bill from one of three templates by shuffling copies of its names and numbers, so the
 * shared templates stay unchanged.
 */
#include "games/training/billing/rules/bill.h"

#include <algorithm>

#include "games/common/choice_slots.h"
#include "platform/services/random.h"

namespace zv::Billing {

namespace {

const std::vector<std::string> kNames = {"Sara", "Omar", "Lina", "Adam", "Maya", "Yusuf",
                                         "Nora", "Leo",  "Hana", "Sami", "Eva",  "Karim"};

}  // namespace

const std::array<BillTemplate, 3>& BillTemplates() {
  static const std::array<BillTemplate, 3> templates = {{
      {3, 3, kNames, {4, 6, 7, 9, 12, 13, 15, 18, 21, 24}},
      {4, 4, kNames, {11, 14, 17, 19, 23, 26, 28, 32, 35, 38, 41, 45}},
      {5, 4, kNames, {27, 34, 39, 46, 52, 58, 63, 67, 74, 79, 85, 92, 96}},
  }};
  return templates;
}

// Answers 0 to 10 use the first template, 11 to 20 the second and 21 onwards the third.
int TemplateIndex(int levelID) { return levelID <= 10 ? 0 : levelID <= 20 ? 1 : 2; }

Bill ComposeBill(const BillTemplate& t, Random& random) {
  std::vector<std::string> names = t.names;
  std::vector<int> numbers = t.numbers;
  random.Shuffle(names);
  random.Shuffle(numbers);

  Bill bill;
  // Capped by both lists, so a name or number is not used twice.
  const int rows = std::min({t.rows, static_cast<int>(names.size()), static_cast<int>(numbers.size())});
  for (int i = 0; i < rows; ++i) {
    bill.rows.push_back({names[static_cast<size_t>(i)], numbers[static_cast<size_t>(i)]});
    bill.total += numbers[static_cast<size_t>(i)];
  }
  if (rows == 0) return bill;

  bill.you = ShuffledSlots(rows, random)[0];
  bill.answer = bill.rows[static_cast<size_t>(bill.you)].amount;

  const std::vector<int> slots = ShuffledSlots(std::min(t.buttons, static_cast<int>(numbers.size())), random);
  random.Shuffle(numbers);
  // Takes the answer out of the wrong choices, so it cannot appear on two buttons. With rows of 4,
  // 9 and 12 and the player on 9, the total is 25, and 4 or 12 may still turn up as wrong choices.
  if (auto same = std::find(numbers.begin(), numbers.end(), bill.answer); same != numbers.end()) numbers.erase(same);
  bill.choices = PlaceChoices(slots, bill.answer, numbers);
  return bill;
}

}  // namespace zv::Billing
