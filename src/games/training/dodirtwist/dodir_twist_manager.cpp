/*
 * Runs the number-or-letter round on the yes/no base class. ShowNextQuestion draws a question and
 * ShowCode stores it in the public fields and writes the texts; YesIsRight rebuilds the question
 * from those fields, so judging follows whatever ShowCode last set.
 */
#include "games/training/dodirtwist/dodir_twist_manager.h"

#include "games/training/dodirtwist/dodir_twist_descriptor.h"
#include "platform/services/services.h"

namespace zv::DodirTwist {

Ref<Manager> Manager::Instance;

namespace {

void SetText(const Ref<Text>& text, const std::string& value) {
  if (text) text->SetText(value);
}

}  // namespace

bool Manager::checkIsVowel() const { return IsVowel(letter); }

bool Manager::checkIsDivisible() const { return IsDivisibleBy3(number); }

// Only isNumber decides the place, so after ClearQuestion this reads as a letter question with the
// old code.
Question Manager::Current() const { return {isNumber ? Place::Number : Place::Letter, {letter, number}}; }

void Manager::ShowCode(Place place, std::string codeLetter, int codeNumber) {
  letter = std::move(codeLetter);
  number = codeNumber;
  isNumber = place == Place::Number;
  isVowel = place == Place::Letter;
  // Place::Number with "K" and 47 puts "K47" in txtNumber and "" in txtVowel.
  const std::string code = Code{letter, number}.Text();
  SetText(txtNumber, isNumber ? code : "");
  SetText(txtVowel, isVowel ? code : "");
}

int Manager::TableOrder() const { return kDodirTwistGame.tableRow; }

void Manager::Awake() {
  YesNoRound::Awake();
  Instance = this;
}

void Manager::Start() {
  YesNoRound::Start();
  // Gives the fields a valid code before the first question, without showing it; this draw also
  // advances the scene's Random.
  const Code code = DrawCode(*GetScene().GetServices().random);
  letter = code.letter;
  number = code.number;
}

void Manager::OnDestroy() {
  // Clears the pointer only if it still refers to this controller, so a newer one that has taken
  // over stays registered.
  if (Instance.Get() == this) Instance.Reset();
  YesNoRound::OnDestroy();
}

void Manager::ShowNextQuestion() {
  const Question question = DrawQuestion(*GetScene().GetServices().random);
  ShowCode(question.place, question.code.letter, question.code.number);
}

bool Manager::YesIsRight() const { return DodirTwist::YesIsRight(Current()); }

void Manager::ClearQuestion() {
  SetText(txtNumber, "");
  SetText(txtVowel, "");
  isNumber = false;
  isVowel = false;
}

}  // namespace zv::DodirTwist
