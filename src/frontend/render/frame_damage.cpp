/*
 * Works out which screen boxes must be repainted between two draw lists. Compare computes a clip
 * for each item and the last opaque full-screen cover, then pairs old and new items; where a pair
 * differs, both the old and the new box go to Add, which merges boxes that touch. Boxes, clips and
 * cover are kept for the next call, so each call's `previous` must be the list passed as `next`
 * the time before. ClipBox and LastCover are shared with the draw backend, so both round clips
 * alike.
 */
#include "frontend/render/frame_damage.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

namespace zv {

namespace {

constexpr size_t kMaxBoxes = 6;      // more changed places than this redraw their common box
constexpr float kFringe = 1.5f;      // anti-aliased edges reach past the geometry

bool operator==(const PixelBox& a, const PixelBox& b) {
  return a.x0 == b.x0 && a.y0 == b.y0 && a.x1 == b.x1 && a.y1 == b.y1;
}

PixelBox Union(const PixelBox& a, const PixelBox& b) {
  return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

// Boxes that merely share an edge count as touching: 0..10 and 10..20 become one.
bool Touch(const PixelBox& a, const PixelBox& b) {
  return a.x0 <= b.x1 && b.x0 <= a.x1 && a.y0 <= b.y1 && b.y0 <= a.y1;
}

PixelBox RoundOut(float minX, float minY, float maxX, float maxY) {
  // Written as a negation so that NaN bounds, and the inverted infinities of an item without
  // points, give an empty box. Clamping below keeps huge values within int before the cast. A span
  // of 10 to 20 becomes 8 to 22.
  if (!(minX <= maxX && minY <= maxY)) return {};
  const float big = 1e6f;
  auto lo = [&](float v) { return static_cast<int>(std::floor(std::clamp(v - kFringe, -big, big))); };
  auto hi = [&](float v) { return static_cast<int>(std::ceil(std::clamp(v + kFringe, -big, big))); };
  return {lo(minX), lo(minY), hi(maxX), hi(maxY)};
}

// Reduces empty results to one value, so two clips that both leave nothing compare equal.
PixelBox Clipped(const PixelBox& box, const PixelBox& clip) {
  const PixelBox out = box.Intersect(clip);
  return out.Empty() ? PixelBox{} : out;
}

PixelBox ScreenOf(const DrawList& list) {
  return {0, 0, static_cast<int>(std::lround(list.screenSize.x)), static_cast<int>(std::lround(list.screenSize.y))};
}

}  // namespace

PixelBox ClipBox(const Rect& clip) {
  const int x0 = static_cast<int>(std::lround(clip.x)), y0 = static_cast<int>(std::lround(clip.y));
  const int x1 = static_cast<int>(std::lround(clip.x + clip.w));
  const int y1 = static_cast<int>(std::lround(clip.y + clip.h));
  return {x0, y0, std::max(x0, x1), std::max(y0, y1)};
}

namespace {

// An opaque axis-aligned rectangle that paints every pixel centre of `box` fully (its anti-aliased
// fringe straddles its edges, so pixels inside the edges get full coverage) within `clip`.
bool Covers(const DrawItem& item, const PixelBox& box, const PixelBox& clip) {
  if (item.kind != DrawKind::Shape || item.shape != ShapeKind::Rect || item.color.a < 1 || item.softness != 0 ||
      (item.fillMethod != FillMethod::None && item.fillAmount < 1) || item.transform.b != 0 ||
      item.transform.c != 0)
    return false;
  const PixelBox seen = clip.Intersect(box);
  if (seen.Width() != box.Width() || seen.Height() != box.Height()) return false;
  const Vec2 p = item.transform.Apply({item.rect.x, item.rect.y});
  const Vec2 q = item.transform.Apply({item.rect.x + item.rect.w, item.rect.y + item.rect.h});
  return std::min(p.x, q.x) <= box.x0 && std::max(p.x, q.x) >= box.x1 && std::min(p.y, q.y) <= box.y0 &&
         std::max(p.y, q.y) >= box.y1;
}

}  // namespace

// Returns the index of the topmost covering item, or -1 for none or an empty box.
int LastCover(const DrawList& list, const PixelBox& box) {
  if (box.Empty()) return -1;
  int cover = -1;
  std::vector<PixelBox> stack;
  // Half the int range each way keeps this box's width at 2147483647, which still fits.
  const PixelBox everywhere{INT32_MIN / 2, INT32_MIN / 2, INT32_MAX / 2, INT32_MAX / 2};
  for (size_t i = 0; i < list.items.size(); ++i) {
    const DrawItem& item = list.items[i];
    if (item.kind == DrawKind::PushClip) {
      stack.push_back(ClipBox(item.clip));
    } else if (item.kind == DrawKind::PopClip) {
      if (!stack.empty()) stack.pop_back();
    } else if (Covers(item, box, stack.empty() ? everywhere : stack.back())) {
      cover = static_cast<int>(i);
    }
  }
  return cover;
}

PixelBox FrameDamage::ItemBox(const DrawItem& item, const PixelBox& clip) const {
  if (item.kind == DrawKind::PushClip || item.kind == DrawKind::PopClip || clip.Empty()) return {};
  float minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
  auto grow = [&](Vec2 p) {
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  };
  // Line points are used without the item's transform. The widest stroke sets the reach for the
  // whole line: width 8 adds 4 on each side, before the fringe.
  if (item.kind == DrawKind::Line) {
    for (Vec2 p : item.points) grow(p);
    float width = 0;
    for (float w : item.widths) width = std::max(width, w);
    const float reach = width * 0.5f;
    return Clipped(RoundOut(minX - reach, minY - reach, maxX + reach, maxY + reach), clip);
  }
  Rect local = item.rect;
  if (item.kind == DrawKind::Text || item.kind == DrawKind::Emoji) {
    if (glyphs_) local = glyphs_->PaintedBounds(item);
  } else if (item.kind == DrawKind::Shape) {
    if (item.shape == ShapeKind::Polygon && !item.points.empty()) {
      float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
      for (Vec2 p : item.points) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
      }
      local = {x0, y0, x1 - x0, y1 - y0};
    }
    const float s = std::max(item.softness, 0.0f);
    local = {local.x - s, local.y - s, local.w + 2 * s, local.h + 2 * s};
  }
  // Under rotation or skew a different corner may be outermost, so all four are mapped.
  for (Vec2 corner : {Vec2{local.x, local.y}, Vec2{local.x + local.w, local.y}, Vec2{local.x, local.y + local.h},
                      Vec2{local.x + local.w, local.y + local.h}})
    grow(item.transform.Apply(corner));
  return Clipped(RoundOut(minX, minY, maxX, maxY), clip);
}

// Gives each item the clip in force at its index, cut to the screen. Compare needs this because an
// unchanged item looks different when its clip moves.
void FrameDamage::BoxesOf(const DrawList& list, std::vector<PixelBox>& clips) {
  const PixelBox screen = ScreenOf(list);
  clips.resize(list.items.size());
  std::vector<PixelBox> stack;
  for (size_t i = 0; i < list.items.size(); ++i) {
    const DrawItem& item = list.items[i];
    if (item.kind == DrawKind::PushClip) stack.push_back(Clipped(ClipBox(item.clip), screen));
    else if (item.kind == DrawKind::PopClip && !stack.empty()) stack.pop_back();
    clips[i] = stack.empty() ? screen : stack.back();
  }
}

void FrameDamage::Add(const PixelBox& added) {
  if (added.Empty()) return;
  PixelBox box = added;
  for (size_t i = 0; i < damage_.size();) {
    if (Touch(damage_[i], box)) {
      box = Union(box, damage_[i]);
      damage_.erase(damage_.begin() + static_cast<std::ptrdiff_t>(i));
      // The grown box may now reach one already passed, so the scan restarts. Boxes in the list
      // therefore do not touch one another.
      i = 0;
    } else {
      ++i;
    }
  }
  damage_.push_back(box);
  if (damage_.size() <= kMaxBoxes) return;
  PixelBox all = damage_.front();
  for (const PixelBox& d : damage_) all = Union(all, d);
  damage_.assign(1, all);
}

// Swapping moves the last call's results to the previous slots and lets their storage be reused.
const std::vector<PixelBox>& FrameDamage::Compare(const DrawList& previous, const DrawList& next) {
  std::swap(boxes_, previousBoxes_);
  std::swap(clips_, previousClips_);
  BoxesOf(next, clips_);
  previousCover_ = cover_;
  cover_ = LastCover(next, ScreenOf(next));
  damage_.clear();
  const size_t n = next.items.size(), m = previous.items.size();
  boxes_.assign(n, {});
  const bool whole = !valid_ || !previous.SameFrame(next) || previousBoxes_.size() != m || previousClips_.size() != m;
  valid_ = true;
  auto hidden = [&](size_t i) { return static_cast<int>(i) < cover_; };
  auto wasHidden = [&](size_t j) { return static_cast<int>(j) < previousCover_; };
  auto fresh = [&](size_t i) { return boxes_[i] = hidden(i) ? PixelBox{} : ItemBox(next.items[i], clips_[i]); };
  // Boxes are computed even when the whole screen is redrawn, because the next comparison reads
  // them.
  if (whole) {
    for (size_t i = 0; i < n; ++i) fresh(i);
    const PixelBox screen = ScreenOf(next);
    if (!screen.Empty()) damage_.push_back(screen);
    return damage_;
  }
  // Unchanged on screen: hidden before and now, or shown both times the same way.
  auto same = [&](size_t i, size_t j) {
    // An item that becomes hidden or emerges counts as changed. One covered both times counts as
    // the same, even if its content differs.
    if (hidden(i) || wasHidden(j)) return hidden(i) && wasHidden(j);
    return previousClips_[j] == clips_[i] && previous.items[j] == next.items[i];
  };
  if (n == m) {
    for (size_t i = 0; i < n; ++i) {
      if (same(i, i)) {
        boxes_[i] = previousBoxes_[i];
        continue;
      }
      // The new place has to be painted and the old one restored, so both are added.
      Add(fresh(i));
      Add(previousBoxes_[i]);
    }
    return damage_;
  }
  // With different counts, the matching start and end are set aside and the middle is redrawn. If
  // one item is inserted at index 2 of 5 distinct ones, start is 2 and tail is 3, leaving just the
  // new item.
  size_t start = 0;
  const size_t shorter = std::min(n, m);
  while (start < shorter && same(start, start)) {
    boxes_[start] = previousBoxes_[start];
    ++start;
  }
  size_t tail = 0;
  // The bound keeps an item already matched from the front from being matched again from the back.
  while (tail < shorter - start && same(n - 1 - tail, m - 1 - tail)) {
    boxes_[n - 1 - tail] = previousBoxes_[m - 1 - tail];
    ++tail;
  }
  for (size_t i = start; i < n - tail; ++i) Add(fresh(i));
  for (size_t j = start; j < m - tail; ++j) Add(previousBoxes_[j]);
  return damage_;
}

}  // namespace zv
