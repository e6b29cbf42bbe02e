/*
 * Walks one dropdown through its whole life: open, pick an item, close, dismiss by the blocker,
 * and set from code. The open list and the blocker are separate scene objects that exist only
 * while it is expanded, so the test looks them up by name.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/ui_factory.h"
#include "ui_test_support.h"

using namespace zv;
using zv::testing_ui::UiTest;

TEST_F(UiTest, DropdownSelectsThroughItsItems) {
  // The literal is split after \xA7 because the 'a' that follows is a hex digit and would be read
  // as part of the escape.
  Dropdown* dd = CreateDropdown(canvas, "Language", {"English", "Deutsch", "<b>Fran\xC3\xA7" "ais</b>"}, {0.5f, 0.5f},
                                {0, 300}, {600, 100});
  std::vector<int> seen;
  dd->onValueChanged.AddListener([&](int v) { seen.push_back(v); });
  Text* caption = dd->captionText.Get();
  EXPECT_EQ(caption->GetText(), "English");

  PointerEvent ev;
  ASSERT_TRUE(dd->OnPointerClick(ev));
  ASSERT_TRUE(dd->IsExpanded());
  GameObject* list = dd->ListObject();
  EXPECT_EQ(list->Parent(), canvas);
  EXPECT_EQ(canvas->Child(canvas->ChildCount() - 1), list);  // on top of everything
  Rect listBounds = list->Rect()->WorldBounds();
  // The dropdown is centred at y 300 and 100 high, so its lower edge is at 250.
  EXPECT_NEAR(listBounds.y + listBounds.h, 250, 1e-3f);  // hangs below the dropdown

  GameObject* item = list->FindDeep("Item 2: <b>Fran\xC3\xA7" "ais</b>");  // the name holds a '/'
  EXPECT_NE(list->FindDeep("Item 0: English"), nullptr);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->FindChild("Text")->GetComponent<Text>()->Runs().size(), 1u);  // shown as given
  ASSERT_TRUE(item->GetComponent<Button>()->OnPointerClick(ev));
  EXPECT_EQ(dd->value, 2);
  EXPECT_EQ(caption->GetText(), "<b>Fran\xC3\xA7" "ais</b>");
  EXPECT_EQ(seen, (std::vector<int>{2}));
  EXPECT_FALSE(dd->IsExpanded());
  // IsExpanded turns false at once; the objects are looked up only after a frame.
  Frames(1);
  EXPECT_EQ(scene.Find("//Dropdown List"), nullptr);
  EXPECT_EQ(scene.Find("//Blocker"), nullptr);

  // A click outside the open list closes it without a change.
  dd->Show();
  GameObject* blocker = scene.Find("//Blocker");
  ASSERT_NE(blocker, nullptr);
  // Each component gets the click, so the test need not know which one closes the list.
  for (auto& c : blocker->Components()) c->OnPointerClick(ev);
  EXPECT_FALSE(dd->IsExpanded());
  EXPECT_EQ(seen, (std::vector<int>{2}));

  dd->SetValue(7);  // clamped to the last option: unchanged
  EXPECT_EQ(dd->value, 2);
  dd->SetValueWithoutNotify(0);
  EXPECT_EQ(caption->GetText(), "English");
  EXPECT_EQ(seen, (std::vector<int>{2}));
}
