// TutorialStage: builds a how-to-play illustration, the object "TutorialAnim" (a rounded, softly
// tinted rect) with its props (emoji, shapes, cards, symbols and translated words, all placed by
// their centre relative to the stage centre, in design pixels) and a finger, and records their
// motion on a Storyboard. Finish() gives "TutorialAnim" an Animator that loops the clip on
// unscaled time, so the illustration keeps moving while a round is paused under the panel.
// The stage owns nothing beyond the objects it creates under its parent. Main thread only.
#pragma once

#include <string>

#include "app/screens/how_to_play/storyboard.h"
#include "platform/anim/animator.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace zv::howto {

class TutorialStage {
 public:
  static constexpr Vec2 kSize{840, 500};

  // `accent` is the game's category colour; the stage background is a light wash of it.
  TutorialStage(GameObject* parent, Vec2 anchor, Vec2 pos, Color accent);
  TutorialStage(const TutorialStage&) = delete;
  TutorialStage& operator=(const TutorialStage&) = delete;

  GameObject* Root() const { return root_; }
  Color Accent() const { return accent_; }
  Storyboard& Story() { return story_; }

  // Props. `parent` defaults to the stage; positions are relative to the parent's centre.
  Image* Emoji(const std::string& name, const std::string& glyph, Vec2 pos, float size, GameObject* parent = nullptr);
  Image* Shape(const std::string& name, ShapeKind shape, Color color, Vec2 pos, Vec2 size, float radius = 0,
               GameObject* parent = nullptr);
  // A straight bar from `a` to `b`, `width` thick, with round ends (roads, edges, sticks).
  Image* Strip(const std::string& name, Vec2 a, Vec2 b, float width, Color color, GameObject* parent = nullptr);
  // A white rounded card with a soft shadow.
  Image* Card(const std::string& name, Vec2 pos, Vec2 size, GameObject* parent = nullptr,
              Color color = Color::White());
  // Numbers, operators and icon glyphs: shown as they are, never translated.
  Text* Symbol(const std::string& name, const std::string& text, Vec2 pos, Vec2 size, float fontSize,
               Color color, GameObject* parent = nullptr);
  // A word of the source language, translated like every static label.
  Text* Word(const std::string& name, const std::string& sourceText, Vec2 pos, Vec2 size, float fontSize,
             Color color, GameObject* parent = nullptr);
  // The round yes (check) and no (cross) answer buttons "Yes" and "No" along the bottom.
  void YesNoButtons();
  // A round right (check, green) or wrong (cross, red) mark; pop it in with Story().Pop.
  Image* Mark(const std::string& name, bool right, Vec2 pos, float size = 84);
  // Points text (such as "+50") that rises from `pos` and fades out, starting at t.
  void Points(const std::string& name, const std::string& text, Vec2 pos, float t);

  // The stage position of a prop's centre ("Card/Label" for nested props).
  Vec2 PosOf(const std::string& path) const;
  // The finger taps the prop at t and the prop gives a little squeeze.
  void TapProp(const std::string& path, float t);

  // Builds the clip and plays it on "TutorialAnim"; returns the animator.
  Animator* Finish(const std::string& clipName);

 private:
  float Rest(const std::string& path, AnimProperty property) const;
  GameObject* Host(GameObject* parent) const { return parent ? parent : root_; }

  GameObject* root_ = nullptr;
  Color accent_;
  Storyboard story_;
};

}  // namespace zv::howto
