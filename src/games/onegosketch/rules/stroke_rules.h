// The stroke of one Ver Ev Iradaz attempt as plain data: the segments of the picture with the ones
// drawn in this attempt, the points the stroke has visited (first point first) and, for undo, the
// drawn segments' indices in a MoveHistory (newest last). The segment list decides what may be
// drawn: entering a point joined to the current point by an undrawn segment draws the first such
// segment, anything else changes nothing, whatever the points' distance. With followPairs false
// (free drawing) any two points may be joined and nothing is marked drawn. Pure; any thread.
#pragma once

#include <optional>
#include <vector>

#include "games/common/move_history.h"
#include "games/onegosketch/rules/picture.h"

namespace zv::onegosketch {

enum class PressResult {
  Ignored,    // every segment is drawn
  Started,    // a new stroke starts at the point (rubber band on)
  BandOn,     // the press is on the current point: its rubber band goes on
  BandOff,    // the press is elsewhere: the current point's rubber band goes off
};

enum class EnterResult {
  Ignored,    // not joined to the current point by an undrawn segment
  Drew,       // a segment was drawn; the entered point is now current
  DeadEnd,    // drawn, but no undrawn segment leaves the new current point
  Completed,  // drawn, and it was the last segment
};

enum class UndoResult {
  Nothing,    // no stroke, or a stroke of one point (segments all undrawn again)
  Stepped,    // the last segment taken back; the previous point is current again
  Cleared,    // the stroke of two points is gone: an empty board
};

class StrokeState {
 public:
  StrokeState() = default;
  explicit StrokeState(std::vector<Segment> segments, bool followPairs = true);

  PressResult Press(int point);
  EnterResult Enter(int point);
  UndoResult Undo();
  // The stroke is dropped (a release before any segment was drawn).
  void Drop();

  bool AllDrawn() const;
  // Some undrawn segment touches the current point (false without one).
  bool CanGoOn() const;
  int DrawnCount() const;
  bool IsDrawn(int segment) const { return drawn_[static_cast<std::size_t>(segment)]; }

  const std::vector<int>& Stroke() const { return stroke_; }
  std::optional<int> Current() const { return current_; }
  const std::vector<Segment>& Segments() const { return segments_; }
  const MoveHistory<int>& History() const { return history_; }

 private:
  void UndrawAll();

  std::vector<Segment> segments_;
  std::vector<bool> drawn_;
  bool followPairs_ = true;
  std::vector<int> stroke_;
  std::optional<int> current_;
  MoveHistory<int> history_;
};

}  // namespace zv::onegosketch
