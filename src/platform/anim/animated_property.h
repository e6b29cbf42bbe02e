// Writes one sampled clip value into an object or its renderer (used by the Animator).
#pragma once

#include "platform/anim/animation_clip.h"

namespace zv {

class GameObject;
class Renderer;

// `renderer` may be null: colour and fill tracks then do nothing.
void ApplyAnimatedProperty(GameObject& object, Renderer* renderer, AnimProperty property, float value);

}  // namespace zv
