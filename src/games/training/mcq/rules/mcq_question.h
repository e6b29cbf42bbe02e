// The questions of MCQ: an equation `a op b = r` with two operands from 1 to 10 and "-", "+" or
// "*" (subtraction shows the larger operand first), one of its four parts (first operand,
// operator, second operand, result) hidden by "?", and four choices: the hidden part and three
// wrong ones. An asked operator is offered with the other three of "+", "-", "*", "/"; an asked
// number x with x ± 1..4, x ± 5..9 and x ± 10..14 (each sign drawn on its own), so the wrong
// choices never equal x or each other. A choice is right only when it is the hidden text. Pure
// functions over the seeded Random; no scene.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace zv {
class Random;
}

namespace zv::MCQ {

enum class Operator : int { Minus = 0, Plus = 1, Times = 2 };
enum class Part : int { FirstOperand = 0, Operator = 1, SecondOperand = 2, Result = 3 };

inline constexpr int kChoiceCount = 4;
inline const std::string kHidden = "?";

struct Question {
  std::array<std::string, 4> parts;  // first operand, operator, second operand, result (unhidden)
  Part hidden = Part::Result;
  std::string answer;                       // the hidden part's text
  std::string equation;                     // "7  -  ?  =    4"
  std::vector<std::string> choices;         // one per answer button, in button order
};

// The equation `a op b` with `hidden` asked; no choices yet.
Question MakeQuestion(Operator op, int a, int b, Part hidden);
// The equation text of the four parts: two spaces around the operator, "  =    " before the result.
std::string EquationText(const std::array<std::string, 4>& parts);
// The three wrong choices for `answer` (an operator or a whole number), drawn from `random`.
std::vector<std::string> WrongChoices(const std::string& answer, Random& random);
// Draws a whole question: operator (1/3 each), a and b in 1..10, the hidden part (1/4 each), the
// order of the buttons, then the wrong choices, in this order.
Question DrawQuestion(Random& random);
// Whether `chosen` is the right choice: the hidden text exactly.
inline bool IsRight(const Question& q, const std::string& chosen) { return chosen == q.answer; }

}  // namespace zv::MCQ
