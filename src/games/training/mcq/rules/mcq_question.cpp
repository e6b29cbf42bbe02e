/*
 * Makes questions from random draws. DrawQuestion picks the operator, the operands and the hidden
 * part, MakeQuestion turns them into text, and WrongChoices supplies the alternatives that are
 * placed among the buttons with the answer. The draws share one generator, so changing their order
 * or number changes the questions that a given seed yields.
 */
#include "games/training/mcq/rules/mcq_question.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "games/common/choice_slots.h"
#include "platform/services/random.h"

namespace zv::MCQ {

namespace {

// Indexed by the Operator value, so the order must follow the enum.
const std::array<std::string, 3> kOperatorTexts = {"-", "+", "*"};
// Every operator a choice may show, "/" included although it is never asked.
const std::vector<std::string> kAllOperators = {"+", "-", "*", "/"};

struct OffsetRange {
  int min, max;
};
constexpr OffsetRange kOffsets[] = {{1, 4}, {5, 9}, {10, 14}};

bool IsOperator(const std::string& text) {
  return std::find(kAllOperators.begin(), kAllOperators.end(), text) != kAllOperators.end();
}

}  // namespace

std::string EquationText(const std::array<std::string, 4>& parts) {
  return parts[0] + "  " + parts[1] + "  " + parts[2] + "  =    " + parts[3];
}

Question MakeQuestion(Operator op, int a, int b, Part hidden) {
  // Keeps a difference from going below zero: 3 and 8 become 8 - 3 = 5. The swap comes before the
  // parts are built, so a hidden first operand here is 8.
  if (op == Operator::Minus && a < b) std::swap(a, b);
  const int result = op == Operator::Minus ? a - b : op == Operator::Plus ? a + b : a * b;
  Question q;
  q.parts = {std::to_string(a), kOperatorTexts[static_cast<size_t>(op)], std::to_string(b), std::to_string(result)};
  q.hidden = hidden;
  q.answer = q.parts[static_cast<size_t>(hidden)];
  std::array<std::string, 4> shown = q.parts;
  shown[static_cast<size_t>(hidden)] = kHidden;
  q.equation = EquationText(shown);
  return q;
}

std::vector<std::string> WrongChoices(const std::string& answer, Random& random) {
  std::vector<std::string> wrongs;
  if (IsOperator(answer)) {
    for (const std::string& op : kAllOperators)
      if (op != answer) wrongs.push_back(op);
    random.Shuffle(wrongs);
    return wrongs;
  }
  int x = 0;
  std::from_chars(answer.data(), answer.data() + answer.size(), x);
  // One wrong number comes from each range; max + 1 is passed because Range leaves out its upper
  // bound. For x = 7, offsets +2, -9 and +11 give 9, -2 and 18, so a wrong choice can be negative
  // even though no answer is.
  for (const OffsetRange& range : kOffsets) {
    const int sign = random.Range(0, 2) == 0 ? 1 : -1;
    wrongs.push_back(std::to_string(x + sign * random.Range(range.min, range.max + 1)));
  }
  return wrongs;
}

Question DrawQuestion(Random& random) {
  const auto op = static_cast<Operator>(random.Range(0, 3));
  const int a = random.Range(1, 11);
  const int b = random.Range(1, 11);
  const auto hidden = static_cast<Part>(random.Range(0, 4));
  Question q = MakeQuestion(op, a, b, hidden);
  const std::vector<int> slots = ShuffledSlots(kChoiceCount, random);
  q.choices = PlaceChoices(slots, q.answer, WrongChoices(q.answer, random));
  return q;
}

}  // namespace zv::MCQ
