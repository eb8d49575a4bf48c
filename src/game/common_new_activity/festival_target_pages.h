#pragma once
// The recharge and consumption target pages of the festival host window:
//
//   DailyTotalRechargeRender  the accumulated recharge targets, one row per target
//   DailyChargeRender         today's recharge target with its worth and awards
//   RechargeGiftRender        the own and the spouse's recharge rewards
//   KoiSendBlessRender        blessings earned per recharge amount, claimed with one button
//   DailyConsumeRender        today's consumption targets
//   ContinueConsumeRender     consecutive consumption: one inner tab per tier, one row per day
//   ContinueChargeRender      consecutive recharge, alike
//   TotalRechargeBuyGiftRender buy-gift cards unlocked by the recharge total
//   SingleRechargeRender      single recharge cards, each claimable a number of times
//   TotalConsumeBuyGiftRender buy-gift cards unlocked by the consumption total
//
// Every page draws its record only; claims and purchases are requests the server answers with a
// new record. A row below its target leads to where the amount is raised.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/common_new_activity/common_activity_render.h"
#include "game/common_new_activity/festival_page_kit.h"
#include "game/common_new_activity/festival_target_records.h"
#include "runtime/ui/base_render.h"
#include "runtime/ui/list_view.h"

class BaseGrid;
class NumberBar;

// The layout table of these pages (the accumulated recharge and daily consumption pages stand in
// the host's own table) and its records.
namespace festival_target_ui {
inline constexpr const char* kTable = "festival_target_ui_cfg";
inline constexpr int kTotalRechargeRow = 1;
inline constexpr int kDailyCharge = 2;
inline constexpr int kRechargeGift = 3;
inline constexpr int kKoiSendBless = 4;
inline constexpr int kConsumeRow = 5;
inline constexpr int kContinueConsume = 6;
inline constexpr int kContinueConsumeDay = 7;
inline constexpr int kTotalConsumeBuyGift = 8;
inline constexpr int kConsumeCard = 9;
inline constexpr int kSingleRecharge = 10;
inline constexpr int kSingleRechargeCard = 11;
inline constexpr int kContinueCharge = 12;
inline constexpr int kContinueChargeDay = 13;
inline constexpr int kRechargeCard = 14;
}  // namespace festival_target_ui

// An award cell with room under it for the bag count line.
class FestivalSmallCellSlot : public BaseRender {
 public:
  FestivalSmallCellSlot();
  static float Height();

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  std::unique_ptr<BaseRender> cell_;
};

// ------------------------------------------------------------------ accumulated recharge

class DailyTotalRechargeRender : public FestivalPage<DailyTotalRechargePageRecord> {
 public:
  using FestivalPage::FestivalPage;
  static constexpr float kRowGap = 3;
  ListView* GetList() const { return list_.get(); }

 protected:
  void InitView() override;
  void OnFlush() override;
  void ReleaseCallBack() override;

 private:
  std::unique_ptr<ListView> list_;
};

class DailyTotalRechargeItemRender : public BaseRender {
 public:
  static constexpr float kCellOverlap = -5;
  ~DailyTotalRechargeItemRender() override;
  ListView* GetAwardList() const { return awards_.get(); }
  void OnClickBtnDraw();

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  std::unique_ptr<ListView> awards_;
};

// ------------------------------------------------------------------ daily recharge

class DailyChargeRender : public FestivalPage<DailyChargePageRecord> {
 public:
  using FestivalPage::FestivalPage;
  ~DailyChargeRender() override;
  static const FestivalClaimLook& Look();
  ListView* GetAwardList() const { return awards_.get(); }
  NumberBar* GetRechargeNumber() const { return recharge_num_.get(); }
  NumberBar* GetWorthNumber() const { return worth_num_.get(); }
  void OnClickDraw();

 protected:
  void InitView() override;
  void OnFlush() override;
  void ReleaseCallBack() override;

 private:
  void WriteToday(int64_t amount);
  std::unique_ptr<ListView> awards_;
  std::unique_ptr<NumberBar> recharge_num_, worth_num_;
};

// ------------------------------------------------------------------ recharge gift

class RechargeGiftRender : public FestivalPage<RechargeGiftPageRecord> {
 public:
  using FestivalPage::FestivalPage;
  ~RechargeGiftRender() override;
  BaseGrid* GetGrid(int k) const { return k == 1 ? own_.get() : spouse_.get(); }
  void OnClickOwn();
  void OnClickSpouse();

 protected:
  void InitView() override;
  void OnFlush() override;
  void ReleaseCallBack() override;

 private:
  std::unique_ptr<BaseGrid> own_, spouse_;
};

// ------------------------------------------------------------------ koi blessing

class KoiSendBlessRender : public FestivalPage<KoiBlessPageRecord> {
 public:
  using FestivalPage::FestivalPage;
  ~KoiSendBlessRender() override;
  ListView* GetAwardList() const { return awards_.get(); }
  NumberBar* GetNeedNumber() const { return need_.get(); }
  void OnClickGet();

 protected:
  void InitView() override;
  void OnFlush() override;
  void ReleaseCallBack() override;

 private:
  std::unique_ptr<ListView> awards_;
  std::unique_ptr<NumberBar> need_;
};

// ------------------------------------------------------------------ daily consumption

class DailyConsumeRender : public FestivalPage<DailyConsumePageRecord> {
 public:
  using FestivalPage::FestivalPage;
  ListView* GetList() const { return list_.get(); }

 protected:
  void InitView() override;
  void OnFlush() override;
  void ReleaseCallBack() override;

 private:
  std::unique_ptr<ListView> list_;
};

class CommConsumeInfoListRender : public BaseRender {
 public:
  ~CommConsumeInfoListRender() override;
  ListView* GetAwardList() const { return awards_.get(); }
  void OnClickBtn();

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  std::unique_ptr<ListView> awards_;
};

// ------------------------------------------------------------------ consecutive consumption and recharge

// One inner tab per tier, the selected tier's days as rows, today's amount in a line. The tabs
// follow the record's tiers (a page made before any record gets them from the first that has
// them); the selected tab is kept while it exists.
class FestivalTiersPage : public CommonActivityRender {
 public:
  using CommonActivityRender::CommonActivityRender;
  ~FestivalTiersPage() override;
  ListView* GetList() const { return list_.get(); }
  FestivalInnerTabs& GetTabs() { return tabs_; }

 protected:
  struct Nodes {
    const char* tab_area;
    float tab_spacing;
    const char* list_area;
    int row_layout;
    const char* today;
    ListView::RenderFactory factory;
  };
  struct Tiers {
    const std::vector<std::vector<ConsumeDayItem>>* rows;
    const std::vector<std::string>* tabs;
    const std::vector<std::vector<int32_t>>* flags;
    int64_t today;
  };
  virtual Nodes NodesOf() const = 0;
  // The record's tiers; nothing without a record.
  virtual std::optional<Tiers> TiersOf() const = 0;
  void InitView() override;
  void OnFlush() override;
  void ReleaseCallBack() override;

 private:
  void ShowTab(int tab);
  std::unique_ptr<ListView> list_;
  FestivalInnerTabs tabs_;
  FestivalShape shape_;
};

class ContinueConsumeRender : public FestivalTiersPage {
 public:
  using FestivalTiersPage::FestivalTiersPage;
  const ContinueConsumePageRecord* GetRecord() const { return GetData().As<ContinueConsumePageRecord>(); }

 protected:
  Nodes NodesOf() const override;
  std::optional<Tiers> TiersOf() const override;
};

// Also the baby achievement page of host view 25: one tab per task list, its tasks as rows;
// there the today line and its label are hidden.
class ContinueChargeRender : public FestivalTiersPage {
 public:
  using FestivalTiersPage::FestivalTiersPage;
  const ContinueChargePageRecord* GetRecord() const { return GetData().As<ContinueChargePageRecord>(); }

 protected:
  Nodes NodesOf() const override;
  std::optional<Tiers> TiersOf() const override;
  void InitView() override;
};

// A day of a tier: its day picture, the tier's amount, the day's awards and the claim button by
// the titled-row look; a press sends (tier, day).
class ContinueConsumeDayRender : public BaseRender {
 public:
  ~ContinueConsumeDayRender() override;
  ListView* GetAwardList() const { return awards_.get(); }
  virtual void OnClickBtn();

 protected:
  struct Nodes {
    const char* amount;  // the label of the tier's amount
    const char* award_area;
  };
  virtual Nodes NodesOf() const { return {"lbl_need_recharge", "ph_award_item_list"}; }
  virtual int PageType() const;
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  std::unique_ptr<ListView> awards_;
};

// A day of a recharge tier; in host view 25 a baby achievement task: its text with the list's
// progress (red below the target, green from it), the button enabled in every state ("046"
// while not reached, "get" otherwise); a press on a task not reached opens the baby window its
// list is done in and sends nothing, any other press claims (list kind, task).
class ContinueChargeDayRender : public ContinueConsumeDayRender {
 public:
  void OnClickBtn() override;
  // The baby window of a task list's kind and its tab (0: none); no window for an unknown kind.
  struct BabyWindow {
    const char* view = nullptr;
    int tab = 0;
  };
  static BabyWindow BabyWindowOf(int type);

 protected:
  Nodes NodesOf() const override { return {"yuanbao", "ph_recharge_item_list"}; }
  int PageType() const override;
  void CreateChild() override;
  void OnFlush() override;

 private:
  bool IsBabyTask() const;
  float des_y_ = 0, des_h_ = 0;
};

// ------------------------------------------------------------------ buy-gift and single recharge cards

// A horizontal strip of cards over `ph_consume_list` (or the page's list area), placed by the
// number of cards of each record; the page's total line in `rich_my_count`.
class FestivalCardsPage : public CommonActivityRender {
 public:
  using CommonActivityRender::CommonActivityRender;
  ListView* GetList() const { return list_.get(); }

 protected:
  struct Cards {
    const char* list_area;
    int card_layout;
    ListView::RenderFactory factory;
  };
  virtual Cards CardsOf() const = 0;
  // The cards of the record (empty without one) and the total line ("" for none).
  virtual std::vector<ViewValue> CardValues() const = 0;
  virtual std::string TotalLine() const { return ""; }
  void InitView() override;
  void OnFlush() override;
  void ReleaseCallBack() override;

 private:
  std::unique_ptr<ListView> list_;
  Rect area_;
  FestivalShape shape_;
};

class TotalConsumeBuyGiftRender : public FestivalCardsPage {
 public:
  using FestivalCardsPage::FestivalCardsPage;
  const BuyGiftPageRecord* GetRecord() const { return GetData().As<BuyGiftPageRecord>(); }

 protected:
  Cards CardsOf() const override;
  std::vector<ViewValue> CardValues() const override;
  std::string TotalLine() const override;
};

class TotalRechargeBuyGiftRender : public TotalConsumeBuyGiftRender {
 public:
  using TotalConsumeBuyGiftRender::TotalConsumeBuyGiftRender;

 protected:
  Cards CardsOf() const override;
  std::string TotalLine() const override;
};

class SingleRechargeRender : public FestivalCardsPage {
 public:
  using FestivalCardsPage::FestivalCardsPage;
  const SingleRechargePageRecord* GetRecord() const { return GetData().As<SingleRechargePageRecord>(); }

 protected:
  Cards CardsOf() const override;
  std::vector<ViewValue> CardValues() const override;
};

// A buy-gift card: the unlocking amount in digits, the old and the paid price, the awards in six
// cells; bought out: the mark instead of the button. Never disabled: the server decides.
class ConsumeItemRender : public BaseRender {
 public:
  ~ConsumeItemRender() override;
  BaseGrid* GetGrid() const { return grid_.get(); }
  NumberBar* GetNeedNumber() const { return need_.get(); }
  void OnClickBuy();

 protected:
  virtual int PageType() const;
  virtual float DigitSpacing() const { return 0; }
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  std::unique_ptr<BaseGrid> grid_;
  std::unique_ptr<NumberBar> need_;
};

class TotalRechargeBuyGiftItemRender : public ConsumeItemRender {
 protected:
  int PageType() const override;
  float DigitSpacing() const override { return -7; }
};

// A single recharge card: the amount in digits, the awards in six cells, the claims left; the
// button glows while a completed recharge waits, leads to recharging while none is completed and
// is disabled once every claim is taken.
class ChargeItemRender : public BaseRender {
 public:
  ~ChargeItemRender() override;
  BaseGrid* GetGrid() const { return grid_.get(); }
  NumberBar* GetNeedNumber() const { return need_.get(); }
  void OnClickBtnDraw();

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  std::unique_ptr<BaseGrid> grid_;
  std::unique_ptr<NumberBar> need_;
};
