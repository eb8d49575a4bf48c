#include "game/clientcmd/color_test_view.h"

#include <charconv>

#include "base/format.h"
#include "base/log.h"
#include "base/strings.h"
#include "game/common/common_struct.h"

C4b ColorTestView::ParseColor(const std::string& text) {
  std::vector<std::string> pieces = Split(text, ",");
  Log("[ColorTestView] pieces: ", text);
  auto piece = [&](size_t i, int fallback) {
    if (i >= pieces.size()) return fallback;
    int v = 0;
    const std::string& s = pieces[i];
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size() || v < 0 || v > 255) return fallback;
    return v;
  };
  return C4b{static_cast<uint8_t>(piece(0, 0)), static_cast<uint8_t>(piece(1, 0)), static_cast<uint8_t>(piece(2, 0)),
             static_cast<uint8_t>(piece(3, 255))};
}

void ColorTestView::OnButton(const std::string& name, const std::string& edit_text) {
  if (name == "out_on") GlobleColorOutOn = true;
  else if (name == "out_off") GlobleColorOutOn = false;
  else if (name == "out_sure") COLOR4B.OUTLINE = ParseColor(edit_text);
  else if (name == "sha_on") GlobleColorShaOn = true;
  else if (name == "sha_off") GlobleColorShaOn = false;
  else if (name == "sha_sure") COLOR4B.SHADOW = ParseColor(edit_text);
  else if (name == "front1" || name == "front2") COMMON_CONSTS::FONT = "res/fonts/simhei.ttf";
  else if (name == "front3") COMMON_CONSTS::FONT = "res/fonts/msyh.ttf";
  else return;
  PrintColorInfo();
}

std::string ColorTestView::PrintColorInfo() {
  const C4b& o = COLOR4B.OUTLINE;
  const C4b& s = COLOR4B.SHADOW;
  std::string out_v = FormatText("描边值：r:%d g:%d b:%d a:%d", int(o.r), int(o.g), int(o.b), int(o.a));
  std::string sha_v = FormatText("阴影值：r:%s g:%s b:%s a:%s", int(s.r), int(s.g), int(s.b), int(s.a));
  print(out_v);
  print(sha_v);
  return std::string(GlobleColorOutOn ? "描边：开" : "描边：关") + "|" + (GlobleColorShaOn ? "阴影：开" : "阴影：关") +
         "|" + out_v + "|" + sha_v + "|" + COMMON_CONSTS::FONT;
}
