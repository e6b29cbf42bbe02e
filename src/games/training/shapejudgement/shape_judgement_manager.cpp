/*
 * Plays the round on two parallel arrays: `row` holds the shape indices that are judged, and
 * `cards` the objects that show them. StartGame deals both and ChangePos shifts both by one place,
 * so they have to change together. Answer judges `row`, then Right steps at once while Wrong steps
 * after a delay. That delayed step has a name, so clearing or ending the round can cancel it.
 */
#include "games/training/shapejudgement/shape_judgement_manager.h"

#include <string>

#include "app/game_host.h"
#include "app/sound_manager.h"
#include "games/common/answer_feedback.h"
#include "games/common/round_scoring.h"
#include "games/training/shapejudgement/row_card.h"
#include "games/training/shapejudgement/shape_judgement_descriptor.h"
#include "hub/round_results.h"
#include "platform/core/rect_transform.h"
#include "platform/services/services.h"

namespace zv::ShapeJudgement {

namespace {

constexpr const char* kCardNames[kRowPlaces] = {"CardNew", "Card1", "Card2", "Card3", "Card4"};

}  // namespace

int Manager::TableOrder() const { return kShapeJudgementGame.tableRow; }

void Manager::Start() {
  timer = kRoundSeconds;
  UpdateScore();
  UpdateStats();
  UpdateScoreData();
}

void Manager::ClearRound() {
  if (Gameplaypanel) Gameplaypanel->SetActive(false);
  // A row step still waiting belongs to the round being cleared.
  CancelInvoke(kStepCall);
  ResetClock();
  // Reaches more than `cards` does: answer marks and cards still sliding out are children of this
  // object as well.
  for (GameObject* child : Object().Children()) Destroy(child);
  // Answer and ChangePos take an empty cards[0] to mean that no row is dealt.
  for (Ref<GameObject>& card : cards) card.Reset();
  Score = 0;
  rightCards = 0;
  Totalcards = 0;
  SetHudScore(0);
}

void Manager::resetData() {
  if (GameHost* host = Host()) host->StopRound();
  ClearRound();
}

GameObject* Manager::NewCard(int place, int shape) {
  const Figure& figure = allShapes[static_cast<size_t>(shape)];
  return CreateRowCard(ObjectPtr(), kCardNames[place], figure, accent, places[static_cast<size_t>(place)]);
}

void Manager::StartGame() {
  // The countdown's round flag stays set: the hub keeps treating the round as running (the back
  // key pauses it, the how-to-play panel stops its clock).
  ClearRound();
  started = true;
  if (allShapes.empty()) return;
  row = DealRow(*GetScene().GetServices().random, static_cast<int>(allShapes.size()));
  for (int place = 0; place < kRowPlaces; ++place) cards[static_cast<size_t>(place)] = NewCard(place, row.shapes[static_cast<size_t>(place)]);
  // Counts questions shown, not answers given: after the deal and three steps it is 4, the last
  // one still open.
  ++Totalcards;
  UpdateScoreData();
  if (Gameplaypanel) Gameplaypanel->SetActive(true);
}

void Manager::ChangePos() {
  if (!started || gameover || !cards[0]) return;
  if (GameObject* leaving = cards[kRowPlaces - 1].Get()) {
    leaving->SetName("CardExit");
    // The exit point lies one spacing past the last place: with places at -408 and -204, the card
    // slides to -612.
    ExitCard(leaving, places[kRowPlaces - 1] + (places[kRowPlaces - 1] - places[kRowPlaces - 2]));
  }
  // Runs from the oldest place down, so each card is copied before its slot is overwritten; the
  // other direction would spread the entry card over the whole row.
  for (int place = kRowPlaces - 1; place > 0; --place) {
    Ref<GameObject>& card = cards[static_cast<size_t>(place)];
    card = cards[static_cast<size_t>(place - 1)];
    if (GameObject* o = card.Get()) {
      o->SetName(kCardNames[place]);
      MoveCard(o, places[static_cast<size_t>(place)]);
    }
  }
  // One draw feeds both the row and the new card, which keeps the picture and the judged shape the
  // same.
  const int entering = DrawShape(*GetScene().GetServices().random, static_cast<int>(allShapes.size()));
  row = Stepped(row, entering);
  cards[0] = NewCard(kEntryPlace, entering);
  ShowMarker(cards[kComparedPlace].Get(), true);
  ++Totalcards;
  UpdateScoreData();
}

void Manager::Answer(bool yes) {
  if (!started || gameover || !cards[0]) return;
  if (IsRightAnswer(row, yes))
    Right();
  else
    Wrong();
}

void Manager::SpawnFeedback(const Template& effect) {
  if (!effect) return;
  GameObject* copy = GetScene().Instantiate(effect, ObjectPtr());
  if (!copy) return;
  if (RectTransform* rect = copy->Rect()) rect->SetAnchoredPosition(feedbackPosition);
  copy->SetActive(true);
}

void Manager::Right() {
  SpawnFeedback(RightAnim);
  PopPoints(Object(), kPointsPerRight);
  PlayRightSound();
  Score += kPointsPerRight;
  // ChangePos refreshes the score data before rightCards has grown, so the refresh at the end of
  // this method is needed for the right count.
  ChangePos();
  for (int place = kAskedPlace; place <= kComparedPlace; ++place) ShowMarker(cards[static_cast<size_t>(place)].Get(), true);
  ++rightCards;
  SetHudScore(Score);
  UpdateScore();
  UpdateStats();
  UpdateScoreData();
}

void Manager::Wrong() {
  SpawnFeedback(WronAnim);
  PlayWrongSound();
  if (GameHost* host = Host()) host->LightVibration();
  // An answer can come within the 0.25 s slide of the last step, so the cards are first put
  // exactly on their places.
  for (int place = 0; place < kRowPlaces; ++place) SnapCard(cards[static_cast<size_t>(place)].Get(), places[static_cast<size_t>(place)]);
  for (int place = kAskedPlace; place <= kComparedPlace; ++place) ShowMarker(cards[static_cast<size_t>(place)].Get(), false);
  Invoke(kStepCall, kWrongStepDelay, [this] { ChangePos(); });
}

void Manager::EndRound() {
  // A step still waiting would move the row behind the results and count a question more.
  CancelInvoke(kStepCall);
  ShowRoundResults(RoundSelection(*this), Gameplaypanel.Get());
  // From here Answer and ChangePos return at once, so the row stays still behind the results.
  gameover = true;
}

void Manager::UpdateScore() { UpdateRoundBestScore(*this, Score); }

void Manager::UpdateStats() { UpdateRoundBestStat(*this, rightCards); }

void Manager::UpdateScoreData() { RefreshRoundScoreData(*this, Score, rightCards, Totalcards); }

bool Manager::OnRestart() {
  resetData();
  return true;
}

bool Manager::OnExit() {
  resetData();
  return true;
}

}  // namespace zv::ShapeJudgement
