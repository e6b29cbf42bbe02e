// Timed sequences: C++20 coroutines owned by a component (Component::StartSequence).
//
//   Sequence Blink(Ref<GameObject> o) {
//     co_await Wait(0.3f);          // scaled seconds; frozen while the time scale is 0
//     co_await NextFrame();         // the next frame
//     co_await WaitUntil([&] { return ready; });  // checked once a frame
//     co_await WaitRealtime(1.0f);  // unscaled seconds
//     co_await Other();             // runs a nested sequence to its end
//   }
//
// A sequence starts at once and runs until its first wait. The scene resumes waiting sequences
// once a frame, after Update. A sequence started with StartSequence is frozen entirely while the
// time scale is 0 (except WaitRealtime); one started with StartSequenceUnscaled runs on unscaled
// time. A sequence dies with its owner (destroyed or deactivated) or on StopSequence; its frame
// is then destroyed, running the destructors of its locals. Capture Refs, not raw pointers, for
// objects that may die while the sequence waits. An exception escaping a sequence is logged and
// ends that sequence (and the sequences awaiting it) only.
//
// Compiler caveat (GCC 12): a temporary closure in a co_await operand is destroyed twice, so a
// lambda passed straight to WaitUntil must not own anything (capture by reference or raw pointer
// only); to capture a Ref or shared_ptr, name the lambda first:
//   auto ready = [ref] { return ref && ref->done; };
//   co_await WaitUntil(ready);
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace zv {

enum class WaitKind { None, Frame, Seconds, Realtime, Until };

struct WaitState {
  WaitKind kind = WaitKind::None;
  double seconds = 0;   // duration requested; turned into a target time by the scheduler
  double target = -1;   // absolute clock time to resume at, once scheduled
  long long setFrame = -1;
  std::function<bool()> until;
};

class Sequence {
 public:
  struct promise_type {
    WaitState wait;
    std::coroutine_handle<promise_type> parent;
    std::coroutine_handle<promise_type> child;
    std::exception_ptr error;

    Sequence get_return_object() { return Sequence(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    auto final_suspend() noexcept {
      struct Final {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
          auto p = h.promise().parent;
          if (p) {
            p.promise().child = {};
            return p;
          }
          return std::noop_coroutine();
        }
        void await_resume() noexcept {}
      };
      return Final{};
    }
    void unhandled_exception() { error = std::current_exception(); }
    void return_void() {}
  };
  using Handle = std::coroutine_handle<promise_type>;

  Sequence() = default;
  explicit Sequence(Handle h) : h_(h) {}
  Sequence(Sequence&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Sequence& operator=(Sequence&& o) noexcept {
    if (this != &o) { Reset(); h_ = std::exchange(o.h_, {}); }
    return *this;
  }
  Sequence(const Sequence&) = delete;
  Sequence& operator=(const Sequence&) = delete;
  ~Sequence() { Reset(); }

  bool Valid() const { return static_cast<bool>(h_); }
  Handle Release() { return std::exchange(h_, {}); }

  // Awaiting a sequence inside another runs it to its end.
  bool await_ready() const noexcept { return !h_ || h_.done(); }
  std::coroutine_handle<> await_suspend(Handle parent) noexcept {
    h_.promise().parent = parent;
    parent.promise().child = h_;
    return h_;
  }
  // A nested sequence that failed fails its parent with the same exception.
  void await_resume() const {
    if (h_ && h_.promise().error) std::rethrow_exception(h_.promise().error);
  }

 private:
  void Reset() {
    if (h_) { h_.destroy(); h_ = {}; }
  }
  Handle h_;
};

namespace detail {
struct WaitAwaiter {
  WaitState state;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) noexcept { h.promise().wait = std::move(state); }
  void await_resume() const noexcept {}
};
}  // namespace detail

inline detail::WaitAwaiter Wait(float seconds) {
  WaitState s; s.kind = WaitKind::Seconds; s.seconds = seconds; return {std::move(s)};
}
inline detail::WaitAwaiter WaitRealtime(float seconds) {
  WaitState s; s.kind = WaitKind::Realtime; s.seconds = seconds; return {std::move(s)};
}
inline detail::WaitAwaiter NextFrame() {
  WaitState s; s.kind = WaitKind::Frame; return {std::move(s)};
}
inline detail::WaitAwaiter WaitUntil(std::function<bool()> pred) {
  WaitState s; s.kind = WaitKind::Until; s.until = std::move(pred); return {std::move(s)};
}
inline detail::WaitAwaiter WaitWhile(std::function<bool()> pred) {
  return WaitUntil([p = std::move(pred)] { return !p(); });
}

}  // namespace zv
