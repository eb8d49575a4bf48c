#pragma once
// BossOfferView: the boss offer window under ViewName::BossOffer, one page per bounty group: the
// group's boss cards, its rewards for the role's profession, the claim-or-go button, the claimed
// stamp, the page arrows and the primordial gift's purchase button. The page shown first is the
// first unclaimed group, or the number given as view parameter (used once); a claim moves the
// window again once the server's answer redraws it.
#include <memory>

#include "game/common/xui_base_view.h"

class ListView;
struct MsgBossRewardPage;
struct BossRewardPageCfg;

class BossOfferView : public XuiBaseView {
 public:
  static constexpr const char* kLayout = "boss_offer_ui_cfg";
  static constexpr int kCardRecord = 2, kCellRecord = 3;
  BossOfferView();
  ~BossOfferView() override;

  int GetPage() const { return page_; }
  bool IsClaimSent() const { return claim_sent_; }
  ListView* GetBossList() const { return bossList_.get(); }
  ListView* GetAwardList() const { return awardList_.get(); }
  // The page choice: the progress index or a numeric view parameter (then cleared), within
  // 1 .. the number of groups; then the page is drawn.
  void ChoosePage();
  void DrawPage();
  void OnClickGet();
  void OnClickArrow(int step);
  void OnClickBuy();

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void ReleaseCallBack() override;

 private:
  const BossRewardPageCfg* PageRow() const;
  const MsgBossRewardPage* PageRecord() const;
  void CentreAwards();
  std::unique_ptr<ListView> bossList_, awardList_;
  int page_ = 1;
  bool claim_sent_ = false;
};
