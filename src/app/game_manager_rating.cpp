// GameManager: the rating prompt's checks, the store link and the feedback mail.
#include <string>

#include "app/build_settings.h"
#include "app/game_manager.h"
#include "app/hub_keys.h"
#include "app/sound_manager.h"
#include "platform/services/mailto.h"
#include "platform/services/services.h"

namespace zv {

namespace {

constexpr const char* kFeedbackSubject = "FEEDBACK/SUGGESTION (Zorvex)";

bool RatingDone(const ISettingsStore& store) { return store.GetInt(keys::kRatePopClicked) == 1; }

// The launch counter, or `fallback` when it was never written.
int LaunchCount(const ISettingsStore& store, int fallback) {
  return store.GetInt(keys::kShowReviewGameLaunch, fallback);
}

// The first piece of the operating-system description, split at spaces and slashes.
std::string SystemVersionPiece(const std::string& description) {
  return description.substr(0, description.find_first_of(" /"));
}

}  // namespace

void GameManager::ShowReviewOnGameLaunch() {
  const ISettingsStore& store = *GetScene().GetServices().settings;
  if (RatingDone(store)) return;
  if (LaunchCount(store, 1) % 2 == 0 && RatePanel) RatePanel->SetActive(true);
}

void GameManager::ShowReviewOnGameExitNewGame() {
  const ISettingsStore& store = *GetScene().GetServices().settings;
  if (RatingDone(store) || LaunchCount(store, 1) % 2 == 0) return;
  ++reviewCountExit;
  if (reviewCountExit == 2 && RatePanel) RatePanel->SetActive(true);
}

void GameManager::ShowReviewOnLevelCompleteNewGame() {
  const ISettingsStore& store = *GetScene().GetServices().settings;
  if (RatingDone(store)) return;
  if (LaunchCount(store, 0) % 2 != 0 && RatePanel) RatePanel->SetActive(true);
}

void GameManager::btnOpenUrl(const std::string& url) {
  Services& services = GetScene().GetServices();
  services.settings->SetInt(keys::kRatePopClicked, 1);
  PlayClickSound();
  if (services.urlOpener) services.urlOpener->OpenUrl(url);
}

void GameManager::btnFeedback() {
  Services& services = GetScene().GetServices();
  services.settings->SetInt(keys::kRatePopClicked, 1);
  PlayClickSound();

  std::string system, model, version;
  if (const IDeviceInfo* device = services.deviceInfo) {
    system = SystemVersionPiece(device->OperatingSystem());
    model = device->DeviceModel();
    version = device->AppVersion();
  }
  const std::string body = "This information will help us to find your issue.\nAndroid Version : " + system +
                           "\n Device Type : " + model + "\n Build Version: " + version;
  const std::string url = "mailto:" + PercentEncode(build_settings::SupportEmail(), "@") + "?subject=" + MyEscapeURL(kFeedbackSubject) +
                          "&body=" + MyEscapeURL(body);
  if (services.urlOpener) services.urlOpener->OpenUrl(url);
}

std::string GameManager::MyEscapeURL(const std::string& text) {
  // Form-style query escaping: spaces become "+", everything outside the unreserved set is
  // percent-encoded (so a literal "+" becomes "%2B").
  std::string formEscaped = PercentEncode(text, " ");
  for (char& c : formEscaped)
    if (c == ' ') c = '+';
  // Mail clients read "+" literally, so every "+" becomes "%20".
  std::string escaped;
  escaped.reserve(formEscaped.size() + 8);
  for (char c : formEscaped) {
    if (c == '+')
      escaped += "%20";
    else
      escaped += c;
  }
  return escaped;
}

}  // namespace zv
