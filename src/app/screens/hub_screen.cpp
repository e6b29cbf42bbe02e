#include "app/screens/hub_screen.h"

#include "app/game_catalog.h"
#include "app/game_manager.h"
#include "app/screens/hub/category_section.h"
#include "app/screens/hub/hub_header.h"
#include "app/theme.h"
#include "hub/games_positioning_by_server.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/ui_factory.h"

namespace zv {

namespace {

constexpr float kSidePadding = 48;
constexpr float kSectionSpacing = 56;

// The game list of `positioning` that holds the reorderable buttons of `category`.
std::vector<Ref<GameObject>>& GamesList(GamesPositioningByServer& positioning, HubCategory category) {
  switch (category) {
    case HubCategory::Memory: return positioning.MemoryGamesList;
    case HubCategory::NewGames: return positioning.NewGamesList;
    case HubCategory::Speed: return positioning.SpeedGamesList;
    case HubCategory::Focus: return positioning.FocusGamesList;
    case HubCategory::Maths: break;
  }
  return positioning.MathGamesList;
}

ScrollRect* BuildGamesScroller(GameObject* mainMenu) {
  ScrollRect* scroller = CreateScrollView(mainMenu, "GamesScroller", {0.5f, 0}, {0, 0}, {1080, 1080}, false, true);
  // From under the header to the bottom of the window, however tall.
  RectTransform* rt = scroller->Object().Rect();
  rt->SetAnchors({0, 0}, {1, 1});
  rt->SetOffsets({0, 0}, {0, -hub_ui::kHeaderHeight});
  scroller->decelerationRate = 0.14f;
  scroller->elasticity = 0.12f;
  GameObject* content = scroller->content.Get();
  auto* column = content->AddComponent<VerticalLayoutGroup>();
  column->padding = {kSidePadding, kSidePadding, 44, 120};
  column->spacing = kSectionSpacing;
  column->controlChildWidth = true;
  auto* fitter = content->AddComponent<ContentSizeFitter>();
  fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  // Scrolling is switched on by GameManager when it first becomes active.
  scroller->SetEnabled(false);
  return scroller;
}

// Lays the list out at once (parents first), so it is in place before the first frame.
void LayoutTree(GameObject* root) {
  for (LayoutGroup* group : root->GetComponentsInChildren<LayoutGroup>(true)) {
    if (auto* fitter = group->GetComponent<ContentSizeFitter>()) fitter->Fit();
    group->LayoutNow();
  }
}

}  // namespace

GameObject* BuildHubScreen(GameObject* parent, GameManager& gm) {
  Image* background = CreatePanel(parent, "MainMenu", theme::kBackground);
  background->raycastTarget = false;
  GameObject* mainMenu = &background->Object();
  gm.MainMenu = mainMenu;

  gm.colors.clear();
  for (int i = 0; i < theme::kCategoryCount; ++i) gm.colors.push_back(theme::CategoryColor(i));

  ScrollRect* scroller = BuildGamesScroller(mainMenu);
  gm.GamesScroller = scroller;
  hub_ui::BuildHubHeader(mainMenu, gm);  // after the list, so it draws over it

  auto* positioning = mainMenu->AddComponent<GamesPositioningByServer>();
  GameObject* content = scroller->content.Get();
  const float width = 1080 - 2 * kSidePadding;
  const auto categories = HubCategories();
  for (size_t i = 0; i < categories.size(); ++i) {
    const auto category = static_cast<HubCategory>(i);
    hub_ui::CategorySection built = hub_ui::BuildCategorySection(content, gm, category, categories[i], width);
    positioning->CategoryList.emplace_back(built.section);
    for (GameObject* card : built.reorderable) GamesList(*positioning, category).emplace_back(card);
  }
  LayoutTree(content);
  return mainMenu;
}

}  // namespace zv
