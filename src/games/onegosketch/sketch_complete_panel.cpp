// The Ver Ev Iradaz level-complete sheet: the finished picture stays in view above it; the sheet
// holds the tick, the praise and the home, next-level and replay buttons.
#include "app/theme_panels.h"
#include "games/common/solved_level.h"
#include "games/onegosketch/sketch_look.h"
#include "games/onegosketch/sketch_screens.h"
#include "hub/pop_in.h"
#include "localization/change_text.h"
#include "platform/core/rect_transform.h"
#include "platform/ui/ui_factory.h"

namespace zv {

namespace {

using namespace sketch_look;

constexpr float kSheetHeight = 380;

void BuildSheetButtons(GameObject* sheet, GameManger_OnedrawLine& menus) {
  Button* next = theme::CreatePillButton(sheet, "StartLevel", "Next level", {0.5f, 0}, {0, 100}, {500, 130},
                                         theme::PanelActionColor(theme::PanelAction::Continue));
  AddWeakListener(next, menus, &GameManger_OnedrawLine::StartLevel);
  Button* home = theme::CreateIconButton(sheet, "btnHome", theme::kIconHome, {0.5f, 0}, {-380, 104}, 120);
  AddWeakListener(home, menus, &GameManger_OnedrawLine::btnHome);
  Button* replay = theme::CreateIconButton(sheet, "RestartLevel", theme::kIconRedo, {0.5f, 0}, {380, 104}, 120);
  AddWeakListener(replay, menus, &GameManger_OnedrawLine::RestartLevel);
  // The sheet hides itself 0.25 s after a choice: one choice per showing.
  ActOncePerShow(*sheet->Parent(), {&next->Object(), &home->Object(), &replay->Object()});
}

}  // namespace

void BuildSketchLevelCompletePanel(GameObject* canvas, GameManger_OnedrawLine& menus, OneLineDrawing_LevelsManager& loader) {
  // See-through over the board (which it keeps from taking taps), the sheet at the bottom.
  Image* panel = CreatePanel(canvas, "LevelCompletePanel", Color::Clear());
  panel->raycastTarget = true;
  Image* sheet = theme::CreateCard(&panel->Object(), "Sheet", {0.5f, 0}, {0, -60}, {1080, kSheetHeight + 60}, 70);
  sheet->raycastTarget = true;
  AddPopIn(&sheet->Object(), 0.9f, 0.25f);
  GameObject* s = &sheet->Object();

  Image* tick = CreateImage(s, "LevelComletedTickImage", Visual::MakeShape(ShapeKind::Circle, theme::kGood),
                            {0, 1}, {70, -40}, {120, 120});
  tick->raycastTarget = false;
  tick->shadow.enabled = true;
  CreateText(&tick->Object(), "Glyph", theme::kIconCheck, 64, Color::White())->Object().Rect()->Stretch();
  Text* title = CreateLabel(s, "Praise", "Well done!", theme::kTitleSize, theme::kInk, {0.5f, 1}, {0, -30}, {640, 100});
  title->bold = true;
  BuildSheetButtons(s, menus);

  menus.LevelCompletePanel = &panel->Object();
  loader.LevelComletedPanel = &panel->Object();
  loader.LevelComletedTickImage = &tick->Object();
  panel->Object().SetActive(false);

  Image* fail = CreateImage(canvas, "FailImage", Visual::MakeShape(ShapeKind::Circle, theme::kBad), {0.5f, 0.5f}, {0, 0},
                            {220, 220});
  fail->raycastTarget = false;
  CreateText(&fail->Object(), "Glyph", theme::kIconClose, 110, Color::White())->Object().Rect()->Stretch();
  menus.FailImage = &fail->Object();
  fail->Object().SetActive(false);
}

}  // namespace zv
