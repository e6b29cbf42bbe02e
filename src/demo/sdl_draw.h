// Interim drawing of a draw list with SDL_Renderer for the demo window: flat shapes as triangle
// geometry, lines as quads with round joins, text through SDL_ttf. The full front end replaces it.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <string>

#include "platform/render/draw_list.h"

namespace zv::demo {

class SdlDraw {
 public:
  explicit SdlDraw(SDL_Renderer* renderer);
  ~SdlDraw();
  void Draw(const DrawList& list);

 private:
  void DrawShape(const DrawItem& it);
  void DrawLine(const DrawItem& it);
  void DrawText(const DrawItem& it);
  void Fill(const std::vector<SDL_FPoint>& fan, SDL_Color c);
  TTF_Font* Font(int px);

  SDL_Renderer* renderer_;
  std::map<int, TTF_Font*> fonts_;
  std::map<std::string, SDL_Texture*> textCache_;
};

}  // namespace zv::demo
