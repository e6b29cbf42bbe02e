/*
 * Builds the village and its ball, passes house taps to the manager and moves the ball along its
 * route. BuildVillage gives each house an index equal to its place in the position list, and that
 * index is what a tap hands to Manager::OnHouse. The ball is built hidden and idle: it travels
 * once it is active, has waypoints and has moving set. When it reaches the last waypoint it stops,
 * waits briefly, calls onArrived and then destroys its own object.
 */
#include "games/training/memorypaths/village_view.h"

#include <cmath>

#include "app/game_host.h"
#include "games/training/memorypaths/memory_paths_manager.h"
#include "hub/round_clock.h"
#include "platform/core/rect_transform.h"
#include "platform/core/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_factory.h"

namespace zv::MemoryPaths {

namespace {

constexpr float kHouseSize = 190;
constexpr float kBallSize = 64;
const Color kLawn = Color::Hex(0x9ED67E);
const Color kPlot = Color::Hex(0x86C56A);
const Color kPath = Color::Hex(0xE9D8A6);
const Color kBall = Color::Hex(0xF2994A);

struct Decor {
  const char* emoji;
  Vec2 at;
  float size;
};

// Trees and bushes between the houses.
const Decor kDecor[] = {{"🌳", {-440, 600}, 110}, {"🌲", {440, 610}, 110}, {"🌳", {450, 40}, 100},
                        {"🌲", {-450, 20}, 100},  {"🌷", {-60, -300}, 70},  {"🌳", {-440, -600}, 110},
                        {"🌲", {450, -620}, 110}, {"🌼", {150, 330}, 64},   {"🌷", {-170, 330}, 64}};

Image* Shape(GameObject* parent, const char* name, ShapeKind kind, Color color, Vec2 at, Vec2 size, float radius = 0) {
  Image* image = CreateImage(parent, name, Visual::MakeShape(kind, color, radius), {0.5f, 0.5f}, at, size);
  // Decoration takes no taps, so a shape lying over a button cannot swallow them.
  image->raycastTarget = false;
  return image;
}

}  // namespace

void HouseSelect::OnClick() {
  if (Manager* manager = Manager::Instance.Get()) manager->OnHouse(index);
}

void BallPath::Update() {
  // With no waypoints the ball stays where it is and onArrived is not called.
  if (!moving || i >= static_cast<int>(waypoints.size())) return;
  const GameHost* host = Host();
  if (!host || !host->RoundRunning() || PausePanelShown()) return;
  RectTransform* rect = Object().Rect();
  const Vec2 at = rect->AnchoredPosition();
  const Vec2 to = waypoints[static_cast<size_t>(i)] - at;
  const float distance = std::sqrt(to.x * to.x + to.y * to.y);
  // 2.5 world units a second times 150 is 375 canvas units a second, about 6 units in a frame of
  // 1/60 s.
  const float step = kBallSpeed * kUnit * GetScene().DeltaTime();
  // Landing exactly on the waypoint when it is within one step prevents overshooting, and also
  // avoids dividing by a distance of zero.
  rect->SetAnchoredPosition(distance <= step ? waypoints[static_cast<size_t>(i)] : at + to * (step / distance));
  // The distance left after this step is compared with 0.1 * 150 = 15 canvas units, so the ball
  // turns towards the next house slightly before the centre of the current one.
  if (distance - std::min(step, distance) >= kArrivedDistance * kUnit) return;
  if (i + 1 < static_cast<int>(waypoints.size())) {
    ++i;
    return;
  }
  // Cleared before the delayed call is scheduled, so later frames return early and the arrival is
  // reported once.
  moving = false;
  Invoke("Arrived", kVanishDelay, [this] {
    if (onArrived) onArrived();
    Object().SetActive(false);
    Destroy(ObjectPtr());
  });
}

std::vector<HouseSelect*> BuildVillage(GameObject* parent, const std::vector<Vec2>& houses) {
  GameObject* village = parent;
  Image* lawn = Shape(village, "Lawn", ShapeKind::RoundedRect, kLawn, {0, 0}, {1020, 1440}, 70);
  lawn->shadow.enabled = true;
  // Paths across the village: two streets.
  Shape(village, "StreetAcross", ShapeKind::RoundedRect, kPath, {0, 40}, {1020, 56}, 28);
  Shape(village, "StreetDown", ShapeKind::RoundedRect, kPath, {0, 0}, {56, 1440}, 28);
  for (const Decor& d : kDecor) {
    Image* decor = CreateImage(village, "Tree", Visual::MakeEmoji(d.emoji), {0.5f, 0.5f}, d.at, {d.size, d.size});
    decor->raycastTarget = false;
  }
  std::vector<HouseSelect*> out;
  for (size_t i = 0; i < houses.size(); ++i) {
    // The plot is a child of the village, not of the house, so it stays visible while its house is
    // hidden.
    Shape(village, "Plot", ShapeKind::RoundedRect, kPlot, houses[i] + Vec2{0, -70}, {kHouseSize * 0.95f, 60}, 30);
    ButtonStyle style;
    style.background = Color{0, 0, 0, 0};
    Button* button = CreateButton(village, "House" + std::to_string(i), "", {0.5f, 0.5f}, houses[i],
                                  {kHouseSize, kHouseSize}, style);
    button->playClickSound = false;
    Image* picture = CreateImage(&button->Object(), "Picture", Visual::MakeEmoji("🏠"), {0.5f, 0.5f}, {},
                                 {kHouseSize, kHouseSize});
    // The picture lets taps through to the transparent button that carries it.
    picture->raycastTarget = false;
    auto* house = button->Object().AddComponent<HouseSelect>();
    house->index = static_cast<int>(i);
    AddWeakListener(button, *house, &HouseSelect::OnClick);
    button->Object().SetActive(false);
    out.push_back(house);
  }
  return out;
}

GameObject* BuildBall(GameObject* parent) {
  Image* ball = Shape(parent, "Ball", ShapeKind::Circle, kBall, {}, {kBallSize, kBallSize});
  ball->shadow.enabled = true;
  Shape(&ball->Object(), "Shine", ShapeKind::Circle, Color::White().WithAlpha(0.55f), {-12, 12}, {20, 20});
  ball->Object().AddComponent<BallPath>();
  ball->Object().SetActive(false);
  return &ball->Object();
}

}  // namespace zv::MemoryPaths
