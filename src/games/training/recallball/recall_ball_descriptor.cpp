/*
 * Describes the game to the app as one constant record of texts, options and two functions, one to
 * illustrate it and one to build it.
 */
#include "games/training/recallball/recall_ball_descriptor.h"

#include "app/current_game.h"
#include "app/screens/how_to_play/illustrations.h"
#include "games/training/recallball/recall_ball_game.h"

namespace zv {

// The how-to-play lines repeat kShowSeconds, kPointsPerRight and kTrials as plain text, so a
// change to those constants needs a change here too.
const GameDescriptor kRecallTheBallGame = {
    .card = {"RecallBall", "Recall the Ball", "⚽", HubCategory::Memory,
             static_cast<int>(CurrentGame::RecallTheBall), "RecallTheBall", true},
    .howToPlayPanel = "RecallTheBall",
    .howToPlay = {"Mirrors appear on the board for 2 seconds, then hide.",
                  "A light switches on: a ball leaves from it and bounces off the mirrors.",
                  "Tap the light where the ball will leave the board: 90 points when right.",
                  "The game lasts 15 trials."},
    .illustrate = howto::IllustrateRecallTheBall,
    .keyScheme = KeyScheme::Prefixed,
    .remoteKey = RemoteKey::Listed,
    .tableRow = 2,
    .build = BuildRecallTheBallGame,
};

}  // namespace zv
