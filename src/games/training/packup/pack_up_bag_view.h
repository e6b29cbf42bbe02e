// PackUp::PlaceItems and PackUp::SelectItem: the bag on display in Pack Up and its pockets.
// BuildBag lays a dealt bag (rules/pack_up_bag.h) out flat on the canvas: the root "Bag" with
// its panels "Panel1".."Panel3" side by side; each panel holds its pockets "Pocket0".. (pockets
// that meet when the bag folds carry the same name and sit mirrored about the fold line between
// their panels), each a stitched pocket with its "Picture" (an item glyph, hidden while empty).
// A tap released on an empty pocket puts the camera there ("Cam") and folds the bag shut: each
// folding panel shrinks onto its hinge while its leather back ("Back1", "Back3") opens over the
// panel it closes onto, then the closed bag shows its handle. kFoldSeconds after the tap the
// fold is judged once (`finished`) and the manager told; later taps do nothing. Sizes are canvas
// pixels. Main thread only.
#pragma once

#include <functional>
#include <vector>

#include "games/training/packup/rules/pack_up_bag.h"
#include "platform/core/scene.h"

namespace zv::PackUp {

inline constexpr float kFoldSeconds = 0.7f;
inline constexpr float kPocketSize = 118;

// The item glyphs a pocket can show; index 0 is the empty pocket ("Circle").
const std::vector<const char*>& ItemGlyphs();

class PlaceItems : public Component {
 public:
  Bag bag;
  bool is3Side = false;
  bool finished = false;   // this bag has been judged
  bool folding = false;    // the camera is placed and the bag folds
  int cameraPanel = -1;
  int cameraName = -1;
  std::vector<Ref<GameObject>> panels;  // "Panel1".., left to right
  std::vector<Ref<GameObject>> backs;   // the leather back of each folding panel (null on the still one)
  Ref<GameObject> handle;               // shown once the bag is shut
  // Told once per bag when the fold is judged: right, and the canvas point under the bag's
  // parent where the camera ended up.
  std::function<void(bool right, Vec2 at)> onJudged;
  // Taps on pockets count (the round runs unpaused).
  std::function<bool()> acceptsTaps;

  // A release on pocket `name` of `panel`: places the camera and folds when the pocket is empty.
  // True when it started a fold.
  bool TapPocket(int panel, int name);
  // The canvas point, under the bag's parent, where pocket `name` of the still panel lies.
  Vec2 MeetingPoint(int name) const;

 private:
  void Fold();
  void Judge();
};

class SelectItem : public Component {
 public:
  Ref<PlaceItems> bag;
  int panel = 0;
  int name = 0;

 protected:
  bool OnPointerDown(PointerEvent&) override { return true; }
  bool OnPointerUp(PointerEvent& event) override;
};

// A copy of the dealt bag laid out around `centre` under `parent`; its PlaceItems holds `bag`.
GameObject* BuildBag(GameObject* parent, const Bag& bag, Vec2 centre);

}  // namespace zv::PackUp
