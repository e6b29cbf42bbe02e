// The Tower of Hanoi how-to-play panel: a looping storyboard (HelpAnim) of two disks solved in
// three moves, a pointer tapping the towers, and the rules under it.
#include "games/hanoi/hanoi_board_look.h"
#include "games/hanoi/hanoi_menu_look.h"
#include "games/hanoi/hanoi_menu_screens.h"
#include "hub/pop_in.h"
#include "localization/change_text.h"
#include "platform/anim/animation_clip.h"
#include "platform/core/rect_transform.h"
#include "platform/ui/ui_factory.h"

namespace zv {

namespace {

using namespace hanoi_menu;

constexpr Vec2 kCard{940, 1420};
constexpr Vec2 kStage{840, 540};
// X of the three pegs from the stage's centre. The pegs, the disks and the pointer all use it, so
// they line up at every stop.
constexpr float kPeg[3] = {-270, 0, 270};
// Y of the base's top edge from the stage's centre; the slots are counted up from here.
constexpr float kBaseTop = -120;
constexpr float kDiskHeight = 58;
// Height at which a disk travels sideways. The pegs end at 130 and a disk centred at 190 has its
// lower edge at 164, so it passes over them.
constexpr float kLift = 190;
constexpr float kPointerY = -200;
// Clip length in seconds. The last disk lands at 7.9 and the check mark settles at 8.8, which
// leaves 1.2 s of rest before the loop restarts.
constexpr float kLength = 10;

// Centre height of a disk in a stack, with slot 0 on the base: slot 0 gives -120 + 29 = -91, slot
// 1 gives -33.
float Slot(int slot) { return kBaseTop + kDiskHeight * (slot + 0.5f); }

// One storyboard move: `from` and `to` index kPeg, and the slots are the disk's stack heights
// before and after it.
struct Move {
  float start;  // clip seconds
  int from, to, fromSlot, toSlot;
};
// Small disk A → B, big disk A → C, small disk B → C.
constexpr Move kSmallFirst{0.3f, 0, 1, 1, 0};
// A move lands 2.2 s after its start and the starts are 2.7 s apart, so each disk has rested 0.5 s
// before the next move begins. Changing the timing in DiskKeys means checking these starts again.
constexpr Move kBig{3.0f, 0, 2, 0, 0};
constexpr Move kSmallLast{5.7f, 1, 2, 0, 1};

// A disk's x and y keys for its moves (lift 0.6 s after `start`, slide, drop).
void DiskKeys(const Move* moves, int count, std::vector<Keyframe>& xs, std::vector<Keyframe>& ys) {
  for (int i = 0; i < count; ++i) {
    const Move& m = moves[i];
    // For kSmallFirst, which starts at 0.3, these are 0.9, 1.35, 2.05 and 2.5.
    const float lift = m.start + 0.6f, top = lift + 0.45f, over = top + 0.7f, down = over + 0.45f;
    // Repeats the resting height at the moment of lifting; without this key the disk would creep
    // upwards from the previous key on.
    ys.push_back({lift, Slot(m.fromSlot)});
    ys.push_back({top, kLift});
    ys.push_back({over, kLift});
    ys.push_back({down, Slot(m.toSlot)});
    // X changes only between `top` and `over`, while the height is held at kLift. The key at `top`
    // repeats the old x, so the disk does not drift while it rests or rises.
    xs.push_back({top, kPeg[m.from]});
    xs.push_back({over, kPeg[m.to]});
  }
}

// Turns the storyboard into tracks that name the stage's children. "DiskSmall", "DiskBig",
// "Pointer" and "Solved" must match the names BuildStage gives them.
std::shared_ptr<const AnimationClip> HelpClip() {
  const Move small[] = {kSmallFirst, kSmallLast};
  const Move big[] = {kBig};
  // Every track opens with a key at time 0 that matches the still picture: both disks on the first
  // peg, the small one above.
  std::vector<Keyframe> smallX{{0, kPeg[0]}}, smallY{{0, Slot(1)}}, bigX{{0, kPeg[0]}}, bigY{{0, Slot(0)}};
  DiskKeys(small, 2, smallX, smallY);
  DiskKeys(big, 1, bigX, bigY);
  // The pointer visits the source tower, taps, then the destination tower, taps.
  std::vector<Keyframe> pointerX{{0, kPeg[1]}}, pointerScale{{0, 1}};
  for (const Move& m : {kSmallFirst, kBig, kSmallLast}) {
    // The source tap is deepest 0.1 s before the disk lifts at start + 0.6. The pointer reaches
    // the destination at start + 1.2 and taps there at start + 1.3.
    const float tapFrom = m.start + 0.5f, tapTo = m.start + 1.2f;
    // The pointer is at the source by start + 0.15 and stays until start + 0.9, so it stands still
    // during the first tap.
    pointerX.push_back({tapFrom - 0.35f, kPeg[m.from]});
    pointerX.push_back({tapTo - 0.3f, kPeg[m.from]});
    pointerX.push_back({tapTo, kPeg[m.to]});
    for (float tap : {tapFrom, tapTo + 0.1f}) {
      // A tap is a dip to 0.8 and back within 0.18 s. The keys of 1 on both sides keep the pointer
      // at full size between taps.
      pointerScale.push_back({tap - 0.08f, 1});
      pointerScale.push_back({tap, 0.8f});
      pointerScale.push_back({tap + 0.1f, 1});
    }
  }
  // The "Solved" mark appears at 8.2, 0.3 s after the last disk lands, and grows past full size
  // before it settles. Its key of 0 at time 0 hides it again when the loop restarts.
  return ClipBuilder("HelpMoves", kLength)
      .Loop()
      .AnchoredX("DiskSmall", smallX).Eased(Ease::InOutSine)
      .AnchoredY("DiskSmall", smallY).Eased(Ease::InOutSine)
      .AnchoredX("DiskBig", bigX).Eased(Ease::InOutSine)
      .AnchoredY("DiskBig", bigY).Eased(Ease::InOutSine)
      .AnchoredX("Pointer", pointerX).Eased(Ease::InOutSine)
      .Scale("Pointer", pointerScale)
      .Active("Solved", {{0, 0}, {8.2f, 1}})
      .Scale("Solved", {{8.2f, 0.3f}, {8.55f, 1.15f}, {8.8f, 1}}).Eased(Ease::OutBack)
      .Build();
}

// Centre-anchored decoration that takes no presses; callers that need another anchor place the
// result again.
Image* Shape(GameObject* parent, const char* name, ShapeKind kind, Color color, float radius, Vec2 pos, Vec2 size) {
  Image* image = CreateImage(parent, name, Visual::MakeShape(kind, color, radius), {0.5f, 0.5f}, pos, size);
  image->raycastTarget = false;
  return image;
}

// Draws the clip's opening frame from the same constants HelpClip uses, then puts the Animator on
// the stage, the parent of the objects the clip moves.
GameObject* BuildStage(GameObject* card, GameManager_TowerOfHanoi& menus) {
  Image* stage = Shape(card, "HelpAnim", ShapeKind::RoundedRect, Color::Hex(0xEEF1FA), 40, {}, kStage);
  // Hangs the stage from the card's top edge instead of its centre. Its children keep their own
  // coordinates around the stage's centre.
  stage->Object().Rect()->Place({0.5f, 1}, {0, -190}, kStage);
  GameObject* s = &stage->Object();
  // The centre lies half the base's height of 28 below kBaseTop, so the top edge is exactly where
  // slot 0 begins.
  Shape(s, "Base", ShapeKind::RoundedRect, Color::Hex(0x9A6535), 14, {0, kBaseTop - 14}, {780, 28});
  for (int i = 0; i < 3; ++i)
    Shape(s, i == 0 ? "PegA" : i == 1 ? "PegB" : "PegC", ShapeKind::RoundedRect, Color::Hex(0xB07A45), 8,
          {kPeg[i], kBaseTop + 125}, {18, 250});
  // The board's two-disk colours and numbers: the top disk takes the first colour.
  const std::vector<Color> colors = hanoi::GradedDiskColors();
  // Disks are drawn 6 lower than the slot step, which leaves a thin gap between stacked ones.
  Image* big = Shape(s, "DiskBig", ShapeKind::RoundedRect, colors[1], 26, {kPeg[0], Slot(0)}, {230, kDiskHeight - 6});
  Image* small = Shape(s, "DiskSmall", ShapeKind::RoundedRect, colors[0], 26, {kPeg[0], Slot(1)}, {140, kDiskHeight - 6});
  for (Image* d : {big, small}) {
    d->shadow.enabled = true;
    const bool top = d == small;
    Text* number = CreateText(&d->Object(), "Number", top ? "1" : "2", 34, hanoi::NumberInkOn(d->color));
    number->Object().Rect()->Stretch();
    number->bold = true;
  }
  Image* solved = Shape(s, "Solved", ShapeKind::Circle, theme::kGold, 0, {kPeg[2], 195}, {92, 92});
  CreateText(&solved->Object(), "Glyph", theme::kIconCheck, 48, Color::White())->Object().Rect()->Stretch();
  solved->Object().SetActive(false);
  Image* pointer = CreateImage(s, "Pointer", Visual::MakeEmoji("\xF0\x9F\x91\x86"), {0.5f, 0.5f}, {kPeg[1], kPointerY},
                               {92, 92});
  pointer->raycastTarget = false;

  auto* anim = s->AddComponent<Animator>();
  anim->SetController(AnimatorController::Single(HelpClip()));
  menus.HelpAnim = anim;
  return s;
}

void BuildRules(GameObject* card) {
  struct Rule {
    const char* name;
    const char* icon;
    const char* text;
  };
  const Rule rules[] = {
      {"RuleTap", "\xEF\x82\xA6", "Tap a tower to lift its top disk, then tap another tower to put it there."},
      {"RuleSize", theme::kIconBan, "A larger disk can never go on a smaller one."},
      {"RuleGoal", theme::kIconTrophy, "Move every disk to the third tower in as few moves as you can."},
  };
  // Rows start at 770, 920 and 1070 below the card's top, and the last ends at 1200. That fits
  // between the stage, which ends at 730, and the buttons, which begin at 1230 on the 1420 high
  // card.
  float top = 770;
  for (const Rule& rule : rules) {
    GameObject* row = card->GetScene().CreateObject(rule.name, card);
    AddRect(row, {0.5f, 1}, {0, -top}, {840, 130});
    Image* badge = Shape(row, "Badge", ShapeKind::Circle, kAccentPale, 0, {}, {88, 88});
    // Moves the badge from the row's centre to its left edge; it ends at 88, before the text at
    // 116.
    badge->Object().Rect()->Place({0, 0.5f}, {0, 0}, {88, 88});
    CreateText(&badge->Object(), "Glyph", rule.icon, 40, kAccentDeep)->Object().Rect()->Stretch();
    Text* text = CreateLabel(row, "Text", rule.text, theme::kSmallSize + 2, theme::kInk, {0, 0.5f}, {116, 0}, {724, 130});
    text->alignment = TextAlign::MiddleLeft;
    text->bestFit = true;
    text->minFontSize = 26;
    top += 150;
  }
}

}  // namespace

void BuildHanoiHowToPlayPanel(GameObject* canvas, GameManager_TowerOfHanoi& menus) {
  GameObject* root = nullptr;
  Image* card = theme::CreateModal(canvas, "HowToPlayPanel", kCard, &root);
  GameObject* c = &card->Object();
  AddPopIn(c, 0.88f, 0.22f, true);
  Text* title = CreateLabel(c, "Title", "How to play", theme::kTitleSize, theme::kInk, {0.5f, 1}, {0, -56}, {760, 100});
  title->bold = true;
  BuildStage(c, menus);
  BuildRules(c);
  AddWeakListener(theme::CreatePillButton(c, "btnWatchHelpAgain", "Watch again", {0.5f, 0}, {-215, 60}, {390, 130},
                                          kAccentDeep),
                  menus, &GameManager_TowerOfHanoi::btnWatchHelpAgain);
  // This button is wired to btnHowToPlay rather than a close handler of its own, so a change to
  // that method changes this button too.
  AddWeakListener(theme::CreatePillButton(c, "btnCloseHowToPlay", "Got it", {0.5f, 0}, {215, 60}, {390, 130}, Accent()),
                  menus, &GameManager_TowerOfHanoi::btnHowToPlay);
  // The root is stored and hidden, not the card, so that all of the modal goes with it.
  menus.HowToPlayPanel = root;
  root->SetActive(false);
}

}  // namespace zv
