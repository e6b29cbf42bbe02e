// The tween scheduler: timing, loops, chains, completion and killing.
#include <algorithm>
#include <cmath>

#include "platform/anim/reduced_motion.h"
#include "platform/anim/tween_record.h"

namespace zv {

namespace {

constexpr double kEpsilon = 1e-6;  // seconds; absorbs float drift in summed frame times

// Calls a callback stored in a record. The call may replace the slot or kill the tween; the record
// itself stays allocated until the sweep at the end of the frame.
void Fire(std::function<void()>& slot) {
  if (!slot) return;
  // The function runs from a local, so a callback that assigns a new one to the slot does not
  // destroy the one still running. Meanwhile the slot is empty and a nested Fire on it does
  // nothing.
  std::function<void()> fn = std::move(slot);
  slot = nullptr;
  fn();
  if (!slot) slot = std::move(fn);
}

}  // namespace

TweenSystem::TweenSystem(Scene& scene) : SceneSystem(scene) {}

TweenSystem::~TweenSystem() {
  // Captured state may call back into the system while it is freed: let it see an empty list.
  auto all = std::move(records_);
  records_.clear();
  all.clear();
}

Tween AddTween(Scene& scene, std::unique_ptr<TweenRecord> record) {
  return TweenSystem::Of(scene).Add(std::move(record));
}

// Ids rise and records are appended, so records_ stays sorted by id, which the binary search in
// Find needs.
Tween TweenSystem::Add(std::unique_ptr<TweenRecord> record) {
  record->id = nextId_++;
  record->createdFrame = GetScene().Time().frameCount;
  uint64_t id = record->id;
  records_.push_back(std::move(record));
  return Tween(this, id);
}

// A killed record is still found until Sweep removes it, so callers must test `dead` as well.
TweenRecord* TweenSystem::Find(uint64_t id) const {
  auto it = std::lower_bound(records_.begin(), records_.end(), id,
                             [](const std::unique_ptr<TweenRecord>& r, uint64_t v) { return r->id < v; });
  return it != records_.end() && (*it)->id == id ? it->get() : nullptr;
}

void TweenSystem::AfterUpdate() {
  const TimeState& t = GetScene().Time();
  // Tweens added by callbacks land past `n` and start next frame.
  const size_t n = records_.size();
  // Callbacks may append and reallocate the vector, hence the index; `r` stays valid because each
  // record has its own allocation.
  for (size_t i = 0; i < n; ++i) {
    TweenRecord& r = *records_[i];
    // A chain's steps get their time from AdvanceChainPass; advancing them here too would run them
    // twice.
    if (r.dead || r.chainId) continue;
    if (!r.TargetsAlive()) {
      r.dead = true;
      sweepNeeded_ = true;
      continue;
    }
    if (r.paused || r.createdFrame == t.frameCount) continue;
    double dt = r.unscaled ? t.unscaledDeltaTime : t.deltaTime;
    if (dt > 0) Advance(r, dt);
  }
  Sweep();
}

void TweenSystem::Advance(TweenRecord& r, double dt) {
  if (!r.started) {
    r.delayElapsed += dt;
    if (r.delayElapsed + kEpsilon < r.delay) return;
    // Time left over after the delay goes into the tween: with delay 0.5, 0.49 already waited and
    // dt 0.02, it starts 0.01 s in. The max covers a start let through by kEpsilon just before the
    // delay ends.
    dt = std::max(0.0, r.delayElapsed - r.delay);
    if (!Begin(r)) return;
  }
  if (r.kind == TweenKind::Chain) AdvanceChain(r, dt);
  else AdvanceRunning(r, dt);
}

bool TweenSystem::Begin(TweenRecord& r) {
  r.started = true;
  // RewindChain clears `started` but not `valuesRead`, so later passes of a chain reuse the first
  // start values and do not fire onStart again.
  if (r.valuesRead) return true;
  r.valuesRead = true;
  ReadTweenStart(r);
  const CalmKind calm = CalmUnderReducedMotion(r);
  r.calm = calm != CalmKind::None;
  if (r.calm) ApplyTweenProgress(r, 1);
  if (calm == CalmKind::SettleAndFade) FadeInCalmed(*r.object.Get());
  Fire(r.onStart);
  return !r.dead;
}

void TweenSystem::AdvanceRunning(TweenRecord& r, double dt) {
  r.elapsed += dt;
  const double d = r.duration;
  // With loops at 0 or below and a positive duration the tween runs until it is killed.
  if (d <= 0 || (r.loops > 0 && r.elapsed + kEpsilon >= d * r.loops)) {
    Complete(r);
    return;
  }
  // With d = 2 and elapsed = 3.5, pass is 1 and u is 0.75; a yoyo plays odd passes backwards, so u
  // becomes 0.25.
  const double pass = std::floor(r.elapsed / d);
  float u = static_cast<float>((r.elapsed - pass * d) / d);
  if (r.loopType == LoopType::Yoyo && std::fmod(pass, 2.0) == 1.0) u = 1 - u;
  ApplyTweenProgress(r, r.calm ? 1.0f : Evaluate(r.ease, u));
  Fire(r.onUpdate);
}

void TweenSystem::AdvanceChain(TweenRecord& r, double dt) {
  ChainData& c = *r.chain;
  r.elapsed += dt;
  for (;;) {
    double to = std::min(c.passTime + dt, c.length);
    // What does not fit in this pass carries over: length 1, passTime 0.9 and dt 0.3 finish the
    // pass and put 0.2 into the next. Must come before AdvanceChainPass, which overwrites
    // passTime.
    dt -= to - c.passTime;
    AdvanceChainPass(r, c.passTime, to);
    if (r.dead) return;
    if (c.passTime + kEpsilon < c.length) break;
    ++c.passesDone;
    // A chain of zero length uses up no time, so it ends after one pass even when set to loop
    // forever; otherwise this loop could spin.
    if (c.length <= 0 || (r.loops > 0 && c.passesDone >= r.loops)) {
      Complete(r);
      return;
    }
    RewindChain(r);
    if (r.dead || dt <= kEpsilon) break;
  }
  Fire(r.onUpdate);
}

void TweenSystem::AdvanceChainPass(TweenRecord& r, double from, double to) {
  ChainData& c = *r.chain;
  c.passTime = to;
  // Steps cannot be added once the chain runs, so the list is stable here.
  for (size_t i = 0; i < c.steps.size() && !r.dead; ++i) {
    ChainStep& s = c.steps[i];
    // Relies on steps being sorted by `at`: the first one not yet due ends the pass.
    if (s.at > to + kEpsilon) break;
    if (!s.tween) {
      if (s.fired) continue;
      // Set before the call, so a callback that kills the chain with `complete`, and so re-enters
      // this pass, is not run twice.
      s.fired = true;
      auto fn = s.callback;  // the callback may kill the chain
      if (fn) fn();
      continue;
    }
    TweenRecord* step = Find(s.tween);
    if (!step || step->dead || step->done) continue;
    if (!step->TargetsAlive()) {
      step->dead = true;
      sweepNeeded_ = true;
      continue;
    }
    double span = s.span;
    // The part of [from, to] that falls inside the step, in step time: at = 1, span = 2, from 0.5
    // to 1.5 gives a = 0, b = 0.5.
    double a = std::clamp(from - s.at, 0.0, span), b = std::clamp(to - s.at, 0.0, span);
    // A step with zero span never has b > a, so it is let through once to start.
    if (b > a || !step->started) Advance(*step, b - a);
  }
}

void TweenSystem::RewindChain(TweenRecord& r) {
  ChainData& c = *r.chain;
  // Backwards, so when several steps drive the same value the earliest step's start is written
  // last and stays.
  for (size_t i = c.steps.size(); i-- > 0;) {
    ChainStep& s = c.steps[i];
    s.fired = false;
    TweenRecord* step = s.tween ? Find(s.tween) : nullptr;
    if (!step || step->dead) continue;
    if (step->kind == TweenKind::Chain) {
      RewindChain(*step);
      // Reset here and not in the recursive call, because AdvanceChain also rewinds between its
      // own passes and must keep its count.
      step->chain->passesDone = 0;
    } else if (step->valuesRead && step->TargetsAlive()) ApplyTweenProgress(*step, 0);
    step->started = false;
    step->done = false;
    step->delayElapsed = 0;
    step->elapsed = 0;
  }
  c.passTime = 0;
}

void TweenSystem::Complete(TweenRecord& r) {
  if (r.kind != TweenKind::Chain) {
    bool endsAtStart = r.loops > 0 && r.loopType == LoopType::Yoyo && r.loops % 2 == 0;
    ApplyTweenProgress(r, endsAtStart ? 0.0f : 1.0f);
  }
  // Set before the callbacks, so a Kill with `complete` from onUpdate does not complete the tween
  // again.
  r.done = true;
  Fire(r.onUpdate);
  if (r.dead) return;  // killed from OnUpdate
  // A finished step stays alive so that its chain can rewind it; Sweep removes it once the chain
  // is dead.
  if (!r.chainId) {
    r.dead = true;
    sweepNeeded_ = true;
  }
  Fire(r.onComplete);
}

void TweenSystem::Kill(TweenRecord& r, bool complete) {
  if (r.dead) return;
  if (complete && !r.done && r.TargetsAlive()) {
    if (!r.started && !Begin(r)) return;
    if (r.kind == TweenKind::Chain) {
      // Plays out the rest of the current pass only; remaining loops are skipped.
      AdvanceChainPass(r, r.chain->passTime, r.chain->length);
      if (r.dead) return;
    }
    Complete(r);
  }
  r.dead = true;
  sweepNeeded_ = true;
}

int TweenSystem::KillAll(GameObject* target, bool complete) {
  if (!target) return 0;
  int killed = 0;
  // Tweens added by callbacks during the loop lie past `n` and are neither killed nor counted.
  const size_t n = records_.size();
  for (size_t i = 0; i < n; ++i) {
    TweenRecord& r = *records_[i];
    if (r.dead || !r.Targets(target)) continue;
    Kill(r, complete);
    ++killed;
  }
  return killed;
}

int TweenSystem::KillById(const std::string& id, bool complete) {
  int killed = 0;
  const size_t n = records_.size();
  for (size_t i = 0; i < n; ++i) {
    TweenRecord& r = *records_[i];
    if (r.dead || r.tag != id) continue;
    Kill(r, complete);
    ++killed;
  }
  return killed;
}

size_t TweenSystem::ActiveCount() const {
  size_t count = 0;
  for (const auto& r : records_)
    if (!r->dead && !r->chainId && r->TargetsAlive()) ++count;
  return count;
}

void TweenSystem::Sweep() {
  if (!sweepNeeded_) return;
  sweepNeeded_ = false;
  // Steps die with their chain, nested chains with theirs (parents come later in id order only
  // when built after their steps, so repeat until stable).
  for (bool changed = true; changed;) {
    changed = false;
    for (const auto& r : records_) {
      if (!r->dead || !r->chain) continue;
      for (const ChainStep& s : r->chain->steps)
        if (TweenRecord* step = s.tween ? Find(s.tween) : nullptr; step && !step->dead) {
          step->dead = true;
          changed = true;
        }
    }
  }
  std::vector<std::unique_ptr<TweenRecord>> gone;
  size_t w = 0;
  for (size_t i = 0; i < records_.size(); ++i) {
    if (records_[i]->dead) {
      gone.push_back(std::move(records_[i]));
    } else {
      // Compacting in place keeps the id order. No Find may run until the resize, as moved-out
      // slots are null.
      if (w != i) records_[w] = std::move(records_[i]);
      ++w;
    }
  }
  records_.resize(w);
  gone.clear();  // captured state is freed with the list already consistent
}

}  // namespace zv
