// Clear, short feedback on an answer, shared by the yes/no games and the games to come:
//   - the question card flashes: its colour goes towards green (right) or red (wrong) and back
//     within kFlashSeconds (cards marked with MarkQuestionCard; a card faded to half or less, as
//     the card not asked about, stays still);
//   - a right answer pops "+points" up from the hub's score text and fades out (kPointsSeconds);
//   - the mark (a tick or a cross glyph, no disc: it never reads as a third button) pops in at
//     the feedback position, fades out completely and removes itself (kMarkSeconds in all).
// Everything runs on scaled time, so it stops with the pause. Main thread only.
#pragma once

#include "platform/core/scene.h"
#include "platform/ui/image.h"

namespace zv {

inline constexpr float kFlashSeconds = 0.35f;
inline constexpr float kPointsSeconds = 0.7f;
inline constexpr float kMarkSeconds = 0.55f;

// The card's flash: remembers the card's colour and tints it for one flash at a time.
class AnswerFlash : public Component {
 public:
  void Flash(Color tint);

 private:
  Color base_;
  bool flashing_ = false;
};

void MarkQuestionCard(Image& card);
// Flashes every shown question card under `panel`.
void FlashQuestionCards(GameObject& panel, bool right);
// "+points" rising from the hub's score, created under `parent` (destroyed with it).
void PopPoints(GameObject& parent, int points);
// The same "+points" rising from `at` (anchored position under `parent`), for points won on the
// play area itself.
void PopPointsAt(GameObject& parent, Vec2 at, int points);
// The tick or cross mark template body: created under `parent`, centred, self-removing.
GameObject* BuildAnswerMark(GameObject* parent, bool right);

}  // namespace zv
