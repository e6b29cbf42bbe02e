/*
 * Builds the Squid board and runs the channel shown on it. GenerateShape clears the old shape,
 * then builds the new one with its needle and a hidden effect object, and keeps it in shape_ for
 * ClearShape to destroy. LevelUp fires the win effect before handing over to GameManager_Squid,
 * whose selectedLevel decides what Next builds. LateUpdate refits the camera to the canvas and
 * plays out the shake that Shake starts.
 */
#include "games/squid/squid_game_manager.h"

#include "games/squid/channel_store.h"
#include "games/squid/game_manager_squid.h"
#include "games/squid/squid_board_look.h"
#include "games/squid/squid_drag_and_drop.h"
#include "platform/core/scene.h"
#include <cmath>

namespace zv {

Ref<SquidGameManager> SquidGameManager::ins;

namespace {

// World units of the board's width that the camera keeps in view, with a margin.
constexpr float kViewWidth = squid::kBoardWidth + 1.6f;

}  // namespace

void SquidGameManager::Awake() { ins = this; }

void SquidGameManager::OnDestroy() {
  // Another controller may have put itself in ins since, so only the registered one clears it.
  if (ins.Get() == this) ins.Reset();
  if (GameManager_Squid* menus = GameManager_Squid::Instance.Get()) menus->EndLines();
}

void SquidGameManager::LateUpdate() {
  Camera* camera = boardCamera.Get();
  if (!camera) return;
  // Width fixed; the board centred in the space under the header (taller windows add room below).
  const Vec2 canvas = GetScene().GetViewport().CanvasSize();
  const float unitsPerPixel = kViewWidth / canvas.x;
  const float half = canvas.y * 0.5f * unitsPerPixel;
  // Half the view height that fits the board plus 1.2 units of margin under the header, at the
  // width-fit scale: twice this value less the header's units leaves kBoardHeight + 1.2. On a tall
  // canvas half is the larger and the width decides.
  const float needed = (squid::kBoardHeight + 1.2f) * 0.5f + kHeaderPixels * unitsPerPixel * 0.5f;
  const float size = std::max(half, needed);
  if (camera->orthographicSize != size) camera->orthographicSize = size;
  // The camera rises by half the header in world units, so the board's origin shows 210 pixels
  // below the screen's centre, midway between the header and the bottom edge.
  const float y = kHeaderPixels * (size / (canvas.y * 0.5f)) * 0.5f;
  Vec3 p = camera->Object().LocalPosition();
  if (p.y != y) camera->Object().SetLocalPosition(Vec3{0, y, p.z});
  // A wall contact shakes the view sideways for a moment, fading out.
  if (shakeLeft_ > 0) {
    shakeLeft_ = std::max(0.0f, shakeLeft_ - GetScene().DeltaTime());
    const float fade = shakeLeft_ / kShakeSeconds;
    camera->shakeOffset = {std::sin(shakeLeft_ * 70.0f) * 0.14f * fade, 0};
  } else if (camera->shakeOffset != Vec2{}) {
    camera->shakeOffset = {};
  }
}

void SquidGameManager::Shake() {
  // Sets the time afresh instead of adding to it, so repeated hits do not pile up into a longer
  // shake.
  if (!GetScene().Accessibility().reducedMotion) shakeLeft_ = kShakeSeconds;
}

void SquidGameManager::GenerateShape(int n) {
  // Clearing comes before the range check, so an unknown level leaves an empty board with
  // currentlevel at -1.
  ClearShape();
  const std::vector<squid::Channel>& channels = squid::ChannelStore::Channels();
  if (n < 1 || n > static_cast<int>(channels.size())) return;
  currentlevel = n - 1;
  const squid::Channel& channel = channels[static_cast<size_t>(currentlevel)];
  GameObject* shape = squid::BuildChannelShape(ObjectPtr(), channel);
  shape_ = shape;
  SquidDragAndDrop* drag = BuildSquidNeedle(shape);
  Needle = &drag->Object();
  drag->SetChannel(channel);
  GameObject* effect = GetScene().CreateObject("wineffect", shape);
  effect->SetActive(false);
  wineffect = effect;
}

void SquidGameManager::ClearShape() {
  if (GameManager_Squid* menus = GameManager_Squid::Instance.Get()) menus->EndLines();
  if (GameObject* shape = shape_.Get()) GetScene().Destroy(shape);
  shape_.Reset();
  Needle.Reset();
  wineffect.Reset();
  currentlevel = -1;
}

void SquidGameManager::Next() {
  if (GameManager_Squid* menus = GameManager_Squid::Instance.Get()) GenerateShape(menus->selectedLevel);
}

SquidDragAndDrop* SquidGameManager::Drag() const {
  return Needle ? Needle->GetComponent<SquidDragAndDrop>() : nullptr;
}

void SquidGameManager::LevelUp() {
  if (GameObject* effect = wineffect.Get()) {
    // Switched off first, so that an effect still active from an earlier call is activated anew.
    effect->SetActive(false);
    effect->SetActive(true);
    if (SquidDragAndDrop* drag = Drag()) squid::SpawnWinBurst(effect, drag->Object().Position().xy());
  }
  if (GameObject* shape = shape_.Get()) squid::MarkChannelPassed(*shape);
  if (GameManager_Squid* menus = GameManager_Squid::Instance.Get()) menus->LevelComplete();
}

SquidGameManager* BuildSquidBoard(GameObject* parent) {
  Scene& scene = parent->GetScene();
  GameObject* board = scene.CreateObject("SquidBoard", parent);
  GameObject* cameraObject = scene.CreateObject("SquidCamera", board);
  cameraObject->SetTag("MainCamera");
  cameraObject->SetLocalPosition(Vec3{0, 0, -10});
  auto* camera = cameraObject->AddComponent<Camera>();
  camera->backgroundColor = squid::kSea;
  squid::BuildBoardBackdrop(board);
  auto* manager = board->AddComponent<SquidGameManager>();
  manager->boardCamera = camera;
  return manager;
}

}  // namespace zv
