/*
 * Finds out which type a stored preference has, then prints it or compares it with text from a
 * script. ProbePref fills in the type and the one matching value field, and the StoredPref methods
 * switch on that type, leaving the other fields unread.
 */
#include "frontend/script/pref_probe.h"

#include <algorithm>
#include <cmath>

#include "frontend/script/script_text.h"

namespace zv {

std::string StoredPref::ValueText() const {
  switch (type) {
    case PrefType::Int: return std::to_string(intValue);
    case PrefType::Float: return FormatFloat(floatValue);
    case PrefType::String: return stringValue;
  }
  return {};
}

std::string StoredPref::Describe() const {
  switch (type) {
    case PrefType::Int: return "int " + ValueText();
    case PrefType::Float: return "float " + ValueText();
    case PrefType::String: return "string \"" + EscapeText(stringValue) + "\"";
  }
  return {};
}

bool StoredPref::Matches(std::string_view expected) const {
  switch (type) {
    case PrefType::Int: {
      int want = 0;
      return ParseIntText(expected, want) && want == intValue;
    }
    case PrefType::Float: {
      float want = 0;
      if (!ParseFloatText(expected, want)) return false;
      double a = want, b = floatValue;
      // The tolerance scales with the larger magnitude: near 100 it is about 0.001, so 100.0005
      // matches 100. An expected 0 matches only a stored 0, which passes because the comparison
      // includes equality.
      return std::fabs(a - b) <= 1e-5 * std::max(std::fabs(a), std::fabs(b));
    }
    case PrefType::String:
      return expected == stringValue;
  }
  return false;
}

std::optional<StoredPref> ProbePref(const ISettingsStore& store, std::string_view key) {
  if (!store.HasKey(key)) return std::nullopt;
  StoredPref pref;
  // A stored int 1 answers 1 to both reads, whereas a key of another type echoes 1 and then 2 and
  // falls through to the next test.
  if (int v = store.GetInt(key, 1); v == store.GetInt(key, 2)) {
    pref.type = PrefType::Int;
    pref.intValue = v;
  } else if (float f = store.GetFloat(key, 1.0f); f == store.GetFloat(key, 2.0f)) {
    pref.type = PrefType::Float;
    pref.floatValue = f;
  } else if (std::string s = store.GetString(key, "\x01"); s == store.GetString(key, "\x02")) {
    pref.type = PrefType::String;
    pref.stringValue = std::move(s);
  } else {
    return std::nullopt;
  }
  return pref;
}

}  // namespace zv
