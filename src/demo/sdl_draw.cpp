/*
 * Turns a draw list into SDL_Renderer calls, in list order, so later items cover earlier ones.
 * Shapes are outlined in local space, moved to the screen by the item's transform and sent as
 * triangles; line points are used as they are, without the transform. Text is rendered once into a
 * texture and then reused from a cache. Fonts and textures live until the destructor, which
 * therefore has to run before the renderer is destroyed.
 */
#include "sdl_draw.h"

#include <cmath>
#include <vector>

namespace zv::demo {

namespace {
constexpr const char* kFontPath = "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf";

SDL_Color ToSdl(Color c) {
  // Clamping comes before scaling so that the result fits a byte; 0.5 gives 127.5, which rounds to
  // 128.
  auto b = [](float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255)); };
  return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

// Outline of a shape in local space.
std::vector<Vec2> Outline(const DrawItem& it) {
  std::vector<Vec2> pts;
  const Rect& r = it.rect;
  Vec2 c = r.Center();
  switch (it.shape) {
    case ShapeKind::Circle:
    case ShapeKind::Ring:
      for (int i = 0; i < 48; ++i) {
        // 48 points, 7.5 degrees apart. Width and height scale separately, so a rect that is not
        // square gives an ellipse.
        float a = i * 2 * kPi / 48;
        pts.push_back({c.x + std::cos(a) * r.w * 0.5f, c.y + std::sin(a) * r.h * 0.5f});
      }
      break;
    case ShapeKind::RoundedRect: {
      // Limited to half the shorter side so that the corner arcs cannot overlap: a 100 x 40 rect
      // with radius 30 uses 20.
      float rad = std::min(it.cornerRadius, std::min(r.w, r.h) * 0.5f);
      // The order has to match the angles below: corner q covers q * 90 to q * 90 + 90 degrees,
      // starting at the corner with the largest x and y. The four arcs then join into one loop
      // without crossing.
      Vec2 centres[4] = {{r.x + r.w - rad, r.y + r.h - rad}, {r.x + rad, r.y + r.h - rad}, {r.x + rad, r.y + rad},
                         {r.x + r.w - rad, r.y + rad}};
      for (int q = 0; q < 4; ++q)
        for (int i = 0; i <= 8; ++i) {
          float a = (q * 90 + i * 90.0f / 8) * kDeg2Rad;
          pts.push_back({centres[q].x + std::cos(a) * rad, centres[q].y + std::sin(a) * rad});
        }
      break;
    }
    case ShapeKind::Polygon:
      pts = it.points;
      break;
    case ShapeKind::Rect:
      pts = {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
      break;
  }
  return pts;
}
}  // namespace

SdlDraw::SdlDraw(SDL_Renderer* renderer) : renderer_(renderer) {
  if (!TTF_WasInit()) TTF_Init();
}

SdlDraw::~SdlDraw() {
  for (auto& [k, t] : textCache_) SDL_DestroyTexture(t);
  for (auto& [k, f] : fonts_) TTF_CloseFont(f);
}

// A failed open is stored as null too, so a font that cannot be opened is tried once per size and
// not on every frame.
TTF_Font* SdlDraw::Font(int px) {
  auto it = fonts_.find(px);
  if (it != fonts_.end()) return it->second;
  TTF_Font* f = TTF_OpenFont(kFontPath, px);
  fonts_[px] = f;
  return f;
}

// Splits the outline into triangles that share its first point, so 5 points give 3 triangles. The
// outline has to be convex, or at least fully visible from that point, for the fan to cover it
// exactly.
void SdlDraw::Fill(const std::vector<SDL_FPoint>& fan, SDL_Color c) {
  if (fan.size() < 3) return;
  std::vector<SDL_Vertex> v;
  for (size_t i = 1; i + 1 < fan.size(); ++i)
    for (const SDL_FPoint& p : {fan[0], fan[i], fan[i + 1]}) v.push_back({p, c, {0, 0}});
  SDL_RenderGeometry(renderer_, nullptr, v.data(), static_cast<int>(v.size()), nullptr, 0);
}

void SdlDraw::DrawShape(const DrawItem& it) {
  std::vector<SDL_FPoint> fan;
  for (Vec2 p : Outline(it)) {
    Vec2 s = it.transform.Apply(p);
    fan.push_back({s.x, s.y});
  }
  SDL_Color c = ToSdl(it.color);
  if (it.shape == ShapeKind::Ring && it.ringThickness > 0) {
    // Ring as a strip between the outer outline and an inner one.
    Vec2 centre = it.rect.Center();
    // Scale of the inner outline about the centre. Width 100 and thickness 10 give k = 0.8, an
    // inner width of 80 and a band of 10 on each side. Stopping at 0 fills the middle when the
    // thickness exceeds half the width, and the 1e-3 floor avoids dividing by zero.
    float k = std::max(0.0f, 1 - 2 * it.ringThickness / std::max(1e-3f, it.rect.w));
    std::vector<SDL_Vertex> v;
    auto outline = Outline(it);
    for (size_t i = 0; i < outline.size(); ++i) {
      // The modulo joins the last point to the first and closes the ring.
      Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
      Vec2 ai = centre + (a - centre) * k, bi = centre + (b - centre) * k;
      for (Vec2 p : {a, b, bi, a, bi, ai}) {
        Vec2 s = it.transform.Apply(p);
        v.push_back({{s.x, s.y}, c, {0, 0}});
      }
    }
    SDL_RenderGeometry(renderer_, nullptr, v.data(), static_cast<int>(v.size()), nullptr, 0);
    return;
  }
  Fill(fan, c);
}

void SdlDraw::DrawLine(const DrawItem& it) {
  const auto& p = it.points;
  auto disc = [&](Vec2 c, float w, SDL_Color col) {
    std::vector<SDL_FPoint> pts;
    for (int k = 0; k < 16; ++k) {
      float ang = k * 2 * kPi / 16;
      pts.push_back({c.x + std::cos(ang) * w / 2, c.y + std::sin(ang) * w / 2});
    }
    Fill(pts, col);
  };
  if (!p.empty() && it.cap == LineCap::Round) disc(p[0], it.widths.empty() ? 4 : it.widths[0], ToSdl(it.color));
  for (size_t i = 0; i + 1 < p.size(); ++i) {
    // Missing widths repeat the last one: {6, 2} on four points gives 6, 2, 2, 2. Without any
    // widths the line is 4 wide.
    float w0 = it.widths.empty() ? 4 : it.widths[std::min(i, it.widths.size() - 1)];
    float w1 = it.widths.empty() ? 4 : it.widths[std::min(i + 1, it.widths.size() - 1)];
    Vec2 d = (p[i + 1] - p[i]).Normalized();
    Vec2 n{-d.y, d.x};
    // The gradient follows the point index, not the distance: with 5 points the second has t =
    // 0.25 however long its segment is.
    float t0 = p.size() > 1 ? float(i) / (p.size() - 1) : 0, t1 = p.size() > 1 ? float(i + 1) / (p.size() - 1) : 1;
    SDL_Color c0 = ToSdl(Color::Lerp(it.color, it.endColor, t0)), c1 = ToSdl(Color::Lerp(it.color, it.endColor, t1));
    Vec2 a = p[i] + n * (w0 / 2), b = p[i] - n * (w0 / 2), cc = p[i + 1] - n * (w1 / 2), dd = p[i + 1] + n * (w1 / 2);
    SDL_Vertex v[6] = {{{a.x, a.y}, c0, {}}, {{b.x, b.y}, c0, {}}, {{cc.x, cc.y}, c1, {}},
                       {{a.x, a.y}, c0, {}}, {{cc.x, cc.y}, c1, {}}, {{dd.x, dd.y}, c1, {}}};
    SDL_RenderGeometry(renderer_, nullptr, v, 6, nullptr, 0);
    bool last = i + 2 == p.size();
    // The line's last point follows the cap style, the points between segments follow
    // roundCorners. The disc takes the width and colour of the segment's end, so it blends into
    // the next segment.
    if (last ? it.cap == LineCap::Round : it.roundCorners) disc(p[i + 1], w1, c1);
  }
}

void SdlDraw::DrawText(const DrawItem& it) {
  std::string s;
  for (auto& r : it.runs) s += r.text;
  if (s.empty()) return;
  // The square root of the area factor is the scale per axis: doubling both axes gives determinant
  // 4 and scale 2, so size 20 is rendered at 40 px. fabs keeps mirrored transforms valid.
  float scale = std::sqrt(std::fabs(it.transform.Determinant()));
  int px = std::max(6, static_cast<int>(std::lround(it.fontSize * scale)));
  SDL_Color c = ToSdl(it.color);
  // Alpha is left out because the texture is rendered opaque and faded by the alpha mod on each
  // draw, so a fade reuses one texture.
  std::string key = std::to_string(px) + "|" + std::to_string(c.r) + std::to_string(c.g) + std::to_string(c.b) + "|" + s;
  // A reference into the map, so assigning `tex` fills the cache. After an early return the entry
  // stays null and the next draw tries again.
  SDL_Texture*& tex = textCache_[key];
  if (!tex) {
    TTF_Font* f = Font(px);
    if (!f) return;
    SDL_Surface* surf = TTF_RenderUTF8_Blended_Wrapped(f, s.c_str(), {c.r, c.g, c.b, 255},
                                                       static_cast<Uint32>(std::max(1.0f, it.rect.w * scale)));
    if (!surf) return;
    tex = SDL_CreateTextureFromSurface(renderer_, surf);
    SDL_FreeSurface(surf);
  }
  int tw = 0, th = 0;
  SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
  Vec2 centre = it.transform.Apply(it.rect.Center());
  SDL_SetTextureAlphaMod(tex, c.a);
  // Centred on the transformed rect at the texture's own size; the text is neither stretched nor
  // rotated.
  SDL_FRect dst{centre.x - tw / 2.0f, centre.y - th / 2.0f, float(tw), float(th)};
  SDL_RenderCopyF(renderer_, tex, nullptr, &dst);
}

void SdlDraw::Draw(const DrawList& list) {
  SDL_Color bg = ToSdl(list.clearColor);
  // The whole output is cleared to black first, so whatever lies outside the canvas area stays as
  // black bars.
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
  SDL_FRect area{list.canvasArea.x, list.canvasArea.y, list.canvasArea.w, list.canvasArea.h};
  SDL_RenderFillRectF(renderer_, &area);
  // Geometry without a texture uses the renderer's blend mode, so translucent shapes and lines
  // need this before the first item.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  for (const DrawItem& it : list.items) {
    switch (it.kind) {
      case DrawKind::Shape: DrawShape(it); break;
      case DrawKind::Line: DrawLine(it); break;
      case DrawKind::Text: DrawText(it); break;
      case DrawKind::PushClip: {
        SDL_Rect r{int(it.clip.x), int(it.clip.y), int(it.clip.w), int(it.clip.h)};
        // The clip is renderer state: it applies to the following items until another clip item
        // changes it.
        SDL_RenderSetClipRect(renderer_, &r);
        break;
      }
      case DrawKind::PopClip: SDL_RenderSetClipRect(renderer_, nullptr); break;
      default: break;  // sprites and emoji arrive with the full front end
    }
  }
}

}  // namespace zv::demo
