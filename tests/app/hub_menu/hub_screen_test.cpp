/*
 * Checks the hub as a player meets it: Launch builds and shows the screen, then the tests find
 * cards and header buttons by name, press them, and look at the panels, icons, camera and stored
 * settings that change. Whatever shapes the screen, such as registered game templates or the
 * device model, has to be in place before Launch. The card tree is compared with the game and
 * category tables, and the positioning component's lists with orders written out here.
 */
#include <string>
#include <vector>

#include "app/game_catalog.h"
#include "app/hub_keys.h"
#include "app/theme.h"
#include "hub/games_positioning_by_server.h"
#include "hub_screen_fixture.h"
#include "platform/ui/layout_group.h"

namespace zv::testing {
namespace {

using HubScreenTest = HubScreenFixture;

// Turns references into names so that a failed comparison prints readable lists. A reference whose
// object is gone becomes "<gone>", which keeps the later entries in their places and avoids
// dereferencing it.
std::vector<std::string> Names(const std::vector<Ref<GameObject>>& list) {
  std::vector<std::string> names;
  for (const Ref<GameObject>& o : list) names.push_back(o ? o->Name() : "<gone>");
  return names;
}

TEST_F(HubScreenTest, EveryGameHasAButtonInItsCategorySectionInCategoryOrder) {
  Launch();
  GameObject* content = gm->GamesScroller->content.Get();
  ASSERT_NE(content, nullptr);
  const std::vector<std::string> sections = {"Memory", "NewGames", "Speed", "Focus", "Math"};
  // Stops on a wrong count, because the loop below fetches each section by its index.
  ASSERT_EQ(content->ChildCount(), sections.size());
  for (size_t i = 0; i < sections.size(); ++i) EXPECT_EQ(content->Child(i)->Name(), sections[i]);

  int buttons = 0;
  for (const HubGame& game : HubGames()) {
    // The game's category value is used as an index into the category table, and that entry's key
    // is also the name of the section object. The two orders must therefore stay in step.
    GameObject* section = content->FindChild(HubCategories()[static_cast<size_t>(game.category)].key);
    ASSERT_NE(section, nullptr);
    GameObject* card = section->FindDeep(game.key);
    ASSERT_NE(card, nullptr) << game.key << " in " << section->Name();
    EXPECT_NE(card->GetComponent<Button>(), nullptr) << game.key;
    ++buttons;
  }
  // The lists in the next test name 28 buttons, fewer than the cards counted here: CoffeeMaker,
  // for one, has a card but stands in none of those lists.
  EXPECT_EQ(buttons, 31);
}

TEST_F(HubScreenTest, PositioningListsHoldTheButtonsInTheirFixedOrder) {
  Launch();
  GamesPositioningByServer* positioning = GamesPositioningByServer::instance.Get();
  ASSERT_NE(positioning, nullptr) << "set when the hub first became active";
  // Each case points at a list inside the live positioning component, so the names are read at the
  // moment of the check and not copied when the table is made.
  struct ListCase {
    const char* name;
    const std::vector<Ref<GameObject>>* list;
    std::vector<std::string> expected;
  };
  const ListCase cases[] = {
      {"CategoryList", &positioning->CategoryList, {"Memory", "NewGames", "Speed", "Focus", "Math"}},
      {"MemoryGamesList", &positioning->MemoryGamesList,
       {"MemoryPaths", "RemindMatrix", "RecallBall", "ShapeJudgment", "QuickThinking"}},
      {"NewGamesList", &positioning->NewGamesList,
       {"ZozuravIvududa", "OneGoSketch", "Squid", "FloatingColors", "JoinTheCircles", "HanoiTower", "WordSearch"}},
      {"SpeedGamesList", &positioning->SpeedGamesList,
       {"NumberSequence", "PackUp", "MatchUp", "SpatialMatchUp", "DodirFood"}},
      {"FocusGamesList", &positioning->FocusGamesList,
       {"RationalCar", "PlaneDirection", "LaserBalls", "ColorHarmony", "IdenticalCards"}},
      {"MathGamesList", &positioning->MathGamesList,
       {"SpaceShapes", "Billing", "DodirTwist", "MCQ", "TrueFalse", "InsectSmasher"}},
  };
  for (const ListCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Names(*c.list), c.expected);
  }
  // The game buttons are siblings in their section's grid, so moving one reorders the list.
  for (const Ref<GameObject>& button : positioning->MathGamesList)
    EXPECT_EQ(button->Parent(), app.Find("//Math")->FindChild("Grid"));
}

TEST_F(HubScreenTest, UnregisteredGameShowsComingSoonAndKeepsTheHub) {
  // Done before Launch so that the card is built for a game with no template, whatever was
  // registered earlier.
  Resources::Unregister("CoffeeMaker");
  Launch();
  const int clicks = Clicks();
  ASSERT_TRUE(app.Tap("//CoffeeMaker"));
  EXPECT_TRUE(gm->MessagePanel->ActiveSelf());
  // The fixture starts as a first launch, which selects Spanish, so the source text "Coming soon"
  // appears as its Spanish line.
  EXPECT_EQ(gm->MessageText->GetText(), "Próximamente") << "translated";
  EXPECT_TRUE(gm->MainMenu->ActiveInHierarchy());
  EXPECT_FALSE(gm->currentGame);
  EXPECT_EQ(Clicks(), clicks + 1);
  EXPECT_TRUE(app.Find("//CoffeeMaker")->FindDeep("Soon")->ActiveSelf()) << "the card says it is not ready";
}

// Opens three registered games in turn and returns to the hub after each. The name of the created
// object differs from the card key, which shows that the object came from the template registered
// for that card.
TEST_F(HubScreenTest, RegisteredGameOpensFromItsTemplateOrResource) {
  struct OpenCase {
    const char* key;
    const char* resource;
    const char* createdName;
    bool cameraShown;  // games whose descriptor says they bring their own camera hide the hub's
  };
  const OpenCase cases[] = {
      {"TrueFalse", "TrueFalse", "TrueFalseGame", true},
      {"ZozuravIvududa", "ZozuravIvududa", "BallSort", true},  // opened as a resource
      {"Squid", "Squid", "SquidGame", false},                  // a puzzle with its own camera
  };
  // All the templates go in before Launch, so the cards are built with their games available and
  // do not show the Soon mark.
  for (const OpenCase& c : cases) RegisterGame(c.resource, c.createdName);
  Launch();
  for (const OpenCase& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_FALSE(app.Find("//" + std::string(c.key))->FindDeep("Soon")->ActiveSelf());
    ClickGame(c.key);
    // A failed assertion inside ClickGame only leaves ClickGame, so this one is needed to stop the
    // test before the game is dereferenced.
    ASSERT_TRUE(gm->currentGame);
    EXPECT_EQ(gm->currentGame->Name(), c.createdName);
    EXPECT_EQ(gm->currentGame->Parent(), gm->gameHolder.Get());
    EXPECT_FALSE(gm->MainMenu->ActiveSelf());
    EXPECT_EQ(camera->ActiveSelf(), c.cameraShown);
    EXPECT_FALSE(gm->MessagePanel->ActiveSelf());
    // Each case has to end on the hub, because the next one looks up and clicks a card there.
    gm->btnBackToMainMenu();
    app.Frames(1);
    EXPECT_TRUE(gm->MainMenu->ActiveSelf());
  }
}

TEST_F(HubScreenTest, HeaderTogglesDriveTheHubIconSet) {
  Launch();
  // All four icons are dereferenced below, so a missing one ends the test here.
  ASSERT_TRUE(gm->SoundOnIconMain && gm->SoundOffIconMain && gm->VibrationOnIconMain && gm->VibrationOffIconMain);
  EXPECT_TRUE(gm->SoundOnIconMain->ActiveSelf());
  EXPECT_FALSE(gm->SoundOffIconMain->ActiveSelf());
  ASSERT_TRUE(app.Tap("//btnSound"));
  // Despite the key's name, the stored text tells whether sound is on: switching it off writes
  // "False". The vibration key below works the same way.
  EXPECT_EQ(app.Settings().GetString(keys::kPauseSoundSetting), "False");
  EXPECT_FALSE(gm->SoundOnIconMain->ActiveSelf());
  EXPECT_TRUE(gm->SoundOffIconMain->ActiveSelf());
  ASSERT_TRUE(app.Tap("//btnVibration"));
  EXPECT_EQ(app.Settings().GetString(keys::kPauseVibrationSetting), "False");
  EXPECT_TRUE(gm->VibrationOffIconMain->ActiveSelf());
  EXPECT_TRUE(app.Find("//btnSettingsShow") != nullptr);
}

TEST_F(HubScreenTest, CategoryColoursCoverEveryIndexAndTintTheHeader) {
  Launch();
  ASSERT_EQ(gm->colors.size(), static_cast<size_t>(theme::kCategoryCount));
  // With no images the inner loop would check nothing and the test would still pass.
  ASSERT_FALSE(gm->FadeImages.empty());
  // Walks every index from the last down to 0 and expects each header image to take exactly that
  // category's colour after each change.
  for (int category = theme::kCategoryCount - 1; category >= 0; --category) {
    gm->ChangefadeColor(category);
    for (const Ref<Image>& image : gm->FadeImages) EXPECT_EQ(image->color, theme::CategoryColor(category));
  }
}

TEST_F(HubScreenTest, GamesScrollerScrollsVerticallyThroughTheWholeList) {
  Launch();
  ScrollRect* scroller = gm->GamesScroller.Get();
  ASSERT_TRUE(scroller->Enabled());
  EXPECT_TRUE(scroller->vertical);
  EXPECT_FALSE(scroller->horizontal);
  // Every section and card lies inside the content, so scrolling reaches them all.
  const Rect content = scroller->content->Rect()->WorldBounds();
  for (const HubGame& game : HubGames()) {
    const Rect card = app.Find("//" + std::string(game.key))->Rect()->WorldBounds();
    // Only the vertical extent is compared, with half a pixel of slack for rounding at both ends.
    EXPECT_GE(card.y, content.y - 0.5f) << game.key;
    EXPECT_LE(card.y + card.h, content.y + content.h + 0.5f) << game.key;
  }
  // The content must be more than three times as tall as the view, so a view 1500 high needs over
  // 4500 of content. This shows that the list cannot be reached without scrolling.
  EXPECT_GT(content.h, scroller->ViewBounds().h * 3);
}

TEST_F(HubScreenTest, OnATabletTheGridsGetThreeColumnsOfCardsThatKeepTheirContentInside) {
  // Has to come before Launch, since the grids are laid out for the device while the hub starts
  // up.
  app.Fakes().deviceInfo->deviceModel = "iPad8,1";
  Launch();
  for (const HubCategoryInfo& category : HubCategories()) {
    SCOPED_TRACE(category.key);
    GameObject* grid = app.Find("//" + std::string(category.key))->FindChild("Grid");
    auto* layout = grid->GetComponent<GridLayoutGroup>();
    EXPECT_EQ(layout->constraintCount, 3);
    const Rect gridBounds = grid->Rect()->WorldBounds();
    for (GameObject* card : grid->Children()) {
      const Rect cardBounds = card->Rect()->WorldBounds();
      // The right edge is where a third column would run over if the cards kept a width meant for
      // two.
      EXPECT_LE(cardBounds.x + cardBounds.w, gridBounds.x + gridBounds.w + 0.5f) << card->Name();
      for (const char* part : {"Tile", "Title"}) {
        // The parts are held to the card's edges with no slack. A tile or title that kept a width
        // meant for a wider card would stick out and fail here.
        const Rect partBounds = card->FindChild(part)->Rect()->WorldBounds();
        EXPECT_GE(partBounds.x, cardBounds.x) << card->Name() << "/" << part;
        EXPECT_LE(partBounds.x + partBounds.w, cardBounds.x + cardBounds.w) << card->Name() << "/" << part;
      }
    }
  }
}

}  // namespace
}  // namespace zv::testing
