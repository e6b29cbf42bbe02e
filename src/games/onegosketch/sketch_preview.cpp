/*
 * Compares the selected level and its completed state with what was last drawn, and when either
 * differs replaces the whole drawing with new lines and dots under one object.
 */
#include "games/onegosketch/sketch_preview.h"

#include "games/onegosketch/sketch_level_build.h"
#include "games/onegosketch/sketch_level_store.h"
#include "games/onegosketch/sketch_look.h"
#include "platform/core/rect_transform.h"
#include "platform/core/scene.h"
#include "platform/ui/ui_factory.h"

namespace zv {

void SketchPreview::LateUpdate() {
  const GameManger_OnedrawLine* m = menus.Get();
  if (!m) return;
  const int level = m->selectedLevel;
  const bool completed = m->IsCompleted(level);
  // shownLevel_ starts at 0, so a first selection of level 1 already counts as a change.
  if (level == shownLevel_ && completed == shownCompleted_) return;
  // Stored before the range check below, so a level out of range clears the picture once instead
  // of repeating the work on later calls.
  shownLevel_ = level;
  shownCompleted_ = completed;
  if (GameObject* old = drawing_.Get()) GetScene().Destroy(old);
  drawing_.Reset();
  const auto& levels = SketchLevelStore::Levels();
  if (level < 1 || level > static_cast<int>(levels.size())) return;
  // Levels count from 1: level 1 reads index 0.
  const onegosketch::Picture& picture = levels[static_cast<std::size_t>(level - 1)];
  GameObject* drawing = GetScene().CreateObject("Drawing", ObjectPtr());
  drawing->AddComponent<RectTransform>()->Stretch();
  drawing->Rect()->SetKeepsDirection(true);
  const Color line = completed ? sketch_look::PictureColor(picture.color) : sketch_look::kPictureLine;
  DrawPictureLines(drawing, picture, unit, unit * 0.22f, line);
  for (const onegosketch::SketchPoint& p : picture.points) {
    Image* dot = CreateImage(drawing, "Dot", Visual::MakeShape(ShapeKind::Circle, sketch_look::kPointRing), {0.5f, 0.5f},
                             sketch_look::BoardPosition(p, unit), {unit * 0.36f, unit * 0.36f});
    dot->raycastTarget = false;
  }
  drawing_ = drawing;
}

}  // namespace zv
