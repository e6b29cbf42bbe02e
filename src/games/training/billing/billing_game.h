// The Billing game's template: the game root (named "Billing") with its LevelSelection (start and
// results screens) and the Billing::Manager controller, under which each bill appears.
#pragma once

#include "platform/core/object.h"

namespace zv {

GameObject* BuildBillingGame(GameObject* parent);

}  // namespace zv
