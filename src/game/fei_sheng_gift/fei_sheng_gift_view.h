#pragma once
// FeiShengGiftView: the ascension gift's popup under ViewName::FeiShengGift (layout charge_ui_cfg
// record 4 for every index; modal, closes on a click anywhere): the awards of the pack on offer
// as item cells in two centred rows under ph_ward_feishen (the first two above, the rest below),
// its price in needMoney and the buy button; both rows empty and price 0 once the sequence is
// used up.
#include <memory>
#include <vector>

#include "game/common/xui_base_view.h"

class BaseCell;

class FeiShengGiftView : public XuiBaseView {
 public:
  static constexpr int kLayoutIndex = 4;
  // Awards in the upper row; the rest go below.
  static constexpr size_t kUpperRow = 2;

  FeiShengGiftView();
  ~FeiShengGiftView() override;

  // As the magic-key gift's: the recharge store with too little gold, the request always.
  void OnClickTransmitHandler();
  const std::vector<std::unique_ptr<BaseCell>>& GetUpperCells() const { return upper_; }
  const std::vector<std::unique_ptr<BaseCell>>& GetLowerCells() const { return lower_; }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void ReleaseCallBack() override;

 private:
  void DrawOffer();

  std::vector<std::unique_ptr<BaseCell>> upper_;
  std::vector<std::unique_ptr<BaseCell>> lower_;
};
