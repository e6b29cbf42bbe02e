/*
 * Runs a round of Laser Balls: Awake builds the physics field, BeginPlay launches the first ball
 * and Update launches the others on a countdown. Each ball is a physics object under the field
 * paired with a picture under this controller, and it reports back through Scored. EndRound
 * publishes the results and then clears everything through ResetData. The counters feed the HUD,
 * the best values and the results, so they must be published before they are reset.
 */
#include "games/training/laserballs/laser_ball_manager.h"

#include "app/game_host.h"
#include "app/sound_manager.h"
#include "games/common/answer_feedback.h"
#include "games/common/round_scoring.h"
#include "games/training/laserballs/ball_controller.h"
#include "games/training/laserballs/laser_balls_descriptor.h"
#include "games/training/laserballs/laser_balls_looks.h"
#include "games/training/laserballs/platform_controller.h"
#include "games/training/laserballs/rules/laser_launch.h"
#include "hub/round_results.h"
#include "platform/core/rect_transform.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/services/services.h"

namespace zv::LaserBall {

namespace {

// Adds a trigger box to the field: balls pass through it, and BallController reacts to it by its
// name.
GameObject* Zone(GameObject* field, const char* name, Vec2 centre, Vec2 size) {
  GameObject* zone = field->GetScene().CreateObject(name, field);
  zone->SetLocalPosition(Vec3{centre, 0});
  auto* box = zone->AddComponent<BoxCollider2D>();
  box->size = size;
  box->isTrigger = true;
  return zone;
}

}  // namespace

Ref<Manager> Manager::Instance;

int Manager::TableOrder() const { return kLaserBallsGame.tableRow; }

void Manager::Awake() {
  ClockedRound::Awake();
  Instance = this;
  GameObject* field = GetScene().CreateObject("LaserBallField", nullptr);
  Field = field;
  // BallController bounces only off an object with this exact name.
  GameObject* platform = field->GetScene().CreateObject("Platform", field);
  auto* body = platform->AddComponent<Rigidbody2D>();
  body->bodyType = Rigidbody2D::BodyType::Kinematic;
  platform->AddComponent<BoxCollider2D>()->size = kPlatformSize;
  Platform = platform->AddComponent<PlatformController>();
  Platform->manager = this;
  // The picture is copied once, here, so PlatformView must be set before Awake runs.
  Platform->view = PlatformView;
  Platform->Recentre();
  // The zone is 3.4 * 2 + 1 = 7.8 units wide, beyond the launch points at x = -3.1 and 3.1. The
  // scoring box is centred at y = 1.2 and 0.8 high; the loss box is three times as wide, 23.4
  // units, to catch balls that drift far out.
  const float zoneWidth = kFieldHalfWidth * 2 + 1;
  Zone(field, "ScoreAdder", {0, (kScoreZoneBottom + kScoreZoneTop) / 2}, {zoneWidth, kScoreZoneTop - kScoreZoneBottom});
  Zone(field, "Des", {0, kLossZoneY}, {zoneWidth * 3, 1});
  // The balls come after the fixed objects.
  field->GetScene().CreateObject("Balls", field);
}

void Manager::OnEnable() {
  // The field sits at the scene's root, not under this controller, so it has to be switched on and
  // off by hand.
  if (Field) Field->SetActive(true);
}

void Manager::OnDisable() {
  if (Field) Field->SetActive(false);
}

void Manager::OnDestroy() {
  if (Field) Destroy(Field.Get());
  // Instance is cleared only if it still refers to this manager, so a newer one that has taken its
  // place is kept.
  if (Instance.Get() == this) Instance.Reset();
  ClockedRound::OnDestroy();
}

void Manager::Start() {
  timer = kRoundSeconds;
  ballGenTimer = kFirstLaunchDelay;
  UpdateScoreData();
}

void Manager::Update() {
  ClockedRound::Update();
  // Checked after the base update, so a round that it ends launches no further ball in the same
  // frame.
  if (!started || gameover) return;
  ballGenTimer -= GetScene().DeltaTime();
  if (ballGenTimer <= 0) {
    GenBall();
    // The countdown restarts from the full interval, so a long frame launches one ball and not
    // several to catch up.
    ballGenTimer = DrawInterval(*GetScene().GetServices().random);
  }
}

// Finds the balls by walking the "Balls" object's children, so no separate list has to be kept in
// step. Balls waiting to be destroyed are left out; without a field the result is empty.
std::vector<BallController*> Manager::Balls() const {
  std::vector<BallController*> balls;
  if (GameObject* field = Field.Get())
    if (GameObject* holder = field->FindChild("Balls"))
      for (GameObject* ball : holder->Children())
        if (auto* c = ball->GetComponent<BallController>(); c && !ball->IsPendingDestroy()) balls.push_back(c);
  return balls;
}

void Manager::GenBall() {
  GameObject* field = Field.Get();
  GameObject* holder = field ? field->FindChild("Balls") : nullptr;
  if (!holder) return;
  // At least one tint keeps the draw's range from being empty when BallColors is; the ball is then
  // white.
  const int tints = std::max(1, static_cast<int>(BallColors.size()));
  const Launch launch = DrawLaunch(*GetScene().GetServices().random, tints);
  GameObject* ball = GetScene().CreateObject("Ball", holder);
  ball->SetLocalPosition(Vec3{launch.position, 0});
  auto* rb = ball->AddComponent<Rigidbody2D>();
  rb->mass = kBallMass;
  rb->freezeRotation = true;
  ball->AddComponent<CircleCollider2D>()->radius = kBallRadius;
  auto* controller = ball->AddComponent<BallController>();
  controller->force = launch.force;
  controller->rb = rb;
  controller->manager = this;
  const Color tint = BallColors.empty() ? Color::White() : BallColors[static_cast<size_t>(launch.colour)];
  // The picture's size follows the collider: 0.25 * 2 * 160 = 80 pixels across.
  controller->view = BuildBallView(ObjectPtr(), tint, kBallRadius * 2 * pixelsPerUnit);
  // Places the picture at the launch point now rather than at the next LateUpdate.
  controller->ShowView();
  // Counted at launch, so balls still in flight when the round ends are part of the total.
  ++TotalBalls;
  UpdateScoreData();
}

void Manager::Scored(BallController& ball) {
  PlayRightSound();
  Score += kPointsPerBall;
  ++RightBalls;
  SetHudScore(Score);
  UpdateScore();
  UpdateStats();
  UpdateScoreData();
  const Vec3 p = ball.Object().Position();
  // The points appear 70 pixels above the ball, which is still there because it is destroyed last.
  PopPointsAt(Object(), ToCanvas({p.x, p.y}) + Vec2{0, 70}, kPointsPerBall);
  Destroy(ball.ObjectPtr());
}

void Manager::EndRound() {
  UpdateScore();
  UpdateStats();
  UpdateScoreData();
  ShowRoundResults(RoundSelection(*this), GameplayPanel.Get());
  ResetData();
  // Set after ResetData, so that Update launches nothing until the flag is cleared.
  gameover = true;
}

void Manager::ResetData() {
  Score = 0;
  TotalBalls = 0;
  RightBalls = 0;
  ResetClock();
  ballGenTimer = kFirstLaunchDelay;
  if (GameHost* host = Host()) host->StopRound();
  if (PlatformController* platform = Platform.Get()) {
    platform->Recentre();
    // Recentre sets only the position, so the body's velocity is cleared separately.
    if (auto* rb = platform->GetComponent<Rigidbody2D>()) rb->SetVelocity({});
  }
  for (BallController* ball : Balls()) Destroy(ball->ObjectPtr());
  // Clears what is drawn under the controller, the balls' pictures included.
  for (GameObject* child : Object().Children()) Destroy(child);
}

void Manager::UpdateScore() { UpdateRoundBestScore(*this, Score); }

void Manager::UpdateStats() { UpdateRoundBestStat(*this, RightBalls); }

void Manager::UpdateScoreData() { RefreshRoundScoreData(*this, Score, RightBalls, TotalBalls); }

}  // namespace zv::LaserBall
