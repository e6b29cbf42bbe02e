// Judging the swipes of Plane Direction. A drag is classified by its vector d (release point
// minus press point, pixels, y up): shorter than kMinSwipePixels it is no swipe; Right when
// |d.x| > |d.y| and d.x > 0, Left when |d.x| > |d.y| otherwise, Up when |d.x| <= |d.y| and
// d.y > 0 (a diagonal counts as vertical), Down otherwise. A swipe is right when its name is the
// group's expected direction. Pure functions.
#pragma once

#include <optional>
#include <string_view>

#include "platform/core/math.h"

namespace zv::PlaneDirection {

enum class DraggedDirection { Up = 0, Down = 1, Right = 2, Left = 3 };

inline constexpr float kMinSwipePixels = 10;
// The expected direction while no group waits for an answer.
inline constexpr std::string_view kNoDirection = "None";

// "Up", "Down", "Right" or "Left".
std::string_view DirectionName(DraggedDirection direction);
// The heading of a direction in degrees (0 = right, counter-clockwise): 90, -90, 0, 180.
float HeadingOf(DraggedDirection direction);

// The direction of a drag, or none for a drag shorter than kMinSwipePixels.
std::optional<DraggedDirection> GetDragDirection(Vec2 drag);
// The swipe matches the expected direction (never when that is kNoDirection).
bool IsRightSwipe(DraggedDirection swipe, std::string_view currentDirection);

}  // namespace zv::PlaneDirection
