// Larger text: every UI Text and world TextMesh is drawn and measured at the scene's text scale;
// best fit still fits its box, the readable floor holds, pictographs keep their size, and texts
// sharing a best-fit size still share it.
#include <gtest/gtest.h>

#include "platform/ui/shared_best_fit.h"
#include "platform/ui/text.h"
#include "platform/ui/text_measure.h"
#include "platform/ui/ui_factory.h"
#include "ui_test_support.h"

namespace zv {
namespace {

class LargerText : public testing_ui::UiTest {
 protected:
  void Larger(bool on) {
    AccessibilityOptions options;
    options.largerText = on;
    scene.SetAccessibility(options);
  }
  Text* Label(const char* text, float size, Vec2 box) {
    return CreateText(canvas, "Label", text, size, Color::White(), {0.5f, 0.5f}, {}, box);
  }
};

TEST_F(LargerText, ScalesDrawnAndPreferredSizesOfTextAndTextMesh) {
  Text* label = Label("Settings", 40, {600, 100});
  auto* mesh = scene.CreateObject("Mesh")->AddComponent<TextMesh>();
  mesh->SetText("Level 3");
  const Vec2 normal = label->PreferredSize();
  Larger(true);
  EXPECT_FLOAT_EQ(label->DrawnFontSize(), 50);
  EXPECT_FLOAT_EQ(mesh->FontSizeFor(mesh->size), 0.625f);
  EXPECT_NEAR(label->PreferredSize().x, normal.x * 1.25f, 1e-3);
  Larger(false);
  EXPECT_FLOAT_EQ(label->DrawnFontSize(), 40);
  EXPECT_FLOAT_EQ(mesh->FontSizeFor(mesh->size), 0.5f);
}

// A text without best fit grows as far as its box holds it, never below its own size; one that
// overflows its box at its own size anyway takes the whole scale.
TEST_F(LargerText, ATextGrowsOnlyAsFarAsItsBoxHoldsIt) {
  struct Case {
    const char* text;
    Vec2 box;
    bool wrap;
  };
  const Case cases[] = {
      {"Room to grow", {900, 200}, false},
      {"Just fits", {900, 52}, false},
      {"one two three four", {330, 300}, true},
      {"Overflows at its own size", {100, 30}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Text* label = Label(c.text, 40, c.box);
    label->wrap = c.wrap;
    Larger(false);
    ASSERT_FLOAT_EQ(label->DrawnFontSize(), 40);
    const auto fits = [&](float size) {
      const Vec2 m = GetTextMeasurer().Measure(label->Runs(), size, c.wrap ? c.box.x : 0, 1);
      return m.x <= c.box.x + 1e-3f && m.y <= c.box.y + 1e-3f;
    };
    Larger(true);
    const float larger = label->DrawnFontSize();
    if (!fits(40)) {
      EXPECT_FLOAT_EQ(larger, 50);
      continue;
    }
    EXPECT_GE(larger, 40);
    EXPECT_LE(larger, 50);
    EXPECT_TRUE(fits(larger));
    if (larger < 50) {
      EXPECT_FALSE(fits(larger + 1));
    }
  }
}

TEST_F(LargerText, WrappedTextWrapsAtTheLargerSize) {
  Text* label = Label("one two three four five six seven", 40, {500, 400});
  const float normal = label->PreferredSize().y;
  Larger(true);
  EXPECT_GT(label->PreferredSize().y, normal * 1.25f);  // more lines, each taller
}

TEST_F(LargerText, BestFitShrinksBackToFitAndNeverBelowTheFloor) {
  struct Case {
    const char* text;
    float fontSize;
    Vec2 box;
  };
  const Case cases[] = {
      {"Fits at its size", 40, {900, 100}},       // room for the larger size
      {"Only just fits here", 40, {420, 50}},      // shrinks back under the larger size
      {"Far too long a text for this box", 40, {200, 40}},  // stays on the readable floor
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Text* label = Label(c.text, c.fontSize, c.box);
    label->bestFit = true;
    label->wrap = false;
    Larger(false);
    const float normal = label->DrawnFontSize();
    Larger(true);
    const float larger = label->DrawnFontSize();
    EXPECT_GE(larger, normal);
    EXPECT_LE(larger, c.fontSize * 1.25f);
    EXPECT_GE(larger, kMinCanvasFontSize);
    if (larger > kMinCanvasFontSize) {
      EXPECT_LE(GetTextMeasurer().Measure(label->Runs(), larger, 0, 1).x, c.box.x + 1e-3f);
    }
  }
}

TEST_F(LargerText, SmallTextsStayOnTheFloorAndPictographsKeepTheirSize) {
  Text* small = Label("tiny", 20, {600, 100});
  Text* icon = Label("\xEF\x80\x8C", 80, {100, 100});        // an icon-font glyph
  Text* emoji = Label("\xF0\x9F\x8E\xA8", 80, {100, 100});   // an emoji
  Text* mixed = Label("\xF0\x9F\x8E\xA8 Art", 40, {600, 100});
  Larger(true);
  EXPECT_FLOAT_EQ(small->DrawnFontSize(), kMinCanvasFontSize);
  EXPECT_FLOAT_EQ(icon->DrawnFontSize(), 80);
  EXPECT_FLOAT_EQ(emoji->DrawnFontSize(), 80);
  EXPECT_FLOAT_EQ(mixed->DrawnFontSize(), 50);
}

TEST_F(LargerText, SharedBestFitStillSharesOneSize) {
  auto* shared = canvas->AddComponent<SharedBestFit>();
  shared->maxFontSize = 38;
  Text* a = Label("A short step", 40, {900, 60});
  Text* b = Label("A rather longer step of the list", 40, {700, 60});
  a->wrap = b->wrap = false;
  shared->texts = {Ref<Text>(a), Ref<Text>(b)};
  shared->FitNow();
  EXPECT_FLOAT_EQ(a->DrawnFontSize(), b->DrawnFontSize());
  Larger(true);
  shared->FitNow();
  EXPECT_FLOAT_EQ(a->DrawnFontSize(), b->DrawnFontSize());
  EXPECT_LE(GetTextMeasurer().Measure(b->Runs(), b->DrawnFontSize(), 0, 1).x, 700 + 1e-3f);
  Text* c = Label("Short", 40, {900, 60});
  shared->texts = {Ref<Text>(a), Ref<Text>(c)};
  shared->FitNow();  // both fit at the scaled cap: 38 × 1.25
  EXPECT_FLOAT_EQ(a->DrawnFontSize(), 47.5f);
  EXPECT_FLOAT_EQ(c->DrawnFontSize(), 47.5f);
}

}  // namespace
}  // namespace zv
