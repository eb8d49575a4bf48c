#pragma once
// ColorTestView's settings: the outline and shadow switches and colours and the default font
// that texts created afterwards read. Texts that exist keep what they had.
#include <string>

#include "game/common/color_tables.h"

inline bool GlobleColorOutOn = false;
inline bool GlobleColorShaOn = false;

class ColorTestView {
 public:
  // "r,g,b,a" from an edit box: a missing piece gives 0 for r, g, b and 255 for alpha; a piece
  // that is not a whole number 0-255 counts as missing.
  static C4b ParseColor(const std::string& text);
  // The buttons: "out_on", "out_off", "out_sure", "sha_on", "sha_off", "sha_sure", "front1",
  // "front2", "front3"; edit_text is the edit box that the "sure" buttons read.
  static void OnButton(const std::string& name, const std::string& edit_text = "");
  // The texts the window shows, as "outline_text1|sha1|outline_text2|sha2|front111".
  static std::string PrintColorInfo();
};
