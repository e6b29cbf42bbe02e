// The word search play screen, its word labels and the level-complete panel.
#include "app/theme_panels.h"
#include "games/common/solved_level.h"
#include "games/wordsearch/word_search_board.h"
#include "games/wordsearch/word_search_gameplay.h"
#include "games/wordsearch/word_search_screens.h"
#include "hub/pop_in.h"
#include "localization/change_text.h"
#include "platform/core/rect_transform.h"
#include "platform/core/scene.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/ui_factory.h"

namespace zv {

namespace {

using namespace wordsearch_look;

// The board sits centred in its card, which leaves a rim of 25 on each side.
constexpr float kBoardSize = 980;
constexpr float kBoardCard = 1030;
constexpr float kBodyHeight = 1660;
// Four cells of 236 and three gaps of 12 make 980, so the word bank is exactly as wide as the
// board.
constexpr Vec2 kBankCell{236, 92};
constexpr float kBankGap = 12;

// Fixes the order of button, gameplay and method for the calls below; the method's type is
// deduced, so handlers with different signatures can pass through.
template <class F>
void OnClick(Button* button, WordSearchGameplay& play, F method) {
  AddWeakListener(button, play, method);
}

// Builds the fixed top row on the screen itself, not in the body, and stores in the gameplay the
// hint button and the texts it has to change later.
void BuildHeader(GameObject* screen, WordSearchGameplay& play) {
  OnClick(theme::CreateIconButton(screen, "btnHome", theme::kIconHome, {0, 1}, {48, -56}, 120, theme::kSurface,
                                  kAccentDeep),
          play, &WordSearchGameplay::Home);
  OnClick(theme::CreateIconButton(screen, "btnRestart", theme::kIconRedo, {1, 1}, {-48, -56}, 120, theme::kSurface,
                                  kAccentDeep),
          play, &WordSearchGameplay::Restart);

  // The restart button covers 48 to 168 from the right edge, so an offset of 190 leaves a gap of
  // 22 between the two.
  Button* hint = theme::CreateIconButton(screen, "btnHint", "\xEF\x83\xAB" /* lightbulb */, {1, 1}, {-190, -56}, 120,
                                         theme::kGold, Color::White());
  OnClick(hint, play, &WordSearchGameplay::Hint);
  // The count rides on the button's top-right rim, clear of the bulb.
  Image* badge = CreateImage(&hint->Object(), "HintCount", Visual::MakeShape(ShapeKind::Circle, kAccentDeep),
                             {1, 1}, {14, 14}, {50, 50});
  badge->raycastTarget = false;
  Text* count = CreateText(&badge->Object(), "textHint", "0", 28, Color::White());
  count->Object().Rect()->Stretch();
  count->bold = true;
  play.hintButton = &hint->Object();
  play.hintText = count;

  Text* level = CreateText(screen, "textLevelNumber", "", theme::kHeadingSize, theme::kInk, {0.5f, 1}, {0, -60},
                           {520, 80});
  level->bold = true;
  play.levelText = level;
  // The pill ends 204 below the top of the screen and the body starts at 228, so a taller pill
  // would run into the board.
  Image* pill = CreateImage(screen, "ScorePill", Visual::MakeShape(ShapeKind::RoundedRect, kAccentPale, 32),
                            {0.5f, 1}, {0, -140}, {260, 64});
  pill->raycastTarget = false;
  CreateText(&pill->Object(), "Star", theme::kIconStar, 34, theme::kGold, {0, 0.5f}, {44, 0}, {50, 50});
  Text* score = CreateText(&pill->Object(), "score", "0", theme::kSmallSize, kAccentDeep, {0.5f, 0.5f}, {22, 0},
                           {180, 60});
  score->bold = true;
  play.scoreText = score;
}

// Makes the card, the touch area on it and the layers the board draws into. The board component
// sits on the touch area, so both share one rectangle.
WordSearchBoard* BuildBoard(GameObject* body) {
  Image* card = theme::CreateCard(body, "BoardCard", {0.5f, 1}, {0, 0}, {kBoardCard, kBoardCard}, 44);
  card->raycastTarget = false;
  card->Object().Rect()->SetKeepsDirection(true);
  // The image is clear because it is there to receive touches, not to be seen; the card behind it
  // and the selection band let them through.
  Image* area = CreateImage(&card->Object(), "Board", Visual::MakeShape(ShapeKind::Rect, Color::Clear()),
                            {0.5f, 0.5f}, {0, 0}, {kBoardSize, kBoardSize});
  area->raycastTarget = true;
  GameObject* a = &area->Object();
  a->Rect()->SetKeepsDirection(true);
  auto* board = a->AddComponent<WordSearchBoard>();
  board->boardSize = kBoardSize;
  // Each layer has the size and centre of the board, so one cell position is valid in all of them.
  auto layer = [&](const char* name) {
    GameObject* o = a->GetScene().CreateObject(name, a);
    AddRect(o, {0.5f, 0.5f}, {0, 0}, {kBoardSize, kBoardSize});
    return o;
  };
  // The order of creation is the drawing order: hints lowest, then found bands, the live selection
  // band, and the letters on top. Moving the cells up would let the bands cover the letters.
  board->hintLayer = layer("Hints");
  board->foundLayer = layer("Found");
  Image* band = CreateImage(a, "SelectionBand", Visual::MakeShape(ShapeKind::RoundedRect, theme::kPrimary, 40));
  band->raycastTarget = false;
  // Starts hidden, since nothing is selected on a new board.
  band->Object().SetActive(false);
  board->selectionBand = band;
  board->cellLayer = layer("Cells");
  return board;
}

// The bubble for the letters being selected. It starts 14 below the board card and is 92 high, so
// it ends at 1136, and the bank at 1150 keeps the same gap of 14.
void BuildBubble(GameObject* body, WordSearchGameplay& play) {
  Image* bubble = CreateImage(body, "SelectedLetters", Visual::MakeShape(ShapeKind::RoundedRect, kAccent, 46),
                              {0.5f, 1}, {0, -kBoardCard - 14}, {640, 92});
  bubble->raycastTarget = false;
  bubble->shadow.enabled = true;
  Text* letters = CreateText(&bubble->Object(), "Text", "", 54, Color::White());
  letters->Object().Rect()->Stretch(8);
  letters->bold = true;
  // Long words shrink to fit the 640 wide bubble, but not below size 30.
  letters->bestFit = true;
  letters->minFontSize = 30;
  // Keeps the selected letters in their left-to-right order when the layout is mirrored.
  bubble->Object().Rect()->SetKeepsDirection(true);
  bubble->Object().SetActive(false);
  play.bubble = &bubble->Object();
  play.bubbleImage = bubble;
  play.bubbleText = letters;
}

// The bank takes what is left of the body below the bubble: 1660 - 1150 = 510. Five rows need 5 x
// 92 + 4 x 12 = 508, so 20 words fit; more would run past the bottom of the body.
void BuildBank(GameObject* body, WordSearchGameplay& play) {
  GameObject* bank = body->GetScene().CreateObject("WordBank", body);
  const float top = kBoardCard + 120;
  AddRect(bank, {0.5f, 1}, {0, -top}, {4 * kBankCell.x + 3 * kBankGap, kBodyHeight - top});
  bank->Rect()->SetKeepsDirection(true);  // words read left to right in every language
  auto* grid = bank->AddComponent<GridLayoutGroup>();
  grid->cellSize = kBankCell;
  grid->spacing = {kBankGap, kBankGap};
  grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  grid->constraintCount = 4;
  grid->childAlignment = TextAlign::UpperCenter;
  play.bankParent = bank;
  // The gameplay makes its labels through this pointer, so it does not depend on how a label is
  // built.
  play.bankLabel = BuildWordSearchBankLabel;
}

}  // namespace

// The outer object is named after the word and is all the caller gets back; the word's text and
// the hidden tick are its children, named "Text" and "Tick".
GameObject* BuildWordSearchBankLabel(GameObject* parent, const std::string& word) {
  Image* face = CreateImage(parent, word, Visual::MakeShape(ShapeKind::RoundedRect, theme::kSurface, 46), {0.5f, 0.5f},
                            {}, kBankCell);
  face->raycastTarget = false;
  face->shadow.enabled = true;
  face->shadow.spread = 3;
  face->shadow.offset = {0, -3};
  Text* text = CreateText(&face->Object(), "Text", word, theme::kSmallSize, theme::kInk);
  // An inset of 10 leaves 216 of the 236 for the word, which shrinks down to size 22 if it is
  // longer.
  text->Object().Rect()->Stretch(10);
  // Under larger text the grown word keeps clear of the found tick in the corner.
  if (parent->GetScene().Accessibility().largerText) text->Object().Rect()->SetOffsets({58, 10}, {-58, -10});
  text->bold = true;
  text->bestFit = true;
  text->minFontSize = 22;
  // The tick covers 20 to 52 from the right edge, so the inset of 58 used for larger text clears
  // it by 6. That inset is the same on both sides to keep the word centred.
  Text* tick = CreateText(&face->Object(), "Tick", theme::kIconCheck, 26, Color::White(), {1, 1}, {-20, -20}, {32, 32});
  tick->Object().SetActive(false);
  return &face->Object();
}

// Builds the header, then the body with board, bubble and bank, and stores each part in the
// gameplay. The parts that show only at times, the bubble and the toast, are left inactive.
GameObject* BuildWordSearchPlayScreen(GameObject* root, WordSearchGameplay& play) {
  Image* backdrop = CreatePanel(root, "PlayScreen", theme::kBackground);
  backdrop->raycastTarget = true;
  GameObject* screen = &backdrop->Object();
  play.playScreen = screen;
  BuildHeader(screen, play);
  GameObject* body = screen->GetScene().CreateObject("Body", screen);
  AddRect(body, {0.5f, 1}, {0, -228}, {kBoardCard, kBodyHeight});
  play.board = BuildBoard(body);
  // The toast belongs to the screen and is anchored to its bottom edge, so its place does not
  // depend on the body. Being created after the body, it lies over the bank.
  Image* toast = CreateImage(screen, "BonusToast", Visual::MakeShape(ShapeKind::RoundedRect, theme::kGood, 40),
                             {0.5f, 0}, {0, 50}, {620, 80});
  toast->raycastTarget = false;
  CreateLabel(&toast->Object(), "Text", "Bonus word! +1 hint", theme::kSmallSize, Color::White())
      ->Object().Rect()->Stretch(8);
  AddPopIn(&toast->Object(), 0.8f, 0.2f);
  toast->Object().SetActive(false);
  play.bonusToast = &toast->Object();
  BuildBubble(body, play);
  BuildBank(body, play);
  return screen;
}

// The modal yields two objects: the card, which holds the content, and the panel around it, which
// comes back through the last argument. The panel is the one stored and returned, so that showing
// or hiding it covers the card too.
GameObject* BuildWordSearchCompletePanel(GameObject* root, WordSearchGameplay& play) {
  GameObject* panel = nullptr;
  Image* card = theme::CreateModal(root, "levelCompleteScreen", {900, 960}, &panel);
  GameObject* c = &card->Object();
  AddPopIn(c, 0.85f, 0.3f);
  theme::CreatePanelBadge(c, "Badge", theme::kIconTrophy, theme::kGold);
  theme::CreatePanelTitle(c, "Title", "Level complete", 260);
  CreateLabel(c, "ScoreCaption", "Score", theme::kBodySize, theme::kInkSoft, {0.5f, 1}, {0, -370}, {600, 60});
  Text* score = CreateText(c, "completeScore", "0", theme::kTitleSize, kAccentDeep, {0.5f, 1}, {0, -440}, {600, 100});
  score->bold = true;
  play.completeScoreText = score;
  // The last argument is the button's distance down the card; 590 and 740 keep the two 150 apart
  // and below the score, which ends at 540.
  OnClick(theme::CreatePanelButton(c, "btnNextLevel", "Next level", theme::PanelAction::Continue, 590), play,
          &WordSearchGameplay::NextLevel);
  OnClick(theme::CreatePanelButton(c, "btnHome", "Home", theme::PanelAction::Leave, 740), play,
          &WordSearchGameplay::Home);
  ActOncePerShow(*panel);
  play.levelCompleteScreen = panel;
  return panel;
}

}  // namespace zv
