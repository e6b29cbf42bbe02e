// Every text the app translates is an entry of the source word list: the labels of every screen
// and of every registered game (ChangeText orgText, hidden ones too), the texts the code looks
// up, and the hub's game and category titles.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/game_catalog.h"
#include "app/ui_texts.h"
#include "localization/change_text.h"
#include "localization/localization_manager.h"
#include "localization/text_asset.h"
#include "platform/core/resources.h"
#include "support/full_app.h"

namespace zv {
namespace {

std::set<std::string> SourceEntries() {
  auto english = LoadTextAsset(std::filesystem::path(ZORVEX_SOURCE_ASSET_DIR) / "lang" / "English.txt");
  EXPECT_TRUE(english.has_value());
  std::set<std::string> entries;
  if (english)
    for (const std::string& e : SplitWordList(english->text)) entries.insert(e);
  return entries;
}

TEST(SourceTexts, EveryLabelOfTheAppAndItsGamesIsASourceEntry) {
  testing::FullApp app;
  // Open every registered game next to the hub so its labels exist too.
  for (const std::string& name : Resources::Names())
    app.scene.Instantiate(*Resources::Load(name), app.canvas);
  app.Frames(2);

  const std::set<std::string> entries = SourceEntries();
  int labels = 0;
  for (ChangeText* label : app.scene.Root()->GetComponentsInChildren<ChangeText>(true)) {
    label->ChangeLanguage();  // captures orgText of labels that never became active
    ++labels;
    EXPECT_TRUE(entries.count(label->orgText))
        << "label " << label->Object().Path() << " has \"" << label->orgText << "\", not a source entry";
  }
  EXPECT_GT(labels, 0);
}

TEST(SourceTexts, LookedUpTextsAndHubTitlesAreSourceEntries) {
  const std::set<std::string> entries = SourceEntries();
  for (const char* text : texts::kLookedUp) EXPECT_TRUE(entries.count(text)) << text;
  for (const HubGame& game : HubGames()) EXPECT_TRUE(entries.count(game.title)) << game.title;
  for (const HubCategoryInfo& category : HubCategories()) EXPECT_TRUE(entries.count(category.title)) << category.title;
}

}  // namespace
}  // namespace zv
