// The pictures the Ver Ev Iradaz levels are made from, as line art on the 10 × 10 board: each is
// one continuous path ("x,y x,y ...") that never runs along a segment twice, so a one-stroke
// trail exists by construction (the generator still proves it), or a star polygon {n/k}.
#pragma once

#include <cstdint>
#include <vector>

namespace zv::onegosketch {

struct PictureSketch {
  const char* name;
  const char* path;   // points joined in order; a point met again is the same point
  int starPoints = 0; // > 0: the star polygon {starPoints/starStep} instead of `path`
  int starStep = 0;
};

const std::vector<PictureSketch>& Catalogue();

}  // namespace zv::onegosketch
