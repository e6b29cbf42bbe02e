// The word search sub-app (Duro Ruvizid): its template, built from the hub's resource.
#pragma once

namespace zv {

class GameObject;

// The root "WordSearch" (stretched over the hub's game layer) with its controller, the play
// screen and the menu on top.
GameObject* BuildWordSearchGame(GameObject* parent);

}  // namespace zv
