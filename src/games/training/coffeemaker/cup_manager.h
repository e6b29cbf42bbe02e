// CoffeeMaker::CupManager: one per cup (tagged "Cup", named "Cup"), standing on a filling machine.
// A cup is empty, then holds one ingredient (its machine's fill button usable), then two; then it
// fills (the small pair of fill images for one portion, the large pair for two) until it is
// served or thrown away. Served and thrown-away cups take no more taps. BuildCup draws it: a mug
// with its handle, the liquid at the small and large levels and their overflow, the ingredients'
// pictures, the marks (selected ring, the small and large fill lines), the pouring stream and the
// served animation. Main thread only.
#pragma once

#include "games/training/coffeemaker/rules/coffee_orders.h"
#include "platform/core/scene.h"
#include "platform/ui/image.h"

namespace zv::CoffeeMaker {

inline constexpr const char* kCupName = "Cup";
inline constexpr const char* kCupTag = "Cup";

class CupManager : public Component {
 public:
  int filler = 0;  // the machine it stands on
  Cup recipe;      // the ingredients put in (indices into the level's list)
  bool filling = false;
  bool gone = false;  // served or thrown away
  float fillSeconds = 0;
  int Score = 0;

  Ref<Image> Ingredient1, Ingredient2;
  Ref<GameObject> imgSelected, imgAddedShort, imgAddedLong;
  Ref<GameObject> SmallCupAnimation, LargeCupAnimation;
  Ref<GameObject> RightAnimation_Small, RightAnimation_Large;
  Ref<Image> imgFilled_Small, imgFilled_Large, imgOverFill_Small, imgOverFill_Large;
  Ref<Image> imgFill, imgOverfill;  // the pair of the size being filled
  Ref<GameObject> Spill;            // the puddle under an overflowing cup

  void SelectCup();
  // The marks of a cup that is not selected: the small fill line.
  void Unselect();
  // False (nothing changes) while filling, gone or holding two ingredients.
  bool AddIngredient(int ingredient, const char* glyph, Color liquid);
  void StartFilling();
  // The fill `dt` seconds on.
  void Advance(float dt);
  Fill CurrentFill() const { return FillAfter(fillSeconds); }
  void ShowRightAnimation();
};

// A new empty cup under `spot` (its machine's cup spot), its marks hidden.
CupManager* BuildCup(GameObject* spot, int filler);

}  // namespace zv::CoffeeMaker
