/*
 * Runs one level from building the board to the solved signal. OnEnable takes mode and level from
 * GameManager::LoadGameData, LoadLevel builds holders and balls, and only then does the state
 * become Playing, which taps, undo and the extra holder require. A tap goes from Update to
 * OnClickHolder, which selects a tube or makes a move; each moved ball passes through
 * MoveBallFromOneToAnother, where the board is checked and OverTheGame may end the level. Undo
 * steps store positions in _holders, so that list may only grow at its end while a level runs.
 */
#include "games/ballsort/level_manager.h"

#include <algorithm>
#include <cmath>

#include "games/ballsort/ball.h"
#include "games/ballsort/ball_sort_game_manager.h"
#include "games/ballsort/rules/ball_sort_rules.h"
#include "games/ballsort/ball_sort_sounds.h"
#include "games/ballsort/holder.h"
#include "games/ballsort/resource_manager.h"
#include "games/ballsort/zozurav_ivududa.h"
#include "localization/localization_manager.h"
#include "platform/input/input.h"
#include "platform/physics/physics2d.h"
#include "platform/services/services.h"
#include "platform/services/settings_store.h"

namespace zv::zuballsort {

Ref<LevelManager> LevelManager::Instance;
ListenerList<> LevelManager::LevelCompleted;

namespace {

constexpr float kSoundVolume = 0.35f;
constexpr float kCompleteLookDelay = 0.2f;
constexpr float kFollowUpDelay = 0.15f;
constexpr int kUndosPerLevel = 1000;

constexpr const char* kUndoCountKey = "UndoCount";
constexpr const char* kHolderAddBtnUsedKey = "HolderAddBtnUsed";
// GamePlayPanel::OnClickSkip writes this key as a literal too; both must stay equal.
constexpr const char* kLastLevelPlayedKey = "LastLevelPlayed";
constexpr const char* kTotalLevelsUnlockedKey = "TotalLevelsUnlocked";

// Canvas height over width: the board camera shows the letterboxed canvas area.
float HeightOverWidth(const Scene& scene) {
  const Vec2 design = scene.GetViewport().designSize;
  return design.x > 0 ? design.y / design.x : 1;
}

}  // namespace

const std::vector<Ref<Holder>>& LevelManager::Holders() const { return _holders; }

bool LevelManager::HaveUndo() const { return !_undoStack.Empty(); }

int LevelManager::IndexOf(const Holder& holder) const {
  for (size_t i = 0; i < _holders.size(); ++i)
    if (_holders[i].Get() == &holder) return static_cast<int>(i);
  return -1;
}

Holder* LevelManager::HolderAt(int index) const {
  return index >= 0 && index < static_cast<int>(_holders.size()) ? _holders[static_cast<size_t>(index)].Get() : nullptr;
}

// Only player moves and their follow-ups come this way; undo calls MoveBallFromOneToAnother
// directly, as a recorded undo would just be undone again by the next one.
void LevelManager::RecordedMove(Holder& from, Holder& to) {
  _undoStack.Record({IndexOf(from), IndexOf(to)});
  MoveBallFromOneToAnother(from, to);
}

ISettingsStore* LevelManager::Settings() const {
  return GetScene().HasServices() ? GetScene().GetServices().settings : nullptr;
}

void LevelManager::OnEnable() {
  Instance = this;
  GameMode = GameManager::LoadGameData.GameMode;
  Level = GameManager::LoadGameData.Level;
  LoadLevel();
  CurrentState = State::Playing;
}

void LevelManager::OnDestroy() {
  if (Instance.Get() == this) Instance.Reset();
}

// Fewer than 7 holders stand in one centred row, more in two, with the odd one on top: 11 gives 6
// and 5. The upper row is listed first, so the last entry is the place of a newly added holder.
// With spacing 1, 5 holders start 2 left of the board's centre.
LevelManager::HolderLayout LevelManager::PositionsForHolders(int n) const {
  const float d = _minXDistanceBetweenHolders;
  const Vec2 p = Object().Position().xy();
  const Vec2 right{1, 0}, up{0, 1};
  HolderLayout layout;
  layout.expectedWidth = d * 4;
  auto row = [&](Vec2 first, int count) {
    for (int i = 0; i < count; ++i) layout.positions.push_back(first + right * (d * static_cast<float>(i)));
  };
  if (n < 7) {
    layout.expectedWidth = std::max(layout.expectedWidth, d * static_cast<float>(n));
    row(p - right * ((static_cast<float>(n) - 1) / 2 * d) - up, std::max(n, 0));
    return layout;
  }
  const int c = (n + 1) / 2;
  layout.expectedWidth = std::max(layout.expectedWidth, d * static_cast<float>(c + 1));
  // The rows stand h / 6 above and below the middle, so h / 3 apart, and the cuts below pull them
  // together. With spacing 1, canvas ratio 2 and 11 holders: width 7, h = 14 - 5 = 9, rows at +1.5
  // and -1.5 before both drop by 1.
  float h = layout.expectedWidth * HeightOverWidth(GetScene());
  if (n == 8 || n == 9) h -= 1.5f;
  if (n >= 10) h -= 5;
  row(p + up * (h / 6) - right * ((static_cast<float>(c) - 1) / 2 * d) - up, c);
  row(p - up * (h / 6) - right * ((static_cast<float>(n - c) - 1) / 2 * d) - up, n - c);
  return layout;
}

void LevelManager::ClearBoard() {
  // Stopped first, or follow-up moves of the old level could still run on.
  StopAllSequences();
  _undoStack.Clear();
  _holders.clear();
  GameObject* parent = Parent.Get();
  if (!parent) return;
  for (GameObject* child : parent->Children()) {
    if (!child->GetComponent<Holder>() && !child->GetComponent<Ball>()) continue;
    child->SetActive(false);  // gone from lookups and taps now, freed at the end of the frame
    GetScene().Destroy(child);
  }
}

Holder* LevelManager::CreateHolder(Vec2 position, int index) {
  if (!holderTemplate) return nullptr;
  GameObject* object = GetScene().Instantiate(holderTemplate, Parent.Get() ? Parent.Get() : ObjectPtr());
  Holder* holder = object ? object->GetComponent<Holder>() : nullptr;
  if (!holder) return nullptr;
  object->SetName("Holder" + std::to_string(index));
  object->SetPosition(Vec3{position, 0});
  return holder;
}

void LevelManager::ShowUndoCount(int count) {
  if (Text* text = _undoTxt.Get()) text->SetText(Localize(std::to_string(count)));
}

void LevelManager::LoadLevel() {
  ClearBoard();
  const int n = static_cast<int>(Level.map.size());
  const HolderLayout layout = PositionsForHolders(n);
  // Half the layout's height plus a margin of 2: width 5 and ratio 2 give 5 * 0.5 * 2 + 2 = 7.
  if (Camera* camera = _camera.Get())
    camera->orthographicSize = layout.expectedWidth * 0.5f * HeightOverWidth(GetScene()) + 2;

  if (Text* text = _undoTxt.Get())
    if (GameObject* badge = text->Object().Parent()) badge->SetActive(false);
  if (ISettingsStore* settings = Settings()) {
    settings->SetInt(kUndoCountKey, kUndosPerLevel);
    settings->SetInt(kHolderAddBtnUsedKey, 0);
  }
  ShowUndoCount(kUndosPerLevel);
  if (Button* add = _holderaddbtn.Get()) add->interactable = true;

  GameObject* parent = Parent.Get() ? Parent.Get() : ObjectPtr();
  for (int i = 0; i < n; ++i) {
    Holder* holder = CreateHolder(layout.positions[static_cast<size_t>(i)], i);
    if (!holder) return;
    std::vector<Ball*> balls;
    for (int group : Level.map[static_cast<size_t>(i)]) {
      GameObject* object = ballTemplate ? GetScene().Instantiate(ballTemplate, parent) : nullptr;
      Ball* ball = object ? object->GetComponent<Ball>() : nullptr;
      if (!ball) continue;
      ball->SetGroupId(group);
      balls.push_back(ball);
    }
    holder->Init(balls);
    holder->SetHolderCompleteSprite();
    _holders.emplace_back(holder);
  }
}

// Hits may belong to other objects; the first one under a holder still listed in _holders wins, so
// a tube taken off the board cannot be tapped.
Holder* LevelManager::HolderAtScreenPoint(Vec2 screen) const {
  const Camera* camera = _camera.Get();
  if (!camera) return nullptr;
  const Vec2 world = camera->ScreenToWorld(screen);
  for (Collider2D* hit : Physics2D::Of(GetScene()).OverlapPointAll(world))
    if (Holder* holder = hit->Object().GetComponentInParent<Holder>())
      if (std::any_of(_holders.begin(), _holders.end(), [&](const Ref<Holder>& h) { return h.Get() == holder; }))
        return holder;
  return nullptr;
}

void LevelManager::OnBack() {
  // A pause screen open at the end of the last frame keeps this handler out, so the press that
  // closes the screen does not also open it.
  if (CurrentState != State::Playing || pauseShownLastFrame_) return;
  if (GameObject* pause = pauseScreen.Get()) pause->SetActive(true);
  onpauseclicked = true;
}

void LevelManager::Update() {
  if (CurrentState != State::Playing) return;
  Input& input = Input::Of(GetScene());
  if (!input.GetPointerDown(0) || input.IsPointerOverUI()) return;
  if (Holder* holder = HolderAtScreenPoint(input.PointerPosition())) OnClickHolder(*holder);
}

void LevelManager::LateUpdate() {
  const GameObject* pause = pauseScreen.Get();
  pauseShownLastFrame_ = pause && pause->ActiveInHierarchy();
}

void LevelManager::OnClickHolder(Holder& holder) {
  if (CurrentState != State::Playing) return;
  Holder* selected = nullptr;
  for (const Ref<Holder>& h : _holders)
    if (h && h->IsPending()) {
      selected = h.Get();
      break;
    }
  if (selected && selected != &holder) {
    if (CanMoveOnto(selected->Groups(), holder.Groups(), holder._maxBalls)) {
      RecordedMove(*selected, holder);
      // The first ball has moved already; the sequence brings the ones below it.
      StartSequence(MoveSameBallsTogether(selected, &holder));
    } else {
      selected->SetPending(false);
      holder.SetPending(true);
    }
    return;
  }
  if (holder.BallCount() == 0) return;
  holder.SetPending(!holder.IsPending());
}

void LevelManager::MoveBallFromOneToAnother(Holder& from, Holder& to) {
  Ball* ball = from.RemoveTopBall();
  if (!ball) return;
  to.Move(*ball);
  // The lists are final already although the ball is still flying, so the level can be won before
  // it lands.
  CheckAndGameOver();
  StartSequence(SetCompleteLooksLater(&to, &from));
}

// Refs instead of pointers, since a holder can be destroyed during the wait.
Sequence LevelManager::SetCompleteLooksLater(Ref<Holder> to, Ref<Holder> from) {
  co_await Wait(kCompleteLookDelay);
  if (Holder* h = to.Get()) h->SetHolderCompleteSprite();
  if (Holder* h = from.Get()) h->SetHolderCompleteSprite();
}

Sequence LevelManager::MoveSameBallsTogether(Ref<Holder> from, Ref<Holder> to) {
  // k is the index the next ball must have on top. If 3 balls are left, k starts at 2; an undo
  // during the wait makes it 4 balls, and 2 != 3 ends the sequence.
  for (int k = from ? from->BallCount() - 1 : -1; k >= 0; --k) {
    co_await Wait(kFollowUpDelay);
    Holder* source = from.Get();
    Holder* target = to.Get();
    if (!source || !target || CurrentState != State::Playing) co_return;
    // The expected ball must still be the source's top ball (the player may have moved meanwhile).
    if (k != source->BallCount() - 1 || !FollowUpContinues(source->Groups(), target->Groups(), target->_maxBalls))
      co_return;
    RecordedMove(*source, *target);
  }
}

void LevelManager::CheckAndGameOver() {
  std::vector<HolderBalls> board;
  board.reserve(_holders.size());
  for (const Ref<Holder>& h : _holders)
    if (h) board.push_back(h->Groups());
  if (IsBoardSolved(board)) OverTheGame();
}

void LevelManager::OverTheGame() {
  // Ends the level once: a further check in state Over neither plays the clip nor informs the
  // listeners again.
  if (CurrentState != State::Playing) return;
  PlayClipIfCan(_winClip, kSoundVolume);
  CurrentState = State::Over;
  ResourceManager::CompleteLevel(GameMode, Level.no);
  if (ISettingsStore* settings = Settings()) {
    // Reads the old value, so it has to stay above the write; after it the test would be Level.no
    // >= Level.no + 1.
    if (Level.no >= settings->GetInt(kLastLevelPlayedKey)) settings->SetInt(kTotalLevelsUnlockedKey, Level.no + 1);
    settings->SetInt(kLastLevelPlayedKey, Level.no + 1);
  }
  // Comes last, so listeners find the state and the stored progress updated.
  LevelCompleted.Invoke();
}

void LevelManager::OnClickUndo() {
  if (CurrentState != State::Playing || _undoStack.Empty()) return;
  ISettingsStore* settings = Settings();
  const int left = settings ? settings->GetInt(kUndoCountKey) : 0;
  // Also the way out without settings, where `left` is 0; the lines below may therefore use the
  // pointer.
  if (left <= 0) return;
  settings->SetInt(kUndoCountKey, left - 1);
  ShowUndoCount(left - 1);
  const MoveData move = *_undoStack.TakeLast();
  Holder* from = HolderAt(move.from);
  Holder* to = HolderAt(move.to);
  // Swapped to go back, with no rule check, as the ball returns to the place it left.
  if (from && to) MoveBallFromOneToAnother(*to, *from);
}

void LevelManager::OnClickHolderAdd() {
  if (CurrentState != State::Playing) return;
  ISettingsStore* settings = Settings();
  // A missing key counts as used; LoadLevel writes the 0 that allows one holder.
  if (settings && settings->GetInt(kHolderAddBtnUsedKey, 1) != 0) return;
  const HolderLayout layout = PositionsForHolders(static_cast<int>(_holders.size()) + 1);
  Holder* added = CreateHolder(layout.positions.back(), static_cast<int>(_holders.size()));
  if (!added) return;
  added->Init({});
  added->SetHolderCompleteSprite();
  _holders.emplace_back(added);
  // One more holder can shift them all, for example from one row of 6 to rows of 4 and 3, so each
  // is placed anew with its balls.
  for (size_t i = 0; i < _holders.size(); ++i) {
    if (!_holders[i]) continue;
    _holders[i]->Object().SetPosition(Vec3{layout.positions[i], 0});
    _holders[i]->ResetBallPositions();
  }
  if (settings) settings->SetInt(kHolderAddBtnUsedKey, 1);
  if (Button* add = _holderaddbtn.Get()) add->interactable = false;
}

void LevelManager::PlayClipIfCan(const std::string& clip, float volume) {
  zuballsort::PlayClipIfCan(GetScene(), clip, volume);
}

void LevelManager::DeActivatePlayBtns() {
  for (const Ref<GameObject>& button : _gameplayBtns)
    if (GameObject* b = button.Get()) b->SetActive(false);
}

void LevelManager::OnClickPause(bool status) {
  onpauseclicked = status;
  if (GameObject* pause = pauseScreen.Get()) pause->SetActive(status);
}

}  // namespace zv::zuballsort
