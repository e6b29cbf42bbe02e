// Reading JSON data files safely: ReadJsonFile() refuses files larger than maxBytes and documents
// nested deeper than kMaxJsonDepth, reports parse errors as text and never throws. The Json*
// readers fetch one field of an object with a default for a missing field, a field of another
// type, or a value that is not an object (integers must also fit in int).
#pragma once

#include <cstddef>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace zv {

inline constexpr int kMaxJsonDepth = 64;

bool ReadJsonFile(const std::filesystem::path& path, nlohmann::json& out, std::string& error,
                  std::size_t maxBytes);

int JsonInt(const nlohmann::json& object, std::string_view key, int defaultValue = 0);
float JsonFloat(const nlohmann::json& object, std::string_view key, float defaultValue = 0.0f);
std::string JsonString(const nlohmann::json& object, std::string_view key,
                       std::string_view defaultValue = "");
bool JsonBool(const nlohmann::json& object, std::string_view key, bool defaultValue = false);
// The array stored under key, or an empty array.
const nlohmann::json& JsonArray(const nlohmann::json& object, std::string_view key);

}  // namespace zv
