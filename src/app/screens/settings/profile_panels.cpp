// The profile pickers: improvement goals and age and gender.
#include <array>

#include "app/display/age_text_size_anim.h"
#include "app/game_manager.h"
#include "app/screens/settings/age_ranges.h"
#include "app/screens/settings/settings_panels.h"
#include "app/screens/settings/settings_widgets.h"
#include "localization/change_text.h"
#include "platform/render/rect_mask.h"
#include "platform/ui/ui_factory.h"

namespace zv::settings_ui {

namespace {

// Width of one age page. The content width, the scroller's page size and the centre marker all
// derive from it, so they stay in step when it changes.
constexpr float kAgePageWidth = 220;

// A chosen-mark: a filled accent circle with a check, in the right end of a goal row.
GameObject* CreateTick(GameObject* row, std::string name, Color accent) {
  // The empty ring stays in the row whether or not the goal is chosen. The tick has the same place
  // and size and covers it, so hiding the tick brings the ring back into view.
  CreateDecor(row, "Ring", Visual::MakeShape(ShapeKind::Ring, theme::kLine), {1, 0.5f}, {-40, 0}, {76, 76})
      ->visual.ringThickness = 6;
  Image* tick = CreateDecor(row, std::move(name), Visual::MakeShape(ShapeKind::Circle, accent), {1, 0.5f}, {-40, 0},
                            {76, 76});
  CreateGlyph(&tick->Object(), "Check", theme::kIconCheck, 38, Color::White());
  // Returns the filled circle, not the ring. The check is its child, so one SetActive call on it
  // switches both.
  return &tick->Object();
}

}  // namespace

// Builds one row per goal from a table and stores each row's tick in the GameManager. Which ticks
// show is not decided here, so they have to be set from the saved choice before the card is of
// use.
void BuildImprovementPanel(GameObject* parent, GameManager& gm) {
  GameObject* root = nullptr;
  GameObject* card = &CreateModalCard(parent, "ImprovementPanel", {920, 1160}, &root)->Object();
  CreateCardHeader(card, "Improvement", "What would you like to improve?");

  // One goal row. The field member points straight at the GameManager's own Ref, so the loop can
  // fill four different members with the same line.
  struct Goal {
    const char* button;
    const char* tick;
    const char* label;
    const char* emoji;
    int category;
    Ref<GameObject>* field;
    void (GameManager::*handler)();
  };
  const std::array<Goal, 4> goals = {{
      {"btnImprovementMemory", "ActiveImproveMemory", "Memory", "🧠", theme::kMemory, &gm.ActiveImproveMemory,
       &GameManager::btnImprovementMemory},
      {"btnImprovementFocus", "ActiveImproveFocus", "Focus", "🎯", theme::kFocus, &gm.ActiveImproveFocus,
       &GameManager::btnImprovementFocus},
      {"btnImprovementMaths", "ActiveImproveMaths", "Maths", "➗", theme::kMaths, &gm.ActiveImproveMaths,
       &GameManager::btnImprovementMaths},
      {"btnImprovementSpeed", "ActiveImproveSpeed", "Speed", "⚡", theme::kSpeed, &gm.ActiveImproveSpeed,
       &GameManager::btnImprovementSpeed},
  }};
  // Distance of the row from the card's top: 240, 420, 600 and 780. The last row ends at 936, 34
  // units above the Done button, so another row would need a taller card.
  float top = 240;
  for (const Goal& goal : goals) {
    Button* row = CreateChoiceButton(card, goal.button, {0.5f, 1}, {0, -top}, {800, 156});
    GameObject* rowObject = &row->Object();
    CreateDecor(rowObject, "Art", Visual::MakeEmoji(goal.emoji), {0, 0.5f}, {36, 0}, {96, 96});
    Text* label = CreateLabel(rowObject, "Title", goal.label, theme::kBodySize, theme::kInk, {0, 0.5f}, {160, 0},
                              {460, 100});
    label->alignment = TextAlign::MiddleLeft;
    label->bold = true;
    *goal.field = CreateTick(rowObject, goal.tick, theme::CategoryColor(goal.category));
    AddWeakListener(row, gm, goal.handler);
    top += 180;
  }
  // Same handler as the improvement row in the settings sheet: btnImprovement both opens and
  // closes this card.
  AddWeakListener(theme::CreatePillButton(card, "btnImprovement", "Done", {0.5f, 0}, {0, 60}, {520, 130}), gm,
            &GameManager::btnImprovement);

  gm.ImprovementPanel = root;
  root->SetActive(false);
}

// Builds two gender cards above a sideways scroller with the age pages. The gender marks, the
// scroller and the root are stored in the GameManager, and nothing is preselected here.
void BuildAgeGenderPanel(GameObject* parent, GameManager& gm) {
  GameObject* root = nullptr;
  GameObject* card = &CreateModalCard(parent, "AgeGenderPanel", {940, 1240}, &root)->Object();
  CreateCardHeader(card, "Age & Gender", "Tell us a little about you");
  const Color accent = theme::CategoryColor(theme::kMemory);

  // Gender.
  Text* genderHeading =
      CreateLabel(card, "GenderHeading", "Gender", theme::kSmallSize, theme::kInkSoft, {0.5f, 1}, {0, -240}, {800, 60});
  genderHeading->alignment = TextAlign::MiddleLeft;
  genderHeading->bold = true;
  // One gender card. As in the goal table, field points at the GameManager member that receives
  // the mark, and x is the card's offset from the middle.
  struct Choice {
    const char* button;
    const char* mark;
    const char* label;
    const char* emoji;
    float x;
    Ref<GameObject>* field;
    void (GameManager::*handler)();
  };
  // Cards 390 wide at -205 and 205 cover -400 to -10 and 10 to 400: a gap of 20, and together the
  // same 800 units as the heading above.
  const std::array<Choice, 2> choices = {{
      {"btnMale", "MaleActive", "Male", "👨", -205, &gm.MaleActive, &GameManager::btnMale},
      {"btnFemale", "FemaleActive", "Female", "👩", 205, &gm.FemaleActive, &GameManager::btnFemale},
  }};
  for (const Choice& choice : choices) {
    Button* button = CreateChoiceButton(card, choice.button, {0.5f, 1}, {choice.x, -310}, {390, 250});
    GameObject* object = &button->Object();
    // The chosen look, under the art: an accent wash over the card and a check badge.
    GameObject* mark = &CreateDecor(object, choice.mark,
                                    Visual::MakeShape(ShapeKind::RoundedRect, accent.WithAlpha(0.18f), 36),
                                    {0.5f, 0.5f}, {}, {390, 250})
                            ->Object();
    // The badge is a child of the mark, so the wash and the check appear and vanish together.
    Image* badge = CreateDecor(mark, "Badge", Visual::MakeShape(ShapeKind::Circle, accent), {1, 1}, {-18, -18}, {60, 60});
    CreateGlyph(&badge->Object(), "Check", theme::kIconCheck, 30, Color::White());
    CreateDecor(object, "Art", Visual::MakeEmoji(choice.emoji), {0.5f, 1}, {0, -30}, {120, 120});
    CreateLabel(object, "Title", choice.label, theme::kBodySize, theme::kInk, {0.5f, 0}, {0, 22}, {340, 70})->bold = true;
    *choice.field = mark;
    AddWeakListener(button, gm, choice.handler);
  }

  // Age.
  Text* ageHeading =
      CreateLabel(card, "AgeHeading", "Age", theme::kSmallSize, theme::kInkSoft, {0.5f, 1}, {0, -610}, {800, 60});
  ageHeading->alignment = TextAlign::MiddleLeft;
  ageHeading->bold = true;
  Image* pickerImage = CreateImage(card, "AgeScroller", Visual::MakeShape(ShapeKind::RoundedRect, theme::kBackground, 36),
                                   {0.5f, 1}, {0, -680}, {860, 220});
  GameObject* picker = &pickerImage->Object();
  // The content is wider than the picker, 2200 against 860 units, so the mask cuts off the pages
  // that lie outside it.
  picker->AddComponent<RectMask2D>();
  // The marker is a child of the picker, not of the content, so it stays in the middle while the
  // pages move. It is created before the content in order to lie behind the labels.
  GameObject* centre =
      &CreateDecor(picker, "AgeCenter", Visual::MakeShape(ShapeKind::RoundedRect, accent.WithAlpha(0.16f), 30),
                   {0.5f, 0.5f}, {}, {kAgePageWidth - 20, 150})
           ->Object();
  GameObject* content = picker->GetScene().CreateObject("Content", picker);
  RectTransform* contentRect = content->AddComponent<RectTransform>();
  // Anchors and pivot tie the content to the picker's left edge at full height, so its width
  // depends only on the page count: 10 pages of 220 make 2200.
  contentRect->SetAnchors({0, 0}, {0, 1});
  contentRect->SetPivot({0, 0.5f});
  contentRect->SetOffsets({0, 0}, {kAgePageWidth * kAgePageCount, 0});
  // The labels are created in page order, so that the child index equals the page number
  // AgePageLabel expects: Age0 is "Not set" and Age9 the last range.
  for (int page = 0; page < kAgePageCount; ++page) {
    Text* label = CreateLabel(content, "Age" + std::to_string(page), AgePageLabel(page), 52, theme::kInk);
    label->bold = true;
    label->wrap = false;
    label->bestFit = true;
    label->minFontSize = 28;
    auto* anim = label->Object().AddComponent<AgeTextSizeAnim>();
    // Each label gets the fixed marker, not the moving content, as its reference object.
    anim->ParentObj = centre;
  }
  auto* scroller = picker->AddComponent<PagedSnapScroller>();
  scroller->content = content;
  scroller->pageSize = kAgePageWidth;
  scroller->horizontal = true;
  // Must come after the labels and the three fields above: the labels were given no position of
  // their own, and ArrangePages takes no arguments, so it has only the scroller's own state to
  // work from.
  scroller->ArrangePages();
  gm.AgeScroller = scroller;
  CreateLabel(card, "AgeHint", "Swipe to choose", theme::kSmallSize * 0.85f, theme::kInkSoft, {0.5f, 1}, {0, -915},
              {800, 56});

  Button* done = theme::CreatePillButton(card, "btnAgeGender", "Done", {0.5f, 0}, {0, 60}, {520, 130});
  AddWeakListener(done, gm, &GameManager::btnAgeGender);

  gm.AgeGenderPanel = root;
  root->SetActive(false);
}

}  // namespace zv::settings_ui
