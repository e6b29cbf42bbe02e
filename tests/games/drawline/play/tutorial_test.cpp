// The animated tutorials: the hand along the waypoints, the lines filling behind it, watch again;
// and the word-search variant that offers to watch again by itself.
#include "draw_one_line_app.h"

#include "games/drawline/how_to_play_anim_draw_one_line.h"
#include "platform/core/rect_transform.h"

namespace zv::ZudrawLine {
namespace {

using Tutorial = DrawOneLineApp;

// Runs the how-to-play animations on real frames: one opened from the game's menu, the other built
// by hand from bare nodes. Both are checked at the start, during the run and after it, by the
// hand's position, the points that have become active and what is offered at the end; then a
// replay must bring the opening state back.
Vec2 Pos(const GameObject& o) { return o.Rect()->AnchoredPosition(); }

TEST_F(Tutorial, TheHandTracesTheFigureWhileItsLinesFillAndWatchAgainStartsOver) {
  Open();
  ASSERT_TRUE(app->Tap("//MainMenuPanel/btnHowToPlay"));
  ASSERT_TRUE(Shown(menus->HowToPlayPanel));
  HowToPlayAnim_DrawOneLine& anim = *menus->tutorial;
  GameObject& points = *anim.points;
  GameObject& hand = *anim.Hand;
  const std::size_t count = points.ChildCount();
  ASSERT_GE(count, 3u);
  EXPECT_TRUE(anim.startAnim);
  EXPECT_EQ(Pos(hand), Pos(*points.Child(0)));
  EXPECT_EQ(points.Child(0)->GetComponent<Image>()->color, (Color{1, 0, 0, 1}));

  app->Seconds(0.5f);
  EXPECT_NE(Pos(hand), Pos(*points.Child(0)));
  EXPECT_TRUE(points.Child(0)->ActiveSelf());
  EXPECT_FALSE(points.Child(count - 1)->ActiveSelf());
  const Image& firstLine = *anim.lines->FindChild("Line0")->GetComponent<Image>();
  EXPECT_GT(firstLine.fillAmount, 0);

  app->Seconds(6);
  EXPECT_EQ(anim.index, static_cast<int>(count) - 1);
  EXPECT_EQ(Pos(hand), Pos(*points.Child(count - 1)));
  for (std::size_t i = 0; i < count; ++i) EXPECT_TRUE(points.Child(i)->ActiveSelf()) << i;
  // Lines join neighbouring points, so there is one fewer than points, counted from 0: with 5
  // points the last is Line3.
  EXPECT_FLOAT_EQ(anim.lines->FindChild("Line" + std::to_string(count - 2))->GetComponent<Image>()->fillAmount, 1);
  EXPECT_LE(anim.delayTime, 0);

  ASSERT_TRUE(app->Tap("//btnWatchAgain"));
  // Loose bounds, as the replay may already have moved on a little by the time the tap returns.
  EXPECT_LT(anim.index, 2);
  EXPECT_LT(firstLine.fillAmount, 0.1f);
  EXPECT_FLOAT_EQ(anim.delayTime, 1.5f);
  ASSERT_TRUE(app->Tap("//btnClose"));
  EXPECT_FALSE(Shown(menus->HowToPlayPanel));
}

TEST_F(Tutorial, TheWordSearchVariantOffersToWatchAgainOnceTheDelayHasRun) {
  Open();
  Scene& scene = app->scene;
  const auto node = [&](const char* name, GameObject* parent, Vec2 at = {}) {
    GameObject* o = scene.CreateObject(name, parent);
    AddRect(o, {0.5f, 0.5f}, at, {10, 10});
    return o;
  };
  GameObject* root = node("WordSearchTutorial", app->canvas);
  GameObject* points = node("points", root);
  node("A", points, {0, 0});
  node("B", points, {300, 0});
  GameObject* hand = node("Hand", root);
  GameObject* again = node("WatchAgainPanel", root);
  GameObject* info = node("InfoText", root);
  GameObject* room = node("roombg", root);
  auto* anim = root->AddComponent<HowToPlayAnim_WordSearch>();
  anim->Hand = hand;
  anim->points = points;
  anim->WatchAgainPanel = again;
  anim->InfoText = info;
  anim->roombg = room;
  anim->AnimSpeed = 600;
  // Switched off and on after the fields are set, so that the component starts with its hand,
  // points and panels in place.
  root->SetActive(false);
  root->SetActive(true);
  app->Frames(1);
  EXPECT_FALSE(room->ActiveSelf());
  EXPECT_FALSE(again->ActiveSelf());
  EXPECT_TRUE(info->ActiveSelf());
  app->Seconds(1);  // the hand has arrived (0.5 s); the delay still runs
  EXPECT_TRUE(points->Child(1)->ActiveSelf());
  EXPECT_FALSE(again->ActiveSelf());
  // By now about 2.2 s have run. The hand needs 300 / 600 = 0.5 s, so the delay after it must last
  // more than 0.5 s and end within about 1.7 s.
  app->Seconds(1.2f);
  EXPECT_TRUE(again->ActiveSelf());
  EXPECT_FALSE(info->ActiveSelf());
  anim->restartAnim();
  EXPECT_FALSE(again->ActiveSelf());
  EXPECT_TRUE(info->ActiveSelf());
  EXPECT_EQ(Pos(*hand), (Vec2{0, 0}));
}

}  // namespace
}  // namespace zv::ZudrawLine
