#pragma once
// FropCardTipsView: the wing-god trial's card tip (view name "FropCardTips"): one card per value
// of the record's cards, in order, and the free draws left. It shows the draw and sends nothing.
#include <cstdint>
#include <memory>
#include <vector>

#include "game/common/xui_base_view.h"

class ListView;
struct MsgWingGodInfo;

class FropCardTipsView : public XuiBaseView {
 public:
  static constexpr const char* kLayout = "tips_ui_cfg";
  static constexpr int kCardItem = 4;  // the card's item layout
  FropCardTipsView();
  ~FropCardTipsView() override;

  void SetData(const MsgWingGodInfo& info);
  const std::vector<int32_t>& cards() const { return cards_; }
  int free_count() const { return free_count_; }
  ListView* card_list() const { return card_list_.get(); }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const XuiFlushParam& param, int index) override;
  void ReleaseCallBack() override;

 private:
  std::vector<int32_t> cards_;
  int free_count_ = 0;
  std::unique_ptr<ListView> card_list_;
};
