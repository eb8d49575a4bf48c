#pragma once
// The treasure-hunt count window: how a player earns more hunts (by spending gold in the
// festival), and a button that leads to the festival window's tab where the gold is spent. The
// pages that lead here tell the window where to lead back (SetName) before they open it by its
// name. SixOneCtrl holds the window; the festival controller owns the controller.
#include <memory>
#include <string>
#include <string_view>

#include "base/singleton.h"
#include "game/common/xui_base_view.h"

class SixOneTreasureCountView : public XuiBaseView {
 public:
  static constexpr const char* kTable = "six_one_ui_cfg";
  SixOneTreasureCountView();
  ~SixOneTreasureCountView() override;

  // The host view and the tab the button leads to.
  void SetName(std::string_view view_name, int tab_index);
  const std::string& GetLeadView() const { return lead_view_; }
  int GetLeadTab() const { return lead_tab_; }
  void OnClickGo();

 protected:
  void LoadCallBack(int index, int loaded_times) override;

 private:
  std::string lead_view_;
  int lead_tab_ = 1;
};

class SixOneCtrl : public Singleton<SixOneCtrl> {
 public:
  SixOneCtrl();
  ~SixOneCtrl();
  SixOneCtrl(const SixOneCtrl&) = delete;
  SixOneCtrl& operator=(const SixOneCtrl&) = delete;

  std::unique_ptr<SixOneTreasureCountView> treasure_count_view;
};
