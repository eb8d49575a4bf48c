#pragma once
// TreasureBountyView: the window under ViewName::OpenserviceTreasure whose bounty page
// (TabIndex::boss_boss_reward) the bounty controller flushes after each response. The treasure
// window itself belongs to another feature; this stand-in draws nothing and keeps the flushes
// it was asked for, so the bounty side can be followed.
#include <string>
#include <utility>
#include <vector>

#include "game/boss_reward/boss_reward_data.h"
#include "game/common/view_def.h"
#include "game/common/xui_base_view.h"

class TreasureBountyView : public XuiBaseView {
 public:
  TreasureBountyView();
  ~TreasureBountyView() override;
  using XuiBaseView::Flush;
  void Flush(int index, const std::string& key, const ViewValue& value) override;
  // The flushes asked for, as (tab, key), oldest first.
  const std::vector<std::pair<int, std::string>>& flushes() const { return flushes_; }

 private:
  std::vector<std::pair<int, std::string>> flushes_;
};
