// ChoicePad: the answer buttons of a multiple-choice question (btnAnswer1 .. btnAnswerN), each a
// white card with its choice in large bold figures (shown through `display`, when set, so a game
// can draw a choice's text in typeset form; the choice's own text is what counts). A tap calls ChoiceRound::btnAnswer with the
// button's index. After an answer the pad lights the tapped button green when right or red when
// wrong and, after a wrong one, every button that held a right choice green, so the player sees
// the answer at once; SetChoices (the next question) and Clear put every button back.
// BuildChoicePad lays the buttons out in a grid centred on `centre`: up to three in one row, four
// as two rows of two, in reading order (mirrored under right-to-left languages). Main thread only.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace zv {

class ChoiceRound;

class ChoicePad : public Component {
 public:
  static constexpr const char* kEmpty = " ";

  std::vector<Ref<Button>> buttons;
  std::vector<Ref<Image>> faces;
  std::vector<Ref<Text>> labels;  // AnswerTexts: the labels of the buttons, in button order
  std::function<std::string(const std::string&)> display;  // the shown form of a choice

  int Count() const { return static_cast<int>(labels.size()); }
  // The choice on button `index` (empty when there is none).
  std::string ValueOf(int index) const;
  // Shows `values` on the buttons in order (missing ones empty) and unlights them.
  void SetChoices(const std::vector<std::string>& values);
  // Every label " " and every button unlit.
  void Clear();
  // Lights the buttons after an answer on `tapped`: `isRight(value)` tells which choices are right.
  void ShowAnswer(int tapped, const std::function<bool(const std::string&)>& isRight);
  // Whether button `index` is lit, and in which colour.
  bool Lit(int index) const;
  Color FaceColor(int index) const;

 private:
  void Paint(int index, Color face, Color ink);
  std::vector<std::string> values_;
};

struct ChoicePadLook {
  int count = 4;
  Vec2 centre{};
  float width = 920;       // of the whole grid
  float buttonHeight = 220;
  float gap = 40;
  float fontSize = 120;
};

// The height of the pad's grid.
float ChoicePadHeight(const ChoicePadLook& look);

// The pad under `parent`, its buttons wired to `round` (held weakly).
ChoicePad* BuildChoicePad(GameObject* parent, const ChoicePadLook& look, ChoiceRound& round);

}  // namespace zv
