// ColorHarmony::Manager: the controller of Color Harmony (CurrentGame ColorHarmony, 16), a
// YesNoRound (games/common/yes_no_round.h) against the 90-second clock. Each question shows a
// colour name in txtColorName (the meaning) and another colour name in txtColorText, printed in
// the ink Colors[colorID]; "yes" is right exactly when colorID equals colorNameID. ColorNames and
// Colors are the palette, of equal length and in the same order; the names are shown as stored.
// RightColor and TotalColor are the round's right and total counters (the base's RightAnswers and
// TotalQuestions), GenColor its question cycle (GenLevel). Manager::Instance is set in Awake and
// empties when the controller is destroyed. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "games/common/yes_no_round.h"
#include "games/training/colorharmony/rules/color_harmony_question.h"
#include "platform/ui/text.h"

namespace zv::ColorHarmony {

class Manager : public YesNoRound {
 public:
  static Ref<Manager> Instance;

  Ref<Text> txtColorName;  // the first word: its meaning counts
  Ref<Text> txtColorText;  // the second word: its ink counts
  std::vector<std::string> ColorNames;
  std::vector<Color> Colors;
  int colorID = 0;      // the ink of the second word
  int colorNameID = 0;  // the colour the first word names

  int RightColor() const { return RightAnswers; }
  int TotalColor() const { return TotalQuestions; }
  void GenColor() { GenLevel(); }
  // Shows `question`: the first word its meaning, the second word its text in its ink.
  void ShowColors(const Question& question);

  int TableOrder() const override;

 protected:
  void Awake() override;
  void OnDestroy() override;
  void ShowNextQuestion() override;
  bool YesIsRight() const override;
  void ClearQuestion() override;
};

}  // namespace zv::ColorHarmony
