/*
 * Replaces the board under the play screen and forwards the play screen's buttons to it. A request
 * passes through StartLoad into the LoadSequence coroutine, which removes the old board, raises
 * the cover and asks for the resource; the resource callback then ends in Arrive, which
 * instantiates the new board. Between the teardown and Arrive CurrentLevel is empty, so Board()
 * gives null and undo, hints and the fail reload do nothing. token_ ties a callback to the load
 * that asked for it, and levelSelected is read after the first wait, so it has to be set by then.
 */
#include "games/onegosketch/one_line_drawing_levels_manager.h"

#include "app/game_host.h"
#include "app/shown.h"
#include "app/sound_manager.h"
#include "games/onegosketch/game_manger_onedraw_line.h"
#include "games/onegosketch/manager_one_line_drawer.h"
#include "games/onegosketch/sketch_level_store.h"
#include "games/onegosketch/sketch_look.h"
#include "platform/anim/tween.h"
#include "platform/input/input.h"
#include "platform/services/haptics.h"
#include "platform/services/services.h"

namespace zv {

Ref<OneLineDrawing_LevelsManager> OneLineDrawing_LevelsManager::instance;
int OneLineDrawing_LevelsManager::levelSelected = 1;

void OneLineDrawing_LevelsManager::Awake() {
  instance = this;
  SketchLevelStore::RegisterLevels();
}

void OneLineDrawing_LevelsManager::OnDestroy() {
  ShowCover(false);  // a load cut short by leaving must not leave the hub covered
  // A newer manager may already have registered itself in Awake; its entry must survive the end of
  // this one.
  if (instance.Get() == this) instance.Reset();
}

Manager_OneLineDrawer* OneLineDrawing_LevelsManager::Board() const {
  GameObject* level = CurrentLevel.Get();
  // A board queued for destruction can still be reached through the Ref, so it is treated as no
  // board.
  if (!level || level->IsPendingDestroy()) return nullptr;
  return level->GetComponent<Manager_OneLineDrawer>();
}

void OneLineDrawing_LevelsManager::ShowCover(bool shown) {
  // Only changes reach the host. A load that replaces another while the cover is up finds it shown
  // already and does not ask for it twice.
  if (coverShown_ == shown) return;
  coverShown_ = shown;
  if (GameHost* host = Host()) host->ShowLoadingCover(shown);
}

void OneLineDrawing_LevelsManager::SetMenuButtonsPressable(bool pressable) {
  for (const Ref<Button>& b : MainMenuButtons)
    if (Button* button = b.Get()) button->interactable = pressable;
}

// An area counts only while it is active in the hierarchy, so a bar on a hidden screen does not
// catch the pointer.
bool OneLineDrawing_LevelsManager::PointerOverMenuArea() const {
  const Vec2 at = Input::Of(GetScene()).PointerCanvasPosition();
  for (const Ref<RectTransform>& area : MenuAreas)
    if (const RectTransform* rect = area.Get(); rect && rect->Object().ActiveInHierarchy() && rect->ContainsWorldPoint(at))
      return true;
  return false;
}

void OneLineDrawing_LevelsManager::ShowHintsLeft() {
  Text* text = HintsLeftText.Get();
  if (!text) return;
  const Manager_OneLineDrawer* board = Board();
  // With no board the label shows the full count of 4.
  text->SetText(std::to_string(board ? board->HintsLeft() : onegosketch::kHintPartCount));
}

void OneLineDrawing_LevelsManager::LoadNextLevel() { StartLoad(LoadKind::Next); }

void OneLineDrawing_LevelsManager::RestartLevel() { StartLoad(LoadKind::Restart); }

void OneLineDrawing_LevelsManager::StartLoad(LoadKind kind) {
  if (load_) StopSequence(load_);  // the newer load replaces the one still running
  loading_ = true;
  // The token rises with each load, so a callback still on its way from the earlier one no longer
  // matches. If load 5 is replaced, token_ becomes 6 and an arrival carrying 5 is dropped in
  // Arrive.
  load_ = StartSequence(LoadSequence(kind, ++token_));
}

Sequence OneLineDrawing_LevelsManager::LoadSequence(LoadKind kind, std::uint64_t token) {
  // The failed board stays in place for kFailWait, 0.5 s. The mark grows for 0.15 s and the shake
  // it starts is asked for 0.2 s, so both are done about 0.15 s before the board is destroyed.
  // Lengthening either one means checking this sum.
  if (kind == LoadKind::FailReload) {
    if (IHaptics* haptics = GetScene().GetServices().haptics) haptics->Play(HapticKind::Medium);
    if (GameObject* wrong = WrongImage.Get()) {
      wrong->SetActive(true);
      wrong->SetLocalScale(0);
      // The callback holds a Ref to the shaker and looks it up when the tween ends, because the
      // shaker may be gone by then.
      Tween::ScaleTo(wrong, 1.0f, kWrongGrowSeconds).OnComplete([shake = BoardShake] {
        if (CameraShake* s = shake.Get()) {
          s->shakeAmount = sketch_look::kShakeAmount;
          s->Shake(kShakeSeconds);
        }
      });
    }
    SetMenuButtonsPressable(false);
    co_await Wait(kFailWait);
  } else {
    if (kind == LoadKind::Next) SetShown(PlayScreen, true);
    SetShown(LevelSelectionScreen, false);
    SetMenuButtonsPressable(false);
    co_await Wait(kFirstWait);
  }
  // Read once and carried through the request into Arrive, so a later change of levelSelected
  // cannot give this board another level's name or number.
  const int level = levelSelected;
  if (GameObject* old = CurrentLevel.Get()) GetScene().Destroy(old);
  CurrentLevel.Reset();
  ShowCover(true);
  co_await NextFrame();
  if (kind == LoadKind::FailReload)
    if (GameObject* wrong = WrongImage.Get())
      Tween::ScaleTo(wrong, 0.0f, kWrongShrinkSeconds).OnComplete([ref = WrongImage] {
        if (ref) ref->SetActive(false);
      });
  // The manager can be destroyed before the resource comes, so the callback keeps a Ref instead of
  // a bare pointer and does nothing once that is empty.
  Resources::LoadAsync(GetScene(), SketchLevelStore::ResourceName(level),
                       [self = Ref<OneLineDrawing_LevelsManager>(this), token, level](const Template* found) {
                         if (OneLineDrawing_LevelsManager* loader = self.Get()) loader->Arrive(token, level, found);
                       });
  if (Text* number = LevelNumberDisplay.Get()) number->SetText(std::to_string(level));
  // The buttons work again although the board may not have arrived. A press until then either
  // finds no board or starts a newer load that replaces this one.
  SetMenuButtonsPressable(true);
  // The sequence has nothing left to stop, though the request may be pending. loading_ stays true
  // until Arrive, and the token alone now guards against a late callback.
  load_ = 0;
}

void OneLineDrawing_LevelsManager::Arrive(std::uint64_t token, int level, const Template* level_template) {
  if (token != token_) return;  // a newer load has started: it builds its own level
  loading_ = false;
  ShowCover(false);
  GameObject* holder = BoardHolder ? BoardHolder.Get() : ObjectPtr();
  GameObject* built = level_template ? Instantiate(*level_template, holder) : nullptr;
  // Reached for a missing template as well as for a failed instantiation. The cover is already
  // down, so it does not hide the message or the menu; CurrentLevel stays empty and levelsBuilt_
  // is not raised.
  if (!built) {
    if (GameHost* host = Host()) host->ShowMessage("This level could not be loaded");
    if (GameManger_OnedrawLine* menus = GameManger_OnedrawLine::Instance.Get()) menus->ShowLevelMenu();
    return;
  }
  ++levelsBuilt_;
  built->SetName("Level" + std::to_string(level));
  CurrentLevel = built;
  // Must follow the assignment of CurrentLevel, since the count is read through Board().
  ShowHintsLeft();
}

void OneLineDrawing_LevelsManager::ResetLevelOnMouseUpAndHaltedeState() {
  if (Istesting) return;
  Manager_OneLineDrawer* board = Board();
  if (!board || board->CheckIsAllPathsFilled()) return;
  StartLoad(LoadKind::FailReload);
}

// The tick waits 0.5 s, grows for 0.2 s, stays for 1 s and shrinks for 0.05 s, so it is gone about
// 1.75 s after the call. It is left active at scale 0, the scale from which the next call starts.
void OneLineDrawing_LevelsManager::ShowLevelCompletePanel() {
  SetShown(LevelComletedPanel, true);
  GameObject* tick = LevelComletedTickImage.Get();
  if (!tick) return;
  tick->SetActive(true);
  tick->SetLocalScale(0);
  Tween::ScaleTo(tick, 1.0f, kTickGrowSeconds).SetDelay(kTickDelay).OnComplete([ref = LevelComletedTickImage] {
    if (GameObject* t = ref.Get()) Tween::ScaleTo(t, 0.0f, kWrongShrinkSeconds).SetDelay(kTickShownSeconds);
  });
}

void OneLineDrawing_LevelsManager::Home() {
  // The board is dropped before the host is told, so nothing run on the way out can reach it
  // through Board().
  if (GameObject* level = CurrentLevel.Get()) GetScene().Destroy(level);
  CurrentLevel.Reset();
  if (GameHost* host = Host()) {
    host->ShowReviewOnGameExitNewGame();
    host->btnBackToMainMenu();
  }
  PlayClickSound();
}

void OneLineDrawing_LevelsManager::UndoLastMove() {
  Manager_OneLineDrawer* board = Board();
  if (!board) return;
  PlayClickSound();
  SetMenuButtonsPressable(false);
  board->UndoLastMove();
  SetMenuButtonsPressable(true);
}

void OneLineDrawing_LevelsManager::ShowHints() {
  Manager_OneLineDrawer* board = Board();
  if (!board || board->CheckIsAllPathsFilled()) return;
  PlayClickSound();
  board->ShowHints();
  // Refreshed after the board has handled the request, so that the label shows the count that
  // remains.
  ShowHintsLeft();
}

void OneLineDrawing_LevelsManager::ChangeLineRendererDrawingWhenHitBGMainMenu(bool on) {
  if (Manager_OneLineDrawer* board = Board()) board->TurnAllLineRenderesState(on);
}

}  // namespace zv
