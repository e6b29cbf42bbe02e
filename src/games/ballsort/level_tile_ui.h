// zuballsort::LevelTileUI: one tile of the level list. It shows its level's number and marks from
// its view model (complete, lock, open-unselected) and raises Clicked(tile) when tapped; the level
// list (LevelsPanel) sets the selection marks and number colours. BuildLevelTile is the tile
// template: a square button with the number text `_txt` and the mark objects named after the
// fields. Main thread only.
#pragma once

#include "games/ballsort/rules/level_data.h"
#include "platform/core/object.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_event.h"

namespace zv::zuballsort {

class LevelTileUI : public Component {
 public:
  struct ViewModel {
    zuballsort::Level Level;
    bool Locked = true;
    bool UnLocked = false;
    bool Completed = false;
  };

  Ref<Text> _txt;
  Ref<GameObject> _completeMark, _lockMark, selectedMark, UnLockedUnSelectedMark, UnLockedSelectedMark;
  ViewModel _mViewModel;
  int id = 0;  // 1-based position in the list
  UiEvent<LevelTileUI&> Clicked;

  // Stores the model and shows the number, the complete / lock / open marks and the number colour
  // (green when completed, else the open colour); hides the selection marks.
  void SetViewModel(const ViewModel& model);
  // The tile's button handler: raises Clicked.
  void OnClick();
  void SetNumberColor(Color color);
};

// The tile template (a 200 x 200 button named "LevelTile").
GameObject* BuildLevelTile(GameObject* parent);

}  // namespace zv::zuballsort
