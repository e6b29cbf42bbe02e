// A level file that does not parse or breaks its rules is refused: a log line, the sub-app's
// message, nothing built, no crash.
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "games/circles/flow/circles_flow_fixture.h"
#include "support/temp_dir.h"

namespace zv::circles {
namespace {

TEST_F(CirclesFlow, ABrokenLevelFileIsRefusedWithAMessage) {
  testsupport::TempDir dir;
  const char* files[] = {
      "{\"levels\": [{\"id\": 1, \"levelMeta\": ",
      "{\"levels\": [{\"id\": 1, \"levelMeta\": {\"maxRows\": 3, \"maxColumns\": 3, \"noOfBlueDots\": 9, "
      "\"totalnodes\": 9, \"redDotIndex\": [4]}}]}",
  };
  for (const char* text : files) {
    const std::filesystem::path path = dir.Path() / "JoinTheCircles.json";
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    LevelManager_JoinCircles::SetLevelFile(path);
    Open();
    LevelManager_JoinCircles::SetLevelFile({});
    EXPECT_NE(levels->LoadError().find("refused"), std::string::npos) << text;
    EXPECT_TRUE(Shown(ui->messagePanel));
    EXPECT_EQ(ui->messageText->GetText(), kLevelFileRefused);
    EXPECT_TRUE(menu->levels.empty());
    menu->StartGame();  // nothing to start
    app->Frames(2);
    EXPECT_TRUE(board->nodes.empty());
    EXPECT_FALSE(Shown(ui->gameplayScreen));
  }
}

}  // namespace
}  // namespace zv::circles
