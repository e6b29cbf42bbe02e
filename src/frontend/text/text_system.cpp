/*
 * Draws text and emoji items as textured quads and keeps the textures for reuse across frames. An
 * item is laid out anew on each draw, its lines are aligned in the rect, and each segment is
 * looked up by face, size and text, being rasterised on a miss. Textures carry no run colour, so
 * the tint is applied at draw time and one texture serves many colours. The frame counter ties the
 * texture, strike and font caches together: use stamps entries with it, and the end of a frame
 * advances it and now and then evicts.
 */
#include "frontend/text/text_system.h"

#include <algorithm>
#include <cmath>

#include "frontend/render/textured_quad.h"
#include "frontend/text/text_layout.h"
#include "platform/services/utf8.h"

namespace zv {

namespace {

constexpr uint64_t kEvictEveryFrames = 30;
constexpr float kAxisEpsilon = 1e-6f;
// Larger text is rasterised at this pixel size and scaled up by the quad.
constexpr float kMaxPixelSize = 400;

// The square root of the area factor gives one scale even for rotated, mirrored or unevenly
// stretched transforms.
float TransformScale(const Affine2& t) { return std::sqrt(std::fabs(t.Determinant())); }

// Moves `rect` so its top-left corner lands on a whole screen pixel when the transform does not
// rotate or shear, keeping 1:1 texels crisp.
Rect SnapToPixels(Rect rect, const Affine2& t) {
  if (std::fabs(t.b) > kAxisEpsilon || std::fabs(t.c) > kAxisEpsilon) return rect;
  Vec2 corner = t.Apply({rect.x, rect.y + rect.h});
  Vec2 shift{std::round(corner.x) - corner.x, std::round(corner.y) - corner.y};
  // The shift is measured on screen but the rect is in local units. The inverse exists here
  // because DrawSegment has already returned for a zero scale.
  Vec2 local = t.Inverse().ApplyVector(shift);
  rect.x += local.x;
  rect.y += local.y;
  return rect;
}

// Baseline of a line whose box top is `top`: extra line spacing is shared above and below.
float Baseline(float top, const TextLayout& layout) {
  return top - (layout.lineAdvance - layout.lineHeight) * 0.5f - layout.ascent;
}

}  // namespace

FontPaths FontPaths::Debian() {
  const std::string noto = "/usr/share/fonts/truetype/noto/";
  return {noto + "NotoSans-Regular.ttf",       noto + "NotoSans-Bold.ttf",
          noto + "NotoSansArabic-Regular.ttf", noto + "NotoSansArabic-Bold.ttf",
          noto + "NotoColorEmoji.ttf",         "/usr/share/fonts-font-awesome/fonts/fontawesome-webfont.ttf"};
}

std::array<std::string, kFontFaceCount> FontPaths::ByFace() const {
  return {regular, bold, arabicRegular, arabicBold, emoji, icons};
}

// The metrics constructor reads from fonts_ at once, so fonts_ has to be declared before metrics_
// in the class.
TextSystem::TextSystem(SDL_Renderer* renderer, FontPaths fonts)
    : renderer_(renderer), fonts_(fonts.ByFace()), metrics_(fonts_), measurer_(metrics_), rasterizer_(fonts_) {}

TextSystem::~TextSystem() = default;

const CachedTexture* TextSystem::Texture(const TextSegment& segment, int pixelSize, int penScale64) {
  // The text comes last, so colons inside it cannot blur the fields before it. The pen scale is
  // part of the key because glyph spacing differs between sizes that round to the same pixelSize.
  std::string key = std::to_string(FaceIndex(segment.face)) + ':' + std::to_string(pixelSize) + ':' +
                    std::to_string(penScale64) + ':' + EncodeUtf8(segment.text);
  if (const CachedTexture* hit = textures_.Find(key, frame_)) return hit;
  ++rasterized_;
  SegmentRaster raster = rasterizer_.Rasterize(segment, pixelSize, penScale64 / 64.0f, frame_);
  CachedTexture entry;
  entry.lastUsed = frame_;
  // Without ink the entry keeps a null texture but is still inserted, which spares rasterising the
  // segment again.
  if (raster.surface) {
    entry.texture = SDL_CreateTextureFromSurface(renderer_, raster.surface);
    entry.w = raster.surface->w;
    entry.h = raster.surface->h;
    entry.originX = raster.originX;
    entry.baselineY = raster.baselineY;
    SDL_FreeSurface(raster.surface);
    if (entry.texture) {
      SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeLinear);
    }
  }
  return &textures_.Insert(key, entry);
}

void TextSystem::DrawSegment(const TextSegment& segment, const Affine2& transform, Vec2 pen, float fontSize,
                             SDL_Color tint) {
  const float scale = TransformScale(transform);
  // Font size 50 at scale 16 would need 800 pixels, so rasterScale becomes 0.5 and the glyphs are
  // made at 400.
  const float rasterScale = std::min(1.0f, kMaxPixelSize / (fontSize * scale));
  const float pixels = fontSize * scale * rasterScale;
  const int pixelSize = static_cast<int>(std::lround(pixels));
  // Has to come before the texel division below: a zero scale gives zero pixels and ends here.
  if (!segment.drawable || pixelSize < 1 || tint.a == 0) return;
  // The pen scale travels in 64ths of a pixel: 12.4 pixels rounds to glyph size 12 but to pen
  // scale 794, so spacing stays close to the layout.
  const CachedTexture* cached = Texture(segment, pixelSize, static_cast<int>(std::lround(pixels * 64)));
  if (!cached->texture) return;
  // One texel per screen pixel (up to the raster size cap).
  const float texel = 1 / (scale * rasterScale);
  // baselineY counts rows down from the texture's top while y points up, so the top edge lies
  // above the pen by that many texels.
  const float top = pen.y + cached->baselineY * texel;
  Rect rect{pen.x - cached->originX * texel, top - cached->h * texel, cached->w * texel, cached->h * texel};
  DrawTexturedQuad(renderer_, cached->texture, transform, SnapToPixels(rect, transform), tint);
}

void TextSystem::DrawText(const DrawItem& item) {
  if (!renderer_ || item.runs.empty() || item.fontSize <= 0 || TransformScale(item.transform) <= 0) return;
  const float wrapWidth = item.wrap && item.rect.w > 0 ? item.rect.w : 0;
  const TextLayout layout = LayoutText(item.runs, item.fontSize, wrapWidth, item.lineSpacing, metrics_);
  for (size_t i = 0; i < layout.lines.size(); ++i) {
    const TextLine& line = layout.lines[i];
    const Vec2 origin = LineOrigin(item.rect, item.align, layout.size, line.width, i, layout.lineAdvance);
    const float baseline = Baseline(origin.y, layout);
    for (const TextSegment& segment : line.segments) {
      const TextRun& run = item.runs[segment.run];
      Color color = run.hasColor ? run.color : item.color;
      // A run's own colour replaces the item's, but the item's alpha still applies, so fading an
      // item fades all its runs.
      if (run.hasColor) color.a *= item.color.a;
      if (segment.face == FontFace::Emoji) color = Color::White().WithAlpha(color.a);  // emoji keep their colours
      DrawSegment(segment, item.transform, {origin.x + segment.x, baseline}, item.fontSize, ToSdlColor(color));
    }
  }
}

void TextSystem::DrawEmoji(const DrawItem& item) {
  if (!renderer_ || item.emoji.empty() || item.rect.w <= 0 || item.rect.h <= 0) return;
  TextRun run;
  run.text = item.emoji;
  // Laid out at font size 1 without wrapping, so the sizes are in em and can be multiplied by the
  // final size.
  const TextLayout layout = LayoutText({run}, 1, 0, 1, metrics_);
  if (layout.lines.empty() || layout.lines[0].segments.empty() || layout.size.x <= 0) return;
  const TextLine& line = layout.lines[0];
  // The glyph box of the grapheme's face, fitted into the rect keeping its aspect, centred.
  const FontFace face = line.segments[0].face;
  float height = metrics_.FaceHeight(face), ascent = metrics_.FaceAscent(face);
  if (height <= 0) height = layout.lineHeight, ascent = layout.ascent;
  // The tighter side decides: a glyph box 1.25 em wide and high in a 50 × 100 rect gives min(40,
  // 80) = 40.
  const float size = std::min(item.rect.w / layout.size.x, item.rect.h / height);
  const Vec2 centre = item.rect.Center();
  // Half the box height above the centre is the box's top; going down by the ascent reaches the
  // baseline.
  const Vec2 pen{centre.x - layout.size.x * size * 0.5f, centre.y + height * size * 0.5f - ascent * size};
  for (const TextSegment& segment : line.segments)
    DrawSegment(segment, item.transform, {pen.x + segment.x * size, pen.y}, size, ToSdlColor(item.color));
}

Rect TextSystem::PaintedBounds(const DrawItem& item) {
  // Glyphs may reach past their line box (accents, descenders, emoji, overhangs): a margin of half
  // the font size on every side covers them.
  const float margin = item.kind == DrawKind::Text ? item.fontSize * 0.5f : 0.25f * std::min(item.rect.w, item.rect.h);
  Rect box = item.rect;
  if (item.kind == DrawKind::Text && !item.runs.empty() && item.fontSize > 0) {
    const float wrapWidth = item.wrap && item.rect.w > 0 ? item.rect.w : 0;
    const TextLayout layout = LayoutText(item.runs, item.fontSize, wrapWidth, item.lineSpacing, metrics_);
    float x0 = box.x, x1 = box.x + box.w, y0 = box.y, y1 = box.y + box.h;
    // Line spacing below 1 makes the advance smaller than the font's line box, so the larger of
    // the two is used.
    const float lineBox = std::max(layout.lineAdvance, layout.lineHeight);
    for (size_t i = 0; i < layout.lines.size(); ++i) {
      const Vec2 origin = LineOrigin(item.rect, item.align, layout.size, layout.lines[i].width, i, layout.lineAdvance);
      // The bounds start from the item's rect and can just grow, which takes in lines that
      // overflow it.
      x0 = std::min(x0, origin.x);
      x1 = std::max(x1, origin.x + layout.lines[i].width);
      y0 = std::min(y0, origin.y - lineBox);
      y1 = std::max(y1, origin.y);
    }
    box = {x0, y0, x1 - x0, y1 - y0};
  }
  return {box.x - margin, box.y - margin, box.w + 2 * margin, box.h + 2 * margin};
}

void TextSystem::EndFrame() {
  ++frame_;
  // The second test holds eviction back until enough frames have passed, so the subtraction below
  // cannot wrap around.
  if (frame_ % kEvictEveryFrames != 0 || frame_ <= kEvictAfterFrames) return;
  const uint64_t oldest = frame_ - kEvictAfterFrames;
  textures_.EvictBefore(oldest);
  rasterizer_.EvictBefore(oldest);
  fonts_.EvictBefore(oldest);
}

}  // namespace zv
