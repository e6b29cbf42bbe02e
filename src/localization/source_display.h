// Source entries whose key keeps the wording the screens and code look up, but which are shown in
// a corrected form: the youngest age range "> 10" (it means under ten) reads "< 10", and the Tower
// of Hanoi's "Nice Try ! Play Again to outperform your target" loses its stray space and capitals.
// Pure; any thread.
#pragma once

#include <string>

namespace zv {

// The shown form of `entry` when it is one of those keys (ignoring case), else `entry` itself.
std::string SourceDisplayForm(const std::string& entry);

}  // namespace zv
