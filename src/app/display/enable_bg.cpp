/*
 * Activates a linked object from OnEnable, skipping an empty link.
 */
#include "app/display/enable_bg.h"

namespace zv {

void EnableBg::OnEnable() {
  if (GameObject* background = bg.Get()) background->SetActive(true);
}

}  // namespace zv
