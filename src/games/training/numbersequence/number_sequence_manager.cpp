/*
 * Runs a round from the choice of a grid size to the results. TakeOverStart shows the size menu,
 * and selectGame builds and scrambles the chosen grid and starts the gameplay. From then on each
 * slide reported by the grid reaches OnPlayerMove, which updates the count, the score and the
 * caption and checks whether the grid is solved. Solved, a restart and an exit all go through
 * ResetData, which removes the grid and zeroes Score and moves, so anything that needs those
 * values must run before it.
 */
#include "games/training/numbersequence/number_sequence_manager.h"

#include <string>

#include "app/game_host.h"
#include "app/ui_texts.h"
#include "games/training/numbersequence/grid_manager.h"
#include "games/training/numbersequence/number_sequence_descriptor.h"
#include "hub/level_selection.h"
#include "hub/round_records.h"
#include "hub/round_results.h"
#include "localization/localization_manager.h"
#include "platform/services/services.h"

namespace zv::NumberSequence {

Ref<Manager> Manager::Instance;

namespace {

constexpr const char* kFirstTimeKey = "NSFT";

ISettingsStore& Store(const Component& c) { return *c.GetScene().GetServices().settings; }

RoundKeys Keys() { return RoundKeys::Of(kNumberSequenceGame.card.currentGame); }

}  // namespace

int Manager::TableOrder() const { return kNumberSequenceGame.tableRow; }

void Manager::Awake() {
  TrainingGame::Awake();
  Instance = this;
}

void Manager::OnDestroy() {
  if (Instance.Get() == this) Instance.Reset();
  TrainingGame::OnDestroy();
}

void Manager::Start() {
  UpdateScoreData(0);
  SeedLowerIsBetterStat(Store(*this), Keys(), kFirstTimeKey);
}

LevelSelection* Manager::Selection() const {
  // The nearest LevelSelection among the ancestors wins; the shared instance is only the fallback
  // when none of them has one.
  for (GameObject* o = Object().Parent(); o; o = o->Parent())
    if (auto* selection = o->GetComponent<LevelSelection>()) return selection;
  return LevelSelection::Instance.Get();
}

bool Manager::TakeOverStart() {
  if (GameObject* menu = GridSelectionMenu.Get()) menu->SetActive(true);
  return true;
}

void Manager::selectGame(int index) {
  if (index < 0 || index >= static_cast<int>(grids.size()) || !buildGrid || !GameplayPanel) return;
  // At most one grid is kept: a grid left from an earlier choice is destroyed before the next is
  // built.
  if (GameObject* old = currentGame.Get()) Destroy(old);
  GameObject* panel = GameplayPanel.Get();
  panel->SetActive(true);
  GridManager* grid = buildGrid(panel, grids[static_cast<size_t>(index)], accent);
  if (!grid) return;
  currentGame = &grid->Object();
  grid->onPlayerMove = [self = Ref<Manager>(this)] {
    if (Manager* m = self.Get()) m->OnPlayerMove();
  };
  if (GameObject* menu = GridSelectionMenu.Get()) menu->SetActive(false);
  GameHost* host = Host();
  if (host) host->StartGameplay();

  // The scramble does not go through SwapCells, so onPlayerMove is not called and these moves are
  // neither counted nor scored.
  for (int i = 0; i < kScrambleMoves; ++i) grid->MoveRandom();
  Score = grid->Score;
  moves = 0;
  if (host) host->SetRoundScore(Score);
  ShowMoves(true);
}

void Manager::ShowMoves(bool first) {
  GameHost* host = Host();
  if (!host) return;
  // The label is fetched unshaped and joined with the number first, so that the finished caption
  // is shaped as a whole.
  const std::string moves_ = LocalizeUnshaped(texts::kMoves);
  host->ShowLevelCaption(ShapeForDisplay(first ? moves_ + ": 0" : moves_ + " " + std::to_string(moves)));
}

void Manager::OnPlayerMove() {
  // Counted first, because ScoreAfterMove takes the number of moves including this one.
  ++moves;
  Score = ScoreAfterMove(Score, moves);
  GameHost* host = Host();
  if (host) host->SetRoundScore(Score);
  ShowMoves(false);
  if (host) host->LightVibration();
  // The rules state already contains the slide, so the round ends at the tap, before the tile
  // reaches its slot. This runs inside that tile's click, so the grid has to outlive the call;
  // Destroy frees it only at the end of the frame.
  if (const GridManager* grid = currentGame ? currentGame->GetComponent<GridManager>() : nullptr)
    if (grid->CheckComplete()) Solved();
}

void Manager::Solved() {
  // The records and the results texts are written while Score and moves still hold the round's
  // values; ResetData then clears both.
  UpdateScore();
  UpdateStats();
  UpdateScoreData(100);
  ResetData();
  ShowRoundResults(Selection(), GameplayPanel.Get());
}

void Manager::UpdateScore() { UpdateBestScore(Store(*this), Keys(), Score); }

void Manager::UpdateStats() { UpdateBestStat(Store(*this), Keys(), moves, StatOrder::LowerIsBetter); }

void Manager::UpdateScoreData(float accuracy) {
  if (LevelSelection* selection = Selection())
    RefreshScoreData(*selection, Store(*this), Keys(), {Score, accuracy, moves}, {.noResultValue = kNoResultStat});
}

void Manager::ResetData() {
  if (GameObject* grid = currentGame.Get()) {
    grid->SetActive(false);  // gone from taps now, freed at the end of the frame
    Destroy(grid);
  }
  currentGame.Reset();
  if (GameHost* host = Host()) {
    host->HideRoundHud();
    host->StopRound();
    host->HideLevelCaption();
  }
  Score = 0;
  moves = 0;
}

bool Manager::OnRestart() {
  ResetData();
  return true;
}

bool Manager::OnExit() {
  // Resetting first makes the refresh below show a score and a move count of zero.
  ResetData();
  UpdateScoreData(0);
  if (GameObject* panel = GameplayPanel.Get()) panel->SetActive(false);
  if (GameObject* menu = GridSelectionMenu.Get()) menu->SetActive(false);
  return true;
}

}  // namespace zv::NumberSequence
