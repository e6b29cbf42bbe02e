// The animated tutorials: a hand marker moves along a list of waypoints at AnimSpeed (canvas
// pixels per second), showing each waypoint as it reaches it. HandTutorial is the shared design;
// HowToPlayAnim_DrawOneLine (the Rada Raz Evez panel) tints its waypoints red on each start and
// again at the last one, and restarts its line images' fill animations on restartAnim;
// HowToPlayAnim_WordSearch (a word-search panel) hides its three backgrounds and its waypoints at
// each start and, once delayTime has run out after the last waypoint, hides the instruction text
// and offers to watch again. Both start over each time they become active. LineFillAnim is the
// fill animation of one line image: from empty to full over `seconds` after `delay`, started
// again each time it becomes active. Main thread only.
#pragma once

#include <vector>

#include "platform/core/object.h"
#include "platform/ui/image.h"

namespace zv::ZudrawLine {

class HandTutorial : public Component {
 public:
  Ref<GameObject> Hand;
  Ref<GameObject> points;  // children: the waypoints, in order
  float AnimSpeed = 600;
  int index = 0;
  bool startAnim = false;
  float delayTime = 1.5f;
  Ref<GameObject> WatchAgainPanel, InfoText;

  // The watch-again button.
  virtual void restartAnim();

 protected:
  void Start() override;
  void OnEnable() override;
  void Update() override;

  static constexpr float kDelay = 1.5f;
  static constexpr float kReach = 0.1f;

  // The reset shared by every (re)start, without startAnim.
  void ResetHand();
  std::vector<GameObject*> Waypoints() const;
  void TintWaypoints(Color color) const;
  virtual void OnBecameActive() {}
  virtual void OnLastWaypoint() {}
  virtual void OnDelayOver() {}

 private:
  bool started_ = false;
};

class HowToPlayAnim_DrawOneLine : public HandTutorial {
 public:
  Ref<GameObject> lines;  // children: line images carrying a LineFillAnim

  void restartAnim() override;

 protected:
  void OnBecameActive() override;
  void OnLastWaypoint() override;
};

class HowToPlayAnim_WordSearch : public HandTutorial {
 public:
  Ref<GameObject> roombg, eyesbg, ballbg;

 protected:
  void OnBecameActive() override;
  void OnDelayOver() override;
};

class LineFillAnim : public Component {
 public:
  float delay = 0;
  float seconds = 1;

  void Restart();

 protected:
  void OnEnable() override { Restart(); }
  void Update() override;

 private:
  float elapsed_ = 0;
};

}  // namespace zv::ZudrawLine
