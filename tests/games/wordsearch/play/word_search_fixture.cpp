/*
 * Drives the full app for the word search tests. SetUp writes a generated level file and points
 * the level loader at it; a test then calls Open to build the app and StartGame to enter play, in
 * that order, because the accessors dereference objects that exist only once the app is open.
 * Drags become pointer events at screen positions, with frames run between them, and last_ carries
 * the pointer's position from one helper to the next.
 */
#include "word_search_fixture.h"

#include <fstream>

#include "games/wordsearch/rules/word_search_grid.h"
#include "games/wordsearch/word_search_level_file.h"
#include "platform/input/input.h"

namespace zv::testing {

using namespace wordsearch;

LevelRecord WordSearchFlow::TestLevel(int id) {
  LevelRecord r;
  r.levelId = id;
  r.column = r.rows = 5;
  r.words = {"CAT", "COW", "DOG", "SUN"};
  r.color = {{0.9f, 0.3f, 0.3f, 1}, {0.2f, 0.6f, 0.9f, 1}, {0.3f, 0.8f, 0.4f, 1}, {0.9f, 0.6f, 0.2f, 1}};
  r.wordNotInMatchList = {"ATE", "GOD"};
  // Cells are numbered row by row, index = row * 5 + column, so D of DOG in row 2, column 2 is
  // cell 12. The hint records and the tests' drags use the same numbers.
  for (char c : std::string("CATEXORXXXWXDOGXXXXXSUNXX")) r.charText.emplace_back(1, c);
  const GridSize grid{5, 5};
  r.wordForHint = {HintFor(grid, {0, Direction::Right, 3}, "CAT"), HintFor(grid, {0, Direction::Down, 3}, "COW"),
                   HintFor(grid, {12, Direction::Right, 3}, "DOG"), HintFor(grid, {20, Direction::Right, 3}, "SUN")};
  return r;
}

void WordSearchFlow::SetUp() {
  LevelMeta meta;
  for (int i = 1; i <= kLevels; ++i) meta.levelData.push_back(TestLevel(i));
  WriteLevelFile(SerializeLevelMeta(meta));
  // A static flag outlives each test's app, so it is cleared here.
  GameManager::IsWordSearchRestart = false;
}

void WordSearchFlow::TearDown() {
  // The app goes first, while its level file path is still set.
  app.reset();
  LevelFile::SetPath({});
}

void WordSearchFlow::WriteLevelFile(const std::string& json) {
  const std::filesystem::path path = tempDir.Path() / "WordSearch.json";
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // path is handed over.
  std::ofstream(path, std::ios::binary | std::ios::trunc) << json;
  LevelFile::SetPath(path);
}

void WordSearchFlow::Open(const std::function<void(ISettingsStore&)>& before) {
  // Without this, make_unique would build the new app while the old one was still alive.
  app.reset();
  app = std::make_unique<FullApp>([&](ISettingsStore& settings) {
    // Calling an empty std::function throws, hence the check.
    if (before) before(settings);
  });
  app->Hub().SelectGameFromResource("Duro Ruvizid");
  app->Frames(3);
}

void WordSearchFlow::StartGame() {
  // A failed ASSERT leaves only this helper; the calling test carries on.
  ASSERT_TRUE(app->Tap("//btnStartGame"));
  app->Frames(2);
}

WordSearchGameplay& WordSearchFlow::Play() const { return *WordSearchGameplay::Instance; }
WordSearchBoard& WordSearchFlow::Board() const { return *Play().board; }
WordSearchMenu& WordSearchFlow::Menu() const { return *app->scene.Find("//WordSearch")->GetComponent<WordSearchMenu>(); }

Vec2 WordSearchFlow::Screen(int cell) const { return app->scene.GetViewport().CanvasToScreen(Board().CellCanvasPosition(cell)); }

void WordSearchFlow::Press(int cell, int pointer) {
  last_ = Screen(cell);
  Input::Of(app->scene).PointerDown(pointer, last_);
  app->Frames(1);
}

void WordSearchFlow::MoveTo(Vec2 screen, int pointer) {
  // last_ stays at the start of the move until the loop ends, so the steps fall at 25, 50, 75 and
  // 100 % of the way.
  for (int step = 1; step <= 4; ++step) {
    const float t = static_cast<float>(step) / 4;
    Input::Of(app->scene).PointerMove(pointer, last_ + (screen - last_) * t);
    app->Frames(1);
  }
  last_ = screen;
}

void WordSearchFlow::Release(int pointer) {
  Input::Of(app->scene).PointerUp(pointer, last_);
  app->Frames(1);
}

void WordSearchFlow::Drag(std::initializer_list<int> cells, bool release, int pointer) {
  bool first = true;
  for (int cell : cells) {
    if (first) Press(cell, pointer);
    else MoveTo(Screen(cell), pointer);
    first = false;
  }
  // Without a release the pointer stays down at last_, so a later MoveTo continues the same drag.
  if (release) Release(pointer);
}

bool WordSearchFlow::Shown(const std::string& path) const {
  GameObject* o = app->Find(path);
  return o && o->ActiveInHierarchy();
}

// A missing object or text reads as "", the same as an empty label.
std::string WordSearchFlow::LabelText(const std::string& path) const {
  GameObject* o = app->Find(path);
  Text* t = o ? o->GetComponent<Text>() : nullptr;
  return t ? t->GetText() : "";
}

int WordSearchFlow::FoundMarks() const {
  int n = 0;
  // Marks already queued for destruction can still be listed as children, so they are not counted.
  for (GameObject* mark : Board().foundLayer->Children()) n += !mark->IsPendingDestroy();
  return n;
}

}  // namespace zv::testing
