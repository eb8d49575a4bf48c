#pragma once
// Alert: the confirm dialog. Its widgets come from the layout "alert_ui_cfg" (record 1):
//   rich_alert_content  the message (rich-text markup)
//   btn_alert_ok, btn_alert_cancel, btn_close_window
//   layout_alert_check (a check row: img_check_box with img_check_mark, lbl_check_text)
//
// The dialog is split in two so it can move onto the window base unchanged in behaviour:
// AlertContent binds the built widgets by name and applies the dialog's state to them;
// Alert hosts that content: it builds the layout, places it on the UI layer at its z-order,
// and opens and closes it (Open toggles: opening an open alert closes it).
// A window-base Alert keeps AlertContent, lists {"alert_ui_cfg", 1, {0}} as its layout row,
// calls Bind from LoadCallBack and Apply from ShowIndexCallBack, and uses OpenToggle mode.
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

class Alert {
 public:
  static constexpr const char* kLayoutName = "alert_ui_cfg";
  static constexpr int kDefaultZOrder = 500;
  Alert();
  Alert(const Alert&) = delete;
  Alert& operator=(const Alert&) = delete;
  ~Alert();

  void SetLableString(const std::string& text);
  void SetOkString(const std::string& text);
  void SetCancelString(const std::string& text);
  void SetOkFunc(AlertContent::Fn fn) { content_.ok_func = std::move(fn); }
  void SetCancelFunc(AlertContent::Fn fn) { content_.cancel_func = std::move(fn); }
  void SetCloseFunc(AlertContent::Fn fn) { content_.close_func = std::move(fn); }
  void SetShowCancelBtn(bool show);
  // A "do not remind again" check row.
  void SetShowCheckBox(bool show, const std::string& text = "");
  bool GetIsNolongerTips() const { return content_.check_on; }
  void SetZOrder(int z);
  int GetZOrder() const { return zorder_; }

  // Opens; on an open alert, closes it.
  void Open();
  void Close();
  bool IsOpen() const { return open_; }
  Node* GetRootNode() const { return root_.get(); }
  const XuiNodeList& GetNodeList() const { return node_t_list_; }

 private:
  bool Load();
  AlertContent content_;
  NodeRef root_;
  XuiNodeList node_t_list_;
  XuiNodeTree node_tree_;
  XuiPhList ph_list_;
  int zorder_ = kDefaultZOrder;
  bool open_ = false;
};
