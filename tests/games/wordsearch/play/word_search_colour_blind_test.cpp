// Colour-blind mode on the word search: a found word's band and bank label take its place's
// colour and mark; with the mode off neither carries a mark.
#include "word_search_fixture.h"

#include "games/common/colour_marks.h"

namespace zv::testing {
namespace {

bool Has(GameObject* o, const std::string& path) { return o && o->Find(path) != nullptr; }

TEST_F(WordSearchFlow, ColourBlindModeMarksFoundBandsAndLabels) {
  for (bool colourBlind : {false, true}) {
    SCOPED_TRACE(colourBlind ? "colour-blind" : "normal");
    Open();
    app->scene.SetAccessibility({.colourBlind = colourBlind});
    StartGame();
    Drag({12, 13, 14});  // DOG, the bank's third word
    GameObject* band = app->Find("//FoundDOG");
    GameObject* label = app->Find("//WordBank/DOG");
    ASSERT_NE(band, nullptr);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(Has(band, "BandMark"), colourBlind);
    EXPECT_EQ(Has(label, kColourMarkName), colourBlind);
    if (colourBlind) {
      EXPECT_EQ(label->GetComponent<Image>()->color, ColourBlindColour(2));
      EXPECT_EQ(label->Find("Text")->GetComponent<Text>()->color, ColourMarkInk(2));
      EXPECT_EQ(label->Find(kColourMarkName)->GetComponent<Image>()->visual.polygon, ColourMarkVisual(2, {}).polygon);
    }
    app.reset();
  }
}

}  // namespace
}  // namespace zv::testing
