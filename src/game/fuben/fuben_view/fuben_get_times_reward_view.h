#pragma once
// FubenGetTimesRewardView: the dialog that takes a finished god-demon task's reward once or twice
// over. It keeps the task position, the award rows and the price it was last given and shows them
// each time it opens; its two buttons send the claim of that task (once or doubled) and close it.
// The server judges the price; a button before any data does nothing.
#include <memory>
#include <optional>
#include <vector>

#include "config/server/server_rows.h"
#include "game/common/xui_base_view.h"

class ListView;

class FubenGetTimesRewardView : public XuiBaseView {
 public:
  FubenGetTimesRewardView();
  ~FubenGetTimesRewardView() override;

  // A call without the position or without award rows is ignored; the price is 0 when none is given.
  void SetRewardData(std::optional<int> op_index, std::optional<std::vector<AwardEntry>> awards, int price = 0);
  int GetOpIndex() const { return op_index_; }
  const std::vector<AwardEntry>& GetAwards() const { return awards_; }
  int GetPrice() const { return price_; }
  ListView* GetAwardList() const { return award_list_.get(); }
  // Sends the claim of the stored task (1 once, 2 doubled) and closes; nothing without data.
  void OnClickTake(int times);

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void ReleaseCallBack() override;

 private:
  void Draw();
  std::optional<int> op_index_stored_;
  int op_index_ = 0;
  std::vector<AwardEntry> awards_;
  int price_ = 0;
  std::unique_ptr<ListView> award_list_;
};
