#include "games/training/spaceshapes/space_shapes_game.h"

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

constexpr Vec2 kSkyCentre{0, -110};
constexpr Vec2 kSkySize{1010, 1440};
constexpr int kColumns = 5;
constexpr int kRows = 6;
constexpr float kShapeSize = 128;
const Color kSky = Color::Hex(0x1B2247);
const Color kStar = Color::Hex(0xDCE3FF);

// A fixed small offset per place, so the shapes look scattered rather than on a grid.
Vec2 Jitter(int place) {
  const unsigned h = static_cast<unsigned>(place) * 2654435761u;
  const float x = static_cast<float>(h % 61) - 30;
  const float y = static_cast<float>((h / 61) % 51) - 25;
  return {x, y};
}

std::vector<Vec2> FieldPlaces() {
  std::vector<Vec2> places;
  const float cellW = (kSkySize.x - 40) / kColumns, cellH = (kSkySize.y - 80) / kRows;
  for (int row = 0; row < kRows; ++row)
    for (int column = 0; column < kColumns; ++column) {
      const Vec2 cell{kSkyCentre.x + (static_cast<float>(column) - (kColumns - 1) / 2.0f) * cellW,
                      kSkyCentre.y + ((kRows - 1) / 2.0f - static_cast<float>(row)) * cellH};
      places.push_back(cell + Jitter(row * kColumns + column));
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
void BuildSky(GameObject* panel) {
  Image* sky = theme::CreateCard(panel, "Sky", {0.5f, 0.5f}, kSkyCentre, kSkySize, 48);
  sky->color = kSky;
  sky->raycastTarget = false;
  for (int i = 0; i < 40; ++i) {
    const unsigned h = static_cast<unsigned>(i + 7) * 2246822519u;
    const Vec2 at{static_cast<float>(h % 960) - 480, static_cast<float>((h / 960) % 1380) - 690};
    const float size = 4.0f + static_cast<float>(h % 5);
    Image* star = CreateImage(&sky->Object(), "Star" + std::to_string(i), Visual::MakeShape(ShapeKind::Circle, kStar),
                              {0.5f, 0.5f}, at, {size, size});
    star->color = kStar.WithAlpha(0.35f + 0.1f * static_cast<float>(h % 4));
    star->raycastTarget = false;
  }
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

  BuildSky(game.panel);
  // The shapes and the marks draw above the sky.
  game.controller->SetSiblingIndex(game.panel->SiblingIndex());
  BuildResultsScreen(game.root, *game.selection, game.look);
  RequireAnswerGameWiring(game.spec.key, *game.selection);
  return game.root;
}

}  // namespace zv
