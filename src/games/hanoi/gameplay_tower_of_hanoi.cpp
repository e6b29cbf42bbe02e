/*
 * Runs one round of the puzzle, from building and scrambling the disks to storing the result. A
 * first tower press puts the top disk in hand (Tower1, CurrentDisk); a second names Tower2 and
 * gives the disk its target. The disk then moves by itself and calls OnDiskLanded, which seats it,
 * records the move and tests for a win. Undo sends a disk down the same path with isUndoing set,
 * so the landing drops a record instead of adding one. A new level must start with ClearMoveState,
 * which drops the old disks, records and flags.
 */
#include "games/hanoi/gameplay_tower_of_hanoi.h"

#include <algorithm>

#include "app/sound_manager.h"
#include "games/hanoi/disk_manager_tower_of_hanoi.h"
#include "games/hanoi/game_manager_tower_of_hanoi.h"
#include "games/hanoi/hanoi_board_look.h"
#include "games/hanoi/hanoi_targets.h"
#include "games/hanoi/solver_tower_of_hanoi.h"
#include "games/hanoi/tower_manager_tower_of_hanoi.h"
#include "games/hanoi/undo_manager_tower_of_hanoi.h"
#include "localization/localization_manager.h"
#include "platform/core/scene.h"
#include "platform/input/input.h"
#include "platform/services/services.h"
#include "platform/services/settings_store.h"

namespace zv {

Ref<Gameplay_TowerOfHanoi> Gameplay_TowerOfHanoi::Instance;

namespace {

constexpr const char* kDiskTag = "Disk";
constexpr const char* kUndoSolverMove = "UndoSolverMove";
constexpr const char* kHideMessage = "HideMessage";
constexpr float kTakeBackDelay = 0.05f;
constexpr float kMessageSeconds = 2;
constexpr float kDiskScale = 0.965f;
constexpr const char* kRefusalMessage = "You cannot put a larger disk on a smaller one";

void SetText(const Ref<Text>& text, const std::string& value) {
  if (Text* t = text.Get()) t->SetText(value);
}

void Show(const Ref<GameObject>& object, bool shown) {
  if (GameObject* o = object.Get()) o->SetActive(shown);
}

ISettingsStore& Store(const Component& c) { return *c.GetScene().GetServices().settings; }

std::string LevelKey(const char* prefix, int level) { return prefix + std::to_string(level); }

TowerManager_TowerOfHanoi* TowerOf(const Ref<GameObject>& tower) {
  return tower ? tower->GetComponent<TowerManager_TowerOfHanoi>() : nullptr;
}

DiskManager_TowerOfHanoi* DiskOf(const Ref<GameObject>& disk) {
  return disk ? disk->GetComponent<DiskManager_TowerOfHanoi>() : nullptr;
}

}  // namespace

void Gameplay_TowerOfHanoi::Awake() { Instance = this; }

void Gameplay_TowerOfHanoi::OnDestroy() {
  if (Instance.Get() == this) Instance.Reset();
}

TowerManager_TowerOfHanoi* Gameplay_TowerOfHanoi::TowerAt(int index) const {
  return index >= 0 && index < 3 ? TowerOf(Towers[index]) : nullptr;
}

int Gameplay_TowerOfHanoi::Level() const {
  GameManager_TowerOfHanoi* menus = GameManager_TowerOfHanoi::Instance.Get();
  return menus ? menus->selectedLevel : 1;
}

bool Gameplay_TowerOfHanoi::PanelBlocked() const {
  GameManager_TowerOfHanoi* menus = GameManager_TowerOfHanoi::Instance.Get();
  return menus && menus->BoardBlocked();
}

bool Gameplay_TowerOfHanoi::InputBlocked() const {
  return PanelBlocked() || generating_ || isUndoing || keepUndoing || levelDone_;
}

// AutoSolveMove pops this stack, so 7 stored moves with 2 played by the space key give 5.
int Gameplay_TowerOfHanoi::OptimalMovesLeft() const {
  Solver_TowerOfHanoi* solver = Solver_TowerOfHanoi::Instance.Get();
  return solver ? static_cast<int>(solver->level.todoMoves.size()) : 0;
}

void Gameplay_TowerOfHanoi::SetMovesCount(size_t count) { SetText(MovesCountText, std::to_string(count)); }

// --- level generation ---

void Gameplay_TowerOfHanoi::ClearMoveState() {
  // A level generated twice within the delay would otherwise run the first call's FinishGeneration
  // on the second level.
  CancelInvoke(kUndoSolverMove);
  generating_ = false;
  levelDone_ = false;
  isUndoing = keepUndoing = false;
  Tower1.Reset();
  Tower2.Reset();
  CurrentDisk.Reset();
  Show(UndoButton, true);
  Show(UndoInfinityIcon, true);
  if (UndoManager_TowerOfHanoi* undo = UndoManager_TowerOfHanoi::Instance.Get()) undo->moves.Clear();
  if (Solver_TowerOfHanoi* solver = Solver_TowerOfHanoi::Instance.Get()) solver->Clear();
  // Without the cancel, an old timer could hide a message shown soon after on the new level.
  CancelInvoke(kHideMessage);
  HideMessage();
  FeelList.clear();
  for (const Ref<GameObject>& toggle : FeelButtonsActive)
    if (toggle && toggle->ChildCount() > 0) toggle->Child(0)->SetActive(false);
  SetMovesCount(0);
  for (int i = 0; i < 3; ++i)
    if (TowerManager_TowerOfHanoi* tower = TowerAt(i)) tower->AvailableDisks.clear();
  for (GameObject* disk : Object().FindWithTag(kDiskTag, false)) GetScene().Destroy(disk);
  disks_.clear();
}

void Gameplay_TowerOfHanoi::ClearLevel() { ClearMoveState(); }

void Gameplay_TowerOfHanoi::CreateDisks() {
  TowerManager_TowerOfHanoi* first = TowerAt(0);
  if (!first) return;
  const int count = std::min<int>(DiskCount, static_cast<int>(DiskTemplates.size()));
  for (int i = 0; i < count; ++i) {
    GameObject* disk = GetScene().Instantiate(DiskTemplates[i], &first->Object());
    disks_.emplace_back(disk);
    // Template 0 goes down first and so lies at the bottom; the templates must run from the
    // largest disk to the smallest, with rising IDs.
    PutDiskOnTop(*first, *disk);
    hanoi::FitDiskWidth(*disk, i, count);
    disk->SetLocalScale(Vec3{kDiskScale, kDiskScale, 1});
    // Colours and numbers count from the top: with 3 disks, i = 0 is the bottom disk with colour 2
    // and label 3, and the top disk gets colour 0 and label 1.
    const int colorIndex = count - 1 - i;
    Renderer* body = disk->GetComponent<Renderer>();
    if (body && !disableColors && colorIndex < static_cast<int>(DiskColors.size())) body->SetColor(DiskColors[colorIndex]);
    if (GameObject* number = disk->FindChild("Number"))
      if (TextMesh* label = number->GetComponent<TextMesh>()) {
        label->SetText(std::to_string(count - i));
        if (body) label->color = hanoi::NumberInkOn(body->GetColor());
      }
  }
}

void Gameplay_TowerOfHanoi::GenLevelWithSolver() {
  ClearMoveState();
  DiskCount = hanoi::DiskCountForLevel(Level());
  // Shuffled in place before CreateDisks, which reads the colours by index.
  if (!disableColors && randomizeColors) GetScene().GetServices().random->Shuffle(DiskColors);
  CreateDisks();
  Solver_TowerOfHanoi* solver = Solver_TowerOfHanoi::Instance.Get();
  if (!solver || !TowerAt(0) || !TowerAt(1) || !TowerAt(2)) return;
  solver->SolveLevelOnGen(DiskCount);
  ShowPosition(solver->level.position);
  // Blocks presses, undo and the space key until FinishGeneration has shown the final start
  // position.
  generating_ = true;
  Invoke(kUndoSolverMove, kTakeBackDelay, [this] { FinishGeneration(); });
}

void Gameplay_TowerOfHanoi::FinishGeneration() {
  if (Solver_TowerOfHanoi* solver = Solver_TowerOfHanoi::Instance.Get()) {
    solver->UndoSolverMove();
    ShowPosition(solver->level.position);
  }
  FillLevelInformation();
  // Update may have counted during the delay, so the clock starts again here.
  timer = 0;
  SetText(TimerTextGP, "00:00");
  generating_ = false;
  // A start that is already solved is thrown away. The new attempt ends in another delayed call,
  // not inside this one, so repeated tries do not nest.
  if (hanoi::IsSolved(BoardPosition(), DiskCount)) GenLevelWithSolver();
}

hanoi::Position Gameplay_TowerOfHanoi::BoardPosition() const {
  hanoi::Position position;
  for (int i = 0; i < hanoi::kTowerCount; ++i)
    if (TowerManager_TowerOfHanoi* tower = TowerAt(i)) position.towers[static_cast<size_t>(i)] = tower->DiskIds();
  return position;
}

GameObject* Gameplay_TowerOfHanoi::DiskWithId(int id) const {
  for (const Ref<GameObject>& disk : disks_)
    if (DiskManager_TowerOfHanoi* d = DiskOf(disk); d && d->ID == id) return disk.Get();
  return nullptr;
}

int Gameplay_TowerOfHanoi::IndexOf(const Ref<GameObject>& tower) const {
  for (int i = 0; i < hanoi::kTowerCount; ++i)
    if (tower && Towers[i] == tower) return i;
  return -1;
}

// Two passes, since a disk must leave its old tower before it joins a new one. Ids run from the
// bottom up: a first tower of 1, 3 places disk 1 and then the smaller disk 3 on it. An id with no
// disk is passed over.
void Gameplay_TowerOfHanoi::ShowPosition(const hanoi::Position& position) {
  for (int i = 0; i < hanoi::kTowerCount; ++i)
    if (TowerManager_TowerOfHanoi* tower = TowerAt(i))
      while (TakeTopDisk(*tower, ObjectPtr())) {}
  for (int i = 0; i < hanoi::kTowerCount; ++i) {
    TowerManager_TowerOfHanoi* tower = TowerAt(i);
    if (!tower) continue;
    for (int id : position.towers[static_cast<size_t>(i)])
      if (GameObject* disk = DiskWithId(id)) PutDiskOnTop(*tower, *disk);
  }
}

void Gameplay_TowerOfHanoi::FillLevelInformation() {
  const int level = Level();
  ISettingsStore& store = Store(*this);
  if (store.GetString(LevelKey("thLevel_Completed", level)) == "Yes") {
    getDataOnMainMenu(level);
    return;
  }
  const int required = hanoi::RequiredMoves(OptimalMovesLeft());
  const float requiredTime = hanoi::RequiredTime(required);
  SetText(PossibeMovesCounterText, "--");
  SetText(PossibleTimeText, "--");
  SetText(BetterThanValue, "--");
  SetText(BetterThanInfo, "");
  SetText(PossibleMovesInfo, hanoi::RequiredMovesInfo(required));
  GameManager_TowerOfHanoi* menus = GameManager_TowerOfHanoi::Instance.Get();
  const bool menuShowing = menus && menus->MainMenuPanel && menus->MainMenuPanel->ActiveInHierarchy();
  // The requirements are saved, and the time labels filled, only while the level menu is up.
  if (!menuShowing) return;
  store.SetInt(LevelKey("thPossibleMoves_", level), required);
  store.SetFloat(LevelKey("thRequiredTime_", level), requiredTime);
  const std::string info = hanoi::AverageTimeInfo(std::to_string(hanoi::RoundHalfEven(requiredTime)));
  SetText(PossibleTimeInfo, info);
  SetText(PossibleTimeInfoGP, info);
}

// --- moves ---

void Gameplay_TowerOfHanoi::OnTowerPressed(TowerManager_TowerOfHanoi& tower) {
  if (InputBlocked()) return;
  GameObject* towerObject = &tower.Object();
  // First press. An empty tower gives no disk and leaves the hand empty, so the next press is
  // again a first one.
  if (!Tower1) {
    GameObject* disk = TakeTopDisk(tower, ObjectPtr());
    if (!disk) return;
    Tower1 = towerObject;
    CurrentDisk = disk;
    if (DiskManager_TowerOfHanoi* picked = DiskOf(CurrentDisk)) picked->selected = true;
    return;
  }
  if (Tower2) return;  // a disk is travelling
  DiskManager_TowerOfHanoi* picked = DiskOf(CurrentDisk);
  if (!picked) return;
  // The source tower skips the size test, so a disk can be put back where it came from. After a
  // refusal it stays in hand with Tower1 set and Tower2 empty, and the next press tries again.
  if (Tower1 != towerObject && !hanoi::CanPlace(picked->ID, tower.DiskIds())) {
    picked->StartShake();
    ShowMessage(kRefusalMessage);
    tower.PlayRefusalAnimation();
    return;
  }
  Tower2 = towerObject;
  // Slots count from 0, so a tower holding 2 disks offers slot 2, the first free one.
  picked->target = tower.SlotMarker(tower.AvailableDisks.size());
  // While selected is set the disk keeps rising to the travel height, which would fight the drop.
  picked->selected = false;
}

void Gameplay_TowerOfHanoi::OnDiskLanded(DiskManager_TowerOfHanoi& disk) {
  UndoManager_TowerOfHanoi* undo = UndoManager_TowerOfHanoi::Instance.Get();
  // A disk set down on its own tower is no move, and an undo must not record itself.
  if (Tower1 != Tower2 && !isUndoing && undo) {
    undo->moves.Record({IndexOf(Tower1), IndexOf(Tower2), disk.ID});
    SetMovesCount(undo->moves.Size());
  }
  // Seated before CheckLevelComplete, which reads the towers' lists and would miss a disk in the
  // air.
  if (TowerManager_TowerOfHanoi* destination = TowerOf(Tower2)) PutDiskOnTop(*destination, disk.Object());
  CurrentDisk.Reset();
  Tower1.Reset();
  Tower2.Reset();
  // The undone record goes only now, as Undo reads it on each frame until the landing.
  if (isUndoing) {
    if (undo) {
      undo->moves.TakeLast();
      SetMovesCount(undo->moves.Size());
    }
    isUndoing = false;
  }
  // A disk in hand has been put back, so the requested undo can start. This must follow the block
  // above, which would otherwise drop the record before its disk had moved.
  if (keepUndoing) {
    isUndoing = true;
    keepUndoing = false;
  }
  CheckLevelComplete();
}

// --- undo ---

void Gameplay_TowerOfHanoi::btnUndo() {
  PlayClickSound();
  UndoManager_TowerOfHanoi* undo = UndoManager_TowerOfHanoi::Instance.Get();
  if (isUndoing || keepUndoing || generating_ || levelDone_ || !undo || undo->moves.Empty()) return;
  DiskManager_TowerOfHanoi* inHand = DiskOf(CurrentDisk);
  TowerManager_TowerOfHanoi* source = TowerOf(Tower1);
  if (!inHand || !source) {
    isUndoing = true;
    return;
  }
  // Sends the held disk home first, even one already on its way elsewhere. With Tower2 equal to
  // Tower1 the landing adds no record, and keepUndoing then starts the undo of the last stored
  // move.
  Tower2 = Tower1;
  inHand->target = source->SlotMarker(source->AvailableDisks.size());
  inHand->selected = false;
  keepUndoing = true;
}

// Called on each frame of an undo, in stages: it takes the moved disk in hand, waits for it to
// rise, then sends it back. For a record of towers 0 to 2 and disk 3, disk 3 is lifted from tower
// 2 and sent to tower 0. After that selected is false, so further calls change nothing until
// OnDiskLanded ends the undo.
void Gameplay_TowerOfHanoi::Undo() {
  UndoManager_TowerOfHanoi* undo = UndoManager_TowerOfHanoi::Instance.Get();
  if (!undo || undo->moves.Empty()) {
    isUndoing = false;
    return;
  }
  const hanoi::Move last = undo->moves.Last();
  if (!Tower1) {
    TowerManager_TowerOfHanoi* from = TowerAt(last.Tower2);
    GameObject* disk = from ? from->TopDisk() : nullptr;
    // The record's disk is no longer on top (the space key moved one onto it): drop the record
    // rather than pull a disk from under another.
    if (!disk || !DiskOf(disk) || DiskOf(disk)->ID != last.Disk) {
      undo->moves.TakeLast();
      SetMovesCount(undo->moves.Size());
      isUndoing = false;
      return;
    }
    Tower1 = Towers[last.Tower2];
    CurrentDisk = disk;
    DetachDisk(*from, *disk, ObjectPtr());
    DiskOf(CurrentDisk)->selected = true;
  }
  DiskManager_TowerOfHanoi* disk = DiskOf(CurrentDisk);
  TowerManager_TowerOfHanoi* back = TowerAt(last.Tower1);
  // StepTravel slides sideways at the disk's current height, so an earlier start could pass
  // through the stacks.
  if (disk && back && disk->selected && disk->Raised()) {
    Tower2 = Towers[last.Tower1];
    disk->target = back->SlotMarker(back->AvailableDisks.size());
    disk->selected = false;
  }
}

void Gameplay_TowerOfHanoi::AutoSolveMove() {
  Solver_TowerOfHanoi* solver = Solver_TowerOfHanoi::Instance.Get();
  if (!solver || solver->level.todoMoves.empty() || CurrentDisk || generating_ || isUndoing || keepUndoing) return;
  const hanoi::Move record = solver->level.todoMoves.back();
  // Off the optimal path the record may no longer be a legal move: never stack a larger disk.
  if (!hanoi::IsLegal(BoardPosition(), record.Tower1, record.Tower2)) return;
  // Popped only after the test, so a refused record stays for a later press, when the board may
  // fit it.
  solver->level.todoMoves.pop_back();
  TowerManager_TowerOfHanoi* from = TowerAt(record.Tower1);
  if (GameObject* disk = TakeTopDisk(*from, ObjectPtr())) PutDiskOnTop(*TowerAt(record.Tower2), *disk);
}

// --- frame ---

void Gameplay_TowerOfHanoi::Update() {
  // Runs before the panel test, so an undo under way continues behind a panel while the clock and
  // the space key stop.
  if (isUndoing) Undo();
  if (PanelBlocked() || levelDone_) return;
  if (Input::Of(GetScene()).SpacePressed()) AutoSolveMove();
  timer += GetScene().DeltaTime();
  SetText(TimerTextGP, hanoi::FormatClock(timer));
}

// --- completion and results ---

void Gameplay_TowerOfHanoi::CheckLevelComplete() {
  if (!hanoi::IsSolved(BoardPosition(), DiskCount)) return;
  levelDone_ = true;
  Show(UndoButton, false);
  // Held in a local, so the results still go to this level if LevelComplete changes the selection.
  const int level = Level();
  ISettingsStore& store = Store(*this);
  const int required = hanoi::RequiredMoves(OptimalMovesLeft());
  const float requiredTime = hanoi::RequiredTime(required);
  // Saved first because getDataOnLevelAfterComplete reads the moves, the time and both
  // requirements back from the store.
  store.SetInt(LevelKey("thPossibleMoves_", level), required);
  store.SetFloat(LevelKey("thRequiredTime_", level), requiredTime);
  const std::string info = hanoi::AverageTimeInfo(hanoi::FormatNumber(requiredTime));
  SetText(PossibleTimeInfo, info);
  SetText(PossibleTimeInfoGP, info);
  UndoManager_TowerOfHanoi* undo = UndoManager_TowerOfHanoi::Instance.Get();
  store.SetInt(LevelKey("thMovesCount_", level), undo ? static_cast<int>(undo->moves.Size()) : 0);
  store.SetFloat(LevelKey("thUserTime_", level), timer);
  GameManager_TowerOfHanoi* menus = GameManager_TowerOfHanoi::Instance.Get();
  const std::string levelText = menus && menus->LevelNumberGP ? menus->LevelNumberGP->GetText() : std::to_string(level);
  SetText(LevelNumberComplete, ShapeForDisplay(levelText + " " + hanoi::LocalizedPiece("Completed")));
  if (menus) menus->LevelComplete();
  getDataOnLevelAfterComplete(level);
}

// p is the moves made, r the moves required, d the required seconds and e the seconds used.
// onCompletePanel picks the GP labels; otherwise the menu's set is filled.
void Gameplay_TowerOfHanoi::ApplyResultTexts(int p, int r, int d, int e, bool onCompletePanel) {
  const hanoi::ResultTexts texts = hanoi::ComputeResultTexts(p, r, d, e);
  SetText(onCompletePanel ? PossibeMovesCounterTextGP : PossibeMovesCounterText, texts.movesCounter);
  SetText(onCompletePanel ? PossibleMovesInfoGP : PossibleMovesInfo, texts.movesInfo);
  SetText(onCompletePanel ? PossibleTimeTextGP : PossibleTimeText, texts.timeText);
  SetText(onCompletePanel ? PossibleTimeInfoGP : PossibleTimeInfo, texts.timeInfo);
  SetText(onCompletePanel ? BetterThanValueGP : BetterThanValue, texts.scoreValue);
  SetText(onCompletePanel ? BetterThanInfoGP : BetterThanInfo, texts.scoreInfo);
}

void Gameplay_TowerOfHanoi::getDataOnLevelAfterComplete(int level) {
  ISettingsStore& store = Store(*this);
  const int p = store.GetInt(LevelKey("thMovesCount_", level));
  const int r = store.GetInt(LevelKey("thPossibleMoves_", level));
  const int d = hanoi::RoundHalfEven(store.GetFloat(LevelKey("thRequiredTime_", level)));
  const int e = hanoi::RoundHalfEven(store.GetFloat(LevelKey("thUserTime_", level)));
  ApplyResultTexts(p, r, d, e, true);
  const std::string bestMoves = LevelKey("thBestMoves_", level);
  // HasKey separates no record from a stored 0. Only a lower count wins: with a best of 9, a 7
  // replaces it and another 9 changes nothing. The required count is saved beside the best, so the
  // menu compares two numbers from one run.
  if (!store.HasKey(bestMoves) || p < store.GetInt(bestMoves)) {
    store.SetInt(bestMoves, p);
    store.SetInt(LevelKey("thBestTotalMoves", level), r);
  }
  const std::string bestTime = LevelKey("thBestTime_", level);
  // Judged apart from the moves, so the best time may come from a different run.
  if (!store.HasKey(bestTime) || e < store.GetInt(bestTime)) {
    store.SetInt(bestTime, e);
    store.SetInt(LevelKey("thBestTotalTime_", level), d);
  }
  SetText(BestMovesText, std::to_string(store.GetInt(bestMoves)));
  SetText(BestTimeText, ShapeForDisplay(std::to_string(store.GetInt(bestTime)) + " " + hanoi::LocalizedPiece("Sec")));
}

void Gameplay_TowerOfHanoi::getDataOnMainMenu(int level) {
  ISettingsStore& store = Store(*this);
  ApplyResultTexts(store.GetInt(LevelKey("thBestMoves_", level)), store.GetInt(LevelKey("thBestTotalMoves", level)),
                   store.GetInt(LevelKey("thBestTotalTime_", level)), store.GetInt(LevelKey("thBestTime_", level)),
                   false);
}

// --- message strip and feelings ---

void Gameplay_TowerOfHanoi::ShowMessage(const std::string& msg) {
  GameObject* strip = Message.Get();
  // While the strip is up a new message is dropped, and the first one's 2 seconds are not
  // extended.
  if (!strip || strip->ActiveSelf()) return;
  if (strip->ChildCount() > 0)
    if (Text* text = strip->Child(0)->GetComponent<Text>()) text->SetText(Localize(msg));
  strip->SetActive(true);
  Invoke(kHideMessage, kMessageSeconds, [this] { HideMessage(); });
}

void Gameplay_TowerOfHanoi::HideMessage() { Show(Message, false); }

void Gameplay_TowerOfHanoi::btnSelectFeel(GameObject& button) {
  PlayClickSound();
  GameObject* check = button.ChildCount() > 0 ? button.Child(0) : nullptr;
  // The check mark's active state decides between adding and removing. A button with no child has
  // no mark, so pressing it can only add its name, and only once.
  if (check && check->ActiveSelf()) {
    check->SetActive(false);
    FeelList.erase(std::remove(FeelList.begin(), FeelList.end(), button.Name()), FeelList.end());
    return;
  }
  if (std::find(FeelList.begin(), FeelList.end(), button.Name()) == FeelList.end()) FeelList.push_back(button.Name());
  if (check) check->SetActive(true);
}

}  // namespace zv
