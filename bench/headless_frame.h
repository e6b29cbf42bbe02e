// One frame of a scene at 1080 x 1920 on the software renderer, as the front end draws it: the
// headless target, the real fonts and text measurer, the draw backend and a scene on fake
// services. A benchmark builds its screen into `scene`, then times Frame() (tick + draw list +
// draw). Main thread only; one instance at a time (it owns the global text measurer).
#pragma once

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>

#include "frontend/render/draw_backend.h"
#include "frontend/render_target.h"
#include "frontend/text/text_system.h"
#include "platform/render/draw_list_builder.h"
#include "platform/services/services.h"
#include "platform/ui/text_measure.h"

namespace zv {

struct HeadlessFrame {
  static constexpr float kFrame = 1.0f / 60;

  HeadlessFrame() {
    std::string error;
    target = MakeHeadlessTarget(1080, 1920, error);
    text = std::make_unique<TextSystem>(target->Renderer(), FontPaths::Debian());
    SetTextMeasurer(&text->Measurer());
    backend = std::make_unique<DrawBackend>(target->Renderer(), std::filesystem::path(ZORVEX_SOURCE_ASSET_DIR),
                                            text.get());
    backend->SetSoftwareTarget(target->SoftwareSurface());
    view = services->Get();
    scene = std::make_unique<Scene>();
    scene->SetServices(&view);
    scene->GetViewport().screenWidth = 1080;
    scene->GetViewport().screenHeight = 1920;
  }
  ~HeadlessFrame() {
    scene.reset();
    SetTextMeasurer(nullptr);
  }
  HeadlessFrame(const HeadlessFrame&) = delete;
  HeadlessFrame& operator=(const HeadlessFrame&) = delete;

  void Frame() {
    scene->Tick(kFrame);
    BuildDrawList(*scene, list);
    backend->Draw(list);
  }

  std::unique_ptr<ServiceBundle> services = MakeFakeServices();
  Services view;
  std::unique_ptr<RenderTarget> target;
  std::unique_ptr<TextSystem> text;
  std::unique_ptr<DrawBackend> backend;
  std::unique_ptr<Scene> scene;
  DrawList list;
};

}  // namespace zv
