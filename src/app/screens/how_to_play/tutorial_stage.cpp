/*
 * Assembles an illustration in three steps: the constructor makes the backdrop with an unseen
 * finger and ripple, the prop helpers hang named objects under it, and Finish turns the recorded
 * tracks into a clip. Names join props to motion: PosOf, Rest and the tracks all address an object
 * by its path below root_. A prop therefore has to exist before PosOf or TapProp is called for it,
 * and Finish belongs last, after the props and tracks.
 */
#include "app/screens/how_to_play/tutorial_stage.h"

#include <cmath>

#include "app/theme.h"
#include "localization/change_text.h"
#include "platform/core/rect_transform.h"
#include "platform/render/renderer.h"
#include "platform/ui/ui_factory.h"

namespace zv::howto {

namespace {

constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr Vec2 kFingerHome{300, -200};
constexpr float kFingerSize = 120;

}  // namespace

// The callback handed to story_ captures this, so the stage must stay at one address for as long
// as the storyboard may ask for rest values. root_ is set before the ripple and finger are made
// because Shape and Emoji fall back to it as their parent.
TutorialStage::TutorialStage(GameObject* parent, Vec2 anchor, Vec2 pos, Color accent)
    : accent_(accent), story_([this](const std::string& path, AnimProperty property) { return Rest(path, property); }) {
  // 13% of the way from white to the accent: an accent channel of 0 becomes 0.87, one of 1 stays
  // 1.
  Color wash = Color::Lerp(Color::White(), accent, 0.13f);
  root_ = &CreateImage(parent, "TutorialAnim", Visual::MakeShape(ShapeKind::RoundedRect, wash, 36), anchor, pos, kSize)
               ->Object();
  root_->Rect()->SetKeepsDirection(true);  // pictures a board: not mirrored under right-to-left languages

  Image* ripple = Shape(kRipple, ShapeKind::Ring, accent.WithAlpha(0), {}, {110, 110});
  ripple->visual.ringThickness = 9;
  Image* finger = Emoji(kFinger, "👆", kFingerHome, kFingerSize);
  finger->Object().Rect()->SetPivot({0.42f, 0.96f});  // the fingertip is the finger's position
  // Only the alpha changes, so the finger keeps its own colour. Like the ripple, it stays
  // invisible until a track raises its alpha.
  finger->SetColor(finger->GetColor().WithAlpha(0));
}

Image* TutorialStage::Emoji(const std::string& name, const std::string& glyph, Vec2 pos, float size,
                            GameObject* parent) {
  Image* image = CreateImage(Host(parent), name, Visual::MakeEmoji(glyph), kCentre, pos, {size, size});
  image->preserveAspect = true;
  return image;
}

Image* TutorialStage::Shape(const std::string& name, ShapeKind shape, Color color, Vec2 pos, Vec2 size, float radius,
                            GameObject* parent) {
  return CreateImage(Host(parent), name, Visual::MakeShape(shape, color, radius), kCentre, pos, size);
}

// The bar is a rounded rect centred between the points and turned to their angle; the extra
// `width` puts half a round end beyond each point. From (0, 0) to (30, 40) with width 10 it is 60
// x 10 at (15, 20), turned about 53 degrees. Equal points give a circle of diameter `width`.
Image* TutorialStage::Strip(const std::string& name, Vec2 a, Vec2 b, float width, Color color, GameObject* parent) {
  const Vec2 d = b - a;
  Image* strip = Shape(name, ShapeKind::RoundedRect, color, (a + b) * 0.5f, {d.Length() + width, width}, width * 0.5f,
                       parent);
  strip->Object().SetLocalRotation(std::atan2(d.y, d.x) * 180 / 3.14159265f);
  return strip;
}

Image* TutorialStage::Card(const std::string& name, Vec2 pos, Vec2 size, GameObject* parent, Color color) {
  Image* card = Shape(name, ShapeKind::RoundedRect, color, pos, size, 24, parent);
  card->shadow.enabled = true;
  card->shadow.offset = {0, -6};
  card->shadow.spread = 8;
  card->shadow.color = {0.12f, 0.16f, 0.3f, 0.16f};
  return card;
}

Text* TutorialStage::Symbol(const std::string& name, const std::string& text, Vec2 pos, Vec2 size, float fontSize,
                            Color color, GameObject* parent) {
  Text* label = CreateText(Host(parent), name, text, fontSize, color, kCentre, pos, size);
  label->bold = true;
  label->wrap = false;
  return label;
}

Text* TutorialStage::Word(const std::string& name, const std::string& sourceText, Vec2 pos, Vec2 size, float fontSize,
                          Color color, GameObject* parent) {
  Text* label = CreateLabel(Host(parent), name, sourceText, fontSize, color, kCentre, pos, size);
  label->bold = true;
  label->bestFit = true;
  // Best fit may shrink a long translation to 60% of the asked size, such as 50 down to 30.
  label->minFontSize = fontSize * 0.6f;
  return label;
}

void TutorialStage::YesNoButtons() {
  struct Answer {
    const char* name;
    const char* icon;
    Color color;
    float x;
  };
  for (const Answer& a : {Answer{"Yes", theme::kIconCheck, theme::kGood, -120},
                          Answer{"No", theme::kIconClose, theme::kBad, 120}}) {
    // The stage's lower edge is at -250, so a 124 circle centred at -172 ends at -234, 16 above
    // it.
    Image* button = Shape(a.name, ShapeKind::Circle, a.color, {a.x, -172}, {124, 124});
    button->shadow.enabled = true;
    button->shadow.color = {0.12f, 0.16f, 0.3f, 0.2f};
    Symbol("Icon", a.icon, {}, {124, 124}, 58, Color::White(), &button->Object());
  }
}

Image* TutorialStage::Mark(const std::string& name, bool right, Vec2 pos, float size) {
  Image* mark = Shape(name, ShapeKind::Circle, right ? theme::kGood : theme::kBad, pos, {size, size});
  mark->shadow.enabled = true;
  mark->shadow.color = {0.12f, 0.16f, 0.3f, 0.2f};
  Symbol("Icon", right ? theme::kIconCheck : theme::kIconClose, {}, {size, size}, size * 0.5f, Color::White(),
         &mark->Object());
  return mark;
}

void TutorialStage::Points(const std::string& name, const std::string& text, Vec2 pos, float t) {
  Symbol(name, text, pos, {220, 70}, 48, theme::kGood);
  story_.Appear(name, t, 0.15f);
  story_.MoveTo(name, pos + Vec2{0, 70}, t, t + 0.8f, Ease::OutQuad);
  story_.FadeOut(name, t + 0.55f, 0.25f);
}

// Adds up anchored positions from the prop to just below root_: a label at (0, -20) in a card at
// (100, 50) gives (100, 30). Scale, rotation and recorded tracks are not counted, and a path that
// finds nothing adds nothing.
Vec2 TutorialStage::PosOf(const std::string& path) const {
  Vec2 pos;
  for (GameObject* o = root_->Find(path); o && o != root_; o = o->Parent())
    if (RectTransform* rect = o->Rect()) pos += rect->AnchoredPosition();
  return pos;
}

void TutorialStage::TapProp(const std::string& path, float t) {
  story_.Tap(PosOf(path), t);
  story_.Press(path, t);
}

// Reads the value an object has at the moment of the call; the empty path means the stage itself.
// An unknown path gives 0, and an object without a Renderer counts as white and fully filled.
float TutorialStage::Rest(const std::string& path, AnimProperty property) const {
  GameObject* o = path.empty() ? root_ : root_->Find(path);
  if (!o) return 0;
  Renderer* renderer = o->GetComponent<Renderer>();
  Color color = renderer ? renderer->GetColor() : Color::White();
  switch (property) {
    case AnimProperty::AnchoredPositionX: return o->Rect() ? o->Rect()->AnchoredPosition().x : o->LocalPosition().x;
    case AnimProperty::AnchoredPositionY: return o->Rect() ? o->Rect()->AnchoredPosition().y : o->LocalPosition().y;
    case AnimProperty::LocalPositionX: return o->LocalPosition().x;
    case AnimProperty::LocalPositionY: return o->LocalPosition().y;
    case AnimProperty::LocalPositionZ: return o->LocalPosition().z;
    case AnimProperty::ScaleX:
    // A uniform scale is read from x alone, so it stands for the object only while its x and y
    // scales match.
    case AnimProperty::ScaleUniform: return o->LocalScale().x;
    case AnimProperty::ScaleY: return o->LocalScale().y;
    case AnimProperty::ScaleZ: return o->LocalScale().z;
    case AnimProperty::RotationZ: return o->LocalRotation();
    case AnimProperty::ColorR: return color.r;
    case AnimProperty::ColorG: return color.g;
    case AnimProperty::ColorB: return color.b;
    case AnimProperty::ColorA: return color.a;
    case AnimProperty::Fill: return renderer ? renderer->GetFillAmount() : 1;
    case AnimProperty::Active: return o->ActiveSelf() ? 1 : 0;
  }
  return 0;
}

// Call once: each call adds another Animator. Props created afterwards would be drawn over the
// finger, and tracks recorded afterwards come too late for the clip built here.
Animator* TutorialStage::Finish(const std::string& clipName) {
  // The finger and its ripple are drawn over every prop.
  if (GameObject* ripple = root_->FindChild(kRipple)) ripple->SetAsLastSibling();
  // Moved after the ripple, so the finger ends up on top of it as well.
  if (GameObject* finger = root_->FindChild(kFinger)) finger->SetAsLastSibling();
  auto* animator = root_->AddComponent<Animator>();
  animator->unscaledTime = true;
  animator->SetController(AnimatorController::Single(story_.Build(clipName)));
  return animator;
}

}  // namespace zv::howto
