// The rules every game's screens keep once a level is solved (shared so new games inherit them):
//   - its play controls are inert: LockPlayControls puts a non-interactable CanvasGroup on each
//     control (buttons under it ignore clicks) until UnlockPlayControls or the screen is rebuilt;
//   - a panel's buttons act once until the panel has been hidden and shown again: ActOncePerShow
//     marks the panel (platform/ui/acts_once_per_show.h).
#pragma once

#include <vector>

#include "platform/core/ref.h"
#include "platform/core/object.h"

namespace zv {

void LockPlayControls(const std::vector<Ref<GameObject>>& controls);
void UnlockPlayControls(const std::vector<Ref<GameObject>>& controls);
// `buttons` empty: every button of the panel.
void ActOncePerShow(GameObject& panel, std::vector<Ref<GameObject>> buttons = {});

}  // namespace zv
