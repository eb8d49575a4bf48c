#pragma once
// The fireworks and river lamp pages of the festival host window.
//
//   FireworksRender          the fireworks set off and the rewards on show (host views 4, 20);
//                            no controls
//   FireworksCeremonyRender  the ceremony (host view 10): one purchase at a time, the price, the
//                            model and title, the show items, and the buyers' ranking popup
//   RiverLampRender          the river lamp (host view 22): one purchase at a time, its six
//                            rewards and price, and the buyers' ranking popup
//
// The purchases are requests the server answers with a new record; the pages check nothing.
#include <memory>

#include "game/common_new_activity/common_activity_render.h"
#include "game/common_new_activity/festival_fireworks_rank_view.h"
#include "game/common_new_activity/festival_fireworks_records.h"
#include "game/common_new_activity/festival_page_kit.h"
#include "runtime/ui/list_view.h"

class BaseGrid;
class RoleDisplay;
class Title;

class FireworksRender : public FestivalPage<FireworksPageRecord> {
 public:
  using FestivalPage::FestivalPage;
  static constexpr float kCellGap = 5;
  // A reward takes 76 with its gap: the strip is as high as a cell of 71, which the list fits
  // the award cells to.
  static constexpr float kItemWidth = 76;
  static constexpr float kCellSide = kItemWidth - kCellGap;
  ~FireworksRender() override;
  ListView* GetAwardList() const { return awards_.get(); }

 protected:
  void InitView() override;
  void OnFlush() override;
  void ReleaseCallBack() override;

 private:
  std::unique_ptr<ListView> awards_;
};

class FireworksCeremonyRender : public FestivalPage<CeremonyPageRecord> {
 public:
  using FestivalPage::FestivalPage;
  static constexpr int kModelZ = 1000;
  static constexpr float kModelScale = 0.5f;
  static constexpr int kNewItemIcon = 99999;
  static constexpr float kNewItemScale = 1.2f;
  // Where the model and the title stand, by host view.
  struct Placement {
    const char* view;
    float model_x, model_y;
    float title_x, title_y;
  };
  static const Placement* PlacementOf(std::string_view view);
  ~FireworksCeremonyRender() override;

  BaseGrid* GetShowGrid() const { return show_grid_.get(); }
  RoleDisplay* GetModel() const { return model_.get(); }
  Title* GetTitle() const { return title_.get(); }
  FireworksRankView* GetRankView() const { return rank_view_.get(); }
  Node* GetRankLink() const { return rank_link_.get(); }
  void BuyOneGift();
  void OnClickOpenRankBtn();

 protected:
  void InitView() override;
  void OnFlush() override;
  void ReleaseCallBack() override;

 private:
  // The price and the show grid: drawn from the first record with a config and again when the
  // price or the show items change, so a page built before its config does not keep them empty.
  void DrawStructure(const CeremonyPageRecord& r);
  FestivalShape shape_;
  std::unique_ptr<BaseGrid> show_grid_;
  std::unique_ptr<RoleDisplay> model_;
  std::unique_ptr<Title> title_;
  std::unique_ptr<FireworksRankView> rank_view_;
  NodeRef rank_link_;
};

class RiverLampRender : public FestivalPage<RiverLampPageRecord> {
 public:
  using FestivalPage::FestivalPage;
  static constexpr int kCells = 6;
  ~RiverLampRender() override;

  BaseCell* GetCell(int k) const { return k >= 1 && k <= kCells ? cells_[k - 1].get() : nullptr; }
  RiverLampRankView* GetRankView() const { return rank_view_.get(); }
  void OnClickHdBuy();
  void OnClickRank();
  // The price text of a count: the currency icon and the count in green.
  static std::string PriceText(int64_t count);

 protected:
  void InitView() override;
  void OnFlush() override;
  void ReleaseCallBack() override;

 private:
  FestivalShape shape_;
  std::unique_ptr<BaseCell> cells_[kCells];
  std::unique_ptr<RiverLampRankView> rank_view_;
};
