// zorvex: the app's entry point.
#include <cstdio>
#include <string>
#include <vector>

#include "app/app_builder.h"
#include "app/build_settings.h"
#include "app/progress/history_csv.h"
#include "frontend/command_line.h"
#include "frontend/front_end.h"
#include "games/register_games.h"
#include "platform/services/paths.h"

// The exit status is 2 for a command line that does not parse, 1 for a failed history export, 0
// after help, version or a successful export, and otherwise whatever RunFrontEnd returns.
int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  auto parsed = zv::ParseCommandLine(args);
  if (auto* error = std::get_if<zv::UsageError>(&parsed)) {
    std::fprintf(stderr, "zorvex: %s\n\n%s", error->message.c_str(), zv::UsageText().c_str());
    return 2;
  }
  // Refers into parsed, which holds either an error or the options and lives until main returns.
  const zv::Options& options = std::get<zv::Options>(parsed);
  if (options.help) {
    std::printf("%s", zv::UsageText().c_str());
    return 0;
  }
  if (options.version) {
    std::printf("zorvex %s\n", ZORVEX_VERSION);
    return 0;
  }
  // The export needs only the data directory, so it returns before the games are registered or a
  // front end starts.
  if (!options.exportHistory.empty()) {
    const zv::Paths paths(zv::PathInputs::FromEnvironment(options.dataDir));
    std::string error;
    if (!zv::ExportHistory(paths.DataDir(), options.exportHistory, error)) {
      std::fprintf(stderr, "zorvex: %s\n", error.c_str());
      return 1;
    }
    return 0;
  }
  zv::RegisterGames();
  zv::AppConfig config;
  const zv::Paths paths(zv::PathInputs::FromEnvironment(options.dataDir));
  config.assetDir = paths.AssetDir();
  config.dataDir = paths.DataDir();
  // Command line first, then the environment, then the compiled-in value.
  config.remoteConfigUrl = options.remoteConfigUrl.empty() ? zv::build_settings::RemoteConfigUrl()
                                                           : options.remoteConfigUrl;
  config.remoteConfigCaFile = options.remoteConfigCa.empty()
                                  ? zv::build_settings::RemoteConfigCaFile()
                                  : options.remoteConfigCa;
  // The callback holds config by reference; config stays in main's frame until RunFrontEnd
  // returns, so the callback must not be kept and called after that.
  return zv::RunFrontEnd(options, [&config](zv::Scene& scene) { zv::BuildApp(scene, config); });
}
