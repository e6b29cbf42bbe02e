/*
 * Builds the board as a scene-root object with its own camera, backdrop, pieces parent, level
 * manager and keyboard support, then creates an anchor under the caller's parent. The anchor's
 * enable, disable and destroy callbacks carry the parent's state over to the board, which is not
 * its child and would not follow by itself.
 */
#include "games/ballsort/ball_sort_board.h"

#include "games/ballsort/ball_sort_keyboard.h"
#include "games/ballsort/ball_sort_look.h"
#include "games/ballsort/ball_sort_sounds.h"
#include "games/ballsort/board_looks.h"
#include "platform/render/sprite_renderer.h"
#include "platform/services/services.h"

namespace zv::zuballsort {

void BoardAnchor::OnEnable() {
  GameObject* b = board.Get();
  if (!b) return;
  // First in tree order, so its camera (tagged MainCamera) is the scene's main camera while the
  // board shows, ahead of the hub's camera that stays active under it.
  b->SetAsFirstSibling();
  b->SetActive(true);
}

void BoardAnchor::OnDisable() {
  if (GameObject* b = board.Get()) b->SetActive(false);
}

void BoardAnchor::OnDestroy() {
  // Destroying the parent's tree does not reach the board at the scene root, so it is destroyed
  // explicitly, if it still exists.
  if (GameObject* b = board.Get()) GetScene().Destroy(b);
}

LevelManager* BuildBallSortBoard(GameObject* parent) {
  Scene& scene = parent->GetScene();
  if (scene.HasServices())
    if (IAudio* audio = scene.GetServices().audio) RegisterBallSortSounds(*audio);

  GameObject* board = scene.CreateObject(kBoardName);
  // Stays hidden during the build; BoardAnchor::OnEnable is what switches it on.
  board->SetActive(false);
  board->SetPosition(Vec3{kBoardOrigin, 0});

  GameObject* cameraObject = scene.CreateObject("BoardCamera", board);
  cameraObject->SetTag("MainCamera");
  auto* camera = cameraObject->AddComponent<Camera>();
  camera->depth = kBoardCameraDepth;
  // The camera does not clear, so the backdrop below has to hide the hub's picture. It is a child
  // of the camera and therefore moves with it.
  camera->clearBackground = false;
  camera->backgroundColor = look::kBackdrop;
  // The board's own background: covers whatever the cameras below drew.
  GameObject* backdrop = scene.CreateObject("Backdrop", cameraObject);
  backdrop->SetLocalPosition(Vec3{0, 0, 1});
  auto* backdropLook = backdrop->AddComponent<SpriteRenderer>();
  backdropLook->visual = Visual::MakeShape(ShapeKind::Rect, look::kBackdrop);
  backdropLook->size = {400, 400};
  // Far below the usual orders, so the pieces draw over it.
  backdropLook->sortingOrder = -100;

  GameObject* pieces = scene.CreateObject("Pieces", board);
  auto* manager = board->AddComponent<LevelManager>();
  manager->Parent = pieces;
  manager->_camera = camera;
  manager->holderTemplate = MakeHolderTemplate();
  manager->ballTemplate = MakeBallTemplate();
  manager->_winClip = kWinClip;
  board->AddComponent<BallSortKeyboard>()->board = manager;

  GameObject* anchor = scene.CreateObject(kBoardAnchorName, parent);
  // Inactive until its board reference is set: an OnEnable that ran earlier would find no board
  // and return, leaving the board hidden.
  anchor->SetActive(false);
  anchor->AddComponent<BoardAnchor>()->board = board;
  anchor->SetActive(true);
  return manager;
}

}  // namespace zv::zuballsort
