// Node_Info: one node of a Vuva zav Everara grid. A red node is a wall; a blue node shows its blue
// look (blueDot, which grows a little while the finger may take it) until the level is solved,
// then its green look (greenDot). `visited` mirrors the path; connectedNodeInfo holds the blue
// nodes directly right, left, above or below it. BuildNode makes one (node_look.cpp).
#pragma once

#include <vector>

#include "platform/core/object.h"

namespace zv::circles {

class Node_Info : public Component {
 public:
  bool red = false;
  std::vector<Ref<Node_Info>> connectedNodeInfo;
  Ref<GameObject> blueDot, greenDot;
  bool visited = false;
  int DotId = 0;

  // The node's centre on the canvas, and whether a canvas point is on it.
  Vec2 Centre() const;
  bool Contains(Vec2 canvasPoint) const;
  void ShowSolved(bool solved) const;
};

// A node of `diameter` canvas pixels under `parent`, with its looks and glow.
Node_Info* BuildNode(GameObject* parent, bool red, float diameter);

}  // namespace zv::circles
