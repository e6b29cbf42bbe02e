// Objects and components: the scene tree.
//
// A GameObject has a name, a tag, a layer (0..31, for physics masks), an active flag, a parent and
// ordered children (it owns them), a transform (local position x, y, z; rotation about z in degrees,
// plus x/y Euler angles kept for 3D queries; scale) and components (it owns them).
// Objects are created with Scene::CreateObject or from a Template with Instantiate (scene.h) and
// destroyed with Destroy, which is deferred to the end of the frame and safe to repeat.
//
// Lifecycle of a component (all on the main thread):
//   Awake      once, when the component first finds itself active in the hierarchy: inside
//              AddComponent, or for objects built by Instantiate after the whole template has been
//              built (so creators' fields are set), or on the first activation of an inactive object.
//   OnEnable   each time it becomes active and enabled (right after Awake the first time).
//   Start      once, before its first Update, at the start of the next frame after it was enabled
//              (so the creating code has finished and its fields are set).
//   FixedUpdate each fixed physics step; Update then LateUpdate each frame (tree order,
//              depth first, children in order); components started this frame are updated
//              from the same frame on.
//   OnDisable  when it stops being active and enabled (also before OnDestroy).
//   OnDestroy  at the end of the frame in which it (or its object) was destroyed; then every
//              Ref to it reads empty.
// Deactivating an object stops the timed sequences of its components; delayed calls survive
// deactivation but die with the component.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/events.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace zv {

class Scene;
class GameObject;
class RectTransform;
class Collider2D;
class Collider3D;
struct Collision2D;
class Sequence;

// Handle to a running timed sequence; 0 is none.
using SequenceHandle = unsigned long long;

class Component : public Lifetime {
 public:
  Component() = default;
  ~Component() override = default;

  GameObject& Object() const { return *object_; }
  GameObject* ObjectPtr() const { return object_; }
  Scene& GetScene() const;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled and its object active in the hierarchy and not being destroyed.
  bool IsActiveAndEnabled() const;
  bool IsPendingDestroy() const { return pendingDestroy_; }

  // Convenience lookups on the owning object.
  template <class T> T* GetComponent() const;

  // Timed sequences (coroutines, sequence.h) owned by this component. A sequence runs at once
  // until its first wait. It stops when the component is destroyed, when the object is
  // deactivated, or on request.
  SequenceHandle StartSequence(Sequence seq);
  SequenceHandle StartSequenceUnscaled(Sequence seq);  // ignores the time scale
  void StopSequence(SequenceHandle handle);
  void StopAllSequences();
  bool IsSequenceRunning(SequenceHandle handle) const;

  // Delayed calls on scaled time, cancelled by name. They keep running while the object is
  // inactive (as long as the component lives).
  void Invoke(const std::string& name, float delaySeconds, std::function<void()> fn);
  void InvokeRepeating(const std::string& name, float delaySeconds, float repeatSeconds,
                       std::function<void()> fn);
  void CancelInvoke(const std::string& name);
  void CancelInvoke();
  bool IsInvoking(const std::string& name) const;

  // Pointer handlers, called by the input system on the object under the pointer and then on its
  // ancestors until one returns true ("handled"). The object that handled OnPointerDown receives
  // OnPointerUp and OnPointerClick; the one that handled OnBeginDrag receives OnDrag/OnEndDrag.
  virtual bool OnPointerDown(PointerEvent&) { return false; }
  virtual bool OnPointerUp(PointerEvent&) { return false; }
  virtual bool OnPointerClick(PointerEvent&) { return false; }
  virtual bool OnPointerEnter(PointerEvent&) { return false; }
  virtual bool OnPointerExit(PointerEvent&) { return false; }
  virtual bool OnInitializePotentialDrag(PointerEvent&) { return false; }
  virtual bool OnBeginDrag(PointerEvent&) { return false; }
  virtual bool OnDrag(PointerEvent&) { return false; }
  virtual bool OnEndDrag(PointerEvent&) { return false; }
  virtual bool OnScroll(PointerEvent&) { return false; }

  // Physics callbacks, called after the physics step on both objects' components.
  virtual void OnTriggerEnter2D(Collider2D&) {}
  virtual void OnTriggerStay2D(Collider2D&) {}
  virtual void OnTriggerExit2D(Collider2D&) {}
  virtual void OnCollisionEnter2D(const Collision2D&) {}
  virtual void OnCollisionExit2D(const Collision2D&) {}
  virtual void OnTriggerEnter3D(Collider3D&) {}
  virtual void OnTriggerExit3D(Collider3D&) {}

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() { updateIsEmpty_ = true; }
  virtual void LateUpdate() {}
  virtual void FixedUpdate() { fixedUpdateIsEmpty_ = true; }
  // Whether this component's Update (or FixedUpdate) may change things over time, so a front end
  // that sleeps between frames keeps running frames while it is active. Override with false for
  // an Update that only reacts to input or state (it still runs on every frame that is run).
  virtual bool UpdateNeedsFrames() const { return true; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
 private:
  friend class GameObject;
  friend class Scene;
  friend class RectTransform;
  GameObject* object_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not
  bool pendingDestroy_ = false;
  bool updateIsEmpty_ = false;       // the base Update ran: nothing to do per frame
  bool fixedUpdateIsEmpty_ = false;  // likewise for FixedUpdate
};

class GameObject : public Lifetime {
 public:
  ~GameObject() override;

  Scene& GetScene() const { return *scene_; }

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int Layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  bool IsPendingDestroy() const { return pendingDestroy_; }
  // How many times the object has become active in the hierarchy (lets a component that was
  // disabled tell whether its object was deactivated and reactivated meanwhile).
  uint32_t ActivationCount() const { return activations_; }

  // Hierarchy. SetParent keeps the local transform unless worldPositionStays. An object moved
  // out of a subtree being destroyed is still destroyed at the end of the frame.
  GameObject* Parent() const { return parent_; }
  void SetParent(GameObject* parent, bool worldPositionStays = false);
  size_t ChildCount() const { return children_.size(); }
  GameObject* Child(size_t index) const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(static_cast<int>(parent_ ? parent_->children_.size() : 0) - 1); }
  bool IsChildOf(const GameObject* ancestor) const;  // true for itself too
  std::vector<GameObject*> Children() const;
  // Path from the root, names joined by '/', the root excluded.
  std::string Path() const;

  // Finding. FindChild: direct child by name. Find: path relative to this object ("a/b/c").
  // FindDeep: first descendant with that name, depth first, active or not unless activeOnly.
  GameObject* FindChild(std::string_view name) const;
  GameObject* Find(std::string_view path) const;
  GameObject* FindDeep(std::string_view name, bool activeOnly = false) const;
  std::vector<GameObject*> FindWithTag(std::string_view tag, bool activeOnly = true) const;

  // Transform. Rotation is about z, in degrees.
  Vec3 LocalPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 p);
  void SetLocalPosition(Vec2 p) { SetLocalPosition(Vec3{p, localPosition_.z}); }
  float LocalRotation() const { return localEuler_.z; }
  void SetLocalRotation(float degrees);
  Vec3 LocalEuler() const { return localEuler_; }
  void SetLocalEuler(Vec3 degrees);
  Vec3 LocalScale() const { return localScale_; }
  void SetLocalScale(Vec3 s);
  void SetLocalScale(float s) { SetLocalScale(Vec3{s, s, s}); }

  Vec3 Position() const;          // world
  void SetPosition(Vec3 p);
  void SetPosition(Vec2 p) { SetPosition(Vec3{p, Position().z}); }
  float Rotation() const;         // world, degrees
  void SetRotation(float degrees);
  Vec3 LossyScale() const;
  Vec2 Up() const;                // world direction of local +y
  Vec2 Right() const;             // world direction of local +x
  Vec2 TransformPoint(Vec2 local) const;
  Vec2 InverseTransformPoint(Vec2 world) const;
  Vec2 TransformDirection(Vec2 local) const;
  const Affine2& WorldMatrix() const;  // local → world (2D part)
  void Translate(Vec3 delta) { SetLocalPosition(localPosition_ + delta); }

  // The rect transform of a UI object, or null.
  RectTransform* Rect() const { return rect_; }

  // Components. AddComponent constructs T with args and runs Awake/OnEnable when due.
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = owned.get();
    AttachComponent(std::move(owned));
    return raw;
  }
  template <class T> T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->pendingDestroy_) return t;
    return nullptr;
  }
  template <class T> std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->pendingDestroy_) out.push_back(t);
    return out;
  }
  template <class T> T* GetOrAddComponent() {
    if (T* t = GetComponent<T>()) return t;
    return AddComponent<T>();
  }
  // Searches itself and descendants depth first.
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (auto& ch : children_)
      if (T* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive);
    return out;
  }
  // Searches itself and ancestors.
  template <class T> T* GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
      if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

 private:
  friend class Scene;
  friend class Component;
  friend class RectTransform;
  GameObject(Scene* scene, std::string name);

  void AttachComponent(std::unique_ptr<Component> c);
  template <class T> void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->pendingDestroy_) out.push_back(t);
    for (auto& ch : children_) ch->CollectInChildren<T>(out, includeInactive);
  }
  void MarkTransformDirty();
  void TransformChanged();  // a local transform changed: bump the scene's version, dirty the subtree
  void UpdateWorld() const;
  void RefreshActiveInHierarchy(bool parentActive);
  void ForceInactiveForDestroy();
  void MarkPendingDestroy();

  Scene* scene_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool pendingDestroy_ = false;
  bool constructing_ = false;  // built by an Instantiate that has not returned yet
  uint32_t activations_ = 0;
  GameObject* parent_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  RectTransform* rect_ = nullptr;

  Vec3 localPosition_;
  Vec3 localEuler_;
  Vec3 localScale_{1, 1, 1};
  mutable bool worldDirty_ = true;
  mutable Affine2 world_;
  mutable float worldZ_ = 0;
  mutable float worldRotation_ = 0;
  mutable Vec3 worldScale_{1, 1, 1};
};

template <class T> T* Component::GetComponent() const { return object_->GetComponent<T>(); }

}  // namespace zv
