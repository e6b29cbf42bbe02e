/*
 * Turns round-history rows into CSV text and saves it. ExportHistory reads the rows from
 * settings.db in the data directory and passes them to HistoryCsv, which builds the whole document
 * in memory before a single write.
 */
#include "app/progress/history_csv.h"

#include <cstdio>
#include <fstream>
#include <system_error>

#include "platform/services/sqlite_settings_db.h"

namespace zv {

namespace {

void AppendText(std::string& out, const std::string& text) {
  out += '"';
  // The apostrophe goes inside the quotes, ahead of the text: =1+1 is written as "'=1+1".
  if (!text.empty() && (text[0] == '=' || text[0] == '+' || text[0] == '-' || text[0] == '@' || text[0] == '\t' ||
                        text[0] == '\r'))
    out += '\'';
  for (char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

std::string Decimal(float value, const char* format) {
  // The largest float has 39 digits before the point, so 64 bytes hold it with sign and two
  // decimals.
  char text[64];
  std::snprintf(text, sizeof text, format, static_cast<double>(value));
  return text;
}

}  // namespace

std::string HistoryCsv(const std::vector<RoundHistoryRow>& rows) {
  std::string out = "game,played_at,score,statistic,accuracy_percent,duration_seconds,language\r\n";
  for (const RoundHistoryRow& row : rows) {
    AppendText(out, row.game);
    out += ',';
    AppendText(out, row.playedAt);
    out += ',' + std::to_string(row.score) + ',' + std::to_string(row.stat) + ',' + Decimal(row.accuracy, "%.1f") +
           ',' + Decimal(row.durationSeconds, "%.2f") + ',';
    AppendText(out, row.language);
    out += "\r\n";
  }
  return out;
}

bool ExportHistory(const std::filesystem::path& dataDir, const std::filesystem::path& file, std::string& error) {
  const std::filesystem::path store = dataDir / "settings.db";
  std::vector<RoundHistoryRow> rows;
  std::error_code ec;
  if (std::filesystem::exists(store, ec)) {
    SqliteOpenFailure failure;
    std::unique_ptr<SqliteSettingsDb> db = SqliteSettingsDb::Open(store, SqliteOpenMode::ReadOnly, failure);
    if (!db) db = SqliteSettingsDb::Open(store, SqliteOpenMode::Immutable, failure);
    if (!db) {
      error = "cannot read " + store.string() + ": " + failure.message;
      return false;
    }
    rows = db->ReadHistory();
  }
  // Opened only after the history was read, so a failed read leaves an existing file untouched.
  // Binary mode keeps the CRLF endings as they are.
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  const std::string csv = HistoryCsv(rows);
  // Flushing here makes a late failure, such as a full disk, show up in the result instead of
  // being lost when the stream closes.
  if (!out || !out.write(csv.data(), static_cast<std::streamsize>(csv.size())) || !out.flush()) {
    error = "cannot write " + file.string();
    return false;
  }
  return true;
}

}  // namespace zv
