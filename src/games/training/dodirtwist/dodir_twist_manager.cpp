#include "games/training/dodirtwist/dodir_twist_manager.h"

#include "games/training/dodirtwist/dodir_twist_descriptor.h"
#include "platform/services/random.h"
#include "platform/services/services.h"

namespace zv::DodirTwist {

Ref<Manager> Manager::Instance;

const std::array<std::string, 26> Manager::letters = {"A", "B", "C", "D", "E", "F", "G", "H", "I",
                                                      "J", "K", "L", "M", "N", "O", "P", "Q", "R",
                                                      "S", "T", "U", "V", "W", "X", "Y", "Z"};

namespace {

void SetText(const Ref<Text>& text, const std::string& value) {
  if (text) text->SetText(value);
}

}  // namespace

bool Manager::checkIsVowel() const {
  return letter == "A" || letter == "E" || letter == "I" || letter == "O" || letter == "U";
}

bool Manager::checkIsDivisible() const { return number % 3 == 0; }

void Manager::ShowCode(Place place, std::string codeLetter, int codeNumber) {
  letter = std::move(codeLetter);
  number = codeNumber;
  isNumber = place == Place::Number;
  isVowel = place == Place::Letter;
  const std::string code = letter + std::to_string(number);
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
  DrawCode();
}

void Manager::OnDestroy() {
  if (Instance.Get() == this) Instance.Reset();
  YesNoRound::OnDestroy();
}

void Manager::DrawCode() {
  Random& random = *GetScene().GetServices().random;
  letter = letters[random.Range(0, static_cast<int>(letters.size()))];
  number = random.Range(kLowestNumber, kHighestNumber + 1);
}

void Manager::ShowNextQuestion() {
  const bool aboutLetter = GetScene().GetServices().random->Range(0, 2) == 1;
  DrawCode();
  ShowCode(aboutLetter ? Place::Letter : Place::Number, letter, number);
}

bool Manager::YesIsRight() const { return isNumber ? checkIsDivisible() : checkIsVowel(); }

void Manager::ClearQuestion() {
  SetText(txtNumber, "");
  SetText(txtVowel, "");
  isNumber = false;
  isVowel = false;
}

}  // namespace zv::DodirTwist
