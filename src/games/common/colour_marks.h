// The shapes the colour-blind mode draws on pieces whose kind is told by colour: one distinct
// glyph per kind (dot, square, triangle, star, plus, ...), drawn with the runtime's vector shapes
// so it stays crisp at any size, in the ink that contrasts with the piece's colour. Mark `index`
// pairs with colour `index` of colour_palettes::ColourBlindPieces. Main thread only for the
// builders; ColourMarkVisual is pure.
#pragma once

#include <string>

#include "games/common/colour_palettes/colour_palettes.h"
#include "platform/core/object.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/image.h"

namespace zv {

inline constexpr int kColourMarkCount = colour_palettes::kColourBlindPieceCount;
inline constexpr const char* kColourMarkName = "ColourMark";

// Glyph `index` (wrapping) in `ink`, filling its rect.
Visual ColourMarkVisual(int index, Color ink);

// Colour-blind piece colour `index` and the ink of its mark.
Color ColourBlindColour(int index);
Color ColourMarkInk(int index);

// True when the scene runs in colour-blind mode.
bool ColourBlindMode(const Scene& scene);

// A world mark: a child "ColourMark" of `piece` drawn at `order`, `size` wide, showing `index`.
SpriteRenderer* AddColourMark(GameObject* piece, int index, float size, int order);
void ShowColourMark(SpriteRenderer& mark, int index);

// A canvas mark: a child "ColourMark" Image of `parent`, `size` square at `position` (anchored
// at `anchor`), showing `index` in `ink`; it lets taps through.
Image* AddColourMarkImage(GameObject* parent, int index, Color ink, Vec2 anchor, Vec2 position, float size);

}  // namespace zv
