// The Rada Raz Evez template (resource "DrawOneLine", training game 24).
#pragma once

namespace zv {

class GameObject;

GameObject* BuildDrawOneLineGame(GameObject* parent);

}  // namespace zv
