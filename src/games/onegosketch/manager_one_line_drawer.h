// Manager_OneLineDrawer: one Ver Ev Iradaz level on the board (class-wide `instance`: the live
// level's manager). It holds the picture, its points (AllPointsOnLine, point n at index n - 1),
// the stroke's rules state (segments drawn, the points visited, the undo history), the stroke line
// (m_LineMaker), the picture to trace (_TargetSpriteRenderer, one line per segment) and the hint
// steps unlocked. A press on a point starts the stroke; the finger entering a point joined to the
// current one by an undrawn segment draws it; lifting the finger from a stroke or reaching a dead
// end asks the loader for the fail reload; the last segment plays the completion show (picture and
// stroke turn LineRendererColor over 0.3 s) and tells the menus. Main thread only.
#pragma once

#include <vector>

#include "games/onegosketch/line_maker.h"
#include "games/onegosketch/point_one_line.h"
#include "games/onegosketch/rules/picture.h"
#include "games/onegosketch/rules/stroke_rules.h"
#include "platform/core/object.h"
#include "platform/core/sequence.h"

namespace zv {

class Manager_OneLineDrawer : public Component {
 public:
  static Ref<Manager_OneLineDrawer> instance;

  static constexpr float kBandOnAfterDraw = 0.1f;
  static constexpr float kBandOnAfterUndo = 0.2f;
  static constexpr float kPulseEvery = 1.1f;
  static constexpr float kHintStep = 0.5f;
  static constexpr float kCompleteColorSeconds = 0.3f;

  onegosketch::Picture picture;
  bool IsFollowRulesForPairingPoints = true;
  std::vector<Ref<Point_OneLine>> AllPointsOnLine;
  Ref<Point_OneLine> CurrentPointForLineDrawByUser;
  Ref<LineMaker> m_LineMaker;
  std::vector<Ref<LineRenderer>> _TargetSpriteRenderer;
  Color LineRendererColor;
  int CurrentHintsToShow = 0;
  bool IsInFlowForShowingNumbersOnButtonPress = false;

  // Takes the level's picture (the template calls it once the points are built).
  void SetUp(const onegosketch::Picture& level);

  void OnSelectNewPointForStart(Point_OneLine& point);
  void DrawLine(Point_OneLine& point);
  void ResetLevelInHaltedStated();
  void UndoLastMove();
  void TurnAllLineRenderesState(bool on);
  void ShowHints();
  bool CheckIsAllPathsFilled() const { return stroke_.AllDrawn(); }

  const onegosketch::StrokeState& Stroke() const { return stroke_; }
  // The finger is down on a stroke that it started or took up again at the current point.
  bool Dragging() const { return dragging_; }
  int HintsLeft() const;
  Point_OneLine* PointAt(int number) const;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  bool UpdateNeedsFrames() const override { return false; }

 private:
  Sequence SelectionPulse();
  Sequence HintRefresh();
  Sequence ShowHintsInstant(int part);
  void ShowPointsAnimationsOnLevelComplete();
  void LevelCompleted();
  void Release();
  void RequestFailReload();
  void GiveStrokeToLine();
  void ShowPointStates();
  void SwitchCurrentBandLater(float seconds);
  Point_OneLine* Current() const { return CurrentPointForLineDrawByUser.Get(); }

  onegosketch::StrokeState stroke_;
  bool dragging_ = false;
};

}  // namespace zv
