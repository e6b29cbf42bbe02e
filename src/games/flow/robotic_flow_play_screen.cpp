// The Vozezod Adoz play screen (GameplayPanel): see-through over the board, with the top bar, the
// progress card, the restart button and the message strip.
#include "games/flow/robotic_flow_look.h"
#include "games/flow/robotic_flow_screens.h"
#include "localization/change_text.h"
#include "platform/core/rect_transform.h"
#include "platform/ui/ui_factory.h"

namespace zv::ZuRoboticFlow {

namespace {

using namespace theme;

// A caption over a bold value in one half of the progress card; returns the value.
Text* ProgressValue(GameObject* card, const char* caption, const char* name, float anchorX) {
  // The caption's object name is derived from the value's, as in "PairsTextCaption", so the two
  // cards' captions stay distinct. Anchors of 0.25 and 0.75 fall at 180 and 540 on the 720 wide
  // card, the middle of each half.
  CreateLabel(card, std::string(name) + "Caption", caption, kSmallSize, kInkSoft, {anchorX, 1}, {0, -22}, {320, 48});
  Text* value = CreateText(card, name, "", 60, kInk, {anchorX, 1}, {0, -76}, {320, 80});
  value->bold = true;
  return value;
}

// Pause sits at the left corner and help at the right, with the level caption and number between
// them; both buttons also join the manager's PlayControls.
void BuildTopBar(GameObject* screen, GameManager_RoboticFlow& manager) {
  Button* pause = CreateIconButton(screen, "btnPausePanel", kIconPause, {0, 1}, {48, -56}, 124);
  CallManager(pause, &GameManager_RoboticFlow::btnPausePanel);
  Button* help = CreateIconButton(screen, "btnHowToPlay", kIconQuestion, {1, 1}, {-48, -56}, 124);
  CallManager(help, &GameManager_RoboticFlow::btnHowToPlay);
  CreateLabel(screen, "LevelCaption", "Level", kSmallSize, kInkSoft, {0.5f, 1}, {0, -46}, {520, 50});
  Text* number = CreateText(screen, "LevelNumberGP", "1", kTitleSize, kInk, {0.5f, 1}, {0, -94}, {520, 96});
  number->bold = true;
  manager.LevelNumberGP = number;
  // Appended rather than assigned, because the list is shared: BuildBottom adds the restart button
  // to it later.
  manager.PlayControls.push_back(&pause->Object());
  manager.PlayControls.push_back(&help->Object());
}

void BuildProgress(GameObject* screen, GameManager_RoboticFlow& manager) {
  Image* card = CreateCard(screen, "ProgressCard", {0.5f, 1}, {0, -214}, {720, 164}, 44);
  // Neither the card nor its divider takes the pointer, so a drag passing over the progress
  // display is not stopped by it.
  card->raycastTarget = false;
  GameObject* c = &card->Object();
  manager.PairsText = ProgressValue(c, "Pairs", "PairsText", 0.25f);
  manager.FilledText = ProgressValue(c, "Filled", "FilledText", 0.75f);
  // Centred and 104 high in a card of 164, the line leaves 30 free above and below.
  CreateImage(c, "Divider", Visual::MakeShape(ShapeKind::Rect, kLine), {0.5f, 0.5f}, {0, 0}, {3, 104})->raycastTarget =
      false;
}

void BuildBottom(GameObject* screen, GameManager_RoboticFlow& manager) {
  Button* restart = CreateIconButton(screen, "RestartLevel", kIconRedo, {0.5f, 0}, {0, 96}, 140, look::Accent(),
                                     Color::White());
  CallManager(restart, &GameManager_RoboticFlow::RestartLevel);
  manager.PlayControls.push_back(&restart->Object());

  // The object named MessageText is the strip itself and the words are its child "Text". The
  // manager holds the strip, so showing or hiding the message takes the background with it.
  Image* strip = CreateImage(screen, "MessageText", Visual::MakeShape(ShapeKind::RoundedRect, kInk, 48), {0.5f, 0},
                             {0, 262}, {940, 100});
  strip->color = Color{0.17f, 0.18f, 0.29f, 0.94f};
  strip->raycastTarget = false;
  Text* text = CreateLabel(&strip->Object(), "Text", "Fill every cell to finish the level", kSmallSize, Color::White(),
                           {0.5f, 0.5f}, {0, 0}, {880, 90});
  // Lets a longer wording, such as a translation, shrink to fit the 880 by 90 box, but not below
  // kMinTextSize.
  text->bestFit = true;
  text->minFontSize = kMinTextSize;
  strip->Object().SetActive(false);
  manager.MessageText = &strip->Object();
}

}  // namespace

// The three builders hang their parts on one transparent panel, so the manager can switch the
// whole screen through GameplayPanel. It is left inactive once everything is in place.
void BuildRoboticFlowPlayScreen(GameObject* canvas, GameManager_RoboticFlow& manager) {
  Image* panel = CreatePanel(canvas, "GameplayPanel", Color::Clear());
  panel->raycastTarget = false;  // the board takes the drags between the screen's parts
  BuildTopBar(&panel->Object(), manager);
  BuildProgress(&panel->Object(), manager);
  BuildBottom(&panel->Object(), manager);
  manager.GameplayPanel = &panel->Object();
  panel->Object().SetActive(false);
}

}  // namespace zv::ZuRoboticFlow
