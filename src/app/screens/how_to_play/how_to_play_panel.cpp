/*
 * Assembles a how-to-play card from two sources that must both know the game: the content list
 * gives lines and illustration, the hub catalog gives title, emoji and category. The accent colour
 * comes from the category and runs through badge, stage, step dots and buttons. Vertical positions
 * are distances from the card's top, negated when used, so the header, stage and lines depend on
 * the shared constants below.
 */
#include "app/screens/how_to_play/how_to_play_panel.h"

#include <string>

#include "app/current_game.h"
#include "app/game_catalog.h"
#include "app/game_manager.h"
#include "app/how_to_play_panels.h"
#include "app/screens/how_to_play/how_to_play_content.h"
#include "app/screens/how_to_play/tutorial_stage.h"
#include "app/theme.h"
#include "app/theme_panels.h"
#include "hub/pop_in.h"
#include "localization/change_text.h"
#include "platform/ui/shared_best_fit.h"
#include "platform/ui/ui_factory.h"

namespace zv::howto {

namespace {

// The game's badge sits inside the card (as every panel's badge, theme_panels.h): the content
// starts kBadgeRoom lower.
constexpr float kBadgeRoom = 140;
constexpr Vec2 kCardSize{940, 1430 + kBadgeRoom};
constexpr Vec2 kTop{0.5f, 1};
constexpr float kStageTop = 205 + kBadgeRoom;
// The lines start 30 below the stage, so a taller stage leaves them less room before kLinesBottom.
constexpr float kLinesTop = kStageTop + TutorialStage::kSize.y + 30;
constexpr float kLinesBottom = 1225 + kBadgeRoom;
constexpr float kLineHeight = 112;
constexpr float kLineGap = 10;

const HubGame* CatalogEntry(int game) {
  for (const HubGame& g : HubGames())
    if (g.currentGame == game) return &g;
  return nullptr;
}

// The category serves as an index into HubCategories(), so a catalog entry must hold a valid one.
Color AccentOf(const HubGame& entry) {
  return theme::CategoryColor(HubCategories()[static_cast<size_t>(entry.category)].colorIndex);
}

// The manager is looked up at each click and not captured, so a panel holds no pointer to it and a
// click without a manager does nothing.
void OnClick(Button* button, void (GameManager::*operation)()) {
  button->AddListener([operation] {
    if (GameManager* gm = GameManager::Instance.Get()) (gm->*operation)();
  });
}

void BuildHeader(GameObject* card, const HubGame& entry, Color accent) {
  Image* badge = CreateImage(card, "Badge", Visual::MakeShape(ShapeKind::Circle, accent), kTop,
                             {0, -theme::kPanelBadgeTop}, {150, 150});
  badge->shadow.enabled = true;
  badge->shadow.spread = 10;
  badge->shadow.color = {0.12f, 0.16f, 0.3f, 0.2f};
  Image* emoji = CreateImage(&badge->Object(), "Emoji", Visual::MakeEmoji(entry.emoji), {0.5f, 0.5f}, {}, {88, 88});
  emoji->preserveAspect = true;

  Text* title = CreateLabel(card, "Title", entry.title, theme::kHeadingSize, theme::kInk, kTop, {0, -95 - kBadgeRoom}, {860, 90});
  title->bold = true;
  title->bestFit = true;
  title->minFontSize = 40;
}

void BuildInstructions(GameObject* card, const HowToPlayContent& content, Color accent) {
  auto* steps = card->AddComponent<SharedBestFit>();  // the steps of one panel share one size
  steps->maxFontSize = 38;
  int count = 0;
  for (const char* line : content.lines) count += line ? 1 : 0;
  // Height of all lines with the gaps between them: three lines give 3 * 112 + 2 * 10 = 356.
  const float block = count * kLineHeight + (count - 1) * kLineGap;
  // Half of the space left over goes above the block, so two lines sit centred in the same area
  // that four would fill.
  float y = -(kLinesTop + (kLinesBottom - kLinesTop - block) * 0.5f);
  int number = 0;
  for (const char* line : content.lines) {
    if (!line) continue;
    ++number;
    const std::string suffix = std::to_string(number);
    // The dot is 64 high in a line of 112, so it is lowered by 24 to sit level with the middle of
    // its text.
    Image* dot = CreateImage(card, "Step" + suffix, Visual::MakeShape(ShapeKind::Circle, accent), kTop,
                             {-388, y - (kLineHeight - 64) * 0.5f}, {64, 64});
    Text* digit = CreateText(&dot->Object(), "Number", suffix, 34, Color::White(), {0.5f, 0.5f}, {}, {64, 64});
    digit->bold = true;
    Text* label = CreateLabel(card, "Line" + suffix, line, 38, theme::kInk, kTop, {40, y}, {760, kLineHeight});
    label->alignment = TextAlign::MiddleLeft;
    label->bestFit = true;
    label->minFontSize = 28;
    // Registered with the shared fit so that one long line shrinks its neighbours too.
    steps->texts.emplace_back(label);
    y -= kLineHeight + kLineGap;
  }
}

}  // namespace

GameObject* BuildHowToPlayPanel(GameObject* parent, int game) {
  const HowToPlayContent* content = FindHowToPlayContent(game);
  const HubGame* entry = CatalogEntry(game);
  // This also guards the `game - 1` index below, because a value without content never reaches it.
  if (!content || !entry) return nullptr;
  const Color accent = AccentOf(*entry);

  GameObject* root = nullptr;
  Image* card = theme::CreateModal(parent, HowToPlayPanelNames()[static_cast<size_t>(game - 1)], kCardSize, &root);
  GameObject* cardObject = &card->Object();
  AddPopIn(cardObject, 0.9f, 0.25f, /*unscaled=*/true);

  BuildHeader(cardObject, *entry, accent);

  // The illustration adds its props and motion first; Finish then closes the stage under the
  // game's tutorial name.
  TutorialStage stage(cardObject, kTop, {0, -kStageTop}, accent);
  content->illustrate(stage);
  stage.Finish(std::string(CurrentGameName(game)) + "Tutorial");

  // Centre of the replay button: 16 in from the stage's right edge plus 48, half of the button's
  // 96.
  const float corner = TutorialStage::kSize.x * 0.5f - 16 - 48;
  Button* replay = theme::CreateIconButton(cardObject, "replayAnimation", theme::kIconRedo, kTop,
                                           {corner, -kStageTop - 16}, 96, theme::kSurface, accent);
  OnClick(replay, &GameManager::replayAnimation);

  BuildInstructions(cardObject, *content, accent);

  Button* close = theme::CreatePillButton(cardObject, "btnHowToPlay", "Got it!", {0.5f, 0}, {0, 50}, {520, 124},
                                          accent);
  OnClick(close, &GameManager::btnHowToPlay);
  return root;
}

}  // namespace zv::howto
