// The Shape Judgement game's template: the game root (named "ShapeJudgment") with its
// LevelSelection (start and results screens), the hidden Gameplaypanel (the row's five places,
// the two compared ones marked, and the yes/no answer buttons) and above it the
// ShapeJudgement::Manager controller ("ShapeJudgementManager"), whose object holds the cards and
// the tick and cross marks.
#pragma once

#include "platform/core/object.h"

namespace zv {

GameObject* BuildShapeJudgementGame(GameObject* parent);

}  // namespace zv
