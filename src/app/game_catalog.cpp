#include "app/game_catalog.h"

#include <array>

#include "app/current_game.h"

namespace zv {

namespace {

using C = HubCategory;
constexpr int G(CurrentGame g) { return static_cast<int>(g); }

const std::array<HubGame, 31> kGames = {{
    // Memory.
    {"MemoryPaths", "Memory Paths", "🏠", C::Memory, G(CurrentGame::MemoryPath), "MemoryPath", true},
    {"RemindMatrix", "Reduve Vivuzo", "🧩", C::Memory, G(CurrentGame::RemindMatrix), "RemindMatrix", true},
    {"RecallBall", "Recall the Ball", "⚽", C::Memory, G(CurrentGame::RecallTheBall), "RecallTheBall", true},
    {"ShapeJudgment", "Shape Judgement", "🔷", C::Memory, G(CurrentGame::ShapeJudgement), "ShapeJudgement", true},
    {"QuickThinking", "Quick Thinking", "⚡", C::Memory, G(CurrentGame::QuickThinking), "QuickThinking", true},
    {"CoffeeMaker", "Coffee Maker", "☕", C::Memory, G(CurrentGame::CoffeeMaker), "CoffeeMaker", false},
    // New games.
    {"ZozuravIvududa", "Ball Sort", "🔴", C::NewGames, 0, "ZozuravIvududa", true},
    {"OneGoSketch", "Ver Ev Iradaz", "✏️", C::NewGames, 0, "Ver Ev Iradaz", true},
    {"Squid", "Squid", "🪡", C::NewGames, 0, "Squid", true},
    {"FloatingColors", "Vozezod Adoz", "🎨", C::NewGames, 0, "RoboticFlow", true},
    {"JoinTheCircles", "Vuva zav Everara", "🔵", C::NewGames, 0, "JoinTheCircles", true},
    {"HanoiTower", "Tower of Hanoi", "🗼", C::NewGames, 0, "TowerOfHanoi", true},
    {"WordSearch", "Duro Ruvizid", "🔤", C::NewGames, 0, "Duro Ruvizid", true},
    {"DrawOneLine", "Rada Raz Evez", "〰️", C::NewGames, G(CurrentGame::DrawOneLine), "DrawOneLine", false},
    // Speed.
    {"NumberSequence", "Number Sequence", "🔢", C::Speed, G(CurrentGame::NumberSequence), "NumberSequence", true},
    {"PackUp", "Pack Up", "🧳", C::Speed, G(CurrentGame::PackUp), "PackUp", true},
    {"MatchUp", "Match Up", "🃏", C::Speed, G(CurrentGame::MatchUp), "MatchUp", true},
    {"SpatialMatchUp", "Spatial Match Up", "🧭", C::Speed, G(CurrentGame::SpatialMatchUp), "SpatialMatchUp", true},
    {"DodirFood", "Dodir Food", "🍔", C::Speed, G(CurrentGame::DodirFood), "DodirFood", true},
    // Focus.
    {"RationalCar", "Rediduva Zeri", "🚗", C::Focus, G(CurrentGame::RationalCar), "RationalCar", true},
    {"PlaneDirection", "Plane Direction", "✈️", C::Focus, G(CurrentGame::PlaneDirection), "PlaneDirection", true},
    {"LaserBalls", "Laser Balls", "🔦", C::Focus, G(CurrentGame::LaserBalls), "LaserBalls", true},
    {"ColorHarmony", "Color Harmony", "🌈", C::Focus, G(CurrentGame::ColorHarmony), "ColorHarmony", true},
    {"IdenticalCards", "Identical Cards", "🎴", C::Focus, G(CurrentGame::IdenticalCards), "IdenticalCards", true},
    {"TwistHoles", "Zadod Evozo", "🕳️", C::Focus, G(CurrentGame::TwistHoles), "TwistHoles", false},
    // Maths.
    {"SpaceShapes", "Space Shapes", "🪐", C::Maths, G(CurrentGame::SpaceShapes), "SpaceShapes", true},
    {"Billing", "Billing", "🧾", C::Maths, G(CurrentGame::Billing), "Billing", true},
    {"DodirTwist", "Veruz Odezi", "🔄", C::Maths, G(CurrentGame::DodirTwist), "DodirTwist", true},
    {"MCQ", "MCQ", "📝", C::Maths, G(CurrentGame::MCQ), "MCQ", true},
    {"TrueFalse", "True or False", "✅", C::Maths, G(CurrentGame::TrueFalse), "TrueFalse", true},
    {"InsectSmasher", "Zezuri Zidorur", "🐞", C::Maths, G(CurrentGame::InsectSmasher), "InsectSmasher", true},
}};

const std::array<HubCategoryInfo, kHubCategoryCount> kCategories = {{
    {"Memory", "Memory", theme::kMemory},
    {"NewGames", "New Games", theme::kNewGames},
    {"Speed", "Speed", theme::kSpeed},
    {"Focus", "Focus", theme::kFocus},
    {"Math", "Maths", theme::kMaths},
}};

}  // namespace

std::span<const HubGame> HubGames() { return kGames; }
std::span<const HubCategoryInfo> HubCategories() { return kCategories; }

const HubGame* FindHubGame(const std::string& key) {
  for (const HubGame& g : kGames)
    if (key == g.key) return &g;
  return nullptr;
}

}  // namespace zv
