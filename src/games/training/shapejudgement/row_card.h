// The cards of Shape Judgement's row: a white card showing one figure, whose first child is its
// marker (an accent bar along its foot, shown on the cards the player has been through). Cards
// move between the row's places with short eased tweens; a card that leaves the row slides out,
// fades and removes itself. Main thread only.
#pragma once

#include <string>

#include "games/common/shape_figure.h"
#include "platform/core/object.h"

namespace zv::ShapeJudgement {

inline constexpr Vec2 kCardSize{176, 212};
inline constexpr float kCardMoveSeconds = 0.25f;

// A card showing `figure` at `place` (anchored position under `parent`), popping in.
GameObject* CreateRowCard(GameObject* parent, std::string name, const Figure& figure, Color accent, Vec2 place);
void ShowMarker(GameObject* card, bool shown);
bool MarkerShown(const GameObject* card);
// Slides the card to `place`, ending any move it was making first.
void MoveCard(GameObject* card, Vec2 place);
// Ends the card's move at once and puts it on `place`.
void SnapCard(GameObject* card, Vec2 place);
// Slides the card out to `past` and removes it.
void ExitCard(GameObject* card, Vec2 past);

}  // namespace zv::ShapeJudgement
