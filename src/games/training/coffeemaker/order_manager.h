// CoffeeMaker::OrderManager: one order slot over the counter: a customer with a ticket that
// shows the ordered ingredient once (Ingredient1) or twice (Ingredient1 and Ingredient2, the same
// picture). An order comes in with a pop and leaves by shrinking away (OrderHideAnim). Main
// thread only.
#pragma once

#include <cstddef>

#include "platform/core/scene.h"
#include "platform/ui/image.h"

namespace zv::CoffeeMaker {

inline constexpr float kOrderHideAnimSeconds = 0.2f;

class OrderManager : public Component {
 public:
  Ref<Image> Ingredient1, Ingredient2;
  Ref<GameObject> ticket;  // shown while the slot holds an order

  // Shows `glyph` once or twice and plays the coming-in animation.
  void ShowOrder(const char* glyph, int portions);
  // The leaving animation (kOrderHideAnimSeconds); the slot is hidden afterwards by the manager.
  void PlayHide();
  void Hide();
  bool Shown() const;

 private:
  size_t customers_ = 0;
};

// An empty slot `index` under `parent` at `pos`, `width` wide.
OrderManager* BuildOrderSlot(GameObject* parent, int index, Vec2 pos, float width);

}  // namespace zv::CoffeeMaker
