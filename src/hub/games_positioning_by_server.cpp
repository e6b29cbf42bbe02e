#include "hub/games_positioning_by_server.h"

namespace zv {

Ref<GamesPositioningByServer> GamesPositioningByServer::instance;

void GamesPositioningByServer::Start() { instance = this; }

void GamesPositioningByServer::OnDestroy() {
  if (instance.Get() == this) instance.Reset();
}

}  // namespace zv
