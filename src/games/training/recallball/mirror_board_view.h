// The objects of a Recall the Ball board: a card (the Manager, laid out the same in every
// language) with the size × size cells ("Cell<n>", tagged "Cell", each with its hidden path
// mark "LightTrace"), the 4 × size lights around them ("Light<n>", tagged "Light": a bulb, the
// "On" glow of the source with an arrow into the board, the "Arrived" glow of the light the ball
// leaves by, a box-shaped 3D hit area, myCells, a disabled Reflection and the tap), and the
// templates of the mirror bar ("Bar", tagged "Bar", a thin 3D box and its BarFade) and of the
// ball ("Ball", a 3D trigger with its BallMover). Cell and light numbers are the rules' (rules/
// mirror_board.h). `width` is the card's width in the parent's units. Main thread only.
#pragma once

#include "games/training/recallball/rules/trials.h"
#include "platform/core/object.h"

namespace zv::RecallTheBall {

class Manager;

Manager* BuildMirrorBoard(GameObject* parent, const BoardTemplate& tmpl, Vec2 centre, float width, Color accent);

}  // namespace zv::RecallTheBall
