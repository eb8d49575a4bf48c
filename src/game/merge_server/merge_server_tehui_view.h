#pragma once
// MergeServerTeHuiView: the merged-server special-offer shop (view name MergeServerTeHuiView).
// It sells the library's offers one after another: the current offer (the one after those
// bought) with its items and its old and new price, and the celebration's time left.
//
// Every layout load asks for the shop's state; the first load after creation or release reads
// the time left once and counts it down on a 1 s timer that lives until the release (a reopened
// window keeps counting); once at or below 0 the text stays and each tick asks the HUD to re-lay
// its icons, whose gate then closes the shop. Buying goes through the shop's paid-request gate
// while offers remain; the server sells the current offer.
#include <memory>

#include "game/common/xui_base_view.h"
#include "runtime/timer_quest.h"

class ListView;

class MergeServerTeHuiView : public XuiBaseView {
 public:
  static constexpr const char* kLayout = "merge_server_tehui_ui_cfg";

  MergeServerTeHuiView();
  ~MergeServerTeHuiView() override;

  ListView* GetOfferList() const { return offer_list_.get(); }
  int64_t GetRemainTime() const { return remain_time; }
  bool IsTicking() const { return timer_.pending(); }
  void OnClickBuyBtn();

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void ReleaseCallBack() override;

 private:
  void Tick();
  void UpdateTime();
  void UpdateDiscountListView();
  void UpdateLabView();

  std::unique_ptr<ListView> offer_list_;
  int64_t remain_time = 0;
  ScopedQuest timer_;
};
