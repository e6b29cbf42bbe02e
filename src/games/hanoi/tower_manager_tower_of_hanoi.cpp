/*
 * Keeps one tower's disk list, the disks' parents and their world positions in step. The free
 * functions do the moving: a disk is first detached to a holder, then put on a tower, where the
 * list length decides its slot. Presses go straight to the board controller, which decides what
 * they mean, and the refusal animation touches only the drawn part, never the list.
 */
#include "games/hanoi/tower_manager_tower_of_hanoi.h"

#include <algorithm>

#include "games/hanoi/disk_manager_tower_of_hanoi.h"
#include "games/hanoi/gameplay_tower_of_hanoi.h"
#include "platform/anim/tween.h"
#include "platform/render/renderer.h"

namespace zv {

namespace {
constexpr const char* kRefusalTweenId = "HanoiTowerRefusal";
const Color kRefusalTint{0.92f, 0.34f, 0.34f, 1};
constexpr float kShakeOffset = 0.16f;
constexpr float kShakeStep = 0.05f;
}  // namespace

GameObject* TowerManager_TowerOfHanoi::TopDisk() const {
  return AvailableDisks.empty() ? nullptr : AvailableDisks.back().Get();
}

hanoi::Tower TowerManager_TowerOfHanoi::DiskIds() const {
  hanoi::Tower ids;
  // Empty references and objects without a disk component are skipped, so the result can be
  // shorter than the list.
  for (const Ref<GameObject>& disk : AvailableDisks)
    if (const DiskManager_TowerOfHanoi* d = disk ? disk->GetComponent<DiskManager_TowerOfHanoi>() : nullptr)
      ids.push_back(d->ID);
  return ids;
}

Ref<GameObject> TowerManager_TowerOfHanoi::SlotMarker(size_t slot) const {
  if (DiskPositions.empty()) return nullptr;
  return DiskPositions[std::min(slot, DiskPositions.size() - 1)];
}

Vec3 TowerManager_TowerOfHanoi::SlotPosition(size_t slot) const {
  GameObject* marker = SlotMarker(slot).Get();
  return marker ? marker->Position() : Object().Position();
}

void TowerManager_TowerOfHanoi::PlayRefusalAnimation() {
  GameObject* drawn = refusalTarget.Get();
  if (!drawn) return;
  Renderer* renderer = drawn->GetComponent<Renderer>();
  TweenSystem::Of(GetScene()).KillAll(drawn, true);  // a restart begins from the resting state
  // Read after the old tweens are ended, so a repeated refusal does not take a shaken position for
  // the resting one.
  const Vec3 rest = drawn->LocalPosition();
  TweenChain chain = TweenChain::Create(this);
  if (renderer) {
    const Color base = renderer->GetColor();
    chain.Insert(0, Tween::ColorTo(renderer, kRefusalTint, 0.1f));
    chain.Insert(0.3f, Tween::ColorTo(renderer, base, 0.2f));
  }
  // Each offset counts from the rest position, not from the one before: +0.16, -0.16, +0.08, 0.
  // Four steps of 0.05 s end the shake at 0.2 s, before the tint starts to fade at 0.3 s.
  const float offsets[] = {kShakeOffset, -kShakeOffset, kShakeOffset * 0.5f, 0};
  float at = 0;
  // Reduced motion: the tint alone tells the refusal.
  if (!GetScene().Accessibility().reducedMotion)
    for (float dx : offsets) {
      chain.Insert(at, Tween::MoveLocalTo(drawn, Vec3{rest.x + dx, rest.y, rest.z}, kShakeStep));
      at += kShakeStep;
    }
  chain.SetId(kRefusalTweenId);
}

bool TowerManager_TowerOfHanoi::OnPointerDown(PointerEvent&) {
  if (Gameplay_TowerOfHanoi* board = Gameplay_TowerOfHanoi::Instance.Get()) board->OnTowerPressed(*this);
  return true;
}

GameObject* TakeTopDisk(TowerManager_TowerOfHanoi& tower, GameObject* holder) {
  GameObject* disk = tower.TopDisk();
  if (disk) DetachDisk(tower, *disk, holder);
  return disk;
}

void DetachDisk(TowerManager_TowerOfHanoi& tower, GameObject& disk, GameObject* holder) {
  auto& list = tower.AvailableDisks;
  // Matched by identity; a disk that is not in the list leaves it unchanged but is still
  // re-parented.
  list.erase(std::remove_if(list.begin(), list.end(), [&](const Ref<GameObject>& d) { return d.Get() == &disk; }),
             list.end());
  disk.SetParent(holder, true);
}

void PutDiskOnTop(TowerManager_TowerOfHanoi& tower, GameObject& disk) {
  // This only appends, so the disk must already be off its former tower's list, or two towers
  // would hold it.
  tower.AvailableDisks.push_back(&disk);
  disk.SetParent(&tower.Object(), true);
  // The disk is already counted here, so the third disk gets slot 2.
  disk.SetPosition(tower.SlotPosition(tower.AvailableDisks.size() - 1));
}

}  // namespace zv
