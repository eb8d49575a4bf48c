#pragma once
// GuildRecruitView: the recruiting settings window (no view name; the join request tab opens
// it): automatic approval on or off and the lowest fighting power, both started from the guild
// model's settings each time it opens; save sends them and closes; closing without saving drops
// the changes.
#include <cstdint>
#include <memory>

#include "game/common/xui_base_view.h"

class NumKeypad;

class GuildRecruitView : public XuiBaseView {
 public:
  static constexpr int64_t kMaxPower = 99999999;

  GuildRecruitView();
  ~GuildRecruitView() override;

  // The model's settings onto the window.
  void update();
  // The power field shows the number (the no-requirement text for 0) and keeps it.
  void OnNumCallBack(int64_t num);
  void OpenKeypadByNum();
  void onClickCheck();
  void onSave();

  bool IsTicked() const { return ticked_; }
  int64_t GetPendingPower() const { return pending_power_; }
  NumKeypad* GetKeypad() const { return keypad_.get(); }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void ReleaseCallBack() override;

 private:
  void ShowTick();

  std::unique_ptr<NumKeypad> keypad_;
  NodeRef tick_;
  bool ticked_ = false;
  int64_t pending_power_ = 0;
};
