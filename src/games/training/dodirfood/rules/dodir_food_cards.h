// The letter cards of Dodir Food and their judging. Each card is a food named by a word whose
// first character is the card's letter ("Apple" shows A); the vowels are "A", "E", "I", "O" and
// "U". A card is a vowel when its first character, as a one-letter string, is one of the vowel
// entries, compared exactly (case-sensitive). Pure data and functions.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zv::DodirFood {

struct LetterCard {
  const char* name;   // the food; its first character is the letter
  const char* emoji;  // the food's picture
};

std::span<const LetterCard> LetterCards();
std::vector<std::string> LetterCardNames();
// The vowel list, one letter per entry.
std::vector<std::string> VowelLetters();

// The letter of a card name: its first character ("" for an empty name).
std::string LetterOf(std::string_view cardName);
bool IsVowelCard(std::string_view cardName, const std::vector<std::string>& vowels);
// "yes" is right for a vowel, "no" for any other letter.
bool VowelAnswerIsRight(bool saidVowel, std::string_view cardName, const std::vector<std::string>& vowels);

}  // namespace zv::DodirFood
