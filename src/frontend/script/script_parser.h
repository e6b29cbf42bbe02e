// Parses a play script (see script.h for the language) into a Script, all lines up front so a
// bad line is reported before anything runs. Lines end with LF or CRLF; a leading UTF-8 byte
// order mark is ignored. A line whose first non-blank character is '#' is a comment; a '#'
// anywhere else is ordinary text (so `expect-text //Score #1` expects "#1"). Blank lines are
// skipped. Pure; no scene needed.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "frontend/script/script_command.h"

namespace zv {

// On failure returns nullopt and sets `error` to "FILE:LINE: message" for the first bad line.
std::optional<Script> ParseScript(std::string_view source, std::string fileName, std::string& error);

// The command word of `kind` as written in scripts ("expect-text").
std::string_view ScriptOpName(ScriptOp kind);

}  // namespace zv
