/*
 * Turns the argument list into one filled Options or the first UsageError met, and holds the help
 * text. A single pass over the arguments matches each name, and the local helpers flag and
 * needValue report trouble as an optional error that is checked at the end of every turn. Numbers
 * and sizes go through two strict helpers that must consume the whole text. Rules between options
 * are tested only after the loop, so the order of options on the command line does not matter, and
 * a repeated option keeps its last value.
 */
#include "frontend/command_line.h"

#include <charconv>
#include <limits>

namespace zv {

namespace {

// Accepts the text only if from_chars stops exactly at its end: "12" passes, "12x" stops at the x
// and fails, and leading spaces or a plus sign fail too. A value too large for T comes back as an
// error code, not wrapped. After a failure out may already hold a partial result, as 12 for "12x".
template <class T>
bool ParseNumber(const std::string& text, T& out) {
  if (text.empty()) return false;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

// Splits at the first x or X, so "540x960" gives 540 and 960, while "540x960x2" fails because
// "960x2" is not a number. The range test runs last, after w and h are written: "8x600" returns
// false but leaves 8 and 600 behind, so the caller must drop them.
bool ParseSize(const std::string& text, int& w, int& h) {
  size_t x = text.find_first_of("xX");
  if (x == std::string::npos) return false;
  return ParseNumber(text.substr(0, x), w) && ParseNumber(text.substr(x + 1), h) && w >= 16 &&
         h >= 16 && w <= 16384 && h <= 16384;
}

}  // namespace

std::variant<Options, UsageError> ParseCommandLine(const std::vector<std::string>& args) {
  Options options;
  for (size_t i = 0; i < args.size(); ++i) {
    std::string name = args[i];
    std::optional<std::string> inlineValue;
    // The rfind from position 0 is a prefix test. Only names starting with two dashes are split,
    // and at the first equals sign, so "--script=a=b" yields the value "a=b", while "-h=1" stays
    // whole and ends up unknown.
    if (size_t eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
      inlineValue = name.substr(eq + 1);
      name = name.substr(0, eq);
    }
    auto flag = [&](bool& target) -> std::optional<UsageError> {
      if (inlineValue) return UsageError{name + " takes no value"};
      target = true;
      return std::nullopt;
    };
    std::string value;
    // An inline value wins, even an empty one. Otherwise the index moves on so that the loop does
    // not read the value again as an option; the next argument is taken as it stands, even if it
    // begins with dashes.
    auto needValue = [&]() -> std::optional<UsageError> {
      if (inlineValue) {
        value = *inlineValue;
      } else if (i + 1 < args.size()) {
        value = args[++i];
      } else {
        return UsageError{name + " needs a value"};
      }
      return std::nullopt;
    };

    std::optional<UsageError> error;
    if (name == "--help" || name == "-h") {
      error = flag(options.help);
    } else if (name == "--version") {
      error = flag(options.version);
    } else if (name == "--headless") {
      error = flag(options.headless);
    } else if (name == "--dump-tree") {
      error = flag(options.dumpTree);
    } else if (name == "--data-dir") {
      // The assignment inside the condition is intended: the block runs only when a value was
      // obtained. "--data-dir=" does deliver an empty value, which is refused because an empty
      // dataDir already means the default folder.
      if (!(error = needValue())) {
        if (value.empty()) error = UsageError{"--data-dir needs a folder"};
        options.dataDir = value;
      }
    } else if (name == "--seed") {
      std::uint32_t seed = 0;
      // The short circuit keeps the "needs a value" message from being replaced by the number
      // message. Parsing into an unsigned 32-bit value rejects both "-1" and "4294967296".
      if (!(error = needValue()) && !ParseNumber(value, seed))
        error = UsageError{"--seed needs a whole number from 0 to 4294967295, not '" + value + "'"};
      options.seed = seed;
    } else if (name == "--size") {
      if (!(error = needValue()) && !ParseSize(value, options.width, options.height))
        error = UsageError{"--size needs WIDTHxHEIGHT (16 to 16384 each), not '" + value + "'"};
    } else if (name == "--frames") {
      long frames = 0;
      // The type is signed, so "-1" parses and needs its own test. Zero is accepted, and since
      // frames is optional it still counts as given in the checks below.
      if (!(error = needValue()) && (!ParseNumber(value, frames) || frames < 0))
        error = UsageError{"--frames needs a whole number of frames, not '" + value + "'"};
      options.frames = frames;
    } else if (name == "--script") {
      if (!(error = needValue())) {
        if (value.empty()) error = UsageError{"--script needs a file"};
        options.script = value;
      }
    } else if (name == "--remote-config-url") {
      if (!(error = needValue())) {
        if (value.empty()) error = UsageError{"--remote-config-url needs an address"};
        options.remoteConfigUrl = value;
      }
    } else if (name == "--remote-config-ca") {
      if (!(error = needValue())) {
        if (value.empty()) error = UsageError{"--remote-config-ca needs a file"};
        options.remoteConfigCa = value;
      }
    } else if (name == "--export-history") {
      if (!(error = needValue())) {
        if (value.empty()) error = UsageError{"--export-history needs a file"};
        options.exportHistory = value;
      }
    } else {
      // Reports the argument as typed, including any part after the equals sign; no value was
      // consumed on this branch, so i still points at it.
      error = UsageError{"unknown option '" + args[i] + "'"};
    }
    // Values stored by a failing branch never get out, because Options is abandoned here.
    if (error) return *error;
  }
  // These three modes skip the checks below, so "--headless --help" is fine. A bad option anywhere
  // in the list has still failed in the loop.
  if (options.help || options.version || !options.exportHistory.empty()) return options;
  if (options.frames && !options.script.empty())
    return UsageError{"--frames and --script cannot be used together"};
  // Without a window no events are pumped, so nothing could end an unbounded run; a frame count or
  // a script has to.
  if (options.headless && !options.frames && options.script.empty())
    return UsageError{"--headless needs --frames N or --script FILE"};
  return options;
}

// One literal joined from adjacent pieces. The default sizes repeat the numbers in Options::Width
// and Options::Height and must be changed along with them.
std::string UsageText() {
  return "usage: zorvex [options]\n"
         "\n"
         "Zorvex: short training games for memory, attention, arithmetic and reaction.\n"
         "\n"
         "options:\n"
         "  --help            show this text and exit\n"
         "  --version         print the version and exit\n"
         "  --data-dir DIR    keep settings and progress in DIR\n"
         "                    (default: $XDG_DATA_HOME/zorvex or ~/.local/share/zorvex)\n"
         "  --seed N          seed the random source with N (default: the clock)\n"
         "  --headless        no window: draw into memory with the software renderer\n"
         "                    (needs --frames or --script)\n"
         "  --size WxH        window size (default 540x960) or headless frame size\n"
         "                    (default 1080x1920)\n"
         "  --frames N        run N frames, then exit\n"
         "  --script FILE     run the commands in FILE, then exit; frames advance by 1/60 s\n"
         "  --dump-tree       print the active object tree when exiting\n"
         "  --export-history FILE.csv\n"
         "                    write every recorded round to FILE.csv (UTF-8) and exit\n"
         "  --remote-config-url URL\n"
         "                    fetch the game-order configuration from URL (https only;\n"
         "                    default: $ZORVEX_REMOTE_CONFIG_URL or the built-in address)\n"
         "  --remote-config-ca FILE\n"
         "                    trust only the CA certificates in the PEM FILE for that fetch\n"
         "                    (default: $ZORVEX_REMOTE_CONFIG_CA or the system CAs)\n"
         "\n"
         "script commands, one a line ('#' at the start of a line is a comment):\n"
         "  wait S | frames N               run S seconds / N frames\n"
         "  tap PATH                        tap the centre of an active, visible object\n"
         "  press X Y | drag X Y | release X Y\n"
         "                                  pointer at canvas pixels (1080x1920, top-left)\n"
         "  key back                        the back key\n"
         "  shot FILE                       write the current frame as a PNG\n"
         "  expect-text PATH TEXT           the object's text equals TEXT\n"
         "  expect-active PATH | expect-inactive PATH\n"
         "  expect-pref KEY VALUE           the stored value equals VALUE\n"
         "  set-pref KEY int|float|string VALUE\n"
         "  print-pref KEY | print-text PATH\n"
         "  dump [PATH]                     print the active tree with texts and rects\n"
         "  quit                            stop\n"
         "PATH: names joined by '/' from the root, or '//Name/...' for the first active\n"
         "object of that name anywhere. TEXT may be in double quotes (\\\" \\\\ \\n).\n"
         "\n"
         "exit status: 0 success, 1 a failed expectation or a failed run, 2 a usage error\n"
         "(a bad option or a bad script line).\n"
         "\n"
         "keys: Escape is the back key, F11 toggles full screen.\n";
}

}  // namespace zv
