// Build settings of the app: the store-page link and the support address of the feedback mail.
// Each has a compiled-in value and can be overridden at run time by an environment variable
// (ZORVEX_STORE_URL, ZORVEX_SUPPORT_EMAIL); an unset or empty variable keeps the compiled value.
// The URL opener service still applies its own policy to whatever is opened. Any thread.
#pragma once

#include <cstdlib>
#include <string>

namespace zv::build_settings {

inline constexpr const char* kStoreUrl = "https://zorvex.app/store";
inline constexpr const char* kSupportEmail = "support@zorvex.app";

inline constexpr const char* kStoreUrlVariable = "ZORVEX_STORE_URL";
inline constexpr const char* kSupportEmailVariable = "ZORVEX_SUPPORT_EMAIL";

// The value of environment variable `variable`, or `fallback` when it is unset or empty.
inline std::string FromEnvironment(const char* variable, const char* fallback) {
  const char* value = std::getenv(variable);
  return value && *value ? std::string(value) : std::string(fallback);
}

inline std::string StoreUrl() { return FromEnvironment(kStoreUrlVariable, kStoreUrl); }
inline std::string SupportEmail() { return FromEnvironment(kSupportEmailVariable, kSupportEmail); }

}  // namespace zv::build_settings
