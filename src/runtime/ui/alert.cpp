/*
 * Binds a built confirm layout to the dialog's buttons and copies the dialog's fields into its
 * widgets. Bind comes first, because Apply works on the handles it looks up by name. The button
 * handlers read the callback fields at click time, so those may be set or replaced after Bind. A
 * click on the check box flips check_on and runs Apply to redraw.
 */
#include "runtime/ui/alert.h"

#include "base/log.h"
#include "platform/host/game_scene.h"
#include "platform/scene/director.h"
#include "runtime/ui/layout_record.h"
#include "runtime/ui/node_cleaner.h"
#include "runtime/ui/rich_text_util.h"

namespace {
NodeRef Find(const XuiNodeList& nodes, const char* name) {
  auto it = nodes.find(name);
  return it == nodes.end() ? NodeRef() : it->second;
}
void SetTitle(const NodeRef& button, const std::string& text) {
  // An empty text keeps the title the layout gave the button.
  if (auto* b = button.as<Button>(); b && !text.empty()) b->setTitleText(text);
}
}  // namespace

void AlertContent::Bind(const XuiNodeList& nodes, std::function<void()> close) {
  do_close_ = std::move(close);
  content_ = Find(nodes, "rich_alert_content");
  ok_ = Find(nodes, "btn_alert_ok");
  cancel_ = Find(nodes, "btn_alert_cancel");
  NodeRef close_btn = Find(nodes, "btn_close_window");
  check_row_ = Find(nodes, "layout_alert_check");
  check_box_ = Find(nodes, "img_check_box");
  check_mark_ = Find(nodes, "img_check_mark");
  check_label_ = Find(nodes, "lbl_check_text");
  XUI::AddClickEventListener(ok_.get(), [this] { Press(ok_func); }, true);
  XUI::AddClickEventListener(cancel_.get(), [this] { Press(cancel_func); }, true);
  if (close_btn) XUI::AddClickEventListener(close_btn.get(), [this] { Press(close_func); }, true);
  XUI::AddClickEventListener(check_box_.get(), [this] {
    check_on = !check_on;
    Apply();
  });
}

void AlertContent::Press(const Fn& fn) {
  // Copies first: closing may run code that changes or deletes the dialog.
  Fn run = fn;
  auto close = do_close_;
  // After close runs, this object may be gone, so the rest uses the two local copies and no
  // member.
  if (close) close();
  if (run) run();
}

void AlertContent::Apply() {
  if (auto* r = content_.as<RichText>()) {
    RichTextUtil::ParseRichText(r, text, 22, Color3B{255, 228, 173});
    XUI::RichTextSetCenter(r);
  }
  SetTitle(ok_, ok_text);
  SetTitle(cancel_, cancel_text);
  if (Node* c = cancel_.get()) c->setVisible(show_cancel);
  if (Node* row = check_row_.get()) row->setVisible(show_check_box);
  if (Node* m = check_mark_.get()) m->setVisible(check_on);
  if (auto* l = check_label_.as<Label>(); l && !check_text.empty()) l->setString(check_text);
}
