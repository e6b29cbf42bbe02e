// CodePlace: the look of one of Veruz Odezi's two places, on its card. It watches the place's code
// text: while it shows a code the card is lit (full opacity, side panel and badge in the accent
// colour), while it is empty the card is dimmed (faded, greyed), so the player sees at a glance
// which question is asked. Each new code pops in. Changes ease on scaled time; the first look is
// set without easing. Main thread only.
#pragma once

#include <array>
#include <string>

#include "platform/anim/tween.h"
#include "platform/render/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace zv::DodirTwist {

class CodePlace : public Component {
 public:
  static constexpr float kDimmedAlpha = 0.45f;

  Ref<Text> code;          // the place's text (the manager's txtNumber or txtVowel)
  Ref<CanvasGroup> group;  // on the card
  Ref<Image> side;         // the panel holding the badge, title and hint
  Ref<Image> badge;
  Color accent;

  bool Lit() const { return lit_; }

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  void Apply(bool lit, bool instant);
  void PopCode();

  std::array<Tween, 3> fades_;  // alpha, side colour, badge colour
  Tween pop_;
  std::string shown_;
  bool lit_ = false;
};

}  // namespace zv::DodirTwist
