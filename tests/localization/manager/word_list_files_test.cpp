// Checks of the shipped word lists under assets/lang.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "app/game_catalog.h"
#include "app/ui_texts.h"
#include "localization/case_fold.h"
#include "localization/languages.h"
#include "localization/localization_manager.h"

namespace zv {
namespace {

const std::filesystem::path kLangDir = std::filesystem::path(ZORVEX_SOURCE_ASSET_DIR) / "lang";

// Strict UTF-8: no overlong forms, surrogates or code points above U+10FFFF.
bool IsValidUtf8(std::string_view s) {
  size_t i = 0;
  while (i < s.size()) {
    const auto c = static_cast<unsigned char>(s[i]);
    size_t extra = 0;
    char32_t cp = 0, minimum = 0;
    if (c < 0x80) {
      ++i;
      continue;
    } else if ((c & 0xE0) == 0xC0) {
      extra = 1, cp = c & 0x1F, minimum = 0x80;
    } else if ((c & 0xF0) == 0xE0) {
      extra = 2, cp = c & 0x0F, minimum = 0x800;
    } else if ((c & 0xF8) == 0xF0) {
      extra = 3, cp = c & 0x07, minimum = 0x10000;
    } else {
      return false;
    }
    if (s.size() - i <= extra) return false;
    for (size_t k = 1; k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(s[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (next & 0x3F);
    }
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += extra + 1;
  }
  return true;
}

class WordListFiles : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { texts_ = new std::vector<TextAsset>(LoadLanguageTexts(kLangDir)); }
  static void TearDownTestSuite() {
    delete texts_;
    texts_ = nullptr;
  }
  static const std::vector<TextAsset>& Texts() { return *texts_; }
  static std::vector<std::string> Source() { return SplitWordList(Texts()[kSourceLanguageIndex].text); }

 private:
  static inline std::vector<TextAsset>* texts_ = nullptr;
};

TEST_F(WordListFiles, EveryLanguageLoadsInIndexOrder) {
  ASSERT_EQ(Texts().size(), Languages().size());
  const char* names[] = {"Arabic", "English", "Spanish", "French", "Persian", "German", "Portuguese"};
  ASSERT_EQ(Languages().size(), std::size(names));
  for (size_t i = 0; i < Texts().size(); ++i) {
    EXPECT_EQ(Texts()[i].name, names[i]);
    EXPECT_FALSE(Texts()[i].text.empty()) << names[i];
    EXPECT_EQ(IsRightToLeftLanguage(static_cast<int>(i)), i == 0 || i == 4);
  }
  EXPECT_STREQ(Languages()[kSourceLanguageIndex].ownName, "English");
}

TEST_F(WordListFiles, AreCleanUtf8WithOneLineFeedAfterTheLastEntry) {
  for (const TextAsset& asset : Texts()) {
    const std::string& text = asset.text;
    EXPECT_TRUE(IsValidUtf8(text)) << asset.name;
    EXPECT_NE(text.rfind("\xEF\xBB\xBF", 0), 0u) << asset.name << " starts with a byte-order mark";
    EXPECT_EQ(text.find('\r'), std::string::npos) << asset.name;
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.back(), '\n') << asset.name;
    EXPECT_EQ(text.find("\n\n"), std::string::npos) << asset.name << " has a blank line";
  }
}

TEST_F(WordListFiles, TranslationsAlignWithTheSourceAndAreNeverEmpty) {
  const std::vector<std::string> source = Source();
  for (const TextAsset& asset : Texts()) {
    const std::vector<std::string> entries = SplitWordList(asset.text);
    ASSERT_EQ(entries.size(), source.size()) << asset.name;
    for (size_t i = 0; i < entries.size(); ++i) {
      const std::string& e = entries[i];
      if (e.empty()) {
        EXPECT_TRUE(source[i].empty()) << asset.name << " entry " << i << " " << source[i];
      } else {
        EXPECT_TRUE(e.front() != ' ' && e.back() != ' ') << asset.name << " '" << e << "'";
      }
    }
  }
}

TEST_F(WordListFiles, SourceEntriesAreUniqueAndCoverTheTextsTheCodeLooksUp) {
  // Lookups ignore case, so two entries differing only in case would shadow each other.
  const std::vector<std::string> source = Source();
  for (size_t i = 0; i < source.size(); ++i)
    for (size_t j = i + 1; j < source.size(); ++j)
      EXPECT_FALSE(EqualsIgnoreCase(source[i], source[j])) << "repeated: " << source[i];

  std::vector<std::string> needed(texts::kLookedUp.begin(), texts::kLookedUp.end());
  for (const HubGame& game : HubGames()) needed.emplace_back(game.title);
  for (const HubCategoryInfo& category : HubCategories()) needed.emplace_back(category.title);
  for (const std::string& text : needed)
    EXPECT_TRUE(std::find(source.begin(), source.end(), text) != source.end()) << "not a source entry: " << text;
}

TEST(LoadLanguageTexts, MissingFolderGivesEmptyAssetsInIndexOrder) {
  const std::vector<TextAsset> texts = LoadLanguageTexts(kLangDir / "no-such-folder");
  ASSERT_EQ(texts.size(), Languages().size());
  EXPECT_EQ(texts[kSourceLanguageIndex].name, "English");
  for (const TextAsset& asset : texts) EXPECT_TRUE(asset.text.empty());
}

}  // namespace
}  // namespace zv
