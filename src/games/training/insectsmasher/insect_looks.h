// The art of Zezuri Zidorur, drawn with emoji and the theme's shapes:
//   - an insect (BuildInsect): the root "Insect" (a clear touch target kInsectTouchSize across, with
//     its DestroyInsect) and its first child "Body", turned so the glyph's head points up, with
//     the glyph "Art" and the hidden "Splat", and an Animator with the states "walk" (the default:
//     the glyph wiggles as it crawls) and "death1" (it squashes and fades, the splat pops and
//     fades by kDeathSeconds); it pops in when it enters;
//   - the plate (BuildPlate): "Plate", a white dish whose children "0" to "7" are its pictures,
//     from a full plate of food to the last cake with crumbs all round;
//   - WobblePlate: the plate's short punch when an insect takes a bite.
// Sizes are canvas pixels. Main thread only.
#pragma once

#include <vector>

#include "platform/core/scene.h"

namespace zv::InsectSmasher {

inline constexpr float kInsectSize = 128;
inline constexpr float kInsectTouchSize = 165;

// One template per kind of insect.
std::vector<Template> InsectTemplates();
GameObject* BuildInsect(GameObject* parent, int kind);

GameObject* BuildPlate(GameObject* parent, Vec2 centre, float diameter);
void WobblePlate(GameObject& plate);

}  // namespace zv::InsectSmasher
