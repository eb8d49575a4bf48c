#pragma once
// SpecialRewardDialogView: the reward choice at the end of the element-transformation dungeon.
// Its rows are the played row's reward rows: the first is free and sent at once, the others cost
// gold, multiply the reward and are confirmed first; too little gold shows the not-enough tip and
// sends nothing. Each opening gives 30 s, after which the free choice is sent and the dialog
// closes. A row without a price counts as free; the server judges the choice. FubenCtrl opens it
// by its view name when the element dungeon's panel record reports the run over.
#include <memory>

#include "game/common/xui_base_view.h"
#include "runtime/timer_quest.h"

class Alert;
class ListView;

class SpecialRewardDialogView : public XuiBaseView {
 public:
  SpecialRewardDialogView();
  ~SpecialRewardDialogView() override;

  static constexpr int kChoiceSeconds = 30;
  // The choice of the row at `place` (1-based) with that price: sent and closed, or the tip.
  static void Request(int place, int price);
  int GetSecondsLeft() const { return seconds_left_; }
  ListView* GetList() const { return list_.get(); }
  // The confirmation the row at `place` keeps (null before its first paid click).
  Alert* GetRowAlert(int place) const;

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void FlushRows();
  void Tick();
  std::unique_ptr<ListView> list_;
  int seconds_left_ = 0;
  ScopedQuest countdown_;
};
