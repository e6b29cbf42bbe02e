// Weak handles. Every GameObject and Component owns a LifeToken; a Ref<T> reads as empty once its
// target has been destroyed (at the end of the frame in which Destroy was called; see scene.h).
// Refs are cheap to copy and safe to keep anywhere, including in other objects and in lambdas.
#pragma once

#include <memory>

namespace zv {

struct LifeToken {
  bool alive = true;
};

// Base of everything a Ref can point at.
class Lifetime {
 public:
  Lifetime() : life_(std::make_shared<LifeToken>()) {}
  Lifetime(const Lifetime&) = delete;
  Lifetime& operator=(const Lifetime&) = delete;
  virtual ~Lifetime() { life_->alive = false; }
  const std::shared_ptr<LifeToken>& LifeTokenPtr() const { return life_; }

 protected:
  void MarkDead() { life_->alive = false; }

 private:
  std::shared_ptr<LifeToken> life_;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) : ptr_(p), life_(p ? p->LifeTokenPtr() : nullptr) {}
  template <class U>
  Ref(const Ref<U>& o) : ptr_(o.Get()), life_(o.Get() ? o.Get()->LifeTokenPtr() : nullptr) {}

  T* Get() const { return (life_ && life_->alive) ? ptr_ : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  void Reset() { ptr_ = nullptr; life_.reset(); }
  bool operator==(const Ref& o) const { return Get() == o.Get(); }
  bool operator==(const T* p) const { return Get() == p; }

 private:
  T* ptr_ = nullptr;
  std::shared_ptr<LifeToken> life_;
};

}  // namespace zv
