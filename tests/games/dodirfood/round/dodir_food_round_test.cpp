// Dodir Food on a headless hub: the first card is answered at once, answers are judged on the
// card's letter alone, and the card on display when time runs out counts.
#include <gtest/gtest.h>

#include "games/training/dodirfood/dodir_food_game.h"
#include "games/training/dodirfood/dodir_food_manager.h"
#include "games/training/dodirfood/rules/dodir_food_cards.h"
#include "games/yes_no_hub.h"

namespace zv {
namespace {

using DodirFood::Manager;

struct DodirFoodHub : testing::YesNoHub<Manager> {
  DodirFoodHub() : YesNoHub(BuildDodirFoodGame, "DodirFood") {}
  bool YesIsRight() const override { return DodirFood::IsVowelCard(game->CurrentName(), game->VowelLetters); }
  // Puts the card named `name` on display.
  void Show(const std::string& name) {
    for (size_t i = 0; i < game->CardSymbols.size(); ++i)
      if (game->CardSymbols[i] == name) game->currentSymbol = static_cast<int>(i);
  }
};

TEST(DodirFoodRound, TheFirstCardIsAnsweredAtOnce) {
  DodirFoodHub hub;
  EXPECT_EQ(hub.hub->gameName, 11);
  hub.StartRound(0);
  EXPECT_EQ(hub.game->TotalQuestions, 1);
  ASSERT_TRUE(hub.game->currentCard);
  EXPECT_FALSE(hub.game->preCard);
  GameObject* letter = hub.game->currentCard->FindChild("Letter");
  ASSERT_NE(letter, nullptr);
  EXPECT_EQ(letter->GetComponent<Text>()->GetText(), DodirFood::LetterOf(hub.game->CurrentName()));
}

TEST(DodirFoodRound, AnswersAreJudgedOnTheLetterOfTheCardShown) {
  struct Case {
    const char* card;
    bool yes;
    bool right;
  };
  for (const Case c : {Case{"Apple", true, true}, Case{"Apple", false, false}, Case{"Kiwi", false, true},
                       Case{"Kiwi", true, false}}) {
    SCOPED_TRACE(std::string(c.card) + (c.yes ? " yes" : " no"));
    DodirFoodHub hub;
    hub.StartRound(0);
    hub.Show(c.card);
    ASSERT_TRUE(hub.Tap(c.yes ? "//btnYes" : "//btnNo"));
    hub.ExpectOneAnswerScored(c.right);
    EXPECT_EQ(hub.game->TotalQuestions, 2);
  }
}

TEST(DodirFoodRound, TheCardOnDisplayAtTheEndCounts) {
  DodirFoodHub hub;
  hub.StartRound(0);
  for (int i = 0; i < 3; ++i) hub.Answer(true);
  hub.Seconds(90);
  hub.ExpectRoundEnded("75%", "25%", 150);
  EXPECT_EQ(hub.Settings().GetInt("BestStat_DodirFood"), 3);
  EXPECT_FALSE(hub.Settings().HasKey("testMatchUp"));  // not a fitness game
  hub.ExpectReset();
  hub.BackToHub();
}

}  // namespace
}  // namespace zv
