// The Vuva zav Everara panels over play: level complete, pause (with the sound and vibration
// switches), how to play (a small solved grid and the rules) and the one-line message.
#include "app/theme_panels.h"
#include "games/circles/circles_look.h"
#include "games/circles/circles_screens.h"
#include "games/circles/node_info.h"
#include "games/common/solved_level.h"
#include "hub/pop_in.h"
#include "localization/change_text.h"
#include "platform/core/rect_transform.h"
#include "platform/render/line_renderer.h"
#include "platform/ui/ui_factory.h"

namespace zv::circles {

namespace {

using theme::PanelAction;

constexpr Vec2 kCompleteCard{1000, 480};
constexpr Vec2 kPauseCard{860, 1140};
constexpr Vec2 kHelpCard{940, 1320};
constexpr Vec2 kPill{620, 136};

// The pause and complete screens' restart: replay mode after a solution, then the level again.
void WireRestart(Button* button, CirclesParts& parts) {
  // The listener holds Refs and tests each one when clicked, since the managers may be gone by
  // then. Restart goes first, so the replay mode is settled before the level is loaded again.
  button->AddListener([pause = Ref<PauseScreenManager>(parts.pause), game = Ref<GameplayManager_JoinCircles>(parts.gameplay)] {
    if (pause) pause->Restart();
    if (game) game->Restartlevel();
  });
}

}  // namespace

// Builds two separate objects, the done mark and the sheet, and hands each to `parts.ui` so they
// can be shown at different times. `parts.ui`, `parts.gameplay` and `parts.pause` must be set
// already, because they are dereferenced here.
void BuildCirclesCompletePanel(GameObject* canvas, CirclesParts& parts) {
  // The done mark popping over the solved board, under the panel that follows it.
  Image* done = CreateImage(canvas, "levelComplete_DoneIcone", Visual::MakeShape(ShapeKind::Circle, look::kGreen),
                            {0.5f, 0.5f}, {0, 0}, {300, 300});
  done->raycastTarget = false;
  done->shadow.enabled = true;
  done->shadow.color = look::kGreenGlow;
  // With no offset, the spread of 30 shows evenly on all sides, which makes the shadow a glow.
  done->shadow.offset = {0, 0};
  done->shadow.spread = 30;
  CreateText(&done->Object(), "Glyph", theme::kIconCheck, 150, Color::White())->Object().Rect()->Stretch();
  parts.ui->levelComplete_DoneIcone = &done->Object();
  done->Object().SetActive(false);
  // A sheet at the bottom over a light scrim: the solved board stays in view above it.
  GameObject* root = nullptr;
  Image* card = theme::CreateModal(canvas, "LevelCompleteScreen", kCompleteCard, &root);
  if (Image* scrim = root->GetComponent<Image>()) scrim->color = Color{0.08f, 0.10f, 0.18f, 0.22f};
  // Moves the modal's card to the bottom centre, 40 units above the edge.
  card->Object().Rect()->Place({0.5f, 0}, {0, 40}, kCompleteCard);
  GameObject* c = &card->Object();
  AddPopIn(c, 0.85f, 0.22f);
  Text* title = CreateLabel(c, "Title", "Level complete", theme::kHeadingSize, theme::kInk, {0.5f, 1}, {0, -40},
                            {900, 80});
  title->bold = true;
  Text* number = CreateText(c, "LevelNumberComplete", "", theme::kTitleSize + 20, look::kGreen, {0.5f, 1},
                            {0, -120}, {600, 120});
  number->bold = true;
  parts.ui->completeLevelText = number;
  // The button spans -240 to 240 and the side icons start 318 from the centre, which leaves 78
  // between them. The vertical offsets differ so that the centres line up: 270 + 70 = 340 against
  // 280 + 62 = 342.
  Button* next = theme::CreatePillButton(c, "btnNext", "Next level", {0.5f, 1}, {0, -270}, {480, 140},
                                         theme::PanelActionColor(PanelAction::Continue));
  AddWeakListener(next, *parts.gameplay, &GameplayManager_JoinCircles::LoadLevel);
  Button* home = theme::CreateIconButton(c, "btnHome", theme::kIconHome, {0.5f, 1}, {-380, -280}, 124,
                                         theme::PanelActionColor(PanelAction::Leave), Color::White());
  AddWeakListener(home, *parts.pause, &PauseScreenManager::Home);
  Button* restart = theme::CreateIconButton(c, "btnRestart", theme::kIconRedo, {0.5f, 1}, {380, -280}, 124,
                                            theme::PanelActionColor(PanelAction::Restart), Color::White());
  WireRestart(restart, parts);
  // The three buttons go in as one group, because each leaves the panel in its own way and two of
  // them must not both act in one showing.
  ActOncePerShow(*root, {&next->Object(), &restart->Object(), &home->Object()});
  parts.ui->levelCompleteScreen = root;
  root->SetActive(false);

}

// Builds the pause panel around the pause manager, which must exist already. Its root is stored
// twice: the manager gets it as pausePanel, and the UI manager as pauseScreen, which the back key
// tests to decide whether to resume.
void BuildCirclesPausePanel(GameObject* canvas, CirclesParts& parts) {
  GameObject* root = nullptr;
  Image* card = theme::CreateModal(canvas, "PauseScreen", kPauseCard, &root);
  GameObject* c = &card->Object();
  AddPopIn(c, 0.85f, 0.22f, true);
  theme::CreatePanelBadge(c, "Icon", theme::kIconPause, theme::kPrimary);
  theme::CreatePanelTitle(c, "Title", "Paused", 230);
  // The four buttons sit 160 apart and are 136 high, leaving 24 between them. The last ends at 840
  // + 136 = 976, above the switches at 1010, and those end at 1120 inside the 1140 card.
  AddWeakListener(theme::CreatePanelButton(c, "btnResume", "Resume", PanelAction::Continue, 360, kPill), *parts.pause,
                  &PauseScreenManager::Resume);
  WireRestart(theme::CreatePanelButton(c, "btnRestart", "Restart", PanelAction::Restart, 520, kPill), parts);
  Button* help = theme::CreatePanelButton(c, "btnHowToPlay", "How to play", PanelAction::HowToPlay, 680, kPill);
  // howToPlayScreen is read at click time through the UI manager, because the help panel is built
  // after this one and would still be null if captured here.
  help->AddListener([pause = Ref<PauseScreenManager>(parts.pause), ui = Ref<UI_Manager_JoinCircles>(parts.ui)] {
    if (pause) pause->HowToPlay();
    if (ui && ui->howToPlayScreen) ui->howToPlayScreen->SetActive(true);
  });
  AddWeakListener(theme::CreatePanelButton(c, "btnHome", "Home", PanelAction::Leave, 840, kPill), *parts.pause,
                  &PauseScreenManager::Home);
  Button* sound = theme::CreateIconButton(c, "btnSound", theme::kIconVolumeUp, {0.5f, 1}, {-90, -1010}, 110,
                                          theme::kBackground, theme::kInk);
  AddWeakListener(sound, *parts.pause, &PauseScreenManager::ToggleSound);
  Button* vibration = theme::CreateIconButton(c, "btnVibration", theme::kIconMobile, {0.5f, 1}, {90, -1010}, 110,
                                              theme::kBackground, theme::kInk);
  AddWeakListener(vibration, *parts.pause, &PauseScreenManager::ToggleVibration);
  // Relies on the icon button having a child named "Icon" with a Text. The pause manager keeps
  // both icons so that it can show the state of the switches.
  parts.pause->soundIcon = sound->Object().FindChild("Icon")->GetComponent<Text>();
  parts.pause->vibrationIcon = vibration->Object().FindChild("Icon")->GetComponent<Text>();
  parts.pause->pausePanel = root;
  parts.ui->pauseScreen = root;
  root->SetActive(false);
}

// Draws its example from fixed data, with no level or gameplay manager involved, so it can be
// opened at any time without touching the game in play.
void BuildCirclesHowToPlayPanel(GameObject* canvas, CirclesParts& parts) {
  GameObject* root = nullptr;
  Image* card = theme::CreateModal(canvas, "HowToPlayScreen", kHelpCard, &root);
  GameObject* c = &card->Object();
  AddPopIn(c, 0.85f, 0.22f, true);
  theme::CreatePanelTitle(c, "Title", "How to play", 60);
  // A solved 3 × 2 grid with one red wall: the path snakes round it.
  Image* stage = CreateImage(c, "Stage", Visual::MakeShape(ShapeKind::RoundedRect, look::kBoardFace, 40), {0.5f, 1},
                             {0, -170}, {700, 480});
  stage->raycastTarget = false;
  stage->Object().Rect()->SetKeepsDirection(true);
  constexpr float kStep = 200, kNode = 120;
  // Cells are numbered row by row, 0 to 2 on top and 3 to 5 below. Centres are 200 apart both
  // ways, so nodes of 120 leave 80 between them.
  const Vec2 at[6] = {{-kStep, 90}, {0, 90}, {kStep, 90}, {-kStep, -110}, {0, -110}, {kStep, -110}};
  // Created before the nodes, so the path is drawn beneath the circles.
  GameObject* lines = stage->GetScene().CreateObject("Lines", &stage->Object());
  AddRect(lines, {0.5f, 0.5f}, {}, {0, 0});
  // Starts at the top middle, goes left, down and then right twice. Each step joins neighbouring
  // cells, and cell 2, the wall, is the one left out.
  const int path[] = {1, 0, 3, 4, 5};
  // The wide glow of 58 comes first, so the line of 26 is drawn over it.
  for (float width : {look::kLineGlowWidth, look::kLineWidth}) {
    GameObject* o = stage->GetScene().CreateObject("Path", lines);
    auto* line = o->AddComponent<LineRenderer>();
    // Local positions share the stage's centre with the nodes, so line and circles stay together
    // when the panel moves or scales.
    line->useWorldSpace = false;
    line->startWidth = line->endWidth = width;
    line->numCapVertices = line->numCornerVertices = 8;
    // Comparing floats for equality works here because `width` is an exact copy of the constant.
    line->SetColor(width == look::kLineWidth ? look::kLine : look::kLineGlow);
    for (int cell : path) line->positions.push_back({at[cell].x, at[cell].y, 0});
  }
  for (int i = 0; i < 6; ++i) {
    // Index 2 becomes the red wall and must remain the cell that `path` skips.
    Node_Info* node = BuildNode(&stage->Object(), i == 2, kNode);
    node->Object().Rect()->SetAnchoredPosition(at[i]);
  }
  const char* lines_[] = {"Draw one line through every blue circle.", "Move right, left, up or down, one circle at a time.",
                          "Red circles are walls; no circle can be visited twice.",
                          "Slide back along the line to take circles off it."};
  float top = 690;
  for (const char* text : lines_) {
    Text* t = CreateLabel(c, "Rule", text, theme::kBodySize, theme::kInk, {0.5f, 1}, {0, -top}, {840, 100});
    // Lets a long rule shrink to fit its box, but not below the minimum text size.
    t->bestFit = true;
    t->minFontSize = theme::kMinTextSize;
    // The rules start at 690, 795, 900 and 1005. The last box ends at 1105, just above the button
    // at 1150, so a fifth rule would need a new layout.
    top += 105;
  }
  Button* ok = theme::CreatePanelButton(c, "btnGotIt", "Got it", PanelAction::Continue, 1150, {520, 120});
  // Hiding the panel is all that is needed to close it, and the back key does the same.
  ok->AddListener([o = Ref<GameObject>(root)] {
    if (o) o->SetActive(false);
  });
  parts.ui->howToPlayScreen = root;
  root->SetActive(false);
}

// A reusable panel whose text starts empty; the UI manager receives both the text and the root.
// The OK button and the back key close it through the same HideMessage call. It is built last to
// lie over the other panels, which matches the back key testing it first.
void BuildCirclesMessagePanel(GameObject* canvas, CirclesParts& parts) {
  GameObject* root = nullptr;
  Image* card = theme::CreateModal(canvas, "MessagePanel", {860, 460}, &root);
  GameObject* c = &card->Object();
  Text* text = CreateText(c, "Message", "", theme::kBodySize, theme::kInk, {0.5f, 1}, {0, -60}, {760, 200});
  text->bestFit = true;
  text->minFontSize = theme::kMinTextSize;
  Button* ok = theme::CreatePanelButton(c, "btnOk", "OK", PanelAction::Continue, 300, {420, 120});
  AddWeakListener(ok, *parts.ui, &UI_Manager_JoinCircles::HideMessage);
  parts.ui->messageText = text;
  parts.ui->messagePanel = root;
  root->SetActive(false);
}

}  // namespace zv::circles
