#pragma once
// The gallery's figures of one picture: of the texts the window draws (its labels, and the words
// its stand-ins carry: a title's, a tab's face), how many wrapped past the lines their box holds,
// how many lie outside the window or the screen (or start before the view that clips them: cut
// at its top or its left), and how many another node covers (a text, an image or a filled panel
// drawn after it over its glyphs). A finished window has none; the index
// marks a picture that has some and names a few of the texts.
#include <string>
#include <vector>

#include "platform/scene/draw_list.h"

struct GalleryFigures {
  int texts = 0;
  int wrapped = 0;
  int outside = 0;
  int covered = 0;
  // A few of the texts behind the figures: "covered: 5500 (by img_bg)".
  std::vector<std::string> notes;
  bool marked() const { return wrapped > 0 || outside > 0 || covered > 0; }
};

// `window`: the window's own box on the screen; `screen`: the screen.
GalleryFigures MeasureGalleryFigures(const DrawList& list, Rect window, Rect screen);
