// The start, restart and exit tables of level selection: the first alive controller by table
// order handles the operation, whatever the creation order.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/current_game.h"
#include "app/game_descriptor.h"
#include "hub/level_selection.h"
#include "hub/level_selection_screen.h"
#include "hub/training_game.h"
#include "round_hub_fixture.h"

namespace zv {
namespace {

using testing::RoundHub;

// The lookup result is dereferenced without a check, so pass only games that have a descriptor.
int RowOf(CurrentGame game) { return FindGameByValue(static_cast<int>(game))->tableRow; }

// Stands in for a game's controller: each hook answers with a preset flag and writes
// "name:operation" to a log borrowed from the fixture, so a test sees who was asked and in what
// order.
class FakeController : public TrainingGame {
 public:
  FakeController(std::string name, int order, std::vector<std::string>* log)
      : name_(std::move(name)), order_(order), log_(log) {}
  // Shared answer of the start, restart and exit hooks; false still leaves a log entry, but the
  // next row gets its turn.
  bool handles = true;
  bool takesOverStart = false;

  int TableOrder() const override { return order_; }
  bool TakeOverStart() override { return Record("takeover", takesOverStart); }
  bool OnRoundStart() override { return Record("start", handles); }
  bool OnRestart() override { return Record("restart", handles); }
  bool OnExit() override { return Record("exit", handles); }

 private:
  // Logs before returning, so a declining controller is visible too. Takeover queries stay out of
  // the log, since the tests compare it exactly with entries such as "early:start".
  bool Record(const char* what, bool result) {
    // The std::string makes this a comparison of characters; two const char pointers would compare
    // addresses.
    if (std::string(what) != "takeover") log_->push_back(name_ + ":" + what);
    return result;
  }
  std::string name_;
  int order_;
  std::vector<std::string>* log_;
};

// A hub with a minimal game: a LevelSelection, its start and results screens and two fake
// controllers. The tests rely on the NumberSequence row coming before the MCQ row.
struct TablesHub : RoundHub {
  TablesHub() {
    Open([this](GameObject* parent) {
      GameObject* root = parent->GetScene().CreateObject("FakeGame", parent);
      root->AddComponent<RectTransform>()->Stretch();
      // This local hides the member of the same name, which is set only after Open.
      auto* selection = root->AddComponent<LevelSelection>();
      selection->gameName = static_cast<int>(CurrentGame::MCQ);
      TrainingGameLook look{"Fake", "🧪", 5};
      BuildStartScreen(root, *selection, look);
      BuildResultsScreen(root, *selection, look);
      // Created late-row first, so the table order, not the creation order, must decide.
      late = root->GetScene().CreateObject("Late", root)->AddComponent<FakeController>("late", RowOf(CurrentGame::MCQ), &log);
      early = root->GetScene().CreateObject("Early", root)->AddComponent<FakeController>("early", RowOf(CurrentGame::NumberSequence), &log);
      return root;
    });
    // Read after Open, because the builder above is what adds the LevelSelection component.
    selection = LevelSelection::Instance.Get();
  }
  std::vector<std::string> log;
  FakeController* late = nullptr;
  FakeController* early = nullptr;
  LevelSelection* selection = nullptr;
};

struct Operation {
  const char* name;
  std::function<void(LevelSelection&)> run;
  const char* entry;
};

// The list is built at the first call and lives until the program ends, so the returned reference
// stays valid.
const std::vector<Operation>& Operations() {
  static const std::vector<Operation> ops = {
      {"start", [](LevelSelection& s) { s.btnStartGameWithoutLevel(); }, "start"},
      {"restart", [](LevelSelection& s) { s.btnRestart(); }, "restart"},
      {"exit", [](LevelSelection& s) { s.btnExitGame(); }, "exit"},
  };
  return ops;
}

// The exact match with a one-entry log also shows that late is not asked once early has handled
// the operation.
TEST(RoundTables, FirstAliveControllerByTableOrderHandles) {
  for (const Operation& op : Operations()) {
    SCOPED_TRACE(op.name);
    // A new hub for each operation keeps entries of the previous one out of the log.
    TablesHub hub;
    op.run(*hub.selection);
    EXPECT_EQ(hub.log, std::vector<std::string>{std::string("early:") + op.entry});
  }
}

TEST(RoundTables, AControllerThatDeclinesPassesToTheNextRow) {
  for (const Operation& op : Operations()) {
    SCOPED_TRACE(op.name);
    TablesHub hub;
    hub.early->handles = false;
    op.run(*hub.selection);
    const std::vector<std::string> expected = {std::string("early:") + op.entry, std::string("late:") + op.entry};
    EXPECT_EQ(hub.log, expected);
  }
}

TEST(RoundTables, DestroyedControllersNoLongerMatch) {
  TablesHub hub;
  // A frame passes before the button is pressed, so the controller is really gone by then;
  // hub.early must not be used after this.
  Destroy(&hub.early->Object());
  hub.Frames(1);
  hub.selection->btnRestart();
  EXPECT_EQ(hub.log, std::vector<std::string>{"late:restart"});
}

TEST(RoundTables, RestartResetsAtOnceAndStartsTheRoundLater) {
  TablesHub hub;
  hub.selection->btnRestart();
  EXPECT_EQ(hub.log, std::vector<std::string>{"early:restart"});
  EXPECT_FALSE(hub.Logged(ProgressionStatus::Start, "MCQ_Started"));
  hub.Frames(1);  // 1/60 s > 0.01 s
  EXPECT_TRUE(hub.Logged(ProgressionStatus::Start, "MCQ_Started"));
  EXPECT_TRUE(hub.Shown("//StartTimerPanel"));
  // Only the newest entry counts here: the delayed start has followed the "early:restart" logged
  // inside the button call.
  EXPECT_EQ(hub.log.back(), "early:start");
}

TEST(RoundTables, AGameThatTakesOverTheStartSkipsTheRoundStart) {
  TablesHub hub;
  // The flag is set on the later row, yet early logs no start either: a takeover by one controller
  // stops the round start for both.
  hub.late->takesOverStart = true;
  hub.selection->btnStartGameWithoutLevel();
  EXPECT_TRUE(hub.log.empty());
  EXPECT_FALSE(hub.Logged(ProgressionStatus::Start, "MCQ_Started"));
  EXPECT_FALSE(hub.Shown("//StartTimerPanel"));
}

TEST(RoundTables, ExitShowsTheResultsAndLogsAFail) {
  TablesHub hub;
  hub.selection->btnStartGameWithoutLevel();
  hub.Seconds(2);
  // Leaving from the pause gives the checks below their meaning: the exit must end with a time
  // scale of 1 and the pause panel closed.
  hub.hub->btnPause();
  hub.hub->btnExitGame();
  EXPECT_EQ(hub.scene.TimeScale(), 1);
  EXPECT_TRUE(hub.Logged(ProgressionStatus::Fail, "MCQ_Exited"));
  EXPECT_FALSE(hub.hub->GameStarted);
  EXPECT_FALSE(hub.Shown("//PausePanel"));
  EXPECT_FALSE(hub.Shown("//GameplayPanel"));
  EXPECT_TRUE(hub.Shown("//LevelFinishPanel"));
  EXPECT_TRUE(hub.Shown("//LevelFinishPlayAgainButton"));
  EXPECT_FALSE(hub.Shown("//LevelFinishBottonButton"));
  EXPECT_EQ(hub.Plays("GameEnd"), 1);
  EXPECT_EQ(hub.Fakes().haptics->plays, std::vector<HapticKind>{HapticKind::Heavy});
}

}  // namespace
}  // namespace zv
