// GamesPositioningByServer: the hub's reorderable button lists, filled by the hub screen in their
// fixed order: CategoryList holds the five category sections (memory, new games, speed, focus,
// maths); the five game lists hold each category's reorderable game buttons. A downloaded
// configuration moves these objects among their siblings: Updateposition() applies one list, each
// entry in list order moved to its position (0 = first), so later moves may shift earlier ones.
// FindOutOfRange() checks a whole record against the sibling counts before anything moves.
// The class-wide `instance` is set when the component first becomes active and cleared when it is
// destroyed. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "hub/remote_config_record.h"
#include "platform/core/object.h"

namespace zv {

class GamesPositioningByServer : public Component {
 public:
  static Ref<GamesPositioningByServer> instance;

  std::vector<Ref<GameObject>> CategoryList;
  std::vector<Ref<GameObject>> MemoryGamesList;
  std::vector<Ref<GameObject>> NewGamesList;
  std::vector<Ref<GameObject>> SpeedGamesList;
  std::vector<Ref<GameObject>> FocusGamesList;
  std::vector<Ref<GameObject>> MathGamesList;

  std::vector<Ref<GameObject>>& List(RemoteList list);

  // Reorders the list named by `listName` (see RemoteListFromName); an unknown name does nothing.
  // Entries without a position, and buttons that are gone or have no parent, are skipped.
  void Updateposition(const RemoteConfigRecord& config, const std::string& listName);

  // The first position in `config` outside 0 .. (siblings of its button) - 1, as a log text;
  // empty when every position fits.
  std::string FindOutOfRange(const RemoteConfigRecord& config);

 protected:
  void Start() override;
  void OnDestroy() override;
};

}  // namespace zv
