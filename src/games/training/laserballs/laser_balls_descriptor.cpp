/*
 * Fills in the constant record through which the app lists, explains and builds Laser Balls. Its
 * build entry is the function that creates the game's objects, and Manager::TableOrder returns its
 * tableRow, so the row number is kept in this one place.
 */
#include "games/training/laserballs/laser_balls_descriptor.h"

#include "app/current_game.h"
#include "app/screens/how_to_play/how_to_play_lines.h"
#include "app/screens/how_to_play/illustrations.h"
#include "games/training/laserballs/laser_balls_game.h"

namespace zv {

// The designated initializers must stay in the order in which GameDescriptor declares its fields.
const GameDescriptor kLaserBallsGame = {
    .card = {"LaserBalls", "Laser Balls", "🔦", HubCategory::Focus, static_cast<int>(CurrentGame::LaserBalls),
             "LaserBalls", true},
    .howToPlayPanel = "LaserBall",
    .howToPlay = {"Balls are launched from the sides and fall.",
                  "Slide the platform along the bottom to bounce each ball back up.",
                  "Each ball that flies up through the scoring zone scores 50 points.", howto::kClock},
    .illustrate = howto::IllustrateLaserBalls,
    .keyScheme = KeyScheme::Prefixed,
    .remoteKey = RemoteKey::Listed,
    .tableRow = 11,
    .build = BuildLaserBallsGame,
};

}  // namespace zv
