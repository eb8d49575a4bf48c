#pragma once
// BrightFireworkView: the New-Year fireworks window (bright_firework_ui_cfg record 1): the
// firework item, the count to buy with its price in diamonds, the buy, raise and lower buttons,
// the rules and the ranking with my place. Its buy count starts at 1 when the window object is
// made and keeps its value across openings, purchases and releases. A purchase only asks; the
// server charges and answers in view 34's messages.
//
// BrightFireworkRewardView: the ranking tiers with their rewards (record 2).
#include <memory>

#include "game/common/view_def.h"
#include "game/common/xui_base_view.h"
#include "runtime/ui/base_render.h"

namespace ViewName {
inline constexpr const char* BrightFireworkRewardView = "BrightFireworkRewardView";
}  // namespace ViewName

class BaseCell;
class ListView;

// A ranking row: its place, the player's name and the atmosphere value.
class BrightRankRender : public BaseRender {
 protected:
  void OnFlush() override;
  void CreateSelectEffect() override {}
};

// A ranking tier: the places it covers, the value needed and its rewards on a strip of cells,
// over the background of its place (four that repeat).
class BrightRankRewardRender : public BaseRender {
 public:
  // The background image number of the tier at list position `position` (from 1).
  static int BackgroundOf(int position);
  ~BrightRankRewardRender() override;

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  std::unique_ptr<ListView> awards_;
};

class BrightFireworkView : public XuiBaseView {
 public:
  static constexpr const char* kLayout = "bright_firework_ui_cfg";

  BrightFireworkView();
  ~BrightFireworkView() override;

  int GetBuyNum() const { return buy_num_; }
  void OnClickBuy();
  void OnClickAdd();
  void OnClickRelese();
  void OnClickTips();
  void OnClickShowReward();
  BaseCell* GetItemCell() const { return item_cell_.get(); }
  ListView* GetRankList() const { return rank_list_.get(); }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void ReleaseCallBack() override;

 private:
  void Draw();

  int buy_num_ = 1;
  std::unique_ptr<BaseCell> item_cell_;
  std::unique_ptr<ListView> rank_list_;
};

class BrightFireworkRewardView : public XuiBaseView {
 public:
  BrightFireworkRewardView();
  ~BrightFireworkRewardView() override;
  ListView* GetTierList() const { return tier_list_.get(); }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void ReleaseCallBack() override;

 private:
  std::unique_ptr<ListView> tier_list_;
};
