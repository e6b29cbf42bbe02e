// Helpers shared by the services tests: the file helpers of the test support library under their
// old names, and bounded waiting for work done on other threads.
#pragma once

#include <chrono>
#include <functional>

#include "support/temp_dir.h"

namespace zv::servicetest {

using testsupport::ReadFile;
using testsupport::TempDir;
using testsupport::WriteFile;

// Polls `done` until it returns true or `limit` passes; returns its last answer.
bool WaitUntil(const std::function<bool()>& done,
               std::chrono::milliseconds limit = std::chrono::seconds(10));

}  // namespace zv::servicetest
