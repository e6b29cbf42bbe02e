// The Dodir Food template (root "DodirFood"): a yes/no game (games/common/yes_no_screen.h) with
// its question line over the letter cards that the DodirFood::Manager controller deals.
#pragma once

#include "platform/core/object.h"

namespace zv {

GameObject* BuildDodirFoodGame(GameObject* parent);

}  // namespace zv
