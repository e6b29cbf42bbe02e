/*
 * Builds a tappable card and decides what a tap does. BuildGameCard lays a tile, title and accent
 * bar on the card, and BuildSoonBadge adds a badge whose visibility a small component on the card
 * keeps up to date. The tap listener passes the game to OpenHubGame, which looks for a descriptor
 * by key and does not consult the badge.
 */
#include "app/screens/hub/game_card.h"

#include <string>

#include "app/game_descriptor.h"
#include "app/game_manager.h"
#include "app/screens/settings/settings_widgets.h"
#include "app/sound_manager.h"
#include "app/theme.h"
#include "app/ui_texts.h"
#include "localization/change_text.h"
#include "platform/core/rect_transform.h"
#include "platform/core/resources.h"
#include "platform/ui/ui_factory.h"

namespace zv::hub_ui {

namespace {

constexpr float kTileHeight = 190;
constexpr float kInset = 22;
constexpr float kTitleBottom = 50;
// The title reaches from 50 to 126 above the card's bottom; at a height of 340 the tile ends at
// 340 - 22 - 190 = 128, just above it.
constexpr float kTitleHeight = 76;

// Stretches `o` across the card's width (inset on both sides), between `bottom` and `top` measured
// from the card's edge at anchor height `anchorY` (0 bottom, 1 top), so it follows the cell size.
void StretchAcross(GameObject& o, float anchorY, float bottom, float top) {
  RectTransform* rect = o.Rect();
  // With both anchors on one height, the offsets set an inset horizontally but an absolute height
  // vertically: a 474 wide cell gives 430.
  rect->SetAnchors({0, anchorY}, {1, anchorY});
  rect->SetOffsets({kInset, bottom}, {-kInset, top});
}

// Shows its object while `resource` is not registered (checked each time the card shows).
class ComingSoonBadge : public Component {
 public:
  std::string resource;
  Ref<GameObject> badge;

 protected:
  void OnEnable() override {
    // Runs only on enable, so a resource registered while the card is showing is noticed the next
    // time it is enabled.
    if (GameObject* b = badge.Get()) b->SetActive(!Resources::Has(resource));
  }
};

void BuildSoonBadge(GameObject* card, GameObject* tile, const HubGame& game) {
  Image* badge = settings_ui::CreateDecor(tile, "Soon", Visual::MakeShape(ShapeKind::RoundedRect, theme::kInk.WithAlpha(0.55f), 24),
                                          {1, 1}, {-8, -8}, {292, 44});
  // Readable size (28 px on the canvas); room for the longest translation ("Bientôt disponible").
  Text* label = CreateLabel(&badge->Object(), "Text", texts::kComingSoon, kMinCanvasFontSize, Color::White(),
                            {0.5f, 0.5f}, {0, 0}, {280, 42});
  label->bold = true;
  label->wrap = false;
  label->keepsSize = true;  // the badge is sized to its tile
  // The watcher sits on the card, not on the badge: a badge that had switched itself off would get
  // no OnEnable to bring it back.
  auto* watcher = card->AddComponent<ComingSoonBadge>();
  watcher->resource = game.resource;
  watcher->badge = &badge->Object();
}

}  // namespace

void OpenHubGame(GameManager& gm, const HubGame& game) {
  if (const GameDescriptor* descriptor = FindGameByKey(game.key)) {
    gm.OpenGame(*descriptor);
    return;
  }
  // The click is played here for the message branch only, not before OpenGame.
  PlayClickSound();
  gm.ShowMessage(texts::kComingSoon);
}

Button* BuildGameCard(GameObject* grid, GameManager& gm, const HubGame& game, Color accent) {
  Image* cardImage = theme::CreateCard(grid, game.key, {0, 1}, {0, 0}, kCardSize, 44);
  cardImage->raycastTarget = true;
  GameObject* card = &cardImage->Object();
  auto* button = card->AddComponent<Button>();
  button->pressedScale = 0.96f;
  button->colors.pressed = Color::Hex(0xE8ECF6);

  Image* tile = settings_ui::CreateDecor(card, "Tile", Visual::MakeShape(ShapeKind::RoundedRect, accent.WithAlpha(0.14f), 32),
                                         {0.5f, 1}, {0, -kInset}, {kCardSize.x - 2 * kInset, kTileHeight});
  // Replaces the fixed width given at creation, so the tile follows the cell.
  StretchAcross(tile->Object(), 1, -kInset - kTileHeight, -kInset);
  settings_ui::CreateDecor(&tile->Object(), "Art", Visual::MakeEmoji(game.emoji), {0.5f, 0.5f}, {0, -20}, {104, 104});
  BuildSoonBadge(card, &tile->Object(), game);

  Text* title = CreateLabel(card, "Title", game.title, 38, theme::kInk, {0.5f, 0}, {0, kTitleBottom},
                            {kCardSize.x - 2 * kInset - 8, kTitleHeight});
  StretchAcross(title->Object(), 0, kTitleBottom, kTitleBottom + kTitleHeight);
  title->bold = true;
  // Without wrapping, a long title shrinks on its single line from 38 down to 24 at the least.
  title->bestFit = true;
  title->minFontSize = 24;
  title->wrap = false;
  settings_ui::CreateDecor(card, "Accent", Visual::MakeShape(ShapeKind::RoundedRect, accent, 5), {0.5f, 0}, {0, 28},
                           {72, 10});

  // The manager is held by Ref and checked at each tap, but the game is kept as a plain address,
  // so `game` must outlive the button. Pass a lasting catalog entry, not a temporary copy.
  button->AddListener([hub = Ref<GameManager>(&gm), game = &game] {
    if (GameManager* target = hub.Get()) OpenHubGame(*target, *game);
  });
  return button;
}

}  // namespace zv::hub_ui
