#pragma once
// CrossTotemLeftView: the side panel of the cross-server totem scene: two tabs, the server
// score ranking and the personal score ranking, with the player's rank and the time to the
// activity's end. It requests nothing; the server pushes the rankings and the end time.
#include <memory>
#include <optional>

#include "game/common/xui_base_view.h"
#include "runtime/timer_quest.h"
#include "runtime/ui/list_view.h"

class Tabbar;

class CrossTotemLeftView : public XuiBaseView {
 public:
  CrossTotemLeftView();
  ~CrossTotemLeftView() override;

  void SelectTab(int tab);
  int GetTabIndex() const { return tab_index_; }
  ListView* GetRankList() const { return list_.get(); }
  Tabbar* GetTabbar() const { return tabbar_.get(); }
  bool IsTickRunning() const { return tick_.pending(); }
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
  ScopedQuest tick_;
  std::optional<float> real_x_;
};
