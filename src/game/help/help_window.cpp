/*
 * Builds the help window's tab bar and list, then redraws them from the state that HelpCtrl's view
 * holds. Loading creates the tabs and an empty list panel. Selecting a tab or flushing updates the
 * state first and then calls Draw, which reads only that state and the layout. Releasing drops the
 * node references so that the next load starts afresh.
 */
#include "game/help/help_window.h"

#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/help/help_ctrl.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/xui.h"

HelpWindow::HelpWindow(HelpCtrl& ctrl) : XuiBaseView(ViewName::Help), ctrl_(ctrl) {
  is_modal = true;
  def_index = 1;
  texture_path_list = {"res/xui/help.png", "res/xui/common.png"};
  config_tab = {{"common_ui_cfg", 1, {0}}, {kLayoutName, 1, {0}}, {kLayoutName, 2, {0}}};
}

HelpWindow::~HelpWindow() { DeleteMe(); }

std::vector<Node*> HelpWindow::rows() const {
  std::vector<Node*> out;
  if (Node* list = list_.get())
    for (const auto& child : list->getChildren()) out.push_back(child.get());
  return out;
}

void HelpWindow::LoadCallBack(int, int) {
  Node* panel = GetWidget("layout_help");
  Node* bar = GetWidget("scroll_tabbar");
  // Without either widget neither tabs nor list are built, and Draw later stops at its list check.
  if (!panel || !bar) return;
  // Tabs stack from the top of the bar; tab i shows topic type i.
  const std::vector<std::string> names = ctrl_.data()->GetHelpNameList();
  constexpr float kTabH = 56;
  // With a bar 300 high the first tab sits at y 244 and the next at 182, a step of 56 plus the gap
  // of 6.
  float y = bar->getContentSize().height - kTabH;
  for (size_t i = 0; i < names.size(); ++i, y -= kTabH + kTabGap) {
    const int tab = static_cast<int>(i) + 1;
    auto btn = XUI::CreateButton(0, y, bar->getContentSize().width, kTabH, names[i], ResPath::GetCommon("btn_102"));
    Node* b = bar->addChild(std::move(btn));
    XUI::AddClickEventListener(b, [this, tab] { ChangeToIndex(tab); });
    tabs_.emplace_back(b);
  }
  auto ph = ph_list.find("ph_list");
  const Rect at = ph != ph_list.end() ? ph->second : Rect(0, 0, 0, 0);
  list_ = NodeRef(panel->addChild(XUI::CreateLayout(at.origin.x, at.origin.y, at.size.width, at.size.height), 99));
}

void HelpWindow::OpenCallBack() {
  PlayOpenCloseSound();
  // An index of 0 or less falls back to the first tab. The check keeps a state that is already
  // open on its current tab.
  if (!ctrl_.view()->IsOpen()) ctrl_.view()->Open(GetShowIndex() > 0 ? GetShowIndex() : 1);
}

void HelpWindow::ShowIndexCallBack(int index) {
  // Open also loads the tab names, so a state still closed goes through it; either callback may
  // come first.
  if (!ctrl_.view()->IsOpen()) ctrl_.view()->Open(index);
  else ctrl_.view()->ShowIndexCallBack(index);
  Draw();
}

void HelpWindow::OnFlush(const XuiFlushParam&, int) {
  ctrl_.view()->OnFlush();
  Draw();
}

void HelpWindow::CloseCallBack() {
  PlayOpenCloseSound();
  ctrl_.view()->Close();
}

void HelpWindow::ReleaseCallBack() {
  // Loading appends to tabs_, so old entries left here would shift the index that Draw matches
  // against the shown tab.
  tabs_.clear();
  list_ = NodeRef();
}

void HelpWindow::Draw() {
  const HelpView& state = *ctrl_.view();
  for (size_t i = 0; i < tabs_.size(); ++i)
    if (Node* b = tabs_[i].get()) XUI::SetButtonEnabled(b, static_cast<int>(i) + 1 != state.shown_tab());
  if (auto* top = dynamic_cast<ImageView*>(GetWidget("img_top_bg"))) top->loadTexture(state.top_image());
  if (auto* rich = dynamic_cast<RichText*>(GetWidget("rich_gm_opentime"))) {
    rich->setVisible(state.open_time_visible());
    // The time comes from the server: escaped so that it can never turn into markup.
    RichTextUtil::ParseRichText(rich, RichTextUtil::EscapeRichText(state.open_time_text()), 18);
    XUI::RichTextSetCenter(rich);
  }

  Node* list = list_.get();
  if (!list) return;
  // Rows are rebuilt on each draw, so node pointers taken from rows() do not outlast the next one.
  list->removeAllChildren();
  auto ph = ph_list.find("ph_list_item");
  const Size item = ph != ph_list.end() ? ph->second.size : Size(list->getContentSize().width - 4, 64);
  // Items start from the top with a 2 px margin and 2 px between them.
  float y = list->getContentSize().height - kItemGap - item.height;
  const auto& entries = state.list();
  for (size_t i = 0; i < entries.size(); ++i, y -= item.height + kItemGap) {
    const HelperEntryCfg entry = entries[i];
    auto row = XUI::CreateLayout(kItemGap, y, item.width, item.height);
    row->setBackGroundColorEnabled(true);
    row->setBackGroundColor(HelpView::ItemBgWhite(static_cast<int>(i)) ? Color3B{235, 225, 205} : Color3B{200, 185, 160});
    // Titles are table texts: markup in them is the designers' own.
    auto rich = XUI::CreateRichText(12, 12, item.width - 200, item.height - 24);
    rich->setName("rich_title");
    RichTextUtil::ParseRichText(rich.get(), entry.title + " " + HelpView::StarMarkup(entry.star), 22, Color3B{80, 40, 10});
    row->addChild(std::move(rich));
    auto go = XUI::CreateButton(item.width - 170, 6, 150, item.height - 12, entry.btn_name, ResPath::GetCommon("btn_103"));
    go->setName("btn_go");
    Node* g = row->addChild(std::move(go));
    // The entry is captured by value because the next flush replaces the state's list, which would
    // leave a reference dangling.
    XUI::AddClickEventListener(g, [this, entry] { ctrl_.OnClickGo(entry); }, true);
    list->addChild(std::move(row));
  }
}
