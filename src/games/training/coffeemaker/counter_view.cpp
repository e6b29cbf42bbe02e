/*
 * Builds a level's canvas objects and connects them to its Manager. BuildLevel creates the Manager
 * first and gives it the level's data, then adds order slots, machines and the pantry, whose
 * buttons call back into the Manager through weak references. Cups are not made here: a machine
 * only gets an empty spot that the Manager fills later. The file also supplies the liquid colours
 * and the puff that the Manager shows when a cup is thrown away.
 */
#include "games/training/coffeemaker/counter_view.h"

#include <algorithm>
#include <string>

#include "app/screens/settings/settings_widgets.h"
#include "app/theme.h"
#include "games/training/coffeemaker/manager.h"
#include "games/training/coffeemaker/order_manager.h"
#include "games/training/coffeemaker/rules/coffee_levels.h"
#include "hub/pop_in.h"
#include "localization/change_text.h"
#include "platform/anim/tween.h"
#include "platform/core/rect_transform.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_factory.h"

namespace zv::CoffeeMaker {

namespace {

// The width that the order slots, machines and pantry share. Item widths are worked out from it,
// so a fuller row gets narrower items instead of a wider row.
constexpr float kRowWidth = 1000;
constexpr float kGap = 20;
constexpr float kMaxMachineWidth = 260;
constexpr float kMachineHeight = 520;
constexpr float kMachineFromBottom = 800;  // the machines stand on the counter above the pantry
// The order row sits 360 above the middle: 600 below the top of a 1920-high canvas, and on taller
// screens it shares the extra height between the gap above it and the gap above the machines.
constexpr float kOrdersAboveMiddle = 360;
constexpr float kMaxSlotWidth = 230;
constexpr float kPantryFromBottom = 200;

const char* const kIconDrop = "\xEF\x81\x83";   // f043 tint
const char* const kIconAlert = "\xEF\x84\xAA";  // f12a exclamation
const Color kMachine = Color::Hex(0x4A5368);
const Color kMachineHead = Color::Hex(0x363C4A);
const Color kRecess = Color::Hex(0x2B303C);
const Color kTray = Color::Hex(0x9AA3B5);
const Color kLightOff = Color::Hex(0x5D6579);
const Color kCounter = Color::Hex(0xC8955F);
const Color kCounterEdge = Color::Hex(0xA8763F);

// Decoration lets taps through, so a picture lying over a button or a cup does not swallow the tap
// meant for it.
Image* Decor(GameObject* parent, std::string name, const Visual& visual, Vec2 anchor, Vec2 pos, Vec2 size) {
  Image* image = CreateImage(parent, std::move(name), visual, anchor, pos, size);
  image->raycastTarget = false;
  return image;
}
Image* Decor(GameObject* parent, std::string name, const Visual& visual, Vec2 pos, Vec2 size) {
  return Decor(parent, std::move(name), visual, {0.5f, 0.5f}, pos, size);
}

// Evenly spread centres of `count` items `width` wide with kGap between them.
float CentreX(int i, int count, float width) {
  // Centres lie symmetrically around 0. Four machines 235 wide get -382.5, -127.5, 127.5 and
  // 382.5, so the outer edges fall at -500 and 500, the full row width.
  return (static_cast<float>(i) - static_cast<float>(count - 1) / 2) * (width + kGap);
}

// Draws a grey lamp that stays visible and a coloured one over it that starts hidden. The coloured
// one is returned, so switching the light means showing or hiding that object.
GameObject* Light(GameObject* parent, std::string name, Vec2 pos, Color on, const char* icon) {
  // The name is read here before the next line moves it away, so these two lines cannot be
  // swapped.
  Decor(parent, name + "Off", Visual::MakeShape(ShapeKind::Circle, kLightOff), pos, {58, 58});
  Image* light = Decor(parent, std::move(name), Visual::MakeShape(ShapeKind::Circle, on), pos, {58, 58});
  light->shadow.enabled = true;
  light->shadow.color = on.WithAlpha(0.6f);
  light->shadow.offset = {0, 0};
  light->shadow.spread = 10;
  settings_ui::CreateGlyph(&light->Object(), "Icon", icon, 30, Color::White());
  light->Object().SetActive(false);
  return &light->Object();
}

// Returns the Filler record by which the Manager later finds this machine's lights, cup spot and
// button. `index` must equal the record's position in Manager::Fillers, because the button passes
// it to FillCup.
Filler BuildMachine(GameObject* parent, Manager& manager, int index, Vec2 pos, float width) {
  Scene& scene = parent->GetScene();
  GameObject* machine = scene.CreateObject("Filler" + std::to_string(index), parent);
  machine->AddComponent<RectTransform>()->SetAnchoredPosition(pos);
  machine->Rect()->SetSizeDelta({width, kMachineHeight});
  Filler filler;
  filler.root = machine;
  const float top = kMachineHeight / 2;
  Image* body = Decor(machine, "Body", Visual::MakeShape(ShapeKind::RoundedRect, kMachine, 34), {0, 0}, {width, kMachineHeight});
  body->shadow.enabled = true;
  body->shadow.spread = 10;
  Decor(machine, "Head", Visual::MakeShape(ShapeKind::RoundedRect, kMachineHead, 30), {0, top - 65}, {width, 130});
  Decor(machine, "Nozzle", Visual::MakeShape(ShapeKind::RoundedRect, kRecess, 8), {0, top - 145}, {56, 34});
  Decor(machine, "Recess", Visual::MakeShape(ShapeKind::RoundedRect, kRecess, 26), {0, -30}, {width - 28, 270});
  Decor(machine, "Tray", Visual::MakeShape(ShapeKind::RoundedRect, kTray, 10), {0, -150}, {width - 40, 22});
  filler.CorrectFill = Light(machine, "CorrectFill", {-width / 4, top - 62}, theme::kGood, theme::kIconCheck);
  filler.OverFill = Light(machine, "OverFill", {width / 4, top - 62}, theme::kBad, kIconAlert);

  // An empty holder for the cup. GenCups builds a cup under it and builds another when that one is
  // gone, so the machine itself is not rebuilt.
  GameObject* spot = scene.CreateObject("Cup", machine);
  spot->AddComponent<RectTransform>()->SetAnchoredPosition({0, -45});
  filler.Cup = spot;

  Button* button = theme::CreateIconButton(machine, "Button", kIconDrop, {0.5f, 0.5f}, {0, -212}, 104, theme::kPrimary,
                                           Color::White());
  // The Manager plays the click itself once it has accepted the tap, so a refused tap stays
  // silent.
  button->playClickSound = false;
  // There is nothing to pour yet. Manager::btnIngredient enables the button when the cup gets its
  // first ingredient.
  button->interactable = false;
  // The weak reference turns a late tap into a no-op if the Manager is already gone.
  button->AddListener([ref = Ref<Manager>(&manager), index] {
    if (ref) ref->FillCup(index);
  });
  filler.Button = button;
  return filler;
}

// Reads manager.level, so the level must be assigned before this call.
void BuildPantry(GameObject* root, Manager& manager) {
  const int count = static_cast<int>(manager.level.ingredients.size());
  Image* shelf = theme::CreateCard(root, "Pantry", {0.5f, 0}, {0, kPantryFromBottom}, {kRowWidth, 250}, 44);
  shelf->raycastTarget = false;
  // Buttons are at most 150 apart in width and shrink to fit inside the shelf with 20 to spare on
  // either side. Six ingredients give (960 - 100) / 6, about 143; five would give 176 and are
  // capped at 150.
  const float width = std::min(150.0f, (kRowWidth - 40 - kGap * static_cast<float>(count - 1)) / static_cast<float>(count));
  for (int i = 0; i < count; ++i) {
    // Two lookups: button i picks an entry of the level's list, and that entry is the index into
    // the table of all ingredients.
    const Ingredient& ingredient = Ingredients()[static_cast<size_t>(manager.level.ingredients[static_cast<size_t>(i)])];
    const Vec2 at{CentreX(i, count, width), 22};
    Button* button = theme::CreateIconButton(&shelf->Object(), "btnIngredient" + std::to_string(i), "", {0.5f, 0.5f}, at,
                                             std::min(width, 132.0f), Color::Hex(0xFFF4E6), theme::kInk);
    button->playClickSound = false;
    if (auto* face = button->Object().GetComponent<Image>()) face->visual.shape = ShapeKind::Circle;
    Decor(&button->Object(), "Picture", Visual::MakeEmoji(ingredient.glyph), {0, 0}, {78, 78});
    Text* label = CreateLabel(&shelf->Object(), std::string("Label") + std::to_string(i), ingredient.name, 30,
                              theme::kInkSoft, {0.5f, 0.5f}, {at.x, -84}, {width + kGap, 44});
    label->bestFit = true;
    label->raycastTarget = false;
    // Passes the position in the level's list, not the index into Ingredients(). Recipes and
    // orders count in the same way, so the two can be compared directly.
    button->AddListener([ref = Ref<Manager>(&manager), i] {
      if (ref) ref->btnIngredient(i);
    });
  }
}

}  // namespace

Color IngredientLiquid(int ingredient) {
  static const Color kLiquids[] = {Color::Hex(0x6F4E37), Color::Hex(0xEFE4CF), Color::Hex(0xC77B30),
                                   Color::Hex(0x4B2E1E), Color::Hex(0x9FD4EE), Color::Hex(0xE8A317)};
  // An index outside the table gets the ink colour instead of reading past its end. A new
  // ingredient needs its colour added here at the same position as in Ingredients().
  if (ingredient < 0 || ingredient >= static_cast<int>(std::size(kLiquids))) return theme::kInk;
  return kLiquids[ingredient];
}

void ShowThrownAway(GameObject& parent, const GameObject& cup) {
  // Goes through world space because the cup sits deep under its machine while the effect hangs
  // directly under `parent`. The cup must still exist here, so callers show the effect before
  // destroying it.
  const Vec2 at = parent.InverseTransformPoint(cup.TransformPoint({0, 0}));
  Scene& scene = parent.GetScene();
  GameObject* effect = scene.CreateObject("DelAnim", &parent);
  effect->AddComponent<RectTransform>()->SetAnchoredPosition(at);
  Visual ring = Visual::MakeShape(ShapeKind::Ring, theme::kBad);
  ring.ringThickness = 10;
  Image* burst = Decor(effect, "Burst", ring, {0, 0}, {160, 160});
  Tween::ScaleTo(&burst->Object(), 1.6f, 0.45f).SetEase(Ease::OutCubic);
  Image* puff = Decor(effect, "Puff", Visual::MakeEmoji("\xF0\x9F\x92\xA8"), {0, 10}, {130, 130});
  Tween::MoveLocalTo(&puff->Object(), Vec2{0, 90}, 0.5f).SetEase(Ease::OutCubic);
  // The fade is the longest of the three tweens (0.55 s against 0.45 and 0.5), so removing the
  // effect at its end cuts none of them short.
  Tween::FadeTreeTo(effect, 0, 0.55f).OnComplete([ref = Ref<GameObject>(effect)] {
    if (ref) Destroy(ref.Get());
  });
}

GameObject* BuildLevel(GameObject* parent, int index) {
  const auto levels = Levels();
  // An index out of range falls back to the nearest level: -1 gives the first, one past the end
  // gives the last. The table must hold at least one level.
  const CoffeeLevel& spec = levels[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(levels.size()) - 1))];
  Scene& scene = parent->GetScene();
  GameObject* root = scene.CreateObject("CoffeeMakerLevel", parent);
  root->AddComponent<RectTransform>()->Stretch();
  auto* manager = root->AddComponent<Manager>();
  // Keeps the index as passed, while the level data below comes from the clamped one.
  manager->levelIndex = index;
  // Must come before the slots, machines and pantry are built, since BuildPantry reads the
  // ingredient list from the Manager.
  manager->level = spec;
  // The whole level serves as the parent for effects and point pop-ups, so they outlive the cup
  // they belong to.
  manager->Cups = root;

  // The counter the machines stand on (images anchored at the bottom keep their pivot there).
  const float counterBottom = kMachineFromBottom - kMachineHeight / 2 - 30;
  // With counterBottom at 800 - 260 - 30 = 510, the 70-high counter reaches up to 580 while the
  // machines end at 540, so they overlap its upper part and seem to stand on it.
  Decor(root, "Counter", Visual::MakeShape(ShapeKind::RoundedRect, kCounter, 20), {0.5f, 0}, {0, counterBottom},
        {1080 + 80, 70});
  Decor(root, "CounterEdge", Visual::MakeShape(ShapeKind::Rect, kCounterEdge), {0.5f, 0}, {0, counterBottom - 14},
        {1080 + 80, 14});

  GameObject* orders = scene.CreateObject("Orders", root);
  orders->AddComponent<RectTransform>()->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  orders->Rect()->SetAnchoredPosition({0, kOrdersAboveMiddle});
  // Four slots would get 235 each and are capped at 230; five get (1000 - 80) / 5 = 184.
  const float slotWidth = std::min(kMaxSlotWidth, (kRowWidth - kGap * static_cast<float>(spec.slots - 1)) / static_cast<float>(spec.slots));
  // Slots are added in index order, because the Manager pairs Orders[i] with its own order data at
  // i. Its Start sizes that data from this list, so the slots must be in place by then.
  for (int i = 0; i < spec.slots; ++i)
    manager->Orders.push_back(BuildOrderSlot(orders, i, {CentreX(i, spec.slots, slotWidth), 0}, slotWidth));

  GameObject* machines = scene.CreateObject("Fillers", root);
  machines->AddComponent<RectTransform>()->SetAnchors({0.5f, 0}, {0.5f, 0});
  machines->Rect()->SetAnchoredPosition({0, kMachineFromBottom});
  const float width =
      std::min(kMaxMachineWidth, (kRowWidth - kGap * static_cast<float>(spec.machines - 1)) / static_cast<float>(spec.machines));
  // The push order makes a machine's index equal its place in Fillers, which FillCup and
  // CupManager::filler rely on.
  for (int i = 0; i < spec.machines; ++i)
    manager->Fillers.push_back(BuildMachine(machines, *manager, i, {CentreX(i, spec.machines, width), 0}, width));

  BuildPantry(root, *manager);
  AddPopIn(root, 0.92f, 0.25f);
  return root;
}

}  // namespace zv::CoffeeMaker
