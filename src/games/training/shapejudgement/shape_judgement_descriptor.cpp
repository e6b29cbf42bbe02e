/*
 * Registers the two-back card game as constant data, joining its menu card and help text to its
 * screen builder.
 */
#include "games/training/shapejudgement/shape_judgement_descriptor.h"

#include "app/current_game.h"
#include "app/screens/how_to_play/how_to_play_lines.h"
#include "app/screens/how_to_play/illustrations.h"
#include "games/training/shapejudgement/shape_judgement_game.h"

namespace zv {

// The card's first string is spelled "ShapeJudgment", like the key given to BeginAnswerGame, while
// the panel name has "ShapeJudgement". These are separate strings, so keep each spelling as it is.
const GameDescriptor kShapeJudgementGame = {
    .card = {"ShapeJudgment", "Shape Judgement", "🔷", HubCategory::Memory,
             static_cast<int>(CurrentGame::ShapeJudgement), "ShapeJudgement", true},
    .howToPlayPanel = "ShapeJudgement",
    .howToPlay = {"Cards move along a row of five places, one place after each answer.",
                  "Does the middle card show the same shape as the card two places ahead of it, at the end of the row?", howto::kYesNo,
                  howto::kClock},
    .illustrate = howto::IllustrateShapeJudgement,
    .keyScheme = KeyScheme::Prefixed,
    .remoteKey = RemoteKey::Listed,
    .tableRow = 3,
    .build = BuildShapeJudgementGame,
};

}  // namespace zv
