/*
 * Builds the row's cards and animates them, keeping no state outside the card objects. Moving,
 * snapping and exiting each end the card's running tweens before acting, so a new position never
 * competes with an older slide. An exiting card is removed by its own fade, and the caller need
 * not track it any longer.
 */
#include "games/training/shapejudgement/row_card.h"

#include <utility>

#include "app/theme.h"
#include "platform/anim/tween.h"
#include "platform/core/rect_transform.h"
#include "platform/ui/ui_factory.h"

namespace zv::ShapeJudgement {

namespace {

constexpr float kFigureSize = 124;
constexpr float kPopSeconds = 0.2f;

void EndMoves(GameObject* card) { TweenSystem::Of(card->GetScene()).KillAll(card, true); }

}  // namespace

GameObject* CreateRowCard(GameObject* parent, std::string name, const Figure& figure, Color accent, Vec2 place) {
  Image* face = theme::CreateCard(parent, std::move(name), {0.5f, 0.5f}, place, kCardSize, 30);
  face->raycastTarget = false;
  face->shadow.enabled = true;
  GameObject* card = &face->Object();
  // Created before the figure so that it is child 0, which is how ShowMarker and MarkerShown find
  // it.
  Image* marker = CreateImage(card, "Marker", Visual::MakeShape(ShapeKind::RoundedRect, accent, 6), {0.5f, 0},
                              {0, 22}, {96, 12});
  marker->raycastTarget = false;
  marker->Object().SetActive(false);
  CreateFigure(card, "Shape", figure, {0, 14}, kFigureSize);
  card->SetLocalScale(0.6f);
  Tween::ScaleTo(card, 1.0f, kPopSeconds).SetEase(Ease::OutBack);
  return card;
}

void ShowMarker(GameObject* card, bool shown) {
  if (GameObject* marker = card ? card->Child(0) : nullptr) marker->SetActive(shown);
}

bool MarkerShown(const GameObject* card) {
  const GameObject* marker = card ? card->Child(0) : nullptr;
  return marker && marker->ActiveSelf();
}

void MoveCard(GameObject* card, Vec2 place) {
  if (!card) return;
  EndMoves(card);
  Tween::MoveLocalTo(card, place, kCardMoveSeconds).SetEase(Ease::OutCubic);
}

void SnapCard(GameObject* card, Vec2 place) {
  if (!card) return;
  EndMoves(card);
  card->Rect()->SetAnchoredPosition(place);
}

void ExitCard(GameObject* card, Vec2 past) {
  if (!card) return;
  EndMoves(card);
  Tween::MoveLocalTo(card, past, kCardMoveSeconds).SetEase(Ease::InCubic);
  // Fade and slide both last 0.25 s, so the card is removed as it arrives. The callback keeps a
  // Ref because the manager's ClearRound may destroy the card during the slide.
  Tween::FadeTreeTo(card, 0, kCardMoveSeconds).OnComplete([ref = Ref<GameObject>(card)] { Destroy(ref.Get()); });
}

}  // namespace zv::ShapeJudgement
