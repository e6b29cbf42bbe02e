// The games not built yet: each has its hub card, how-to-play panel, remote-configuration key and
// table row, but no template, so its card shows "Coming soon". A game moves its descriptor into
// its own folder when it is built.
#pragma once

#include "app/game_descriptor.h"

namespace zv::coming_soon {

extern const GameDescriptor kMemoryPathsGame;
extern const GameDescriptor kRecallBallGame;
extern const GameDescriptor kShapeJudgmentGame;
extern const GameDescriptor kCoffeeMakerGame;
extern const GameDescriptor kPackUpGame;
extern const GameDescriptor kMatchUpGame;
extern const GameDescriptor kSpatialMatchUpGame;
extern const GameDescriptor kDodirFoodGame;
extern const GameDescriptor kLaserBallsGame;
extern const GameDescriptor kIdenticalCardsGame;
extern const GameDescriptor kTwistHolesGame;
extern const GameDescriptor kSpaceShapesGame;

}  // namespace zv::coming_soon
