#include "games/wordsearch/word_search_descriptor.h"

#include "games/wordsearch/word_search_game.h"

namespace zv {

// Rebuilt for the next level, it starts that level by itself (its stored state says so), so no
// button is pressed after the rebuild.
const GameDescriptor kWordSearchGame = {
    .card = {"WordSearch", "Duro Ruvizid", "🔤", HubCategory::NewGames, 0, "Duro Ruvizid", true},
    .remoteKey = RemoteKey::Listed,
    .build = BuildWordSearchGame,
    .ownCamera = true,
};

}  // namespace zv
