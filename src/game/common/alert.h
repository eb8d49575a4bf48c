#pragma once
// Alert: the confirm dialog as a window. Its widgets come from "alert_ui_cfg" record 1 (see
// runtime/ui/alert.h for the widget names); it toggles (opening an open alert closes it), sits
// above ordinary windows (z-order 500, settable) on a modal backdrop, and is released like any
// window 5 s after it closes. The texts and callbacks may be set before or while it is open.
#include <string>

#include "game/common/xui_base_view.h"
#include "runtime/timer_quest.h"
#include "runtime/ui/alert.h"

class Alert : public XuiBaseView {
 public:
  static constexpr const char* kLayoutName = "alert_ui_cfg";
  static constexpr int kDefaultZOrder = 500;

  explicit Alert(std::string view_name = "");

  void SetLableString(const std::string& text);
  const std::string& GetLableString() const { return content_.text; }
  void SetOkString(const std::string& text);
  void SetCancelString(const std::string& text);
  void SetOkFunc(AlertContent::Fn fn) { content_.ok_func = std::move(fn); }
  void SetCancelFunc(AlertContent::Fn fn) { content_.cancel_func = std::move(fn); }
  void SetCloseFunc(AlertContent::Fn fn) { content_.close_func = std::move(fn); }
  void SetShowCancelBtn(bool show);
  // A "do not remind again" check row.
  void SetShowCheckBox(bool show, const std::string& text = "");
  bool GetIsNolongerTips() const { return content_.check_on; }
  // From each opening on, the OK caption counts the seconds down and the OK runs by itself
  // (closing first, as a press does) when they end; a close before that stops the count.
  // 0 or less: no automatic confirmation.
  void SetAutoClickSure(int seconds);
  int GetAutoClickLeft() const { return auto_left_; }
  // Hides the dialog's close button.
  void NoCloseButton();

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  // A flush redraws the dialog from its current texts.
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void ReleaseCallBack() override;
  void OpenCallBack() override;
  void CloseCallBack() override;

 private:
  void Refresh();
  void AutoTick();
  AlertContent content_;
  bool bound_ = false;
  bool no_close_ = false;
  int auto_seconds_ = 0;
  int auto_left_ = 0;
  ScopedQuest auto_quest_;
};
