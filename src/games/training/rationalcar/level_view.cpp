/*
 * Turns a level's description into objects and draws its moving parts. BuildLevel parses the
 * network, picks a scale that fits the play area, then adds roads, start point, switches, stations
 * and the cars' parent, in that order so that later ones lie on top. A tap on a knob goes through
 * TrackSelection::OnTap, which shows one of the switch's tracks and reports the choice to the
 * LevelManager above it. LevelManager calls BuildCar and PulseStation during play.
 */
#include "games/training/rationalcar/level_view.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/theme.h"
#include "games/common/colour_marks.h"
#include "games/training/rationalcar/car_kinds.h"
#include "games/training/rationalcar/level_manager.h"
#include "games/training/rationalcar/rules/levels.h"
#include "hub/pop_in.h"
#include "hub/round_clock.h"
#include "platform/anim/tween.h"
#include "platform/core/rect_transform.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_factory.h"

namespace zv::RationalCar {

namespace {

// The play area on the canvas, clear of the head-up display above and the screen's edge below.
constexpr float kAreaWidth = 980;
// Around the centre at -130 the area reaches from 510 down to -770.
constexpr float kAreaHeight = 1280;
constexpr float kAreaCentreY = -130;
// Stops small networks from growing too large: a width of 2 would otherwise allow a unit of 490.
constexpr float kMaxUnit = 330;

const char* const kArrowIcon = "\xEF\x81\xA1";  // arrow-right, turned to the shown track
const Color kRoadBase = Color::Hex(0xD5DAE5);
const Color kRoadShown = Color::Hex(0x4A5263);
const Color kRoadLine = Color::Hex(0xFFFFFF);

// The clamps keep roads, knobs and stations usable at either end of the scale: a unit of 100 gives
// a road of 30 instead of 26, a unit of 330 one of 56 instead of about 86.
float RoadWidth(float unit) { return std::clamp(unit * 0.26f, 30.0f, 56.0f); }
float KnobSize(float unit) { return std::clamp(unit * 0.5f, 88.0f, 120.0f); }
float StationSize(float unit) { return std::clamp(unit * 0.78f, 96.0f, 150.0f); }

Vec2 Mid(Vec2 a, Vec2 b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }
float Length(Vec2 a, Vec2 b) { return std::hypot(b.x - a.x, b.y - a.y); }
// Degrees from the positive x axis towards positive y, the form SetLocalRotation is given here.
float Angle(Vec2 a, Vec2 b) { return std::atan2(b.y - a.y, b.x - a.x) * 180.0f / 3.14159265f; }

// A straight road piece from `a` to `b` (positions in `parent`'s space), a little longer so
// pieces join at their ends.
Image* CreateRoad(GameObject* parent, std::string name, Vec2 a, Vec2 b, float width, Color color) {
  // The extra width puts half a width beyond each end, and the corner radius rounds it off around
  // the point. Points 200 apart with width 40 give a piece 240 long, 20 past each end.
  Image* road = CreateImage(parent, std::move(name), Visual::MakeShape(ShapeKind::RoundedRect, color, width / 2),
                            {0.5f, 0.5f}, Mid(a, b), {Length(a, b) + width, width});
  road->raycastTarget = false;
  // The piece is built lying along x and turned about its centre, the midpoint of a and b.
  road->Object().SetLocalRotation(Angle(a, b));
  return road;
}

// The dashed centre line of a shown road.
void AddCentreLine(Image& road, float length, float width) {
  const float dash = std::max(width * 0.5f, 14.0f);
  // Gaps are as long as dashes. For length 240 and width 40 the dash is 20, and centres run from
  // -100 to 100 in steps of 40, six in all. The dashes are children of the road and turn with it,
  // so only x varies.
  for (float x = -length / 2 + dash; x < length / 2 - dash / 2; x += dash * 2) {
    Image* line = CreateImage(&road.Object(), "Line", Visual::MakeShape(ShapeKind::Rect, kRoadLine),
                              {0.5f, 0.5f}, {x, 0}, {dash, std::max(4.0f, width * 0.1f)});
    line->raycastTarget = false;
  }
}

void BuildStation(GameObject* parent, LevelManager& manager, int node) {
  const RoadNode& n = manager.network.nodes[static_cast<size_t>(node)];
  const KindLook look = LookOf(n.station, ColourBlindMode(parent->GetScene()));
  const float size = StationSize(manager.unit);
  Image* tile = theme::CreateCard(parent, std::string("Station_") + look.name, {0.5f, 0.5f}, manager.ToCanvas(n.pos),
                                  {size, size}, size * 0.24f);
  tile->raycastTarget = false;
  // Replaces the card's own look with the kind's colour and keeps the same corner radius.
  tile->SetVisual(Visual::MakeShape(ShapeKind::RoundedRect, look.color, size * 0.24f));
  Image* sign = CreateImage(&tile->Object(), "Sign", Visual::MakeShape(ShapeKind::Circle, Color::White()), {0.5f, 0.5f},
                            {0, 0}, {size * 0.66f, size * 0.66f});
  sign->raycastTarget = false;
  Image* picture = CreateImage(&sign->Object(), look.name, Visual::MakeEmoji(look.emoji), {0.5f, 0.5f}, {},
                               {size * 0.46f, size * 0.46f});
  picture->raycastTarget = false;
  // OnArrival finds the station to pulse by this node index; without the entry an arrival would
  // show no flash.
  manager.stations[node] = &tile->Object();
}

void BuildSwitch(GameObject* parent, LevelManager& manager, int node) {
  const RoadNode& n = manager.network.nodes[static_cast<size_t>(node)];
  const Vec2 at = manager.ToCanvas(n.pos);
  const float width = RoadWidth(manager.unit);
  GameObject* piece = parent->GetScene().CreateObject("Switch" + std::to_string(node), parent);
  // The piece sits on its node, so its tracks start at (0, 0) and turn around the switch.
  piece->AddComponent<RectTransform>()->SetAnchoredPosition(at);
  auto* selection = piece->AddComponent<TrackSelection>();
  selection->node = node;
  selection->alternatives = static_cast<int>(n.next.size());
  for (size_t i = 0; i < n.next.size(); ++i) {
    // Subtracting the switch's position gives the target in the piece's own space: from (100, 50)
    // to a node at (300, 200) is (200, 150).
    const Vec2 to = manager.ToCanvas(manager.network.nodes[static_cast<size_t>(n.next[i])].pos) - at;
    // selectTrack finds tracks by these names, and i follows n.next, so trackID is also the index
    // of the branch taken.
    Image* track = CreateRoad(piece, "Track" + std::to_string(i), {0, 0}, to, width, kRoadShown);
    // Adds the same width as CreateRoad does, so the dashes cover the piece's full drawn length.
    AddCentreLine(*track, Length({0, 0}, to) + width, width);
  }
  const float knob = KnobSize(manager.unit);
  Button* button = theme::CreateIconButton(piece, "Knob", kArrowIcon, {0.5f, 0.5f}, {}, knob,
                                           theme::kPrimary, Color::White());
  if (GameObject* icon = button->Object().FindChild("Icon")) {
    icon->SetName("Arrow");
    if (auto* glyph = icon->GetComponent<Text>()) glyph->mirrorsWithLayout = false;  // points along the board
  }
  button->AddListener([ref = Ref<TrackSelection>(selection)] {
    if (ref) ref->OnTap();
  });
  // Without this first call every branch would stay visible and the arrow would not be turned.
  selection->selectTrack();
}

}  // namespace

void TrackSelection::Awake() { trackID = 0; }

void TrackSelection::selectTrack() {
  GameObject& piece = Object();
  // Leaves one track active, the one numbered trackID, and hides the others.
  for (int i = 0; i < alternatives; ++i)
    if (GameObject* track = piece.FindChild("Track" + std::to_string(i))) track->SetActive(i == trackID);
  GameObject* shown = piece.FindChild("Track" + std::to_string(trackID));
  GameObject* arrow = piece.FindChild("Knob") ? piece.FindChild("Knob")->FindChild("Arrow") : nullptr;
  // A track's rotation is its direction away from the switch, so the arrow can copy it as it is.
  if (shown && arrow) arrow->SetLocalRotation(shown->LocalRotation());
}

void TrackSelection::OnTap() {
  if (!HubAcceptsPlayTaps()) return;
  // Steps through the branches and wraps: with three, 0, 1, 2 and back to 0; with a single one it
  // stays 0.
  trackID = trackID + 1 >= alternatives ? 0 : trackID + 1;
  selectTrack();
  if (GameObject* knob = Object().FindChild("Knob")) {
    // Snaps smaller, then eases back to full size, so a quick second tap starts again from the
    // same scale.
    knob->SetLocalScale(0.85f);
    Tween::ScaleTo(knob, 1.0f, 0.18f).SetEase(Ease::OutBack);
  }
  // Changing trackID alone affects only the picture; the cars' route changes through this report
  // to Traffic.
  if (LevelManager* manager = Object().GetComponentInParent<LevelManager>()) manager->OnTrackSelected(node, trackID);
}

GameObject* BuildLevel(GameObject* parent, int index) {
  const auto levels = Levels();
  // An index out of range takes the nearest level: -1 gives the first, one past the end the last.
  const LevelSpec& spec = levels[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(levels.size()) - 1))];
  ParsedNetwork parsed = ParseNetwork(spec.network);
  Scene& scene = parent->GetScene();
  GameObject* root = scene.CreateObject("RationalCarLevel", parent);
  RectTransform* rect = root->AddComponent<RectTransform>();
  rect->Stretch();
  rect->SetKeepsDirection(true);
  auto* manager = root->AddComponent<LevelManager>();
  manager->levelIndex = index;
  manager->level = spec;
  // The root then has a manager but no Cars parent, so GenCar returns before sending anything.
  if (!parsed.network) return root;  // the shipped levels are all proven readable (tools/rationalcar)
  manager->network = std::move(*parsed.network);
  const RoadNetwork& net = manager->network;
  // The tightest limit wins. For width 4 and height 4 the candidates are 245, about 267 and 330,
  // so the unit is 245, and the rows, bound by height, get about 267. The max avoids dividing by a
  // zero width; the added 0.8 leaves 0.4 of a row above and below for what stands on the outer
  // rows.
  manager->unit = std::min({kAreaWidth / std::max(net.width, 1.0f), kAreaHeight / (net.height + 0.8f), kMaxUnit});
  // Rows may stand further apart than stations, so a wide network still fills the play area.
  manager->rowUnit = std::min({kAreaHeight / (net.height + 0.8f), manager->unit * 1.6f, kMaxUnit});
  // Centres the board on x 0 and on the area's middle. In the same example the origin is about
  // (-490, 403), and the lowest row lies near -663.
  manager->boardOrigin = {-net.width * manager->unit / 2, kAreaCentreY + net.height * manager->rowUnit / 2};

  const float width = RoadWidth(manager->unit);
  GameObject* roads = scene.CreateObject("Roads", root);
  roads->AddComponent<RectTransform>()->Stretch();
  // Node 0 is the start and has no road leading to it; each later node gets one road from its
  // parent.
  for (size_t i = 1; i < net.nodes.size(); ++i) {
    const RoadNode& n = net.nodes[i];
    const Vec2 a = manager->ToCanvas(net.nodes[static_cast<size_t>(n.parent)].pos);
    const Vec2 b = manager->ToCanvas(n.pos);
    // Only roads leaving the start are dark from the outset. The others are the light base on
    // which a switch lays its dark track, so the open branch stands out.
    Image* road = CreateRoad(roads, "Road" + std::to_string(i), a, b, width, n.parent == 0 ? kRoadShown : kRoadBase);
    if (n.parent == 0) AddCentreLine(*road, Length(a, b) + width, width);
  }
  const Vec2 start = manager->ToCanvas(net.nodes[0].pos);
  const float startSize = KnobSize(manager->unit);
  Image* startPoint = CreateImage(root, "StartPoint", Visual::MakeShape(ShapeKind::Circle, theme::kInk), {0.5f, 0.5f},
                                  start, {startSize, startSize});
  startPoint->raycastTarget = false;
  CreateImage(&startPoint->Object(), "Light", Visual::MakeEmoji("🚦"), {0.5f, 0.5f}, {}, {startSize * 0.6f, startSize * 0.6f})
      ->raycastTarget = false;
  // Switches go first because their tracks run to the centre of the next node, where a station
  // then covers the end.
  for (int node : net.Switches()) BuildSwitch(root, *manager, node);
  for (int node : net.Stations()) BuildStation(root, *manager, node);
  GameObject* cars = scene.CreateObject("Cars", root);
  cars->AddComponent<RectTransform>()->Stretch();
  // GenCar sends nothing until this is set. Being added last, the parent keeps cars above roads
  // and stations.
  manager->Cars = cars;
  AddPopIn(root, 0.92f, 0.25f);
  return root;
}

GameObject* BuildCar(GameObject* parent, char kind, float unit) {
  const KindLook look = LookOf(kind, ColourBlindMode(parent->GetScene()));
  // A unit of 150 gives a car 84 long and about 50 wide; from a unit of about 197 the length stays
  // at 110.
  const float length = std::clamp(unit * 0.56f, 72.0f, 110.0f);
  const float breadth = length * 0.6f;
  Scene& scene = parent->GetScene();
  GameObject* car = scene.CreateObject("Car", parent);
  car->AddComponent<RectTransform>()->SetSizeDelta({length, breadth});
  Image* body = CreateImage(car, look.name, Visual::MakeShape(ShapeKind::RoundedRect, look.color, breadth * 0.3f),
                            {0.5f, 0.5f}, {}, {length, breadth});
  body->raycastTarget = false;
  body->shadow.enabled = true;
  body->shadow.spread = 6;
  // Sits towards positive x, which makes that end the front: a heading of 0 points the car to the
  // right.
  Image* windscreen = CreateImage(car, "Windscreen", Visual::MakeShape(ShapeKind::RoundedRect, Color::Hex(0x2B3140), 6),
                                  {0.5f, 0.5f}, {length * 0.26f, 0}, {length * 0.16f, breadth * 0.78f});
  windscreen->raycastTarget = false;
  // The disc is added before the sign so that it lies behind it, and is slightly larger, 0.8
  // against 0.7 of the breadth, which leaves a white rim.
  if (ColourBlindMode(scene)) {
    // The sign on a white disc, as on the stations: it reads on every body colour.
    Image* back = CreateImage(car, "SignBack", Visual::MakeShape(ShapeKind::Circle, Color::White()), {0.5f, 0.5f},
                              {-length * 0.12f, 0}, {breadth * 0.8f, breadth * 0.8f});
    back->raycastTarget = false;
  }
  Image* sign = CreateImage(car, "Sign", Visual::MakeEmoji(look.emoji), {0.5f, 0.5f}, {-length * 0.12f, 0},
                            {breadth * 0.7f, breadth * 0.7f});
  sign->raycastTarget = false;
  AddPopIn(car, 0.5f, 0.2f);
  return car;
}

void PulseStation(GameObject& station, bool right) {
  // Removes the ring of an earlier arrival, so cars coming in quick succession do not pile up
  // rings.
  if (GameObject* old = station.FindChild("Flash")) Destroy(old);
  const Vec2 size = station.Rect()->SizeDelta();
  Visual ring = Visual::MakeShape(ShapeKind::Ring, right ? theme::kGood : theme::kBad);
  ring.ringThickness = 12;
  Image* flash = CreateImage(&station, "Flash", ring, {0.5f, 0.5f}, {}, {size.x * 1.3f, size.y * 1.3f});
  flash->raycastTarget = false;
  Tween::FadeTo(flash, 0, 0.6f);
  // A right car makes the station swell to 1.2, a wrong one shrink to 0.85; both ease back to 1.
  // The ring is a child of the station and scales with it.
  station.SetLocalScale(right ? 1.2f : 0.85f);
  Tween::ScaleTo(&station, 1.0f, 0.3f).SetEase(Ease::OutBack);
}

}  // namespace zv::RationalCar
