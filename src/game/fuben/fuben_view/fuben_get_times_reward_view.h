#pragma once
// FubenGetTimesRewardView: the dialog that takes a finished god-demon task's reward once or twice over. It
// keeps the task position, the award rows and the price it was last given.
// The least window for now: it opens and closes; its content comes with the panel's own work.
#include <optional>
#include <vector>

#include "game/common/xui_base_view.h"
#include "config/server/server_rows.h"

class FubenGetTimesRewardView : public XuiBaseView {
 public:
  FubenGetTimesRewardView();
  ~FubenGetTimesRewardView() override;

  // A call without the position or without award rows is ignored; the price is 0 when none is given.
  void SetRewardData(std::optional<int> op_index, std::optional<std::vector<AwardEntry>> awards, int price = 0);
  int GetOpIndex() const { return op_index_; }
  const std::vector<AwardEntry>& GetAwards() const { return awards_; }
  int GetPrice() const { return price_; }

 private:
  int op_index_ = 0;
  std::vector<AwardEntry> awards_;
  int price_ = 0;
};
