// The authored word lists of the word search levels: themed lists of common, family-friendly
// English words (upper case, 3 to 10 letters) and a list of short everyday words. The dictionary
// of bonus words is every word of all lists.
#pragma once

#include <string>
#include <vector>

namespace zv::wordsearch {

struct Theme {
  const char* name;
  std::vector<std::string> words;
};

const std::vector<Theme>& Themes();
const std::vector<std::string>& EverydayWords();
// Every listed word once, sorted.
const std::vector<std::string>& Dictionary();

}  // namespace zv::wordsearch
