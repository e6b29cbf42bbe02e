/*
 * Controllers add themselves to one shared list in Awake and leave it in OnDestroy. Each Alive()
 * call filters and sorts that list afresh into plain pointers, so the list itself stays in
 * creation order.
 */
#include "hub/training_game.h"

#include <algorithm>

namespace zv {

namespace {

struct Entry {
  Ref<TrainingGame> game;
  unsigned long long serial;
};

std::vector<Entry>& Registry() {
  static std::vector<Entry> entries;
  return entries;
}

unsigned long long nextSerial = 0;

}  // namespace

std::vector<TrainingGame*> TrainingGame::Alive() {
  auto& entries = Registry();
  // Dead entries go before the pointers in `live` are taken, because erasing afterwards would
  // shift the entries they point to.
  std::erase_if(entries, [](const Entry& e) { return !e.game; });
  std::vector<const Entry*> live;
  for (const Entry& e : entries)
    if (!e.game->IsPendingDestroy() && !e.game->Object().IsPendingDestroy()) live.push_back(&e);
  std::stable_sort(live.begin(), live.end(), [](const Entry* a, const Entry* b) {
    if (a->game->TableOrder() != b->game->TableOrder()) return a->game->TableOrder() < b->game->TableOrder();
    return a->serial < b->serial;
  });
  std::vector<TrainingGame*> out;
  out.reserve(live.size());
  for (const Entry* e : live) out.push_back(e->game.Get());
  return out;
}

void TrainingGame::Awake() { Registry().push_back({this, nextSerial++}); }

void TrainingGame::OnDestroy() {
  std::erase_if(Registry(), [this](const Entry& e) { return !e.game || e.game.Get() == this; });
}

}  // namespace zv
