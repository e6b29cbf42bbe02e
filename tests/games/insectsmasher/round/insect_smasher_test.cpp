// Zezuri Zidorur on a headless hub with seeded randomness: insects sent at once and then faster,
// touched to score, frozen by the pause, the eighth bite ending the game with the results, and a
// new game (play again or after an exit) starting again at the first interval.
#include <gtest/gtest.h>

#include <vector>

#include "games/training/insectsmasher/destroy_insect.h"
#include "games/training/insectsmasher/insect_smasher_game.h"
#include "games/training/insectsmasher/insect_smasher_manager.h"
#include "hub/level_selection.h"
#include "hub/round/round_hub_fixture.h"
#include "hub/round_results.h"
#include "platform/input/script_pointer.h"
#include "platform/ui/image.h"

namespace zv {
namespace {

using InsectSmasher::DestroyInsect;
using InsectSmasher::Manager;

struct InsectHub : testing::RoundHub {
  InsectHub() {
    Open(BuildInsectSmasherGame);
    game = Manager::Instance.Get();
  }
  // Taps start and runs the countdown: the first insect is out.
  void StartGame() {
    ASSERT_TRUE(Tap("//btnStartGameWithoutLevel"));
    Seconds(1.95f);
    Frames(1);
    ASSERT_TRUE(game->started);
  }
  std::vector<DestroyInsect*> Insects(bool liveOnly = true) const {
    std::vector<DestroyInsect*> out;
    for (GameObject* child : game->Object().Children())
      if (auto* insect = child->GetComponent<DestroyInsect>(); insect && !child->IsPendingDestroy())
        if (!liveOnly || !insect->dead()) out.push_back(insect);
    return out;
  }
  // Touches the insect where it is drawn and runs a frame.
  bool Touch(DestroyInsect& insect) {
    if (!TapObject(scene, insect.ObjectPtr())) return false;
    Frames(1);
    return true;
  }
  // Touches every live insect, so none reaches the plate.
  void SmashAll() {
    for (DestroyInsect* insect : Insects()) Touch(*insect);
  }
  int PictureShown() const {
    int shown = -1, count = 0;
    for (GameObject* picture : game->Plate->Children())
      if (picture->ActiveSelf()) {
        shown = std::stoi(picture->Name());
        ++count;
      }
    return count == 1 ? shown : -1;
  }
  Manager* game = nullptr;
};

TEST(InsectSmasherGame, TheFirstInsectComesAtOnceAndTheTimerBarStaysFull) {
  InsectHub hub;
  EXPECT_EQ(hub.hub->gameName, 22);
  EXPECT_EQ(hub.PictureShown(), 0);
  EXPECT_EQ(hub.TextOf("//BestScoreStartScreenText"), "0");
  ASSERT_TRUE(hub.Tap("//btnStartGameWithoutLevel"));
  hub.Seconds(1.9f);
  EXPECT_TRUE(hub.Insects().empty());  // still counting down
  hub.Seconds(0.1f);
  ASSERT_EQ(hub.Insects().size(), 1u);
  EXPECT_EQ(hub.game->TotalInsect, 1);
  EXPECT_TRUE(hub.game->GameplayPanel->ActiveSelf());
  EXPECT_TRUE(hub.Logged(ProgressionStatus::Start, "InsectSmasher_Started"));

  // It enters on an edge heading for the plate, and crawls at 1.5 units a second.
  DestroyInsect* first = hub.Insects()[0];
  const Vec2 from = first->crawler.position;
  EXPECT_TRUE(std::fabs(from.x) >= 4.9f || std::fabs(from.y) >= 5.9f) << from.x << "," << from.y;
  hub.Seconds(1);
  const Vec2 to = first->crawler.position;
  EXPECT_NEAR(std::hypot(to.x - from.x, to.y - from.y), 1.5f, 0.05f);
  EXPECT_LT(std::hypot(to.x, to.y), std::hypot(from.x, from.y));
  // Its drawing follows it on the canvas.
  EXPECT_NEAR(first->Object().Rect()->AnchoredPosition().x, hub.game->ToCanvas(to).x, 0.01f);

  hub.Seconds(1.45f);  // 2.45 s after the first
  EXPECT_EQ(hub.game->TotalInsect, 1);
  hub.Seconds(0.1f);
  EXPECT_EQ(hub.game->TotalInsect, 2);
  EXPECT_FLOAT_EQ(hub.hub->TimerFiller->GetFillAmount(), 1);
}

TEST(InsectSmasherGame, ATouchedInsectScoresOnceStopsAndGoesTwoSecondsLater) {
  InsectHub hub;
  hub.StartGame();
  DestroyInsect* insect = hub.Insects()[0];
  ASSERT_TRUE(hub.Touch(*insect));
  EXPECT_TRUE(insect->dead());
  EXPECT_EQ(hub.game->Score, 50);
  EXPECT_EQ(hub.game->RightInsect, 1);
  EXPECT_EQ(hub.TextOf("//txtScore"), "50");
  EXPECT_EQ(hub.Settings().GetInt("BestScore_InsectSmasher"), 50);
  EXPECT_EQ(hub.Settings().GetInt("BestStat_InsectSmasher"), 1);
  EXPECT_EQ(hub.Plays("Right"), 1);
  EXPECT_EQ(LevelSelection::Instance->AccurateTextValue->GetText(), "100%");  // refreshed at once
  EXPECT_TRUE(hub.Find("//Splat")->ActiveSelf());  // its "death1"

  // Dying, it stands still and gives nothing more.
  const Vec2 at = insect->crawler.position;
  ASSERT_TRUE(hub.Touch(*insect));
  hub.Seconds(1);
  EXPECT_EQ(hub.game->Score, 50);
  EXPECT_EQ(hub.Plays("Right"), 1);
  EXPECT_EQ(insect->crawler.position.x, at.x);
  EXPECT_EQ(insect->crawler.position.y, at.y);
  Ref<GameObject> body = insect->ObjectPtr();
  hub.Seconds(0.95f);
  EXPECT_TRUE(body);
  hub.Seconds(0.1f);
  EXPECT_FALSE(body);
}

TEST(InsectSmasherGame, WhilePausedInsectsNeitherMoveNorComeNorScore) {
  InsectHub hub;
  hub.StartGame();
  hub.Seconds(1);
  ASSERT_TRUE(hub.Tap("//btnPause"));
  DestroyInsect* insect = hub.Insects()[0];
  const Vec2 at = insect->crawler.position;
  hub.Seconds(10);
  EXPECT_EQ(insect->crawler.position.x, at.x);
  EXPECT_EQ(insect->crawler.position.y, at.y);
  EXPECT_EQ(hub.game->TotalInsect, 1);
  EXPECT_FALSE(hub.game->Smash(*insect));
  EXPECT_EQ(hub.game->Score, 0);
  // Resumed, the clock goes on where it stopped.
  ASSERT_TRUE(hub.Tap("//PausePanel/Card/btnPause"));
  hub.Seconds(1.4f);
  EXPECT_EQ(hub.game->TotalInsect, 1);
  hub.Seconds(0.2f);
  EXPECT_EQ(hub.game->TotalInsect, 2);
}

TEST(InsectSmasherGame, SevenInsectsEatThePlateDownAndTheEighthEndsTheGame) {
  InsectHub hub;
  hub.StartGame();
  ASSERT_TRUE(hub.Touch(*hub.Insects()[0]));  // one smashed, the rest left to eat
  std::vector<int> pictures{hub.PictureShown()};
  int sent = 0;
  for (int frame = 0; frame < 60 * 60 && hub.game->started; ++frame) {
    sent = hub.game->TotalInsect;
    hub.Frames(1);
    if (hub.game->started && hub.PictureShown() != pictures.back()) pictures.push_back(hub.PictureShown());
  }
  EXPECT_EQ(pictures, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));

  EXPECT_TRUE(hub.Logged(ProgressionStatus::Complete, "InsectSmasher_Completed"));
  EXPECT_TRUE(hub.Shown("//LevelFinishPanel"));
  EXPECT_TRUE(hub.Shown("//LevelFinishPlayAgainButton"));
  EXPECT_FALSE(hub.Shown("//LevelFinishBottonButton"));
  EXPECT_FALSE(hub.hub->GameplayPanel->ActiveSelf());
  EXPECT_EQ(hub.Plays("GameEnd"), 1);
  EXPECT_EQ(hub.Fakes().haptics->plays, std::vector<HapticKind>{HapticKind::Heavy});
  // The results keep the game's values: 1 smashed of all sent.
  EXPECT_EQ(hub.TextOf("//FinishScoreText"), "Score: 50");
  EXPECT_EQ(hub.TextOf("//FinishBestStatText"), "1");
  EXPECT_EQ(hub.TextOf("//AccurateTextValue"), PercentText(AccuracyPercent(1, sent)));
  // Reset: the plate whole, no insects, the hub's round stopped.
  hub.Frames(1);
  EXPECT_EQ(hub.PictureShown(), 0);
  EXPECT_EQ(hub.game->Object().ChildCount(), 0u);
  EXPECT_EQ(hub.game->Score, 0);
  EXPECT_EQ(hub.game->TotalInsect, 0);
  EXPECT_FALSE(hub.hub->GameStarted);
  hub.Seconds(10);  // nothing comes behind the results
  EXPECT_EQ(hub.game->Object().ChildCount(), 0u);
}

// The interval of the last game does not carry over: a new game starts at 2.5 s again.
TEST(InsectSmasherGame, ANewGameStartsAtTheFirstInterval) {
  for (const bool viaExit : {false, true}) {
    SCOPED_TRACE(viaExit ? "exit, then play again" : "play again after the eighth insect");
    InsectHub hub;
    hub.StartGame();
    for (int second = 0; second < 20; ++second) {
      hub.SmashAll();
      hub.Seconds(1);
    }
    ASSERT_TRUE(hub.game->started);
    EXPECT_LT(hub.game->clock.insectGenTimeMax, 1.01f);
    if (viaExit) {
      ASSERT_TRUE(hub.Tap("//btnPause"));
      ASSERT_TRUE(hub.Tap("//btnExitGame"));
    } else {
      while (hub.game->started) hub.Frames(1);
    }
    ASSERT_TRUE(hub.Shown("//LevelFinishPanel"));
    EXPECT_EQ(hub.game->clock.insectGenTimeMax, 2.5f);
    EXPECT_EQ(hub.game->clock.insectGentime, 2.5f);

    ASSERT_TRUE(hub.Tap("//btnRestart"));
    hub.Frames(1);
    hub.Seconds(1.95f);
    hub.Frames(1);
    ASSERT_EQ(hub.game->TotalInsect, 1);
    hub.Seconds(2.4f);
    EXPECT_EQ(hub.game->TotalInsect, 1);
    hub.Seconds(0.15f);
    EXPECT_EQ(hub.game->TotalInsect, 2);
  }
}

}  // namespace
}  // namespace zv
