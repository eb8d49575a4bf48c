#pragma once
// The military track's window whose screen comes with later work: it opens and closes under its
// view name with its layout row and shows the row's frame, and counts the flushes asked of it
// (the controller's reactions ask them; the window draws at most once a frame).
//
//   MilitaryRankShopView  the rank shop (view name MilitaryRankShop)
#include <string>

#include "game/common/xui_base_view.h"

namespace military_view {
inline constexpr const char* kLayout = "military_ui_cfg";
inline constexpr const char* kAtlas = "res/xui/military.png";
}  // namespace military_view

class MilitaryRankShopView : public XuiBaseView {
 public:
  MilitaryRankShopView();
  ~MilitaryRankShopView() override;
  void Flush(int index, const std::string& key, const ViewValue& value) override;
  using XuiBaseView::Flush;
  int GetFlushes() const { return flushes_; }

 private:
  int flushes_ = 0;
};
