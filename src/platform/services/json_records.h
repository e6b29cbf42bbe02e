// The one bounded JSON reader of the app, for every file it reads (levels, remote configuration):
// ParseBoundedJson() refuses a text larger than maxBytes, nested deeper than maxDepth (64 is ample
// for every format here), holding more than maxValues values in all or a string longer than
// maxStringBytes, checked in one linear pass before anything is built, so neither memory nor work
// (nor the stack) grows beyond the caps; ReadJsonFile() does the same
// for a regular file (bounded_file.h). Both report why in one short line that quotes at most a
// flat excerpt of the input, and never throw. The Json* readers fetch one field of an object with
// a default for a missing field, a field of another type, or a value that is not an object
// (integers must also fit in int); JsonExcerpt() names a value for a message without dumping it.
#pragma once

#include <cstddef>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace zv {

inline constexpr int kMaxJsonDepth = 64;

struct JsonLimits {
  std::size_t maxBytes = 1 << 20;
  int maxDepth = kMaxJsonDepth;
  std::size_t maxValues = 1 << 20;      // every comma, array and object counts once
  std::size_t maxStringBytes = 1 << 16;  // keys and string values
};

bool ParseBoundedJson(std::string_view text, const JsonLimits& limits, nlohmann::json& out,
                      std::string& error);
bool ReadJsonFile(const std::filesystem::path& path, nlohmann::json& out, std::string& error,
                  const JsonLimits& limits);
bool ReadJsonFile(const std::filesystem::path& path, nlohmann::json& out, std::string& error,
                  std::size_t maxBytes);

// A short flat description: a scalar as its (cut) JSON text, "an array of N values",
// "an object of N keys".
std::string JsonExcerpt(const nlohmann::json& value);

int JsonInt(const nlohmann::json& object, std::string_view key, int defaultValue = 0);
float JsonFloat(const nlohmann::json& object, std::string_view key, float defaultValue = 0.0f);
std::string JsonString(const nlohmann::json& object, std::string_view key,
                       std::string_view defaultValue = "");
bool JsonBool(const nlohmann::json& object, std::string_view key, bool defaultValue = false);
// The array stored under key, or an empty array.
const nlohmann::json& JsonArray(const nlohmann::json& object, std::string_view key);

}  // namespace zv
