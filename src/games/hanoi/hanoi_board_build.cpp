// BuildHanoiBoard: the world-space board of the Tower of Hanoi sub-app.
#include "games/hanoi/disk_manager_tower_of_hanoi.h"
#include "games/hanoi/gameplay_tower_of_hanoi.h"
#include "games/hanoi/hanoi_board_look.h"
#include "games/hanoi/hanoi_keyboard.h"
#include "games/hanoi/solver_tower_of_hanoi.h"
#include "games/hanoi/tower_manager_tower_of_hanoi.h"
#include "games/hanoi/undo_manager_tower_of_hanoi.h"
#include "platform/physics/collider2d.h"
#include "platform/render/sprite_renderer.h"

namespace zv {

namespace {

using namespace hanoi;

const Color kSky = Color::Hex(0xEEF1FA);
const Color kWood = Color::Hex(0x9A6535);
const Color kWoodLight = Color::Hex(0xC08A52);
const Color kWoodDark = Color::Hex(0x6E4323);
const Color kRod = Color::Hex(0xB07A45);
const Color kGoalPad = Color::Hex(0xF5B700);
const Color kStage = Color::Hex(0xFFFFFF);
constexpr float kRodWidth = 0.4f;

// Ten stacked disks stay under the rod tops, and a lifted disk clears them.
static_assert(kBaseTop + kDiskHeight * kMaxDisks < kRodTop);
// With the travel height at 1.55, a lifted disk's bottom is at 1.55 - 0.6 = 0.95, just above the
// rod top at 0.92, while ten disks end at -11.2 + 12 = 0.8. The margins are small, so a change to
// the disk height, base top or rod top usually needs the others adjusted too.
static_assert(kRodTop < DiskManager_TowerOfHanoi::kTravelHeight - kDiskHeight * 0.5f);

// Adds one sprite child to `parent` at z = 0, so what covers what is decided by `order` and not by
// depth. A radius of 0 gives a plain rectangle. The renderer is returned so that a caller can
// reach the new object, as BuildTower does with the rod.
SpriteRenderer* AddShape(GameObject* parent, const char* name, Vec2 pos, Vec2 size, Color color, float radius,
                         int order) {
  GameObject* o = parent->GetScene().CreateObject(name, parent);
  o->SetLocalPosition(Vec3{pos, 0});
  auto* r = o->AddComponent<SpriteRenderer>();
  r->visual = Visual::MakeShape(radius > 0 ? ShapeKind::RoundedRect : ShapeKind::Rect, color, radius);
  r->size = size;
  r->sortingOrder = order;
  return r;
}

// The view reaches kCameraSize above and below kCameraY, from -22.6 to 11.8, which leaves room
// around the board for the screen's controls. The camera stands at z = -10 because the board's
// shapes lie at z = 0.
void BuildCamera(GameObject* board) {
  GameObject* cameraObject = board->GetScene().CreateObject("HanoiCamera", board);
  cameraObject->SetTag("MainCamera");
  cameraObject->SetLocalPosition(Vec3{0, kCameraY, -10});
  auto* camera = cameraObject->AddComponent<Camera>();
  camera->orthographicSize = kCameraSize;
  camera->backgroundColor = kSky;
}

void BuildBase(GameObject* board) {
  // A soft stage card behind the towers, then the wooden base.
  const float stageWidth = kTowerSpacing * 2 + kLargestDiskWidth + 0.9f;
  // The card's vertical extent follows the travel height, so a disk in hand stays in front of it:
  // the top is 1.55 + 1.2 + 0.5 = 3.25, and a lifted disk reaches only 2.15. The bottom, -13.1,
  // leaves room for the goal chip below the base.
  const float stageBottom = kBaseTop - 1.9f, stageTop = DiskManager_TowerOfHanoi::kTravelHeight + kDiskHeight + 0.5f;
  const Vec2 stageCentre{0, (stageTop + stageBottom) * 0.5f};
  const Vec2 stageSize{stageWidth, stageTop - stageBottom};
  // Moved down by 0.14 and only 0.08 taller, the shadow shows 0.18 below the card and 0.08 at each
  // side, but not above it.
  AddShape(board, "StageShadow", stageCentre + Vec2{0, -0.14f}, stageSize + Vec2{0.16f, 0.08f}, Color{0.12f, 0.16f, 0.3f, 0.08f}, 0.84f, kBaseOrder - 2);
  AddShape(board, "Stage", stageCentre, stageSize, kStage, 0.8f, kBaseOrder - 1);

  // The base is 12 + 5.6 + 0.4 = 18 wide, so the largest disk on an outer tower, reaching x = 8.8,
  // still lies within its edge at 9.
  const float width = kTowerSpacing * 2 + kLargestDiskWidth + 0.4f;
  AddShape(board, "BaseShadow", {0, kBaseTop - 0.8f}, {width - 0.2f, 0.24f}, Color{0, 0, 0, 0.10f}, 0.12f, kBaseOrder);
  // The centre is half the thickness below kBaseTop, which puts the top face exactly at kBaseTop,
  // where slot 0 begins.
  AddShape(board, "Base", {0, kBaseTop - 0.36f}, {width, 0.72f}, kWood, 0.28f, kBaseOrder);
  AddShape(board, "BaseTop", {0, kBaseTop - 0.08f}, {width - 0.4f, 0.16f}, kWoodLight, 0.08f, kBaseOrder + 1);
  AddShape(board, "BaseEdge", {0, kBaseTop - 0.62f}, {width - 0.48f, 0.1f}, kWoodDark, 0.05f, kBaseOrder + 1);
}

// Index 0, 1 and 2 stand at x = -6, 0 and 6. The tower object stays at y = 0 because SlotY and the
// other heights used for its children are measured from there.
GameObject* BuildTower(GameObject* board, int index) {
  GameObject* tower = board->GetScene().CreateObject("Tower" + std::to_string(index + 1), board);
  const float x = kTowerSpacing * static_cast<float>(index - 1);
  tower->SetLocalPosition(Vec3{x, 0, 0});
  auto* manager = tower->AddComponent<TowerManager_TowerOfHanoi>();

  if (index == 2) {  // the goal: a flag on a gold chip under the base
    AddShape(tower, "GoalChip", {0, kBaseTop - 1.32f}, {1.8f, 0.8f}, kGoalPad, 0.4f, kBaseOrder + 2);
    GameObject* flag = board->GetScene().CreateObject("GoalFlag", tower);
    flag->SetLocalPosition(Vec3{0, kBaseTop - 1.32f, 0});
    auto* art = flag->AddComponent<SpriteRenderer>();
    art->visual = Visual::MakeEmoji("\xF0\x9F\x8F\x81");
    art->size = {0.6f, 0.6f};
    art->sortingOrder = kBaseOrder + 3;
  }
  const float rodHeight = kRodTop - kBaseTop;
  SpriteRenderer* rod = AddShape(tower, "Rod", {0, kBaseTop + rodHeight * 0.5f}, {kRodWidth, rodHeight}, kRod, kRodWidth * 0.5f, kRodOrder);
  // The rod is a child of its own, so moving or tinting it leaves the slot markers and the touch
  // area, which belong to the tower, as they are.
  manager->refusalTarget = &rod->Object();

  // Markers are added from the bottom up, so the index in DiskPositions is the slot number. There
  // is one for each of the kMaxDisks disks, since a whole stack can stand on one tower.
  for (int slot = 0; slot < kMaxDisks; ++slot) {
    GameObject* marker = board->GetScene().CreateObject("Slot" + std::to_string(slot), tower);
    marker->SetLocalPosition(Vec3{0, SlotY(slot), 0});
    manager->DiskPositions.push_back(marker);
  }

  // Touch area: the tower's column, from below the base to above the travel height.
  auto* touch = tower->AddComponent<BoxCollider2D>();
  touch->isTrigger = true;
  const float bottom = kBaseTop - 1.2f, top = DiskManager_TowerOfHanoi::kTravelHeight + 1.2f;
  // The width of 5.9 leaves a gap of 0.1 between neighbouring columns, so a press never falls into
  // two towers. The offset is needed because the column's middle, y = -4.825, is not the tower's
  // origin.
  touch->size = {kTowerSpacing - 0.1f, top - bottom};
  touch->offset = {0, (top + bottom) * 0.5f};
  return tower;
}

}  // namespace

Gameplay_TowerOfHanoi* BuildHanoiBoard(GameObject* parent) {
  GameObject* board = parent->GetScene().CreateObject("HanoiBoard", parent);
  BuildCamera(board);
  BuildBase(board);
  board->AddComponent<Solver_TowerOfHanoi>();
  board->AddComponent<UndoManager_TowerOfHanoi>();
  auto* gameplay = board->AddComponent<Gameplay_TowerOfHanoi>();
  for (int i = 0; i < 3; ++i) gameplay->Towers[i] = BuildTower(board, i);
  // Templates run from the largest disk to the smallest, while GradedDiskColors starts with the
  // smallest, so the same index means opposite ends in the two lists.
  for (int i = 0; i < kMaxDisks; ++i) gameplay->DiskTemplates.push_back(DiskTemplate(i));
  gameplay->DiskColors = GradedDiskColors();
  gameplay->randomizeColors = false;  // keep the grading: small disks light, large ones deep
  board->AddComponent<HanoiKeyboard>()->board = gameplay;
  return gameplay;
}

}  // namespace zv
