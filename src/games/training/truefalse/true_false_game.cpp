#include "games/training/truefalse/true_false_game.h"

#include "app/current_game.h"
#include "app/game_catalog.h"
#include "app/theme.h"
#include "games/training/truefalse/true_false_manager.h"
#include "hub/level_selection.h"
#include "hub/level_selection_screen.h"
#include "hub/pop_in.h"
#include "localization/change_text.h"
#include "platform/anim/tween.h"
#include "platform/ui/ui_factory.h"

namespace zv {

namespace {

constexpr Vec2 kCardCentre{0, 230};
constexpr float kFeedbackSize = 200;
// Between the equation card and the answer buttons, so the marks never hide the question.
constexpr Vec2 kFeedbackPosition{0, -300};
constexpr float kPopSeconds = 0.22f;
constexpr float kFadeSeconds = 0.38f;

// A tick or a cross on a disc that pops in, fades out and removes itself.
GameObject* BuildFeedback(GameObject* parent, const char* name, const char* icon, Color color) {
  Image* disc = CreateImage(parent, name, Visual::MakeShape(ShapeKind::Circle, color), {0.5f, 0.5f}, {0, 0},
                            {kFeedbackSize, kFeedbackSize});
  disc->raycastTarget = false;
  disc->shadow.enabled = true;
  disc->shadow.spread = 16;
  Text* mark = CreateText(&disc->Object(), "Icon", icon, kFeedbackSize * 0.5f, Color::White());
  mark->Object().Rect()->Stretch();
  GameObject* root = &disc->Object();
  root->SetLocalScale(0.3f);
  TweenChain::Create(root)
      .Append(Tween::ScaleTo(root, 1.0f, kPopSeconds).SetEase(Ease::OutBack))
      .Append(Tween::FadeTreeTo(root, 0, kFadeSeconds).SetEase(Ease::InQuad))
      .OnComplete([object = Ref<GameObject>(root)] { Destroy(object.Get()); });
  return root;
}

GameObject* BuildRightAnim(GameObject* parent) {
  return BuildFeedback(parent, "RightAnim", theme::kIconCheck, theme::kGood);
}

GameObject* BuildWrongAnim(GameObject* parent) {
  return BuildFeedback(parent, "WrongAnim", theme::kIconClose, theme::kBad);
}

Button* AnswerButton(GameObject* panel, const char* name, const char* icon, Color color, float x, const char* label) {
  Button* button = theme::CreateIconButton(panel, name, icon, {0.5f, 0.5f}, {x, -560}, 270, color, Color::White());
  if (Image* face = button->GetComponent<Image>()) {
    face->shadow.enabled = true;
    face->shadow.spread = 14;
  }
  CreateLabel(panel, std::string(name) + "Label", label, theme::kBodySize, theme::kInkSoft, {0.5f, 0.5f}, {x, -760},
              {360, 70})
      ->bold = true;
  return button;
}

GameObject* BuildGameplayPanel(GameObject* root, TrueFalse::Manager& manager, Color accent) {
  GameObject* panel = root->GetScene().CreateObject("GameplayPanel", root);
  panel->AddComponent<RectTransform>()->Stretch();

  Image* card = theme::CreateCard(panel, "EquationCard", {0.5f, 0.5f}, kCardCentre, {920, 800}, 56);
  card->raycastTarget = false;
  GameObject* c = &card->Object();
  CreateLabel(c, "Question", "Is this right?", theme::kBodySize, theme::kInkSoft, {0.5f, 1}, {0, -50}, {800, 70});
  Text* equation = CreateText(c, "txtEquation", " ", 130, theme::kInk, {0.5f, 1}, {0, -170}, {860, 170});
  equation->bold = true;
  equation->richText = false;
  Image* bar = CreateImage(c, "Equals", Visual::MakeShape(ShapeKind::RoundedRect, theme::kLine, 6), {0.5f, 1},
                           {0, -380}, {260, 12});
  bar->raycastTarget = false;
  Text* answer = CreateText(c, "AnswerText", " ", 230, accent, {0.5f, 0}, {0, 60}, {860, 300});
  answer->bold = true;
  answer->richText = false;
  manager.txtEquation = equation;
  manager.AnswerText = answer;

  AddWeakListener(AnswerButton(panel, "btnNo", theme::kIconClose, theme::kBad, 230, "False"), manager,
                  &TrueFalse::Manager::btnNo);
  AddWeakListener(AnswerButton(panel, "btnYes", theme::kIconCheck, theme::kGood, -230, "True"), manager,
                  &TrueFalse::Manager::btnYes);

  AddPopIn(c, 0.92f, 0.3f);
  panel->SetActive(false);
  return panel;
}

}  // namespace

GameObject* BuildTrueFalseGame(GameObject* parent) {
  GameObject* root = parent->GetScene().CreateObject("TrueFalse", parent);
  root->AddComponent<RectTransform>()->Stretch();

  auto* selection = root->AddComponent<LevelSelection>();
  selection->gameName = static_cast<int>(CurrentGame::TrueFalse);
  selection->category = theme::kMaths;
  selection->hasLevels = false;
  selection->isNewGame = false;

  TrainingGameLook look;
  const HubGame* entry = FindHubGame("TrueFalse");
  look.title = entry ? entry->title : "True or False";
  look.emoji = entry ? entry->emoji : "✅";
  look.category = theme::kMaths;
  look.statLabel = "Right answers";
  look.tagline = "Is the result right? Decide fast!";
  BuildGameBackground(root, look);
  BuildStartScreen(root, *selection, look);

  GameObject* controller = root->GetScene().CreateObject("TrueFalseManager", root);
  controller->AddComponent<RectTransform>()->Stretch();
  auto* manager = controller->AddComponent<TrueFalse::Manager>();
  manager->GameplayPanel = BuildGameplayPanel(root, *manager, theme::CategoryColor(theme::kMaths));
  // The feedback copies draw above the play area.
  controller->SetSiblingIndex(manager->GameplayPanel->SiblingIndex());
  manager->RightAnim = BuildRightAnim;
  manager->WrongAnim = BuildWrongAnim;
  manager->feedbackPosition = kFeedbackPosition;

  BuildResultsScreen(root, *selection, look);
  return root;
}

}  // namespace zv
