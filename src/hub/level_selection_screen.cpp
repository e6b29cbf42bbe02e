/*
 * Builds a training game's background, start screen and results screen in code, and stores the
 * created objects in the LevelSelection fields that its operations later read. hasLevels and
 * levelTemplates must be set before BuildStartScreen, which chooses the screen by the first and
 * makes one button per entry of the second. Child names matter where LevelSelection looks them up,
 * as on the level buttons. Scores and percentages start as placeholders here and are filled in
 * elsewhere. Clicks lead back into LevelSelection, except play again, which goes through the hub.
 */
#include "hub/level_selection_screen.h"

#include <algorithm>

#include "app/game_host.h"
#include "app/theme.h"
#include "hub/level_selection.h"
#include "hub/pop_in.h"
#include "localization/change_text.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/ui_factory.h"

namespace zv {

namespace {

// Five buttons of 160 with four gaps of 26 make a grid 904 wide, inside the 1000 of the level
// list.
constexpr int kLevelColumns = 5;
constexpr float kLevelButtonSize = 160;
constexpr float kLevelGap = 26;

// Returns its argument so that it can wrap a creation call; the text must not be null.
Text* Bold(Text* text) {
  text->bold = true;
  return text;
}

// Back (top left) and how-to-play (top right) round buttons of a start screen.
void BuildHeader(GameObject* screen, LevelSelection& selection) {
  AddWeakListener(theme::CreateIconButton(screen, "btnBackToMainMenu", theme::kIconBack, {0, 1}, {40, -56}, 120), selection, &LevelSelection::btnBackToMainMenu);
  AddWeakListener(theme::CreateIconButton(screen, "btnHowToPlay", theme::kIconQuestion, {1, 1}, {-40, -56}, 120), selection, &LevelSelection::btnHowToPlay);
}

// The game's emoji on a disc in its category colour, with the title below.
void BuildHero(GameObject* screen, const TrainingGameLook& look, float top, float disc) {
  // An anchor with y 1 is the parent's top edge and negative offsets go down from it, so `top` is
  // passed as a positive distance. The title follows 40 below the disc: top 190 and disc 400 put
  // it at 630.
  Image* circle = CreateImage(screen, "Hero", Visual::MakeShape(ShapeKind::Circle, theme::CategoryColor(look.category)),
                              {0.5f, 1}, {0, -top}, {disc, disc});
  circle->shadow.enabled = true;
  circle->shadow.spread = 16;
  // Decoration takes no pointer input, so it cannot catch touches meant for controls.
  circle->raycastTarget = false;
  AddPopIn(&circle->Object(), 0.7f, 0.45f);
  Image* art = CreateImage(&circle->Object(), "Emoji", Visual::MakeEmoji(look.emoji), {0.5f, 0.5f}, {0, 0},
                           {disc * 0.6f, disc * 0.6f});
  art->raycastTarget = false;
  Bold(CreateLabel(screen, "Title", look.title, theme::kTitleSize, theme::kInk, {0.5f, 1}, {0, -(top + disc + 40)},
                   {980, 110}));
  // An empty tagline creates no label, and nothing else moves to fill its place.
  if (!look.tagline.empty())
    CreateLabel(screen, "Tagline", look.tagline, theme::kBodySize, theme::kInkSoft, {0.5f, 1},
                {0, -(top + disc + 160)}, {940, 70});
}

// A column of a best card: icon, caption, value.
Text* BestColumn(GameObject* card, const char* name, const char* valueName, const char* icon, Color iconColor,
                 const std::string& caption, float x) {
  GameObject* column = card->GetScene().CreateObject(name, card);
  // The callers pass x -230 and 230. At a width of 420 the columns span -440 to -20 and 20 to 440,
  // which leaves the middle free for the divider and fits the card's 920.
  AddRect(column, {0.5f, 0.5f}, {x, 0}, {420, 260});
  CreateText(column, "Icon", icon, 54, iconColor, {0.5f, 1}, {0, -26}, {100, 70});
  CreateLabel(column, "Caption", caption, theme::kSmallSize, theme::kInkSoft, {0.5f, 1}, {0, -100}, {420, 60});
  // Under larger text the value takes the room from below the grown caption to the column's edge.
  const bool larger = card->GetScene().Accessibility().largerText;
  return Bold(CreateText(column, valueName, "0", theme::kHeadingSize + 10, theme::kInk, {0.5f, 0},
                         {0, larger ? 6.0f : 26.0f}, {420, larger ? 98.0f : 90.0f}));
}

// Hands the two value texts back to the caller, because the start screen and the results screen
// store them in different LevelSelection fields. The pointers own nothing.
struct BestTexts {
  Text* score;
  Text* stat;
};

// Best score and best statistic side by side (texts named scoreName / statName); `inset` draws
// them flat inside another card.
BestTexts BuildBestCard(GameObject* parent, const char* name, const char* scoreName, const char* statName,
                        const TrainingGameLook& look, Vec2 anchor, Vec2 pos, bool inset = false) {
  Image* card = theme::CreateCard(parent, name, anchor, pos, {920, 280});
  card->raycastTarget = false;
  // The card already lies on another card's surface, so it drops its shadow and takes the
  // background colour to stand apart.
  if (inset) {
    card->shadow.enabled = false;
    card->color = theme::kBackground;
  }
  GameObject* c = &card->Object();
  Image* divider = CreateImage(c, "Divider", Visual::MakeShape(ShapeKind::Rect, theme::kLine), {0.5f, 0.5f}, {0, 0},
                               {3, 190});
  divider->raycastTarget = false;
  Text* score = BestColumn(c, "BestScore", scoreName, theme::kIconTrophy, theme::kGold, "Best score", -230);
  Text* stat = BestColumn(c, "BestStat", statName, theme::kIconBullseye, theme::CategoryColor(look.category),
                          look.statLabel, 230);
  return {score, stat};
}

// Builds one button of the level grid. Its children "LevelNumber", "Locked" and "Selected" are
// found by name in CheckLocked and SelectLevel, so a renamed child would silently stop changing.
GameObject* BuildLevelButton(GameObject* content, LevelSelection& selection, const TrainingGameLook& look, int index) {
  const int row = index / kLevelColumns;
  const int column = index % kLevelColumns;
  const float width = kLevelColumns * kLevelButtonSize + (kLevelColumns - 1) * kLevelGap;
  // x and y are the button's centre, measured from the middle of the content's top edge. Index 7
  // is row 1, column 2: x = -452 + 2 * 186 + 80 = 0 and y = -(186 + 80 + 14) = -280.
  const float x = -width * 0.5f + column * (kLevelButtonSize + kLevelGap) + kLevelButtonSize * 0.5f;
  const float y = -(row * (kLevelButtonSize + kLevelGap) + kLevelButtonSize * 0.5f + 14);

  ButtonStyle style;
  style.background = theme::kSurface;
  style.textColor = theme::kInk;
  style.fontSize = theme::kHeadingSize;
  style.cornerRadius = 36;
  Button* button = CreateButton(content, "Level" + std::to_string(index + 1), std::to_string(index + 1),
                                {0.5f, 1}, {x, y}, {kLevelButtonSize, kLevelButtonSize}, style);
  GameObject* b = &button->Object();
  // The pivot moves to the centre to match x and y, and the position is then set again so that it
  // applies to the new pivot.
  b->Rect()->SetPivot({0.5f, 0.5f});
  b->Rect()->SetAnchoredPosition({x, y});
  // The button's own label becomes the "LevelNumber" child that CheckLocked shows for open levels
  // and hides for locked ones.
  if (GameObject* number = b->FindChild("Text")) {
    number->SetName("LevelNumber");
    number->GetComponent<Text>()->bold = true;
  }
  // Not hidden here: CheckLocked sets the lock's visibility when LevelSelection starts.
  CreateText(b, "Locked", theme::kIconLock, 62, theme::kInkSoft)->Object().Rect()->Stretch();
  // The selected level shows its number in white on the category colour, over the face.
  Image* selected =
      CreateImage(b, "Selected", Visual::MakeShape(ShapeKind::RoundedRect, theme::CategoryColor(look.category), 36));
  selected->Object().Rect()->Stretch();
  // The mark covers the whole button, so it must let presses through for the button to stay
  // clickable.
  selected->raycastTarget = false;
  Bold(CreateText(&selected->Object(), "Number", std::to_string(index + 1), theme::kHeadingSize, Color::White()))
      ->Object()
      .Rect()
      ->Stretch();
  // Hidden until the level is selected.
  selected->Object().SetActive(false);

  // The index is copied and the selection held weakly, so a click after the selection is gone does
  // nothing.
  button->AddListener([sel = Ref<LevelSelection>(&selection), index] {
    if (LevelSelection* s = sel.Get()) s->SelectLevel(index);
  });
  return b;
}

GameObject* BuildScreenWithoutLevels(GameObject* root, LevelSelection& selection, const TrainingGameLook& look) {
  Image* panel = CreatePanel(root, "LevelSelectionWithoutLevels", theme::kBackground);
  GameObject* screen = &panel->Object();
  BuildHeader(screen, selection);
  BuildHero(screen, look, 190, 400);
  // This card hangs from the screen's middle, while the hero is placed from the top and the start
  // button from the bottom.
  BestTexts best = BuildBestCard(screen, "BestCard", "BestScoreStartScreenText", "BestStatStartScreenText", look,
                                 {0.5f, 0.5f}, {0, -170});
  selection.BestScoreStartScreenText = best.score;
  selection.BestStatStartScreenText = best.stat;
  Button* start = theme::CreatePillButton(screen, "btnStartGameWithoutLevel", "Start", {0.5f, 0}, {0, 240}, {640, 170},
                                          theme::CategoryColor(look.category));
  AddPopIn(&start->Object(), 0.8f, 0.4f);
  AddWeakListener(start, selection, &LevelSelection::btnStartGameWithoutLevel);
  // btnStartGameWithoutLevel hides the screen through this field.
  selection.LevelSelectionWithoutLevels = screen;
  return screen;
}

GameObject* BuildScreenWithLevels(GameObject* root, LevelSelection& selection, const TrainingGameLook& look) {
  Image* panel = CreatePanel(root, "LevelSelectionPanelwithLevels", theme::kBackground);
  GameObject* screen = &panel->Object();
  BuildHeader(screen, selection);
  BuildHero(screen, look, 90, 240);

  CreateLabel(screen, "ChooseLevel", "Choose a level", theme::kBodySize, theme::kInkSoft, {0.5f, 1}, {0, -500},
              {700, 70});
  Text* count = Bold(CreateText(screen, "LevelCountText", "", theme::kBodySize, theme::kInk, {0.5f, 1}, {0, -570},
                                {400, 70}));
  // Left empty here; LevelSelection::Start writes the first "(n/N)" once the selected level is
  // known.
  selection.LevelCountText = count;

  // The count comes from the templates, which keeps buttons and templates the same in number and
  // order, as selectedLevel indexes both.
  const int levels = static_cast<int>(selection.levelTemplates.size());
  // Rounds up to whole rows: 10 levels give 2 rows, 11 give 3.
  const int rows = (levels + kLevelColumns - 1) / kLevelColumns;
  ScrollRect* scroll = CreateScrollView(screen, "LevelList", {0.5f, 1}, {0, -650}, {1000, 880});
  GameObject* content = scroll->content.Get();
  // The content is at least as tall as the view. Four rows need 4 * 186 + 40 = 784 and stay at
  // 880; five need 970, and the list then scrolls.
  content->Rect()->SetSizeDelta({0, std::max(880.0f, rows * (kLevelButtonSize + kLevelGap) + 40)});
  // Emptied first so that a button's place in the list equals the level index its click passes on.
  selection.LevelButtons.clear();
  for (int i = 0; i < levels; ++i) selection.LevelButtons.push_back(BuildLevelButton(content, selection, look, i));

  Button* start = theme::CreatePillButton(screen, "btnStartLevel", "Play", {0.5f, 0}, {0, 200}, {640, 170},
                                          theme::CategoryColor(look.category));
  AddWeakListener(start, selection, &LevelSelection::btnStartLevel);
  selection.LevelSelectionPanelwithLevels = screen;
  return screen;
}

// One bar of the results: caption and percentage above a non-interactive 0..100 slider.
struct BarSpec {
  // row, slider and value are object names and caption is the text shown; y is the row's offset
  // from the card's top, so it is negative.
  const char* row;
  const char* caption;
  const char* slider;
  const char* value;
  Color color;
  float y;
};

// Creates one row and hands its slider and percentage text back through the two references, which
// are the LevelSelection fields for that bar.
void BuildBar(GameObject* card, const BarSpec& spec, Ref<Slider>& bar, Ref<Text>& value) {
  GameObject* row = card->GetScene().CreateObject(spec.row, card);
  AddRect(row, {0.5f, 1}, {0, spec.y}, {840, 130});
  CreateLabel(row, "Caption", spec.caption, theme::kBodySize, theme::kInk, {0, 1}, {0, 0}, {560, 64})->alignment =
      TextAlign::MiddleLeft;
  Text* percent = Bold(CreateText(row, spec.value, "0%", theme::kBodySize, spec.color, {1, 1}, {0, 0}, {240, 64}));
  percent->alignment = TextAlign::MiddleRight;
  SliderStyle style;
  style.fill = spec.color;
  style.withHandle = false;
  style.interactable = false;
  // The slider runs from 0 to 100 and starts at 0, matching the "0%" text. The two are separate
  // objects, so whoever changes one must also set the other.
  Slider* slider = CreateSlider(row, spec.slider, {0.5f, 0}, {0, 10}, {840, 34}, 0, 100, 0, style);
  slider->interactable = false;
  bar = slider;
  value = percent;
}

}  // namespace

GameObject* BuildGameBackground(GameObject* root, const TrainingGameLook& look) {
  Image* backdrop = CreatePanel(root, "Background", theme::kBackground);
  GameObject* b = &backdrop->Object();
  const Color tint = theme::CategoryColor(look.category);
  // Two faint circles in the category colour, at opposite bottom corners; their offsets push them
  // outwards past the screen's edge.
  const struct {
    Vec2 anchor, pos;
    float size, alpha;
  } blobs[] = {{{1, 0}, {260, -260}, 900, 0.10f}, {{0, 0}, {-200, 160}, 560, 0.07f}};
  for (const auto& blob : blobs) {
    Image* circle = CreateImage(b, "Blob", Visual::MakeShape(ShapeKind::Circle, tint.WithAlpha(blob.alpha)), blob.anchor,
                                blob.pos, {blob.size, blob.size});
    circle->raycastTarget = false;
  }
  return b;
}

GameObject* BuildStartScreen(GameObject* root, LevelSelection& selection, const TrainingGameLook& look) {
  // Only one of the two screens is built, so the panel field of the other stays unset.
  return selection.hasLevels ? BuildScreenWithLevels(root, selection, look)
                             : BuildScreenWithoutLevels(root, selection, look);
}

// Builds the results screen once, hidden, and fills the finish fields of the selection. The blocks
// are stacked from the top with gaps of 30: banner 70 to 320, score card 350 to 910, bars 940 to
// 1420. A change of one height means moving the blocks below it.
GameObject* BuildResultsScreen(GameObject* root, LevelSelection& selection, const TrainingGameLook& look) {
  Image* panel = CreatePanel(root, "LevelFinishPanel", theme::kBackground);
  GameObject* screen = &panel->Object();
  const Color accent = theme::CategoryColor(look.category);

  // First layer: the points obtained, shown when the round scored.
  Image* banner = CreateImage(screen, "PrelevelFinishScreen", Visual::MakeShape(ShapeKind::RoundedRect, accent, 48),
                              {0.5f, 1}, {0, -70}, {960, 250});
  banner->shadow.enabled = true;
  banner->shadow.spread = 14;
  banner->raycastTarget = false;
  AddPopIn(&banner->Object(), 0.6f, 0.45f);
  CreateImage(&banner->Object(), "Emoji", Visual::MakeEmoji("🎉"), {0, 0.5f}, {50, 0}, {150, 150})->raycastTarget =
      false;
  Text* pre = Bold(CreateText(&banner->Object(), "PrelevelFinishScoreText", "", theme::kHeadingSize, Color::White(),
                              {1, 0.5f}, {-40, 0}, {720, 200}));
  selection.PrelevelFinishScoreText = pre;
  // The banner is a separate field from the panel, so it can be shown or hidden while the rest of
  // the results stay.
  selection.PrelevelFinishScreen = &banner->Object();

  // Score and bests.
  Image* scoreCard = theme::CreateCard(screen, "ScoreCard", {0.5f, 1}, {0, -350}, {960, 560});
  scoreCard->raycastTarget = false;
  GameObject* sc = &scoreCard->Object();
  Text* title = CreateLabel(sc, "Title", look.title, theme::kBodySize, theme::kInkSoft, {0.5f, 1}, {0, -30}, {900, 64});
  title->bold = true;
  selection.FinishScoreText =
      Bold(CreateText(sc, "FinishScoreText", "", theme::kTitleSize, theme::kInk, {0.5f, 1}, {0, -100}, {900, 100}));
  BestTexts best = BuildBestCard(sc, "Bests", "FinishBestScoreText", "FinishBestStatText", look, {0.5f, 0}, {0, 20},
                                 /*inset=*/true);
  selection.FinishBestScoreText = best.score;
  selection.FinishBestStatText = best.stat;

  // The three bars.
  Image* bars = theme::CreateCard(screen, "BarsCard", {0.5f, 1}, {0, -940}, {960, 480});
  bars->raycastTarget = false;
  GameObject* bc = &bars->Object();
  // The rows are 144 apart and 130 high, which leaves 14 between them; the last ends at 324 + 130
  // = 454 inside the card's 480.
  BuildBar(bc, {"AccuracyRow", "Accuracy", "AccuracySlider", "AccurateTextValue", theme::kGood, -36},
           selection.AccuracySlider, selection.AccurateTextValue);
  BuildBar(bc, {"InaccuracyRow", "Inaccuracy", "InaccuracySlider", "InaccurateTextValue", theme::kBad, -180},
           selection.InaccuracySlider, selection.InaccurateTextValue);
  BuildBar(bc, {"OverviewRow", "Overview", "OverviewSlider", "OverviewTextValue", theme::kPrimary, -324},
           selection.OverviewSlider, selection.OverviewTextValue);

  // Buttons: next level or play again (one of the two shows), and back to the hub.
  GameObject* nextRow = screen->GetScene().CreateObject("LevelFinishBottonButton", screen);
  AddRect(nextRow, {0.5f, 0}, {0, 320}, {640, 150});
  AddWeakListener(theme::CreatePillButton(nextRow, "btnNext", "Next level", {0.5f, 0.5f}, {0, 0}, {640, 150}, accent), selection, &LevelSelection::btnNext);
  selection.LevelFinishBottonButton = nextRow;

  GameObject* againRow = screen->GetScene().CreateObject("LevelFinishPlayAgainButton", screen);
  AddRect(againRow, {0.5f, 0}, {0, 320}, {640, 150});
  Button* again = theme::CreatePillButton(againRow, "btnRestart", "Play again", {0.5f, 0.5f}, {0, 0}, {640, 150}, accent);
  // Captures nothing: the host is looked up at the click, and without one the click does nothing.
  again->AddListener([] {
    if (GameHost* host = Host()) host->btnRestart();
  });
  // The initial state matches a running round; btnExitGame, or btnNext past the last level, swaps
  // the rows.
  againRow->SetActive(false);
  selection.LevelFinishPlayAgainButton = againRow;

  AddWeakListener(theme::CreatePillButton(screen, "btnBackFromLevelFinish", "Back", {0.5f, 0}, {0, 140}, {640, 130},
                              theme::kInkSoft), selection, &LevelSelection::btnBackFromLevelFinish);

  // Hidden only after all children are built; btnExitGame shows it through the field set below.
  screen->SetActive(false);
  selection.LevelFinishPanel = screen;
  return screen;
}

}  // namespace zv
