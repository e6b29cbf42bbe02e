/*
 * Builds the fitness test's modals, result bars and hub pill in code and wires them to their
 * handlers. Small helpers create the shared parts of a card, and one Build function per panel
 * combines them. The references that FitnessManager and GameManager need later are stored in their
 * fields during the build, so the handlers work on those fields instead of searching for objects.
 * BuildFitnessTest sets the order: the manager component first, then the main panel, whose root
 * becomes the parent of the other modals, and the hub pill last.
 */
#include "app/screens/fitness_panel.h"

#include <string>

#include "app/game_manager.h"
#include "app/screens/settings/settings_widgets.h"
#include "app/sound_manager.h"
#include "app/theme.h"
#include "hub/fitness/fitness_manager.h"
#include "localization/change_text.h"
#include "platform/ui/ui_factory.h"

namespace zv {

namespace {

constexpr float kCardWidth = 920;
constexpr float kRowWidth = 800;

// Title and picture of one test, shared by its list row, start panel and result bar so that the
// three agree.
struct TestInfo {
  const char* title;
  const char* emoji;
};
// The order is a contract: callers pass the literal indices 0, 1 and 2 together with the matching
// FitnessManager field or method, so moving an entry here means changing those calls too.
constexpr TestInfo kTests[kFitnessStepCount] = {
    {"Match Up", "\xF0\x9F\x83\x8F"},       // joker card
    {"Rediduva Zeri", "\xF0\x9F\x9A\x97"},  // car
    {"Reduve Vivuzo", "\xF0\x9F\xA7\xA9"},  // puzzle piece
};
const char* kMuscle = "\xF0\x9F\x92\xAA";

// Returns its argument so that it can wrap a creation call inside an expression.
Text* Bold(Text* text) {
  text->bold = true;
  return text;
}

// A modal over `parent` (hidden), its card popping in. Returns the card.
GameObject* Modal(GameObject* parent, const char* name, Vec2 size, Ref<GameObject>& field) {
  GameObject* root = nullptr;
  GameObject* card = &theme::CreateModal(parent, name, size, &root)->Object();
  card->AddComponent<settings_ui::PopIn>();
  // The caller gets only the card back; the modal's root, which is what has to be shown or hidden,
  // is reachable through `field`.
  field = root;
  root->SetActive(false);
  return card;
}

// A tinted circle with the emoji centred in it. The anchor is the card's top centre, so a negative
// `y` moves it down into the card.
void Halo(GameObject* card, const char* emoji, Color color, float y) {
  Image* halo = settings_ui::CreateDecor(card, "Halo", Visual::MakeShape(ShapeKind::Circle, color.WithAlpha(0.16f)),
                                         {0.5f, 1}, {0, y}, {200, 200});
  settings_ui::CreateDecor(&halo->Object(), "Art", Visual::MakeEmoji(emoji), {0.5f, 0.5f}, {0, 0}, {130, 130});
}

Text* Heading(GameObject* card, const char* text, float y) {
  return Bold(CreateLabel(card, "Title", text, theme::kHeadingSize, theme::kInk, {0.5f, 1}, {0, y}, {kRowWidth, 90}));
}

Text* Line(GameObject* card, const char* name, const char* text, float y, float height = 120) {
  Text* line = CreateLabel(card, name, text, theme::kBodySize, theme::kInkSoft, {0.5f, 1}, {0, y}, {kRowWidth, height});
  // The box has a fixed size, so a longer text shrinks to fit, but not below kMinTextSize.
  line->bestFit = true;
  line->minFontSize = theme::kMinTextSize;
  return line;
}

// Creates the button only; each caller adds its own listener, since closing the main card and
// closing a start panel are handled differently.
Button* CloseButton(GameObject* card, const char* name) {
  return theme::CreateIconButton(card, name, theme::kIconClose, {1, 1}, {-70, -70}, 96, theme::kBackground,
                                 theme::kInkSoft);
}

// One test of the list: its icon (dim until reached), number and game title.
Image* TestRow(GameObject* card, int index, float y) {
  // Object names count from 1 while `index` counts from 0: index 0 gives "Test1".
  Image* row = CreateImage(card, std::string("Test") + std::to_string(index + 1),
                           Visual::MakeShape(ShapeKind::RoundedRect, theme::kBackground, 36), {0.5f, 1}, {0, y},
                           {kRowWidth, 150});
  // The row only displays, so it must not take part in hit testing and catch taps.
  row->raycastTarget = false;
  GameObject* r = &row->Object();
  Image* icon = settings_ui::CreateDecor(r, "Icon", Visual::MakeEmoji(kTests[index].emoji), {0, 0.5f}, {40, 0},
                                         {100, 100});
  Text* number = Bold(CreateText(r, "Number", std::to_string(index + 1), theme::kHeadingSize,
                                 theme::CategoryColor(theme::kSpeed), {1, 0.5f}, {-40, 0}, {90, 90}));
  number->alignment = TextAlign::MiddleRight;
  Text* title = Bold(CreateLabel(r, "Title", kTests[index].title, theme::kBodySize, theme::kInk, {0, 0.5f}, {170, 0},
                                 {520, 100}));
  title->alignment = TextAlign::MiddleLeft;
  return icon;
}

void BuildMainCard(GameObject* card, GameManager& gm, FitnessManager& fitness) {
  Halo(card, kMuscle, theme::kPrimary, -56);
  Heading(card, "Fitness Test", -280);
  Line(card, "Subtitle", "Three short games show where you start.", -370);
  // The icons are kept so that FitnessManager can change their look later. Rows are 150 high and
  // 170 apart, which leaves a gap of 20.
  fitness.IconMatchUp = TestRow(card, 0, -520);
  fitness.IconRationalCars = TestRow(card, 1, -690);
  fitness.IconRemindMatrix = TestRow(card, 2, -860);
  AddWeakListener(theme::CreatePillButton(card, "btnStartTest", "Start test", {0.5f, 0}, {0, 200}, {640, 128}),
                  fitness, &FitnessManager::StartTest);
  Button* skip = theme::CreatePillButton(card, "btnSkipFitnessTest", "Skip", {0.5f, 0}, {0, 56}, {640, 112},
                                         theme::kBackground);
  // The label is found by its child name "Text". The background passed above replaces the button's
  // usual colour, so the text gets a soft ink to match; if no such child exists, the colour is
  // left as it is.
  if (GameObject* label = skip->Object().FindChild("Text"))
    if (auto* text = label->GetComponent<Text>()) text->color = theme::kInkSoft;
  AddWeakListener(skip, gm, &GameManager::btnSkipFitnessTest);
  AddWeakListener(CloseButton(card, "btnCloseFitnessTest"), fitness, &FitnessManager::btnCloseFitnessTest);
}

// Builds the panel shown before one test. `field` receives the panel and `start` is the method its
// button calls, so both must belong to the test that `index` selects in kTests.
void BuildStartPanel(GameObject* root, int index, Ref<GameObject>& field, FitnessManager& fitness,
                     void (FitnessManager::*start)()) {
  // Object names in the order of kTests, indexed by the same `index`.
  static const char* kNames[kFitnessStepCount] = {"MatchUpTestStartPanel", "RationalCarsTestStartPanel",
                                                  "RemindMatrixTestStartPanel"};
  GameObject* card = Modal(root, kNames[index], {kCardWidth, 820}, field);
  Halo(card, kTests[index].emoji, theme::CategoryColor(theme::kSpeed), -56);
  // The step is counted from 1 for the player: index 1 reads "2 / 3". The total is written into
  // the text, so it has to follow kFitnessStepCount by hand.
  Bold(CreateText(card, "Step", std::to_string(index + 1) + " / 3", theme::kBodySize, theme::kPrimary, {0.5f, 1},
                  {0, -270}, {300, 60}))
      ->richText = false;
  Heading(card, kTests[index].title, -340);
  Line(card, "Line", "Play one round: your accuracy is your test result.", -440, 150);
  AddWeakListener(theme::CreatePillButton(card, "btnStartGame", "Start", {0.5f, 0}, {0, 60}, {640, 128}), fitness,
                  start);
  // The listener outlives this function, so it captures a copy of the Ref, not the parameter, and
  // checks it on each click in case the panel is gone. It hides just this start panel and leaves
  // the test list as it was.
  CloseButton(card, "btnCloseStart")->AddListener([panel = field] {
    PlayClickSound();
    if (GameObject* p = panel.Get()) p->SetActive(false);
  });
}

// The confirmation's field and both of its handlers belong to GameManager, so this panel needs no
// FitnessManager.
void BuildSkipPanel(GameObject* root, GameManager& gm) {
  GameObject* card = Modal(root, "SkipFitnessPanel", {kCardWidth, 880}, gm.SkipFitnessPanel);
  Halo(card, "\xF0\x9F\xA4\x94", theme::kGold, -56);  // thinking face
  Heading(card, "Skip the fitness test?", -280);
  Line(card, "Line", "The three games stay open to play as usual.", -380, 130);
  AddWeakListener(theme::CreatePillButton(card, "btnSkipFitnessYes", "Skip", {0.5f, 0}, {0, 196}, {640, 124},
                                          theme::kBad),
                  gm, &GameManager::btnSkipFitnessYes);
  Button* cancel = theme::CreatePillButton(card, "btnHideSkipFitnessTest", "Cancel", {0.5f, 0}, {0, 56}, {640, 112},
                                           theme::kBackground);
  if (GameObject* label = cancel->Object().FindChild("Text"))
    if (auto* text = label->GetComponent<Text>()) text->color = theme::kInkSoft;
  AddWeakListener(cancel, gm, &GameManager::btnHideSkipFitnessTest);
}

// Stands between the last test and the results: its single button leads on to ShowResultPanel.
void BuildCompletePanel(GameObject* root, FitnessManager& fitness) {
  GameObject* card = Modal(root, "TestCompletePanel", {kCardWidth, 700}, fitness.TestCompletePanel);
  Halo(card, "\xF0\x9F\x8E\x89", theme::kGood, -56);  // party popper
  Heading(card, "Test complete!", -280);
  Line(card, "Line", "Well done: all three tests are played.", -370, 110);
  AddWeakListener(theme::CreatePillButton(card, "btnShowResults", "See your results", {0.5f, 0}, {0, 60}, {640, 128}),
                  fitness, &FitnessManager::ShowResultPanel);
}

// Builds one result row and hands its slider and percentage text back through `bar` and `value`.
// Both start at zero; the scores are filled in later through these references, and the two have to
// be updated together to agree.
void ResultBar(GameObject* card, int index, float y, Color color, const char* barName, const char* valueName,
               Ref<Slider>& bar, Ref<Text>& value) {
  GameObject* row = card->GetScene().CreateObject(std::string("Result") + std::to_string(index + 1), card);
  AddRect(row, {0.5f, 1}, {0, y}, {kRowWidth, 150});
  settings_ui::CreateDecor(row, "Icon", Visual::MakeEmoji(kTests[index].emoji), {0, 1}, {30, -6}, {64, 64});
  Text* caption = CreateLabel(row, "Caption", kTests[index].title, theme::kBodySize, theme::kInk, {0, 1}, {110, 0},
                              {480, 76});
  caption->alignment = TextAlign::MiddleLeft;
  Text* percent = Bold(CreateText(row, valueName, "0%", theme::kBodySize, color, {1, 1}, {0, 0}, {200, 76}));
  percent->alignment = TextAlign::MiddleRight;
  SliderStyle style;
  style.fill = color;
  style.withHandle = false;
  style.interactable = false;
  // The range is 0 to 100, so a percentage can be set without scaling. Without a handle and with
  // interaction off, the slider serves as a plain bar.
  Slider* slider = CreateSlider(row, barName, {0.5f, 0}, {0, 14}, {kRowWidth, 36}, 0, 100, 0, style);
  slider->interactable = false;
  bar = slider;
  value = percent;
}

void BuildResultPanel(GameObject* root, GameManager& gm, FitnessManager& fitness) {
  GameObject* card = Modal(root, "ResultPanel", {kCardWidth, 1200}, fitness.ResultPanel);
  Halo(card, "\xF0\x9F\x8F\x86", theme::kGold, -56);  // trophy
  Heading(card, "Your results", -280);
  // The object names, fields and colour of each call go with the kTests entry of its index; a
  // mismatch would show a score under another game's title.
  ResultBar(card, 0, -400, theme::kPrimary, "ResultMatchUpBar", "txtResultMatchUp", fitness.ResultMatchUpBar,
            fitness.txtResultMatchUp);
  ResultBar(card, 1, -570, theme::kGood, "ResultRationalCarsBar", "txtResultRationalCar", fitness.ResultRationalCarsBar,
            fitness.txtResultRationalCar);
  ResultBar(card, 2, -740, theme::kGold, "ResultRemindMatrixBar", "txtResultRemindMatrix",
            fitness.ResultRemindMatrixBar, fitness.txtResultRemindMatrix);
  AddWeakListener(theme::CreatePillButton(card, "btnFinishFitness", "Finish", {0.5f, 0}, {0, 60}, {640, 128}), gm,
                  &GameManager::btnFinishFitness);
}

// The hub's way into the test: a pill on the header's second row, in place of its subtitle while
// the test is pending (the games list keeps its place).
void BuildHubEntry(GameManager& gm, FitnessManager& fitness) {
  GameObject* menu = gm.MainMenu.Get();
  GameObject* subtitle = menu ? menu->FindDeep("Subtitle") : nullptr;
  // Without a main menu or its subtitle there is no place to put the pill. HubEntry and
  // HubEntryReplaces then stay unset, so code that uses them has to allow for that.
  if (!subtitle) return;
  // The pill becomes a sibling of the subtitle and takes its position, shifted by (-8, -4), so the
  // subtitle must already have been laid out when this runs.
  Image* face = CreateImage(subtitle->Parent(), "btnFitnessTest",
                            Visual::MakeShape(ShapeKind::RoundedRect, Color::White(), 38), {0, 0.5f},
                            subtitle->Rect()->AnchoredPosition() + Vec2{-8, -4}, {600, 76});
  face->shadow.enabled = true;
  face->shadow.spread = 8;
  GameObject* entry = &face->Object();
  auto* button = entry->AddComponent<Button>();
  button->pressedScale = 0.95f;
  AddWeakListener(button, fitness, &FitnessManager::btnOpenFitnessTest);
  settings_ui::CreateDecor(entry, "Art", Visual::MakeEmoji(kMuscle), {0, 0.5f}, {20, 0}, {52, 52});
  Text* title = Bold(CreateLabel(entry, "Title", "Fitness Test", theme::kSmallSize, theme::kPrimary, {0, 0.5f},
                                 {88, 0}, {440, 70}));
  title->alignment = TextAlign::MiddleLeft;
  title->bestFit = true;
  title->minFontSize = theme::kMinTextSize;
  Text* chevron = settings_ui::CreateGlyph(entry, "Chevron", theme::kIconChevronRight, 34, theme::kPrimary,
                                           {1, 0.5f}, {-40, 0});
  theme::MirrorIfDirectional(*chevron);
  // Both objects are stored so that the pill and the subtitle can be swapped as the test's state
  // changes. Nothing is hidden here.
  fitness.HubEntry = entry;
  fitness.HubEntryReplaces = subtitle;
}

}  // namespace

void BuildFitnessTest(GameObject* overlay, GameObject* hubRoot, GameManager& gm) {
  // The manager sits under the hub root and not inside a panel, because Modal hides each panel it
  // builds.
  GameObject* holder = hubRoot->GetScene().CreateObject("FitnessManager", hubRoot);
  FitnessManager* fitness = holder->AddComponent<FitnessManager>();

  GameObject* card = Modal(overlay, "FitnessTestPanel", {kCardWidth, 1440}, gm.FitnessTestPanel);
  // Modal fills gm.FitnessTestPanel, so this read has to come after it. The root, not the card, is
  // the parent of the panels below, which places them beside the card.
  GameObject* root = gm.FitnessTestPanel.Get();
  BuildMainCard(card, gm, *fitness);
  fitness->TestsCard = card;
  // The index, the field and the start method must name the same test in each of these three
  // calls.
  BuildStartPanel(root, 0, fitness->MatchUpTestStartPanel, *fitness, &FitnessManager::StartGameMatchUp);
  BuildStartPanel(root, 1, fitness->RationalCarsTestStartPanel, *fitness, &FitnessManager::StartGameRationalCars);
  BuildStartPanel(root, 2, fitness->RemindMatrixTestStartPanel, *fitness, &FitnessManager::StartGameRemindMatrix);
  BuildCompletePanel(root, *fitness);
  BuildResultPanel(root, gm, *fitness);
  BuildSkipPanel(root, gm);
  BuildHubEntry(gm, *fitness);
}

}  // namespace zv
