// Larger text over representative screens of the whole app: with every text at 1.25 times its
// size, no visible text runs out of its rect and no two sibling texts overlap, measured with the
// runtime's text measuring (no pixels).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/game_descriptor.h"
#include "games/hanoi/game_manager_tower_of_hanoi.h"
#include "platform/render/canvas_group.h"
#include "platform/ui/text.h"
#include "platform/ui/text_measure.h"
#include "support/full_app.h"

namespace zv {
namespace {

using testing::FullApp;

constexpr float kTolerance = 1;  // design pixels

// Where the measured text sits in its rect (local units), by alignment.
Rect InkBox(const Text& t) {
  const Rect r = t.LocalRect();
  const Vec2 m = GetTextMeasurer().Measure(t.Runs(), t.DrawnFontSize(), t.wrap ? r.w : 0, t.lineSpacing);
  const int a = static_cast<int>(t.LaidOutMirrored() ? MirroredAlign(t.alignment) : t.alignment);
  const float x = a % 3 == 0 ? r.x : a % 3 == 1 ? r.x + (r.w - m.x) * 0.5f : r.x + r.w - m.x;
  const float y = a / 3 == 0 ? r.y + r.h - m.y : a / 3 == 1 ? r.y + (r.h - m.y) * 0.5f : r.y;
  return {x, y, m.x, m.y};
}

bool Visible(const Text& t) {
  const GameObject& o = t.Object();
  return t.Enabled() && o.ActiveInHierarchy() && !t.GetText().empty() && t.color.a > 0.05f &&
         CanvasGroup::EffectiveAlpha(o) > 0.05f && o.Rect() && o.Rect()->WorldBounds().w > 1;
}

Rect ToWorld(const Text& t, Rect local) {
  const Rect r = t.LocalRect(), world = t.Object().Rect()->WorldBounds();
  const float sx = r.w > 0 ? world.w / r.w : 1, sy = r.h > 0 ? world.h / r.h : 1;
  return {world.x + (local.x - r.x) * sx, world.y + (local.y - r.y) * sy, local.w * sx, local.h * sy};
}

bool Overlap(Rect a, Rect b) {
  return a.x + kTolerance < b.x + b.w && b.x + kTolerance < a.x + a.w && a.y + kTolerance < b.y + b.h &&
         b.y + kTolerance < a.y + a.h;
}

std::string Describe(const Text& t) {
  std::string path = t.Object().Name();
  for (const GameObject* p = t.Object().Parent(); p && !p->Name().empty(); p = p->Parent()) path = p->Name() + "/" + path;
  return path + " \"" + t.GetText() + "\"";
}

// Every visible text under `root` fits its rect (a line's leading may pass its bottom) and no
// sibling's ink crosses it.
void ExpectTextsFit(GameObject& root) {
  std::vector<Text*> shown;
  for (Text* t : root.GetComponentsInChildren<Text>(false))
    if (Visible(*t)) shown.push_back(t);
  ASSERT_FALSE(shown.empty());
  for (Text* t : shown) {
    const Rect r = t->LocalRect(), ink = InkBox(*t);
    const float leading = t->DrawnFontSize() * 0.25f;
    EXPECT_LE(ink.w, r.w + kTolerance) << "too wide: " << Describe(*t) << " at " << t->DrawnFontSize();
    EXPECT_LE(ink.h, r.h + leading + kTolerance) << "too tall: " << Describe(*t) << " at " << t->DrawnFontSize();
  }
  for (size_t i = 0; i < shown.size(); ++i)
    for (size_t j = i + 1; j < shown.size(); ++j) {
      if (shown[i]->Object().Parent() != shown[j]->Object().Parent()) continue;
      EXPECT_FALSE(Overlap(ToWorld(*shown[i], InkBox(*shown[i])), ToWorld(*shown[j], InkBox(*shown[j]))))
          << Describe(*shown[i]) << " overlaps " << Describe(*shown[j]);
    }
}

struct Screen {
  const char* name;
  const char* root;  // the object whose texts are checked
  std::function<void(FullApp&)> open;
};

class LargerTextScreens : public ::testing::TestWithParam<std::tuple<Screen, int>> {};

void TapAndWait(FullApp& app, const std::string& path, float seconds) {
  ASSERT_TRUE(app.Tap(path)) << path;
  app.Seconds(seconds);
}

// Opens the game of the hub card `key` as its card does.
void Open(FullApp& app, const char* key, float seconds) {
  const GameDescriptor* game = FindGameByKey(key);
  ASSERT_NE(game, nullptr) << key;
  app.Hub().OpenGame(*game);
  app.Seconds(seconds);
}

// A round of the game `key` past its countdown.
void StartRound(FullApp& app, const char* key) {
  Open(app, key, 0.6f);
  TapAndWait(app, "//btnStartGameWithoutLevel", 2.4f);
}

// The results of a round left from its pause panel.
void LeaveRound(FullApp& app) {
  TapAndWait(app, "//btnPause", 0.4f);
  TapAndWait(app, "//PausePanel/Card/btnExitGame", 1.0f);
}

// The level finish of a level-based game's first level, left from its pause panel.
void LeaveLevel(FullApp& app, const char* key) {
  Open(app, key, 0.6f);
  TapAndWait(app, "//btnStartLevel", 2.4f);
  LeaveRound(app);
}

void OpenHanoiBoard(FullApp& app) {
  Open(app, "HanoiTower", 1.0f);
  ASSERT_NE(GameManager_TowerOfHanoi::Instance.Get(), nullptr);
  GameManager_TowerOfHanoi::Instance->StartLevel();
  app.Seconds(0.6f);
}

const Screen kScreens[] = {
    {"Hub", "//MainMenu", [](FullApp&) {}},
    {"Settings", "//SettingsPanel", [](FullApp& app) { TapAndWait(app, "//btnSettingsShow", 0.7f); }},
    {"ImprovementGoals", "//ImprovementPanel",
     [](FullApp& app) {
       TapAndWait(app, "//btnSettingsShow", 0.7f);
       TapAndWait(app, "//SettingsPanel/Sheet/btnImprovement", 0.5f);
     }},
    {"AgeAndGender", "//AgeGenderPanel",
     [](FullApp& app) {
       TapAndWait(app, "//btnSettingsShow", 0.7f);
       TapAndWait(app, "//SettingsPanel/Sheet/btnAgeGender", 0.5f);
     }},
    {"Progress", "//ProgressPanel", [](FullApp& app) { TapAndWait(app, "//btnProgressShow", 0.4f); }},
    // True or False: its own start and results screens, the yes/no screen and the round's pause panel.
    {"TrueOrFalseStart", "//LevelSelectionWithoutLevels", [](FullApp& app) { Open(app, "TrueFalse", 0.6f); }},
    {"TrueOrFalsePlay", "//GameplayPanel", [](FullApp& app) { StartRound(app, "TrueFalse"); }},
    {"TrueOrFalsePause", "//PausePanel",
     [](FullApp& app) {
       StartRound(app, "TrueFalse");
       TapAndWait(app, "//btnPause", 0.4f);
     }},
    {"TrueOrFalseResults", "//LevelFinishPanel",
     [](FullApp& app) {
       StartRound(app, "TrueFalse");
       LeaveRound(app);
     }},
    // The answer games' shared start and results screens and the choice pad.
    {"AnswerGameStart", "//LevelSelectionWithoutLevels", [](FullApp& app) { Open(app, "MCQ", 0.6f); }},
    {"ChoicePad", "//GameplayPanel", [](FullApp& app) { StartRound(app, "MCQ"); }},
    {"AnswerGameResults", "//LevelFinishPanel",
     [](FullApp& app) {
       StartRound(app, "MCQ");
       LeaveRound(app);
     }},
    // The level-based games' level selection and level finish.
    {"RediduvaZeriLevels", "//LevelSelectionPanelwithLevels", [](FullApp& app) { Open(app, "RationalCar", 0.6f); }},
    {"RediduvaZeriLevelFinish", "//LevelFinishPanel", [](FullApp& app) { LeaveLevel(app, "RationalCar"); }},
    {"CoffeeMakerLevels", "//LevelSelectionPanelwithLevels", [](FullApp& app) { Open(app, "CoffeeMaker", 0.6f); }},
    {"CoffeeMakerLevelFinish", "//LevelFinishPanel", [](FullApp& app) { LeaveLevel(app, "CoffeeMaker"); }},
    {"TowerOfHanoiMenu", "//MainMenuPanel", [](FullApp& app) { Open(app, "HanoiTower", 1.0f); }},
    {"TowerOfHanoiBoard", "//StatsCard", OpenHanoiBoard},
};

TEST_P(LargerTextScreens, NoTextClippedOrOverlapping) {
  const auto& [screen, language] = GetParam();
  FullApp app([language = language](ISettingsStore& s) {
    s.SetInt("FTL", 5);
    s.SetInt("cLanguage", language);
    s.SetInt("LargerText", 1);
  });
  if (GameObject* rate = app.Hub().RatePanel.Get()) rate->SetActive(false);
  ASSERT_TRUE(app.scene.Accessibility().largerText);
  screen.open(app);
  GameObject* root = app.Find(screen.root);
  ASSERT_NE(root, nullptr) << screen.root;
  ASSERT_TRUE(root->ActiveInHierarchy()) << screen.root;
  ExpectTextsFit(*root);
}

INSTANTIATE_TEST_SUITE_P(EnglishAndArabic, LargerTextScreens,
                         ::testing::Combine(::testing::ValuesIn(kScreens), ::testing::Values(1, 0)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) == 0 ? "Arabic" : "English");
                         });

}  // namespace
}  // namespace zv
