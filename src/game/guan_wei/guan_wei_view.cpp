// The official post window's frame.
#include "game/guan_wei/guan_wei_view.h"

#include "config/text/text_tables.h"
#include "game/common/res_path.h"
#include "game/guan_wei/guan_wei_data.h"
#include "runtime/event_types.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/tabbar.h"
#include "runtime/ui/tip_widgets.h"
#include "runtime/view/view_manager.h"

GuanWeiView::GuanWeiView() : XuiBaseView(ViewName::GuanWeiView) {
  SetModal(true);
  is_any_click_close = true;
  def_index = TabIndex::guan_wei_view;
  texture_path_list = {"res/xui/newStrength.png", "res/xui/four_inages.png", "res/xui/artifact.png",
                       "res/xui/f_compose.png",   "res/xui/f_equipment.png", "res/xui/f_goldshield.png",
                       "res/xui/common.png",      "res/xui/ui_number.png",   "res/xui/xian_jian.png",
                       "res/xui/artifactUI.png",  "res/xui/guanWei.png",     "res/xui/chop_kill.png"};
  config_tab = {{"common_new_ui_cfg", 1, {0}},
                {kLayout, 1, {TabIndex::guan_wei_view}},
                {kLayout, 2, {TabIndex::guan_yin_view}},
                {"common_new_ui_cfg", 2, {0}}};
  for (int tab : {TabIndex::guan_wei_view, TabIndex::guan_yin_view})
    titlePathIndex[tab] = ResPath::GetGuanWei("guanwei_tttile");
  // The counts arrive for the window's whole life, shown or not; the dots are drawn from them.
  if (GlobalEventSystem::Instance)
    remind_event_ = ScopedEvent(GlobalEventSystem::Bind(
        OtherEventType::REMIND_CAHANGE, [this](const std::string& name, int num) { OnRemindChange(name, num); }));
}

// The reminder subscription holds a callback on this object, so it is dropped before DeleteMe
// starts taking the window down; a count arriving in between would otherwise reach a half-released
// view.
GuanWeiView::~GuanWeiView() {
  remind_event_ = ScopedEvent();
  DeleteMe();
}

// Runs once per loaded index. The first load builds the tab bar, and each page is built when its
// own index loads, so a page the player has not opened has no widgets yet.
void GuanWeiView::LoadCallBack(int index, int loaded_times) {
  if (loaded_times <= 1) CreateTabbar();
  if (index == TabIndex::guan_wei_view) InitGuanWeiList();
  else if (index == TabIndex::guan_yin_view) InitGuanYinAll();
}

// Moves the bar to the shown tab, puts the stored red dots on it, then asks for a full redraw. The
// "all" key comes back through OnFlush, which draws the page of this index alone.
void GuanWeiView::ShowIndexCallBack(int index) {
  if (tabbar_) tabbar_->ChangeToIndex(index);
  FlushTabRemind();
  Flush(index, "all");
}

// One flush may carry both keys. "all" is routed by index, while "remind" ignores it, which is why
// OnRemindChange can pass 0.
void GuanWeiView::OnFlush(const XuiFlushParam& param_t, int index) {
  if (param_t.count("all")) {
    if (index == TabIndex::guan_wei_view) flushPanel();
    else if (index == TabIndex::guan_yin_view) flushGuanYin();
  }
  if (param_t.count("remind")) FlushTabRemind();
}

void GuanWeiView::ReleaseCallBack() {
  // The raw pointer aliases the object owned by tabbar_, so it is cleared before the owner frees
  // it. remind_temp is kept on purpose of the flow: the next showing draws its dots from those
  // counts.
  tabbar = nullptr;
  tabbar_.reset();
  releaseGuanWei();
  releaseGunYin();
  curLevel = 0;
  if (ViewManager::Instance) ViewManager::Instance->UnRegsiterTabFunUi(ViewName::GuanWeiView);
}

// Does nothing without a root node or when the bar exists. The text table's name list decides how
// many tabs there are; backgrounds and images get one entry per name, so the three lists stay in
// step.
void GuanWeiView::CreateTabbar() {
  Node* root = GetRootNode();
  if (tabbar_ || !root) return;
  const std::vector<std::string> names =
      Language::Instance ? Language::Instance->List("GuanWei", "TabbarGroup") : std::vector<std::string>{};
  std::vector<std::string> backgrounds;
  std::vector<std::pair<std::string, std::string>> images;
  for (size_t i = 1; i <= names.size(); ++i) {
    const std::string n = "guanwei_tab_" + std::to_string(i);
    images.emplace_back(ResPath::GetTabbarBtn(n + "_normal"), ResPath::GetTabbarBtn(n + "_select"));
    backgrounds.push_back(ResPath::GetTabbarBtn("btn_001"));
  }
  tabbar_ = std::make_unique<Tabbar>();
  tabbar_->setStyleVisible(true);
  tabbar_->CreateWithPathList(root, kTabbarX, kTabbarY, [this](int index) { SelectTab(index); }, backgrounds, true,
                              images, names);
  tabbar_->SetSpaceInterval(kTabbarSpace);
  tabbar_->ChangeToIndex(TabIndex::guan_wei_view);
  tabbar = tabbar_.get();
  if (ViewManager::Instance) ViewManager::Instance->RegsiterTabFunUi(ViewName::GuanWeiView, tabbar_.get());
}

void GuanWeiView::SelectTab(int index) {
  if (IsOpen()) ChangeToIndex(index);
}

// Keeps the last count per tab and ignores other reminders. A count of 0 is stored too, since that
// is what clears a dot: 3 shows it, a later 0 hides it.
void GuanWeiView::OnRemindChange(const std::string& remind_name, int num) {
  int tab = 0;
  if (remind_name == RemindName::GuanWei) tab = TabIndex::guan_wei_view;
  else if (remind_name == RemindName::GuanYinSys) tab = TabIndex::guan_yin_view;
  else return;
  remind_temp[tab] = num;
  Flush(0, "remind");
}

// Without a bar the counts simply wait in the map. A tab that has had no count yet is left
// untouched.
void GuanWeiView::FlushTabRemind() {
  if (!tabbar_) return;
  const std::string dot = ResPath::GetFCommon("remind_bg_1");
  for (const auto& [tab, count] : remind_temp) tabbar_->SetRemindByIndex(tab, count > 0, dot);
}

Node* GuanWeiView::GwWidget(const std::string& name) const { return GetWidget("layout_guanwei." + name); }
