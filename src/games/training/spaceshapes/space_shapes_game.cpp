#include "games/training/spaceshapes/space_shapes_game.h"

#include <cmath>
#include <string>
#include <vector>

#include "app/current_game.h"
#include "app/theme.h"
#include "games/common/answer_feedback.h"
#include "games/common/answer_game_screen.h"
#include "games/training/spaceshapes/space_shapes_manager.h"
#include "platform/core/rect_transform.h"
#include "platform/ui/ui_factory.h"

namespace zv {

namespace {

using SpaceShapes::kColourLists;

// The sky fills the height between the level caption and the foot of the screen.
constexpr float kSkyWidth = 1010;
constexpr float kSkyTop = 410;    // below the top of the canvas
constexpr float kSkyBottom = 60;  // above its foot
constexpr float kDesignHeight = 1920 - kSkyTop - kSkyBottom;
constexpr int kColumns = 5;
constexpr int kRows = 6;
constexpr float kShapeSize = 128;
const Color kSky = Color::Hex(0x1B2247);
const Color kStar = Color::Hex(0xDCE3FF);

// A fixed small offset per place (a fraction of a cell), so the shapes look scattered rather
// than on a grid.
Vec2 Jitter(int place) {
  const unsigned h = static_cast<unsigned>(place) * 2654435761u;
  return {(static_cast<float>(h % 61) - 30) / 200, (static_cast<float>((h / 61) % 51) - 25) / 240};
}

// The centres of a 5 x 6 grid of cells inside a margin, each moved by its jitter, as fractions
// of the sky.
std::vector<Vec2> FieldPlaces() {
  constexpr float kMarginX = 0.02f, kMarginY = 0.03f;
  const float cellW = (1 - 2 * kMarginX) / kColumns, cellH = (1 - 2 * kMarginY) / kRows;
  std::vector<Vec2> places;
  for (int row = 0; row < kRows; ++row)
    for (int column = 0; column < kColumns; ++column) {
      const Vec2 jitter = Jitter(row * kColumns + column);
      places.push_back({kMarginX + (static_cast<float>(column) + 0.5f + jitter.x) * cellW,
                        1 - kMarginY - (static_cast<float>(row) + 0.5f + jitter.y) * cellH});
    }
  return places;
}

// Mixed pictures: every one its own form and colour.
std::vector<Figure> MixedShapes() {
  using namespace figure_colors;
  return {{FigureForm::Circle, kRed},     {FigureForm::Square, kBlue},    {FigureForm::Triangle, kGreen},
          {FigureForm::Star, kYellow},    {FigureForm::Hexagon, kPurple}, {FigureForm::Diamond, kOrange},
          {FigureForm::Heart, kPink},     {FigureForm::Cross, kTeal}};
}

// One colour, forms close enough to look twice at: circle and ring, pentagon and hexagon, ...
std::vector<Figure> OneColour(Color color) {
  return {{FigureForm::Circle, color},  {FigureForm::Ring, color},  {FigureForm::Pentagon, color},
          {FigureForm::Hexagon, color}, {FigureForm::Square, color}, {FigureForm::Diamond, color},
          {FigureForm::Star, color},    {FigureForm::Cross, color}};
}

GameObject* BuildRightAnim(GameObject* parent) { return BuildAnswerMark(parent, true); }

GameObject* BuildWrongAnim(GameObject* parent) { return BuildAnswerMark(parent, false); }

// The night sky with a sprinkle of small stars.
GameObject* BuildSky(GameObject* panel) {
  Image* sky = theme::CreateCard(panel, "Sky", {0.5f, 0.5f}, {}, {kSkyWidth, kDesignHeight}, 48);
  sky->color = kSky;
  sky->raycastTarget = false;
  RectTransform* rect = sky->Object().Rect();
  rect->SetAnchors({0.5f, 0}, {0.5f, 1});
  rect->SetOffsets({-kSkyWidth / 2, kSkyBottom}, {kSkyWidth / 2, -kSkyTop});
  // An even scatter (the plastic-number sequence), with sizes and brightness varying.
  constexpr float kStepX = 0.7548777f, kStepY = 0.5698403f;
  for (int i = 0; i < 48; ++i) {
    const float fx = std::fmod(0.5f + kStepX * static_cast<float>(i), 1.0f);
    const float fy = std::fmod(0.5f + kStepY * static_cast<float>(i), 1.0f);
    const unsigned h = static_cast<unsigned>(i) * 2654435761u >> 16;
    const float size = 4.0f + static_cast<float>(h % 6);
    Image* star = CreateImage(&sky->Object(), "Star" + std::to_string(i), Visual::MakeShape(ShapeKind::Circle, kStar),
                              {0.02f + 0.96f * fx, 0.02f + 0.96f * fy}, {}, {size, size});
    star->color = kStar.WithAlpha(0.35f + 0.1f * static_cast<float>(h % 4));
    star->raycastTarget = false;
  }
  return &sky->Object();
}

}  // namespace

GameObject* BuildSpaceShapesGame(GameObject* parent) {
  AnswerGame game = BeginAnswerGame(parent, {.key = "SpaceShapes",
                                             .gameName = static_cast<int>(CurrentGame::SpaceShapes),
                                             .category = theme::kMaths,
                                             .controllerName = "SpaceShapesManager",
                                             .tagline = "One shape is not like the others: tap it!",
                                             .statLabel = "Right answers"});
  auto* manager = game.controller->AddComponent<SpaceShapes::Manager>();
  game.controller->Rect()->SetKeepsDirection(true);
  game.panel->Rect()->SetKeepsDirection(true);
  manager->ShapePos = FieldPlaces();
  manager->shapeSize = kShapeSize;
  manager->allShapes = MixedShapes();
  using namespace figure_colors;
  const Color colours[kColourLists] = {kYellow, kBlue, kOrange, kRed, kPurple};
  for (int i = 0; i < kColourLists; ++i) manager->colourShapes[static_cast<size_t>(i)] = OneColour(colours[i]);
  manager->GameplayPanel = game.panel;
  manager->RightAnim = BuildRightAnim;
  manager->WrongAnim = BuildWrongAnim;

  manager->field = BuildSky(game.panel);
  // The shapes and the marks draw above the sky.
  game.controller->SetSiblingIndex(game.panel->SiblingIndex());
  BuildResultsScreen(game.root, *game.selection, game.look);
  RequireAnswerGameWiring(game.spec.key, *game.selection);
  return game.root;
}

}  // namespace zv
