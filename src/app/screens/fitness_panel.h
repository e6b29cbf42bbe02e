// The fitness test's screens: the FitnessManager (on an always-active object "FitnessManager"
// under the hub root), the hub's way into the test (the pill "btnFitnessTest" on the hub header's
// second row, in place of its subtitle while the test is pending; build it after the hub screen),
// and on the overlay canvas FitnessTestPanel (the
// three tests with their icons, start, skip and close buttons) holding the start panel of each
// test, SkipFitnessPanel, TestCompletePanel and ResultPanel with its three bars. Build it before
// the rating panel, which shows over the test-complete panel. Labels are source texts. Main
// thread only.
#pragma once

namespace zv {

class GameManager;
class GameObject;

void BuildFitnessTest(GameObject* overlay, GameObject* hubRoot, GameManager& gm);

}  // namespace zv
