#pragma once
// LevelGiftView: the pop-up level gift (view name LevelGift): the items of the role's level for
// its profession and sex, the level in image digits and the claim button. It claims by itself
// five seconds after its first load; the claim's answer closes it.
#include <memory>

#include "game/common/xui_base_view.h"
#include "runtime/timer_quest.h"

class ListView;
class NumberBar;

class LevelGiftView : public XuiBaseView {
 public:
  static constexpr double kAutoClaimSeconds = 5;
  LevelGiftView();
  ~LevelGiftView() override;
  ListView* GetItemList() const { return list_.get(); }
  NumberBar* GetLevelNumber() const { return level_.get(); }
  bool IsAutoClaimPending() const { return GlobalTimerQuest::IsPending(timer_); }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void ReleaseCallBack() override;

 private:
  void ShowItems();
  void OnClickGet();
  void OnAutoClaim();
  std::unique_ptr<ListView> list_;
  std::unique_ptr<NumberBar> level_;
  QuestHandle timer_ = 0;
};
