#include "game/common/alert.h"

#include "base/text.h"

Alert::Alert(std::string name) : XuiBaseView(std::move(name)) {
  config_tab = {{kLayoutName, 1, {0}}};
  open_mode = OpenMode::OpenToggle;
  zorder = kDefaultZOrder;
  is_modal = true;
  // The dialog's own content wires its close button (close first, then the close callback).
  isUseDefaultClose = false;
}

void Alert::LoadCallBack(int, int) {
  if (bound_) return;
  content_.Bind(node_t_list, [this] { Close(); });
  bound_ = true;
}

void Alert::ShowIndexCallBack(int) { Refresh(); }

void Alert::OnFlush(const XuiFlushParam&, int) { Refresh(); }

void Alert::ReleaseCallBack() { bound_ = false; }

void Alert::Refresh() {
  if (!bound_) return;
  if (auto_left_ > 0) {
    // The caption shows the seconds left; the text set by the caller stays as it was.
    const std::string ok = content_.ok_text;
    content_.ok_text = Str(ok, "(", auto_left_, ")");
    content_.Apply();
    content_.ok_text = ok;
  } else {
    content_.Apply();
  }
  if (no_close_)
    if (Node* close_btn = GetWidget("btn_close_window")) close_btn->setVisible(false);
}

void Alert::SetAutoClickSure(int seconds) { auto_seconds_ = seconds; }

void Alert::NoCloseButton() {
  no_close_ = true;
  Refresh();
}

void Alert::OpenCallBack() {
  auto_quest_.Reset();
  auto_left_ = auto_seconds_ > 0 ? auto_seconds_ : 0;
  if (auto_left_ > 0 && GlobalTimerQuest::Instance)
    auto_quest_ = ScopedQuest(GlobalTimerQuest::AddTimesTimer([this] { AutoTick(); }, 1, auto_left_));
  Refresh();
}

void Alert::CloseCallBack() {
  auto_quest_.Reset();
  auto_left_ = 0;
}

void Alert::AutoTick() {
  if (--auto_left_ > 0) {
    Refresh();
    return;
  }
  auto_left_ = 0;
  auto_quest_.Reset();
  // As a press of OK: close first, then the callback (which may delete the dialog).
  AlertContent::Fn run = content_.ok_func;
  Close();
  if (run) run();
}

void Alert::SetLableString(const std::string& text) {
  content_.text = text;
  Refresh();
}

void Alert::SetOkString(const std::string& text) {
  content_.ok_text = text;
  Refresh();
}

void Alert::SetCancelString(const std::string& text) {
  content_.cancel_text = text;
  Refresh();
}

void Alert::SetShowCancelBtn(bool show) {
  content_.show_cancel = show;
  Refresh();
}

void Alert::SetShowCheckBox(bool show, const std::string& text) {
  content_.show_check_box = show;
  if (!text.empty()) content_.check_text = text;
  Refresh();
}
