/*
 * Draws the path as line objects, each made of two stacked strokes, in answer to the events of the
 * line hub. A drawn segment takes a hidden object from made_ or creates one, gets its ends and
 * unsolved colours, is shown and joins the end of allLine. Objects stay in made_ after they leave
 * the path, which is what lets TakeLine reuse them. To take a whole path away, HideLine has to
 * come before clearListOflines, because hiding reaches only lines still in allLine.
 */
#include "games/circles/line_renderer_manager.h"

#include <algorithm>

#include "games/circles/circles_look.h"
#include "games/common/colour_marks.h"
#include "platform/core/scene.h"

namespace zv::circles {

namespace {

LineRenderer* Stroke(GameObject* parent, const char* name, float width) {
  GameObject* o = parent->GetScene().CreateObject(name, parent);
  auto* line = o->AddComponent<LineRenderer>();
  line->useWorldSpace = false;  // the board container's space: lines scale with the level
  line->startWidth = line->endWidth = width;
  line->numCapVertices = 8;
  line->SetPositionCount(2);
  return line;
}

}  // namespace

void LineRendererManager::Subscribe() {
  DelegateEventForLineRenderer& hub = *hubs.lines;
  Slots().Add(hub.DrawLineFromStartToEnd, [this](Vec2 a, Vec2 b) { DrawLineFromStartToEnd(a, b); });
  Slots().Add(hub.removeLine, [this](bool) { removeLine(); });
  Slots().Add(hub.clearListOflines, [this] { clearListOflines(); });
  Slots().Add(hub.HideLine, [this] { HideLine(); });
  Slots().Add(hub.changeLineMaterial, [this] { changeLineMaterial(); });
}

// A line is free only when it is hidden and also absent from allLine. HideLine alone leaves hidden
// lines tracked, and handing one of those out would put the same object into the path twice.
GameObject* LineRendererManager::TakeLine() {
  for (const Ref<GameObject>& line : made_) {
    if (!line || line->ActiveSelf()) continue;
    const bool tracked = std::any_of(allLine.begin(), allLine.end(), [&](const Ref<GameObject>& t) { return t == line; });
    if (!tracked) return line.Get();
  }
  GameObject* parent = linesParent ? linesParent.Get() : ObjectPtr();
  GameObject* line = GetScene().CreateObject("Line" + std::to_string(made_.size() + 1), parent);
  Stroke(line, "Glow", look::kLineGlowWidth);
  Stroke(line, "Core", look::kLineWidth);
  made_.emplace_back(line);
  return line;
}

// In colour-blind mode the solved glow takes the hue of the core but keeps the alpha of the normal
// solved glow, so only the colour changes.
void LineRendererManager::Paint(GameObject& line, bool solved) {
  Color core = solved ? look::kLineSolved : look::kLine, glow = solved ? look::kLineSolvedGlow : look::kLineGlow;
  if (solved && ColourBlindMode(line.GetScene())) {  // the joined nodes' colour
    core = Color::Hex(colour_palettes::CirclesNodes()[2]);
    glow = core.WithAlpha(look::kLineSolvedGlow.a);
  }
  if (GameObject* g = line.FindChild("Glow")) g->GetComponent<LineRenderer>()->SetColor(glow);
  if (GameObject* c = line.FindChild("Core")) c->GetComponent<LineRenderer>()->SetColor(core);
}

void LineRendererManager::DrawLineFromStartToEnd(Vec2 from, Vec2 to) {
  GameObject* line = TakeLine();
  for (const char* part : {"Glow", "Core"})
    if (GameObject* o = line->FindChild(part)) o->GetComponent<LineRenderer>()->SetPositions({Vec3{from.x, from.y, 0}, Vec3{to.x, to.y, 0}});
  Paint(*line, false);
  line->SetActive(true);
  allLine.emplace_back(line);
}

// Dead references at the end are dropped first, so one call hides the last line that still exists;
// an empty path is left as it is.
void LineRendererManager::removeLine() {
  while (!allLine.empty() && !allLine.back()) allLine.pop_back();
  if (allLine.empty()) return;
  allLine.back()->SetActive(false);
  allLine.pop_back();
}

// Forgets the path without hiding it: a line still active here stays on screen, and TakeLine skips
// it.
void LineRendererManager::clearListOflines() { allLine.clear(); }

void LineRendererManager::HideLine() {
  for (const Ref<GameObject>& line : allLine)
    if (line) line->SetActive(false);
}

void LineRendererManager::changeLineMaterial() {
  for (const Ref<GameObject>& line : allLine)
    if (line) Paint(*line, true);
}

int LineRendererManager::HiddenLineCount() const {
  int n = 0;
  for (const Ref<GameObject>& line : made_) n += line && !line->ActiveSelf() ? 1 : 0;
  return n;
}

}  // namespace zv::circles
