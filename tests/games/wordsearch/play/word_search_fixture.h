// The whole app with the word search open on a small level file written for the test: six
// copies of one 5 x 5 level (bank CAT, COW, DOG, SUN; bonus ATE and GOD; a palette of exactly
// four colours). Helpers drag across cells through the real pointer routing.
//   C A T E X
//   O R X X X
//   W X D O G
//   X X X X X
//   S U N X X
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "games/wordsearch/rules/word_search_level.h"
#include "games/wordsearch/word_search_board.h"
#include "games/wordsearch/word_search_gameplay.h"
#include "games/wordsearch/word_search_menu.h"
#include "platform/services/settings_store.h"
#include "support/full_app.h"
#include "support/temp_dir.h"

namespace zv::testing {

class WordSearchFlow : public ::testing::Test {
 protected:
  static constexpr int kLevels = 6;

  void SetUp() override;
  void TearDown() override;

  static wordsearch::LevelRecord TestLevel(int id);
  void WriteLevelFile(const std::string& json);
  // Builds the app (`before` writes stored progress first) and opens the word search.
  void Open(const std::function<void(ISettingsStore&)>& before = {});
  void StartGame();

  WordSearchGameplay& Play() const;
  WordSearchBoard& Board() const;
  WordSearchMenu& Menu() const;
  ISettingsStore& Settings() const { return app->Settings(); }

  // A press on the first cell, moves over the others (a few steps between cells) and, when
  // `release`, the release on the last one. Pointer 0 unless said.
  void Drag(std::initializer_list<int> cells, bool release = true, int pointer = 0);
  Vec2 Screen(int cell) const;
  void Press(int cell, int pointer = 0);
  void MoveTo(Vec2 screen, int pointer = 0);
  void Release(int pointer = 0);

  bool Shown(const std::string& path) const;
  std::string LabelText(const std::string& path) const;
  int FoundMarks() const;

  testsupport::TempDir tempDir;
  std::unique_ptr<FullApp> app;
  Vec2 last_;
};

}  // namespace zv::testing
