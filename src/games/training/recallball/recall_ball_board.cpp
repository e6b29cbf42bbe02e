/*
 * Takes one board from the first frame of a running round to the launch of its ball. Update deals
 * once; SetUp places the mirrors, starts wayPoints with the source and has the beam complete it,
 * then starts the timed showing that ends by opening canClick. A tap passes through the light's
 * SelectLight component to the Manager, which closes the choice and sends the ball along those
 * same wayPoints. The choice doesn't affect the route: when the ball reports a light, that light
 * is compared with SelectedLight.
 */
#include "games/training/recallball/recall_ball_board.h"

#include "app/game_host.h"
#include "games/training/recallball/ball_mover.h"
#include "games/training/recallball/bar_fade.h"
#include "games/training/recallball/mirror_trace.h"
#include "hub/round_clock.h"
#include "platform/core/rect_transform.h"
#include "platform/physics/collider3d.h"
#include "platform/services/services.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"

namespace zv::RecallTheBall {

namespace {

// A beam heading right (1, 0) meets a +45° bar at the normal (−1, 1)/√2 and leaves as (0, 1),
// straight up: the same turn the rules give Tilt::Rising.
constexpr float kBarDegrees = 45;

void ShowPicture(GameObject& o, bool shown) {
  if (auto* picture = o.GetComponent<Graphic>()) picture->SetEnabled(shown);
}

}  // namespace

void Manager::Update() {
  if (started) return;
  const GameHost* host = Host();
  if (!host || !host->RoundRunning() || PausePanelShown()) return;
  StartGameplay();
  started = true;
}

void Manager::StartGameplay() {
  // SetUp and its loops index both lists by light and cell number, so the counts must fit the
  // template: size 3 needs 12 lights and 9 cells.
  if (LightButtons.size() != static_cast<size_t>(LightCount(tmpl.size)) || cells.size() != static_cast<size_t>(tmpl.size * tmpl.size))
    return;
  SetUp(DealBoard({tmpl.size, extraCells}, *GetScene().GetServices().random));
}

void Manager::SetUp(const Deal& dealt) {
  if (dealt.board.size != tmpl.size || dealt.source < 0 || dealt.source >= LightCount(tmpl.size)) return;
  deal = dealt;
  GameObject* source = LightButtons[static_cast<size_t>(deal.source)].Get();
  if (!source) return;
  // Neither the beam, the ball nor a tap meets the source.
  if (auto* hitArea = source->GetComponent<Collider3D>()) {
    hitArea->SetEnabled(false);  // out of the caster now, freed at the end of the frame
    Destroy(hitArea);
  }
  if (auto* picture = source->GetComponent<Graphic>()) picture->raycastTarget = false;
  for (size_t cell = 0; cell < cells.size(); ++cell)
    if (const Tilt tilt = deal.board.cells[cell]; tilt != Tilt::None)
      if (GameObject* c = cells[cell].Get()) GenBar(*c, tilt);
  // The source has to be in the list before the trace, which appends its hits behind it. The bars
  // are placed earlier so that the beam can meet them.
  wayPoints.assign(1, Ref<GameObject>(source));
  if (auto* beam = source->GetComponent<Reflection>()) {
    beam->SetEnabled(true);
    beam->Trace();  // the path is known from the first frame on
  }
  StartSequence(StartLevel());
}

void Manager::GenBar(GameObject& cell, Tilt tilt) {
  if (!barTemplate) return;
  GameObject* bar = GetScene().Instantiate(barTemplate, &cell);
  if (!bar) return;
  cell.SetTag("Untagged");
  bar->SetLocalRotation(tilt == Tilt::Rising ? kBarDegrees : -kBarDegrees);
  bar->SetActive(true);
}

void Manager::ForEachBar(const std::function<void(GameObject&)>& fn) const {
  for (GameObject* bar : Object().FindWithTag("Bar", false)) fn(*bar);
}

Sequence Manager::StartLevel() {
  canClick = false;
  ForEachBar([](GameObject& bar) { ShowPicture(bar, false); });
  co_await Wait(kHiddenSeconds);
  ForEachBar([](GameObject& bar) { ShowPicture(bar, true); });
  co_await Wait(kShowSeconds);
  if (GameObject* source = Source())
    if (GameObject* on = source->FindChild("On")) on->SetActive(true);
  co_await Wait(kSourceSeconds);
  ForEachBar([](GameObject& bar) {
    if (auto* fade = bar.GetComponent<BarFade>()) fade->Play();
  });
  // Play isn't awaited, so choosing opens while the bars are still fading, 0.5 + 2 + 0.1 = 2.6 s
  // after the showing began.
  canClick = true;
  if (onChoosing) onChoosing();
}

bool Manager::PathKnown() const {
  // The source is itself tagged "Light", so without the size check a list holding just the source
  // would pass for a finished path.
  return wayPoints.size() >= 2 && wayPoints.back() && wayPoints.back()->Tag() == "Light";
}

void Manager::SelectLight(GameObject& light) {
  // A refused tap changes nothing, so the player can still choose; the first accepted one sets
  // SelectedLight and shuts out later taps.
  if (!canClick || SelectedLight || !HubAcceptsPlayTaps() || &light == Source() || !PathKnown()) return;
  ForEachBar([](GameObject& bar) {
    if (auto* fade = bar.GetComponent<BarFade>()) fade->Stop();
  });
  SelectedLight = &light;
  canClick = false;
  genLight();
}

void SelectLight::OnClick() {
  if (Manager* manager = board.Get()) manager->SelectLight(Object());
}

void Manager::genLight() {
  GameObject* source = Source();
  if (!ballTemplate || !source || ball) return;
  GameObject* made = GetScene().Instantiate(ballTemplate, ObjectPtr());
  if (!made) return;
  ball = made;
  if (RectTransform* rect = made->Rect()) rect->SetAnchoredPosition(Object().InverseTransformPoint(source->Position().xy()));
  auto* mover = made->GetComponent<BallMover>();
  if (mover) {
    mover->waypoints = wayPoints;
    // Speed and tolerance scale with the cells: a cellSize of 200 gives 600 units per second and a
    // reach of 2 units.
    mover->speed = kBallCellsPerSecond * cellSize;
    mover->reachDistance = 0.01f * cellSize;
    // The ball's mover keeps this callback, so it holds a Ref and checks it instead of relying on
    // a raw pointer to the board.
    mover->onLight = [self = Ref<Manager>(this)](GameObject& light) {
      Manager* board = self.Get();
      if (!board || !board->onBallArrived) return;
      board->onBallArrived(light, &light == board->SelectedLight.Get());
    };
  }
  made->SetActive(true);
}

}  // namespace zv::RecallTheBall
