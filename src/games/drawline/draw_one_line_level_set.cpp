/*
 * Loads the level file and turns its levels into templates that build a board on demand. Load ends
 * with either levels or an error text. BuildLevelBoard draws the figure, adds the hidden fills and
 * stroke tip, and passes the level to Gameplay_DrawOneLine once those parts exist. BuildFigure is
 * shared with the menu's preview, which passes null for the outputs it has no use for.
 */
#include "games/drawline/draw_one_line_level_set.h"

#include <algorithm>

#include "games/drawline/draw_one_line_look.h"
#include "games/drawline/gameplay_draw_one_line.h"
#include "platform/core/rect_transform.h"
#include "platform/services/bounded_file.h"
#include "platform/services/log.h"
#include "platform/services/paths.h"
#include "platform/ui/ui_factory.h"

namespace zv::ZudrawLine {

namespace {

constexpr int kRoundCap = 8;
constexpr Vec2 kPlayArea{1080, 1500};  // the presses the level takes, around the board

LevelSet Load() {
  LevelSet set;
  const std::filesystem::path assets = Paths::FindAssetDir(PathInputs::FromEnvironment());
  const std::filesystem::path file = assets / "levels" / drawline::kLevelFileName;
  std::string reason;
  // With an empty folder the joined path would be relative to the working directory, so this case
  // is settled before a file is opened.
  if (assets.empty()) {
    reason = "no asset folder";
  } else if (std::optional<std::string> text = ReadRegularFile(file, drawline::kMaxLevelFileBytes, reason)) {
    if (auto levels = drawline::ParseDrawOneLineLevels(*text, &reason)) set.levels = std::move(*levels);
  }
  // Looks at the outcome and not at the step that failed: a missing folder, a failed read and a
  // refused parse all leave the list empty and share this message.
  if (set.levels.empty()) {
    set.error = "Rada Raz Evez levels refused: " + reason;
    LogWarning(set.error, " (", file.string(), ")");
  }
  return set;
}

GameObject* Node(GameObject* parent, std::string name) {
  GameObject* o = parent->GetScene().CreateObject(std::move(name), parent);
  AddRect(o, {0.5f, 0.5f}, {0, 0}, {0, 0});
  return o;
}

LineRenderer* Line(GameObject* parent, std::string name, Vec2 a, Vec2 b, float width, Color color) {
  GameObject* o = Node(parent, std::move(name));
  auto* line = o->AddComponent<LineRenderer>();
  // Points are relative to the parent, so a line moves with the board when the holder shakes.
  line->useWorldSpace = false;
  line->startWidth = line->endWidth = width;
  line->numCapVertices = kRoundCap;
  line->SetPositions({Vec3(a), Vec3(b)});
  line->SetColor(color);
  return line;
}

// The lower index comes first whichever way the edge is stored: 5-2 and 2-5 both give
// "NodePath_2_5".
std::string EdgeName(const char* prefix, const one_stroke::Edge& e) {
  return std::string(prefix) + std::to_string(std::min(e.a, e.b)) + "_" + std::to_string(std::max(e.a, e.b));
}

Image* Disc(GameObject* parent, std::string name, Vec2 at, float diameter, Color color) {
  Image* disc = CreateImage(parent, std::move(name), Visual::MakeShape(ShapeKind::Circle, color), {0.5f, 0.5f}, at,
                            {diameter, diameter});
  disc->raycastTarget = false;
  return disc;
}

// Tracks then vertices of `level`, `ppu` pixels per board unit, centred on `parent`.
void BuildFigure(GameObject* parent, const drawline::Level& level, float ppu, std::vector<Ref<LineRenderer>>* tracks,
                 GameObject** fillsParent, std::vector<Ref<Image>>* tints) {
  // Moves the origin from the board's corner to its centre and scales to pixels. On the 940-pixel
  // board, coordinate 0 lands at -470 and half the board size at 0.
  const auto at = [&](int p) {
    const auto& q = level.points[static_cast<std::size_t>(p)];
    return Vec2{(q.x - drawline::kBoardSize * 0.5f) * ppu, (q.y - drawline::kBoardSize * 0.5f) * ppu};
  };
  GameObject* edges = Node(parent, "Edges");
  for (const auto& e : level.edges) {
    LineRenderer* track = Line(edges, EdgeName("NodePath_", e), at(e.a), at(e.b), look::kTrackWidth * ppu, look::kTrack);
    if (tracks) tracks->emplace_back(track);
  }
  // Created empty at this point to reserve its layer, over the tracks and under the nodes; the
  // caller adds the lines later.
  if (fillsParent) *fillsParent = Node(parent, "Fills");
  GameObject* nodes = Node(parent, "Nodes");
  for (std::size_t p = 0; p < level.points.size(); ++p) {
    Image* base = Disc(nodes, "MainNode", at(static_cast<int>(p)), look::kVertexDiameter * ppu, look::kVertex);
    base->shadow.enabled = true;
    base->shadow.spread = 6;
    Image* tint = Disc(&base->Object(), "Tint", {0, 0}, look::kVertexTintDiameter * ppu, look::FillColor());
    tint->Object().SetActive(false);
    if (tints) tints->emplace_back(tint);
  }
}

}  // namespace

const LevelSet& ShippedLevels() {
  // Initialised on the first call and kept until the program ends, so the returned reference stays
  // valid. A failed load is kept too and is not tried again.
  static const LevelSet set = Load();
  return set;
}

GameObject* BuildLevelBoard(GameObject* parent, const drawline::Level& level, int number) {
  GameObject* root = parent->GetScene().CreateObject("Level" + std::to_string(number), parent);
  RectTransform* rect = AddRect(root, {0.5f, 0.5f}, {0, 0}, {look::kBoardPixels, look::kBoardPixels});
  rect->SetKeepsDirection(true);  // a board, not a layout: never mirrored
  // The presses anywhere on the play area go to the level (a stroke starts at the nearest vertex).
  Image* area = CreateImage(root, "PlayArea", Visual::MakeShape(ShapeKind::Rect, Color::Clear()), {0.5f, 0.5f}, {0, 0},
                            kPlayArea);
  // The area is invisible but must take presses. It reaches 70 pixels past the board at each side
  // and 280 above and below, so a stroke may begin a little off the figure.
  area->raycastTarget = true;
  auto* gameplay = root->AddComponent<Gameplay_DrawOneLine>();
  gameplay->levelNumber = number;
  gameplay->pixelsPerUnit = look::kBoardPixels / drawline::kBoardSize;
  const float ppu = gameplay->pixelsPerUnit;
  GameObject* fills = nullptr;
  BuildFigure(root, level, ppu, &gameplay->tracks, &fills, &gameplay->vertexTints);
  // Same edge order as in BuildFigure, so tracks[i] and edgeFills[i] belong to the same edge. Both
  // ends start at the centre, where the round caps could show as a dot; the fills are therefore
  // switched off next.
  for (const auto& e : level.edges)
    gameplay->edgeFills.emplace_back(Line(fills, EdgeName("Fill_", e), {}, {}, look::kFillWidth * ppu, look::FillColor()));
  for (const Ref<LineRenderer>& fill : gameplay->edgeFills) fill->Object().SetActive(false);
  // Drawn above the vertices: the fills go under the nodes, the tip on top of everything.
  Image* tip = Disc(root, "StrokeTip", {0, 0}, look::kTipDiameter * ppu, Color::White());
  Image* core = Disc(&tip->Object(), "Core", {0, 0}, look::kTipDiameter * ppu * 0.55f, look::FillColor());
  (void)core;
  tip->shadow.enabled = true;
  tip->Object().SetActive(false);
  gameplay->strokeTip = &tip->Object();
  // Comes last, when the tracks, fills, tints and tip are already in place.
  gameplay->SetLevel(level);
  return root;
}

std::vector<Template> LevelTemplates(const std::vector<drawline::Level>& levels) {
  std::vector<Template> out;
  out.reserve(levels.size());
  // Each template holds its own copy of the level, so it does not depend on the `levels` vector
  // staying alive. Numbers start at 1: index 0 builds "Level1".
  for (std::size_t i = 0; i < levels.size(); ++i)
    out.emplace_back([level = levels[i], number = static_cast<int>(i) + 1](GameObject* parent) {
      return BuildLevelBoard(parent, level, number);
    });
  return out;
}

GameObject* BuildFigurePreview(GameObject* parent, const drawline::Level& level, float side) {
  GameObject* root = parent->GetScene().CreateObject("Preview", parent);
  AddRect(root, {0.5f, 0.5f}, {0, 0}, {side, side})->SetKeepsDirection(true);
  // Line widths and discs scale with the side as well: at 340 pixels the figure is about 0.36 of
  // its size on the 940-pixel board. The null outputs also leave out the "Fills" node.
  BuildFigure(root, level, side / drawline::kBoardSize, nullptr, nullptr, nullptr);
  return root;
}

}  // namespace zv::ZudrawLine
