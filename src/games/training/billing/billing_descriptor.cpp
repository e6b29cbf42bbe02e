/*
 * Describes Billing to the app as one constant: its card, instructions, illustration, key settings
 * and the function that builds it.
 */
#include "games/training/billing/billing_descriptor.h"

#include "app/current_game.h"
#include "app/screens/how_to_play/how_to_play_lines.h"
#include "app/screens/how_to_play/illustrations.h"
#include "games/training/billing/billing_game.h"

namespace zv {

// The named fields must stay in the order GameDescriptor declares them, or this does not compile.
// Manager::TableOrder returns tableRow from here, so the number is kept in one place.
const GameDescriptor kBillingGame = {
    .card = {"Billing", "Billing", "🧾", HubCategory::Maths, static_cast<int>(CurrentGame::Billing), "Billing",
             true},
    .howToPlayPanel = "Billing",
    .howToPlay = {"The bill shows what each person owes and the total.",
                  "Your amount is missing: it is the total minus the others.", "Tap the right amount: 50 points.",
                  howto::kClock},
    .illustrate = howto::IllustrateBilling,
    .keyScheme = KeyScheme::Prefixed,
    .remoteKey = RemoteKey::Listed,
    .tableRow = 14,
    .build = BuildBillingGame,
};

}  // namespace zv
