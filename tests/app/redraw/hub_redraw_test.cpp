// The app's frames as a window draws them: an idle hub asks for no frame and redraws nothing, a
// running round's clock keeps frames coming and redraws only what it changes, and every frame
// redrawn where it changed has exactly the pixels of the same frame drawn whole.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "app/game_manager.h"
#include "support/app_frame.h"
#include "platform/core/resources.h"
#include "platform/input/input.h"

namespace zv {
namespace {

constexpr int kWidth = 540, kHeight = 960;

// Draws a list whole into a target of its own, to compare with the partly redrawn frame.
struct WholeFrame {
  WholeFrame() {
    std::string error;
    target = MakeHeadlessTarget(kWidth, kHeight, error);
    text = std::make_unique<TextSystem>(target->Renderer(), FontPaths::Debian());
    backend = std::make_unique<DrawBackend>(target->Renderer(), std::filesystem::path(ZORVEX_SOURCE_ASSET_DIR),
                                            text.get());
    backend->SetSoftwareTarget(target->SoftwareSurface());
  }
  std::unique_ptr<RenderTarget> target;
  std::unique_ptr<TextSystem> text;
  std::unique_ptr<DrawBackend> backend;
};

// The first differing pixel of two frames, or "" when they are equal.
std::string FirstDifference(SDL_Surface* a, SDL_Surface* b) {
  for (int y = 0; y < a->h; ++y) {
    const Uint8* ra = static_cast<const Uint8*>(a->pixels) + y * a->pitch;
    const Uint8* rb = static_cast<const Uint8*>(b->pixels) + y * b->pitch;
    if (std::memcmp(ra, rb, static_cast<size_t>(a->w) * 4) == 0) continue;
    for (int x = 0; x < a->w; ++x)
      if (std::memcmp(ra + x * 4, rb + x * 4, 4) != 0)
        return "pixel " + std::to_string(x) + "," + std::to_string(y);
  }
  return "";
}

class HubRedraw : public ::testing::Test {
 protected:
  void SetUp() override { app.Frames(60); }  // the hub is up and settled

  // Runs one frame as a window does and checks it against the same frame drawn whole.
  void FrameMatchesWholeDraw(const std::string& step) {
    app.Frame();
    SDL_RenderFlush(app.target->Renderer());
    whole.backend->Draw(app.list);
    SDL_RenderFlush(whole.target->Renderer());
    const std::string diff = FirstDifference(app.target->SoftwareSurface(), whole.target->SoftwareSurface());
    ASSERT_EQ(diff, "") << step;
  }
  double Next() const { return app.scene->SecondsUntilNextFrame(); }
  // Pixels the last Draw redrew.
  long ChangedArea() const {
    long area = 0;
    for (const PixelBox& box : app.changed) area += box.Width() * box.Height();
    return area;
  }

  AppFrame app{kWidth, kHeight};
  WholeFrame whole;
};

TEST_F(HubRedraw, AnIdleHubAsksForNoFrameAndRedrawsNothing) {
  for (int i = 0; i < 5; ++i) {
    app.Tick();
    EXPECT_FALSE(app.Draw()) << "frame " << i;
  }
  // Only the start-up cover's timer is left: the loop may sleep for seconds.
  EXPECT_GT(Next(), 1.0);
  app.scene->AdvanceIdleTime(Next());
  app.Frames(2);
  EXPECT_TRUE(std::isinf(Next()));
}

TEST_F(HubRedraw, InputWakesTheHub) {
  Input::Of(*app.scene).PointerDown(0, {270, 600});
  EXPECT_EQ(Next(), 0);
  app.Frame();
  Input::Of(*app.scene).PointerCancel(0);
  app.Frames(3);
}

TEST_F(HubRedraw, EveryFrameRedrawnWhereItChangedEqualsTheWholeFrame) {
  for (int i = 0; i < 3; ++i) FrameMatchesWholeDraw("idle " + std::to_string(i));
  ASSERT_NE(app.scene->Find("//btnSettingsShow"), nullptr);
  app.Tap("//btnSettingsShow");
  for (int i = 0; i < 30; ++i) FrameMatchesWholeDraw("settings opening " + std::to_string(i));
  ASSERT_NE(app.scene->Find("//SettingsPanel/Sheet/btnSound"), nullptr);
  app.Tap("//SettingsPanel/Sheet/btnSound");
  for (int i = 0; i < 10; ++i) FrameMatchesWholeDraw("sound toggled " + std::to_string(i));
  Input::Of(*app.scene).KeyBack();
  for (int i = 0; i < 30; ++i) FrameMatchesWholeDraw("settings closing " + std::to_string(i));
  Input& input = Input::Of(*app.scene);
  input.PointerDown(0, {270, 800});
  for (int i = 0; i < 20; ++i) {
    input.PointerMove(0, {270, 800 - 9.5f * static_cast<float>(i + 1)});
    FrameMatchesWholeDraw("scrolling " + std::to_string(i));
  }
  input.PointerUp(0, {270, 800 - 9.5f * 20});
  for (int i = 0; i < 40; ++i) FrameMatchesWholeDraw("coasting " + std::to_string(i));
}

TEST_F(HubRedraw, ARoundsClockKeepsFramesComingAndRedrawsLittle) {
  GameManager::Instance->SelectGame(*Resources::Load("TrueFalse"));
  app.Frames(2);
  app.Tap("//btnStartGameWithoutLevel");
  app.Frames(150);  // countdown over, the clock runs
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(Next(), 0);
    FrameMatchesWholeDraw("round " + std::to_string(i));
  }
  EXPECT_LT(ChangedArea(), kWidth * kHeight / 4);
}

}  // namespace
}  // namespace zv
