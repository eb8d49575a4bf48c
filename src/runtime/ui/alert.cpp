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

Alert::Alert() = default;

Alert::~Alert() {
  if (Node* r = root_.get()) {
    if (NodeCleaner::Instance)
      NodeCleaner::Instance->AddNode(r);
    else
      r->removeFromParent();
  }
}

void Alert::SetLableString(const std::string& text) {
  content_.text = text;
  if (content_.IsBound()) content_.Apply();
}
void Alert::SetOkString(const std::string& text) {
  content_.ok_text = text;
  if (content_.IsBound()) content_.Apply();
}
void Alert::SetCancelString(const std::string& text) {
  content_.cancel_text = text;
  if (content_.IsBound()) content_.Apply();
}
void Alert::SetShowCancelBtn(bool show) {
  content_.show_cancel = show;
  if (content_.IsBound()) content_.Apply();
}
void Alert::SetShowCheckBox(bool show, const std::string& text) {
  content_.show_check_box = show;
  if (!text.empty()) content_.check_text = text;
  if (content_.IsBound()) content_.Apply();
}

void Alert::SetZOrder(int z) {
  zorder_ = z;
  if (Node* r = root_.get()) r->setLocalZOrder(z);
}

bool Alert::Load() {
  if (root_) return true;
  if (!GameScene::Instance || !Director::Instance) {
    ErrorLog("Alert: no stage to show on");
    return false;
  }
  auto table = UiLayoutTables::Get(kLayoutName);
  const LayoutRecord* rec = table ? table->Get(1) : nullptr;
  if (!rec) {
    ErrorLog("Alert: no layout ", kLayoutName);
    return false;
  }
  const Size screen = Director::Instance->GetWinSize();
  // A full-screen modal backdrop that swallows touches, with the dialog at the centre.
  auto backdrop = XUI::CreateLayout(0, 0, screen.width, screen.height);
  backdrop->setBackGroundColor(kBlack3B);
  backdrop->setBackGroundColorOpacity(76);
  backdrop->setTouchEnabled(true);
  backdrop->setName("alert_root");
  Node* root = GameScene::Instance->AddToRenderGroup(std::move(backdrop), GRQ_UI, zorder_);
  root_ = root;
  XuiTreeEntry built = XUI::GeneratorUI(*rec, root, 1, node_t_list_, node_tree_, ph_list_);
  if (Node* dialog = built.node.get())
    dialog->setPosition((screen.width - rec->w) / 2, (screen.height - rec->h) / 2);
  content_.Bind(node_t_list_, [this] { Close(); });
  root->setVisible(false);
  return true;
}

void Alert::Open() {
  if (open_) {
    Close();
    return;
  }
  if (!Load()) return;
  content_.Apply();
  open_ = true;
  if (Node* r = root_.get()) {
    r->setVisible(true);
    r->setLocalZOrder(zorder_);  // in front of alerts of the same z-order
  }
}

void Alert::Close() {
  if (!open_) return;
  open_ = false;
  if (Node* r = root_.get()) r->setVisible(false);
}
