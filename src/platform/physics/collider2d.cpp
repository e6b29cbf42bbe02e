/*
 * Connects 2D colliders to their scene's Physics2D and turns their fields into Box2D shapes.
 * Enabling registers the collider; disabling or destroying it takes it out again, and a non-null
 * physics_ marks the time between. The setters store a value and then call ShapeChanged, which
 * does nothing while the collider is unregistered. Shape creation goes through AppendShapes with a
 * ShapeFrame, so the same code serves the simulated fixtures in body space and Bounds in world
 * space.
 */
#include "platform/physics/collider2d.h"

#include <limits>

#include "platform/core/scene.h"
#include "platform/physics/physics2d_internals.h"
#include "platform/physics/polygon_decompose.h"

namespace zv {

Collider2D::~Collider2D() {
  // No exits are raised here: the derived part is already gone, so callbacks would be handed a
  // half-destroyed collider.
  if (physics_) physics_->Remove(*this, false);
}

void Collider2D::OnEnable() { Physics2D::Of(GetScene()).Add(*this); }

void Collider2D::OnDisable() {
  if (physics_) physics_->Remove(*this, true);
}

void Collider2D::ShapeChanged() {
  if (physics_) physics_->Rebuild(*this);
}

void Collider2D::SetTrigger(bool trigger) {
  isTrigger = trigger;
  ShapeChanged();
}

void Collider2D::SetOffset(Vec2 o) {
  offset = o;
  ShapeChanged();
}

// Friction and bounciness stay out of the key; their built values are kept in separate fields.
void Collider2D::AppendKey(std::vector<float>& key) const {
  key.push_back(isTrigger ? 1.0f : 0.0f);
  key.push_back(offset.x);
  key.push_back(offset.y);
  AppendShapeKey(key);
}

Rigidbody2D* Collider2D::AttachedRigidbody() const {
  if (physics_) return physics_->FindBodyFor(*this);
  return nullptr;
}

bool Collider2D::OverlapPoint(Vec2 worldPoint) {
  if (!physics_) return false;
  // A changed collider has no fixtures until the next sync, so the sync must come before the loop.
  physics_->QuerySync();
  for (b2Fixture* f : fixtures_)
    if (Physics2D::FixtureContains(f, worldPoint)) return true;
  return false;
}

Rect Collider2D::Bounds() const {
  const GameObject& o = Object();
  Vec2 scale = o.LossyScale().xy();
  // The frame maps straight to world space instead of to a body, so the identity transform below
  // yields world boxes, even for an unregistered collider.
  ShapeFrame frame{Affine2::TRS(o.Position().xy(), o.Rotation(), scale), scale};
  std::vector<std::unique_ptr<b2Shape>> shapes;
  AppendShapes(frame, shapes);
  // A degenerate shape gives a zero-size box at the object's position, not the inverted limits
  // below.
  if (shapes.empty()) return {frame.toBody.tx, frame.toBody.ty, 0, 0};
  constexpr float kBig = std::numeric_limits<float>::max();
  b2Vec2 lo(kBig, kBig), hi(-kBig, -kBig);
  b2Transform identity;
  identity.SetIdentity();
  for (auto& s : shapes) {
    for (int32 child = 0; child < s->GetChildCount(); ++child) {
      b2AABB box;
      s->ComputeAABB(&box, identity, child);
      // Box2D pads polygons and edges by a collision skin; the bounds are of the shape itself.
      float skin = s->GetType() == b2Shape::e_circle ? 0.0f : std::min(s->m_radius, b2_polygonRadius);
      lo = b2Min(lo, box.lowerBound + b2Vec2(skin, skin));
      hi = b2Max(hi, box.upperBound - b2Vec2(skin, skin));
    }
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// ---- shapes ---------------------------------------------------------------------------------

namespace {

// A convex polygon through `pts`, or null when Box2D would find it degenerate.
std::unique_ptr<b2Shape> MakePolygon(const std::vector<b2Vec2>& pts, float radius) {
  // b2PolygonShape::Set asserts on counts outside this range, so they are turned away first.
  if (pts.size() < 3 || pts.size() > static_cast<size_t>(b2_maxPolygonVertices)) return nullptr;
  float area2 = 0;
  // Sums a triangle fan into twice the signed area: a 1 x 1 square gives 1 + 1 = 2. Clockwise
  // input gives a negative sum, hence the fabs in the test below.
  for (size_t i = 1; i + 1 < pts.size(); ++i) area2 += b2Cross(pts[i] - pts[0], pts[i + 1] - pts[0]);
  // Box2D welds points closer than half a linear slop and rejects slivers.
  constexpr float kWeld = 0.5f * b2_linearSlop;
  int distinct = 0;
  for (size_t i = 0; i < pts.size(); ++i) {
    bool unique = true;
    for (size_t j = 0; j < i && unique; ++j) unique = b2DistanceSquared(pts[i], pts[j]) > kWeld * kWeld;
    distinct += unique ? 1 : 0;
  }
  if (distinct < 3 || std::fabs(area2) <= 4 * b2_epsilon) return nullptr;
  auto shape = std::make_unique<b2PolygonShape>();
  shape->Set(pts.data(), static_cast<int32>(pts.size()));
  if (shape->m_count < 3) return nullptr;
  // The radius is only raised, so a small or zero one keeps Box2D's default skin.
  if (radius > shape->m_radius) shape->m_radius = radius;
  return shape;
}

b2Vec2 Through(const ShapeFrame& frame, Vec2 local) { return ToB2(frame.toBody.Apply(local)); }

}  // namespace

void BoxCollider2D::SetSize(Vec2 s) {
  size = s;
  ShapeChanged();
}

void BoxCollider2D::SetEdgeRadius(float r) {
  edgeRadius = r;
  ShapeChanged();
}

void BoxCollider2D::AppendShapeKey(std::vector<float>& key) const {
  key.push_back(size.x);
  key.push_back(size.y);
  key.push_back(edgeRadius);
}

void BoxCollider2D::AppendShapes(const ShapeFrame& frame, std::vector<std::unique_ptr<b2Shape>>& out) const {
  Vec2 h = size * 0.5f;
  // Each corner is transformed by itself, so rotation, uneven scale and mirroring all end up in
  // the points.
  std::vector<b2Vec2> pts{Through(frame, offset + Vec2{-h.x, -h.y}), Through(frame, offset + Vec2{h.x, -h.y}),
                          Through(frame, offset + Vec2{h.x, h.y}), Through(frame, offset + Vec2{-h.x, h.y})};
  if (auto s = MakePolygon(pts, std::max(0.0f, edgeRadius) * frame.RadiusScale())) out.push_back(std::move(s));
}

void CircleCollider2D::SetRadius(float r) {
  radius = r;
  ShapeChanged();
}

void CircleCollider2D::AppendShapeKey(std::vector<float>& key) const { key.push_back(radius); }

void CircleCollider2D::AppendShapes(const ShapeFrame& frame, std::vector<std::unique_ptr<b2Shape>>& out) const {
  float r = radius * frame.RadiusScale();
  // Written as a negated comparison so that a NaN radius is refused too. A radius of 0.5 under
  // scale (2, -3) gives 0.5 * 3 = 1.5 and passes.
  if (!(r > b2_linearSlop * 0.5f)) return;
  auto shape = std::make_unique<b2CircleShape>();
  shape->m_p = Through(frame, offset);
  shape->m_radius = r;
  out.push_back(std::move(shape));
}

void PolygonCollider2D::SetPoints(std::vector<Vec2> pts) {
  points = std::move(pts);
  ShapeChanged();
}

void PolygonCollider2D::AppendShapeKey(std::vector<float>& key) const {
  for (Vec2 p : points) {
    key.push_back(p.x);
    key.push_back(p.y);
  }
}

void PolygonCollider2D::AppendShapes(const ShapeFrame& frame, std::vector<std::unique_ptr<b2Shape>>& out) const {
  // The cut is made in local space and depends on the points alone, so moving or scaling the
  // object reuses it. Comparing with the stored copy also catches direct writes to `points`.
  if (piecesOf_ != points) {
    pieces_ = DecomposeConvex(points, b2_maxPolygonVertices);
    piecesOf_ = points;
  }
  std::vector<b2Vec2> pts;
  for (const auto& piece : pieces_) {
    pts.clear();
    for (Vec2 p : piece) pts.push_back(Through(frame, offset + p));
    // A piece that the scale has flattened is dropped alone; the others still collide.
    if (auto s = MakePolygon(pts, 0)) out.push_back(std::move(s));
  }
}

void EdgeCollider2D::SetPoints(std::vector<Vec2> pts) {
  points = std::move(pts);
  ShapeChanged();
}

void EdgeCollider2D::SetLoop(bool closed) {
  loop = closed;
  ShapeChanged();
}

void EdgeCollider2D::AppendShapeKey(std::vector<float>& key) const {
  key.push_back(loop ? 1.0f : 0.0f);
  for (Vec2 p : points) {
    key.push_back(p.x);
    key.push_back(p.y);
  }
}

void EdgeCollider2D::AppendShapes(const ShapeFrame& frame, std::vector<std::unique_ptr<b2Shape>>& out) const {
  size_t n = points.size();
  if (n < 2) return;
  // Four points make three segments when open and four when closed, the last one wrapping to point
  // 0 through `% n`. Two points stay one segment even with `loop`, or it would be laid down twice.
  size_t segments = loop && n > 2 ? n : n - 1;
  for (size_t i = 0; i < segments; ++i) {
    b2Vec2 a = Through(frame, offset + points[i]), b = Through(frame, offset + points[(i + 1) % n]);
    // Box2D needs edges of some length. The next segment starts at its own point, so skipping one
    // leaves a gap no longer than the slop.
    if (b2DistanceSquared(a, b) <= b2_linearSlop * b2_linearSlop) continue;
    auto edge = std::make_unique<b2EdgeShape>();
    edge->SetTwoSided(a, b);
    out.push_back(std::move(edge));
  }
}

}  // namespace zv
