// Runs a parsed play script against a host that owns the scene, the settings and the frames.
// Commands run in order; input commands (tap, press, drag, release, key back) queue their events
// on the scene's Input (pointer id 0) and run one frame so they are processed. print-* and dump
// write to `out`; the first failure (missing object, failed expectation, invisible tap target,
// unwritable shot) stops the run with "FILE:LINE: message (found: ...)" on `err`.
// Main thread only.
#pragma once

#include <ostream>
#include <string>

#include "frontend/script/script_command.h"
#include "platform/core/scene.h"
#include "platform/services/settings_store.h"

namespace zv {

class IScriptHost {
 public:
  virtual ~IScriptHost() = default;
  virtual Scene& GetScene() = 0;
  virtual ISettingsStore& Settings() = 0;
  virtual void RunFrames(int count) = 0;  // each a 1/60 s frame: input processed, scene ticked, drawn
  virtual bool WriteShot(const std::string& file, std::string& error) = 0;
};

// 0 when every command ran and every expectation held (or `quit` was reached), 1 at the first
// failure.
int RunScript(const Script& script, IScriptHost& host, std::ostream& out, std::ostream& err);

}  // namespace zv
