#pragma once
// The open-server carnival's own tabs (view 32): three gift pages that sell the gears of one
// carnival gift each for diamonds, one gear after another (OTIntegralGift, OTTeJieGift,
// OTMaterialsGift, the gift named by the tab row's spActType), and the boss first-kill list
// (BOSSFirstKillAct with its rows BOSSFirstKillActItem). They draw from the carnival extras of
// the model, not from a record: every carnival message flushes the window, so a new gear or
// claim state shows when its message arrives.
//
// A gift page shows the current gear's price and awards; once every gear is bought it keeps the
// last gear's, with the caption grey and the buy button disabled. Before the carnival's first
// gift message every gift counts as bought out (price 0, no awards).
#include <cstdint>
#include <memory>

#include "game/common_ot_activity/ot_base_render.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"

class OtCelGiftPage : public CommonOTActivityBaseRender {
 public:
  using CommonOTActivityBaseRender::CommonOTActivityBaseRender;
  ~OtCelGiftPage() override;

  static constexpr int kNumberZ = 100, kGridZ = 100;
  static constexpr float kPriceFontSize = 18;
  static constexpr float kPriceSpacing = -8, kSecondSpacing = -4;
  static constexpr float kCellWidth = 62;

  // The gift's row in the carnival's GiftList (the tab row's spActType).
  int32_t Gift() const { return spAct_type.value_or(0); }
  void OnClickReceive();
  BaseGrid* GetGrid() const { return grid_.get(); }
  NumberBar* GetPriceNumber() const { return price_.get(); }
  NumberBar* GetSecondNumber() const { return second_.get(); }

 protected:
  void InitView() override;
  void OnFlush() override;
  void ReleaseCallBack() override;
  // What differs by page: the price digits, the second number, the grid made once or anew.
  virtual bool HasPriceDigits() const { return true; }
  virtual bool HasSecondNumber() const { return false; }
  virtual bool RowOfCells() const { return false; }

 private:
  void MakeGrid(size_t cells);

  std::unique_ptr<NumberBar> price_, second_;
  std::unique_ptr<BaseGrid> grid_;
};

class OTIntegralGift : public OtCelGiftPage {
 public:
  using OtCelGiftPage::OtCelGiftPage;
};

// Its second number always shows 6.
class OTTeJieGift : public OtCelGiftPage {
 public:
  using OtCelGiftPage::OtCelGiftPage;
  static constexpr int64_t kSecondValue = 6;

 protected:
  bool HasSecondNumber() const override { return true; }
};

// The price shows in its text only; the awards stand in one row of cells, 62 px each, made anew
// at every redraw so that their number follows the current gear.
class OTMaterialsGift : public OtCelGiftPage {
 public:
  using OtCelGiftPage::OtCelGiftPage;

 protected:
  bool HasPriceDigits() const override { return false; }
  bool RowOfCells() const override { return true; }
};

class BOSSFirstKillAct : public CommonOTActivityBaseRender {
 public:
  using CommonOTActivityBaseRender::CommonOTActivityBaseRender;
  ~BOSSFirstKillAct() override;
  static constexpr int kListZ = 100;
  // The row's layout in ot_activity_ui_cfg.
  static constexpr int kRowLayout = 70;
  ListView* GetList() const { return list_.get(); }

 protected:
  void InitView() override;
  void OnFlush() override;
  void ReleaseCallBack() override;

 private:
  std::unique_ptr<ListView> list_;
};

// A first-kill row: the boss's name, its awards, and exactly one control by its status — the go
// button (1, not killed: the wild-boss entry of the row), the take button with its effect (2)
// or the taken mark (3).
class BOSSFirstKillActItem : public BaseRender {
 public:
  static constexpr int kAwardZ = 100;
  ~BOSSFirstKillActItem() override;
  ListView* GetAwards() const { return awards_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  void OnClickGo();
  void OnClickGet();
  std::unique_ptr<ListView> awards_;
};
