// Scripted play: `zorvex --script FILE` runs commands from FILE, one a line, advancing time in
// fixed 1/60 s frames, and exits 0 when every line ran and every expectation held, 1 at the
// first failure (line and what was found on standard error), 2 when a line cannot be parsed.
//
//   wait S | frames N          run round(S × 60) frames / N frames
//   tap PATH                   press and release at the centre of an active, visible object
//   press X Y | drag X Y | release X Y
//                              pointer at canvas design pixels from the top-left corner, y down
//   key back                   the back key
//   shot FILE                  write the current frame as a PNG
//   expect-text PATH TEXT      the object's Text/TextMesh text equals TEXT
//   expect-active PATH | expect-inactive PATH
//   expect-pref KEY VALUE | set-pref KEY int|float|string VALUE
//   print-pref KEY | print-text PATH    print KEY=VALUE / PATH=TEXT
//   dump [PATH]                the active tree (tree_dump.h)
//   quit                       stop (as does the end of the file)
//
// PATH: object names joined by '/' from the root, or "//Name/..." starting at the first active
// object of that name anywhere. A PATH or KEY with blanks can be written in double quotes.
// TEXT, VALUE and FILE are the rest of the line; wrapped in double quotes they are unescaped
// (\" \\ \n), so empty text or edge blanks can be written. '#' starts a comment only as the
// first non-blank character of a line.
//
// Parsing: script_parser.h; running: script_runner.h; object lookup: script_object.h.
#pragma once

#include "frontend/script/script_command.h"
#include "frontend/script/script_object.h"
#include "frontend/script/script_parser.h"
#include "frontend/script/script_runner.h"
#include "frontend/script/tree_dump.h"
