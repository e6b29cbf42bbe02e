// Colour-blind mode on the cars: each kind takes the colour-blind palette, and the kind's emoji
// (its shape) stays on the car in both modes, on a white disc in the mode.
#include <gtest/gtest.h>

#include "games/common/colour_marks.h"
#include "games/training/rationalcar/car_kinds.h"
#include "games/training/rationalcar/level_view.h"
#include "games/training/rationalcar/rules/road_network.h"
#include "platform/ui/image.h"
#include "support/app_test_scene.h"

namespace zv::RationalCar {
namespace {

TEST(RationalCarColourBlind, CarsTakeTheColourBlindPaletteAndShowTheirSignOnADisc) {
  for (bool colourBlind : {false, true}) {
    SCOPED_TRACE(colourBlind ? "colour-blind" : "normal");
    testing::AppTestScene app;
    app.scene.SetAccessibility({.colourBlind = colourBlind});
    for (char kind : {'r', 'g', 'o'}) {
      const KindLook look = LookOf(kind);
      GameObject* car = BuildCar(app.canvas, kind, 200);
      Image* body = car->FindChild(look.name)->GetComponent<Image>();
      EXPECT_EQ(body->color, colourBlind ? ColourBlindColour(KindIndex(kind)) : look.color) << kind;
      Image* sign = car->FindChild("Sign")->GetComponent<Image>();
      EXPECT_EQ(sign->visual.emoji, look.emoji) << kind;
      EXPECT_EQ(car->FindChild("SignBack") != nullptr, colourBlind) << kind;
    }
  }
}

}  // namespace
}  // namespace zv::RationalCar
