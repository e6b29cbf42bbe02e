/*
 * Runs a timed round in which one group of planes at a time waits for a swipe. GenLevel shows a
 * group and stores the answer's name in currentDirection; OnSwipe compares a swipe with it, gives
 * feedback and schedules the next group. That string is also the gate: while it is "None" swipes
 * are dropped. The counters feed the HUD and the results until ResetData clears them.
 */
#include "games/training/planedirection/plane_direction_manager.h"

#include "app/game_host.h"
#include "app/sound_manager.h"
#include "games/common/answer_feedback.h"
#include "games/common/round_scoring.h"
#include "games/training/planedirection/plane_direction_descriptor.h"
#include "games/training/planedirection/plane_group_view.h"
#include "games/training/planedirection/rules/plane_groups.h"
#include "hub/round_results.h"
#include "platform/core/rect_transform.h"
#include "platform/services/services.h"

namespace zv::PlaneDirection {

Ref<Manager> Manager::Instance;

int Manager::TableOrder() const { return kPlaneDirectionGame.tableRow; }

void Manager::Awake() {
  ClockedRound::Awake();
  Instance = this;
}

void Manager::OnDestroy() {
  // Clears the pointer only if it still names this controller; a newer one may have replaced it in
  // its own Awake.
  if (Instance.Get() == this) Instance.Reset();
  ClockedRound::OnDestroy();
}

void Manager::Start() {
  timer = kRoundSeconds;
  UpdateScoreData();
}

void Manager::GenLevel() {
  // Keeps a single group on display; on the first group of a round there is nothing to destroy.
  if (CurrentLevel) Destroy(CurrentLevel.Get());
  const GroupDraw draw = DrawGroup(*GetScene().GetServices().random);
  const GroupTemplate& group = GroupTemplates()[static_cast<size_t>(draw.templateIndex)];
  CurrentLevel = BuildPlaneGroup(ObjectPtr(), group, draw, areaCentre);
  currentDirection = DirectionName(group.myDirection);
  // Counts groups shown, not swipes, so the group still waiting is included: two right answers
  // with a third group on screen give 2 of 3.
  ++TotalPlanes;
  UpdateScoreData();
}

void Manager::GenLevelWithDelay() {
  // The name is the handle that CancelInvoke uses in ResetData, so the two strings must stay
  // equal.
  Invoke("GenLevel", kNextGroupDelay, [this] { GenLevel(); });
}

void Manager::SpawnMark(const Template& mark) {
  GameObject* group = CurrentLevel.Get();
  if (!mark || !group) return;
  GameObject* copy = GetScene().Instantiate(mark, ObjectPtr());
  if (!copy) return;
  // The mark is a child of the controller, not of the group, so it takes over the group's
  // position.
  if (RectTransform* rect = copy->Rect()) rect->SetAnchoredPosition(group->Rect()->AnchoredPosition());
  copy->SetActive(true);
}

void Manager::OnSwipe(DraggedDirection direction) {
  // Stops a second swipe during the half-second wait from scoring the same group again.
  if (currentDirection == kNoDirection || !CurrentLevel) return;
  const bool right = IsRightSwipe(direction, currentDirection);
  if (right) {
    Score += kPointsPerRight;
    ++RightPlanes;
    SetHudScore(Score);
    UpdateScore();
    UpdateStats();
    UpdateScoreData();
    SpawnMark(RightAnim);
    // Child 0 is the answer plane. With the group at (0, -90) and the plane at (0, 150) inside it,
    // the points appear at (0, 170).
    if (GameObject* plane = CurrentLevel->Child(0))
      PopPointsAt(Object(), CurrentLevel->Rect()->AnchoredPosition() + plane->Rect()->AnchoredPosition() + Vec2{0, 110},
                  kPointsPerRight);
    PlayRightSound();
  } else {
    SpawnMark(WrongAnim);
    PlayWrongSound();
    if (GameHost* host = Host()) host->LightVibration();
  }
  if (auto* view = CurrentLevel->GetComponent<Direction>()) view->ShowJudged(right);
  // Closes the group to further swipes until GenLevel sets a new answer.
  currentDirection = kNoDirection;
  GenLevelWithDelay();
}

void Manager::EndRound() {
  // Scores are recorded and the results shown before ResetData, which sets the counters to zero.
  UpdateScore();
  UpdateStats();
  UpdateScoreData();
  ShowRoundResults(RoundSelection(*this), GameplayPanel.Get());
  ResetData();
  gameover = true;
}

void Manager::ResetData() {
  Score = 0;
  TotalPlanes = 0;
  RightPlanes = 0;
  ResetClock();
  if (GameHost* host = Host()) host->StopRound();
  currentDirection = kNoDirection;
  // The next group still waiting belongs to the round being reset.
  CancelInvoke("GenLevel");
  // The group is a child of the controller, so the loop below destroys it together with any marks.
  CurrentLevel.Reset();
  for (GameObject* child : Object().Children()) Destroy(child);
}

void Manager::UpdateScore() { UpdateRoundBestScore(*this, Score); }

void Manager::UpdateStats() { UpdateRoundBestStat(*this, RightPlanes); }

void Manager::UpdateScoreData() { RefreshRoundScoreData(*this, Score, RightPlanes, TotalPlanes); }

}  // namespace zv::PlaneDirection
