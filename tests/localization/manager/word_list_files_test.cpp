// Checks of the shipped word lists under assets/lang.
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "app/game_catalog.h"
#include "app/ui_texts.h"
#include "localization/case_fold.h"
#include "localization/composed_text.h"
#include "localization/languages.h"
#include "localization/localization_manager.h"
#include "platform/services/utf8.h"
#include "support/temp_dir.h"

namespace zv {
namespace {

const std::filesystem::path kLangDir = std::filesystem::path(ZORVEX_SOURCE_ASSET_DIR) / "lang";

// Loads the shipped lists once for the whole suite, which works because its tests only read them.
class WordListFiles : public ::testing::Test {
 protected:
  // GoogleTest calls this before the first test of the suite and the teardown after the last, so
  // Texts() may be used only inside its tests.
  static void SetUpTestSuite() { texts_ = new std::vector<TextAsset>(LoadLanguageTexts(kLangDir)); }
  static void TearDownTestSuite() {
    delete texts_;
    texts_ = nullptr;
  }
  static const std::vector<TextAsset>& Texts() { return *texts_; }
  // Splits anew at each call. The line feed after the last entry leaves an empty string at the end
  // of the result.
  static std::vector<std::string> Source() { return SplitWordList(Texts()[kSourceLanguageIndex].text); }

 private:
  static inline std::vector<TextAsset>* texts_ = nullptr;
};

TEST_F(WordListFiles, EveryLanguageLoadsInIndexOrder) {
  ASSERT_EQ(Texts().size(), Languages().size());
  // The position is the language index used by the cLanguage setting and by lookups such as
  // Texts()[3], so reordering would make them point at another language.
  const char* names[] = {"Arabic", "English", "Spanish", "French", "Persian", "German", "Portuguese"};
  // Stops the test before names[i] could be read past its end.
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
    // A search with rfind from position 0 can match only at the very start, so 0 means the mark is
    // present and npos passes.
    EXPECT_NE(text.rfind("\xEF\xBB\xBF", 0), 0u) << asset.name << " starts with a byte-order mark";
    // SplitWordList cuts at line feeds only, so a carriage return would stay in the entry and
    // "Level" would no longer match it.
    EXPECT_EQ(text.find('\r'), std::string::npos) << asset.name;
    // An assertion, because back() on an empty string is undefined.
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.back(), '\n') << asset.name;
    EXPECT_EQ(text.find("\n\n"), std::string::npos) << asset.name << " has a blank line";
  }
}

TEST_F(WordListFiles, TranslationsAlignWithTheSourceAndAreNeverEmpty) {
  const std::vector<std::string> source = Source();
  for (const TextAsset& asset : Texts()) {
    const std::vector<std::string> entries = SplitWordList(asset.text);
    // Translations are paired with the source by index, so one missing line would shift every
    // later text. The loop below also reads source[i] on the strength of this check.
    ASSERT_EQ(entries.size(), source.size()) << asset.name;
    for (size_t i = 0; i < entries.size(); ++i) {
      const std::string& e = entries[i];
      // An empty entry passes only where the source is empty as well, as with the piece after the
      // final line feed.
      if (e.empty()) {
        EXPECT_TRUE(source[i].empty()) << asset.name << " entry " << i << " " << source[i];
      } else {
        // Spaces at the ends count as part of an entry, so they would show up in the label.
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
  // The search is exact although lookups ignore case, so the source list has to hold the very
  // spelling used in the code.
  for (const std::string& text : needed)
    EXPECT_TRUE(std::find(source.begin(), source.end(), text) != source.end()) << "not a source entry: " << text;
}

TEST_F(WordListFiles, FrenchPutsANarrowNoBreakSpaceBeforeHighPunctuation) {
  const std::vector<std::string> french = SplitWordList(Texts()[3].text);
  // Both the plain space and U+00A0 are refused before these marks. U+202F is not in the list and
  // passes; a mark with no space at all is not reported.
  for (const std::string& entry : french)
    for (const char* spaced : {" !", " ?", " :", " ;", " %", "\u00A0!", "\u00A0?", "\u00A0:", "\u00A0;", "\u00A0%"})
      EXPECT_EQ(entry.find(spaced), std::string::npos) << entry;
}

// A counted noun's entry holds the language's plural forms (categories its rule has, '#' for the
// number in all but Arabic's one and two); the source list keeps the key.
TEST_F(WordListFiles, CountedNounsHaveTheFormsOfTheirLanguage) {
  const std::vector<std::string> source = Source();
  // Under the Arabic rule the first six numbers reach six different categories: zero, one, two,
  // few, many and other. The million adds many for French, Spanish and Portuguese.
  const char* numbers[] = {"0", "1", "2", "3", "11", "100", "1000000", "1.5"};
  for (const CountNoun& noun : texts::kCountNouns) {
    const auto at = std::find(source.begin(), source.end(), noun.key);
    ASSERT_NE(at, source.end()) << noun.key;
    // The key's position in the source list is also the position of its translation in each other
    // list.
    const size_t index = static_cast<size_t>(at - source.begin());
    for (size_t language = 0; language < Texts().size(); ++language) {
      if (language == kSourceLanguageIndex) continue;
      const std::string entry = SplitWordList(Texts()[language].text)[index];
      const std::optional<PluralForms> forms = ParsePluralForms(entry);
      // An assertion, because forms is dereferenced below.
      ASSERT_TRUE(forms.has_value()) << Texts()[language].name << ": " << entry;
      // One slot for each plural category, indexed by the enum value.
      std::vector<bool> used(6, false);
      const PluralRule rule = LanguageAt(static_cast<int>(language)).plural;
      for (const char* number : numbers) used[static_cast<size_t>(PluralCategoryOf(rule, number))] = true;
      for (size_t category = 0; category < used.size(); ++category) {
        // The check runs one way: a form that no number can select fails, while a missing form is
        // accepted because For falls back to other.
        EXPECT_TRUE(used[category] || !forms->forms[category])
            << Texts()[language].name << " " << noun.key << ": a form for a category the language does not have";
        const bool arabicWord = language == 0 && (category == 1 || category == 2);
        if (forms->forms[category]) {
          // Comparing two truth values tests both directions: Arabic's one and two must lack '#',
          // and each other form must have it, or the number would not be shown.
          EXPECT_EQ(forms->forms[category]->find('#') != std::string::npos, !arabicWord)
              << Texts()[language].name << " " << noun.key << ": " << *forms->forms[category];
        }
      }
    }
  }
}

TEST(LoadLanguageTexts, MissingFolderGivesEmptyAssetsInIndexOrder) {
  // The loader still returns an entry with its name for each language, so callers can index by
  // language even when nothing was read.
  const std::vector<TextAsset> texts = LoadLanguageTexts(kLangDir / "no-such-folder");
  ASSERT_EQ(texts.size(), Languages().size());
  EXPECT_EQ(texts[kSourceLanguageIndex].name, "English");
  for (const TextAsset& asset : texts) EXPECT_TRUE(asset.text.empty());
}

// Hostile word lists in place of Spanish: each is refused with one log line and Spanish shows
// the English texts; the other languages load as shipped.
TEST(LoadLanguageTexts, AHostileFileIsRefusedAndItsLanguageShowsEnglish) {
  struct Hostile {
    const char* name;
    // Creates the bad word list at the given path, as a file, a pipe or a link.
    std::function<void(const std::filesystem::path&)> make;
    // The start of the logged reason; the message may go on after it, for example with a limit.
    const char* reason;
  };
  // Builds a writer for the given content. The content is captured by value because the inner
  // lambda outlives this call, and binary mode keeps its bytes unchanged.
  const auto text = [](std::string content) {
    return [content](const std::filesystem::path& p) { std::ofstream(p, std::ios::binary) << content; };
  };
  // Reading the FIFO could block and /dev/zero never ends, so both must be refused by file type. 2
  // << 20 line feeds are 2097152 bytes and also exceed the line limit, so the expected reason
  // shows that size is reported first; 20000 of them break the line limit alone. In the last case
  // \xc3 needs a continuation byte, which \x28 is not.
  const Hostile cases[] = {
      {"FIFO", [](const std::filesystem::path& p) { ::mkfifo(p.c_str(), 0600); }, "not a regular file"},
      {"device", [](const std::filesystem::path& p) { std::filesystem::create_symlink("/dev/zero", p); }, "not a regular file"},
      {"huge entry", text("Score\n" + std::string(100000, 'x') + "\n"), "line 2 is longer than"},
      {"huge file", text(std::string(2 << 20, '\n')), "larger than"},
      {"too many lines", text(std::string(20000, '\n')), "more than 10000 lines"},
      {"invalid UTF-8", text("Puntos\nfa\xc3\x28l\n"), "not UTF-8"},
  };
  testsupport::TempDir dir;
  for (const Hostile& c : cases) {
    // The previous case may have left a pipe or a link to a device here, and the copy below must
    // not open or write through it.
    std::filesystem::remove(dir / "Spanish.txt");
    for (const LanguageInfo& language : Languages())
      std::filesystem::copy_file(kLangDir / language.file, dir / language.file,
                                 std::filesystem::copy_options::overwrite_existing);
    // Removed again because mkfifo and create_symlink fail when the name already exists.
    std::filesystem::remove(dir / "Spanish.txt");
    c.make(dir / "Spanish.txt");
    ::testing::internal::CaptureStderr();
    const std::vector<TextAsset> texts = LoadLanguageTexts(dir.Path());
    const std::string log = ::testing::internal::GetCapturedStderr();
    // Counting line feeds counts log lines, so a second message for the same file would fail.
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << c.name << ": " << log;
    EXPECT_NE(log.find("Spanish.txt (" + std::string(c.reason)), std::string::npos) << c.name << ": " << log;
    ASSERT_EQ(texts.size(), Languages().size());
    EXPECT_EQ(texts[2].name, "Spanish");
    EXPECT_TRUE(texts[2].text == texts[kSourceLanguageIndex].text) << c.name << ": Spanish shows English";
    // Two empty texts would also be equal, so this rules out that the English list failed to load
    // as well.
    EXPECT_FALSE(texts[2].text.empty()) << c.name;
    EXPECT_FALSE(texts[3].text.empty()) << c.name << ": French loads as shipped";
  }
}

}  // namespace
}  // namespace zv
