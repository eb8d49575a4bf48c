// The mount window's frame: settings and layout rows, the base's hooks, the tab bar with its
// visibility rules and gate registration, the tab red dots, the flush dispatch, the strengthen
// success effect, the guide node and the release.
#include "game/mounts/mounts_view.h"

#include "base/log.h"
#include "config/text/text_tables.h"
#include "game/common/res_path.h"
#include "game/common/tab_titles.h"
#include "game/mounts/mounts_ctrl.h"
#include "runtime/event_types.h"
#include "runtime/ui/tabbar_two.h"
#include "runtime/view/view_manager.h"

namespace {

// The tab whose red dot follows a reminder; 0 for every other name (the double ride included).
int TabOfRemind(const std::string& name) {
  if (name == RemindName::MountsGeneral) return TabIndex::mounts_general_view;
  if (name == RemindName::MountsMagic) return TabIndex::mounts_magic_view;
  if (name == RemindName::MountsZhuHun) return TabIndex::mounts_zhuhun_view;
  return 0;
}

MountsData* Model() { return MountsData::Instance; }

// A field the flush is read for; absent or not a number: logged, none.
std::optional<int> IntField(const ViewValue& v, const char* key, const char* flush_key) {
  const ViewValue& f = v[key];
  if (f.IsNumber()) return static_cast<int>(f.AsInt());
  DebugLog("[MountsView] flush \"", flush_key, "\" has no number in ", key, "; skipped");
  return std::nullopt;
}

}  // namespace

MountsView::MountsView() : XuiBaseView(ViewName::Mounts) {
  SetModal(true);
  is_any_click_close = true;
  texture_path_list = {"res/xui/f_wing.png", "res/xui/f_role.png", "res/xui/f_mounts.png", "res/xui/title.png"};
  def_index = TabIndex::mounts_general_view;
  const std::vector<int> every(kTabOrder.begin(), kTabOrder.end());
  config_tab = {{"common_new_ui_cfg", 1, every},
                {"common_new_ui_cfg", 2, every},
                {"mounts_ui_cfg", 1, {TabIndex::mounts_general_view}},
                {"mounts_ui_cfg", 2, {TabIndex::mounts_magic_view}},
                {"mounts_ui_cfg", 3, {TabIndex::mounts_qianghua_view}},
                {"mounts_ui_cfg", 4, {TabIndex::mounts_decompose_view}},
                {"mounts_ui_cfg", 5, {TabIndex::mounts_zhuhun_view}},
                {"mounts_ui_cfg", 6, {TabIndex::mounts_double_view}}};
  titlePath = ResPath::GetFTitle("mounts_title");
  // The counts arrive for the window's whole life, built or not; the dots are drawn from them.
  if (GlobalEventSystem::Instance)
    remind_event_ = ScopedEvent(GlobalEventSystem::Bind(
        OtherEventType::REMIND_CAHANGE, [this](const std::string& name, int num) { MountsRemindChange(name, num); }));
}

MountsView::~MountsView() {
  remind_event_ = ScopedEvent();
  DeleteMe();
}

// ---------------------------------------------------------------------------------- hooks

void MountsView::LoadCallBack(int index, int loaded_times) {
  if (loaded_times <= 1) {
    CreateTabBar();
    FlushTabRemind();
    if (ViewManager::Instance && tabbar_) ViewManager::Instance->RegsiterTabFunUi(ViewName::Mounts, tabbar_.get());
    // The registration shows every tab the gate allows, and the gate has rows only for the
    // strengthen and decompose tabs: the window's own rules for the other three go on top.
    CreateTabBar();
  }
  InitTab(index);
}

void MountsView::ShowIndexCallBack(int index) {
  if (tabbar_) tabbar_->ChangeToIndex(index);
  FlushTabRemind();
  Flush(index, "all");
}

void MountsView::OnFlush(const XuiFlushParam& param_t, int index) {
  for (const auto& [key, value] : param_t) {
    if (key == "all") {
      FlushAll(index);
    } else if (key == "remind") {
      FlushTabRemind();
    } else if (key == "update_cell_general" || key == "update_cell_qianghua") {
      const ViewValue& is_list = value["is_list"];
      if (!is_list.IsBool()) {
        DebugLog("[MountsView] flush \"", key, "\" has no is_list; skipped");
        continue;
      }
      std::optional<int> item_id = value["item_id"].IsNumber() ? std::optional<int>(value["item_id"].AsInt()) : std::nullopt;
      std::optional<int> slot;
      if (!is_list.AsBool()) {
        slot = IntField(value, "index", key.c_str());
        if (!slot) continue;
      } else if (value["index"].IsNumber()) {
        slot = static_cast<int>(value["index"].AsInt());
      }
      const std::string reason = value["reason"].IsString() ? value["reason"].AsString() : "";
      if (key == "update_cell_general")
        UpdateCells(is_list.AsBool(), item_id, slot, reason);
      else
        UpdateQianghuaCells(is_list.AsBool(), item_id, slot, reason);
    } else if (key == "update_qianghua") {
      if (std::optional<int> pos = IntField(value, "pos", "update_qianghua")) UpdateShowData(pos);
    } else if (key == "flsuh_qianghua") {
      UpdateShowData(std::nullopt);
    } else if (key == "qianghua_sucess") {
      PlayEffect(kQiangHuaSuccEffect);
    }
  }
}

void MountsView::ReleaseCallBack() {
  // The base drops the bar's nodes with the root; the bar object and the gate's hold go here.
  tabbar_.reset();
  ReleaseGeneralMounts();
  ReleaseMagicMounts();
  ReleaseMountsQianghua();
  ReleaseMountsDecompose();
  ReleaseMountsZhuHun();
  ReleaseDoubleMounts();
  if (ViewManager::Instance) ViewManager::Instance->UnRegsiterTabFunUi(ViewName::Mounts);
}

std::pair<Node*, bool> MountsView::OnGetUiNode(const std::string& node_name) {
  // The base lookup knows the plain Tabbar only: this bar's toggles are asked here first.
  if (is_popup && tabbar_)
    if (std::optional<int> tab = TabIndex::Find(node_name))
      if (Button* toggle = tabbar_->GetToggle(*tab)) return {toggle, true};
  if (auto found = XuiBaseView::OnGetUiNode(node_name); found.first) return found;
  if (node_name == NodeName::MountsActbtn)
    if (Node* btn = general_.act_btn.get()) return {btn, true};
  return {nullptr, false};
}

// ---------------------------------------------------------------------------------- tabs

void MountsView::InitTab(int index) {
  switch (index) {
    case TabIndex::mounts_general_view: InitGeneralMountsView(); return;
    case TabIndex::mounts_magic_view: InitMagicMountsView(); return;
    case TabIndex::mounts_qianghua_view: initMountsQianghua(); return;
    case TabIndex::mounts_decompose_view: initMountsDecompose(); return;
    case TabIndex::mounts_zhuhun_view: InitMountsZhuHun(); return;
    case TabIndex::mounts_double_view: InitDoubleMountsView(); return;
    default: return;
  }
}

void MountsView::FlushAll(int index) {
  switch (index) {
    case TabIndex::mounts_general_view: FlushGeneralMountsView(); return;
    case TabIndex::mounts_magic_view: FlushMagicMountsView(); return;
    case TabIndex::mounts_qianghua_view: ShowFirstCell(); return;
    case TabIndex::mounts_decompose_view: FlushDecompose(); return;
    case TabIndex::mounts_zhuhun_view: FlushMountsZhuHun(); return;
    case TabIndex::mounts_double_view: FlushDoubleMountsView(); return;
    default: return;
  }
}

void MountsView::PlayEffect(int effect_id) {
  Node* root = GetRootNode();
  const Size s = root ? root->getContentSize() : Size();
  if (root) last_effect_ = effect_id;
  // Before the layout is loaded the base logs the failure and plays nothing.
  PlayUiEffect(effect_id, s.width / 2, s.height / 2);
}

// ---------------------------------------------------------------------------------- frame

void MountsView::CreateTabBar() {
  Node* root = GetRootNode();
  if (!tabbar_ && root) {
    const std::vector<std::string> names = Language::Instance ? Language::Instance->List("Mounts", "TabGroup")
                                                             : std::vector<std::string>();
    NumberedTabs strip = NumberedTabTitles("mounts_tab", names.size());
    tabbar_ = std::make_unique<TabbarTwo>();
    tabbar_->Create(root, kTabbarX, kTabbarY, [this](int index) { SelectTabCallback(index); },
                    {ResPath::GetTabbarBtn("btn_001")}, strip.titles, true);
    // Entry i of TabGroup is tab i; the buttons stand in the bar's own order.
    tabbar_->SetTabIndexes(std::move(strip.tabs));
    tabbar_->SetPlaceOrder(std::vector<int>(kTabOrder.begin(), kTabOrder.end()));
    tabbar_->setStyleVisible(true);
    tabbar_->ChangeToIndex(TabIndex::mounts_general_view);
  }
  if (!tabbar_ || !Model()) return;
  const bool active = !Model()->IsMountsNoActive();
  tabbar_->SetToggleVisible(TabIndex::mounts_magic_view, active);
  tabbar_->SetToggleVisible(TabIndex::mounts_double_view, active);
  tabbar_->SetToggleVisible(TabIndex::mounts_zhuhun_view, Model()->IsShowZhuHunTabbar());
}

void MountsView::ApplyAttrTabVisibility() {
  if (!tabbar_ || !Model()) return;
  tabbar_->SetToggleVisible(TabIndex::mounts_magic_view, !Model()->IsMountsNoActive());
  tabbar_->SetToggleVisible(TabIndex::mounts_zhuhun_view, Model()->IsShowZhuHunTabbar());
}

void MountsView::SelectTabCallback(int index) {
  if (IsOpen()) ChangeToIndex(index);
}

void MountsView::MountsRemindChange(const std::string& remind_name, int num) {
  const int tab = TabOfRemind(remind_name);
  if (tab == 0) return;
  remind_temp[tab] = num;
  Flush(0, "remind");
}

void MountsView::FlushTabRemind() {
  if (!tabbar_) return;
  const std::string dot = ResPath::GetFCommon("remind_bg_1");
  for (const auto& [tab, count] : remind_temp) tabbar_->SetRemindByIndex(tab, count > 0, dot);
}
