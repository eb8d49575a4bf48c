#pragma once
// The recharge and consumption target pages of the festival host window:
//
//   DailyTotalRechargeRender  the accumulated recharge targets, one row per target
//   DailyChargeRender         today's recharge target with its worth and awards
//   RechargeGiftRender        the own and the spouse's recharge rewards
//   KoiSendBlessRender        blessings earned per recharge amount, claimed with one button
//   DailyConsumeRender        today's consumption targets
//   ContinueConsumeRender     consecutive consumption: one inner tab per tier, one row per day
//   TotalConsumeBuyGiftRender buy-gift cards unlocked by the consumption total
//
// Every page draws its record only; claims and purchases are requests the server answers with a
// new record. A row below its target leads to where the amount is raised.
#include <memory>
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

// ------------------------------------------------------------------ consecutive consumption

class ContinueConsumeRender : public FestivalPage<ContinueConsumePageRecord> {
 public:
  using FestivalPage::FestivalPage;
  ~ContinueConsumeRender() override;
  ListView* GetList() const { return list_.get(); }
  FestivalInnerTabs& GetTabs() { return tabs_; }

 protected:
  void InitView() override;
  void OnFlush() override;
  void ReleaseCallBack() override;

 private:
  void ShowTab(int tab);
  std::unique_ptr<ListView> list_;
  FestivalInnerTabs tabs_;
  FestivalShape shape_;
};

class ContinueConsumeDayRender : public BaseRender {
 public:
  ~ContinueConsumeDayRender() override;
  ListView* GetAwardList() const { return awards_.get(); }
  void OnClickBtn();

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  std::unique_ptr<ListView> awards_;
};

// ------------------------------------------------------------------ consumption buy-gift

class TotalConsumeBuyGiftRender : public FestivalPage<ConsumeBuyGiftPageRecord> {
 public:
  using FestivalPage::FestivalPage;
  ListView* GetList() const { return list_.get(); }

 protected:
  void InitView() override;
  void OnFlush() override;
  void ReleaseCallBack() override;

 private:
  std::unique_ptr<ListView> list_;
  Rect area_;
  FestivalShape shape_;
};

class ConsumeItemRender : public BaseRender {
 public:
  ~ConsumeItemRender() override;
  BaseGrid* GetGrid() const { return grid_.get(); }
  NumberBar* GetNeedNumber() const { return need_.get(); }
  void OnClickBuy();

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  std::unique_ptr<BaseGrid> grid_;
  std::unique_ptr<NumberBar> need_;
};
