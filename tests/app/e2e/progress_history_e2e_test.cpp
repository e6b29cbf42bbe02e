// The progress history through the real binary: every built game's script records exactly one
// row for its finished round or solved level (none for a round left midway), a row survives a
// SIGKILL right after the results appear, `--export-history` writes it, and the Progress screen
// shows it (progress_two_rounds.zvs, in English and in Arabic on a tall phone).
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <regex>
#include <sstream>

#include "support/binary_runner.h"

namespace zv {
namespace {

using testing::BinaryTest;
using testing::ExpectShot;
using testing::RunResult;
namespace fs = std::filesystem;

const fs::path kScripts = fs::path(__FILE__).parent_path() / "scripts";

using Row = std::vector<std::string>;

class HistoryRuns : public BinaryTest {
 protected:
  std::string Prepared(const std::string& name, const std::string& language) {
    std::string text = testing::ReadWholeFile(kScripts / name);
    fs::create_directories(dir_ / "shots");
    text = std::regex_replace(text, std::regex("@OUT@"), (dir_ / "shots").string());
    return std::regex_replace(text, std::regex("@LANG@"), language);
  }

  RunResult Play(const std::string& name, const std::string& language = "1", const std::string& size = "1080x1920") {
    return Run({"--headless", "--seed", "7", "--size", size, "--script", WriteScript(Prepared(name, language)).string()});
  }

  // The exported history's rows, cells unquoted (the header checked and dropped).
  std::vector<Row> ExportedRows() {
    const fs::path csv = dir_ / "history.csv";
    const RunResult r = Run({"--export-history", csv.string()});
    EXPECT_EQ(r.status, 0) << r.err;
    std::istringstream lines(testing::ReadWholeFile(csv));
    std::string line;
    std::getline(lines, line);
    EXPECT_EQ(line, "game,played_at,score,statistic,accuracy_percent,duration_seconds,language\r");
    std::vector<Row> rows;
    while (std::getline(lines, line)) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      Row cells;
      std::istringstream fields(line);
      for (std::string cell; std::getline(fields, cell, ',');)
        cells.push_back(cell.size() >= 2 && cell.front() == '"' ? cell.substr(1, cell.size() - 2) : cell);
      rows.push_back(cells);
    }
    return rows;
  }
};

struct ScriptCase {
  const char* script;
  const char* game;   // nullptr: the script finishes no round
  const char* score;  // the row's score, statistic and accuracy (--seed 7, fixed frames)
  const char* stat;
  const char* accuracy;
};

void PrintTo(const ScriptCase& c, std::ostream* out) { *out << c.script; }

class EveryBuiltGame : public HistoryRuns, public ::testing::WithParamInterface<ScriptCase> {};

TEST_P(EveryBuiltGame, RecordsOneRowPerFinishedRoundOrLevel) {
  const ScriptCase& c = GetParam();
  const RunResult r = Play(c.script);
  ASSERT_EQ(r.status, 0) << r.err;
  const std::vector<Row> rows = ExportedRows();
  if (!c.game) {
    EXPECT_TRUE(rows.empty()) << rows.size() << " rows";
    return;
  }
  ASSERT_EQ(rows.size(), 1u);
  const Row& row = rows[0];
  ASSERT_EQ(row.size(), 7u);
  EXPECT_EQ(row[0], c.game);
  EXPECT_TRUE(std::regex_match(row[1], std::regex(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d)"))) << row[1];
  EXPECT_EQ(row[2], c.score);
  EXPECT_EQ(row[3], c.stat);
  EXPECT_EQ(row[4], c.accuracy);
  EXPECT_GT(std::stof(row[5]), 0.5f);
  EXPECT_EQ(row[6], "English");
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, EveryBuiltGame,
    ::testing::Values(ScriptCase{"true_false_round.zvs", "TrueFalse", "1250", "25", "41.0"},
                      ScriptCase{"dodir_twist_round.zvs", "DodirTwist", "550", "11", "84.6"},
                      ScriptCase{"number_sequence_grid3.zvs", "NumberSequence", "580", "20", "100.0"},
                      ScriptCase{"mcq_round.zvs", "MCQ", "500", "10", "52.6"},
                      ScriptCase{"billing_round.zvs", "Billing", "350", "7", "24.1"},
                      ScriptCase{"color_harmony_round.zvs", "ColorHarmony", "350", "7", "58.3"},
                      ScriptCase{"quick_thinking_round.zvs", "QuickThinking", "800", "16", "12.9"},
                      ScriptCase{"insect_smasher_round.zvs", "InsectSmasher", "150", "3", "21.4"},
                      ScriptCase{"plane_direction_round.zvs", "PlaneDirection", "100", "2", "18.2"},
                      ScriptCase{"hanoi_level1.zvs", "HanoiTower", "0", "0", "100.0"},
                      ScriptCase{"join_the_circles_level1.zvs", "JoinTheCircles", "0", "0", "100.0"},
                      ScriptCase{"ball_sort_level1.zvs", "ZozuravIvududa", "0", "0", "100.0"},
                      ScriptCase{"word_search_level1.zvs", "WordSearch", "40", "0", "100.0"},
                      ScriptCase{"onegosketch_level1.zvs", "OneGoSketch", "0", "0", "100.0"},
                      ScriptCase{"squid_level1.zvs", "Squid", "0", "0", "100.0"},
                      // True or False left from its pause panel midway, and the settings only.
                      ScriptCase{"arabic_hub.zvs", nullptr, "", "", ""},
                      ScriptCase{"hub_and_settings.zvs", nullptr, "", "", ""}));

// A round restarted from the pause panel midway and then left records nothing.
TEST_F(HistoryRuns, ARoundRestartedAndLeftMidwayRecordsNothing) {
  const RunResult r = RunScript(
      "set-pref ShowReviewGameLaunch int 2\nwait 1\nwheel 540 1200 16\nwait 1.5\ntap //NumberSequence\nwait 0.5\n"
      "tap //btnStartGameWithoutLevel\nwait 0.5\ntap //Grid3\nwait 2.3\ntap //Tile7\nwait 0.3\ntap //btnPause\n"
      "wait 0.3\ntap //PausePanel/Card/btnRestart\nwait 0.5\ntap //Grid3\nwait 2.3\ntap //Tile7\nwait 0.3\n"
      "tap //btnPause\nwait 0.3\n"
      "tap //PausePanel/Card/btnExitGame\nwait 1\nquit\n",
      {"--seed", "7"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(ExportedRows().empty());
}

// The results of a round appear, the app is killed at once, and the next start finds the row.
TEST_F(HistoryRuns, ARowSurvivesAKillRightAfterTheResultsAppear) {
  std::string script = Prepared("number_sequence_grid3.zvs", "1");
  script = std::regex_replace(script, std::regex("expect-active //LevelFinishPanel\n"),
                              "expect-active //LevelFinishPanel\nprint-text //FinishScoreText\nwait 600\n");
  std::vector<std::string> args = {ZORVEX_BINARY, "--data-dir", (dir_ / "data").string(), "--headless", "--seed",
                                   "7", "--script", WriteScript(script).string()};
  int out[2];
  ASSERT_EQ(::pipe(out), 0);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  ASSERT_EQ(posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ), 0);
  posix_spawn_file_actions_destroy(&actions);
  ::close(out[1]);
  std::string seen;
  char buffer[256];
  for (ssize_t n; seen.find("//FinishScoreText=") == std::string::npos && (n = ::read(out[0], buffer, sizeof buffer)) > 0;)
    seen.append(buffer, static_cast<std::size_t>(n));
  ::kill(pid, SIGKILL);
  int status = 0;
  ::waitpid(pid, &status, 0);
  ::close(out[0]);
  ASSERT_NE(seen.find("//FinishScoreText="), std::string::npos) << seen;
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

  const std::vector<Row> rows = ExportedRows();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0][0], "NumberSequence");
  EXPECT_EQ(rows[0][2], "580");
}

// A history that refuses every row: the error is logged and the round's results still show (the
// script checks them), its best scores saved as ever.
TEST_F(HistoryRuns, AWriteFailureIsLoggedAndTheRoundStillShown) {
  const fs::path store = dir_ / "data" / "settings.db";
  // A store of this version; the next launch is an odd one, which asks for no rating.
  ASSERT_EQ(RunScript("wait 0.5\nset-pref ShowReviewGameLaunch int 2\nquit\n").status, 0);
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(store.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, "CREATE TRIGGER refuse BEFORE INSERT ON round_history BEGIN SELECT RAISE(ABORT, 'full'); END;",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);
  const RunResult r = Play("number_sequence_grid3.zvs");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.err.find("recording a round of 'NumberSequence' refused"), std::string::npos) << r.err;
  EXPECT_TRUE(ExportedRows().empty());
}

TEST_F(HistoryRuns, TheProgressScreenEmptyThenAfterTwoRounds) {
  const RunResult r = Play("progress_two_rounds.zvs");
  EXPECT_EQ(r.status, 0) << r.err;
  int shots = 0;
  for (const auto& entry : fs::directory_iterator(dir_ / "shots")) {
    ExpectShot(entry.path(), 1080, 1920);
    ++shots;
  }
  EXPECT_EQ(shots, 3);
  EXPECT_EQ(ExportedRows().size(), 2u);
}

TEST_F(HistoryRuns, ExportToAFileThatCannotBeWrittenFails) {
  const RunResult r = Run({"--export-history", (dir_ / "no-such-folder" / "h.csv").string()});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("cannot write"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace zv
