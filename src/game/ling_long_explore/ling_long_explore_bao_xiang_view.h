#pragma once
// LingLongExploreBaoXiangView: the chest view of a cumulative award (no view name; opened through
// LingLongExploreCtrl::OpenXunBaoView by both hunts' windows): the award's rewards, a title and a
// claim button, enabled and lit exactly while the award can be claimed.
#include <functional>
#include <memory>
#include <string>

#include "config/server/server_rows.h"
#include "game/common/xui_base_view.h"

class ListView;

class LingLongExploreBaoXiangView : public XuiBaseView {
 public:
  static constexpr const char* kLayout = "cross_king_battle_ui_cfg";
  static constexpr int kChestLayout = 6;
  static constexpr int kClaimEffect = 35;

  LingLongExploreBaoXiangView();
  ~LingLongExploreBaoXiangView() override;

  // Keeps the four, opens the view and flushes it. The claim closes the view unless `claim`
  // returns false; without a claim the button only closes it.
  void ShowData(AwardList awards, std::string title, bool can_claim, std::function<bool()> claim);
  ListView* GetList() const { return list_.get(); }
  bool CanClaim() const { return can_claim_; }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void ReleaseCallBack() override;

 private:
  void OnClaim();
  AwardList awards_;
  bool has_awards_ = false;
  std::string title_;
  bool can_claim_ = false;
  std::function<bool()> claim_;
  std::unique_ptr<ListView> list_;
};
