/*
 * Assembles a playable level as one object tree: frame, board component, keyboard control, then a
 * child object for each grid square. The LevelBoard_RoboticFlow is created before the cells
 * because each CellManager_RoboticFlow points back to it and is also appended to its list. The
 * kind of a square decides its tag, its sprites and whether it can be touched. Colour-blind mode
 * is read once per build, so the dots, their marks and the line colours set here agree.
 */
#include "games/flow/robotic_flow_level.h"

#include <string>

#include "games/common/colour_marks.h"
#include "games/flow/robotic_flow_keyboard.h"
#include "games/flow/robotic_flow_look.h"
#include "platform/core/scene.h"
#include "platform/physics/collider2d.h"

namespace zv::ZuRoboticFlow {

namespace {

SpriteRenderer* AddSprite(GameObject* o, const Visual& visual, Vec2 size, int order) {
  auto* r = o->AddComponent<SpriteRenderer>();
  r->visual = visual;
  r->size = size;
  r->sortingOrder = order;
  return r;
}

GameObject* Child(GameObject* parent, const std::string& name, const char* tag) {
  GameObject* o = parent->GetScene().CreateObject(name, parent);
  o->SetTag(tag);
  return o;
}

// Pads the grid on each side, so a 5 by 5 level gets a frame of 5 + 2 * 0.22 = 5.44 units. The
// shadow is 0.1 larger and 0.08 lower, which lets it reach 0.13 below the frame and 0.05 past its
// sides.
void BuildFrame(GameObject* root, const Level& level) {
  const Vec2 size{level.width + 2 * look::kFramePadding, level.height + 2 * look::kFramePadding};
  GameObject* shadow = root->GetScene().CreateObject("BoardShadow", root);
  shadow->SetLocalPosition(Vec3{0, -0.08f, 0});
  AddSprite(shadow, Visual::MakeShape(ShapeKind::RoundedRect, look::kBoardShadow, 0.42f), size + Vec2{0.1f, 0.1f},
            look::kFrameOrder);
  GameObject* frame = root->GetScene().CreateObject("BoardFrame", root);
  AddSprite(frame, Visual::MakeShape(ShapeKind::RoundedRect, look::kBoardFrame, 0.36f), size, look::kFrameOrder);
}

void BuildDot(GameObject* cell, int colour, bool colourBlind) {
  GameObject* dot = Child(cell, "MainDot", "MainDot");
  const Color face = look::DotColour(colour, colourBlind);
  AddSprite(dot, Visual::MakeShape(ShapeKind::Circle, face), {look::kDotSize, look::kDotSize}, look::kDotOrder);
  dot->AddComponent<DotColor_RoboticFlow>()->_color = face;
  // A soft highlight makes the dot read as a bead.
  GameObject* shine = cell->GetScene().CreateObject("Shine", dot);
  shine->SetLocalPosition(Vec3{-0.1f, 0.11f, 0});
  // One order above the dot's face but below the colour-blind mark, which has to stay readable on
  // top.
  AddSprite(shine, Visual::MakeShape(ShapeKind::Circle, Color{1, 1, 1, 0.32f}), {0.22f, 0.16f}, look::kDotOrder + 1);
  if (colourBlind) AddColourMark(dot, colour, look::kDotMarkSize, look::kDotMarkOrder);
}

void BuildBlock(GameObject* cell) {
  GameObject* block = Child(cell, "Block", "Obstacle");
  AddSprite(block, Visual::MakeShape(ShapeKind::RoundedRect, look::kObstacle, look::kCellRadius),
            {look::kCellSize, look::kCellSize}, look::kCellOrder);
  GameObject* inset = cell->GetScene().CreateObject("Inset", block);
  AddSprite(inset, Visual::MakeShape(ShapeKind::RoundedRect, look::kObstacleInset, 0.08f), {0.42f, 0.42f},
            look::kCellOrder + 1);
}

}  // namespace

LevelBoard_RoboticFlow* BuildRoboticFlowLevel(GameObject* parent, const Level& level, Camera* camera) {
  Scene& scene = parent->GetScene();
  const bool colourBlind = ColourBlindMode(scene);
  GameObject* root = scene.CreateObject("Level", parent);
  BuildFrame(root, level);
  auto* levelBoard = root->AddComponent<LevelBoard_RoboticFlow>();
  levelBoard->board = std::make_unique<Board>(level);
  levelBoard->camera = camera;
  root->AddComponent<RoboticFlowKeyboard>()->level = levelBoard;
  for (int i = 0; i < static_cast<int>(level.cells.size()); ++i) {
    // Cells are stored row by row: in a 5 by 5 level cell 7 is row 1, column 2, and lies at x = 2
    // - 2 = 0, y = 2 - 1 = 1, as rows count downwards.
    const int row = i / level.width, column = i % level.width;
    const LevelCell& data = level.cells[static_cast<std::size_t>(i)];
    const char* tag = data.kind == CellKind::Dot ? "CellMain" : data.kind == CellKind::Obstacle ? "Obstacle" : "Cell";
    GameObject* cell = Child(root, "Cell_" + std::to_string(row) + "_" + std::to_string(column), tag);
    cell->SetLocalPosition(Vec3{column - (level.width - 1) * 0.5f, (level.height - 1) * 0.5f - row, 0});
    auto* manager = cell->AddComponent<CellManager_RoboticFlow>();
    manager->index = i;
    manager->board = levelBoard;
    // Obstacles get neither a sprite on the manager nor a collider, so code that uses
    // manager->sprite must allow for it not being assigned here.
    if (data.kind == CellKind::Obstacle) {
      BuildBlock(cell);
    } else {
      manager->sprite = AddSprite(cell, Visual::MakeShape(ShapeKind::RoundedRect, look::kFreeCell, look::kCellRadius),
                                  {look::kCellSize, look::kCellSize}, look::kCellOrder);
      auto* touch = cell->AddComponent<BoxCollider2D>();
      touch->isTrigger = true;
      // A full unit, wider than the 0.9 sprite, so that neighbouring touch areas meet and a drag
      // crosses no dead gap.
      touch->size = {1, 1};
    }
    auto* line = cell->AddComponent<LineRenderer>();
    line->startWidth = line->endWidth = look::kLineWidth;
    line->numCapVertices = 8;
    line->numCornerVertices = 8;
    line->sortingOrder = look::kLineOrder;
    if (data.kind == CellKind::Dot) {
      line->SetColor(look::DotColour(data.colour, colourBlind));
      BuildDot(cell, data.colour, colourBlind);
      cell->Child(0)->SetAsFirstSibling();
    }
    manager->line = line;
    // Appended for every square, obstacles included, so that cells[i] is the cell with index i.
    levelBoard->cells.emplace_back(manager);
  }
  return levelBoard;
}

}  // namespace zv::ZuRoboticFlow
