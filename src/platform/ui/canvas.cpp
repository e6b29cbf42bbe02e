#include "platform/ui/canvas.h"

namespace zv {

namespace {

// Resizes the overlay canvases when the viewport's canvas size changes (a resized window, full
// screen, a script's --size).
class CanvasFitter : public SceneSystem {
 public:
  explicit CanvasFitter(Scene& scene) : SceneSystem(scene) {}

  void PreUpdate() override { Fit(); }

  void Fit() {
    const Vec2 size = GetScene().GetViewport().CanvasSize();
    if (size == fitted_) return;
    fitted_ = size;
    FitBelow(*GetScene().Root(), size);
  }

 private:
  static void FitBelow(GameObject& o, Vec2 size) {
    for (size_t i = 0; i < o.ChildCount(); ++i) {
      GameObject& child = *o.Child(i);
      if (RectTransform* rt = child.Rect()) {
        const Canvas* canvas = child.GetComponent<Canvas>();
        if (canvas && !canvas->worldSpace && !(rt->SizeDelta() == size)) rt->SetSizeDelta(size);
        continue;  // rects below follow their parent
      }
      FitBelow(child, size);
    }
  }

  Vec2 fitted_{-1, -1};
};

}  // namespace

void FitCanvasesToViewport(Scene& scene) { scene.System<CanvasFitter>().Fit(); }

}  // namespace zv
