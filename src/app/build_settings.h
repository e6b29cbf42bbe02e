// Build settings of the app: the store-page link, the support address of the feedback mail, and
// the remote configuration (its https address, an optional CA bundle replacing the system CAs for
// self-hosting and tests, and whether the stored file is read instead of downloading).
// Each string has a compiled-in value and can be overridden at run time by an environment variable
// (ZORVEX_STORE_URL, ZORVEX_SUPPORT_EMAIL, ZORVEX_REMOTE_CONFIG_URL, ZORVEX_REMOTE_CONFIG_CA); an
// unset or empty variable keeps the compiled value. The URL opener service still applies its own
// policy to whatever is opened. Any thread.
#pragma once

#include <cstdlib>
#include <string>

namespace zv::build_settings {

inline constexpr const char* kStoreUrl = "https://zorvex.app/store";
inline constexpr const char* kSupportEmail = "support@zorvex.app";
inline constexpr const char* kRemoteConfigUrl = "https://config.zorvex.app/ZorvexRC_Android.json";
inline constexpr const char* kRemoteConfigCaFile = "";  // empty: the system CAs
inline constexpr bool kRemoteConfigLoadInternally = false;

inline constexpr const char* kStoreUrlVariable = "ZORVEX_STORE_URL";
inline constexpr const char* kSupportEmailVariable = "ZORVEX_SUPPORT_EMAIL";
inline constexpr const char* kRemoteConfigUrlVariable = "ZORVEX_REMOTE_CONFIG_URL";
inline constexpr const char* kRemoteConfigCaVariable = "ZORVEX_REMOTE_CONFIG_CA";

// The value of environment variable `variable`, or `fallback` when it is unset or empty.
inline std::string FromEnvironment(const char* variable, const char* fallback) {
  const char* value = std::getenv(variable);
  return value && *value ? std::string(value) : std::string(fallback);
}

inline std::string StoreUrl() { return FromEnvironment(kStoreUrlVariable, kStoreUrl); }
inline std::string SupportEmail() { return FromEnvironment(kSupportEmailVariable, kSupportEmail); }
inline std::string RemoteConfigUrl() {
  return FromEnvironment(kRemoteConfigUrlVariable, kRemoteConfigUrl);
}
inline std::string RemoteConfigCaFile() {
  return FromEnvironment(kRemoteConfigCaVariable, kRemoteConfigCaFile);
}

}  // namespace zv::build_settings
