/*
 * Turns the text of a play script into a list of checked commands, or into one error message
 * naming the file and line. ParseScript cuts the source into lines and looks up the first word in
 * the command table, whose row says what arguments follow. A CommandParser made for that line then
 * reads them through a LineCursor, converting numbers and unescaping quoted text straight into the
 * command. Parsing stops at the first bad line, so a caller gets either the whole script or none
 * of it.
 */
#include "frontend/script/script_parser.h"

#include <climits>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "frontend/script/script_text.h"

namespace zv {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::optional<NavKey> NavKeyNamed(std::string_view name) {
  static constexpr std::pair<std::string_view, NavKey> kNames[] = {
      {"tab", NavKey::Tab},   {"shift-tab", NavKey::BackTab}, {"enter", NavKey::Enter}, {"backspace", NavKey::Backspace},
      {"left", NavKey::Left}, {"right", NavKey::Right},       {"up", NavKey::Up},       {"down", NavKey::Down},
  };
  for (const auto& [keyName, key] : kNames)
    if (keyName == name) return key;
  return std::nullopt;
}

// Carriage returns are stripped along with blanks, so files with CRLF line ends parse like those
// with LF. IsBlank itself leaves them out, so one in the middle of a line does not separate
// tokens.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (IsBlank(s.front()) || s.front() == '\r')) s.remove_prefix(1);
  while (!s.empty() && (IsBlank(s.back()) || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// Walks the arguments of one line.
class LineCursor {
 public:
  // Holds only a view, so the text of the line must outlive the cursor.
  explicit LineCursor(std::string_view line) : rest_(line) {}

  // The next blank-separated token; one that starts with '"' runs to its closing quote and is
  // unescaped. False at the end of the line (error left empty) or on a bad quoted token.
  bool Token(std::string& out, std::string& error) {
    SkipBlanks();
    // Returning with the error untouched is how callers tell the end of the line from a bad token;
    // they must pass in an empty error string.
    if (rest_.empty()) return false;
    size_t end = 0;
    if (rest_.front() == '"') {
      // The scan starts after the opening quote, and a backslash steps over the character behind
      // it, so an escaped quote does not end the token. In "a\"b" it visits 1, 2, 4 and stops at
      // 5. A backslash at the very end can carry it one past the size, which is why the check
      // below uses >=.
      end = 1;
      while (end < rest_.size() && rest_[end] != '"') end += rest_[end] == '\\' ? 2 : 1;
      if (end >= rest_.size()) {
        error = "unterminated quote";
        return false;
      }
      // Now one past the closing quote, so UnquoteText receives the token with both its quotes.
      // The next character must be a blank or the end of the line: "a"b is refused rather than
      // split in two.
      ++end;
      if (end < rest_.size() && !IsBlank(rest_[end])) {
        error = "text right after a closing quote";
        return false;
      }
      if (!UnquoteText(rest_.substr(0, end), out, error)) return false;
    } else {
      while (end < rest_.size() && !IsBlank(rest_[end])) ++end;
      // Taken literally: without a leading quote, backslashes and later quotes have no special
      // meaning.
      out.assign(rest_.substr(0, end));
    }
    // Reached only on success, so a bad token is not consumed.
    rest_.remove_prefix(end);
    return true;
  }

  // Everything left, trimmed (the line has no trailing blanks already).
  std::string_view Rest() {
    // Leaves the text in place; only the blanks before it are dropped.
    SkipBlanks();
    return rest_;
  }

 private:
  void SkipBlanks() {
    while (!rest_.empty() && IsBlank(rest_.front())) rest_.remove_prefix(1);
  }
  std::string_view rest_;
};

// How a command's arguments look after its name.
enum class Shape {
  None,         // quit
  Seconds,      // wait S
  FrameCount,   // frames N
  Path,         // tap PATH, expect-active PATH, ...
  Point,        // press X Y, ...
  Swipe,        // swipe X1 Y1 X2 Y2 SECONDS
  PointSteps,   // wheel X Y STEPS
  KeyName,      // key NAME (kScriptKeys)
  File,         // shot FILE
  PathText,     // expect-text PATH TEXT
  KeyValue,     // expect-pref KEY VALUE
  KeyTypeValue, // set-pref KEY TYPE VALUE
  Key,          // print-pref KEY
  OptionalPath, // dump [PATH]
};

// One row of the command table: the word in the script, the command it yields, the layout of its
// arguments and the line quoted in usage errors.
struct CommandInfo {
  std::string_view name;
  ScriptOp kind;
  Shape shape;
  std::string_view usage;
};

// Serves both directions, from word to command while parsing and from command to word in
// ScriptOpName. A new command needs a row here, and a new argument layout also needs a case in
// CommandParser::Parse.
constexpr CommandInfo kCommands[] = {
    {"wait", ScriptOp::Wait, Shape::Seconds, "wait SECONDS"},
    {"frames", ScriptOp::Frames, Shape::FrameCount, "frames N"},
    {"tap", ScriptOp::Tap, Shape::Path, "tap PATH"},
    {"press", ScriptOp::Press, Shape::Point, "press X Y"},
    {"drag", ScriptOp::Drag, Shape::Point, "drag X Y"},
    {"release", ScriptOp::Release, Shape::Point, "release X Y"},
    {"swipe", ScriptOp::Swipe, Shape::Swipe, "swipe X1 Y1 X2 Y2 SECONDS"},
    {"wheel", ScriptOp::Wheel, Shape::PointSteps, "wheel X Y STEPS"},
    {"key", ScriptOp::KeyBack, Shape::KeyName, "key back|space|tab|shift-tab|enter|backspace|left|right|up|down"},
    {"shot", ScriptOp::Shot, Shape::File, "shot FILE"},
    {"expect-text", ScriptOp::ExpectText, Shape::PathText, "expect-text PATH TEXT"},
    {"expect-active", ScriptOp::ExpectActive, Shape::Path, "expect-active PATH"},
    {"expect-inactive", ScriptOp::ExpectInactive, Shape::Path, "expect-inactive PATH"},
    {"expect-pref", ScriptOp::ExpectPref, Shape::KeyValue, "expect-pref KEY VALUE"},
    {"set-pref", ScriptOp::SetPref, Shape::KeyTypeValue, "set-pref KEY int|float|string VALUE"},
    {"print-pref", ScriptOp::PrintPref, Shape::Key, "print-pref KEY"},
    {"print-text", ScriptOp::PrintText, Shape::Path, "print-text PATH"},
    {"dump", ScriptOp::Dump, Shape::OptionalPath, "dump [PATH]"},
    {"quit", ScriptOp::Quit, Shape::None, "quit"},
};

const CommandInfo* FindCommand(std::string_view name) {
  for (const CommandInfo& info : kCommands)
    if (info.name == name) return &info;
  return nullptr;
}

// "A/B/C" or "//Name/B": no empty names.
bool ValidPath(std::string_view path) {
  if (path.substr(0, 2) == "//") path.remove_prefix(2);
  if (path.empty()) return false;
  size_t start = 0;
  while (true) {
    size_t slash = path.find('/', start);
    // Catches an empty name in any position. In "A//B" the second search starts at 2 and finds a
    // slash right there; in "A/" it starts at 2, which is already the end.
    if (slash == start || start == path.size()) return false;
    if (slash == std::string_view::npos) return true;
    start = slash + 1;
  }
}

// Parses the arguments of one command; false with `error` set on a bad line.
class CommandParser {
 public:
  // Keeps references to the table row and the command, so both must outlive the parser. Make a new
  // one for each line, since the cursor and the collected tokens are never reset.
  CommandParser(const CommandInfo& info, std::string_view args, ScriptCommand& command)
      : info_(info), cursor_(args), command_(command) {}

  bool Parse(std::string& error) {
    // Set before anything else because Fail writes through this pointer. The cases below depend on
    // && stopping at the first failure: tokens are indexed only once their count is known to be
    // right, and the first error is the one reported.
    error_ = &error;
    command_.kind = info_.kind;
    switch (info_.shape) {
      case Shape::None:
        return Tokens(0, 0);
      case Shape::Seconds:
        return Tokens(1, 1) && Seconds(tokens_[0]);
      case Shape::FrameCount:
        return Tokens(1, 1) && FrameCount(tokens_[0]);
      case Shape::Path:
      case Shape::OptionalPath:
        if (!Tokens(info_.shape == Shape::Path ? 1 : 0, 1)) return false;
        // Only the optional form gets here without a token; the target stays empty, which stands
        // for the whole tree.
        if (tokens_.empty()) return true;
        command_.target = tokens_[0];
        return CheckPath();
      case Shape::Point:
        return Tokens(2, 2) && Number(tokens_[0], command_.point.x) && Number(tokens_[1], command_.point.y);
      case Shape::Swipe:
        return Tokens(5, 5) && Number(tokens_[0], command_.point.x) && Number(tokens_[1], command_.point.y) &&
               Number(tokens_[2], command_.point2.x) && Number(tokens_[3], command_.point2.y) && Seconds(tokens_[4]);
      case Shape::PointSteps:
        return Tokens(3, 3) && Number(tokens_[0], command_.point.x) && Number(tokens_[1], command_.point.y) &&
               Number(tokens_[2], command_.steps);
      case Shape::KeyName:
        if (!Tokens(1, 1)) return false;
        // The kind already holds KeyBack from the table row, so "back" needs no assignment and
        // merely has to get past the last test.
        if (tokens_[0] == "space") command_.kind = ScriptOp::KeySpace;
        else if (std::optional<NavKey> nav = NavKeyNamed(tokens_[0])) {
          command_.kind = ScriptOp::KeyNav;
          command_.navKey = *nav;
        } else if (tokens_[0] != "back") {
          return Fail("key must be one of back, space, tab, shift-tab, enter, backspace, left, right, up, down (got '" +
                      tokens_[0] + "')");
        }
        return true;
      case Shape::File:
        // A file name takes the rest of the line, so blanks in it need no quotes: shot my
        // frame.png writes to "my frame.png".
        return RestValue(command_.target);
      case Shape::PathText:
        return Leading(command_.target) && CheckPath() && RestValue(command_.value);
      case Shape::KeyValue:
        return Leading(command_.target) && RestValue(command_.value);
      case Shape::KeyTypeValue:
        // The order follows the line, and the type must be known before PrefValue can convert the
        // text.
        return Leading(command_.target) && PrefTypeToken() && RestValue(command_.value) && PrefValue();
      case Shape::Key:
        if (!Tokens(1, 1)) return false;
        command_.target = tokens_[0];
        return true;
    }
    return Fail("unhandled command");
  }

 private:
  bool Fail(std::string message) {
    *error_ = std::move(message);
    return false;
  }
  // Like Fail, always returns false, so a caller can report and leave in one return statement.
  bool Usage() { return Fail("wrong number of arguments; usage: " + std::string(info_.usage)); }

  // Reads every remaining token; between min and max of them.
  bool Tokens(size_t min, size_t max) {
    std::string token, error;
    while (cursor_.Token(token, error)) tokens_.push_back(token);
    // Checked before the count, because a bad quote also ends the loop early and would otherwise
    // be reported as a wrong number of arguments.
    if (!error.empty()) return Fail(error);
    if (tokens_.size() < min || tokens_.size() > max) return Usage();
    return true;
  }
  // One token before a rest-of-line argument.
  bool Leading(std::string& out) {
    std::string error;
    if (cursor_.Token(out, error)) return true;
    // An empty error means the line ended too soon, which is a usage mistake; otherwise the token
    // itself was malformed.
    return error.empty() ? Usage() : Fail(error);
  }
  bool RestValue(std::string& out) {
    std::string_view rest = cursor_.Rest();
    // A missing argument is an error, but empty text can still be given as "", since the two
    // quotes make the rest non-empty.
    if (rest.empty()) return Usage();
    std::string error;
    if (!UnquoteText(rest, out, error)) return Fail(error);
    return true;
  }

  bool CheckPath() {
    if (ValidPath(command_.target)) return true;
    return Fail("bad path '" + command_.target + "' (names joined by '/', or '//Name/...')");
  }
  bool Number(const std::string& text, float& out) {
    if (ParseFloatText(text, out)) return true;
    return Fail("'" + text + "' is not a number");
  }
  bool Seconds(const std::string& text) {
    float seconds = 0;
    if (!Number(text, seconds)) return false;
    if (seconds < 0) return Fail("wait needs seconds >= 0 (got " + text + ")");
    // Rounds to the nearest frame: 0.5 s gives 30, 0.01 s gives 0.6 and so 1, and 0.004 s gives
    // 0.24 and so 0. The limit is tested while the value is still a double, because converting one
    // too large for an int is undefined.
    double frames = std::round(static_cast<double>(seconds) * 60.0);
    if (frames > INT_MAX) return Fail("wait " + text + " is too long");
    command_.frames = static_cast<int>(frames);
    return true;
  }
  bool FrameCount(const std::string& text) {
    if (!ParseIntText(text, command_.frames)) return Fail("'" + text + "' is not a whole number");
    if (command_.frames < 0) return Fail("frames needs a count >= 0 (got " + text + ")");
    return true;
  }
  bool PrefTypeToken() {
    std::string type;
    // Leading has already reported a missing or malformed token, so its message is left alone.
    if (!Leading(type)) return false;
    if (type == "int") command_.prefType = PrefType::Int;
    else if (type == "float") command_.prefType = PrefType::Float;
    else if (type == "string") command_.prefType = PrefType::String;
    else return Fail("set-pref type must be int, float or string (got '" + type + "')");
    return true;
  }
  bool PrefValue() {
    switch (command_.prefType) {
      case PrefType::Int:
        // The converted number is stored beside the text, which stays in value as it was written.
        if (ParseIntText(command_.value, command_.intValue)) return true;
        return Fail("'" + command_.value + "' is not an int");
      case PrefType::Float:
        return Number(command_.value, command_.floatValue);
      case PrefType::String:
        return true;
    }
    return true;
  }

  const CommandInfo& info_;
  LineCursor cursor_;
  ScriptCommand& command_;
  std::vector<std::string> tokens_;
  std::string* error_ = nullptr;
};

}  // namespace

std::string_view ScriptOpName(ScriptOp kind) {
  for (const CommandInfo& info : kCommands)
    if (info.kind == kind) return info.name;
  return "?";
}

std::optional<Script> ParseScript(std::string_view source, std::string fileName, std::string& error) {
  constexpr std::string_view kBom = "\xEF\xBB\xBF";
  // A UTF-8 byte order mark would otherwise become part of the first word and make that command
  // unknown.
  if (source.substr(0, kBom.size()) == kBom) source.remove_prefix(kBom.size());

  Script script;
  script.fileName = std::move(fileName);
  int lineNumber = 0;
  while (!source.empty()) {
    size_t newline = source.find('\n');
    std::string_view line = Trim(source.substr(0, newline));
    // A last line without a newline uses up the whole remainder, which ends the loop.
    source.remove_prefix(newline == std::string_view::npos ? source.size() : newline + 1);
    // Counted before blank lines and comments are skipped, so reported numbers match the file as
    // an editor shows it.
    ++lineNumber;
    // The line is already trimmed, so an indented '#' starts a comment too.
    if (line.empty() || line.front() == '#') continue;

    size_t nameEnd = 0;
    while (nameEnd < line.size() && !IsBlank(line[nameEnd])) ++nameEnd;
    std::string_view name = line.substr(0, nameEnd);
    // Prefixes the file and line, as in "play.txt:3: ...", and returns nullopt so that the loop
    // can return its result directly.
    auto fail = [&](const std::string& message) {
      error = script.fileName + ":" + std::to_string(lineNumber) + ": " + message;
      return std::nullopt;
    };
    const CommandInfo* info = FindCommand(name);
    if (!info) return fail("unknown command '" + std::string(name) + "'");

    ScriptCommand command;
    command.line = lineNumber;
    std::string message;
    // The arguments begin at the blank after the name, which the cursor skips. The command joins
    // the script only once it has parsed completely.
    if (!CommandParser(*info, line.substr(nameEnd), command).Parse(message)) return fail(message);
    script.commands.push_back(std::move(command));
  }
  return script;
}

}  // namespace zv
