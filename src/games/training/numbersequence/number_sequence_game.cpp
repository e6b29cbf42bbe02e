/*
 * Assembles the object tree of the game and wires its parts together. BuildNumberSequenceGame
 * creates the common screens, adds the manager and hands it the list of grids, the BuildGrid
 * function and the size menu. Picking a size in the menu calls Manager::selectGame with an index,
 * and the manager then calls BuildGrid to put a fresh solved board into the play area. Scrambling
 * and scoring are left to the manager, so the builders here only set up the starting state.
 */
#include "games/training/numbersequence/number_sequence_game.h"

#include <string>

#include "app/current_game.h"
#include "app/theme.h"
#include "games/common/answer_game_screen.h"
#include "games/training/numbersequence/grid_manager.h"
#include "games/training/numbersequence/number_sequence_manager.h"
#include "hub/level_selection.h"
#include "hub/level_selection_screen.h"
#include "hub/pop_in.h"
#include "localization/change_text.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_factory.h"

namespace zv {

namespace {

using NumberSequence::GridManager;
using NumberSequence::GridSpec;
using NumberSequence::Manager;
using NumberSequence::MoveCell;

constexpr const char* kKey = "NumberSequence";
// Sizes, starting scores and slot distances of the menu's grids: the board is about 900 wide.
const GridSpec kGrids[] = {{3, 1000, 290}, {4, 5000, 220}, {5, 12000, 176}};
// Shifts the board's centre 80 units below the middle of the play area.
constexpr float kBoardY = -80;
constexpr float kBoardPadding = 36;
constexpr float kTileGap = 14;

GameObject* Stretched(GameObject* parent, const char* name) {
  GameObject* o = parent->GetScene().CreateObject(name, parent);
  o->AddComponent<RectTransform>()->Stretch();
  return o;
}

// A tile: a rounded face with its number, a button whose release slides it.
MoveCell* BuildTile(GameObject* board, int number, float cell) {
  ButtonStyle style;
  style.cornerRadius = cell * 0.16f;
  style.fontSize = cell * 0.42f;
  style.shadow = true;
  // The gap is taken from the tile and not from the slot distance: a cell of 290 gives a tile of
  // 276, with 14 units between neighbours.
  const float side = cell - kTileGap;
  Button* button = CreateButton(board, "Tile" + std::to_string(number), std::to_string(number), {0.5f, 0.5f}, {},
                                {side, side}, style);
  if (auto* label = button->Object().FindChild("Text")->GetComponent<Text>()) {
    label->bold = true;
    label->richText = false;
  }
  button->playClickSound = false;
  auto* cellComponent = button->Object().AddComponent<MoveCell>();
  cellComponent->number = number;
  // MoveCell::Paint colours the tile through this image, the button's own background.
  cellComponent->face = button->GetComponent<Image>();
  AddWeakListener(button, *cellComponent, &MoveCell::OnClick);
  return cellComponent;
}

GridManager* BuildGrid(GameObject* parent, const GridSpec& spec, Color accent) {
  // The padding counts on both sides: 290 * 3 + 72 = 942 for the 3 × 3 board, and 952 for both the
  // 4 × 4 and the 5 × 5.
  const float side = spec.cellSize * static_cast<float>(spec.size) + kBoardPadding * 2;
  Image* card = theme::CreateCard(parent, "Grid" + std::to_string(spec.size) + "x" + std::to_string(spec.size),
                                  {0.5f, 0.5f}, {0, kBoardY}, {side, side}, 56);
  card->raycastTarget = false;
  GameObject* board = &card->Object();
  board->Rect()->SetKeepsDirection(true);  // the numbers read in one order in every language
  auto* grid = board->AddComponent<GridManager>();
  grid->Score = spec.score;
  // cellSize and the solved grid must be set before the loops below, because SlotPosition computes
  // from both.
  grid->cellSize = spec.cellSize;
  grid->grid = NumberSequence::SlidingGrid::Solved(spec.size);
  grid->tileColor = accent;
  grid->homeColor = theme::kGood;

  const int count = spec.size * spec.size;
  // There is a well for every slot, including the last one, which has no tile while the grid is
  // solved.
  for (int slot = 0; slot < count; ++slot) {
    Image* well = CreateImage(board, "Slot" + std::to_string(slot + 1),
                              Visual::MakeShape(ShapeKind::RoundedRect, theme::kBackground, spec.cellSize * 0.16f),
                              {0.5f, 0.5f}, grid->SlotPosition(slot), {spec.cellSize - kTileGap, spec.cellSize - kTileGap});
    well->raycastTarget = false;
  }
  // Tiles are added in ascending order from 1, because CanMove finds a tile at index number - 1. A
  // 3 × 3 grid gets tiles 1 to 8.
  for (int number = 1; number < count; ++number) grid->allNumbers.emplace_back(BuildTile(board, number, spec.cellSize));
  // The tiles were created at the board's centre; this moves them to their slots and paints them.
  // The grid is still solved here, so each one gets the home colour.
  grid->SnapAll();
  AddPopIn(board, 0.92f, 0.3f);
  return grid;
}

// A small picture of an n × n grid for the menu's buttons.
void GridPicture(GameObject* parent, int size, Color accent) {
  constexpr float kPicture = 150;
  const float cell = kPicture / static_cast<float>(size);
  GameObject* picture = parent->GetScene().CreateObject("Picture", parent);
  // Anchored to the middle of the button's start edge: the centre at 50 + 75 = 125 makes the
  // picture cover 50 to 200.
  picture->AddComponent<RectTransform>()->Place({0, 0.5f}, {50 + kPicture * 0.5f, 0}, {kPicture, kPicture});
  // The picture sits at the button's start side; its cells, like the board, are not mirrored.
  picture = Stretched(picture, "Cells");
  picture->Rect()->SetKeepsDirection(true);
  // Leaves out the last cell, so the picture shows the empty slot of a solved grid.
  for (int i = 0; i < size * size - 1; ++i) {
    // Cell centres relative to the picture's centre. For size 3 a cell is 50 wide: i = 0 gives
    // (-50, 50) and i = 5 gives (50, 0).
    const Vec2 at{(static_cast<float>(i % size) + 0.5f) * cell - kPicture * 0.5f,
                  kPicture * 0.5f - (static_cast<float>(i / size) + 0.5f) * cell};
    CreateImage(picture, "Cell", Visual::MakeShape(ShapeKind::RoundedRect, accent, cell * 0.2f), {0.5f, 0.5f}, at,
                {cell - 6, cell - 6})
        ->raycastTarget = false;
  }
}

GameObject* BuildGridMenu(GameObject* root, Manager& manager, LevelSelection& selection, Color accent) {
  GameObject* menu = Stretched(root, "GridSelectionMenu");
  Text* title = CreateLabel(menu, "Title", "Pick a grid size to start.", theme::kHeadingSize, theme::kInk, {0.5f, 1},
                            {0, -300}, {960, 150});
  title->bold = true;
  title->bestFit = true;
  title->minFontSize = theme::kMinTextSize;
  for (int i = 0; i < static_cast<int>(std::size(kGrids)); ++i) {
    const int size = kGrids[i].size;
    const std::string label = std::to_string(size) + " × " + std::to_string(size);
    ButtonStyle style;
    style.background = theme::kSurface;
    style.textColor = theme::kInk;
    style.fontSize = 72;
    style.cornerRadius = 56;
    // The three buttons are centred at heights 330, 30 and -270; being 240 tall, they leave 60
    // units between them. Another entry in kGrids would continue downwards at the same spacing.
    Button* button = CreateButton(menu, "Grid" + std::to_string(size), label, {0.5f, 0.5f},
                                  {0, 330 - 300 * static_cast<float>(i)}, {800, 240}, style);
    if (auto* text = button->Object().FindChild("Text")->GetComponent<Text>()) {
      text->bold = true;
      text->richText = false;
      // Keeps the label clear of the grid picture, which ends 200 units from the button's start
      // edge.
      text->Object().Rect()->SetOffsets({200, 0}, {0, 0});
    }
    GridPicture(&button->Object(), size, accent);
    // The index i is a position in kGrids, and the manager's list is copied from the same array,
    // so both must keep the same order. The Ref is checked at the tap in case the manager is gone
    // by then.
    button->AddListener([ref = Ref<Manager>(&manager), i] {
      if (Manager* m = ref.Get()) m->selectGame(i);
    });
    AddPopIn(&button->Object(), 0.9f, 0.25f);
  }
  // Back to the start screen without playing.
  Button* back = theme::CreateIconButton(menu, "btnCloseGridMenu", theme::kIconBack, {0, 1}, {110, -110}, 130,
                                         theme::kSurface, theme::kInk);
  // The start screen's reference is copied when the menu is built, so it must already be set on
  // the selection at that point.
  back->AddListener([menu = Ref<GameObject>(menu), start = selection.LevelSelectionWithoutLevels] {
    if (GameObject* m = menu.Get()) m->SetActive(false);
    if (GameObject* s = start.Get()) s->SetActive(true);
  });
  // The menu stays hidden until Manager::TakeOverStart shows it.
  menu->SetActive(false);
  return menu;
}

}  // namespace

GameObject* BuildNumberSequenceGame(GameObject* parent) {
  AnswerGame game = BeginAnswerGame(parent, {.key = kKey,
                                             .gameName = static_cast<int>(CurrentGame::NumberSequence),
                                             .category = theme::kSpeed,
                                             .controllerName = "NumberSequenceManager",
                                             .tagline = "Slide the tiles back into order!",
                                             .statLabel = "Fewest moves"});
  auto* manager = game.controller->AddComponent<Manager>();
  manager->GameplayPanel = game.panel;
  manager->grids.assign(std::begin(kGrids), std::end(kGrids));
  // selectGame does nothing while buildGrid or GameplayPanel is unset, so both are assigned here,
  // before a menu button can be tapped.
  manager->buildGrid = BuildGrid;
  manager->accent = game.accent;
  manager->GridSelectionMenu = BuildGridMenu(game.root, *manager, *game.selection, game.accent);
  BuildResultsScreen(game.root, *game.selection, game.look);
  // Comes last because the fields it checks are filled in by the calls above.
  RequireAnswerGameWiring(kKey, *game.selection);  // the start and results screens' fields
  return game.root;
}

}  // namespace zv
