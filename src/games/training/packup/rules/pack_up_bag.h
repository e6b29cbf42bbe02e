// The rules of Pack Up: an open bag of two or three panels laid flat, each with the same number of
// pockets. Pockets that meet when the bag folds share a name, here their index `name`; a panel's
// pockets are stored by name. A deal (DealBag) gives some pockets an item picture; kEmpty is the
// empty pocket ("Circle"). The camera goes into an empty pocket; the bag then folds and the move
// is right when the pocket that first folds onto the camera (FoldPartner) is empty too.
// Folding order: a two-panel bag closes panel 2 onto panel 1; a three-panel bag closes panel 1
// onto panel 2, then panel 3 over both, so the camera on panel 3 meets panel 1's pocket.
// Pure: no scene, no runtime.
#pragma once

#include <vector>

namespace zv {
class Random;
}

namespace zv::PackUp {

inline constexpr int kEmpty = 0;  // the picture index of an empty pocket

struct BagShape {
  int panels = 2;   // 2 or 3
  int pockets = 6;  // per panel, at least 2
};

struct Bag {
  BagShape shape;
  // pictures[panel][name]: kEmpty or an item picture 1..pictureCount-1.
  std::vector<std::vector<int>> pictures;
  int filled = 0;  // n: how many names the deal filled

  int PictureAt(int panel, int name) const;
  bool Empty(int panel, int name) const { return PictureAt(panel, name) == kEmpty; }
};

// A new bag: n uniform in 1..pockets-1 names (in a shuffled order) receive pictures. Two panels:
// each of those names gets one item on panel 2 (4 in 5) or panel 1 (1 in 5). Three panels: a
// chosen panel (1 in 5 panel 1, 1 in 5 panel 2, 3 in 5 panel 3) gets an item there and the other
// two pockets of the name draw from the whole list, so they may stay empty. `pictureCount` counts the empty picture (index 0) and the items; drawing
// the empty one leaves the pocket empty.
Bag DealBag(const BagShape& shape, Random& random, int pictureCount);

// The panel whose pocket first folds onto a camera on `cameraPanel`.
int FoldPartner(int panels, int cameraPanel);

// The camera may go here: a pocket on the bag that holds no item.
bool CanPlaceCamera(const Bag& bag, int panel, int name);

// The judgement of a fold with the camera at (panel, name): the meeting pocket is empty.
bool FoldIsRight(const Bag& bag, int cameraPanel, int name);

// Some empty pocket can be answered right (a deal always leaves one: n < pockets).
bool HasRightMove(const Bag& bag);

}  // namespace zv::PackUp
