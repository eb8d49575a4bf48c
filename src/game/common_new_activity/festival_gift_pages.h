#pragma once
// The festival gift pack pages of the host window, each pack sold in stages for gold:
//
//   DailyDiscountRender          a horizontal list of discount packs and the activity's countdown
//   CommonViewShopRender         a discount pack: the shown stage's rewards and price, its images
//                                by its first reward, the buy button or the sold-out mark
//   GiveFlowerRender             the same list with the flower quest line
//   CommonViewGiveFlowerRender   a give-flower pack: images by its place, no title
//   CommonGiftBuy                today's daily pack alone: the shown level's rewards, full and
//                                sale price, the buy button or the sold-out mark
//
// A buy is a request the server answers with a new record (the next stage, or sold out).
#include <memory>
#include <string>

#include "game/common_new_activity/common_activity_render.h"
#include "game/common_new_activity/festival_page_kit.h"
#include "game/common_new_activity/festival_shop_records.h"
#include "runtime/ui/base_render.h"
#include "runtime/ui/list_view.h"

class DailyDiscountRender : public FestivalPage<GiftDiscountPageRecord> {
 public:
  using FestivalPage::FestivalPage;
  ListView* GetList() const { return list_.get(); }
  void Update() override;

 protected:
  void InitView() override;
  void OnFlush() override;
  void ReleaseCallBack() override;
  // The row layout and the row class of the page's packs.
  virtual int RowLayout() const { return festival_shop_ui::kDiscountRow; }
  virtual std::unique_ptr<BaseRender> MakeRow() const;

 private:
  void MakeList();
  std::unique_ptr<ListView> list_;
  VisibleCountdown countdown_{VisibleCountdown::Form::DaysHMS};
};

class CommonViewShopRender : public BaseRender {
 public:
  CommonViewShopRender();
  ~CommonViewShopRender() override;
  ListView* GetAwardList() const { return awards_.get(); }
  void OnClickBuy();

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}
  // The pack's images, from its shown stage.
  virtual void FlushImages(const GiftPackItem& pack, const GiftStage* stage);
  virtual int BuyType() const;

 private:
  std::unique_ptr<ListView> awards_;
};

class GiveFlowerRender : public DailyDiscountRender {
 public:
  using DailyDiscountRender::DailyDiscountRender;

 protected:
  void OnFlush() override;
  int RowLayout() const override { return festival_shop_ui::kGiveFlowerRow; }
  std::unique_ptr<BaseRender> MakeRow() const override;
};

class CommonViewGiveFlowerRender : public CommonViewShopRender {
 protected:
  void FlushImages(const GiftPackItem& pack, const GiftStage* stage) override;
  int BuyType() const override;
};

class CommonGiftBuy : public FestivalPage<GiftBuyPageRecord> {
 public:
  using FestivalPage::FestivalPage;
  ListView* GetAwardList() const { return awards_.get(); }
  void OnClickBuy();

 protected:
  void InitView() override;
  void OnFlush() override;
  void ReleaseCallBack() override;

 private:
  std::unique_ptr<ListView> awards_;
};

// The image set of a discount pack whose first reward is `item_id` (the client table
// DailyDiscountRewardResource); 1 for an item the table does not list.
int DailyDiscountImageSet(int item_id);
