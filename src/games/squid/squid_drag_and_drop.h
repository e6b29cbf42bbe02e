// SquidDragAndDrop: the needle (its object's origin is the tip). A drag that begins on the needle's
// touch area starts a trail and keeps the needle at its offset from the finger where it went down:
// every drag event moves the tip straight to the finger's point plus that offset (no smoothing, so
// no lag), swept by the channel rules (squid::NeedleAttempt), the trail growing behind it in short
// pieces (each a line in GameManager_Squid::lines). A wall contact or the goal goes to the tip's
// SquidCollisionHandler. A second finger or a panel over the board stops the following. The
// attempt lives here: ResetNeedle starts a new one. Main thread only.
#pragma once

#include <optional>

#include "games/squid/rules/needle_attempt.h"
#include "platform/core/object.h"
#include "platform/render/line_renderer.h"

namespace zv {

class SquidDragAndDrop : public Component {
 public:
  static Ref<GameObject> DraggedInstance;
  // Trail points closer than this to the last one are not added (world units).
  static constexpr float kTrailStep = 0.03f;

  Ref<GameObject> dustparticles;
  Ref<LineRenderer> currentLineRenderer;
  bool canDrag = false;
  Vec2 _offsetToMouse;

  // A fresh attempt at `channel`, the needle at its start.
  void SetChannel(const squid::Channel& channel);
  // Dust hidden, every trail gone, no drag, the needle at the start of a new attempt.
  void ResetNeedle();
  // Stops following (the goal was reached or the level left); the needle stays.
  void StopDrag();
  const squid::NeedleAttempt* Attempt() const { return attempt_ ? &*attempt_ : nullptr; }

  bool OnPointerDown(PointerEvent& ev) override;
  bool OnBeginDrag(PointerEvent& ev) override;
  bool OnDrag(PointerEvent& ev) override;
  bool OnEndDrag(PointerEvent& ev) override;

 protected:
  void OnEnable() override;
  void OnDestroy() override;

 private:
  bool TwoFingersDown() const;  // or a panel over the board
  void PlaceAtTip();
  void AppendTrailPoint();
  // A new trail piece from `from`, kept in GameManager_Squid::lines.
  LineRenderer* StartTrail(Vec3 from);

  std::optional<squid::NeedleAttempt> attempt_;
  size_t trailPoints_ = 0;
};

// The tip's contact sensor: reacts to what a move of the needle touched (only on an object tagged
// "Finish"): a wall resets the needle with a red burst, a shake, the wrong sound and a vibration;
// the goal stops the needle, settles it into the goal and calls SquidGameManager::LevelUp.
class SquidCollisionHandler : public Component {
 public:
  void OnTipContact(squid::Contact contact, Vec2 where);
};

// The needle object "Needle" under `parent`: art, touch area, drag and the tip's handler.
SquidDragAndDrop* BuildSquidNeedle(GameObject* parent);

}  // namespace zv
