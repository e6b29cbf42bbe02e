/*
 * Checks how ChangeText keeps a label's source text in orgText and shows its translation in the
 * Text or TextMesh on the same object. The tests install word lists through the fixture, create a
 * label, and then either run a frame so that the component starts or call ChangeLanguage directly.
 * Translations are looked up from orgText, not from the shown text, so a label can go through
 * several languages without losing its key. The lists have to be in place before the frame or call
 * that is meant to translate.
 */
#include "localization/change_text.h"

#include <string>

#include <gtest/gtest.h>

#include "localization_fixture.h"
#include "platform/services/rtl_shaper.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_factory.h"

namespace zv::testing {
namespace {

// Entries are paired by line, so the three lists must keep the same order: "Best Score" and "Mejor
// puntuación" are both index 2.
constexpr const char* kSource = "Play\nScore\nBest Score";
constexpr const char* kSpanish = "Jugar\nPuntos\nMejor puntuación";
constexpr const char* kFrench = "Jouer\nScore\nMeilleur score";

class ChangeTextTest : public LocalizationFixture {
 protected:
  // Replaces the target list only; the source list stays as UseLists set it. The tests then call
  // ChangeLanguage or activate the label to show the new language.
  void SwitchTo(const char* target) {
    manager->TargetLanguage = {"Target", target};
    manager->UpdateLanguage();
  }
};

TEST_F(ChangeTextTest, LabelTranslatesOnFirstActivationAndFromOrgTextOnEveryChange) {
  UseLists(kSource, kSpanish);
  Text* label = CreateLabel(app.canvas, "txtBest", "Best Score", 40, Color::White());
  auto* change = label->GetComponent<ChangeText>();
  ASSERT_NE(change, nullptr);
  EXPECT_EQ(change->orgText, "Best Score");
  EXPECT_EQ(label->GetText(), "Best Score");  // Start has not run yet
  app.Frames(1);
  EXPECT_EQ(label->GetText(), "Mejor puntuación");

  // Each step needs orgText as the key: after the first switch the label shows "Meilleur score",
  // which matches no source entry, so a lookup from the shown text would stop there.
  const char* targets[] = {kFrench, kSource, kSpanish, kFrench};
  const char* expected[] = {"Meilleur score", "Best Score", "Mejor puntuación", "Meilleur score"};
  for (int i = 0; i < 4; ++i) {
    SwitchTo(targets[i]);
    change->ChangeLanguage();
    EXPECT_EQ(label->GetText(), expected[i]) << i;
    EXPECT_EQ(change->orgText, "Best Score");
  }
}

TEST_F(ChangeTextTest, HiddenLabelIsCapturedAndTranslatedByAnExplicitChange) {
  UseLists(kSource, kSpanish);
  GameObject* panel = app.scene.CreateObject("SettingsPanel", app.canvas);
  panel->SetActive(false);
  Text* label = CreateText(panel, "txtPlay", "Play", 40, Color::White());
  auto* change = label->Object().AddComponent<ChangeText>();  // Awake waits for activation
  EXPECT_EQ(change->orgText, "");

  // Awake has not run, so this call has to capture "Play" itself before it can look up index 0 and
  // show "Jugar".
  change->ChangeLanguage();
  EXPECT_EQ(change->orgText, "Play");
  EXPECT_EQ(label->GetText(), "Jugar");

  // Later activation keeps the source text as orgText and does not re-capture the translation.
  SwitchTo(kFrench);
  panel->SetActive(true);
  app.Frames(1);
  EXPECT_EQ(change->orgText, "Play");
  EXPECT_EQ(label->GetText(), "Jouer");
}

TEST_F(ChangeTextTest, OrgTextSetByCreatorIsKept) {
  UseLists(kSource, kSpanish);
  GameObject* panel = app.scene.CreateObject("Hidden", app.canvas);
  panel->SetActive(false);
  Text* label = CreateLabel(panel, "txtScore", "Score", 40, Color::White());
  // CreateLabel has already stored "Score" in orgText, so "120" is not taken as the key and the
  // change overwrites it.
  label->SetText("120");  // e.g. filled at run time before the label was ever shown
  auto* change = label->GetComponent<ChangeText>();
  change->ChangeLanguage();
  EXPECT_EQ(change->orgText, "Score");
  EXPECT_EQ(label->GetText(), "Puntos");
}

TEST_F(ChangeTextTest, LeavesLabelsAloneWhenNothingMatchesOrThereIsNoList) {
  Text* early = CreateLabel(app.canvas, "txtEarly", "Play", 40, Color::White());
  app.Frames(1);  // lists still empty: the source text stays
  EXPECT_EQ(early->GetText(), "Play");

  UseLists(kSource, kSpanish);
  // Whole texts are compared, so the entry "Play" does not translate a part of "Play now".
  Text* other = CreateLabel(app.canvas, "txtOther", "Play now", 40, Color::White());
  app.Frames(1);
  EXPECT_EQ(other->GetText(), "Play now");
  // The first activation found empty lists but kept "Play" in orgText, so an explicit change can
  // still translate it.
  early->GetComponent<ChangeText>()->ChangeLanguage();
  EXPECT_EQ(early->GetText(), "Jugar");
}

TEST_F(ChangeTextTest, WorldTextMeshLabelsTranslateWhenMarked) {
  UseLists(kSource, kSpanish);
  GameObject* object = app.scene.CreateObject("WorldLabel");
  auto* mesh = object->AddComponent<TextMesh>();
  mesh->SetText("score");
  auto* change = object->AddComponent<ChangeText>();
  // Set before the first frame, so that the component works on the TextMesh; this object has no
  // Text.
  change->isTextMesh = true;
  app.Frames(1);
  EXPECT_EQ(change->orgText, "score");
  EXPECT_EQ(mesh->GetText(), "Puntos");
}

TEST_F(ChangeTextTest, RightToLeftLabelsAreShaped) {
  const std::string persian = "بازی";
  UseLists(kSource, (persian + "\nامتیاز\nبهترین امتیاز").c_str());
  // Index 4 is Persian. Shaping follows this setting, not the content of the installed list.
  app.Settings().SetInt("cLanguage", 4);
  Text* label = CreateLabel(app.canvas, "btnPlay", "Play", 40, Color::White());
  app.Frames(1);
  EXPECT_EQ(label->GetText(), RtlShaper::Shape(persian));
}

}  // namespace
}  // namespace zv::testing
