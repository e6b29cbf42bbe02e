/*
 * Opens URLs through SDL or, in the logging variant, just records them. Both apply IsOpenableUrl
 * first, so a headless run refuses the same URLs as a real one.
 */
#include <SDL.h>

#include "platform/services/log.h"
#include "platform/services/url_opener.h"

namespace zv {

bool SdlUrlOpener::OpenUrl(const std::string& url) {
  if (!IsOpenableUrl(url)) {
    LogWarning("url: refused to open '", url, "' (only http, https and mailto)");
    return false;
  }
  // SDL_OpenURL returns 0 on success; that means the request was handed over, not that a page
  // loaded.
  if (SDL_OpenURL(url.c_str()) != 0) {
    LogWarning("url: cannot open '", url, "': ", SDL_GetError());
    return false;
  }
  return true;
}

bool LoggingUrlOpener::OpenUrl(const std::string& url) {
  if (!IsOpenableUrl(url)) {
    LogWarning("url: refused to open '", url, "' (only http, https and mailto)");
    return false;
  }
  LogInfo("url: not opening ", url, " (headless or scripted run)");
  // Reports success so callers continue as after a real open.
  return true;
}

}  // namespace zv
