// Language word lists: the check, the split and the case-insensitive lookup on any bytes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "localization/case_fold.h"
#include "localization/text_asset.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  if (!zv::CheckWordList(text).empty()) return 0;
  const std::vector<std::string> entries = zv::SplitWordList(text);
  if (entries.size() > zv::kMaxWordListEntries) __builtin_trap();
  for (const std::string& entry : entries) {
    if (entry.size() > zv::kMaxWordListEntryBytes) __builtin_trap();
    (void)zv::EqualsIgnoreCase(entry, entries.front());
  }
  return 0;
}
