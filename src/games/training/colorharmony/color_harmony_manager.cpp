/*
 * Runs the question side of the yes/no round: ShowNextQuestion draws three palette indices,
 * ShowColors puts them on the two labels and keeps the two that count, and YesIsRight judges the
 * answer from those kept values.
 */
#include "games/training/colorharmony/color_harmony_manager.h"

#include <algorithm>

#include "games/training/colorharmony/color_harmony_descriptor.h"
#include "platform/anim/tween.h"
#include "platform/services/services.h"

namespace zv::ColorHarmony {

Ref<Manager> Manager::Instance;

namespace {

constexpr float kPopFrom = 0.8f;
constexpr float kPopSeconds = 0.22f;

// Each new word grows in, so a repeated word still reads as a new question.
void PopWord(const Ref<Text>& word) {
  if (!word) return;
  GameObject* o = &word->Object();
  o->SetLocalScale(kPopFrom);
  Tween::ScaleTo(o, 1.0f, kPopSeconds).SetEase(Ease::OutBack);
}

}  // namespace

int Manager::TableOrder() const { return kColorHarmonyGame.tableRow; }

void Manager::Awake() {
  YesNoRound::Awake();
  Instance = this;
}

void Manager::OnDestroy() {
  // Clears Instance only if it still points here, so a manager destroyed late doesn't wipe the
  // entry of a newer one.
  if (Instance.Get() == this) Instance.Reset();
  YesNoRound::OnDestroy();
}

void Manager::ShowColors(const Question& question) {
  // The shorter list sets the range, so an index is valid in both: 6 names with 5 inks give 0 to
  // 4.
  const int count = static_cast<int>(std::min(ColorNames.size(), Colors.size()));
  if (count == 0) return;
  colorNameID = std::clamp(question.colorNameID, 0, count - 1);
  colorID = std::clamp(question.colorID, 0, count - 1);
  if (txtColorName) txtColorName->SetText(ColorNames[colorNameID]);
  if (txtColorText) {
    txtColorText->SetText(ColorNames[std::clamp(question.textID, 0, count - 1)]);
    txtColorText->color = Colors[colorID];
  }
  PopWord(txtColorName);
  PopWord(txtColorText);
}

void Manager::ShowNextQuestion() {
  const int count = static_cast<int>(std::min(ColorNames.size(), Colors.size()));
  ShowColors(DrawQuestion(*GetScene().GetServices().random, count));
}

// textID is passed as 0 because the rule compares only the other two.
bool Manager::YesIsRight() const { return ColorHarmony::YesIsRight({colorNameID, colorID, 0}); }

void Manager::ClearQuestion() {
  if (txtColorName) txtColorName->SetText("");
  if (txtColorText) txtColorText->SetText("");
}

}  // namespace zv::ColorHarmony
