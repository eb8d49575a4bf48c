#pragma once
// The cloud purchase pages on festival_cloud_ui_cfg: CloudPurchaseRender (record 1) shows each
// prize tier's rewards and winning numbers, the purchase gifts, the price, the purchases left,
// the player's numbers (MyprizeListItem cells, record 3) and the countdown to the draw;
// CloudPurchaseTwoRender (record 2) shows the grand prize, the purchase item, the prices, the
// purchases left and links to the earlier winners and the player's numbers. A purchase is the
// request (0, 0); the server charges, keeps the daily limit and answers with the next record.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "game/common_new_activity/common_activity_render.h"
#include "game/common_new_activity/festival_cloud_purchase_records.h"
#include "game/common_new_activity/festival_page_kit.h"
#include "runtime/ui/base_render.h"

class BaseCell;
class BaseGrid;
class ListView;
class NumberBar;
class RichText;

namespace festival_cloud_ui {
inline constexpr const char* kTable = "festival_cloud_ui_cfg";
inline constexpr int kCloudPurchasePage = 1;
inline constexpr int kCloudPurchaseTwoPage = 2;
inline constexpr int kNumberCell = 3;
// The gift cells (1 .. 6 of the 3 x 2 grid) of gifts 1 to 4.
inline constexpr std::array<int, 4> kGiftCells = {2, 4, 5, 6};
inline constexpr int kNumberCells = 16;
}  // namespace festival_cloud_ui

// One of the player's numbers in digit images, or the question mark for a cell without one.
class MyprizeListItem : public BaseRender {
 public:
  MyprizeListItem();
  ~MyprizeListItem() override;
  NumberBar* GetNumber() const { return number_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  std::unique_ptr<NumberBar> number_;
};

class CloudPurchaseRender : public FestivalPage<CloudPurchasePageRecord> {
 public:
  static constexpr float kFontSize = 18;
  using FestivalPage::FestivalPage;
  ~CloudPurchaseRender() override;

  void Update() override;
  void OnClickBuy();
  void OnClickTips();

  // ---- what a test reads ----
  const XuiNodeList& GetWidgets() const { return node_t_list; }
  ListView* GetPrizeList(int tier) const;
  BaseGrid* GetGiftGrid() const { return gift_grid_.get(); }
  BaseGrid* GetNumberGrid() const { return number_grid_.get(); }

 protected:
  void InitView() override;
  void OnFlush() override;
  void ReleaseCallBack() override;

 private:
  void Fill();
  std::array<std::unique_ptr<ListView>, 3> prize_lists_;
  std::unique_ptr<BaseGrid> gift_grid_;
  std::unique_ptr<BaseGrid> number_grid_;
  VisibleCountdown countdown_{VisibleCountdown::Form::DaysHMS};
};

class CloudPurchaseTwoRender : public FestivalPage<CloudPurchaseTwoPageRecord> {
 public:
  static constexpr float kFontSize = 18;
  using FestivalPage::FestivalPage;
  ~CloudPurchaseTwoRender() override;

  void OnClickLucky();
  void OnClickMyNumber();
  void OnClickBuy();

  // ---- what a test reads ----
  const XuiNodeList& GetWidgets() const { return node_t_list; }
  BaseCell* GetRewardCell() const { return reward_cell_.get(); }
  BaseCell* GetItemCell() const { return item_cell_.get(); }

 protected:
  void InitView() override;
  void OnFlush() override;
  void ReleaseCallBack() override;

 private:
  std::unique_ptr<BaseCell> reward_cell_;
  std::unique_ptr<BaseCell> item_cell_;
};
