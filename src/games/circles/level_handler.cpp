/*
 * Turns the copied level values into a grid of nodes and announces the result. CopyFrom only
 * stores values; the build follows on activation, on the design event or by a direct call. Each
 * build replaces the nodes, so pointers to old ones must not be kept. A node's place in the list
 * equals its DotId, which the neighbour lookup and the input code rely on.
 */
#include "games/circles/level_handler.h"

#include <algorithm>

#include "games/circles/circles_look.h"
#include "games/circles/node_info.h"
#include "games/circles/rules/node_grid.h"
#include "platform/anim/tween.h"
#include "platform/core/rect_transform.h"
#include "platform/core/scene.h"

namespace zv::circles {

namespace {

constexpr float kTemplateScale = 0.4f;
constexpr float kPopSeconds = 0.5f;

}  // namespace

void LevelHandler_JoinCircles::CopyFrom(const Level& level) {
  id = level.id;
  meta = level.levelMeta;
}

void LevelHandler_JoinCircles::OnEnable() {
  CirclesComponent::OnEnable();
  // Before any level has been copied in, totalnodes is 0 and nothing is built.
  if (meta.totalnodes > 0) CreateLevelDesign();
}

void LevelHandler_JoinCircles::Subscribe() {
  Slots().Add(hubs.nodeCount->DelegateEventCreateLevelDesign, [this] { CreateLevelDesign(); });
  Slots().Add(hubs.nodeCount->DelegateToResetAllNodes, [this] { ResetAllNodes(); });
}

std::vector<Node_Info*> LevelHandler_JoinCircles::Nodes() const {
  std::vector<Node_Info*> out;
  for (const Ref<Node_Info>& n : nodes)
    if (n) out.push_back(n.Get());
  return out;
}

void LevelHandler_JoinCircles::DestroyNodes() {
  for (const Ref<Node_Info>& n : nodes)
    if (n) GetScene().Destroy(&n->Object());
  nodes.clear();
}

void LevelHandler_JoinCircles::ResetAllNodes() {
  for (Node_Info* n : Nodes()) {
    n->visited = false;
    n->ShowSolved(false);
  }
}

void LevelHandler_JoinCircles::CreateLevelDesign() {
  DestroyNodes();
  DelegateForCountOfNodesInEachLevel& count = *hubs.nodeCount;
  count.totalNodesInLevel = meta.totalnodes;
  count.totalBlueNodesInLevel = meta.noOfBlueDots;
  GameObject* container = gridContainer ? gridContainer.Get() : ObjectPtr();
  const NodeGrid grid = NodeGrid::Of(meta);
  const int columns = grid.Columns(), rows = grid.Rows();
  const float cell = look::kNodeSize;
  const Vec2 step{cell + meta.gridSpacing_XValue, cell + meta.gridSpacing_YValue};
  // Centres the grid on the container, with y pointing up. For 3 columns, 4 rows and a step of
  // 120, cell 0 lies at (-120, 180) and cell 5, in column 2 of row 1, at (120, 60).
  const Vec2 origin{-(columns - 1) * step.x * 0.5f, (rows - 1) * step.y * 0.5f};
  for (int i = 0; i < grid.Total(); ++i) {
    Node_Info* node = BuildNode(container, grid.IsRed(i), cell);
    node->DotId = i;
    node->Object().Rect()->SetAnchoredPosition({origin.x + (i % columns) * step.x, origin.y - (i / columns) * step.y});
    node->Object().SetLocalScale(kTemplateScale);
    Tween::ScaleTo(&node->Object(), 1.0f, kPopSeconds).SetEase(Ease::OutQuad);
    nodes.emplace_back(node);
  }
  // A second pass, because a node's neighbours can have higher indexes that do not exist during
  // the first loop.
  for (Node_Info* node : Nodes())
    for (int other : grid.Neighbours(node->DotId)) node->connectedNodeInfo.emplace_back(nodes[static_cast<std::size_t>(other)]);
  container->SetLocalScale(meta.levelScale > 0 ? meta.levelScale : 1.0f);
  // Raised only when nodes, neighbours and scale are complete, as Input_Handler copies the node
  // list at once.
  hubs.levels->currentLevelGenerated.Raise(this);
  hubs.ui->activationOfLevelDetailText.Raise(id == 1);
}

}  // namespace zv::circles
