// Flat coloured figures (circle, square, triangle, star, ...) drawn with the runtime's vector
// shapes, so they stay crisp at any size, shared by the games that ask the player to compare
// shapes. A figure is a form and a colour; FigureVisual gives the Image content for it (polygons
// in fractions of the rect, y up), CreateFigure a centred, square Image that lets taps through
// unless the caller makes it a target. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "platform/render/visual.h"
#include "platform/ui/image.h"

namespace zv {

enum class FigureForm : std::uint8_t { Circle, Square, Triangle, Diamond, Pentagon, Hexagon, Star, Cross, Heart, Ring };
inline constexpr int kFigureFormCount = 10;

// Bright figure colours that read well on white cards and on a dark sky.
namespace figure_colors {
inline const Color kYellow = Color::Hex(0xF7C531);
inline const Color kBlue = Color::Hex(0x3D8BF7);
inline const Color kOrange = Color::Hex(0xF7873D);
inline const Color kRed = Color::Hex(0xE84A5F);
inline const Color kPurple = Color::Hex(0x9B5DE5);
inline const Color kGreen = Color::Hex(0x2BB673);
inline const Color kTeal = Color::Hex(0x14B8C4);
inline const Color kPink = Color::Hex(0xF15BB5);
}  // namespace figure_colors

struct Figure {
  FigureForm form = FigureForm::Circle;
  Color color = figure_colors::kBlue;
};

Visual FigureVisual(const Figure& figure);
// Shows `figure` on `image` (content and colour).
void ShowFigure(Image& image, const Figure& figure);
// A `size` x `size` figure centred at `position` (anchored position, centre anchor) under `parent`.
Image* CreateFigure(GameObject* parent, std::string name, const Figure& figure, Vec2 position, float size);

}  // namespace zv
