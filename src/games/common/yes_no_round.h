// YesNoRound: the controller of a clocked training game in which each question is answered with
// one of two buttons (yes / no), an AnswerRound (answer_round.h: counters, question cycle, scoring,
// feedback, bests, round end and reset). btnYes / btnNo: ignored unless canClick; Right() when the
// answer matches YesIsRight(), else Wrong(); then the next GenLevel with canClick cleared.
// Main thread only.
#pragma once

#include "games/common/answer_round.h"

namespace zv {

class YesNoRound : public AnswerRound {
 public:
  void btnYes();
  void btnNo();

 protected:
  // Whether "yes" is the right answer to the question shown.
  virtual bool YesIsRight() const = 0;
};

}  // namespace zv
