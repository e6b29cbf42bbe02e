/*
 * Turns pointer events into needle moves and their consequences. OnBeginDrag opens a drag on the
 * attempt and fixes the finger offset, OnDrag sweeps the tip and extends the trail, and a contact
 * is passed to the handler on the tip, which calls back into ResetNeedle or StopDrag. The attempt
 * owns the true tip position and the object is only placed to match it, so SetChannel must run
 * before a drag can do anything.
 */
#include "games/squid/squid_drag_and_drop.h"

#include "app/game_host.h"
#include "app/sound_manager.h"
#include "games/squid/game_manager_squid.h"
#include "games/squid/squid_board_look.h"
#include "games/squid/squid_game_manager.h"
#include "platform/core/scene.h"
#include "platform/anim/tween.h"
#include "platform/input/input.h"
#include "platform/physics/collider2d.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"

namespace zv {

Ref<GameObject> SquidDragAndDrop::DraggedInstance;

namespace {

// Counts added points over all pieces; past it the needle still moves but the trail stops growing.
constexpr size_t kMaxTrailPoints = 6000;  // of one drag
constexpr size_t kTrailPiecePoints = 24;

GameManager_Squid* Menus() { return GameManager_Squid::Instance.Get(); }

SquidCollisionHandler* TipHandler(const GameObject& needle) {
  GameObject* tip = needle.FindChild("Tip");
  return tip ? tip->GetComponent<SquidCollisionHandler>() : nullptr;
}

}  // namespace

void SquidDragAndDrop::SetChannel(const squid::Channel& channel) {
  attempt_.emplace(channel);
  ResetNeedle();
}

void SquidDragAndDrop::OnEnable() {
  canDrag = false;
  // The reference is shared by all needles, so it is cleared only when it names this one.
  if (DraggedInstance.Get() == ObjectPtr()) DraggedInstance.Reset();
  _offsetToMouse = {};
  if (GameObject* dust = dustparticles.Get()) dust->SetActive(false);
}

void SquidDragAndDrop::OnDestroy() {
  if (DraggedInstance.Get() == ObjectPtr()) DraggedInstance.Reset();
}

void SquidDragAndDrop::StopDrag() {
  if (GameObject* dust = dustparticles.Get()) dust->SetActive(false);
  canDrag = false;
  if (DraggedInstance.Get() == ObjectPtr()) DraggedInstance.Reset();
  _offsetToMouse = {};
  // Ending the attempt's drag as well means later events of the same gesture can't move the tip.
  if (attempt_) attempt_->EndDrag();
}

void SquidDragAndDrop::ResetNeedle() {
  StopDrag();
  // The menus hold the trail pieces, so they end them before the reference to the current piece is
  // dropped.
  if (GameManager_Squid* menus = Menus()) menus->EndLines();
  currentLineRenderer.Reset();
  if (attempt_) attempt_->Restart();
  PlaceAtTip();
}

void SquidDragAndDrop::PlaceAtTip() {
  if (attempt_) Object().SetPosition(attempt_->Tip());
  if (GameObject* dust = dustparticles.Get(); dust && dust->ActiveSelf()) dust->SetPosition(attempt_->Tip());
}

// Two fingers, or a panel over the board (a drag begun before it showed moves nothing either).
bool SquidDragAndDrop::TwoFingersDown() const {
  const GameManager_Squid* menus = Menus();
  // Without the menus object only the finger count matters.
  return Input::Of(GetScene()).TouchCount() >= 2 || (menus && menus->PlayBlocked());
}

// The press is taken so the needle, not a view behind it, gets the drag.
bool SquidDragAndDrop::OnPointerDown(PointerEvent&) { return true; }

bool SquidDragAndDrop::OnBeginDrag(PointerEvent& ev) {
  // A refused drag still takes the event. The finger test comes before BeginDrag, so a refusal
  // there leaves the attempt untouched.
  if (!attempt_ || TwoFingersDown() || !attempt_->BeginDrag()) return true;
  StartTrail(Vec3{attempt_->Tip(), 0});
  trailPoints_ = 0;
  DraggedInstance = ObjectPtr();
  // The offset is taken where the finger went down, and the needle catches up with the finger's
  // move past the drag threshold at once: it moves exactly as the finger does from the press on.
  const Camera* camera = Camera::Main(GetScene());
  const Vec2 pressWorld = camera ? camera->ScreenToWorld(ev.pressPosition) : ev.worldPosition;
  // With the tip at (0, 0) and a press at (0.6, -0.6) the offset is (-0.6, 0.6); a finger at (1.6,
  // -0.6) then aims the tip at (1, 0).
  _offsetToMouse = attempt_->Tip() - pressWorld;
  canDrag = true;
  return OnDrag(ev);
}

bool SquidDragAndDrop::OnDrag(PointerEvent& ev) {
  // A second finger pauses the drag without ending it. The next accepted event sweeps from the old
  // tip to the finger, so walls in between still count.
  if (!canDrag || !attempt_ || TwoFingersDown()) return true;
  // Must come before PlaceAtTip, which moves the dust only while it is active.
  if (GameObject* dust = dustparticles.Get()) dust->SetActive(true);
  const squid::Sweep sweep = attempt_->MoveTip(ev.worldPosition + _offsetToMouse);
  if (sweep.contact == squid::Contact::Wall) {
    // The attempt has already put its tip back at the start, so the handler's reset places the
    // needle. Returning here keeps that jump out of the trail.
    if (SquidCollisionHandler* handler = TipHandler(Object())) handler->OnTipContact(sweep.contact, sweep.reached);
    return true;
  }
  PlaceAtTip();
  AppendTrailPoint();
  if (sweep.contact == squid::Contact::Goal)
    if (SquidCollisionHandler* handler = TipHandler(Object())) handler->OnTipContact(sweep.contact, sweep.reached);
  return true;
}

bool SquidDragAndDrop::OnEndDrag(PointerEvent&) {
  StopDrag();
  return true;
}

void SquidDragAndDrop::AppendTrailPoint() {
  LineRenderer* trail = currentLineRenderer.Get();
  if (!trail || !attempt_ || trailPoints_ >= kMaxTrailPoints) return;
  const Vec3 tip{attempt_->Tip(), 0};
  // A short move slides the last point along instead of adding one.
  if (!trail->positions.empty() && (trail->positions.back() - tip).Length() < kTrailStep) {
    trail->positions.back() = tip;
    return;
  }
  // A long trail goes on in a new piece, so a step redraws only the short piece it changes.
  if (trail->positions.size() >= kTrailPiecePoints) trail = StartTrail(trail->positions.back());
  trail->positions.push_back(tip);
  ++trailPoints_;
}

LineRenderer* SquidDragAndDrop::StartTrail(Vec3 from) {
  GameObject* parent = Object().Parent();
  // The trail hangs beside the needle, not under it, so the drawn line stays put as the needle
  // moves.
  LineRenderer* trail = squid::BuildTrail(parent ? parent : ObjectPtr());
  // The doubled point gives AppendTrailPoint one to slide while the first stays as the anchor. A
  // piece continues from the last point of the one before, which leaves no gap.
  trail->positions = {from, from};
  currentLineRenderer = trail;
  if (GameManager_Squid* menus = Menus()) menus->AddLine(*trail);
  return trail;
}

void SquidCollisionHandler::OnTipContact(squid::Contact contact, Vec2 where) {
  if (!Object().CompareTag("Finish")) return;
  GameObject* needle = Object().Parent();
  SquidDragAndDrop* drag = needle ? needle->GetComponent<SquidDragAndDrop>() : nullptr;
  if (!drag) return;
  SquidGameManager* play = SquidGameManager::ins.Get();
  if (contact == squid::Contact::Wall) {
    // Spawned under the needle's parent, so the burst stays at the wall when the needle jumps
    // back.
    if (GameObject* shape = needle->Parent()) squid::SpawnWallHit(shape, where);
    drag->ResetNeedle();
    if (play) play->Shake();
    if (GameManager_Squid* menus = Menus()) menus->ShowWallMessage();
    PlayWrongSound();
    if (GameHost* host = Host()) host->LightVibration();
  } else if (contact == squid::Contact::Goal) {
    // Stops without a reset, which keeps the trail and the finished attempt.
    drag->StopDrag();
    // With its touch area off, the needle can't be grabbed while it settles.
    if (auto* touch = needle->GetComponent<CircleCollider2D>()) touch->SetEnabled(false);
    // The needle settles into the middle of the goal.
    if (const squid::NeedleAttempt* attempt = drag->Attempt())
      Tween::MoveTo(needle, attempt->GetChannel().Goal(), 0.25f).SetEase(Ease::OutCubic);
    PlayRightSound();
    if (play) play->LevelUp();
  }
}

SquidDragAndDrop* BuildSquidNeedle(GameObject* parent) {
  GameObject* needle = parent->GetScene().CreateObject("Needle", parent);
  squid::BuildNeedleArt(needle);
  // TipHandler looks for the component on this child, and the tag set by BuildNeedleArt lets it
  // react.
  needle->FindChild("Tip")->AddComponent<SquidCollisionHandler>();
  auto* touch = needle->AddComponent<CircleCollider2D>();
  touch->isTrigger = true;
  touch->radius = squid::kNeedleTouchRadius;
  touch->offset = {0.55f, -0.55f};  // around the shaft, the tip at its edge
  GameObject* dust = parent->GetScene().CreateObject("dustparticles", parent);
  auto* sparkle = dust->AddComponent<SpriteRenderer>();
  sparkle->visual = Visual::MakeShape(ShapeKind::Circle, Color{0.24f, 0.48f, 0.97f, 0.22f});
  sparkle->size = {0.55f, 0.55f};
  // Order 5: above the channel's art, which ends at 4, and below the trail at 6.
  sparkle->sortingOrder = squid::kTrailOrder - 1;
  dust->SetActive(false);
  auto* drag = needle->AddComponent<SquidDragAndDrop>();
  drag->dustparticles = dust;
  return drag;
}

}  // namespace zv
