// Illustration of the one-stroke drawing game.
#include <string>
#include <vector>

#include "app/screens/how_to_play/illustrations.h"
#include "app/screens/how_to_play/tutorial_stage.h"
#include "app/theme.h"

namespace zv::howto {

void IllustrateDrawOneLine(TutorialStage& stage) {
  Storyboard& s = stage.Story();
  // The first corner is repeated at the end to close the triangle. Four points give three edges,
  // and the dot loops also stop one short so that the shared corner gets a single dot.
  const std::vector<Vec2> stroke = {{-180, -150}, {180, -150}, {0, 170}, {-180, -150}};
  for (size_t i = 0; i + 1 < stroke.size(); ++i) {
    Image* edge = stage.Strip("Edge" + std::to_string(i), stroke[i], stroke[i + 1], 24, Color::Hex(0xC5CCDA));
    // The fill grows from the edge's first vertex (the strip's left end) as the finger passes.
    Image* fill = stage.Shape("Fill", ShapeKind::RoundedRect, stage.Accent(), {}, edge->Object().Rect()->Size(), 12,
                              &edge->Object());
    fill->fillMethod = FillMethod::Horizontal;
    fill->fillAmount = 0;
  }
  for (size_t i = 0; i + 1 < stroke.size(); ++i)
    stage.Shape("Dot" + std::to_string(i), ShapeKind::Circle, theme::kInk, stroke[i], {54, 54});
  stage.Mark("Right", true, {310, 0}, 80);

  // Drag returns one time per point, here about 0.9, 1.72, 2.56 and 3.4. Edge i fills from at[i]
  // to at[i + 1]; FillTo is linear like the finger's motion, so the colour keeps up with it.
  std::vector<float> at = s.Drag(stroke, 0.8f, 3.4f);
  for (size_t i = 0; i + 1 < at.size(); ++i) s.FillTo("Edge" + std::to_string(i) + "/Fill", 1, at[i], at[i + 1]);
  for (size_t i = 0; i + 1 < stroke.size(); ++i) s.TintTo("Dot" + std::to_string(i), theme::kGood, 3.5f, 3.7f);
  s.Pop("Right", 3.6f);
}

}  // namespace zv::howto
