#pragma once
// Alert: the confirm dialog. Its widgets come from the layout "alert_ui_cfg" (record 1):
//   rich_alert_content  the message (rich-text markup)
//   btn_alert_ok, btn_alert_cancel, btn_close_window
//   layout_alert_check (a check row: img_check_box with img_check_mark, lbl_check_text)
//
// AlertContent binds the built widgets by name and applies the dialog's state to them. The
// dialog window itself (Alert, in the framework's window base) keeps an AlertContent, lists
// {"alert_ui_cfg", 1, {0}} as its layout row, calls Bind from LoadCallBack and Apply from
// ShowIndexCallBack, and uses OpenToggle mode.
//
// A button closes the dialog first and then runs its callback, so a callback may delete the
// Alert; the widgets go through NodeCleaner.
#include <functional>
#include <memory>
#include <string>

#include "platform/scene/widgets.h"
#include "runtime/ui/xui.h"

class AlertContent {
 public:
  using Fn = std::function<void()>;
  // Wires the buttons; `close` is what a button does before its callback.
  void Bind(const XuiNodeList& nodes, std::function<void()> close);
  void Apply();
  bool IsBound() const { return static_cast<bool>(content_); }

  std::string text, ok_text, cancel_text, check_text;
  Fn ok_func, cancel_func, close_func;
  bool show_cancel = true;
  bool show_check_box = false;
  bool check_on = false;

 private:
  void Press(const Fn& fn);
  NodeRef content_, ok_, cancel_, check_row_, check_box_, check_mark_, check_label_;
  std::function<void()> do_close_;
};
