// The current mount window's shell: settings and layout rows, the tab bar with its gate
// registration, the upgrade tab's red dot, the flush routing, guide nodes and the release.
#include "game/zq_mount/zq_mount_view.h"

#include "game/common/res_path.h"
#include "game/zq_mount/zq_mount_ctrl.h"
#include "game/zq_mount/zq_mount_data.h"
#include "runtime/event_types.h"
#include "runtime/ui/tabbar.h"
#include "runtime/view/view_manager.h"

// Sets the window up before anything loads: the first two layout rows serve both tabs, the other
// two belong to one tab each. Only def_index is revisited later, in LoadCallBack.
ZQMountView::ZQMountView() : XuiBaseView(ViewName::ZQMountView) {
  def_index = TabIndex::zq_xianjian;
  texture_path_list = {"res/xui/f_wing.png",    "res/xui/f_role.png",      "res/xui/f_mounts.png",
                       "res/xui/title.png",     "res/xui/mount_res.png",   "res/xui/xian_jian.png",
                       "res/xui/boss_offer.png", "res/xui/chop_kill.png"};
  SetModal(true);
  is_any_click_close = true;
  const std::vector<int> every = {TabIndex::zq_xianjian, TabIndex::zq_mount};
  config_tab = {{"common_new_ui_cfg", 1, every},
                {"common_new_ui_cfg", 2, every},
                {"xian_jian_ui_cfg", 1, {TabIndex::zq_xianjian}},
                {"mount_zq_ui_cfg", 1, {TabIndex::zq_mount}}};
  titlePathIndex = {{TabIndex::zq_xianjian, ResPath::GetXianjian("title_xianjian")},
                    {TabIndex::zq_mount, ResPath::GetFTitle("mounts_title")}};
  // Counts arrive for the window's whole life, loaded or not; the dots are drawn from them.
  if (GlobalEventSystem::Instance)
    remind_event_ = ScopedEvent(GlobalEventSystem::Bind(
        OtherEventType::REMIND_CAHANGE, [this](const std::string& name, int num) { MountsRemindChange(name, num); }));
}

// The event is unbound first, so a count arriving during teardown cannot reach MountsRemindChange.
// DeleteMe is called here because virtual calls reach this class's overrides only while its own
// destructor runs.
ZQMountView::~ZQMountView() {
  remind_event_ = ScopedEvent();
  DeleteMe();
}

// The shared bar is made under the first-load condition, each tab's content when its own index
// loads. The gate check must come before CreateTabBar, which selects def_index.
void ZQMountView::LoadCallBack(int index, int loaded_times) {
  if (loaded_times <= 1) {
    // A sword tab the gate refuses at the first load leaves the upgrade tab the default for good.
    if (ViewManager::Instance && !ViewManager::Instance->CanShowUi(ViewName::ZQMountView, TabIndex::zq_xianjian).allowed)
      def_index = TabIndex::zq_mount;
    CreateTabBar();
    // Draws counts that arrived before the bar existed; FlushTabRemind skipped them then.
    FlushTabRemind();
    if (ViewManager::Instance && tabbar_) ViewManager::Instance->RegsiterTabFunUi(ViewName::ZQMountView, tabbar_.get());
  }
  if (index == TabIndex::zq_xianjian) InitXianjian();
  if (index == TabIndex::zq_mount) InitUpgradeMountsView();
}

void ZQMountView::ShowIndexCallBack(int index) {
  if (tabbar_) tabbar_->ChangeToIndex(index);
  FlushTabRemind();
  Flush(index, "all");
}

// A flush carrying only "remind" stops after the dots, so a new count does not rebuild a tab's
// lists and model.
void ZQMountView::OnFlush(const XuiFlushParam& param_t, int index) {
  if (param_t.count("remind")) FlushTabRemind();
  if (!param_t.count("all")) return;
  if (index == TabIndex::zq_mount) FlushMagicMountsView();
  if (index == TabIndex::zq_xianjian) FlushXianjian();
}

void ZQMountView::ReleaseCallBack() {
  // The plain pointer is an alias of tabbar_'s object, so it is cleared before the owner destroys
  // it.
  tabbar = nullptr;
  tabbar_.reset();
  play_eff.reset();
  ReleaseUpgradeMounts();
  ReleaseXianjian();
  if (ViewManager::Instance) ViewManager::Instance->UnRegsiterTabFunUi(ViewName::ZQMountView);
}

void ZQMountView::CreateTabBar() {
  Node* root = GetRootNode();
  if (tabbar_ || !root) return;
  std::vector<std::string> backgrounds;
  std::vector<std::pair<std::string, std::string>> images;
  // Images and backgrounds are filled in the same pass so that both lists keep the same tab order;
  // tab 1 takes "mounts_tab_1_normal" and "mounts_tab_1_select".
  for (int k : {TabIndex::zq_xianjian, TabIndex::zq_mount}) {
    const std::string n = "mounts_tab_" + std::to_string(k);
    images.emplace_back(ResPath::GetFTabbar(n + "_normal"), ResPath::GetFTabbar(n + "_select"));
    backgrounds.push_back(ResPath::GetTabbarBtn("btn_001"));
  }
  tabbar_ = std::make_unique<Tabbar>();
  tabbar_->CreateWithPathList(root, kTabbarX, kTabbarY, [this](int index) { SelectTabCallback(index); }, backgrounds,
                              true, images);
  tabbar = tabbar_.get();
  // The bar's highlight and the window's shown tab are separate states, so both are set to the
  // default.
  tabbar_->ChangeToIndex(def_index);
  ChangeToIndex(def_index);
}

void ZQMountView::SelectTabCallback(int index) { ChangeToIndex(index); }

void ZQMountView::MountsRemindChange(const std::string& remind_name, int num) {
  if (remind_name != RemindName::ZQMount) return;
  remind_temp[TabIndex::zq_mount] = num;
  // The count is stored first and drawn through a flush, so it is kept even when there is no bar
  // yet.
  Flush(0, "remind");
}

void ZQMountView::FlushTabRemind() {
  if (!tabbar_) return;
  const std::string dot = ResPath::GetFCommon("remind_bg_1");
  // A count of 0 is passed on too, since that is what takes a dot away again.
  for (const auto& [tab, count] : remind_temp) tabbar_->SetRemindByIndex(tab, count > 0, dot);
}

std::pair<Node*, bool> ZQMountView::OnGetUiNode(const std::string& node_name) {
  auto base = XuiBaseView::OnGetUiNode(node_name);
  if (base.first) return base;
  // The base class's answer wins. This name is answered with true but a null node, so a caller
  // must test the pointer as well as the flag.
  if (node_name == NodeName::MountsActbtn) return {nullptr, true};
  return {nullptr, false};
}
