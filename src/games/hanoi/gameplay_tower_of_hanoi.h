// Gameplay_TowerOfHanoi: the board controller of the Tower of Hanoi sub-app (class-wide Instance,
// set when created). It builds each level on the optimal solution path (the full stack solved by
// the recursive solver, then a random part of the solution taken back), runs the move rule with
// its pick-travel-land motion, unlimited undo, the clock, the completion test, the results texts
// and the stored bests ("thPossibleMoves_" ... keys). The level to build, the panels that block
// input and stop the clock, and LevelComplete() come from GameManager_TowerOfHanoi. World units;
// the towers and disks live under the board object seen by the sub-app's own camera. Main thread.
#pragma once

#include <string>
#include <vector>

#include "games/hanoi/rules/hanoi_rules.h"
#include "platform/core/object.h"
#include "platform/render/camera.h"
#include "platform/ui/text.h"

namespace zv {

class TowerManager_TowerOfHanoi;
class DiskManager_TowerOfHanoi;

class Gameplay_TowerOfHanoi : public Component {
 public:
  static Ref<Gameplay_TowerOfHanoi> Instance;

  Ref<GameObject> Towers[3];
  std::vector<Template> DiskTemplates;  // index 0 = largest disk; at least 10
  std::vector<Color> DiskColors;        // at least 10
  bool disableColors = false;
  bool randomizeColors = false;
  int DiskCount = 0;
  Ref<GameObject> Tower1, Tower2, CurrentDisk;
  bool isUndoing = false;
  bool keepUndoing = false;
  float timer = 0;
  Ref<GameObject> Message;  // its first child holds the text
  Ref<GameObject> UndoButton, UndoInfinityIcon;
  Ref<Text> MovesCountText, TimerTextGP;
  // Level information block of the level menu, and the same block on the level-complete panel.
  Ref<Text> PossibeMovesCounterText, PossibleMovesInfo, PossibleTimeText, PossibleTimeInfo,
      BetterThanValue, BetterThanInfo;
  Ref<Text> PossibeMovesCounterTextGP, PossibleMovesInfoGP, PossibleTimeTextGP, PossibleTimeInfoGP,
      BetterThanValueGP, BetterThanInfoGP;
  Ref<Text> LevelNumberComplete, BestMovesText, BestTimeText;
  std::vector<Ref<GameObject>> FeelButtonsActive;
  std::vector<std::string> FeelList;

  void GenLevelWithSolver();
  void ClearLevel();
  void CheckLevelComplete();
  void btnUndo();
  void ShowMessage(const std::string& msg);
  void HideMessage();
  void btnSelectFeel(GameObject& button);

  // Level information texts: after a completion (the ...GP block, updating the bests) and on the
  // level menu for a completed level (from the stored bests).
  void getDataOnLevelAfterComplete(int level);
  void getDataOnMainMenu(int level);
  // Applies the next move of the solver's todoMoves at once (no animation, not counted, no
  // completion test); nothing when no move is left, a disk is in hand, an undo runs or waits, or
  // the record is no longer a legal move (the player left the optimal path). A debugging aid.
  void AutoSolveMove();

  // Called by the towers and disks.
  void OnTowerPressed(TowerManager_TowerOfHanoi& tower);
  void OnDiskLanded(DiskManager_TowerOfHanoi& disk);

  // True while presses on the towers are ignored: a blocking panel shows, the start position is
  // still being taken back, an undo runs or waits, or the level is complete.
  bool InputBlocked() const;
  bool Generating() const { return generating_; }
  TowerManager_TowerOfHanoi* TowerAt(int index) const;
  // The towers' disks as the rules see them (a disk in hand is on no tower).
  hanoi::Position BoardPosition() const;
  // Index of a tower object in Towers, -1 when it is none of them.
  int IndexOf(const Ref<GameObject>& tower) const;

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void ClearMoveState();
  void CreateDisks();
  // Puts every disk where `position` has it (no animation).
  void ShowPosition(const hanoi::Position& position);
  GameObject* DiskWithId(int id) const;
  int OptimalMovesLeft() const;
  void FinishGeneration();
  void FillLevelInformation();
  void Undo();
  void ApplyResultTexts(int p, int r, int d, int e, bool onCompletePanel);
  void SetMovesCount(size_t count);
  int Level() const;
  bool PanelBlocked() const;

  bool generating_ = false;  // between the solve and the take-back 0.05 s later
  bool levelDone_ = false;   // the last disk has landed on the third tower
  std::vector<Ref<GameObject>> disks_;  // the level's disks
};

// Builds the board under `parent` (the sub-app root): the sub-app's orthographic camera, the three
// towers with their touch areas and slot markers, the disk templates and colours, and the
// Gameplay_TowerOfHanoi object. Returns the controller.
Gameplay_TowerOfHanoi* BuildHanoiBoard(GameObject* parent);

// Builds the play screen's head-up display under `parent` (a full-screen panel that becomes
// GameplayPanel): level number (GameManager_TowerOfHanoi::LevelNumberGP), move counter, clock,
// undo button with its unlimited mark, pause and how-to-play buttons, and the message strip.
// Fills the matching fields of `board`; the pause and help buttons call the GameManager.
void BuildHanoiPlayHud(GameObject* parent, Gameplay_TowerOfHanoi& board);

// Builds the level information block under `parent` and fills either the level-menu fields
// (onCompletePanel false) or the level-complete panel's ...GP fields.
void BuildHanoiInfoBlock(GameObject* parent, Gameplay_TowerOfHanoi& board, bool onCompletePanel);

// Builds the level-complete panel's content under `panel`: title, the info block (GP), best
// results, the feeling toggles and the next, replay and home buttons (calling the GameManager's
// StartLevel, RestartLevel and btnHome).
void BuildHanoiLevelCompleteContent(GameObject* panel, Gameplay_TowerOfHanoi& board);

}  // namespace zv
