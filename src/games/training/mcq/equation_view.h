// EquationView: the equation of an MCQ question laid out as five cells, first operand, operator,
// second operand, "=" and result, in large bold figures; the hidden part shows "?" on a badge in
// the game's colour. Operators are drawn as the signs of arithmetic (ShownSymbol). The row reads
// left to right in every language. Main thread only.
#pragma once

#include <array>
#include <string>

#include "games/training/mcq/rules/mcq_question.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace zv::MCQ {

class EquationView : public Component {
 public:
  std::array<Ref<Text>, 4> cells;  // the four parts, in Part order
  Ref<Image> badge;                // behind the hidden part
  Color ink, hiddenInk;

  void Show(const Question& question);
  void Clear();
  // The text the cell of `part` shows.
  std::string CellText(Part part) const;
};

// The typeset form of a part or choice: "–", "×" and "÷" for "-", "*" and "/" (a negative number
// takes the minus sign too); other texts as they are.
std::string ShownSymbol(const std::string& text);

// The view under `parent`, centred at `centre`.
EquationView* BuildEquationView(GameObject* parent, Vec2 centre, Color accent);

}  // namespace zv::MCQ
