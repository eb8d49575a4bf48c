#pragma once
// MonthCardView: the month cards under ViewName::MonthCard (layout vipCard_ui_cfg record 1,
// modal, closes on a click anywhere). One column per card: its buy or renew button, its prices,
// its description lines (monthCardRender), its daily gift (a row of item cells under a gift
// area that claims it while it glows), the claimed stamp, the remaining time or the activation
// image. Below, the bundle of all three: its button, its price less the cards bought, its
// countdown to the last open-server day it is sold on, the end image and the shop link.
//
// A one-second timer from the first flush to the release rewrites the countdowns and reports
// each bought card that has run out to the model (which recounts the reminder once).
#include <array>
#include <memory>
#include <string>

#include "game/common/xui_base_view.h"
#include "runtime/timer_quest.h"
#include "runtime/ui/base_render.h"

class AnimateSprite;
class ListView;
class NumberBar;
class RichText;

// One description line: rich text after a bullet, the bullet hidden for an empty line.
class monthCardRender : public BaseRender {
 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}
};

class MonthCardView : public XuiBaseView {
 public:
  static constexpr const char* kLayout = "vipCard_ui_cfg";
  static constexpr int kCards = 3;
  // Gift-area z-orders: above the gift's cells and glow while it glows (a click claims), below
  // them otherwise (clicks reach the cells).
  static constexpr int kAreaAboveZ = 30;
  static constexpr int kCellsZ = 20;
  static constexpr int kAreaBelowZ = 10;

  MonthCardView();
  ~MonthCardView() override;

  ListView* GetGiftList(int card) const;
  ListView* GetDescList(int card) const;
  AnimateSprite* GetGlow(int card) const;
  NumberBar* GetBuyAllPrice() const { return buy_all_price_.get(); }
  Node* GetShopLink() const { return shop_link_.get(); }
  bool IsTimerRunning() const { return timer_.pending(); }
  // The bundle rules; isExpired ends the offer whatever the day.
  void UptateBuyAll(bool isExpired);
  // One tick of the one-second timer.
  void OnTimer();

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void ReleaseCallBack() override;

 private:
  void BuildMissing();
  void FlushCard(int card);
  void OnClickBuy(int card);

  std::array<std::unique_ptr<ListView>, kCards> desc_lists_;
  std::array<std::unique_ptr<ListView>, kCards> gift_lists_;
  std::array<NodeRef, kCards> glows_;
  std::unique_ptr<NumberBar> buy_all_price_;
  NodeRef shop_link_;
  NodeRef buy_all_effect_;
  ScopedQuest timer_;
};
