// The Ver Ev Iradaz level template: BuildSketchLevel makes the level object for one picture under
// the board (a rect "Level" stretched over it, keeping its direction under right-to-left layouts)
// with its Manager_OneLineDrawer, the picture to trace, the stroke line and the numbered points.
// DrawPictureLines draws a picture's segments as thick round lines under `parent` (also used by
// the level menu's preview). Sizes in canvas pixels. Main thread only.
#pragma once

#include <vector>

#include "games/onegosketch/manager_one_line_drawer.h"
#include "games/onegosketch/rules/picture.h"
#include "platform/render/line_renderer.h"

namespace zv {

GameObject* BuildSketchLevel(GameObject* parent, const onegosketch::Picture& picture);

std::vector<Ref<LineRenderer>> DrawPictureLines(GameObject* parent, const onegosketch::Picture& picture, float unit,
                                                float width, Color color);

}  // namespace zv
