/*
 * Turns a picture into a tree of scene objects: grey lines to trace, one line for the player's
 * stroke, and a touchable object for each point. The manager component is created first because
 * each point keeps a pointer to it, and its lists are filled as the parts are made. SetUp comes
 * last, when the lines, the stroke maker and the points are all in place. Positions are measured
 * from the board's centre through BoardPosition.
 */
#include "games/onegosketch/sketch_level_build.h"

#include "games/onegosketch/sketch_look.h"
#include "platform/core/rect_transform.h"
#include "platform/core/scene.h"
#include "platform/ui/ui_factory.h"

namespace zv {

namespace {

using namespace sketch_look;

GameObject* StretchedObject(GameObject* parent, const char* name) {
  GameObject* o = parent->GetScene().CreateObject(name, parent);
  o->AddComponent<RectTransform>()->Stretch();
  return o;
}

// Positions are local to the object, so the line moves with the board. The extra cap and corner
// vertices round off the ends and the joints.
LineRenderer* AddRoundLine(GameObject* o, float width, Color color) {
  auto* line = o->AddComponent<LineRenderer>();
  line->useWorldSpace = false;
  line->startWidth = line->endWidth = width;
  line->SetColor(color);
  line->numCapVertices = line->numCornerVertices = 6;
  return line;
}

// Starts hidden and lets touches through, so that the finger is heard by the point's touch area
// and not by the ring.
Image* Marker(GameObject* point, const char* name, Color color, float size) {
  Image* ring = CreateImage(point, name, Visual::MakeShape(ShapeKind::Circle, color), {0.5f, 0.5f}, {0, 0}, {size, size});
  ring->raycastTarget = false;
  ring->Object().SetActive(false);
  return ring;
}

// Builds one point as a clear touch circle with its visible parts as children. Only the touch
// circle is left as a raycast target; the images on it turn theirs off. Because kTouchSize is
// wider than the disc, the finger need not hit the disc itself.
Point_OneLine* BuildPoint(GameObject* points, int number, Vec2 at, Manager_OneLineDrawer& manager) {
  // The touch area: a clear square the finger presses and enters.
  Image* touch = CreateImage(points, std::to_string(number), Visual::MakeShape(ShapeKind::Circle, Color::Clear()),
                             {0.5f, 0.5f}, at, {kTouchSize, kTouchSize});
  GameObject* o = &touch->Object();
  auto* point = o->AddComponent<Point_OneLine>();
  point->manager = &manager;

  // A zero-size rect at the point's centre makes the band's local origin the point itself. The
  // line starts disabled, and the point and its MouseLineDraw share the same renderer.
  GameObject* band = o->GetScene().CreateObject("RubberBand", o);
  band->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {0, 0}, {0, 0});
  point->_renderer = AddRoundLine(band, kBandWidth, kBand);
  point->_renderer->SetEnabled(false);
  auto* draw = band->AddComponent<MouseLineDraw>();
  draw->line = point->_renderer;
  point->MouseLineDraw = draw;

  // At 58 * 1.7 = 98.6 pixels this ring reaches beyond the 58 pixel disc, while the three markers
  // below have the disc's own size.
  point->LevelCompleteAnimation = &Marker(o, "LevelCompleteAnimation", Accent(), kPointSize * 1.7f)->Object();
  point->CurrentPointSelectedDisplay = &Marker(o, "CurrentPointSelectedDisplay", Accent(), kPointSize)->Object();
  point->NewPathEnding = &Marker(o, "NewPathEnding", kPointRing, kPointSize)->Object();
  point->HintsTextDisplayFirstTime = &Marker(o, "HintsTextDisplayFirstTime", kHintPill, kPointSize)->Object();

  Image* disc = CreateImage(o, "Disc", Visual::MakeShape(ShapeKind::Circle, kPointRing), {0.5f, 0.5f}, {0, 0},
                            {kPointSize, kPointSize});
  disc->raycastTarget = false;
  Image* inner = CreateImage(&disc->Object(), "Inner", Visual::MakeShape(ShapeKind::Circle, kPointFace), {0.5f, 0.5f},
                             {0, 0}, {kPointInnerSize, kPointInnerSize});
  inner->raycastTarget = false;
  point->Disc = disc;
  point->Inner = inner;

  // The hint label: a gold pill above and to the side of the point.
  Image* pill = CreateImage(o, "Display_ID", Visual::MakeShape(ShapeKind::RoundedRect, kHintPill, 24), {0.5f, 0.5f},
                            {0, kPointSize * 0.95f}, {120, 52});
  pill->raycastTarget = false;
  Text* label = CreateText(&pill->Object(), "Number", "", 34, kPointRing);
  label->Object().Rect()->Stretch();
  label->bold = true;
  label->bestFit = true;
  label->minFontSize = 20;
  // The point keeps the text, not the pill, so code that shows or hides the label has to go
  // through the text's parent.
  point->Display_ID = label;
  // The label object shown and hidden is the pill.
  pill->Object().SetActive(false);
  return point;
}

}  // namespace

// Gives one line for each segment whose two points exist.
std::vector<Ref<LineRenderer>> DrawPictureLines(GameObject* parent, const onegosketch::Picture& picture, float unit,
                                                float width, Color color) {
  std::vector<Ref<LineRenderer>> lines;
  for (std::size_t i = 0; i < picture.segments.size(); ++i) {
    const onegosketch::Segment& s = picture.segments[i];
    // A segment naming a missing point is skipped before Point() is called. The returned list can
    // then be shorter than the segment list, so its indices need not match segment indices, though
    // the object names keep the segment's own number.
    if (s.a < 1 || s.b < 1 || s.a > picture.PointCount() || s.b > picture.PointCount()) continue;
    GameObject* o = parent->GetScene().CreateObject("Segment" + std::to_string(i + 1), parent);
    o->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {0, 0}, {0, 0});
    LineRenderer* line = AddRoundLine(o, width, color);
    line->SetPositions({Vec3{BoardPosition(picture.Point(s.a), unit), 0}, Vec3{BoardPosition(picture.Point(s.b), unit), 0}});
    lines.emplace_back(line);
  }
  return lines;
}

GameObject* BuildSketchLevel(GameObject* parent, const onegosketch::Picture& picture) {
  GameObject* level = StretchedObject(parent, "Level");
  // Numbers, hints and stroke all refer to fixed places on the board, so the level as a whole
  // keeps its direction.
  level->Rect()->SetKeepsDirection(true);
  auto* manager = level->AddComponent<Manager_OneLineDrawer>();

  GameObject* target = StretchedObject(level, "TargetPicture");
  manager->_TargetSpriteRenderer = DrawPictureLines(target, picture, kUnit, kPictureWidth, kPictureLine);

  GameObject* stroke = level->GetScene().CreateObject("LineMaker", level);
  stroke->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {0, 0}, {0, 0});
  LineRenderer* line = AddRoundLine(stroke, kStrokeWidth, kStrokeLine);
  // Nothing is drawn yet, so the stroke line stays off at first.
  line->SetEnabled(false);
  auto* maker = stroke->AddComponent<LineMaker>();
  maker->line = line;
  manager->m_LineMaker = maker;

  GameObject* points = StretchedObject(level, "Points");
  // Goes in number order, so point n lands at index n - 1 of AllPointsOnLine.
  for (int n = 1; n <= picture.PointCount(); ++n)
    manager->AllPointsOnLine.emplace_back(BuildPoint(points, n, BoardPosition(picture.Point(n)), *manager));
  // Needs the lists and the LineMaker filled in above, so new parts belong before this call.
  manager->SetUp(picture);
  return level;
}

}  // namespace zv
