// LanguageNameLabel: shows the chosen language ("cLanguage") by its own name on the Text of its
// object, shaped for display when the name is written right to left. Refresh() is called on its
// first activation and by GameManager::changemyLanguage. Main thread only.
#pragma once

#include <string>

#include "platform/core/object.h"

namespace zv {

class LanguageNameLabel : public Component {
 public:
  void Refresh();

 protected:
  void Start() override { Refresh(); }
};

// The own name of language `index`, ready to draw (right-to-left names shaped); "" when unknown.
std::string LanguageDisplayName(int index);

}  // namespace zv
