/*
 * Holds one attempt at drawing a picture: Press opens the stroke, Enter lengthens it by a point,
 * and Undo shortens or clears it. The current point is the last one in the stroke, and there is
 * none when the stroke is empty. When pairs are followed, each point after the first has one entry
 * in the history, which lets Undo find the segment to free.
 */
#include "games/onegosketch/rules/stroke_rules.h"

#include <algorithm>

namespace zv::onegosketch {

// segments_ is declared before drawn_, so it is filled first and its size can be read after the
// move.
StrokeState::StrokeState(std::vector<Segment> segments, bool followPairs)
    : segments_(std::move(segments)), drawn_(segments_.size(), false), followPairs_(followPairs) {}

// An empty segment list counts as not finished, since all_of alone would be true for it and Press
// and Enter would then ignore everything.
bool StrokeState::AllDrawn() const {
  return !segments_.empty() && std::all_of(drawn_.begin(), drawn_.end(), [](bool d) { return d; });
}

int StrokeState::DrawnCount() const { return static_cast<int>(std::count(drawn_.begin(), drawn_.end(), true)); }

bool StrokeState::CanGoOn() const {
  if (!current_) return false;
  for (std::size_t i = 0; i < segments_.size(); ++i)
    if (!drawn_[i] && segments_[i].Touches(*current_)) return true;
  return false;
}

PressResult StrokeState::Press(int point) {
  if (AllDrawn()) return PressResult::Ignored;
  if (stroke_.empty()) {
    stroke_.push_back(point);
    current_ = point;
    return PressResult::Started;
  }
  return current_ == point ? PressResult::BandOn : PressResult::BandOff;
}

EnterResult StrokeState::Enter(int point) {
  if (!current_ || *current_ == point || AllDrawn()) return EnterResult::Ignored;
  if (!followPairs_) {
    stroke_.push_back(point);
    current_ = point;
    return EnterResult::Drew;
  }
  for (std::size_t i = 0; i < segments_.size(); ++i) {
    if (drawn_[i] || !segments_[i].Joins(*current_, point)) continue;
    drawn_[i] = true;
    // Recorded together with the new point, so that history and stroke stay in step for Undo.
    history_.Record(static_cast<int>(i));
    stroke_.push_back(point);
    current_ = point;
    if (AllDrawn()) return EnterResult::Completed;
    return CanGoOn() ? EnterResult::Drew : EnterResult::DeadEnd;
  }
  return EnterResult::Ignored;
}

void StrokeState::UndrawAll() {
  std::fill(drawn_.begin(), drawn_.end(), false);
  history_.Clear();
}

UndoResult StrokeState::Undo() {
  // From stroke 1-2-3 this frees segment 2-3 and makes 2 current. In free drawing the history is
  // empty and only the point goes.
  if (stroke_.size() >= 3) {
    if (std::optional<int> last = history_.TakeLast()) drawn_[static_cast<std::size_t>(*last)] = false;
    stroke_.pop_back();
    current_ = stroke_.back();
    return UndoResult::Stepped;
  }
  // Taking back the only segment removes its starting point too, so the next Press starts afresh.
  if (stroke_.size() == 2) {
    UndrawAll();
    Drop();
    return UndoResult::Cleared;
  }
  if (stroke_.size() == 1) UndrawAll();
  return UndoResult::Nothing;
}

// Leaves drawn_ and history_ alone, which is why Undo pairs it with UndrawAll.
void StrokeState::Drop() {
  stroke_.clear();
  current_.reset();
}

}  // namespace zv::onegosketch
