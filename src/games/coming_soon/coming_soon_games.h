// The games not built yet: each has its hub card, how-to-play panel, remote-configuration key and
// table row, but no template, so its card shows "Coming soon". A game moves its descriptor into
// its own folder when it is built.
#pragma once

#include "app/game_descriptor.h"

namespace zv::coming_soon {


}  // namespace zv::coming_soon
