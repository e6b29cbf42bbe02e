// The templates of Match Up (root "MatchUp") and Spatial Match Up (root "SpatialMatchUp"): a
// yes/no game (games/common/yes_no_screen.h) with the instruction line (infoText) over the cards
// that the MatchUp::Manager controller deals.
#pragma once

#include "platform/core/object.h"

namespace zv {

GameObject* BuildMatchUpGame(GameObject* parent);
GameObject* BuildSpatialMatchUpGame(GameObject* parent);

}  // namespace zv
