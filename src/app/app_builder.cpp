/*
 * Assembles the app's object tree in one call and wires the parts together by pointers. The
 * always-active holders come first, then three canvases, then the hub root with GameManager, whose
 * screens are built by functions that receive it. Objects that belong to later start-up steps are
 * made inactive and handed to Initialization, which is created last and switches them on. The
 * order matters where a later part takes a pointer made earlier.
 */
#include "app/app_builder.h"

#include "app/analytics_initializers.h"
#include "app/back_key.h"
#include "app/game_manager.h"
#include "app/how_to_play_panels.h"
#include "app/initialization.h"
#include "app/progress/progress_screen.h"
#include "app/screens/fitness_panel.h"
#include "app/screens/hub_screen.h"
#include "app/screens/loading_splash.h"
#include "app/screens/message_panel.h"
#include "app/screens/rate_panel.h"
#include "app/screens/round_screens.h"
#include "app/screens/settings_screen.h"
#include "app/sound_manager.h"
#include "app/theme.h"
#include "hub/remote_configs.h"
#include "localization/languages.h"
#include "localization/localization_manager.h"
#include "platform/input/keyboard_focus.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"

namespace zv {

namespace {

// A full-screen UI container under `parent`.
GameObject* CreateLayer(Scene& scene, const char* name, GameObject* parent) {
  // With a parent that has a rectangle the layer fills it; otherwise it is centred at the canvas
  // size read at this moment, which does not follow later changes.
  GameObject* layer = scene.CreateObject(name, parent);
  RectTransform* rt = layer->AddComponent<RectTransform>();
  if (parent && parent->Rect()) rt->Stretch();  // follows the canvas as the window changes
  else rt->Place({0.5f, 0.5f}, {0, 0}, scene.GetViewport().CanvasSize());
  return layer;
}

// Objects that switch on in the start-up steps are created hidden.
GameObject* CreateHidden(Scene& scene, const char* name) {
  // The object is switched off before the caller adds components, so their start-up waits until
  // the object is first shown.
  GameObject* object = scene.CreateObject(name);
  object->SetActive(false);
  return object;
}

}  // namespace

void BuildApp(Scene& scene, const AppConfig& config) {
  GameObject* camera = scene.CreateObject("maincamera");
  camera->SetTag("MainCamera");
  camera->AddComponent<Camera>()->backgroundColor = theme::kBackground;
  // This is a reference to the scene's own focus settings, so the two assignments below take
  // effect there directly.
  FocusRingLook& ring = KeyboardFocus::Of(scene).ringLook;
  ring.ring = theme::kPrimary;
  ring.halo = theme::kSurface;

  // Holders the hub uses the moment it is created.
  scene.CreateObject("SoundManager")->AddComponent<SoundManager>();
  std::vector<TextAsset> languages = LoadLanguageTexts(config.assetDir / "lang");
  auto* localization = scene.CreateObject("LocalizationManager")->AddComponent<LocalizationManager>();
  // A list too short to hold the source language leaves OriginalFile at its default. The text must
  // be taken here, because the whole list is moved into GameManager further down.
  if (static_cast<size_t>(kSourceLanguageIndex) < languages.size())
    localization->OriginalFile = languages[kSourceLanguageIndex];

  // Draw order: the hub and the open game, then the how-to-play panels, then the modal overlays.
  GameObject* canvas = CreateCanvas(scene, "Canvas", 0);
  GameObject* howToCanvas = CreateCanvas(scene, "HowToPlayCanvas", 10);
  GameObject* overlayCanvas = CreateCanvas(scene, "OverlayCanvas", 20);

  GameObject* startupSplash = BuildStartupSplash(canvas);
  BuildHowToPlayPanels(howToCanvas);

  GameObject* mainmenu = CreateLayer(scene, "mainmenu", canvas);
  mainmenu->SetActive(false);  // GameManager is "created" when the start-up sequence shows it
  auto* gm = mainmenu->AddComponent<GameManager>();
  mainmenu->AddComponent<BackKey>();
  gm->maincamera = camera;
  gm->startupSplash = startupSplash;
  // The list is given away here, so `languages` must not be read after this line.
  gm->LanguageTexts = std::move(languages);
  BuildHubScreen(mainmenu, *gm);
  gm->gameHolder = CreateLayer(scene, "GameHolder", mainmenu);
  BuildRoundScreens(mainmenu, *gm);
  BuildSettingsScreens(overlayCanvas, *gm);
  BuildFitnessTest(overlayCanvas, mainmenu, *gm);
  BuildProgressPanel(overlayCanvas, *gm);
  BuildRatePanel(overlayCanvas, *gm);
  BuildMessagePanel(overlayCanvas, *gm);
  BuildLoadingCover(overlayCanvas, *gm);

  GameObject* remote = CreateHidden(scene, "remote");
  // The settings are filled in while the object is still inactive, so they are in place before the
  // component starts.
  auto* remoteConfigs = remote->AddComponent<RemoteConfigs>();
  remoteConfigs->dataDir = config.dataDir;
  remoteConfigs->url = config.remoteConfigUrl;
  remoteConfigs->httpOptions.caFile = config.remoteConfigCaFile;
  remoteConfigs->loadInternally = config.remoteConfigLoadInternally;
  GameObject* firstAnalytics = CreateHidden(scene, "FirstAnalytics");
  firstAnalytics->AddComponent<FirstAnalyticsInitializer>();
  GameObject* secondAnalytics = CreateHidden(scene, "SecondAnalytics");
  secondAnalytics->AddComponent<SecondAnalyticsInitializer>();

  // The sequencer comes last because it needs pointers to the hub root and the three hidden
  // objects. If one of them is renamed or split, its pointer here has to follow.
  auto* init = scene.CreateObject("Initialization")->AddComponent<Initialization>();
  init->mainmenu = mainmenu;
  init->remote = remote;
  init->firstAnalytics = firstAnalytics;
  init->secondAnalytics = secondAnalytics;
}

}  // namespace zv
