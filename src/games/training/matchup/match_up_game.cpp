/*
 * Builds the screens of both card games through one shared function that takes a spatial flag. The
 * flag picks the keys, the wording and the set of card names, and the set-up callback passes the
 * names to the controller together with the card's place and size. The two public builders only
 * choose the flag.
 */
#include "games/training/matchup/match_up_game.h"

#include "app/current_game.h"
#include "app/theme.h"
#include "games/common/yes_no_screen.h"
#include "games/training/matchup/match_up_manager.h"
#include "games/training/matchup/rules/match_up_cards.h"
#include "platform/ui/ui_factory.h"

namespace zv {

namespace {

constexpr Vec2 kCardCentre{0, 170};
constexpr Vec2 kCardSize{500, 600};

GameObject* Build(GameObject* parent, bool spatial) {
  return BuildYesNoGame<MatchUp::Manager>(
      parent,
      {.key = spatial ? "SpatialMatchUp" : "MatchUp",
       .gameName = static_cast<int>(spatial ? CurrentGame::SpatialMatchUp : CurrentGame::MatchUp),
       .category = theme::kSpeed,
       .controllerName = spatial ? "SpatialMatchUpManager" : "MatchUpManager",
       .tagline = spatial ? "Is the circle in the same place as before?" : "Same symbol as the card before?",
       .yesLabel = "Yes",
       .noLabel = "No"},
      [spatial](YesNoGame& game, MatchUp::Manager& manager) {
        Text* info = CreateText(game.panel, "infoText", " ", theme::kBodySize, theme::kInk, {0.5f, 0.5f}, {0, 590},
                                {940, 130});
        info->bold = true;
        info->bestFit = true;
        info->minFontSize = theme::kMinTextSize;
        info->richText = false;
        manager.infoText = info;
        // The flag and the card names must change together: the controller reads a card's index as
        // a grid place when isSpatial is set and as a row of the emoji table otherwise, so names
        // from the other set would not fit the faces drawn.
        manager.isSpatial = spatial;
        manager.CardSymbols = spatial ? MatchUp::CirclePlaceNames() : MatchUp::SymbolNames();
        manager.cardCentre = kCardCentre;
        manager.cardSize = kCardSize;
        manager.vibratesOnWrong = true;
        manager.firstQuestionDelay = 0;
        manager.nextQuestionDelay = 0;
      });
}

}  // namespace

GameObject* BuildMatchUpGame(GameObject* parent) { return Build(parent, false); }
GameObject* BuildSpatialMatchUpGame(GameObject* parent) { return Build(parent, true); }

}  // namespace zv
