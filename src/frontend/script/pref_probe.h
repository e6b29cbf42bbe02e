// Reads a settings-store key without knowing its type: ISettingsStore has no type query, so the
// type is found by reading with two different defaults (a stored value of the asked type
// returns the same answer both times). Used by the script's expect-pref and print-pref.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "frontend/script/script_command.h"
#include "platform/services/settings_store.h"

namespace zv {

struct StoredPref {
  PrefType type = PrefType::String;
  int intValue = 0;
  float floatValue = 0;
  std::string stringValue;

  // The value as text: decimal int, shortest round-trip float, or the raw string.
  std::string ValueText() const;
  // "int 3", "float 0.5" or "string \"abc\"", for error messages.
  std::string Describe() const;
  // Int: exact; float: `expected` parsed, equal within 1e-5 relative; string: exact.
  bool Matches(std::string_view expected) const;
};

// Empty when the key is missing (or holds no value of a known type).
std::optional<StoredPref> ProbePref(const ISettingsStore& store, std::string_view key);

}  // namespace zv
