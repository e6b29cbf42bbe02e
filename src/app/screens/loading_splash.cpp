/*
 * Builds two full-screen covers from the same brand art and a line of text. Both builders create a
 * coloured panel and draw the disc and title on it through CreateBrandArt, then hand the result
 * over differently: the loading cover is stored in the GameManager and left inactive, while the
 * start-up splash is returned to the caller and carries its own Loading component. The moving part
 * of the loading cover is an arc that Spinner turns a little on each update.
 */
#include "app/screens/loading_splash.h"

#include "app/game_manager.h"
#include "app/loading.h"
#include "app/screens/settings/settings_widgets.h"
#include "app/theme.h"
#include "localization/change_text.h"
#include "platform/ui/ui_factory.h"

namespace zv {

namespace {

constexpr const char* kBrainEmoji = "🧠";

// Turns its object on unscaled time, so the cover keeps spinning while the game is paused.
class Spinner : public Component {
 public:
  // Degrees per second of real time: at -300 a full turn takes 1.2 seconds, and a frame of 1/60
  // second turns the object by 5 degrees.
  float degreesPerSecond = -300;

 protected:
  void Update() override {
    Object().SetLocalRotation(Object().LocalRotation() + degreesPerSecond * GetScene().UnscaledDeltaTime());
  }
};

// The brain in a white disc, with a title below: the art shared by both covers.
void CreateBrandArt(GameObject* parent, Vec2 pos, Color titleColor) {
  Image* disc = settings_ui::CreateDecor(parent, "Disc", Visual::MakeShape(ShapeKind::Circle, Color::White()),
                                         {0.5f, 0.5f}, pos, {300, 300});
  disc->shadow.enabled = true;
  disc->shadow.offset = {0, -10};
  disc->shadow.spread = 18;
  disc->shadow.color = {0.05f, 0.1f, 0.3f, 0.25f};
  settings_ui::CreateDecor(&disc->Object(), "Art", Visual::MakeEmoji(kBrainEmoji), {0.5f, 0.5f}, {0, 0}, {190, 190});
  // The title is placed relative to the disc's centre, 250 units lower, so changing pos moves the
  // whole group: a pos.y of 160 puts the title at -90, and 120 puts it at -130.
  Text* title = CreateLabel(parent, "AppName", "Zorvex", 96, titleColor, {0.5f, 0.5f}, {pos.x, pos.y - 250}, {800, 130});
  title->bold = true;
}

}  // namespace

void BuildLoadingCover(GameObject* parent, GameManager& gm) {
  Image* cover = CreatePanel(parent, "LoadingSplash", theme::kBackground);
  cover->raycastTarget = true;  // nothing below takes taps while loading
  GameObject* root = &cover->Object();
  CreateBrandArt(root, {0, 160}, theme::kInk);
  settings_ui::CreateDecor(root, "SpinnerTrack", Visual::MakeShape(ShapeKind::Ring, theme::kLine), {0.5f, 0.5f},
                           {0, -330}, {120, 120})
      ->visual.ringThickness = 12;
  // Same centre, size and thickness as the track, so the arc runs exactly along it. A fill of 0.3
  // shows 108 of the 360 degrees, and Spinner goes on the arc alone, so the track stays still.
  Image* arc = settings_ui::CreateDecor(root, "Spinner", Visual::MakeShape(ShapeKind::Ring, theme::kPrimary),
                                        {0.5f, 0.5f}, {0, -330}, {120, 120});
  arc->visual.ringThickness = 12;
  arc->fillMethod = FillMethod::Radial360;
  arc->fillAmount = 0.3f;
  arc->Object().AddComponent<Spinner>();
  CreateLabel(root, "LoadingText", "Loading", theme::kBodySize, theme::kInkSoft, {0.5f, 0.5f}, {0, -450}, {700, 80});
  gm.LoadingSplash = root;
  root->SetActive(false);
}

GameObject* BuildStartupSplash(GameObject* parent) {
  Image* background = CreatePanel(parent, "StartupSplash", theme::CategoryColor(theme::kHub));
  GameObject* root = &background->Object();
  CreateBrandArt(root, {0, 120}, Color::White());
  CreateLabel(root, "Tagline", "Train your brain every day", theme::kBodySize, Color::White().WithAlpha(0.85f),
              {0.5f, 0.5f}, {0, -260}, {900, 80});
  root->AddComponent<Loading>();
  return root;
}

}  // namespace zv
