#pragma once
// What the arena's windows share: their layout table, their atlases and the two ways their
// windows stand (modal, released 5 s after closing; closed by a click outside or only by their
// own buttons).
#include "core/render_unit.h"
#include "game/common/xui_base_view.h"

namespace king_battle_view {

inline constexpr const char* kLayout = "cross_king_battle_ui_cfg";
inline constexpr const char* kCrossAtlas = "res/xui/cross_king_battle.png";
inline constexpr const char* kNumberAtlas = "res/xui/ui_number.png";

// The stage's view size; the design size before the stage exists.
inline Size ScreenSize() {
  if (HandleRenderUnit && HandleRenderUnit->GetWidth() > 0) return HandleRenderUnit->GetSize();
  return Size(1136, 640);
}

// A modal window that only its own buttons close.
inline void ModalFixed(XuiBaseView& v) {
  v.is_modal = true;
  v.is_any_click_close = false;
  v.close_mode = CloseMode::CloseDestroy;
}
// A modal window that a click outside it closes.
inline void ModalLoose(XuiBaseView& v) {
  v.is_modal = true;
  v.is_any_click_close = true;
  v.close_mode = CloseMode::CloseDestroy;
}

}  // namespace king_battle_view
