/*
 * Builds the rating card: a decorated heading, a row of tappable stars and two buttons. The lit
 * and unlit star pictures are made first and kept in the GameManager, because both the row builder
 * and the reset component read the unlit one from there. A tap on a star goes to the
 * RateButtonManager on that star, the feedback button goes to the GameManager, and the later
 * button simply hides the panel. Each time the panel is enabled, ResetStarsOnShow puts the unlit
 * picture back on the whole row.
 */
#include "app/screens/rate_panel.h"

#include <cmath>
#include <numbers>
#include <string>

#include "app/game_manager.h"
#include "app/rate_button_manager.h"
#include "app/screens/settings/settings_widgets.h"
#include "app/sound_manager.h"
#include "app/theme.h"
#include "localization/change_text.h"
#include "platform/ui/ui_factory.h"

namespace zv {

namespace {

constexpr int kStarCount = 5;
constexpr float kStarSize = 136;
constexpr float kStarGap = 28;
const Color kStarOff = Color::Hex(0xD9DEEA);

// A five-pointed star, point up, in fractions of its rect.
Visual StarVisual(Color color) {
  Visual star = Visual::MakeShape(ShapeKind::Polygon, color);
  constexpr float kOuter = 0.5f, kInner = 0.2f;
  // Outer and inner points alternate, 36 degrees apart, starting at 90 degrees: i = 0 gives the
  // tip (0.5, 1.02) and i = 1 the notch at 126 degrees. The cast matters, as integer division of i
  // by 5 would leave only two different angles for the ten points.
  for (int i = 0; i < 2 * kStarCount; ++i) {
    const float radius = i % 2 == 0 ? kOuter : kInner;
    const float angle = std::numbers::pi_v<float> * (0.5f + static_cast<float>(i) / kStarCount);
    star.polygon.push_back({0.5f + radius * std::cos(angle), 0.52f + radius * std::sin(angle)});
  }
  return star;
}

// Empties the stars each time the panel is shown, so every prompt starts fresh.
class ResetStarsOnShow : public Component {
 public:
  Ref<GameObject> stars;

 protected:
  void OnEnable() override {
    GameManager* gm = GameManager::Instance.Get();
    GameObject* row = stars.Get();
    // Either can be empty: stars is assigned only after AddComponent has returned, so an enable
    // during that call finds no row yet and must do nothing.
    if (!gm || !row) return;
    for (GameObject* star : row->Children())
      if (auto* image = star->GetComponent<Image>()) image->SetVisual(gm->StarOffImg);
  }
};

// Needs gm.StarOffImg to be set already, since each star is created with it.
void BuildStars(GameObject* card, GameManager& gm, GameObject* root) {
  const float rowWidth = kStarCount * kStarSize + (kStarCount - 1) * kStarGap;
  GameObject* stars = card->GetScene().CreateObject("Stars", card);
  AddRect(stars, {0.5f, 0.5f}, {0, -30}, {rowWidth, kStarSize});
  for (int i = 0; i < kStarCount; ++i) {
    // Centres the row on its parent: five stars of 136 and four gaps of 28 make 792, so the star
    // centres run from -328 to 328 in steps of 164.
    const float x = -rowWidth * 0.5f + kStarSize * 0.5f + static_cast<float>(i) * (kStarSize + kStarGap);
    Image* image = CreateImage(stars, "Star" + std::to_string(i + 1), gm.StarOffImg, {0.5f, 0.5f}, {x, 0},
                               {kStarSize, kStarSize});
    image->raycastTarget = true;
    auto* button = image->Object().AddComponent<Button>();
    button->pressedScale = 0.88f;
    auto* star = image->Object().AddComponent<RateButtonManager>();
    // Counts from 0 while the object names count from 1, so Star1 has btnID 0 and Star5 has btnID
    // 4.
    star->btnID = i;
    AddWeakListener(button, *star, &RateButtonManager::btnRate);
  }
  // Placed on root because that is the object switched on and off, so its enabling marks a new
  // showing of the panel.
  root->AddComponent<ResetStarsOnShow>()->stars = stars;
}

}  // namespace

void BuildRatePanel(GameObject* parent, GameManager& gm) {
  gm.StarOnImg = StarVisual(theme::kGold);
  gm.StarOffImg = StarVisual(kStarOff);

  GameObject* root = nullptr;
  Image* cardImage = theme::CreateModal(parent, "RatePanel", {900, 980}, &root);
  GameObject* card = &cardImage->Object();
  card->AddComponent<settings_ui::PopIn>();

  Image* halo = settings_ui::CreateDecor(card, "Halo", Visual::MakeShape(ShapeKind::Circle, theme::kGold.WithAlpha(0.18f)),
                                         {0.5f, 1}, {0, -56}, {210, 210});
  settings_ui::CreateDecor(&halo->Object(), "Art", Visual::MakeEmoji("\xF0\x9F\x98\x8D"), {0.5f, 0.5f}, {0, 0},
                           {140, 140});

  Text* title = CreateLabel(card, "Title", "Enjoying Zorvex?", theme::kHeadingSize, theme::kInk, {0.5f, 1},
                            {0, -300}, {800, 90});
  title->bold = true;
  Text* subtitle = CreateLabel(card, "Subtitle", "Tap a star to rate your training", theme::kSmallSize,
                               theme::kInkSoft, {0.5f, 1}, {0, -390}, {800, 70});
  subtitle->bestFit = true;
  subtitle->minFontSize = 24;

  BuildStars(card, gm, root);

  AddWeakListener(theme::CreatePillButton(card, "btnFeedback", "Send feedback", {0.5f, 0}, {0, 190},
                                                 {640, 124}),
                         gm, &GameManager::btnFeedback);
  Button* later = theme::CreatePillButton(card, "btnLater", "Later", {0.5f, 0}, {0, 50}, {640, 112}, theme::kBackground);
  // The label is found by its child name "Text"; if there is no such child, the button just keeps
  // its default label colour.
  if (GameObject* label = later->Object().FindChild("Text"))
    if (auto* text = label->GetComponent<Text>()) text->color = theme::kInkSoft;
  // This button does not go through the GameManager, so the click sound is played here. The lambda
  // keeps a Ref and tests it before use instead of holding the raw root pointer.
  later->AddListener([panel = Ref<GameObject>(root)] {
    PlayClickSound();
    if (GameObject* p = panel.Get()) p->SetActive(false);
  });

  gm.RatePanel = root;
  root->SetActive(false);
}

}  // namespace zv
