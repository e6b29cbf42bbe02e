// One numbered point of a Ver Ev Iradaz board (Point_OneLine) and its rubber band (MouseLineDraw).
// The point's object is named after its number; its children are the visible disc ("Disc", whose
// child "Inner" is the inner picture), the number label Display_ID (on a pill hidden until a hint shows it)
// and four markers: HintsTextDisplayFirstTime (a hint number appearing), NewPathEnding (the
// stroke's end), LevelCompleteAnimation and CurrentPointSelectedDisplay (the pulse on the current
// point). A press on the point's touch area and the finger entering it go to the level's
// Manager_OneLineDrawer. Main thread only.
#pragma once

#include <string>

#include "platform/core/object.h"
#include "platform/render/line_renderer.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace zv {

class Manager_OneLineDrawer;

// The line from its point to the finger: drawn while IsDrawLine is set and the pointer is held,
// collapsed and hidden otherwise.
class MouseLineDraw : public Component {
 public:
  bool IsDrawLine = false;
  Ref<LineRenderer> line;

  void SetDrawLine(bool on);

 protected:
  void LateUpdate() override;
};

class Point_OneLine : public Component {
 public:
  int id = -1;
  Ref<LineRenderer> _renderer;
  Ref<zv::MouseLineDraw> MouseLineDraw;
  Ref<Text> Display_ID;
  Ref<GameObject> HintsTextDisplayFirstTime, NewPathEnding, LevelCompleteAnimation, CurrentPointSelectedDisplay;
  Ref<Image> Disc, Inner;
  Ref<Manager_OneLineDrawer> manager;

  // Switches the rubber band's visibility and IsDrawLine together.
  void SetDrawLineByUser(bool on);
  bool DrawsLine() const;
  // Shows `label` on the number label (hidden when empty); `marker` plays the hint marker.
  void ShowNumber(const std::string& label, bool marker);
  void ShowNewPathEnding();
  void ShowSelectedPulse();
  // The completion look: markers hidden, the completion ring shown in `color`.
  void ShowLevelComplete(Color color);
  // Marks the point as on the stroke (filled) or not, and as the current point.
  void ShowState(bool onStroke, bool current, Color strokeColor);

  bool OnPointerDown(PointerEvent& e) override;
  bool OnPointerEnter(PointerEvent& e) override;

 protected:
  void Awake() override;
  void Start() override;
};

}  // namespace zv
