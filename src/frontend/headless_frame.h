// Frames of a scene on the software renderer as the front end draws them, for benchmarks and
// pixel tests: the headless target (1080 x 1920 unless given), the real fonts and text measurer,
// the draw backend and a scene on fake services. A caller builds its screen into `scene`, then
// runs Frame() (tick + draw list + redraw of what changed, as a window does) or FullFrame() (tick
// + draw list + whole redraw, as a screenshot does). Main thread only; one instance at a time (it
// owns the global text measurer).
#pragma once

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "frontend/render/draw_backend.h"
#include "frontend/render/frame_damage.h"
#include "frontend/render_target.h"
#include "frontend/text/text_system.h"
#include "platform/render/draw_list_builder.h"
#include "platform/services/services.h"
#include "platform/ui/text_measure.h"

namespace zv {

struct HeadlessFrame {
  static constexpr float kFrame = 1.0f / 60;

  explicit HeadlessFrame(int width = 1080, int height = 1920) {
    std::string error;
    target = MakeHeadlessTarget(width, height, error);
    text = std::make_unique<TextSystem>(target->Renderer(), FontPaths::Debian());
    SetTextMeasurer(&text->Measurer());
    backend = std::make_unique<DrawBackend>(target->Renderer(), std::filesystem::path(ZORVEX_SOURCE_ASSET_DIR),
                                            text.get());
    backend->SetSoftwareTarget(target->SoftwareSurface());
    view = services->Get();
    scene = std::make_unique<Scene>();
    scene->SetServices(&view);
    scene->GetViewport().screenWidth = width;
    scene->GetViewport().screenHeight = height;
    damage = std::make_unique<FrameDamage>(text.get());
  }
  ~HeadlessFrame() {
    scene.reset();
    SetTextMeasurer(nullptr);
  }
  HeadlessFrame(const HeadlessFrame&) = delete;
  HeadlessFrame& operator=(const HeadlessFrame&) = delete;

  void Tick() { scene->Tick(kFrame); }
  // Redraws what changed since the last frame; false when nothing did.
  bool Draw() {
    BuildDrawList(*scene, next);
    changed = damage->Compare(list, next);
    if (!changed.empty()) backend->DrawRegions(next, damage->ItemBoxes(), changed);
    std::swap(list, next);
    return !changed.empty();
  }
  void DrawWhole() {
    BuildDrawList(*scene, next);
    damage->Compare(list, next);
    backend->Draw(next);
    std::swap(list, next);
  }
  void Frame() {
    Tick();
    Draw();
  }
  void FullFrame() {
    Tick();
    DrawWhole();
  }

  std::unique_ptr<ServiceBundle> services = MakeFakeServices();
  Services view;
  std::unique_ptr<RenderTarget> target;
  std::unique_ptr<TextSystem> text;
  std::unique_ptr<DrawBackend> backend;
  std::unique_ptr<FrameDamage> damage;
  std::unique_ptr<Scene> scene;
  DrawList list, next;  // the frame drawn last, the one being built
  std::vector<PixelBox> changed;  // what the last Draw redrew
};

}  // namespace zv
