/*
 * Runs a timed round of card boards. GenLevel deals a board and hooks its callbacks to OnTurn and
 * OnPair; the pair that clears the board schedules the next GenLevel on the board itself, so
 * dropping the board also ends that chain. The score and the counters live here and carry on from
 * board to board until ResetData zeroes them.
 */
#include "games/training/identicalcards/level_manager.h"

#include <algorithm>

#include "app/game_host.h"
#include "app/sound_manager.h"
#include "app/ui_texts.h"
#include "games/common/answer_feedback.h"
#include "games/common/round_scoring.h"
#include "games/training/identicalcards/card_board_view.h"
#include "games/training/identicalcards/identical_cards_descriptor.h"
#include "hub/level_selection.h"
#include "hub/round_records.h"
#include "hub/round_results.h"
#include "localization/localization_manager.h"
#include "platform/core/rect_transform.h"
#include "platform/services/services.h"

namespace zv::IdenticalCards {

namespace {

constexpr const char* kFirstTimeKey = "IDFT";
constexpr float kCanvasHeight = 1920;  // the height the board area is laid out for

ISettingsStore& Store(const Component& c) { return *c.GetScene().GetServices().settings; }

RoundKeys Keys() { return RoundKeys::Of(kIdenticalCardsGame.card.currentGame); }

}  // namespace

int LevelManager::TableOrder() const { return kIdenticalCardsGame.tableRow; }

void LevelManager::Start() {
  timer = kRoundSeconds;
  UpdateScoreData();
  SeedLowerIsBetterStat(Store(*this), Keys(), kFirstTimeKey);
}

void LevelManager::DropBoard() {
  if (GameObject* board = currentLevel.Get()) {
    // Pending calls are stopped first, so that a judgement or a next board still waiting does not
    // fire for a board that is on its way out.
    if (auto* manager = board->GetComponent<Manager>()) manager->StopPending();
    board->SetActive(false);  // gone from taps now, freed at the end of the frame
    Destroy(board);
  }
  // Cleared at once, so CheckComplete finds no board while the old object still waits to be freed.
  currentLevel.Reset();
}

void LevelManager::GenLevel() {
  DropBoard();
  const int index = BoardIndexFor(levelID, static_cast<int>(Levels.size()));
  if (index < 0 || !buildBoard || !GameplayPanel) return;
  // Writing the clamped index back keeps levelID in range: with six boards, clearing the last one
  // makes it 6, which becomes 5 here, so the last board is dealt again.
  levelID = index;
  const BoardSpec& spec = Levels[static_cast<size_t>(index)];
  // A taller screen gives the board its extra height (the HUD stays at the top).
  Vec2 area = boardArea;
  // Only height beyond kCanvasHeight is added: a panel 2220 high gives 300 more, and one of 1800
  // leaves the area as it was.
  if (const RectTransform* panel = GameplayPanel->Rect()) area.y += std::max(0.0f, panel->Size().y - kCanvasHeight);
  Manager* board = buildBoard(GameplayPanel.Get(), spec, pictures, boardCentre, area, accent);
  if (!board) return;
  currentLevel = board->ObjectPtr();
  board->Deal(DealPictures(spec, *GetScene().GetServices().random));
  // The callbacks hold a Ref and look the manager up when they run, so a manager that has gone by
  // then is skipped.
  board->onTurn = [self = Ref<LevelManager>(this)] {
    if (LevelManager* m = self.Get()) m->OnTurn();
  };
  board->onPair = [self = Ref<LevelManager>(this)] {
    if (LevelManager* m = self.Get()) m->OnPair();
  };
  ++TotalLevels;
  UpdateScoreData();
}

void LevelManager::OnTurn() {
  ++Moves;
  ShowMoves();
}

void LevelManager::ShowMoves() {
  if (GameHost* host = Host())
    host->ShowLevelCaption(ShapeForDisplay(LocalizeUnshaped(texts::kMoves) + " " + std::to_string(Moves)));
}

void LevelManager::OnPair() {
  CheckComplete();
  PlayRightSound();
  Score += kPointsPerPair;
  SetHudScore(Score);
  // The points pop at the top edge of the base area: a centre at y -110 and a height of 1300 give
  // y 540.
  if (GameObject* panel = GameplayPanel.Get()) PopPointsAt(*panel, boardCentre + Vec2{0, boardArea.y * 0.5f}, kPointsPerPair);
}

void LevelManager::CheckComplete() {
  Manager* board = currentLevel ? currentLevel->GetComponent<Manager>() : nullptr;
  if (!board || !board->board.Cleared()) return;
  ++levelID;
  ++RightLevels;
  UpdateScore();
  UpdateStats();
  UpdateScoreData();
  // The next board belongs to this board: it never comes once the board was replaced or reset.
  board->Invoke("genNewLevel", kNextBoardDelay, [self = Ref<LevelManager>(this)] {
    if (LevelManager* m = self.Get()) m->GenLevel();
  });
}

// The totals are saved and published while they still stand; ResetData zeroes them, so it has to
// come after the three updates.
void LevelManager::EndRound() {
  UpdateScore();
  UpdateStats();
  UpdateScoreData();
  ShowRoundResults(RoundSelection(*this), GameplayPanel.Get());
  ResetData();
  gameover = true;
}

void LevelManager::ResetData() {
  DropBoard();
  levelID = 0;
  Score = 0;
  TotalLevels = 0;
  RightLevels = 0;
  Moves = 0;
  ResetClock();
  if (GameHost* host = Host()) {
    host->StopRound();
    host->HideLevelCaption();
  }
}

void LevelManager::UpdateScore() { UpdateBestScore(Store(*this), Keys(), Score); }

void LevelManager::UpdateStats() {
  // Lower is better here, so a round without a single turned card would record an unbeatable 0; it
  // is left out.
  if (Moves > 0) UpdateBestStat(Store(*this), Keys(), Moves, StatOrder::LowerIsBetter);
}

// The board in play already counts in TotalLevels: with two boards cleared and a third dealt, the
// accuracy is taken from 2 of 3.
void LevelManager::UpdateScoreData() {
  if (LevelSelection* selection = RoundSelection(*this))
    RefreshScoreData(*selection, Store(*this), Keys(), {Score, AccuracyPercent(RightLevels, TotalLevels)},
                     {.noResultValue = kNoLowerStatYet});
}

bool LevelManager::OnRoundStart() {
  if (GameplayPanel) GameplayPanel->SetActive(true);
  return true;
}

bool LevelManager::OnRestart() {
  ResetData();
  return true;
}

// Unlike OnRestart, this publishes the zeroed totals at once and hides the play area, which
// OnRoundStart shows again.
bool LevelManager::OnExit() {
  ResetData();
  UpdateScoreData();
  if (GameplayPanel) GameplayPanel->SetActive(false);
  return true;
}

}  // namespace zv::IdenticalCards
