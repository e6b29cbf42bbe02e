/*
 * Deals the contents of a bag and decides whether a camera placement is right. DealBag fills a
 * table of pictures by panel and pocket name; the checks after it read that table without changing
 * it. A placement is first tested with CanPlaceCamera, then judged with FoldIsRight.
 */
#include "games/training/packup/rules/pack_up_bag.h"

#include <algorithm>
#include <numeric>

#include "platform/services/random.h"

namespace zv::PackUp {

// Indices out of range read as kEmpty, which is why CanPlaceCamera checks the ranges itself.
int Bag::PictureAt(int panel, int name) const {
  if (panel < 0 || panel >= static_cast<int>(pictures.size())) return kEmpty;
  const auto& row = pictures[static_cast<size_t>(panel)];
  if (name < 0 || name >= static_cast<int>(row.size())) return kEmpty;
  return row[static_cast<size_t>(name)];
}

Bag DealBag(const BagShape& requested, Random& random, int pictureCount) {
  Bag bag;
  bag.shape = {std::clamp(requested.panels, 2, 3), std::max(requested.pockets, 2)};
  const int panels = bag.shape.panels;
  const int pockets = bag.shape.pockets;
  bag.pictures.assign(static_cast<size_t>(panels), std::vector<int>(static_cast<size_t>(pockets), kEmpty));
  const auto draw = [&] { return pictureCount > 1 ? random.Range(0, pictureCount) : kEmpty; };
  const auto drawItem = [&] { return pictureCount > 1 ? random.Range(1, pictureCount) : kEmpty; };

  std::vector<int> order(static_cast<size_t>(pockets));
  std::iota(order.begin(), order.end(), 0);
  random.Shuffle(order);
  // The upper end is excluded, so six pockets give 1 to 5 filled names. At least one name stays
  // empty on every panel, which guarantees a right move.
  bag.filled = random.Range(1, pockets);
  for (int i = 0; i < bag.filled; ++i) {
    const auto name = static_cast<size_t>(order[static_cast<size_t>(i)]);
    // Of the five values, 0 picks the first panel; on two panels the other four pick the second,
    // on three panels 1 picks the middle and 2 to 4 the last.
    const int pick = random.Range(0, 5);
    if (panels == 2) {
      bag.pictures[pick == 0 ? 0 : 1][name] = drawItem();
      continue;
    }
    // The chosen panel's pocket always shows an item; the other two draw from the whole list.
    const int chosen = pick == 0 ? 0 : pick == 1 ? 1 : 2;
    const int first = chosen == 0 ? 1 : 0;
    // Panel indices add up to 3, so chosen 2 and first 0 leave 1.
    const int remaining = 3 - chosen - first;
    bag.pictures[static_cast<size_t>(chosen)][name] = drawItem();
    bag.pictures[static_cast<size_t>(first)][name] = draw();
    bag.pictures[static_cast<size_t>(remaining)][name] = draw();
  }
  return bag;
}

int FoldPartner(int /*panels*/, int cameraPanel) {
  // Two panels: 2 closes onto 1. Three: 1 closes onto 2 first, and 3 lands on 1's pocket.
  return cameraPanel == 0 ? 1 : 0;
}

bool CanPlaceCamera(const Bag& bag, int panel, int name) {
  return panel >= 0 && panel < bag.shape.panels && name >= 0 && name < bag.shape.pockets && bag.Empty(panel, name);
}

// Looks only at the partner's pocket; that the camera's own pocket is empty must be checked
// beforehand.
bool FoldIsRight(const Bag& bag, int cameraPanel, int name) {
  return bag.Empty(FoldPartner(bag.shape.panels, cameraPanel), name);
}

bool HasRightMove(const Bag& bag) {
  for (int panel = 0; panel < bag.shape.panels; ++panel)
    for (int name = 0; name < bag.shape.pockets; ++name)
      if (CanPlaceCamera(bag, panel, name) && FoldIsRight(bag, panel, name)) return true;
  return false;
}

}  // namespace zv::PackUp
