// The Vozezod Adoz how-to-play panel: a looping storyboard (HelpAnim) of a small board solved by
// two drags (a pointer draws each path, the cells take its colour) and the rules under it.
#include <cmath>

#include "games/common/level_menu/puzzle_help_panel.h"
#include "games/flow/robotic_flow_look.h"
#include "games/flow/robotic_flow_screens.h"
#include "localization/change_text.h"
#include "platform/anim/animation_clip.h"
#include "platform/core/rect_transform.h"
#include "platform/ui/ui_factory.h"

namespace zv::ZuRoboticFlow {

namespace {

constexpr Vec2 kCard{940, 1480};
constexpr Vec2 kStage{840, 520};
constexpr float kCell = 130;
constexpr int kColumns = 4, kRows = 3;
// The loop must outlast the whole storyboard: the second path ends at 5.7 s, the badge settles at
// 7.1 s, and the rest is a pause before the restart.
constexpr float kLength = 9;
constexpr float kStepSeconds = 0.4f;

struct HelpPath {
  int colour;
  float start;  // clip seconds at the first dot
  std::vector<Vec2> cells;  // (column, row)
};

// The two paths cover 4 + 8 = 12 cells, the whole 4 by 3 grid, with no cell used twice. CellName
// depends on that, since a cell in two paths would give two shapes the same name. Consecutive
// entries must be adjacent cells, and the paths must stay in order of start time because HelpClip
// appends its keyframes in this order.
const std::vector<HelpPath>& Paths() {
  static const std::vector<HelpPath> paths = {
      {0, 0.6f, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}},
      {1, 2.9f, {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {3, 2}, {2, 2}, {1, 2}, {0, 2}}},
  };
  return paths;
}

// Turns a grid position into an offset from the stage's centre, with y upwards so that row 0 is on
// top. Cell (0, 0) gives x = -1.5 * 130 = -195 and y = 1 * 130 - 10 = 120.
Vec2 CellCentre(Vec2 cell) {
  return {(cell.x - (kColumns - 1) * 0.5f) * kCell, ((kRows - 1) * 0.5f - cell.y) * kCell - 10};
}

// Puts the row before the column, so the cell at column 3, row 1 gives "Seg13" for the kind "Seg".
// BuildStage names the shapes with it and HelpClip addresses them by the same names.
std::string CellName(const char* kind, Vec2 cell) {
  return std::string(kind) + std::to_string(static_cast<int>(cell.y)) + std::to_string(static_cast<int>(cell.x));
}

Image* Shape(GameObject* parent, const std::string& name, ShapeKind kind, Color color, float radius, Vec2 pos, Vec2 size) {
  Image* image = CreateImage(parent, name, Visual::MakeShape(kind, color, radius), {0.5f, 0.5f}, pos, size);
  image->raycastTarget = false;
  return image;
}

// Walks the paths once and derives pointer moves, segments and tints from the same times, so a
// changed start or step moves them together. The badge time is a fixed number and must be kept
// after the last path's end.
std::shared_ptr<const AnimationClip> HelpClip() {
  ClipBuilder clip("HelpDraw", kLength);
  clip.Loop();
  std::vector<Keyframe> pointerX, pointerY, pointerScale{{0, 1}};
  for (const HelpPath& path : Paths()) {
    for (std::size_t i = 0; i < path.cells.size(); ++i) {
      const float at = path.start + kStepSeconds * static_cast<float>(i);
      const Vec2 centre = CellCentre(path.cells[i]) + Vec2{30, -40};  // the fingertip on the cell
      pointerX.push_back({at, centre.x});
      pointerY.push_back({at, centre.y});
      // The key at 0 hides the shape again whenever the clip loops. A segment belongs to the cell
      // it leads into, so the first cell has none.
      if (i > 0) clip.Active(CellName("Seg", path.cells[i]), {{0, 0}, {at, 1}});
      // End cells carry dots and get no tint. BuildStage uses the same condition, so each name
      // used here has a shape.
      if (i > 0 && i + 1 < path.cells.size()) clip.Active(CellName("Tint", path.cells[i]), {{0, 0}, {at, 1}});
    }
    // For the second path the last cell is reached at 2.9 + 0.4 * 7 = 5.7. The pointer shrinks in
    // the 0.15 s before the first dot, stays small during the drag and grows back afterwards.
    const float first = path.start, last = path.start + kStepSeconds * static_cast<float>(path.cells.size() - 1);
    pointerScale.push_back({first - 0.15f, 1});
    pointerScale.push_back({first, 0.82f});
    pointerScale.push_back({last, 0.82f});
    pointerScale.push_back({last + 0.15f, 1});
  }
  const float solved = 6.6f;
  clip.AnchoredX("Pointer", pointerX).Eased(Ease::InOutSine);
  clip.AnchoredY("Pointer", pointerY).Eased(Ease::InOutSine);
  clip.Scale("Pointer", pointerScale);
  clip.Active("Solved", {{0, 0}, {solved, 1}});
  clip.Scale("Solved", {{solved, 0.3f}, {solved + 0.3f, 1.15f}, {solved + 0.5f, 1}}).Eased(Ease::OutBack);
  return clip.Build();
}

void BuildStage(GameObject* card, GameManager_RoboticFlow& manager) {
  Image* stage = Shape(card, "HelpAnim", ShapeKind::RoundedRect, Color::Hex(0xEEF1FA), 40, {}, kStage);
  stage->Object().Rect()->Place({0.5f, 1}, {0, -180}, kStage);
  stage->Object().Rect()->SetKeepsDirection(true);
  GameObject* s = &stage->Object();
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kColumns; ++c)
      Shape(s, CellName("Cell", {float(c), float(r)}), ShapeKind::RoundedRect, look::kFreeCell, 20,
            CellCentre({float(c), float(r)}), {kCell - 12, kCell - 12});
  for (const HelpPath& path : Paths()) {
    const Color colour = look::DotColour(path.colour);
    for (std::size_t i = 1; i < path.cells.size(); ++i) {
      const Vec2 a = CellCentre(path.cells[i - 1]), b = CellCentre(path.cells[i]);
      if (i + 1 < path.cells.size())
        Shape(s, CellName("Tint", path.cells[i]), ShapeKind::RoundedRect, look::HeldCell(path.colour), 20, b,
              {kCell - 12, kCell - 12})->Object().SetActive(false);
      // Adjacent centres differ by 130 in x or not at all, so a small tolerance is enough. A
      // segment is 170 long, 130 between the centres plus 20 past each, so that segments overlap
      // where the path turns.
      const bool across = std::fabs(a.x - b.x) > 1;
      const Vec2 size = across ? Vec2{kCell + 40, 40} : Vec2{40, kCell + 40};
      Shape(s, CellName("Seg", path.cells[i]), ShapeKind::RoundedRect, colour, 20, (a + b) * 0.5f, size)
          ->Object().SetActive(false);
    }
    for (Vec2 end : {path.cells.front(), path.cells.back()})
      Shape(s, CellName("Dot", end), ShapeKind::Circle, colour, 0, CellCentre(end), {86, 86})->shadow.enabled = true;
  }
  Image* solved = Shape(s, "Solved", ShapeKind::Circle, theme::kGold, 0, {kStage.x * 0.5f - 56, kStage.y * 0.5f - 56},
                        {84, 84});
  CreateText(&solved->Object(), "Glyph", theme::kIconCheck, 44, Color::White())->Object().Rect()->Stretch();
  solved->Object().SetActive(false);
  Image* pointer = CreateImage(s, "Pointer", Visual::MakeEmoji("\xF0\x9F\x91\x86"), {0.5f, 0.5f},
                               CellCentre({0, 0}) + Vec2{30, -40}, {96, 96});
  pointer->raycastTarget = false;
  // The animator sits on the stage because the shapes its clip names are the stage's children.
  auto* anim = s->AddComponent<Animator>();
  anim->SetController(AnimatorController::Single(HelpClip()));
  manager.HelpAnim = anim;
}

}  // namespace

void BuildRoboticFlowHowToPlayPanel(GameObject* canvas, GameManager_RoboticFlow& manager) {
  const PuzzleHelpPanel panel = BuildPuzzleHelpPanel(canvas, kCard, look::Accent(), look::kAccentDeep);
  BuildStage(panel.card, manager);
  AddPuzzleHelpRules(panel.card,
                     {{"RuleDrag", "\xEF\x82\xA6", "Drag from a dot to the other dot of its colour."},
                      {"RuleCut", theme::kIconUndo, "Drawing over a path cuts it; going back shortens your own."},
                      {"RuleFill", theme::kIconTrophy, "Join every pair and fill every cell to win."}},
                     740, 160, look::kAccentPale, look::kAccentDeep);
  CallManager(panel.watchAgain, &GameManager_RoboticFlow::btnWatchHelpAgain);
  CallManager(panel.gotIt, &GameManager_RoboticFlow::btnHowToPlay);
  manager.HowToPlayPanel = panel.root;
  panel.root->SetActive(false);
}

}  // namespace zv::ZuRoboticFlow
