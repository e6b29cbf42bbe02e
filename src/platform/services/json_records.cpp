#include "platform/services/json_records.h"

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <system_error>

#include "platform/services/bounded_file.h"

namespace zv {
namespace {

const nlohmann::json* Field(const nlohmann::json& object, std::string_view key) {
  if (!object.is_object()) return nullptr;
  const auto it = object.find(key);
  return it == object.end() ? nullptr : &*it;
}

// Thrown from the parser callback to stop at the first cap exceeded.
struct OverLimit : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace

bool ParseBoundedJson(std::string_view text, const JsonLimits& limits, nlohmann::json& out,
                      std::string& error) {
  if (text.size() > limits.maxBytes) {
    error = "larger than " + std::to_string(limits.maxBytes) + " bytes";
    return false;
  }
  std::size_t values = 0;
  using Event = nlohmann::json::parse_event_t;
  const nlohmann::json::parser_callback_t bound = [&](int depth, Event event,
                                                      nlohmann::json& parsed) {
    if (event == Event::object_start || event == Event::array_start) {
      if (depth >= limits.maxDepth) {
        throw OverLimit("nested deeper than " + std::to_string(limits.maxDepth));
      }
    }
    if (event == Event::object_start || event == Event::array_start || event == Event::value) {
      if (++values > limits.maxValues) {
        throw OverLimit("more than " + std::to_string(limits.maxValues) + " values");
      }
    }
    if ((event == Event::key || event == Event::value) && parsed.is_string() &&
        parsed.get_ref<const std::string&>().size() > limits.maxStringBytes) {
      throw OverLimit("a string longer than " + std::to_string(limits.maxStringBytes) + " bytes");
    }
    return true;
  };
  try {
    out = nlohmann::json::parse(text, bound);
  } catch (const nlohmann::json::parse_error& e) {
    // The parser's message quotes the token it stopped in, which may be huge: keep it short.
    error = "not JSON (at byte " + std::to_string(e.byte) + "): " + FlatExcerpt(e.what(), 120);
    return false;
  } catch (const std::exception& e) {
    error = FlatExcerpt(e.what(), 120);
    return false;
  }
  error.clear();
  return true;
}

bool ReadJsonFile(const std::filesystem::path& path, nlohmann::json& out, std::string& error,
                  const JsonLimits& limits) {
  std::optional<std::string> text = ReadRegularFile(path, limits.maxBytes, error);
  if (!text || !ParseBoundedJson(*text, limits, out, error)) {
    error = path.filename().string() + ": " + error;
    return false;
  }
  return true;
}

bool ReadJsonFile(const std::filesystem::path& path, nlohmann::json& out, std::string& error,
                  std::size_t maxBytes) {
  JsonLimits limits;
  limits.maxBytes = maxBytes;
  limits.maxValues = maxBytes;  // a value takes at least one byte
  limits.maxStringBytes = maxBytes;
  return ReadJsonFile(path, out, error, limits);
}

std::string JsonExcerpt(const nlohmann::json& value) {
  if (value.is_array()) return "an array of " + std::to_string(value.size()) + " values";
  if (value.is_object()) return "an object of " + std::to_string(value.size()) + " keys";
  if (value.is_string()) {
    return "\"" + FlatExcerpt(value.get_ref<const std::string&>(), 24) + "\"";
  }
  return FlatExcerpt(value.dump(), 24);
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
