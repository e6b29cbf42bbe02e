// The round history as CSV (RFC 4180): a header row, then one round per row, UTF-8, lines ending
// in CRLF. Text fields are always quoted with inner quotes doubled; a text field starting with
// '=', '+', '-', '@', a tab or a carriage return gets a leading apostrophe, so a spreadsheet shows
// it as text instead of running it as a formula.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/services/round_history.h"

namespace zv {

std::string HistoryCsv(const std::vector<RoundHistoryRow>& rows);

// Reads the history of the settings file in `dataDir` (read-only: nothing is created or migrated;
// no file means no rounds) and writes it to `file`. False with `error` set when the file cannot be
// read or written.
bool ExportHistory(const std::filesystem::path& dataDir, const std::filesystem::path& file, std::string& error);

}  // namespace zv
