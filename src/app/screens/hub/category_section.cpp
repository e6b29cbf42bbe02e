/*
 * Stacks a heading and a card grid in a section and fills the grid from the game catalog. The
 * heights set at creation are only starting values: the section and the grid each have a fitter
 * that takes over the height once layout runs. The returned struct hands the section and its
 * reorderable cards to the caller, which lists them for the remote ordering.
 */
#include "app/screens/hub/category_section.h"

#include <array>

#include "app/display/ipad_main_menu_size.h"
#include "app/screens/hub/game_card.h"
#include "app/screens/settings/settings_widgets.h"
#include "app/theme.h"
#include "localization/change_text.h"
#include "platform/core/scene.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/ui_factory.h"

namespace zv::hub_ui {

namespace {

constexpr float kHeadingHeight = 104;
constexpr float kGridSpacing = 36;

// Heading art per category, in HubCategory order.
constexpr std::array<const char*, kHubCategoryCount> kCategoryEmoji = {
    "\xF0\x9F\xA7\xA0",  // brain
    "\xE2\x9C\xA8",      // sparkles
    "\xE2\x9A\xA1",      // high voltage
    "\xF0\x9F\x8E\xAF",  // direct hit
    "\xE2\x9E\x97",      // division sign
};

void BuildHeading(GameObject* section, HubCategory category, const HubCategoryInfo& info, Color accent, float width) {
  GameObject* heading = section->GetScene().CreateObject("Heading", section);
  AddRect(heading, {0.5f, 1}, {0, 0}, {width, kHeadingHeight});
  Image* bubble = settings_ui::CreateDecor(heading, "Bubble", Visual::MakeShape(ShapeKind::RoundedRect, accent, 26),
                                           {0, 0.5f}, {4, 0}, {84, 84});
  // The category value indexes the emoji table directly, so a new category needs its entry at the
  // same position.
  settings_ui::CreateDecor(&bubble->Object(), "Art", Visual::MakeEmoji(kCategoryEmoji[static_cast<size_t>(category)]),
                           {0.5f, 0.5f}, {0, 0}, {54, 54});
  // The bubble ends at 4 + 84 = 88, so starting at 112 leaves a gap of 24.
  Text* title = CreateLabel(heading, "Title", info.title, theme::kHeadingSize, accent, {0, 0.5f}, {112, 0},
                            {width - 120, kHeadingHeight});
  title->alignment = TextAlign::MiddleLeft;
  title->bold = true;
}

GameObject* BuildGrid(GameObject* section, float width) {
  GameObject* grid = section->GetScene().CreateObject("Grid", section);
  AddRect(grid, {0.5f, 1}, {0, 0}, {width, kCardSize.y});
  auto* layout = grid->AddComponent<GridLayoutGroup>();
  layout->cellSize = kCardSize;
  // The column gap takes whatever two cards leave over, which puts them flush with both edges: the
  // hub's width of 984 gives 984 - 948 = 36, the same as the row gap. A width below 948 would make
  // it negative and the cards overlap.
  layout->spacing = {width - 2 * kCardSize.x, kGridSpacing};
  layout->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  layout->constraintCount = 2;
  auto* fitter = grid->AddComponent<ContentSizeFitter>();
  fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  grid->AddComponent<iPadMainMenuSize>();
  return grid;
}

}  // namespace

CategorySection BuildCategorySection(GameObject* content, GameManager& gm, HubCategory category,
                                     const HubCategoryInfo& info, float width) {
  const Color accent = theme::CategoryColor(info.colorIndex);
  GameObject* section = content->GetScene().CreateObject(info.key, content);
  AddRect(section, {0.5f, 1}, {0, 0}, {width, kHeadingHeight});
  auto* column = section->AddComponent<VerticalLayoutGroup>();
  column->spacing = 16;
  // Heading and grid take the section's width from the column.
  column->controlChildWidth = true;
  auto* fitter = section->AddComponent<ContentSizeFitter>();
  fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;

  BuildHeading(section, category, info, accent, width);
  GameObject* grid = BuildGrid(section, width);

  CategorySection built{section, {}};
  for (const HubGame& game : HubGames()) {
    if (game.category != category) continue;
    Button* card = BuildGameCard(grid, gm, game, accent);
    // Cards outside the remote list still appear in the grid; they are just not reported for
    // reordering. A category without games yields an empty grid and an empty list.
    if (game.inRemoteList) built.reorderable.push_back(&card->Object());
  }
  return built;
}

}  // namespace zv::hub_ui
