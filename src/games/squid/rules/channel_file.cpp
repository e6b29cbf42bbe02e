/*
 * Turns JSON text into checked channels and writes channels back as text. ParseChannelFile limits
 * the size and nesting first, then reads each entry with ParseChannel and passes it to
 * CheckChannel, which checks the number, width and point count before CheckShape looks at the
 * geometry. The helpers return a reason as text, where an empty string means success, and the
 * first reason found refuses the whole file.
 */
#include "games/squid/rules/channel_file.h"

#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "platform/services/json_records.h"

namespace zv::squid {

namespace {

using nlohmann::json;

// Three significant digits keep messages short: 0.55 stays 0.55 and 1.2345 becomes 1.23.
std::string Num(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.3g", static_cast<double>(v));
  return buf;
}

// Messages count points from 1, so index 0 is "point 1".
std::string Point(size_t i) { return "point " + std::to_string(i + 1); }

// The angle between the two directions: 0 for straight on, 90 for a right angle and 180 for
// turning back.
float TurnDegrees(Vec2 a, Vec2 b, Vec2 c) {
  const Vec2 u = b - a, v = c - b;
  return std::fabs(std::atan2(u.x * v.y - u.y * v.x, u.x * v.x + u.y * v.y)) * kRad2Deg;
}

std::string CheckShape(const Channel& c) {
  const std::vector<Vec2>& pts = c.points;
  const float half = c.width * 0.5f;
  for (size_t i = 0; i < pts.size(); ++i) {
    const Vec2 p = pts[i];
    // Comes before the other tests because comparisons with NaN are false and would let the point
    // through.
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return Point(i) + " is not a number";
    // The whole width must fit, not just the centre line: with width 1, x = 4.1 reaches 4.6 and is
    // refused, since the board ends at 4.5.
    if (std::fabs(p.x) + half > kBoardWidth * 0.5f || std::fabs(p.y) + half > kBoardHeight * 0.5f)
      return Point(i) + " (" + Num(p.x) + ", " + Num(p.y) + ") puts the channel off the board";
    if (i > 0 && (p - pts[i - 1]).Length() < half) return Point(i) + " is less than half a width from the one before";
    // The turn lies at the middle of the three points, the one before p. At i = 2 that is index 1,
    // reported as "point 2".
    if (i > 1 && TurnDegrees(pts[i - 2], pts[i - 1], p) > kMaxTurn)
      return "the turn at " + Point(i - 1) + " is sharper than " + Num(kMaxTurn) + " degrees";
  }
  if ((c.Goal() - c.Start()).Length() < c.width * 2) return "the goal is less than two widths from the start";
  // Each arm takes half a width on its side, so centre lines must be a full width plus the wall
  // apart: 1.4 for width 1.
  const float apart = c.width + kMinWallThickness;
  // j starts at i + 2 because neighbouring segments share a point and are always at distance 0.
  // With four points only segments 1 and 3 are compared.
  for (size_t i = 0; i + 1 < pts.size(); ++i)
    for (size_t j = i + 2; j + 1 < pts.size(); ++j)
      if (SegmentDistance(pts[i], pts[i + 1], pts[j], pts[j + 1]) < apart)
        return "segments " + std::to_string(i + 1) + " and " + std::to_string(j + 1) + " leave less than " +
               Num(kMinWallThickness) + " of wall between them";
  return {};
}

// Empty on success, else the reason.
std::string ParseChannel(const json& entry, Channel& out) {
  if (!entry.is_object()) return "not an object";
  const auto no = entry.find("no");
  if (no == entry.end() || !no->is_number_integer() || std::llabs(no->get<long long>()) > 1000000)
    return "no channel number \"no\"";
  out.no = static_cast<int>(no->get<long long>());
  const auto width = entry.find("width");
  if (width == entry.end() || !width->is_number()) return "no \"width\" number";
  out.width = width->get<float>();
  const auto points = entry.find("points");
  if (points == entry.end() || !points->is_array()) return "no \"points\" array";
  // Checked before the loop, so an overlong list is refused without converting any of its points.
  if (points->size() > static_cast<size_t>(kMaxPoints))
    return std::to_string(points->size()) + " points, more than " + std::to_string(kMaxPoints);
  for (size_t i = 0; i < points->size(); ++i) {
    const json& p = (*points)[i];
    if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number())
      return Point(i) + " " + JsonExcerpt(p) + " is not an [x, y] pair";
    out.points.push_back({p[0].get<float>(), p[1].get<float>()});
  }
  return {};
}

std::optional<std::vector<Channel>> Refuse(std::string* error, std::string reason) {
  if (error) *error = std::move(reason);
  return std::nullopt;
}

}  // namespace

std::string CheckChannel(const Channel& channel, int expectedNo) {
  if (channel.no != expectedNo)
    return "numbered " + std::to_string(channel.no) + " where " + std::to_string(expectedNo) + " was expected";
  // Written as a negated range so that a NaN width is refused as well.
  if (!(channel.width >= kMinWidth && channel.width <= kMaxWidth))
    return "width " + Num(channel.width) + " outside " + Num(kMinWidth) + ".." + Num(kMaxWidth);
  if (channel.points.size() < 2) return "fewer than two points";
  // ParseChannel has this limit too, but CheckChannel can be called by itself on a channel that
  // did not come from a file.
  if (channel.points.size() > static_cast<size_t>(kMaxPoints))
    return std::to_string(channel.points.size()) + " points, more than " + std::to_string(kMaxPoints);
  return CheckShape(channel);
}

std::optional<std::vector<Channel>> ParseChannelFile(std::string_view text, std::string* error) {
  try {
    JsonLimits limits;
    limits.maxBytes = kMaxChannelFileBytes;
    // A JSON value takes at least one byte, so this never refuses a text that is within the byte
    // limit.
    limits.maxValues = kMaxChannelFileBytes;
    // The format nests five containers: the root, the channel list, a channel, its points and one
    // pair.
    limits.maxDepth = 8;
    limits.maxStringBytes = 64;  // the format has no strings but its short keys
    json root;
    std::string problem;
    if (!ParseBoundedJson(text, limits, root, problem)) return Refuse(error, problem);
    if (!root.is_object()) return Refuse(error, "not a channel file: the top level is not an object");
    const auto list = root.find("channels");
    if (list == root.end() || !list->is_array()) return Refuse(error, "not a channel file: no \"channels\" array");
    if (list->empty()) return Refuse(error, "not a channel file: no channels");
    if (list->size() > static_cast<size_t>(kMaxChannels))
      return Refuse(error, "not a channel file: " + std::to_string(list->size()) + " channels, more than " +
                               std::to_string(kMaxChannels));
    std::vector<Channel> channels;
    channels.reserve(list->size());
    for (size_t i = 0; i < list->size(); ++i) {
      Channel channel;
      std::string reason = ParseChannel((*list)[i], channel);
      // The number must equal the position, so a file runs 1, 2, 3 without gaps, repeats or
      // reordering.
      if (reason.empty()) reason = CheckChannel(channel, static_cast<int>(i) + 1);
      if (!reason.empty()) return Refuse(error, "channel " + std::to_string(i + 1) + ": " + reason);
      channels.push_back(std::move(channel));
    }
    return channels;
  } catch (const std::exception& e) {  // allocation or type errors: refuse, never throw out
    return Refuse(error, std::string("not a channel file: ") + e.what());
  }
}

// Writes without checking. Values are rounded to three decimals, so 1.23456 comes back as 1.235,
// and a channel that only just passes the checks may fail them after a round trip.
std::string SerializeChannelFile(const std::vector<Channel>& channels) {
  std::string out = "{\"channels\": [\n";
  char buf[64];
  for (size_t i = 0; i < channels.size(); ++i) {
    const Channel& c = channels[i];
    std::snprintf(buf, sizeof buf, "{\"no\": %d, \"width\": %.3f, \"points\": [", c.no, static_cast<double>(c.width));
    out += buf;
    for (size_t p = 0; p < c.points.size(); ++p) {
      std::snprintf(buf, sizeof buf, "%s[%.3f, %.3f]", p ? ", " : "", static_cast<double>(c.points[p].x),
                    static_cast<double>(c.points[p].y));
      out += buf;
    }
    // The last entry gets no comma, because JSON does not allow a trailing one.
    out += i + 1 < channels.size() ? "]},\n" : "]}\n";
  }
  out += "]}\n";
  return out;
}

}  // namespace zv::squid
