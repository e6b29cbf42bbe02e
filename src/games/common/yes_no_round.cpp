/*
 * Each button turns a tap into a right-or-wrong verdict for Judge.
 */
#include "games/common/yes_no_round.h"

namespace zv {

void YesNoRound::btnYes() {
  if (canClick) Judge(YesIsRight());
}

void YesNoRound::btnNo() {
  if (canClick) Judge(!YesIsRight());
}

}  // namespace zv
