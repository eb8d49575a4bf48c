#pragma once
// ColorTestView: a tuning window for the outline and shadow switches and colours and the
// default font that texts created afterwards read. Texts that exist keep what they had. Its
// widgets come from "changeColor_ui_cfg" record 1; a click beside its content closes it.
#include <string>

#include "game/common/color_tables.h"
#include "game/common/xui_base_view.h"

inline bool GlobleColorOutOn = false;
inline bool GlobleColorShaOn = false;

class ColorTestView : public XuiBaseView {
 public:
  static constexpr const char* kLayoutName = "changeColor_ui_cfg";

  explicit ColorTestView(std::string view_name = "");
  ~ColorTestView() override;

  // "r,g,b,a" from an edit box: a missing piece gives 0 for r, g, b and 255 for alpha; a piece
  // that is not a whole number 0-255 counts as missing.
  static C4b ParseColor(const std::string& text);
  // The buttons: "out_on", "out_off", "out_sure", "sha_on", "sha_off", "sha_sure", "front1",
  // "front2", "front3"; the "sure" buttons read the window's edit boxes.
  void OnButton(const std::string& name);
  // Fills the window's texts and logs the values; returns them as
  // "outline_text1|sha1|outline_text2|sha2|front111".
  std::string PrintColorInfo();

 protected:
  void LoadCallBack(int index, int loaded_times) override;

 private:
  std::string EditText(const std::string& name) const;
};
