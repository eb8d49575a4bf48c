#pragma once
// DisplayItemView: the reward preview (view name "DisplayItemView"): a title over the rewards as
// item cells, closed by its button or a tap outside. TipsCtrl::DisplayItem fills and opens it.
#include <memory>
#include <string>
#include <vector>

#include "config/server/server_rows.h"
#include "game/common/xui_base_view.h"

class ListView;

class DisplayItemView : public XuiBaseView {
 public:
  static constexpr const char* kLayout = "tips_ui_cfg";
  DisplayItemView();
  ~DisplayItemView() override;

  // The rewards and the title shown from the next draw on (a window already open redraws).
  void SetData(std::vector<AwardEntry> rewards, std::string title);
  const std::vector<AwardEntry>& rewards() const { return rewards_; }
  const std::string& title() const { return title_; }
  ListView* item_list() const { return item_list_.get(); }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const XuiFlushParam& param, int index) override;
  void ReleaseCallBack() override;

 private:
  std::vector<AwardEntry> rewards_;
  std::string title_;
  std::unique_ptr<ListView> item_list_;
};
