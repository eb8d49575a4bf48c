#pragma once
// TrialFbView: the entry screen of the trial dungeons: the list of the trial dungeons the player
// may enter (mount equipment first, then guard), and for the selected one its rule line (entry
// level, entry item owned against needed, and for the guard dungeon the purchases left), its pass
// rewards in their order and its buttons: the guard dungeon's buy (confirmed with its price) and
// enter, the other kinds' enter alone in the middle. The window tests nothing the server decides:
// it only shows the conditions. The selected place is remembered across openings.
#include <memory>
#include <optional>
#include <string>

#include "game/common/xui_base_view.h"

class Alert;
class ListView;

class TrialFbView : public XuiBaseView {
 public:
  TrialFbView();
  ~TrialFbView() override;

  // The dungeon the screen shows next; the remembered place follows when the list holds it.
  // It neither opens nor redraws the window.
  void SetFuBenId(int fuben_id);
  int GetFuBenId() const { return fuben_id_.value_or(0); }
  int GetRememberedPlace() const { return place_; }

  // The rule line of a dungeon for the trial row at the remembered place.
  std::string RuleLine(int fuben_id) const;
  // A row's entries left: red at 0 or below, green above.
  static std::string CountText(int left);
  void OnClickBuy();
  void OnClickEnter();
  ListView* GetList() const { return list_.get(); }
  ListView* GetRewards() const { return rewards_.get(); }
  Alert* GetAlert() const { return alert_.get(); }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override { Flush(0); }
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void ReleaseCallBack() override;

 private:
  void Select(int place);
  void FlushDetail();
  void FlushRewards();
  void FlushButtons();
  std::optional<int> fuben_id_;
  int place_ = 1;
  std::optional<float> buy_x_, enter_x_;
  std::unique_ptr<ListView> list_;
  std::unique_ptr<ListView> rewards_;
  std::unique_ptr<Alert> alert_;
};
