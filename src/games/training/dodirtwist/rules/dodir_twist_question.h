// The questions of Veruz Odezi: a code is a capital letter and a number from 10 to 99 ("K47"),
// shown in one of two places. In the number place the question is whether the number is divisible
// by 3, in the letter place whether the letter is a vowel; the other half of the code plays no
// part. Drawing takes the place, then the letter, then the number from one Random. Pure functions.
#pragma once

#include <array>
#include <string>

namespace zv {
class Random;
}

namespace zv::DodirTwist {

enum class Place { Number, Letter };

inline constexpr int kLowestNumber = 10;
inline constexpr int kHighestNumber = 99;
extern const std::array<std::string, 26> kLetters;  // "A" to "Z"

struct Code {
  std::string letter;
  int number = 0;
  std::string Text() const { return letter + std::to_string(number); }
};

struct Question {
  Place place = Place::Number;
  Code code;
};

// `letter` is "A", "E", "I", "O" or "U".
bool IsVowel(const std::string& letter);
// `number` is divisible by 3.
bool IsDivisibleBy3(int number);
// The right answer: yes when the half of the code the place asks about passes its test.
bool YesIsRight(const Question& question);

// A letter (1/26 each), then a number in 10..99.
Code DrawCode(Random& random);
// The place (letter with probability 1/2), then the code.
Question DrawQuestion(Random& random);

}  // namespace zv::DodirTwist
