/*
 * Turns button clicks into changes of global text settings and shows the outcome. Each known
 * button writes a switch, a colour or the font path, then PrintColorInfo reads the globals back
 * into the window's labels and the log. The colour buttons take their value from an edit box
 * through EditText and ParseColor. Nothing is kept in the view itself, so the settings stay in
 * force after it closes.
 */
#include "game/clientcmd/color_test_view.h"

#include <charconv>

#include "base/format.h"
#include "base/log.h"
#include "base/strings.h"
#include "game/common/common_struct.h"
#include "game/common/res_path_ui.h"
#include "platform/scene/label.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/xui.h"

namespace {
constexpr const char* kButtons[] = {"out_on", "out_off", "out_sure", "sha_on", "sha_off",
                                    "sha_sure", "front1", "front2", "front3"};
}  // namespace

ColorTestView::ColorTestView(std::string view_name) : XuiBaseView(std::move(view_name)) {
  config_tab = {{kLayoutName, 1, {0}}};
  titlePath = ResPath::GetSpecialRing("ringTitle");
  is_any_click_close = true;
}

ColorTestView::~ColorTestView() { DeleteMe(); }

C4b ColorTestView::ParseColor(const std::string& text) {
  std::vector<std::string> pieces = Split(text, ",");
  Log("[ColorTestView] pieces: ", text);
  // Gives the piece at i, or the fallback if it is absent, not fully numeric or out of range.
  // "300,10,x,40" becomes 0, 10, 0, 40, and "255,128" becomes 255, 128, 0, 255.
  auto piece = [&](size_t i, int fallback) {
    if (i >= pieces.size()) return fallback;
    int v = 0;
    const std::string& s = pieces[i];
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The end check rejects trailing characters such as "12a", and from_chars skips no leading
    // blanks. The range check must precede the cast to uint8_t, which would wrap 300 to 44.
    if (ec != std::errc() || end != s.data() + s.size() || v < 0 || v > 255) return fallback;
    return v;
  };
  return C4b{static_cast<uint8_t>(piece(0, 0)), static_cast<uint8_t>(piece(1, 0)), static_cast<uint8_t>(piece(2, 0)),
             static_cast<uint8_t>(piece(3, 255))};
}

// A widget that is missing or is not an edit box reads as empty text, which ParseColor turns into
// opaque black.
std::string ColorTestView::EditText(const std::string& name) const {
  auto* edit = dynamic_cast<EditBox*>(GetWidget(name));
  return edit ? edit->getText() : std::string();
}

void ColorTestView::LoadCallBack(int, int loaded_times) {
  // Listeners are attached on the first load alone, so a repeated load does not stack a second one
  // on the same widget; the labels are refreshed each time.
  if (loaded_times <= 1) {
    for (const char* name : kButtons) {
      // The handler runs long after this loop, so it captures its own copy of the name.
      std::string n = name;
      XUI::AddClickEventListener(GetWidget(n), [this, n] { OnButton(n); }, true);
    }
  }
  PrintColorInfo();
}

void ColorTestView::OnButton(const std::string& name) {
  if (name == "out_on") GlobleColorOutOn = true;
  else if (name == "out_off") GlobleColorOutOn = false;
  else if (name == "out_sure") COLOR4B.OUTLINE = ParseColor(EditText("edit_outline1"));
  else if (name == "sha_on") GlobleColorShaOn = true;
  else if (name == "sha_off") GlobleColorShaOn = false;
  else if (name == "sha_sure") COLOR4B.SHADOW = ParseColor(EditText("edit_shadow1"));
  else if (name == "front1" || name == "front2") COMMON_CONSTS::FONT = "res/fonts/simhei.ttf";
  else if (name == "front3") COMMON_CONSTS::FONT = "res/fonts/msyh.ttf";
  else return;
  PrintColorInfo();
}

std::string ColorTestView::PrintColorInfo() {
  const C4b& o = COLOR4B.OUTLINE;
  const C4b& s = COLOR4B.SHADOW;
  std::string out_on = GlobleColorOutOn ? "描边：开" : "描边：关";
  std::string sha_on = GlobleColorShaOn ? "阴影：开" : "阴影：关";
  std::string out_v = FormatText("描边值：r:%d g:%d b:%d a:%d", int(o.r), int(o.g), int(o.b), int(o.a));
  std::string sha_v = FormatText("阴影值：r:%s g:%s b:%s a:%s", int(s.r), int(s.g), int(s.b), int(s.a));
  // Labels that are not there are skipped, so the returned summary is complete even before the
  // window has loaded.
  auto set = [this](const char* name, const std::string& text, bool left) {
    if (auto* l = dynamic_cast<Label*>(GetWidget(name))) {
      l->setString(text);
      if (left) l->setHorizontalAlignment(TextHAlign::Left);
    }
  };
  set("outline_text1", out_on, false);
  set("sha1", sha_on, false);
  set("outline_text2", out_v, true);
  set("sha2", sha_v, true);
  set("front111", COMMON_CONSTS::FONT, false);
  print("outline r:", int(o.r), " g:", int(o.g), " b:", int(o.b), " a:", int(o.a));
  print(out_v);
  print(sha_v);
  return out_on + "|" + sha_on + "|" + out_v + "|" + sha_v + "|" + COMMON_CONSTS::FONT;
}
