/*
 * Registers the light-tapping game with the hub as one constant record, listed under Memory. The
 * hub data sits beside two functions, one for the help illustration and one that builds the game.
 */
#include "games/training/quickthinking/quick_thinking_descriptor.h"

#include "app/current_game.h"
#include "app/screens/how_to_play/how_to_play_lines.h"
#include "app/screens/how_to_play/illustrations.h"
#include "games/training/quickthinking/quick_thinking_game.h"

namespace zv {

// The texts repeat rules set elsewhere, such as the 50 points for a hit, so they must be changed
// together with them.
const GameDescriptor kQuickThinkingGame = {
    .card = {"QuickThinking", "Quick Thinking", "⚡", HubCategory::Memory,
             static_cast<int>(CurrentGame::QuickThinking), "QuickThinking", true},
    .howToPlayPanel = "QuickThinking",
    .howToPlay = {"One button at a time lights up.", "Tap it before it goes out: each hit scores 50 points.",
                  "The lights stay on for less and less time.", howto::kClock},
    .illustrate = howto::IllustrateQuickThinking,
    .keyScheme = KeyScheme::Prefixed,
    .remoteKey = RemoteKey::Listed,
    .tableRow = 4,
    .build = BuildQuickThinkingGame,
};

}  // namespace zv
