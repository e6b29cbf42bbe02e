#include "platform/services/json_records.h"

#include <cstdint>
#include <fstream>
#include <limits>
#include <stdexcept>
#include <system_error>

namespace zv {
namespace {

const nlohmann::json* Field(const nlohmann::json& object, std::string_view key) {
  if (!object.is_object()) return nullptr;
  const auto it = object.find(key);
  return it == object.end() ? nullptr : &*it;
}

struct TooDeep : std::runtime_error {
  TooDeep() : std::runtime_error("JSON nested deeper than " + std::to_string(kMaxJsonDepth)) {}
};

}  // namespace

bool ReadJsonFile(const std::filesystem::path& path, nlohmann::json& out, std::string& error,
                  std::size_t maxBytes) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    error = path.string() + ": not a readable file";
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = path.string() + ": cannot open";
    return false;
  }
  // Read in chunks and stop one byte past the cap, whatever the file claims its size is.
  std::string text;
  char chunk[64 * 1024];
  while (in && text.size() <= maxBytes) {
    in.read(chunk, sizeof chunk);
    text.append(chunk, static_cast<std::size_t>(in.gcount()));
  }
  if (text.size() > maxBytes) {
    error = path.string() + ": larger than " + std::to_string(maxBytes) + " bytes";
    return false;
  }

  const nlohmann::json::parser_callback_t limitDepth =
      [](int depth, nlohmann::json::parse_event_t event, nlohmann::json&) {
        if (event == nlohmann::json::parse_event_t::object_start ||
            event == nlohmann::json::parse_event_t::array_start) {
          if (depth >= kMaxJsonDepth) throw TooDeep();
        }
        return true;
      };
  try {
    out = nlohmann::json::parse(text, limitDepth);
  } catch (const std::exception& e) {
    error = path.string() + ": " + e.what();
    return false;
  }
  error.clear();
  return true;
}

int JsonInt(const nlohmann::json& object, std::string_view key, int defaultValue) {
  const nlohmann::json* value = Field(object, key);
  if (value == nullptr) return defaultValue;
  if (value->is_number_unsigned()) {
    const auto number = value->get<std::uint64_t>();
    return number <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())
               ? static_cast<int>(number)
               : defaultValue;
  }
  if (value->is_number_integer()) {
    const auto number = value->get<std::int64_t>();
    return number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()
               ? static_cast<int>(number)
               : defaultValue;
  }
  return defaultValue;
}

float JsonFloat(const nlohmann::json& object, std::string_view key, float defaultValue) {
  const nlohmann::json* value = Field(object, key);
  if (value == nullptr || !value->is_number()) return defaultValue;
  const auto number = value->get<double>();
  const double limit = std::numeric_limits<float>::max();
  return number >= -limit && number <= limit ? static_cast<float>(number) : defaultValue;
}

std::string JsonString(const nlohmann::json& object, std::string_view key,
                       std::string_view defaultValue) {
  const nlohmann::json* value = Field(object, key);
  return value != nullptr && value->is_string() ? value->get<std::string>()
                                                : std::string(defaultValue);
}

bool JsonBool(const nlohmann::json& object, std::string_view key, bool defaultValue) {
  const nlohmann::json* value = Field(object, key);
  return value != nullptr && value->is_boolean() ? value->get<bool>() : defaultValue;
}

const nlohmann::json& JsonArray(const nlohmann::json& object, std::string_view key) {
  static const nlohmann::json kEmpty = nlohmann::json::array();
  const nlohmann::json* value = Field(object, key);
  return value != nullptr && value->is_array() ? *value : kEmpty;
}

}  // namespace zv
