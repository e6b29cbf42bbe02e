// The pieces of a Coffee Maker level object on the canvas: BuildLevel creates the object of
// level `index` (rules/coffee_levels.h) under `parent`: its Manager, the order slots at the top
// ("Order<i>", rules' slot order), the filling machines on the counter ("Filler<i>", each with its
// children "Cup" where the cup stands, "Button" its fill button, "CorrectFill" and "OverFill" its
// fill lights) and the ingredient buttons of the level at the bottom ("btnIngredient<i>").
// Every machine of a level fits across the counter (at most four), so the counter needs no
// sliding views. Main thread only.
#pragma once

#include "platform/core/scene.h"

namespace zv::CoffeeMaker {

GameObject* BuildLevel(GameObject* parent, int index);
// The colour of the liquid of ingredient `ingredient` (index into Ingredients()).
Color IngredientLiquid(int ingredient);
// The thrown-away effect where `cup` stood, shown under `parent`; it removes itself.
void ShowThrownAway(GameObject& parent, const GameObject& cup);

}  // namespace zv::CoffeeMaker
