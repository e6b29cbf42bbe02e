#include "games/coming_soon/coming_soon_games.h"

#include "app/current_game.h"
#include "app/screens/how_to_play/how_to_play_lines.h"
#include "app/screens/how_to_play/illustrations.h"

namespace zv::coming_soon {

const GameDescriptor kMemoryPathsGame = {
    .card = {"MemoryPaths", "Memory Paths", "🏠", HubCategory::Memory,
             static_cast<int>(CurrentGame::MemoryPath), "MemoryPath", true},
    .howToPlayPanel = "MemoryPathTutorial",
    .howToPlay = {"Watch the ball travel from house to house.",
                  "Then tap the houses in the order the ball visited them, starting with the house it set off from.",
                  "Each right house scores 50 points. Paths start at 3 houses and grow to 7 as you go.",
                  "The first wrong house ends the game."},
    .illustrate = howto::IllustrateMemoryPath,
    .remoteKey = RemoteKey::Listed,
    .tableRow = 0,
};

const GameDescriptor kRecallBallGame = {
    .card = {"RecallBall", "Recall the Ball", "⚽", HubCategory::Memory,
             static_cast<int>(CurrentGame::RecallTheBall), "RecallTheBall", true},
    .howToPlayPanel = "RecallTheBall",
    .howToPlay = {"Mirrors appear on the board for 2 seconds, then hide.",
                  "A light switches on: a ball leaves from it and bounces off the mirrors.",
                  "Tap the light where the ball will leave the board: 90 points when right.",
                  "The game lasts 15 trials."},
    .illustrate = howto::IllustrateRecallTheBall,
    .remoteKey = RemoteKey::Listed,
    .tableRow = 2,
};

const GameDescriptor kShapeJudgmentGame = {
    .card = {"ShapeJudgment", "Shape Judgement", "🔷", HubCategory::Memory,
             static_cast<int>(CurrentGame::ShapeJudgement), "ShapeJudgement", true},
    .howToPlayPanel = "ShapeJudgement",
    .howToPlay = {"Cards move along a row of five places, one place after each answer.",
                  "Does the middle card show the same shape as the card two places ahead of it, at the end of the row?", howto::kYesNo,
                  howto::kClock},
    .illustrate = howto::IllustrateShapeJudgement,
    .remoteKey = RemoteKey::Listed,
    .tableRow = 3,
};

const GameDescriptor kCoffeeMakerGame = {
    .card = {"CoffeeMaker", "Coffee Maker", "☕", HubCategory::Memory,
             static_cast<int>(CurrentGame::CoffeeMaker), "CoffeeMaker", false},
    .howToPlayPanel = "CoffeeGameTutorial",
    .howToPlay = {"Customers order one or two portions of an ingredient.",
                  "Tap an ingredient to put it in the selected cup (twice for a double order), then tap the fill button of its machine.",
                  "A cup that matches an open order earns 1000 points.",
                  "Tap an empty cup to select it, or a cup with an ingredient to throw it away. Each level lasts a set time."},
    .illustrate = howto::IllustrateCoffeeMaker,
};

const GameDescriptor kPackUpGame = {
    .card = {"PackUp", "Pack Up", "🧳", HubCategory::Speed, static_cast<int>(CurrentGame::PackUp), "PackUp",
             true},
    .howToPlayPanel = "PackUp",
    .howToPlay = {"The bag lies open with its sides laid flat.",
                  "Tap an empty pocket to put the camera in it; the bag then folds shut.",
                  "Right when the pocket that folds onto the camera is empty too: 50 points.", howto::kClock},
    .illustrate = howto::IllustratePackUp,
    .remoteKey = RemoteKey::Listed,
    .tableRow = 6,
};

const GameDescriptor kMatchUpGame = {
    .card = {"MatchUp", "Match Up", "🃏", HubCategory::Speed, static_cast<int>(CurrentGame::MatchUp),
             "MatchUp", true},
    .howToPlayPanel = "MatchUp",
    .howToPlay = {"Cards appear one at a time.",
                  "Does the new card show the same symbol as the card before it?", howto::kYesNo,
                  howto::kClock},
    .illustrate = howto::IllustrateMatchUp,
    .remoteKey = RemoteKey::Listed,
    .tableRow = 7,
};

const GameDescriptor kSpatialMatchUpGame = {
    .card = {"SpatialMatchUp", "Spatial Match Up", "🧭", HubCategory::Speed,
             static_cast<int>(CurrentGame::SpatialMatchUp), "SpatialMatchUp", true},
    .howToPlayPanel = "SpatialMatchUp",
    .howToPlay = {"Cards appear one at a time, each with a circle on it.",
                  "Is the circle in the same position as on the card before?", howto::kYesNo, howto::kClock},
    .illustrate = howto::IllustrateSpatialMatchUp,
    .remoteKey = RemoteKey::Listed,
};

const GameDescriptor kDodirFoodGame = {
    .card = {"DodirFood", "Dodir Food", "🍔", HubCategory::Speed, static_cast<int>(CurrentGame::DodirFood),
             "DodirFood", true},
    .howToPlayPanel = "DodirFood",
    .howToPlay = {"Cards with letters are dealt one at a time.",
                  "Tap yes when the letter is a vowel and no when it is not.", howto::kFifty, howto::kClock},
    .illustrate = howto::IllustrateDodirFood,
    .remoteKey = RemoteKey::Listed,
    .tableRow = 8,
};

const GameDescriptor kLaserBallsGame = {
    .card = {"LaserBalls", "Laser Balls", "🔦", HubCategory::Focus, static_cast<int>(CurrentGame::LaserBalls),
             "LaserBalls", true},
    .howToPlayPanel = "LaserBall",
    .howToPlay = {"Balls are launched from the sides and fall.",
                  "Slide the platform along the bottom to bounce each ball back up.",
                  "Each ball that flies up through the scoring zone scores 50 points.", howto::kClock},
    .illustrate = howto::IllustrateLaserBalls,
    .remoteKey = RemoteKey::Listed,
    .tableRow = 11,
};

const GameDescriptor kIdenticalCardsGame = {
    .card = {"IdenticalCards", "Identical Cards", "🎴", HubCategory::Focus,
             static_cast<int>(CurrentGame::IdenticalCards), "IdenticalCards", true},
    .howToPlayPanel = "IdenticalCards",
    .howToPlay = {"Tap two cards to turn them over.", "Equal pictures stay face up; others turn back.",
                  "Each pair scores 50 points. Clear the board to get a bigger one.", howto::kClock},
    .illustrate = howto::IllustrateIdenticalCards,
    .remoteKey = RemoteKey::Listed,
    .tableRow = 13,
};

const GameDescriptor kTwistHolesGame = {
    .card = {"TwistHoles", "Zadod Evozo", "🕳️", HubCategory::Focus,
             static_cast<int>(CurrentGame::TwistHoles), "TwistHoles", false},
    .howToPlayPanel = "TwistHoles",
    .howToPlay = {"Stack the five disks on the sticks as the target picture shows.",
                  "Tap a stick to lift its top disk, then tap the stick you want to put it on.",
                  "Any disk may go on any stick. Each solved puzzle scores 50 points.", howto::kClock},
    .illustrate = howto::IllustrateTwistHoles,
    .tableRow = 9,
};

const GameDescriptor kSpaceShapesGame = {
    .card = {"SpaceShapes", "Space Shapes", "🪐", HubCategory::Maths,
             static_cast<int>(CurrentGame::SpaceShapes), "SpaceShapes", true},
    .howToPlayPanel = "SpaceShapes",
    .howToPlay = {"Many shapes are scattered over the screen.",
                  "Exactly one is different: tap it to score 50 points.",
                  "One tap per board, right or wrong, brings the next; boards get harder after 11 and again after 21.", howto::kClock},
    .illustrate = howto::IllustrateSpaceShapes,
    .remoteKey = RemoteKey::Listed,
    .tableRow = 19,
};

}  // namespace zv::coming_soon
