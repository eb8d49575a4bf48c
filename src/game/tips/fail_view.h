#pragma once
// FailView: the common failure panel after a lost fight (no view name; TipsCtrl::OpenFailView
// opens it). It shows its title, Language.Tip.FailText and a close button, and keeps what its
// opener passed (a view name or a text), which says whose fight was lost.
#include <string>

#include "game/common/xui_base_view.h"

class FailView : public XuiBaseView {
 public:
  static constexpr const char* kLayout = "tips_ui_cfg";
  FailView();
  ~FailView() override;
  void SetFrom(std::string from) { from_ = std::move(from); }
  const std::string& GetFrom() const { return from_; }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;

 private:
  void Draw();
  std::string from_;
};
