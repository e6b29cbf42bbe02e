// Hint parts of a picture: the visiting order of one stroke (a trail of points) cut into
// kHintPartCount consecutive runs of nearly equal length; entry i of the trail is numbered i + 1.
// A point the stroke passes more than once carries one number per visit, so its label lists
// every unlocked number in ascending order ("2, 7"). Pure; any thread.
#pragma once

#include <string>
#include <vector>

#include "games/onegosketch/rules/picture.h"

namespace zv::onegosketch {

std::array<HintPart, kHintPartCount> MakeHintParts(const std::vector<int>& trail);

// The trail the parts reveal (points ordered by their numbers), or empty when the numbers are not
// exactly 1, 2, ... without gaps or repeats.
std::vector<int> TrailOfHints(const std::array<HintPart, kHintPartCount>& hints);

// The label of point `number` once `unlocked` parts (0..4) are revealed; empty when none names it.
std::string HintLabel(const Picture& picture, int unlocked, int number);

}  // namespace zv::onegosketch
