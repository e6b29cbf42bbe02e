/*
 * Keeps the tree of scene objects: who owns whom, which objects are active and where they sit in
 * the world. A parent owns its children through unique_ptr, so reparenting moves ownership, while
 * activation runs down from parent to child and reaches components through the scene. Components
 * hand sequences and timed calls to the scene with themselves as owner. Pose setters mark the
 * subtree dirty, and the world pose is computed again on the next read, parent first. Callbacks
 * may change the tree during an activation walk, so it uses indexes and copied child lists and
 * checks the state again.
 */
#include "platform/core/object.h"

#include <cstdio>

#include "platform/core/rect_transform.h"
#include "platform/core/scene.h"

namespace zv {

// ---- Component -------------------------------------------------------------------------------

Scene& Component::GetScene() const { return object_->GetScene(); }

bool Component::IsActiveAndEnabled() const {
  return enabled_ && !pendingDestroy_ && object_ && object_->activeInHierarchy_ && !object_->pendingDestroy_;
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Only the flag changes while the object is inactive or under construction; no callback runs at
  // this point.
  if (!object_ || !object_->activeInHierarchy_ || object_->constructing_ || pendingDestroy_) return;
  Scene& scene = object_->GetScene();
  if (enabled) {
    scene.ActivateComponent(*this);
  } else if (enabledCalled_) {
    // Cleared before the call, so code run from OnDisable already sees the component as disabled.
    enabledCalled_ = false;
    OnDisable();
  }
}

SequenceHandle Component::StartSequence(Sequence seq) { return GetScene().StartSequence(this, std::move(seq), false); }
SequenceHandle Component::StartSequenceUnscaled(Sequence seq) { return GetScene().StartSequence(this, std::move(seq), true); }
void Component::StopSequence(SequenceHandle handle) { GetScene().StopSequence(handle); }
void Component::StopAllSequences() { GetScene().StopSequencesOf(this); }
bool Component::IsSequenceRunning(SequenceHandle handle) const { return GetScene().IsSequenceRunning(handle); }

void Component::Invoke(const std::string& name, float delay, std::function<void()> fn) {
  // The negative repeat marks a call that happens once; InvokeRepeating passes its interval in the
  // same place.
  GetScene().AddInvoke(this, name, delay, -1.0f, std::move(fn));
}
void Component::InvokeRepeating(const std::string& name, float delay, float repeat, std::function<void()> fn) {
  GetScene().AddInvoke(this, name, delay, repeat, std::move(fn));
}
void Component::CancelInvoke(const std::string& name) { GetScene().CancelInvokes(this, &name); }
void Component::CancelInvoke() { GetScene().CancelInvokes(this, nullptr); }
bool Component::IsInvoking(const std::string& name) const { return GetScene().IsInvoking(this, name); }

// ---- GameObject: hierarchy and activation -----------------------------------------------------

GameObject::GameObject(Scene* scene, std::string name) : scene_(scene), name_(std::move(name)) {}

GameObject::~GameObject() {
  // The order counts: the object is marked dead first, then its components are destroyed while the
  // children still exist, and the children go last.
  MarkDead();
  components_.clear();
  children_.clear();
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  // An object waiting to be destroyed records the flag but is not switched on or off any more.
  if (pendingDestroy_) return;
  RefreshActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
}

void GameObject::RefreshActiveInHierarchy(bool parentActive) {
  bool now = parentActive && activeSelf_;
  // Nothing changed here, so the subtree, which depends only on this value and its own flags,
  // needs no walk.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  if (now) ++activations_;
  if (!constructing_) {
    // Indexed because a callback may attach components, and stopped as soon as a callback flips
    // the state, since the nested call has then dealt with the components.
    for (size_t i = 0; i < components_.size() && activeInHierarchy_ == now; ++i) {
      Component& c = *components_[i];
      if (now) scene_->ActivateComponent(c);
      else scene_->DeactivateComponent(c);
    }
  }
  if (activeInHierarchy_ != now) return;  // a callback flipped it back; that call handled the subtree
  // Callbacks may move children away (objects are freed only at the end of the frame).
  for (GameObject* ch : Children())
    if (ch->parent_ == this) ch->RefreshActiveInHierarchy(activeInHierarchy_);
}

// Switches the subtree off without touching activeSelf_. Unlike RefreshActiveInHierarchy it does
// not stop when a callback changes the state, and it visits children even below an object that is
// already inactive.
void GameObject::ForceInactiveForDestroy() {
  if (activeInHierarchy_) {
    activeInHierarchy_ = false;
    for (size_t i = 0; i < components_.size(); ++i) scene_->DeactivateComponent(*components_[i]);
  }
  for (GameObject* ch : Children())
    if (ch->parent_ == this) ch->ForceInactiveForDestroy();
}

void GameObject::MarkPendingDestroy() {
  pendingDestroy_ = true;
  for (auto& ch : children_) ch->MarkPendingDestroy();
}

GameObject* GameObject::Child(size_t index) const {
  return index < children_.size() ? children_[index].get() : nullptr;
}

// A copy, so callers can reparent children while iterating. The pointers do not own the objects.
std::vector<GameObject*> GameObject::Children() const {
  std::vector<GameObject*> out;
  out.reserve(children_.size());
  for (auto& ch : children_) out.push_back(ch.get());
  return out;
}

// An object without a parent gives 0, the same as a first child.
int GameObject::SiblingIndex() const {
  if (!parent_) return 0;
  for (size_t i = 0; i < parent_->children_.size(); ++i)
    if (parent_->children_[i].get() == this) return static_cast<int>(i);
  return 0;
}

void GameObject::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& list = parent_->children_;
  int from = SiblingIndex();
  int last = static_cast<int>(list.size()) - 1;
  int to = index < 0 ? 0 : (index > last ? last : index);
  if (from == to) return;
  auto owned = std::move(list[from]);
  // `to` is the index after removal: moving A from 0 to 2 in A B C D leaves B C D, then gives B C
  // A D.
  list.erase(list.begin() + from);
  list.insert(list.begin() + to, std::move(owned));
  scene_->StructureChanged();
}

// An object counts as a child of itself, so SetParent also refuses to put an object under itself.
bool GameObject::IsChildOf(const GameObject* ancestor) const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (o == ancestor) return true;
  return false;
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
  // Null means the top level: each object other than the root stays owned by some parent.
  if (!parent) parent = scene_->Root();
  if (parent == parent_ || this == scene_->Root()) return;
  if (parent->IsChildOf(this)) {
    std::fprintf(stderr, "zorvex: SetParent refused: '%s' cannot become a child of its own descendant\n", name_.c_str());
    return;
  }
  // The world pose must be read before the move; afterwards it would be computed from the new
  // parent.
  Vec3 worldPos = Position();
  float worldRot = Rotation();
  Vec3 worldScale = LossyScale();

  std::unique_ptr<GameObject> owned;
  if (parent_) {
    auto& list = parent_->children_;
    for (size_t i = 0; i < list.size(); ++i)
      if (list[i].get() == this) { owned = std::move(list[i]); list.erase(list.begin() + i); break; }
  }
  if (!owned) return;  // not in the tree (should not happen)
  parent_ = parent;
  parent->children_.push_back(std::move(owned));
  scene_->StructureChanged();
  TransformChanged();
  if (rect_) rect_->Recalculate();  // lay out under the new parent before keeping the world pose

  if (worldPositionStays) {
    Vec3 ps = parent->LossyScale();
    // World scale 2 under a parent of scale 4 gives local 0.5. An axis the parent scales to 0
    // cannot be divided out, so it takes the world value as it is.
    localScale_ = {ps.x != 0 ? worldScale.x / ps.x : worldScale.x, ps.y != 0 ? worldScale.y / ps.y : worldScale.y,
                   ps.z != 0 ? worldScale.z / ps.z : worldScale.z};
    localEuler_.z = worldRot - parent->Rotation();
    TransformChanged();
    // Comes after scale and rotation and goes through SetLocalPosition, which also keeps a
    // RectTransform's anchored position in step.
    SetPosition(worldPos);
  }
  if (parent->pendingDestroy_) MarkPendingDestroy();
  else if (pendingDestroy_) scene_->destroyQueue_.emplace_back(this);  // left a dying parent: dies on its own
  // Last, so activation callbacks see the object under its new parent and in its final pose.
  RefreshActiveInHierarchy(parent->activeInHierarchy_);
}

std::string GameObject::Path() const {
  std::string out;
  // Stops before the topmost object, whose name is left out; for the root the path is empty.
  for (const GameObject* o = this; o && o->parent_; o = o->parent_)
    out = out.empty() ? o->name_ : o->name_ + "/" + out;
  return out;
}

// ---- GameObject: finding ------------------------------------------------------------------------

GameObject* GameObject::FindChild(std::string_view name) const {
  for (auto& ch : children_)
    if (ch->name_ == name) return ch.get();
  return nullptr;
}

GameObject* GameObject::Find(std::string_view path) const {
  const GameObject* cur = this;
  size_t start = 0;
  while (cur && start <= path.size()) {
    size_t slash = path.find('/', start);
    std::string_view part = path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
    // Empty parts are skipped, so "/a//b/" finds the same object as "a/b".
    if (!part.empty()) cur = cur->FindChild(part);
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  // An empty path gives this object, but a path made only of slashes gives null.
  return const_cast<GameObject*>(cur == this && !path.empty() ? nullptr : cur);
}

// Depth first: a child's whole subtree is searched before its next sibling, and the object itself
// is not tested. With activeOnly an inactive child hides everything below it, as its descendants
// are inactive too.
GameObject* GameObject::FindDeep(std::string_view name, bool activeOnly) const {
  for (auto& ch : children_) {
    if (activeOnly && !ch->activeInHierarchy_) continue;
    if (ch->name_ == name) return ch.get();
    if (GameObject* hit = ch->FindDeep(name, activeOnly)) return hit;
  }
  return nullptr;
}

std::vector<GameObject*> GameObject::FindWithTag(std::string_view tag, bool activeOnly) const {
  std::vector<GameObject*> out;
  std::function<void(const GameObject*)> walk = [&](const GameObject* o) {
    for (auto& ch : o->children_) {
      if (activeOnly && !ch->activeInHierarchy_) continue;
      if (ch->tag_ == tag) out.push_back(ch.get());
      walk(ch.get());
    }
  };
  walk(this);
  return out;
}

// ---- GameObject: components ---------------------------------------------------------------------

void GameObject::AttachComponent(std::unique_ptr<Component> c) {
  // Taken before `c` is moved into the list, after which `c` is null.
  Component& ref = *c;
  c->object_ = this;
  if (auto* rt = dynamic_cast<RectTransform*>(c.get())) {
    // The first RectTransform attached becomes the object's layout; a later one does not replace
    // it.
    if (!rect_) rect_ = rt;
  }
  components_.push_back(std::move(c));
  scene_->StructureChanged();
  if (rect_ == &ref) rect_->Recalculate();
  // Comes last, so the component is in the list, knows its object and has been laid out before its
  // callbacks run.
  if (activeInHierarchy_ && !constructing_ && !pendingDestroy_) scene_->ActivateComponent(ref);
}

// ---- GameObject: transform ----------------------------------------------------------------------

void GameObject::MarkTransformDirty() {
  if (worldDirty_) return;  // descendants of a dirty object are dirty already
  worldDirty_ = true;
  for (auto& ch : children_) ch->MarkTransformDirty();
}

void GameObject::TransformChanged() {
  ++scene_->transformVersion_;
  worldDirty_ = false;  // forces the walk over the subtree
  MarkTransformDirty();
}

void GameObject::UpdateWorld() const {
  Affine2 local = Affine2::TRS(localPosition_.xy(), localEuler_.z, {localScale_.x, localScale_.y});
  if (parent_) {
    // Brings the parent up to date first. That keeps the rule MarkTransformDirty relies on: an
    // object with a current pose has no dirty ancestor.
    const Affine2& pw = parent_->WorldMatrix();
    world_ = pw * local;
    // Depth is simply added; the parent's scale and rotation do not affect it.
    worldZ_ = parent_->worldZ_ + localPosition_.z;
    // Angles add and scales multiply per axis. Under a parent with unequal scales a rotated child
    // is sheared, which only the matrix expresses; these two are then approximations.
    worldRotation_ = parent_->worldRotation_ + localEuler_.z;
    worldScale_ = Vec3::Scale(parent_->worldScale_, localScale_);
  } else {
    world_ = local;
    worldZ_ = localPosition_.z;
    worldRotation_ = localEuler_.z;
    worldScale_ = localScale_;
  }
  worldDirty_ = false;
}

const Affine2& GameObject::WorldMatrix() const {
  if (worldDirty_) UpdateWorld();
  return world_;
}

void GameObject::SetLocalPosition(Vec3 p) {
  if (rect_) {
    // The anchored position is shifted by the same step rather than recomputed. In a mirrored
    // layout its x runs the other way: moving by +5 changes it by -5.
    const Vec2 moved = p.xy() - localPosition_.xy();
    rect_->anchoredPosition_ += rect_->Mirrored() ? Vec2{-moved.x, moved.y} : moved;
  }
  localPosition_ = p;
  TransformChanged();
}

void GameObject::SetLocalRotation(float degrees) {
  localEuler_.z = degrees;
  TransformChanged();
}

void GameObject::SetLocalEuler(Vec3 degrees) {
  // Only z takes part in the world pose; x and y are just stored.
  localEuler_ = degrees;
  TransformChanged();
}

void GameObject::SetLocalScale(Vec3 s) {
  localScale_ = s;
  TransformChanged();
}

Vec3 GameObject::Position() const {
  // This call also refreshes worldZ_, so it has to come before the return.
  const Affine2& m = WorldMatrix();
  return {m.tx, m.ty, worldZ_};
}

void GameObject::SetPosition(Vec3 p) {
  if (!parent_) { SetLocalPosition(p); return; }
  // If the parent is scaled to 0, the inverse is all zero and the object lands on the parent's
  // origin in x and y.
  Vec2 local = parent_->WorldMatrix().Inverse().Apply(p.xy());
  parent_->WorldMatrix();  // makes parent's worldZ_ current
  SetLocalPosition(Vec3{local, p.z - parent_->worldZ_});
}

// A plain sum that is not wrapped to one turn: 270 under a parent at 180 gives 450.
float GameObject::Rotation() const {
  WorldMatrix();
  return worldRotation_;
}

void GameObject::SetRotation(float degrees) {
  SetLocalRotation(parent_ ? degrees - parent_->Rotation() : degrees);
}

Vec3 GameObject::LossyScale() const {
  WorldMatrix();
  return worldScale_;
}

// Takes the direction from the matrix, so a negative scale flips it and a zero scale gives (0, 0).
Vec2 GameObject::Up() const { return WorldMatrix().ApplyVector({0, 1}).Normalized(); }
Vec2 GameObject::Right() const { return WorldMatrix().ApplyVector({1, 0}).Normalized(); }
Vec2 GameObject::TransformPoint(Vec2 local) const { return WorldMatrix().Apply(local); }
Vec2 GameObject::InverseTransformPoint(Vec2 world) const { return WorldMatrix().Inverse().Apply(world); }
Vec2 GameObject::TransformDirection(Vec2 local) const {
  // Uses rotation alone: the length is kept and a mirrored scale has no effect, unlike Up and
  // Right.
  float r = Rotation() * kDeg2Rad, c = std::cos(r), s = std::sin(r);
  return {c * local.x - s * local.y, s * local.x + c * local.y};
}

}  // namespace zv
