// ProgressScreen: the full-screen "Progress" panel opened from the hub header. Each Show() reads
// the round history and builds the page again: the totals (day streak, rounds, minutes played),
// for each of the five categories a skill line over its last 30 days played, and for each game played
// its best, its number of rounds and its last ten results as bars; before the first round a clear
// empty state. Main thread only.
#pragma once

#include <vector>

#include "platform/core/object.h"
#include "platform/services/round_history.h"
#include "platform/ui/scroll_rect.h"

namespace zv {

class GameManager;

class ProgressScreen : public Component {
 public:
  Ref<ScrollRect> scroll;
  Ref<GameObject> content;  // rebuilt on every Show

  void Show();
  void Hide();
  // Builds the page from `rows` with `today` as the day number (the tests and the benchmark).
  void Build(const std::vector<RoundHistoryRow>& rows, int today);
};

// The panel "ProgressPanel" (hidden) under `parent`; its close button is "btnProgressHide".
ProgressScreen* BuildProgressPanel(GameObject* parent, GameManager& gm);

// Today's local day number.
int LocalToday();

}  // namespace zv
