// The Squid channel rules: wall contact, the goal once-guard, drags, and the channel file reader.
#include <string>

#include <gtest/gtest.h>

#include "games/squid/rules/channel_file.h"
#include "games/squid/rules/needle_attempt.h"
#include "games/squid/rules/passability.h"

namespace zv::squid {
namespace {

// An L: up from (0, -5) to (0, 0), then right to (3, 0); 1.2 wide.
Channel L() { return Channel{1, 1.2f, {{0, -5}, {0, 0}, {3, 0}}}; }

// An attempt ignores moves until a drag has begun, so tests that start with a move take one
// already held, with its tip at the first point, (0, -5).
NeedleAttempt Held() {
  NeedleAttempt attempt(L());
  EXPECT_TRUE(attempt.BeginDrag());
  return attempt;
}

TEST(SquidNeedle, AMoveThatGrazesAWallSendsTheTipBackAndDropsTheDrag) {
  NeedleAttempt attempt = Held();
  EXPECT_EQ(attempt.MoveTip({0, -3}).contact, Contact::None);
  EXPECT_EQ(attempt.Tip(), (Vec2{0, -3}));
  // 0.6 of room less the tip's radius: 0.5 from the centre line still clear, 0.5 more touches.
  EXPECT_EQ(attempt.MoveTip({0.47f, -3}).contact, Contact::None);
  // The move runs from x 0.47, still clear, to x 0.5, which touches, so the contact lies between
  // the two.
  const Sweep hit = attempt.MoveTip({0.5f, -2.9f});
  EXPECT_EQ(hit.contact, Contact::Wall);
  // The sweep keeps the place where the wall was met, although the tip itself is already back at
  // the start.
  EXPECT_NEAR(hit.reached.x, 0.48f, 0.03f);
  EXPECT_EQ(attempt.Tip(), (Vec2{0, -5}));
  EXPECT_FALSE(attempt.Held());
  // The finger still down moves nothing until a new drag begins.
  EXPECT_EQ(attempt.MoveTip({0, -4}).contact, Contact::None);
  // Contact::None also stands for a move that was ignored, so the tip has to be checked too.
  EXPECT_EQ(attempt.Tip(), (Vec2{0, -5}));
  EXPECT_TRUE(attempt.BeginDrag());
  EXPECT_EQ(attempt.MoveTip({0, -4}).contact, Contact::None);
  EXPECT_EQ(attempt.Tip(), (Vec2{0, -4}));
}

TEST(SquidNeedle, AFastMoveAcrossTheCornerCannotJumpTheWall) {
  // Straight to the second arm through the inner corner's wall, in one event.
  NeedleAttempt cut = Held();
  // Both ends of the next move lie inside the channel, but its middle, (1.25, -1), is 1.25 from
  // one arm's centre line and 1 from the other's, beyond the half width of 0.6. Checking only the
  // end point would let it through.
  ASSERT_EQ(cut.MoveTip({0, -2}).contact, Contact::None);
  EXPECT_EQ(cut.MoveTip({2.5f, 0}).contact, Contact::Wall);
  EXPECT_EQ(cut.Tip(), (Vec2{0, -5}));
}

TEST(SquidNeedle, TheGoalIsReportedOncePerAttempt) {
  NeedleAttempt attempt = Held();
  // By way of the corner, since a straight line from the start to the goal would cross the wall.
  ASSERT_EQ(attempt.MoveTip({0, 0}).contact, Contact::None);
  EXPECT_EQ(attempt.MoveTip({3, 0}).contact, Contact::Goal);
  EXPECT_TRUE(attempt.Finished());
  EXPECT_FALSE(attempt.Held());
  // The finger stays on the goal, moves, lifts and presses again: nothing more.
  for (Vec2 p : {Vec2{3, 0}, Vec2{2.9f, 0.1f}, Vec2{3, 0}}) EXPECT_EQ(attempt.MoveTip(p).contact, Contact::None);
  // A finished attempt refuses new drags as well as moves; only Restart opens it again, with the
  // tip back at the first point.
  EXPECT_FALSE(attempt.BeginDrag());
  EXPECT_EQ(attempt.MoveTip({3, 0}).contact, Contact::None);
  attempt.Restart();
  EXPECT_FALSE(attempt.Finished());
  EXPECT_EQ(attempt.Tip(), (Vec2{0, -5}));
  EXPECT_TRUE(attempt.BeginDrag());
}

TEST(SquidNeedle, ReleasingMidChannelLeavesTheTipThereForTheNextDrag) {
  NeedleAttempt attempt = Held();
  ASSERT_EQ(attempt.MoveTip({0, -1}).contact, Contact::None);
  attempt.EndDrag();
  // Ignored because the drag has ended, so the next one starts from (0, -1) and not from the
  // channel's start.
  EXPECT_EQ(attempt.MoveTip({0, 0}).contact, Contact::None);
  EXPECT_EQ(attempt.Tip(), (Vec2{0, -1}));
  ASSERT_TRUE(attempt.BeginDrag());
  EXPECT_EQ(attempt.MoveTip({0, 0}).contact, Contact::None);
  EXPECT_EQ(attempt.MoveTip({1, 0}).contact, Contact::None);
  EXPECT_EQ(attempt.Tip(), (Vec2{1, 0}));
}

TEST(SquidPassability, FindsAWallFreePathAndNoneThroughAChannelTooNarrowForTheTip) {
  const std::vector<Vec2> path = FindNeedlePath(L());
  ASSERT_GE(path.size(), 2u);
  NeedleAttempt attempt = Held();
  Contact last = Contact::None;
  // Starts at 1 because the tip already stands on path[0]. The path is replayed through the same
  // contact rule the player meets, and the loop stops at the first contact, so a touched wall
  // would be left in `last` and fail the test.
  for (size_t i = 1; i < path.size() && last == Contact::None; ++i) last = attempt.MoveTip(path[i]).contact;
  EXPECT_EQ(last, Contact::Goal);

  Channel narrow = L();
  // Half the width less the tip's radius is then exactly zero. The finder answers with an empty
  // path, which callers must check before using its ends.
  narrow.width = kTipRadius * 2;  // no room at all for the tip
  EXPECT_TRUE(FindNeedlePath(narrow).empty());
}

// A file whose second channel has `bad` as its body.
std::string FileWithSecond(const std::string& bad) {
  // With good channels on both sides, the 2 in a message can only come from the bad one.
  const std::string good = "\"width\": 1.2, \"points\": [[0, -5], [0, 0], [3, 0]]";
  return "{\"channels\": [{\"no\": 1, " + good + "}, {\"no\": 2, " + bad + "}, {\"no\": 3, " + good + "}]}";
}

TEST(SquidChannelFile, ReadsTheFormatBackAsWritten) {
  const std::vector<Channel> channels = {L(), Channel{2, 0.8f, {{-3, -6}, {-3, 2.5f}, {2, 3}, {2, 6}}}};
  std::string error;
  // Written and read again, so a change to the format has to be made in both functions. The
  // numbers pass through text, hence the float comparisons below.
  const auto read = ParseChannelFile(SerializeChannelFile(channels), &error);
  ASSERT_TRUE(read) << error;
  ASSERT_EQ(read->size(), 2u);
  EXPECT_FLOAT_EQ((*read)[1].width, 0.8f);
  EXPECT_EQ((*read)[1].points.size(), 4u);
  EXPECT_FLOAT_EQ((*read)[1].points[1].y, 2.5f);
}

TEST(SquidChannelFile, RefusesWithAReasonNamingTheChannel) {
  struct Case {
    std::string text;
    const char* reason;
  };
  // The geometry cases sit just beyond a limit. Stretches at x -3 and -1.5 are 1.5 apart, and less
  // the width of 1.2 that leaves 0.3 of wall, under 0.4. A channel 1.5 long is shorter than two
  // widths, 2.4. Points and segments are numbered from one in the messages.
  const Case cases[] = {
      {"{\"channels\": [", "unexpected"},
      {"[]", "not a channel file: the top level is not an object"},
      {"{\"channels\": []}", "not a channel file: no channels"},
      {"{\"levels\": []}", "not a channel file: no \"channels\" array"},
      {FileWithSecond("\"width\": 1.2, \"points\": [[0, -5]]"), "channel 2: fewer than two points"},
      {FileWithSecond("\"width\": 0.1, \"points\": [[0, -5], [0, 0]]"), "channel 2: width 0.1 outside"},
      {FileWithSecond("\"width\": \"wide\", \"points\": [[0, -5], [0, 0]]"), "channel 2: no \"width\" number"},
      {FileWithSecond("\"width\": 1.2, \"points\": [[0, -5], [9, 0]]"), "channel 2: point 2 (9, 0) puts the channel off"},
      {FileWithSecond("\"width\": 1.2, \"points\": [[0, -5], \"up\"]"), "channel 2: point 2 \"up\" is not an [x, y] pair"},
      {FileWithSecond("\"width\": 1.2, \"points\": [[-3, -5], [-3, 0], [-1.5, 0], [-1.5, -1]]"),
       "channel 2: segments 1 and 3 leave less than 0.4 of wall"},
      {FileWithSecond("\"width\": 1.2, \"points\": [[0, -5], [0, 0], [1, -4]]"), "channel 2: the turn at point 2"},
      {FileWithSecond("\"width\": 1.2, \"points\": [[0, -5], [0, -3.5]]"), "channel 2: the goal is less than two widths"},
      {"{\"channels\": [{\"no\": 2, \"width\": 1.2, \"points\": [[0, -5], [0, 0]]}]}",
       "channel 1: numbered 2 where 1 was expected"},
      {std::string(2u << 20, ' '), "larger than"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(ParseChannelFile(c.text, &error)) << c.reason;
    // The reason is only a part of the message, so the wording around it may change but the
    // channel number and the cause may not.
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.reason << " -> " << error;
  }
}

}  // namespace
}  // namespace zv::squid
