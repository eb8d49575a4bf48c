#pragma once
// CrossKillBossLeftView: the side panel of the cross-server demon-boss scenes: two tabs, the
// personal damage ranking and the server star ranking, each with the player's own rank and
// value. The cross-server data it reads are pushed by the server; it requests nothing.
#include <memory>
#include <optional>

#include "game/common/xui_base_view.h"
#include "runtime/ui/list_view.h"

class Tabbar;

class CrossKillBossLeftView : public XuiBaseView {
 public:
  CrossKillBossLeftView();
  ~CrossKillBossLeftView() override;

  void SelectTab(int tab);
  int GetTabIndex() const { return tab_index_; }
  ListView* GetRankList() const { return list_.get(); }
  Tabbar* GetTabbar() const { return tabbar_.get(); }
  void RefreshAdaptNotchPos() override { SetAdaptation(); }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const XuiFlushParam& /*param_t*/, int /*index*/) override { Draw(); }
  void ReleaseCallBack() override;

 private:
  void Draw();
  void SetAdaptation();

  int tab_index_ = 1;
  std::unique_ptr<ListView> list_;
  std::unique_ptr<Tabbar> tabbar_;
  std::optional<float> real_x_;
};
