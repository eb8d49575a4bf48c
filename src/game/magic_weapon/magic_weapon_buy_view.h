#pragma once
// MagicWeaponBuyView (view name MagicWeaponBuy): the tower treasure's purchase offer: the
// treasure's model, the rewards that come with it (MagicKeySysConfig.Awards), the price
// (needMoney) and the buy button. Made once by MagicWeaponCtrl; the gate lets it show only while
// the offer is open. The button sends the purchase and nothing else: the controller closes this
// window (and opens the treasure window) when a tower info reports the treasure bought.
#include <memory>

#include "game/common/view_def.h"
#include "game/common/xui_base_view.h"

class ListView;
class NumberBar;

class MagicWeaponBuyView : public XuiBaseView {
 public:
  static constexpr float kRewardInterval = 1;
  static constexpr float kModelScale = 0.7f;
  static constexpr float kPriceSpace = -4;

  MagicWeaponBuyView();
  ~MagicWeaponBuyView() override;

  ListView* GetRewardList() const { return reward_list_.get(); }
  NumberBar* GetPriceBar() const { return price_bar_.get(); }
  Node* GetModel() const { return model_.get(); }
  void OnClickBuy();

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void ReleaseCallBack() override;

 private:
  std::unique_ptr<ListView> reward_list_;
  std::unique_ptr<NumberBar> price_bar_;
  NodeRef model_;
};
