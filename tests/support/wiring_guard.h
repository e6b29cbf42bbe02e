// While alive, a wiring error (platform/core/wiring.h) fails the running test with its message;
// the handler it replaced comes back afterwards. Every scene fixture holds one.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/wiring.h"

namespace zv::testing {

class WiringFailuresFailTheTest {
 public:
  WiringFailuresFailTheTest()
      : previous_(SetWiringFailureHandler([](const std::string& message) { ADD_FAILURE() << "wiring: " << message; })) {}
  ~WiringFailuresFailTheTest() { SetWiringFailureHandler(std::move(previous_)); }
  WiringFailuresFailTheTest(const WiringFailuresFailTheTest&) = delete;
  WiringFailuresFailTheTest& operator=(const WiringFailuresFailTheTest&) = delete;

 private:
  WiringFailureHandler previous_;
};

// Collects wiring errors instead, for a test that expects one.
class CapturedWiringFailures {
 public:
  CapturedWiringFailures()
      : previous_(SetWiringFailureHandler([this](const std::string& message) { messages.push_back(message); })) {}
  ~CapturedWiringFailures() { SetWiringFailureHandler(std::move(previous_)); }
  CapturedWiringFailures(const CapturedWiringFailures&) = delete;
  CapturedWiringFailures& operator=(const CapturedWiringFailures&) = delete;

  std::vector<std::string> messages;

 private:
  WiringFailureHandler previous_;
};

}  // namespace zv::testing
