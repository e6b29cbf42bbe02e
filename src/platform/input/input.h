// Pointer and key input of a scene (a SceneSystem; Input::Of(scene)).
//
// Feed: the front end (or a script) reports raw events in screen pixels (y down). They queue up
// and are processed in order at the next frame's PreUpdate, so the whole frame sees one state;
// every event counts, so a press and a release within one frame still click. Events fed while
// the queue is being processed wait for the following frame.
//
// Polling (valid for the rest of the frame after processing): "button" is the pointer id; the
// primary pointer is id 0 (the mouse, or the first finger).
//
// Routing, per pointer (touch semantics: objects only hear a pointer while it is pressed):
//   press    the topmost hit (pointer_raycast.h: UI first, then world colliders) and its
//            ancestors get OnPointerEnter; OnPointerDown bubbles up from the hit and the object
//            that handles it is the press target; then OnInitializePotentialDrag bubbles.
//   move     OnPointerExit on the objects left (from the old hit up to the common ancestor,
//            excluded), OnPointerEnter on the new ones. Beyond `dragThreshold` from the press
//            the drag starts: OnBeginDrag bubbles from the press hit, its handler is the drag
//            target and gets OnDrag on this and every later move. A drag target other than the
//            press target takes the gesture: the press target gets OnPointerUp there and no click.
//   release  OnPointerUp to the press target; OnPointerClick to it when still eligible and the
//            release hit is the press target or a descendant; OnEndDrag to the drag target;
//            OnPointerExit on every hovered object. A cancel does the same without the click.
//   wheel    OnScroll bubbles up from the topmost hit at the wheel's position (no press needed).
// Handlers may clear PointerEvent::eligibleForClick to cancel the click. Targets are held by
// Ref: an object destroyed meanwhile gets nothing more, one inactive at the moment of an event
// gets nothing for that event (shown again before the release, it still gets the release and
// the click). Main thread only.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "platform/core/scene.h"
#include "platform/input/nav_key.h"
#include "platform/input/swipe.h"

namespace zv {

class Input : public SceneSystem {
 public:
  explicit Input(Scene& scene) : SceneSystem(scene) {}
  static Input& Of(Scene& scene) { return scene.System<Input>(); }

  float dragThreshold = 10;     // design pixels from the press position
  float swipeMinDistance = 80;  // design pixels
  float swipeMaxDuration = 1;   // seconds, unscaled

  // Raw feed, screen pixels.
  void PointerDown(int id, Vec2 screen);
  void PointerMove(int id, Vec2 screen);
  void PointerUp(int id, Vec2 screen);
  void PointerCancel(int id);
  void KeyBack();
  void KeySpace();
  void KeyNav(NavKey key);
  // Mouse wheel or touchpad scroll at `screen` (see PointerEvent::scrollSteps): OnScroll bubbles
  // up from the topmost object there until one handles it.
  void Wheel(Vec2 screen, Vec2 steps);

  // Polling.
  bool GetPointerDown(int button = 0) const;  // went down this frame
  bool GetPointer(int button = 0) const;      // held after this frame's events
  bool GetPointerUp(int button = 0) const;    // went up (or was cancelled) this frame
  Vec2 PointerPosition() const;               // primary pointer, screen pixels (last known)
  Vec2 PointerCanvasPosition() const;
  Vec2 PointerWorldPosition() const;          // through the main camera; (0, 0) without one
  int TouchCount() const;                     // pointers held
  bool BackPressed() const { return backPressed_; }
  bool SpacePressed() const { return spacePressed_; }  // the hardware space key, this frame
  const std::vector<NavKey>& NavKeys() const { return navKeys_; }  // pressed this frame, in order
  bool IsPointerOverUI() const;               // primary pointer over a UI raycast target
  // The primary pointer's swipe released this frame, if any.
  std::optional<SwipeInfo> Swipe() const { return swipe_; }

  void PreUpdate() override;
  // Events are queued, or a pointer is held (press-and-hold gestures run on time).
  bool NeedsFrames() const override;

 private:
  enum class EventKind { Down, Move, Up, Cancel, Back, Space, Wheel, Nav };
  struct QueuedEvent {
    EventKind kind;
    int id;
    Vec2 screen;
    Vec2 steps{};
    NavKey nav = NavKey::Tab;
  };
  struct Pointer {
    bool held = false;
    bool wentDown = false;
    bool wentUp = false;
    Vec2 position, delta, worldPosition;
    Vec2 pressPosition;
    double pressTime = 0;
    Ref<GameObject> pressHit;  // topmost object under the press
    Ref<GameObject> pressTarget;
    Ref<GameObject> dragTarget;
    Ref<GameObject> hovered;
    std::vector<Ref<GameObject>> entered;  // hovered and its ancestors, bottom up
    bool dragging = false;
    bool eligibleForClick = false;
    bool overUI = false;
  };

  const Pointer* Find(int id) const;
  void Process(const QueuedEvent& e);
  void Press(int id, Pointer& p, Vec2 screen);
  void Move(int id, Pointer& p, Vec2 screen);
  void Release(int id, Pointer& p, Vec2 screen);
  void EndGesture(int id, Pointer& p, bool click);
  void SetPosition(Pointer& p, Vec2 screen);
  void Hover(int id, Pointer& p, GameObject* hit);
  void HoverAt(int id, Pointer& p, Vec2 screen);  // raycasts, then Hover
  void BeginDrag(int id, Pointer& p);
  void Scroll(Vec2 screen, Vec2 steps);
  PointerEvent MakeEvent(int id, const Pointer& p) const;
  // Sends to one target; keeps a cleared click eligibility.
  bool Send(GameObject* target, bool (Component::*handler)(PointerEvent&), int id, Pointer& p);

  std::vector<QueuedEvent> queue_;
  std::map<int, Pointer> pointers_;
  bool backPressed_ = false;
  bool spacePressed_ = false;
  std::vector<NavKey> navKeys_;
  std::optional<SwipeInfo> swipe_;
  mutable long long overUIFrame_ = -1;  // frame and event count the cache is valid for
  mutable long long overUIEvents_ = -1;
  mutable bool overUI_ = false;
  long long processedEvents_ = 0;
};

}  // namespace zv
