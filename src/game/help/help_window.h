#pragma once
// HelpWindow: the help window on the window base (view name ViewName::Help). It draws what
// HelpView holds (the topic tabs, the shown topic's entries, the GM opening time) and passes
// tab selections and go clicks to the state and to HelpCtrl.
#include <vector>

#include "game/common/xui_base_view.h"

class HelpCtrl;

class HelpWindow : public XuiBaseView {
 public:
  static constexpr const char* kLayoutName = "help_ui_cfg";
  static constexpr float kTabGap = 6;
  static constexpr float kItemGap = 2;

  explicit HelpWindow(HelpCtrl& ctrl);
  ~HelpWindow() override;

  // The tab buttons in topic order, and the rows of the shown list (each a layout holding
  // "rich_title" and "btn_go"), once built.
  const std::vector<NodeRef>& tab_buttons() const { return tabs_; }
  std::vector<Node*> rows() const;

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OpenCallBack() override;
  void OnFlush(const XuiFlushParam& param, int index) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void Draw();

  HelpCtrl& ctrl_;
  std::vector<NodeRef> tabs_;
  NodeRef list_;
};
