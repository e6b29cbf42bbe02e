// The bills of Billing. A bill template gives the number of rows and answer buttons and the names
// and amounts that may appear. Composing a bill: the names and the amounts are shuffled, row i
// gets the i-th of each, and the total is their sum; a random row becomes the player's ("You"),
// its amount the missing one (`answer`); a random button shows it, the others show the shuffled
// amounts in order, less the first one equal to the answer. So a template that holds the answer's
// amount twice shows it on a second button, which is right as well. The template steps up after
// the 11th and the 21st answer of a round. Pure functions over the seeded Random; no scene.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace zv {
class Random;
}

namespace zv::Billing {

struct BillTemplate {
  int rows = 0;
  int buttons = 0;
  std::vector<std::string> names;  // at least `rows`
  std::vector<int> numbers;        // at least `rows` and at least `buttons`
};

// The three templates of a round, in order.
const std::array<BillTemplate, 3>& BillTemplates();
// The template of the bill shown after `levelID` answers: 0 up to 10, 1 up to 20, 2 beyond.
int TemplateIndex(int levelID);

struct BillRow {
  std::string name;
  int amount = 0;
};

struct Bill {
  std::vector<BillRow> rows;  // in the order shown, the player's row included with its true amount
  int you = 0;                // index of the player's row
  int total = 0;
  int answer = 0;              // the missing amount
  std::vector<int> choices;    // the amount of each answer button, in button order
};

// Composes a bill from `t` (missing names or amounts leave rows and buttons out).
Bill ComposeBill(const BillTemplate& t, Random& random);
// Whether a button showing `amount` is right.
inline bool IsRight(const Bill& bill, int amount) { return amount == bill.answer; }

}  // namespace zv::Billing
