#include "game/common/alert.h"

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
  if (bound_) content_.Apply();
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
