/*
 * Text passes a size check, then a character scan, then the parser, so a document over a cap is
 * refused before a tree is built. The file readers put a bounded read in front and prefix a
 * failure with the file name. The field readers share Field() for the lookup and fall back to the
 * caller's default, so a caller need not check the type of the value first.
 */
#include "platform/services/json_records.h"

#include <cstdint>
#include <limits>
#include <system_error>

#include "platform/services/bounded_file.h"

namespace zv {
namespace {

// The pointer aims into object, so it must not be kept beyond that object's life or across a
// change to it.
const nlohmann::json* Field(const nlohmann::json& object, std::string_view key) {
  if (!object.is_object()) return nullptr;
  const auto it = object.find(key);
  return it == object.end() ? nullptr : &*it;
}

// Checks the caps in one linear pass over the text, before the parser builds anything: nesting,
// values (every comma, array and object counts one, so arrays and objects of n entries count
// about n) and the raw length of every string. Malformed text is left to the parser.
std::string CheckShape(std::string_view text, const JsonLimits& limits) {
  int depth = 0;
  // Starts at 1 for the top-level value. [1,2,3] adds one for the bracket and two for the commas,
  // giving 4: the array and its three entries.
  std::size_t values = 1;
  for (std::size_t i = 0; i < text.size(); ++i) {
    switch (text[i]) {
      case '"': {
        // Leaves i on the closing quote, which the outer ++i skips. An escape advances two bytes,
        // so \" does not end the string; a lone backslash at the end can push i past size(), where
        // both loop conditions still stop.
        const std::size_t start = ++i;
        while (i < text.size() && text[i] != '"') i += text[i] == '\\' ? 2 : 1;
        if (i - start > limits.maxStringBytes) {
          return "a string longer than " + std::to_string(limits.maxStringBytes) + " bytes";
        }
        break;
      }
      case '[':
      case '{':
        // With a cap of 64 the 64th open bracket passes and the 65th is refused. The bracket then
        // falls through to be counted as a value too.
        if (++depth > limits.maxDepth) return "nested deeper than " + std::to_string(limits.maxDepth);
        [[fallthrough]];
      case ',':
        if (++values > limits.maxValues) {
          return "more than " + std::to_string(limits.maxValues) + " values";
        }
        break;
      case ']':
      case '}':
        --depth;
        break;
      default:
        break;
    }
  }
  return {};
}

}  // namespace

// out is assigned after the whole text has parsed, so a failure leaves its former value in place.
bool ParseBoundedJson(std::string_view text, const JsonLimits& limits, nlohmann::json& out,
                      std::string& error) {
  if (text.size() > limits.maxBytes) {
    error = "larger than " + std::to_string(limits.maxBytes) + " bytes";
    return false;
  }
  // An empty result means the caps hold, and it also clears what an earlier call left in error.
  error = CheckShape(text, limits);
  if (!error.empty()) return false;
  try {
    out = nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& e) {
    // The parser's message quotes the token it stopped in, which may be long: keep it short.
    error = "not JSON (at byte " + std::to_string(e.byte) + "): " + FlatExcerpt(e.what(), 120);
    return false;
  } catch (const std::exception& e) {
    // Takes what is not a parse_error, such as the library's out_of_range for a number like 1e999,
    // or std::bad_alloc.
    error = FlatExcerpt(e.what(), 120);
    return false;
  }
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
  // Ties the value and string caps to the byte cap, while nesting keeps its default limit.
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
  // Arrays, objects and strings have returned above, so dump() does not serialise a large tree
  // just to cut it to 24.
  return FlatExcerpt(value.dump(), 24);
}

int JsonInt(const nlohmann::json& object, std::string_view key, int defaultValue) {
  const nlohmann::json* value = Field(object, key);
  if (value == nullptr) return defaultValue;
  // The unsigned test must come first, because is_number_integer() is true for unsigned values as
  // well: 18446744073709551615 read as int64_t would become -1 and pass the range check below.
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
  // A float such as 3.0 ends here too; it is not converted to an int.
  return defaultValue;
}

float JsonFloat(const nlohmann::json& object, std::string_view key, float defaultValue) {
  const nlohmann::json* value = Field(object, key);
  if (value == nullptr || !value->is_number()) return defaultValue;
  const auto number = value->get<double>();
  // The range is tested in double, since converting a double outside the float range is undefined;
  // 1e39 therefore gives the default.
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
  // Static, so that the returned reference outlives the call. A found array instead belongs to
  // object and is valid no longer than it.
  static const nlohmann::json kEmpty = nlohmann::json::array();
  const nlohmann::json* value = Field(object, key);
  return value != nullptr && value->is_array() ? *value : kEmpty;
}

}  // namespace zv
