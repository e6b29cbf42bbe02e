/*
 * Looks up scene objects by script path, falling back to a search that includes inactive ones, and
 * reads the text they show.
 */
#include "frontend/script/script_object.h"

#include "platform/ui/text.h"

namespace zv {

namespace {

GameObject* FindAnyNamed(GameObject& parent, std::string_view name, std::string_view rest) {
  for (size_t i = 0; i < parent.ChildCount(); ++i) {
    GameObject* child = parent.Child(i);
    if (child->Name() == name) {
      // A namesake under which the rest does not resolve is passed over, and the search goes on
      // inside it and then among its later siblings.
      GameObject* hit = rest.empty() ? child : child->Find(rest);
      if (hit) return hit;
    }
    if (GameObject* hit = FindAnyNamed(*child, name, rest)) return hit;
  }
  return nullptr;
}

}  // namespace

GameObject* FindScriptObject(Scene& scene, std::string_view path, bool allowInactive) {
  if (GameObject* hit = scene.Find(path)) return hit;
  if (!allowInactive || path.substr(0, 2) != "//") return nullptr;
  std::string_view rest = path.substr(2);
  size_t slash = rest.find('/');
  std::string_view name = rest.substr(0, slash);
  if (name.empty()) return nullptr;
  // "//A/B/C" splits into name "A" and rest "B/C". For "//A" there is no slash, and npos + 1 would
  // wrap to 0 and repeat the name as the rest, hence the separate case.
  return FindAnyNamed(*scene.Root(), name, slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1));
}

const std::string* ObjectText(const GameObject& object) {
  if (const Text* text = object.GetComponent<Text>()) return &text->GetText();
  if (const TextMesh* mesh = object.GetComponent<TextMesh>()) return &mesh->GetText();
  return nullptr;
}

}  // namespace zv
