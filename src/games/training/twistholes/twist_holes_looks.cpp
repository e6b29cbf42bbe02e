/*
 * Turns board units into pixels and builds everything seen on the board: plank, target card,
 * sticks, disks and target pictures. StickX and SlotY give positions in board units, and kUnit
 * scales them when shapes are made. Disks are created one by one as a puzzle is laid, while each
 * target picture owns five hidden slots that are coloured and shown when needed. The target
 * functions rely on child order: the rod first, then the slots from the bottom up.
 */
#include "games/training/twistholes/twist_holes_looks.h"

#include "app/theme.h"
#include "localization/change_text.h"
#include "platform/core/rect_transform.h"
#include "platform/core/scene.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_factory.h"

namespace zv::TwistHoles {

namespace {

struct DiskLook {
  const char* name;
  uint32_t hex;
};

// The row is the colour index used by the rules: 0 is Red and 4 is Purple.
const DiskLook kLooks[kDisks] = {
    {"Red", 0xE5484D}, {"Yellow", 0xF5B700}, {"Green", 0x2FB36B}, {"Blue", 0x3B82F6}, {"Purple", 0x9B5DE5}};

const Color kWood = Color::Hex(0xA86F3D);
const Color kWoodDark = Color::Hex(0x7A4C25);
// In board units, like the other lengths here, and multiplied by kUnit where a shape is made.
constexpr float kRodWidth = 0.16f;
constexpr float kRodTop = 0.3f;

// Shapes made here ignore touches, so a tap on a disk or rod reaches the stick's column.
Image* Shape(GameObject* parent, std::string name, ShapeKind kind, Color color, Vec2 at, Vec2 size, float radius = 0) {
  Image* image = CreateImage(parent, std::move(name), Visual::MakeShape(kind, color, radius), {0.5f, 0.5f}, at, size);
  image->raycastTarget = false;
  return image;
}

// Scales the three colour channels and keeps alpha, so a translucent colour stays as translucent
// as before.
Color Darker(Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

}  // namespace

// The remainder keeps the index inside the table: 5 gives Red again and 7 gives Green.
Color DiskColor(int colour) { return Color::Hex(kLooks[static_cast<size_t>(colour) % kDisks].hex); }
std::string DiskName(int colour) { return kLooks[static_cast<size_t>(colour) % kDisks].name; }

// Stick 1 stands at x 0, with sticks 0 and 2 one spacing to its left and right.
float StickX(int stick) { return (static_cast<float>(stick) - 1) * kStickSpacing; }
// Gives the slot's centre, hence the half: slot 0 is half a disk height above kBaseY and slot 2
// two and a half.
float SlotY(int slot) { return kBaseY + kDiskHeight * (static_cast<float>(slot) + 0.5f); }

// Converts a board point to pixels from the centre of the stick's column, so a point on the
// stick's axis gets x 0.
Vec2 OnStick(int stick, Vec2 board) { return (board - Vec2{StickX(stick), kColumnCentreY}) * kUnit; }

// The column is drawn with alpha 0 and serves as the touch area. It is one stick spacing wide, so
// neighbouring columns meet without gap or overlap.
GameObject* BuildStick(GameObject* board, int stick) {
  // The touch column spans the rod, its disks and the lift height above it.
  Image* column = CreateImage(board, "Stick" + std::to_string(stick + 1),
                              Visual::MakeShape(ShapeKind::Rect, Color{1, 1, 1, 0}), {0.5f, 0.5f},
                              Vec2{StickX(stick), kColumnCentreY} * kUnit, {kStickSpacing * kUnit, kColumnHeight * kUnit});
  // The rod's centre is the midpoint between its base and top, and its height is their difference.
  Shape(&column->Object(), "Rod", ShapeKind::RoundedRect, kWood, OnStick(stick, {StickX(stick), (kBaseY + kRodTop) * 0.5f}),
        {kRodWidth * kUnit, (kRodTop - kBaseY) * kUnit}, kRodWidth * kUnit * 0.5f);
  return &column->Object();
}

// The disk starts at its parent's centre; the caller places it with ShowAt.
GameObject* BuildDisk(GameObject* parent, int colour) {
  const Color c = DiskColor(colour);
  // Drawn 0.03 units lower than its slot, which leaves a thin gap between stacked disks.
  Image* disk = Shape(parent, DiskName(colour), ShapeKind::RoundedRect, c, {},
                      {kDiskWidth * kUnit, (kDiskHeight - 0.03f) * kUnit}, kDiskHeight * kUnit * 0.45f);
  disk->shadow.enabled = true;
  disk->shadow.spread = 6;
  // The hole ring round the rod, then a soft highlight along the top.
  Shape(&disk->Object(), "Ring", ShapeKind::RoundedRect, Darker(c, 0.62f), {},
        {kRodWidth * 2.1f * kUnit, (kDiskHeight - 0.13f) * kUnit}, kRodWidth * kUnit);
  Shape(&disk->Object(), "Shine", ShapeKind::RoundedRect, Color{1, 1, 1, 0.28f}, {0, kDiskHeight * 0.22f * kUnit},
        {(kDiskWidth - 0.4f) * kUnit, 0.06f * kUnit}, 0.03f * kUnit);
  return &disk->Object();
}

// Makes a smaller copy of a stick, scaled by kTargetScale. All five slots are made at once,
// because one stick's target may hold every disk.
GameObject* BuildTargetPicture(GameObject* board, int stick) {
  const float s = kTargetScale;
  GameObject* picture = board->GetScene().CreateObject("Target" + std::to_string(stick + 1), board);
  auto* rect = picture->AddComponent<RectTransform>();
  rect->SetSizeDelta({kStickSpacing * s * kUnit, 6 * kDiskHeight * s * kUnit});
  // The -kBaseY * s term cancels the base offset of the rod and slots, so the stack stands 0.95
  // units below the card's centre. The card is 2.3 high, so 0.2 units remain beneath it.
  rect->SetAnchoredPosition((kTargetCentre + Vec2{StickX(stick) * s, -kBaseY * s - 0.95f}) * kUnit);
  // The rod has to be the first child, because the slot loops start at child 1.
  Shape(picture, "Rod", ShapeKind::RoundedRect, kWood, {0, (kBaseY + kRodTop) * 0.5f * s * kUnit},
        {kRodWidth * s * kUnit, (kRodTop - kBaseY) * s * kUnit}, kRodWidth * s * kUnit * 0.5f);
  for (int slot = 0; slot < kDisks; ++slot) {
    Image* disk = Shape(picture, "Slot" + std::to_string(slot), ShapeKind::RoundedRect, Color::White(),
                        {0, SlotY(slot) * s * kUnit}, {kDiskWidth * s * kUnit, (kDiskHeight - 0.03f) * s * kUnit},
                        kDiskHeight * s * kUnit * 0.45f);
    Shape(&disk->Object(), "Ring", ShapeKind::RoundedRect, Color::White(), {},
          {kRodWidth * 2.1f * s * kUnit, (kDiskHeight - 0.13f) * s * kUnit}, kRodWidth * s * kUnit);
    disk->Object().SetActive(false);
  }
  return picture;
}

void ClearTargetSlots(GameObject& picture) {
  // Child 0 is the rod; the slots follow, bottom first.
  for (size_t i = 1; i < picture.ChildCount(); ++i) {
    GameObject* slot = picture.Child(i);
    slot->SetActive(false);
    // Undoes the colour name given by FillTargetSlot; child 1 becomes "Slot0" again.
    slot->SetName("Slot" + std::to_string(i - 1));
  }
}

// Colours the lowest hidden slot, so colours must be passed bottom first. Returns false when all
// the slots are in use, as on a sixth call without a clear.
bool FillTargetSlot(GameObject& picture, int colour) {
  for (size_t i = 1; i < picture.ChildCount(); ++i) {
    GameObject* slot = picture.Child(i);
    if (slot->ActiveSelf()) continue;
    const Color c = DiskColor(colour);
    slot->SetActive(true);
    slot->GetComponent<Image>()->SetColor(c);
    // The ring was created white as the slot's first child, so it needs its own darker tint here.
    if (GameObject* ring = slot->Child(0)) ring->GetComponent<Image>()->SetColor(Darker(c, 0.62f));
    slot->SetName(DiskName(colour));
    return true;
  }
  return false;
}

void BuildBoardBase(GameObject* board) {
  // Two spacings between the outer sticks, half a disk beyond each, and a margin of 0.2 at either
  // end.
  const float width = kStickSpacing * 2 + kDiskWidth + 0.4f;
  // Created before the plank so that the plank covers it. It reaches 0.36 below kBaseY and the
  // plank 0.28, so a strip of 0.08 shows.
  Shape(board, "PlankShadow", ShapeKind::RoundedRect, Color{0, 0, 0, 0.12f}, {0, (kBaseY - 0.26f) * kUnit},
        {(width - 0.2f) * kUnit, 0.2f * kUnit}, 0.1f * kUnit);
  // Centred 0.14 below kBaseY with a height of 0.28, so its top edge lies at kBaseY, where the
  // lowest slot begins.
  Shape(board, "Plank", ShapeKind::RoundedRect, kWoodDark, {0, (kBaseY - 0.14f) * kUnit}, {width * kUnit, 0.28f * kUnit},
        0.12f * kUnit);
  Image* card = theme::CreateCard(board, "TargetCard", {0.5f, 0.5f}, kTargetCentre * kUnit,
                                  {(width - 0.6f) * kUnit, 2.3f * kUnit}, 40);
  card->raycastTarget = false;
  Text* caption = CreateLabel(&card->Object(), "TargetCaption", "Target", theme::kSmallSize, theme::kInkSoft, {0.5f, 1},
                              {0, -40}, {600, 50});
  caption->raycastTarget = false;
}

}  // namespace zv::TwistHoles
