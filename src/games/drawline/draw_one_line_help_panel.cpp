// The Rada Raz Evez how-to-play panel: the instruction, a small figure that a hand traces while
// its lines fill (HowToPlayAnim_DrawOneLine), watch again and close.
#include <cmath>

#include "app/theme_panels.h"
#include "games/drawline/draw_one_line_look.h"
#include "games/drawline/draw_one_line_screens.h"
#include "games/drawline/how_to_play_anim_draw_one_line.h"
#include "hub/pop_in.h"
#include "localization/change_text.h"
#include "platform/core/rect_transform.h"
#include "platform/ui/ui_factory.h"

namespace zv::ZudrawLine {

namespace {

// The stage is 560 high and starts 350 below the card's top, so it ends at 910, 40 above the
// instruction text.
constexpr Vec2 kCard{940, 1340};
constexpr Vec2 kStage{700, 560};
constexpr float kButtonsTop = 1180;
constexpr float kHandSpeed = 520;      // canvas pixels per second
constexpr float kLineWidth = 30;
// A house drawn in one stroke: from the bottom left round the walls, the roof and back down.
constexpr Vec2 kStroke[] = {{-170, -200}, {170, -200}, {170, 60}, {-170, 60}, {0, 230}, {170, 60}, {-170, -200}, {-170, 60}};

GameObject* Holder(GameObject* parent, const char* name) {
  GameObject* o = parent->GetScene().CreateObject(name, parent);
  AddRect(o, {0.5f, 0.5f}, {0, 0}, kStage);
  return o;
}

// Builds two layers under the stage, the lines and then the points above them, and gives the
// animation the two holders instead of the single images. The order of the children within each
// holder is therefore part of what it receives.
void BuildStage(GameObject* card, HowToPlayAnim_DrawOneLine& anim) {
  GameObject* stage = card->GetScene().CreateObject("TutorialStage", card);
  AddRect(stage, {0.5f, 1}, {0, -350}, kStage)->SetKeepsDirection(true);
  Image* backdrop = CreateImage(stage, "Backdrop", Visual::MakeShape(ShapeKind::RoundedRect, theme::kBackground, 40),
                                {0.5f, 0.5f}, {0, 0}, kStage);
  backdrop->raycastTarget = false;
  GameObject* lines = Holder(stage, "lines");
  GameObject* points = Holder(stage, "points");
  // Running start time of the next line. The 340-long first line takes 340 / 520 = 0.65 s, so the
  // second waits 0.65 s; that one is 260 long and takes 0.5 s, so the third starts at about 1.15
  // s.
  float at = 0;
  const int count = static_cast<int>(std::size(kStroke));
  for (int i = 0; i + 1 < count; ++i) {
    const Vec2 a = kStroke[i], b = kStroke[i + 1];
    const Vec2 d = b - a;
    // Centred on the segment's midpoint and one line width longer, so the round ends reach 15
    // pixels past both points and neighbouring bars join at the corner. The 340-long floor becomes
    // a 370 by 30 bar.
    Image* track = CreateImage(lines, "Track" + std::to_string(i), Visual::MakeShape(ShapeKind::RoundedRect, look::kTrack, kLineWidth / 2),
                               {0.5f, 0.5f}, (a + b) * 0.5f, {d.Length() + kLineWidth, kLineWidth});
    track->raycastTarget = false;
    track->Object().SetLocalRotation(std::atan2(d.y, d.x) * 180 / 3.14159265f);
    // Tracks and lines are created in turn, but the tracks are moved to the front of the child
    // list. Otherwise a later grey track would cover the end of an earlier filled line where they
    // meet.
    track->Object().SetAsFirstSibling();
    Image* line = CreateImage(lines, "Line" + std::to_string(i),
                              Visual::MakeShape(ShapeKind::RoundedRect, look::FillColor(), kLineWidth / 2), {0.5f, 0.5f},
                              (a + b) * 0.5f, {d.Length() + kLineWidth, kLineWidth});
    line->raycastTarget = false;
    line->fillMethod = FillMethod::Horizontal;
    // The angle runs from a to b, so the bar's own left end lies at a. From (170, 60) to (-170,
    // 60) that is 180 degrees, and the horizontal fill is turned along with the bar.
    line->Object().SetLocalRotation(std::atan2(d.y, d.x) * 180 / 3.14159265f);
    auto* fill = line->Object().AddComponent<LineFillAnim>();
    fill->delay = at;
    fill->seconds = d.Length() / kHandSpeed;
    at += fill->seconds;
  }
  // One dot per entry of the stroke, not per corner: three corners are visited twice, so eight
  // dots share five places.
  for (int i = 0; i < count; ++i) {
    Image* dot = CreateImage(points, "Point" + std::to_string(i), Visual::MakeShape(ShapeKind::Circle, look::kVertex),
                             {0.5f, 0.5f}, kStroke[i], {46, 46});
    dot->raycastTarget = false;
    dot->Object().SetActive(false);
  }
  Image* hand = CreateImage(stage, "Hand", Visual::MakeEmoji("\xF0\x9F\x91\x86"), {0.5f, 0.5f}, kStroke[0], {110, 110});
  hand->raycastTarget = false;
  // With the pivot at 0.9 of the height, a position given to the hand is a spot near its top edge,
  // 44 pixels above its middle.
  hand->Object().Rect()->SetPivot({0.5f, 0.9f});
  anim.Hand = &hand->Object();
  anim.points = points;
  anim.lines = lines;
  // The fill times above are computed from the same constant; a different speed here would take
  // the hand out of step with the lines.
  anim.AnimSpeed = kHandSpeed;
}

}  // namespace

void BuildHowToPlayPanel(GameObject* root, GameManager_DrawOneLine& menus) {
  GameObject* modal = nullptr;
  Image* card = theme::CreateModal(root, "HowToPlayPanel", kCard, &modal);
  GameObject* c = &card->Object();
  AddPopIn(c, 0.85f, 0.22f, true);
  theme::CreatePanelBadge(c, "Icon", theme::kIconQuestion, look::Accent());
  theme::CreatePanelTitle(c, "Title", "How to play", 230);
  auto* anim = c->AddComponent<HowToPlayAnim_DrawOneLine>();
  BuildStage(c, *anim);
  Text* info = CreateLabel(c, "InfoText", "Press on a dot and drag along the lines without lifting your finger.",
                           theme::kBodySize, theme::kInkSoft, {0.5f, 1}, {0, -950}, {840, 130});
  info->bestFit = true;
  info->minFontSize = theme::kMinTextSize;
  anim->InfoText = &info->Object();
  Button* again = theme::CreatePanelButton(c, "btnWatchAgain", "Watch again", theme::PanelAction::HowToPlay, kButtonsTop,
                                           {420, 120});
  // Replaces the position given by CreatePanelButton to seat two buttons in one row: 420 wide and
  // centred at -225 and 225, they leave a gap of 30.
  again->Object().Rect()->SetAnchoredPosition({-225, -kButtonsTop});
  AddWeakListener(again, *anim, &HowToPlayAnim_DrawOneLine::restartAnim);
  Button* close = theme::CreatePanelButton(c, "btnClose", "Close", theme::PanelAction::Continue, kButtonsTop, {420, 120});
  close->Object().Rect()->SetAnchoredPosition({225, -kButtonsTop});
  // The help buttons of the menu header and the HUD call this same method, so it serves both for
  // opening and for closing.
  AddWeakListener(close, menus, &GameManager_DrawOneLine::btnHowToPlay);
  menus.HowToPlayPanel = modal;
  menus.tutorial = anim;
  modal->SetActive(false);
}

}  // namespace zv::ZudrawLine
