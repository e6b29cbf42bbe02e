/*
 * Builds the object tree of a paged level menu and keeps its page dots up to date. BuildLevelPages
 * makes the pager first, then one scrollable grid per page, the dots and the button holder;
 * AttachLevelPages passes the results to the menu. No level buttons are made here: each page only
 * gets its index range and container, ready for GridInfo::TakeLevels. After that, LevelPageDots
 * polls the pager and lays out the dots when the target page changes.
 */
#include "games/common/level_menu/level_pages.h"

#include "games/common/level_menu/scroll_conflict_manager.h"
#include "platform/core/rect_transform.h"
#include "platform/render/rect_mask.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/ui_factory.h"

namespace zv {

namespace {

GameObject* RectObject(GameObject* parent, const std::string& name) {
  GameObject* o = parent->GetScene().CreateObject(name, parent);
  o->AddComponent<RectTransform>();
  return o;
}

// A page: a vertical scroll view over a centred grid; its content is the GridInfo's container.
GridInfo* BuildPage(GameObject* pagesContent, PagedSnapScroller& pager, int index, int levelCount,
                    const LevelPagesLayout& layout) {
  GameObject* page = RectObject(pagesContent, "Page" + std::to_string(index + 1));
  Image* catcher = page->AddComponent<Image>();  // catches drags between the tiles
  catcher->color = Color::Clear();
  page->AddComponent<RectMask2D>();
  auto* conflict = page->AddComponent<ScrollConflictManager>();
  conflict->ParentScrollRect = &pager;

  GameObject* content = RectObject(page, "Content");
  RectTransform* rt = content->Rect();
  // Anchored across the page's top edge with the pivot at the top, the content keeps its top in
  // place and grows downwards as rows are added.
  rt->SetAnchors({0, 1}, {1, 1});
  rt->SetPivot({0.5f, 1});
  rt->SetSizeDelta({0, 0});
  auto* grid = content->AddComponent<GridLayoutGroup>();
  grid->cellSize = {layout.cell, layout.cell};
  grid->spacing = {layout.gap, layout.gap};
  grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  grid->constraintCount = layout.columns;
  grid->childAlignment = TextAlign::UpperCenter;
  // Half a gap above the first row and below the last; the default gap of 34 gives 17 pixels.
  grid->padding.top = grid->padding.bottom = layout.gap * 0.5f;
  auto* fitter = content->AddComponent<ContentSizeFitter>();
  // The height follows the grid's preferred size, which is why the size delta above can start at
  // 0.
  fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;

  auto* scroll = page->AddComponent<ScrollRect>();
  scroll->content = content;
  scroll->horizontal = false;
  scroll->vertical = true;

  auto* info = page->AddComponent<GridInfo>();
  info->SetPage(index, layout.rows, layout.columns, levelCount);
  // TakeLevels parents buttons to this container, so they land in the grid and not directly on the
  // page.
  info->container = content;
  return info;
}

}  // namespace

LevelPages BuildLevelPages(GameObject* parent, Vec2 anchor, Vec2 pos, Vec2 size, int levelCount,
                           const LevelPagesLayout& layout) {
  LevelPages out;
  GameObject* root = RectObject(parent, "LevelPager");
  root->Rect()->Place(anchor, pos, size);
  Image* catcher = root->AddComponent<Image>();
  catcher->color = Color::Clear();
  root->AddComponent<RectMask2D>();
  GameObject* pagesContent = RectObject(root, "Pages");
  pagesContent->Rect()->SetAnchors({0, 0}, {0, 1});
  pagesContent->Rect()->SetPivot({0, 0.5f});
  pagesContent->Rect()->SetSizeDelta({size.x, 0});
  // The pager has to exist before the pages, because each page's ScrollConflictManager is given
  // its address.
  auto* pager = root->AddComponent<PagedSnapScroller>();
  pager->content = pagesContent;
  pager->horizontal = true;
  out.pager = pager;

  const int pageCount = PageCountFor(levelCount, layout.rows, layout.columns);
  // PageCountFor returns at least 1, so a levelCount of 0 still builds one empty page.
  for (int i = 0; i < pageCount; ++i) out.pages.emplace_back(BuildPage(pagesContent, *pager, i, levelCount, layout));

  // Dots centred under the pager.
  GameObject* dotsRow = RectObject(parent, "PageDots");
  // Centred 36 pixels below the pager's bottom edge (both rects have their pivot at `anchor`).
  const float bottom = pos.y - anchor.y * size.y;
  // The last term corrects for the row's own pivot. With anchor.y = 1 it adds 20, putting the
  // row's top 16 below the pager and its centre 36 below; with anchor.y = 0.5 it adds nothing.
  dotsRow->Rect()->Place(anchor, {pos.x, bottom - 36 + (anchor.y - 0.5f) * 40}, {size.x, 40});
  auto* dots = dotsRow->AddComponent<LevelPageDots>();
  dots->pager = pager;
  dots->dotOn = layout.dotOn;
  dots->dotOff = layout.dotOff;
  for (int i = 0; i < pageCount; ++i) {
    Image* dot = CreateImage(dotsRow, "Dot" + std::to_string(i + 1),
                             Visual::MakeShape(ShapeKind::RoundedRect, layout.dotOff, dots->dotSize * 0.5f));
    dot->raycastTarget = false;
    dots->dots.emplace_back(dot);
  }
  if (pageCount < 2) dotsRow->SetActive(false);

  GameObject* holder = RectObject(parent, "LevelButtons");
  // The holder is inactive, so buttons created in it stay out of sight until a page takes them.
  holder->SetActive(false);
  out.buttonsParent = holder;
  return out;
}

void AttachLevelPages(PuzzleLevelMenu& menu, const LevelPages& pages) {
  menu.gridPanel = pages.pages;
  menu.LevelButtonsParent = pages.buttonsParent;
  menu.levelPager = pages.pager;
}

void LevelPageDots::LateUpdate() {
  PagedSnapScroller* p = pager.Get();
  if (!p) return;
  const int page = p->TargetPage();
  // shown_ starts at -1, so page 0 also gets its first layout. Later changes to the colours,
  // dotSize or the dot list show only when the target page next changes.
  if (page == shown_) return;
  shown_ = page;
  const float wide = dotSize * 2.2f, gap = dotSize * 0.7f;
  // Starting at -gap cancels the gap added after the last dot. Three dots of 22 give 48.4 + 22 +
  // 22 + 2 × 15.4 = 123.2, so the row runs from -61.6 to 61.6.
  float total = -gap;
  for (size_t i = 0; i < dots.size(); ++i) total += (static_cast<int>(i) == page ? wide : dotSize) + gap;
  float x = -total * 0.5f;
  for (size_t i = 0; i < dots.size(); ++i) {
    Image* dot = dots[i].Get();
    if (!dot) continue;
    const bool on = static_cast<int>(i) == page;
    const float w = on ? wide : dotSize;
    dot->color = on ? dotOn : dotOff;
    // x is the dot's left edge, while the placement takes its centre, hence the added half width.
    dot->Object().Rect()->Place({0.5f, 0.5f}, {x + w * 0.5f, 0}, {w, dotSize});
    x += w + gap;
  }
}

}  // namespace zv
