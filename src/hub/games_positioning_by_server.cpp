/*
 * Moves hub buttons among their siblings by the positions of a downloaded record. Updateposition
 * and FindOutOfRange both go through ForEachPlacement, so the check and the move see the same
 * pairs of button and position. Updateposition compares no position with the sibling count, so a
 * caller that wants nothing moved on a bad record runs FindOutOfRange first.
 */
#include "hub/games_positioning_by_server.h"

#include <algorithm>

namespace zv {

namespace {

// Calls `place(button, entry)` for each live, parented button of `buttons` that has a position.
template <class F>
void ForEachPlacement(std::vector<Ref<GameObject>>& buttons,
                      const std::vector<RemotePosition>& positions, F&& place) {
  // Pairs are matched by index and the shorter list sets the end: with 5 buttons and 3 positions
  // the last 2 buttons stay unplaced.
  const size_t count = std::min(buttons.size(), positions.size());
  for (size_t i = 0; i < count; ++i) {
    GameObject* button = buttons[i].Get();
    if (!button || !button->Parent() || !positions[i].position) continue;
    place(*button, positions[i]);
  }
}

}  // namespace

Ref<GamesPositioningByServer> GamesPositioningByServer::instance;

void GamesPositioningByServer::Start() { instance = this; }

void GamesPositioningByServer::OnDestroy() {
  // A newer component may already hold `instance`, so it is cleared only by its present holder.
  if (instance.Get() == this) instance.Reset();
}

std::vector<Ref<GameObject>>& GamesPositioningByServer::List(RemoteList list) {
  switch (list) {
    case RemoteList::Category: return CategoryList;
    case RemoteList::Memory: return MemoryGamesList;
    case RemoteList::NewGames: return NewGamesList;
    case RemoteList::Speed: return SpeedGamesList;
    case RemoteList::Focus: return FocusGamesList;
    // Math leaves the switch for the return below it, which gives the function a result on its
    // last path too.
    case RemoteList::Math: break;
  }
  return MathGamesList;
}

void GamesPositioningByServer::Updateposition(const RemoteConfigRecord& config,
                                              const std::string& listName) {
  const std::optional<RemoteList> list = RemoteListFromName(listName);
  if (!list) return;
  ForEachPlacement(List(*list), ListPositions(config, *list),
                   [](GameObject& button, const RemotePosition& entry) {
                     button.SetSiblingIndex(*entry.position);
                   });
}

std::string GamesPositioningByServer::FindOutOfRange(const RemoteConfigRecord& config) {
  std::string problem;
  for (RemoteList list : kRemoteListOrder) {
    ForEachPlacement(List(list), ListPositions(config, list),
                     [&problem](GameObject& button, const RemotePosition& entry) {
                       const int siblings = static_cast<int>(button.Parent()->ChildCount());
                       const int position = *entry.position;
                       // Only the first problem is kept. With 4 siblings, 0 to 3 pass and 4 is
                       // reported as outside 0..3.
                       if (problem.empty() && (position < 0 || position >= siblings))
                         problem = std::string("\"") + entry.key + "\" position " +
                                   std::to_string(position) + " is outside 0.." +
                                   std::to_string(siblings - 1);
                     });
  }
  return problem;
}

}  // namespace zv
