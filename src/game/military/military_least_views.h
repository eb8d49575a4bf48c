#pragma once
// The military track's windows whose screens come with later work: each opens and closes under
// its view name with its layout row and shows the row's frame, and counts the flushes asked of it
// by tab (the controller's reactions ask them; the window draws at most once a frame).
//
//   MilitaryView          the military window (view name Military): the advance, amplify,
//                         decompose and command-token tabs
//   MilitaryRankShopView  the rank shop (view name MilitaryRankShop)
#include <map>
#include <string>

#include "game/common/xui_base_view.h"

namespace military_view {
inline constexpr const char* kLayout = "military_ui_cfg";
inline constexpr const char* kAtlas = "res/xui/military.png";
}  // namespace military_view

class MilitaryView : public XuiBaseView {
 public:
  MilitaryView();
  ~MilitaryView() override;
  void Flush(int index, const std::string& key, const ViewValue& value) override;
  using XuiBaseView::Flush;
  // The flushes asked of each tab.
  int GetFlushes(int tab) const {
    auto it = flushes_.find(tab);
    return it == flushes_.end() ? 0 : it->second;
  }

 private:
  std::map<int, int> flushes_;
};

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
