/*
 * Draws and judges the questions: a place and a code come from the Random passed in, and the place
 * picks which half of the code is tested.
 */
#include "games/training/dodirtwist/rules/dodir_twist_question.h"

#include "platform/services/random.h"

namespace zv::DodirTwist {

const std::array<std::string, 26> kLetters = {"A", "B", "C", "D", "E", "F", "G", "H", "I",
                                              "J", "K", "L", "M", "N", "O", "P", "Q", "R",
                                              "S", "T", "U", "V", "W", "X", "Y", "Z"};

// Only capitals match; "a" counts as no vowel.
bool IsVowel(const std::string& letter) {
  return letter == "A" || letter == "E" || letter == "I" || letter == "O" || letter == "U";
}

bool IsDivisibleBy3(int number) { return number % 3 == 0; }

bool YesIsRight(const Question& question) {
  return question.place == Place::Number ? IsDivisibleBy3(question.code.number) : IsVowel(question.code.letter);
}

Code DrawCode(Random& random) {
  Code code;
  code.letter = kLetters[static_cast<size_t>(random.Range(0, static_cast<int>(kLetters.size())))];
  // The upper bound is exclusive, hence the + 1 that lets 99 come up. 30 of the 90 numbers are
  // divisible by 3.
  code.number = random.Range(kLowestNumber, kHighestNumber + 1);
  return code;
}

Question DrawQuestion(Random& random) {
  Question question;
  // The place must be drawn before the code: swapping the two would give other questions for the
  // same random sequence.
  question.place = random.Range(0, 2) == 1 ? Place::Letter : Place::Number;
  question.code = DrawCode(random);
  return question;
}

}  // namespace zv::DodirTwist
