/*
 * Turns disk and slot indices into the board's geometry and colours. DiskTemplate makes a disk at
 * its width in a full stack of ten; FitDiskWidth then resizes it for a smaller stack, using the
 * same DiskWidth formula. It finds the highlight by the name "Shine", so that name must match the
 * one the template gives.
 */
#include "games/hanoi/hanoi_board_look.h"

#include <algorithm>

#include "games/hanoi/disk_manager_tower_of_hanoi.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/text.h"

namespace zv::hanoi {

// Gives the middle of a slot: slot 0 is at -11.2 + 0.6 = -10.6, and slot 9 is at 0.2.
float SlotY(int slot) { return kBaseTop + kDiskHeight * 0.5f + kDiskHeight * static_cast<float>(slot); }

namespace {
constexpr float kDiskGap = 0.05f;     // between stacked disks
constexpr float kShineHeight = 0.14f;
}  // namespace

// Ten disks differ by 3.8 / 9, about 0.42, and end at 1.8. Three would differ by 1.9, so the cap
// gives 5.6, 4.4 and 3.2. The max() keeps a single disk from dividing by zero.
float DiskWidth(int index, int count) {
  const float spread = (kLargestDiskWidth - kSmallestDiskWidth) / static_cast<float>(std::max(count - 1, 1));
  return kLargestDiskWidth - std::min(spread, kMaxWidthStep) * static_cast<float>(index);
}

void FitDiskWidth(GameObject& disk, int index, int count) {
  const float width = DiskWidth(index, count);
  auto* body = disk.GetComponent<SpriteRenderer>();
  if (!body) return;
  body->size.x = width;
  // The highlight covers only the straight part between the round ends, whose radii add up to the
  // body's height.
  if (GameObject* shine = disk.FindChild("Shine"))
    if (auto* r = shine->GetComponent<SpriteRenderer>()) r->size.x = width - body->size.y;
}

std::vector<Color> GradedDiskColors() {
  // A rainbow from the smallest disk (coral) to the largest (plum), so neighbours stay apart.
  return {Color::Hex(0xEF5B6B), Color::Hex(0xF7885A), Color::Hex(0xFFC145), Color::Hex(0x9BD66B),
          Color::Hex(0x3CC9A0), Color::Hex(0x27AFC4), Color::Hex(0x3D8BE0), Color::Hex(0x5C6FD6),
          Color::Hex(0x8A62C9), Color::Hex(0xB05BA8)};
}

// Expects components from 0 to 1. The yellow 0xFFC145 gives about 0.77 and gets dark ink; the
// orange 0xF7885A gives about 0.64 and gets white.
Color NumberInkOn(Color background) {
  const float luminance = 0.299f * background.r + 0.587f * background.g + 0.114f * background.b;
  return luminance > 0.72f ? Color::Hex(0x5A3B12) : Color::White();
}

Template DiskTemplate(int index) {
  return [index](GameObject* parent) {
    const float width = DiskWidth(index);
    const float height = kDiskHeight - kDiskGap;
    GameObject* disk = parent->GetScene().CreateObject("Disk" + std::to_string(index + 1), parent);
    disk->SetTag("Disk");
    auto* body = disk->AddComponent<SpriteRenderer>();
    // Reverses the index because the palette starts with the smallest disk: index 0 takes colour
    // 9. The palette must therefore hold at least kMaxDisks entries.
    body->visual = Visual::MakeShape(ShapeKind::RoundedRect, GradedDiskColors()[kMaxDisks - 1 - index], height * 0.5f);
    body->size = {width, height};
    body->sortingOrder = kDiskOrder;

    GameObject* shine = parent->GetScene().CreateObject("Shine", disk);
    shine->SetLocalPosition(Vec3{0, height * 0.22f, 0});
    auto* shineRenderer = shine->AddComponent<SpriteRenderer>();
    shineRenderer->visual = Visual::MakeShape(ShapeKind::RoundedRect, Color{1, 1, 1, 0.28f}, kShineHeight * 0.5f);
    shineRenderer->size = {width - height, kShineHeight};
    shineRenderer->sortingOrder = kDiskOrder + 1;

    GameObject* number = parent->GetScene().CreateObject("Number", disk);
    auto* label = number->AddComponent<TextMesh>();
    // At 1.6 the label still fits the smallest disk, 1.8 wide, so FitDiskWidth need not resize it.
    label->size = {1.6f, height};
    label->fontSize = height * 0.72f;
    label->bold = true;
    label->sortingOrder = kDiskOrder + 2;

    disk->AddComponent<DiskManager_TowerOfHanoi>()->ID = index + 1;
    return disk;
  };
}

}  // namespace zv::hanoi
