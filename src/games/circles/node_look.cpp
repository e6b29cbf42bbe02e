// The looks of a node: a soft glow behind a bright disc with a light rim and a highlight, blue
// while unsolved, green once solved; red nodes are a darker disc with a cross.
#include "app/theme.h"
#include "games/circles/circles_look.h"
#include "games/common/colour_marks.h"
#include "games/circles/node_info.h"
#include "platform/core/rect_transform.h"
#include "platform/ui/ui_factory.h"

namespace zv::circles {

namespace {

// Builds one look of a node and returns its root, so the whole look is found by name and switched
// on or off as one object. The sizes are fractions of the diameter, which keeps the proportions
// the same for any node size.
GameObject* Disc(GameObject* parent, const char* name, Color face, Color glow, float diameter) {
  // The root image is fully clear: it only gives the parts a common parent of the full diameter.
  Image* halo = CreateImage(parent, name, Visual::MakeShape(ShapeKind::Circle, Color::Clear()), {0.5f, 0.5f}, {},
                            {diameter, diameter});
  halo->raycastTarget = false;
  GameObject* look = &halo->Object();
  Image* disc = CreateImage(look, "Disc", Visual::MakeShape(ShapeKind::Circle, face));
  // For a diameter of 100 the margin is 12 here and 17 for the rim, which puts the rim just inside
  // the disc's edge.
  disc->Object().Rect()->Stretch(diameter * 0.12f);
  disc->raycastTarget = false;
  disc->shadow.enabled = true;
  disc->shadow.color = glow;
  // With no offset the shadow spreads evenly on all sides and so serves as the glow.
  disc->shadow.offset = {0, 0};
  disc->shadow.spread = diameter * 0.12f;
  Image* rim = CreateImage(look, "Rim", Visual::MakeShape(ShapeKind::Ring, Color{1, 1, 1, 0.55f}));
  rim->visual.ringThickness = diameter * 0.035f;
  rim->Object().Rect()->Stretch(diameter * 0.17f);
  rim->raycastTarget = false;
  Image* shine = CreateImage(look, "Shine", Visual::MakeShape(ShapeKind::Circle, Color{1, 1, 1, 0.35f}),
                             {0.5f, 0.5f}, {-diameter * 0.12f, diameter * 0.12f}, {diameter * 0.22f, diameter * 0.22f});
  shine->raycastTarget = false;
  return look;
}

}  // namespace

// Creates the node with its looks and returns its Node_Info; DotId, visited and connectedNodeInfo
// keep their defaults for the caller to fill.
Node_Info* BuildNode(GameObject* parent, bool red, float diameter) {
  GameObject* node = parent->GetScene().CreateObject(red ? "RedNode" : "BlueNode", parent);
  AddRect(node, {0.5f, 0.5f}, {}, {diameter, diameter});
  auto* info = node->AddComponent<Node_Info>();
  info->red = red;
  const bool colourBlind = ColourBlindMode(parent->GetScene());
  // A red node leaves blueDot and greenDot empty, so ShowSolved has no effect on it and a wall
  // looks the same before and after the solution.
  if (red) {
    const Color face = colourBlind ? Color::Hex(colour_palettes::CirclesNodes()[0]) : look::kRed;
    GameObject* wall = Disc(node, "redDot", face, colourBlind ? face.WithAlpha(0.3f) : look::kRedGlow, diameter);
    if (GameObject* shine = wall->FindChild("Shine")) shine->SetActive(false);
    Text* cross = CreateText(wall, "Cross", theme::kIconClose, diameter * 0.34f, Color{1, 1, 1, 0.9f});
    cross->Object().Rect()->Stretch();
    return info;
  }
  if (colourBlind) {
    // Open and joined nodes differ by lightness as well as hue, and a joined one carries a check.
    const std::span<const colour_palettes::Rgb> nodes = colour_palettes::CirclesNodes();
    const Color open = Color::Hex(nodes[1]), joined = Color::Hex(nodes[2]);
    info->blueDot = Disc(node, "blueDot", open, open.WithAlpha(0.45f), diameter);
    info->greenDot = Disc(node, "greenDot", joined, joined.WithAlpha(0.5f), diameter);
    // The check is a child of the green look, so it appears and disappears together with it.
    Text* check = CreateText(info->greenDot.Get(), kColourMarkName, theme::kIconCheck, diameter * 0.34f,
                             Color::Hex(colour_palettes::MarkInk(nodes[2])));
    check->Object().Rect()->Stretch();
  } else {
    info->blueDot = Disc(node, "blueDot", look::kBlue, look::kBlueGlow, diameter);
    info->greenDot = Disc(node, "greenDot", look::kGreen, look::kGreenGlow, diameter);
  }
  // Both looks exist from the start, and the node begins unsolved; ShowSolved later swaps which
  // one is active.
  info->greenDot->SetActive(false);
  return info;
}

// Taken from the world bounds at each call, so it follows any move or scaling of the board.
Vec2 Node_Info::Centre() const {
  const Rect r = Object().Rect()->WorldBounds();
  return {r.x + r.w * 0.5f, r.y + r.h * 0.5f};
}

// Tests the circle rather than its bounding square, comparing squares so that no root is needed.
// For a width of 100, a point 30 and 40 away from the centre is on the edge and counts (2500 <=
// 2500), while one 40 and 40 away does not (3200).
bool Node_Info::Contains(Vec2 p) const {
  const Rect r = Object().Rect()->WorldBounds();
  const Vec2 c{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
  const float radius = r.w * 0.5f;
  const float dx = p.x - c.x, dy = p.y - c.y;
  return dx * dx + dy * dy <= radius * radius;
}

// Either look may be missing, as on red nodes, so each is tested before use.
void Node_Info::ShowSolved(bool solved) const {
  if (blueDot) blueDot->SetActive(!solved);
  if (greenDot) greenDot->SetActive(solved);
}

}  // namespace zv::circles
