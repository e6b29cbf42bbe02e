/*
 * Builds one message, logs it, then hands it to a single process-wide handler kept in a
 * function-local static, created on first use, so installing a handler during static
 * initialisation works too.
 */
#include "platform/core/wiring.h"

#include <utility>

#include "platform/services/log.h"

namespace zv {

namespace {

WiringFailureHandler& Handler() {
  static WiringFailureHandler handler;
  return handler;
}

}  // namespace

WiringFailureHandler SetWiringFailureHandler(WiringFailureHandler handler) {
  return std::exchange(Handler(), std::move(handler));
}

void ReportMissingWiring(std::string_view owner, std::string_view field) {
  std::string message(owner);
  message += ": required \"";
  message += field;
  message += "\" is missing";
  LogError("wiring: ", message);
  if (const WiringFailureHandler& handler = Handler()) handler(message);
}

}  // namespace zv
