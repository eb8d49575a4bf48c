// The golden body window's frame.
#include "game/golden_body/golden_body_view.h"

#include "config/text/text_tables.h"
#include "game/common/res_path.h"
#include "game/golden_body/golden_body_data.h"
#include "runtime/event_types.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/model_animate.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/tabbar.h"

GoldenBodyView::GoldenBodyView() : XuiBaseView(ViewName::GoldenBody) {
  SetModal(true);
  is_any_click_close = true;
  def_index = TabIndex::golden_body_up;
  texture_path_list = {"res/xui/f_role.png", "res/xui/title.png", "res/xui/f_golden_body.png"};
  // The second number is the layout's index in its file and the last list names the tabs it
  // belongs to; the two rows with 0 are the common frame around both tabs.
  config_tab = {{"common_new_ui_cfg", 1, {0}},
                {kLayout, 1, {TabIndex::golden_body_up}},
                {kLayout, 3, {TabIndex::golden_body_eq}},
                {"common_new_ui_cfg", 2, {0}}};
  for (int tab : {TabIndex::golden_body_up, TabIndex::golden_body_eq})
    titlePathIndex[tab] = ResPath::GetFTitle("golden_body_title");
  // The count arrives for the window's whole life, shown or not; the dot is drawn from it.
  if (GlobalEventSystem::Instance)
    remind_event_ = ScopedEvent(GlobalEventSystem::Bind(
        OtherEventType::REMIND_CAHANGE, [this](const std::string& name, int num) { OnRemindChange(name, num); }));
}

GoldenBodyView::~GoldenBodyView() {
  // The event is dropped first so that no reminder can arrive during teardown. DeleteMe is called
  // here because virtual callbacks made from the base destructor would no longer reach this
  // class's overrides.
  remind_event_ = ScopedEvent();
  DeleteMe();
}

// Each tab is built before it is filled, since SetRoleData returns at once while there are no slot
// cells. The dot comes last, because a count may have arrived before the tab bar existed.
void GoldenBodyView::LoadCallBack(int index, int loaded_times) {
  if (loaded_times <= 1) CreateTabbar();
  if (index == TabIndex::golden_body_up) {
    InitUpgradeTab();
    FlushGoldenBodyView();
  } else if (index == TabIndex::golden_body_eq) {
    InitEquipTab();
    SetRoleData();
  }
  FlushTabRemind();
}

void GoldenBodyView::ShowIndexCallBack(int index) {
  if (tabbar_) tabbar_->ChangeToIndex(index);
  Flush(index);
}

void GoldenBodyView::OnFlush(const XuiFlushParam& param_t, int index) {
  if (param_t.count("all")) {
    if (index == TabIndex::golden_body_up) {
      FlushGoldenBodyView();
    } else if (index == TabIndex::golden_body_eq) {
      SetRoleData();
      FlushGoldenBodyBag();
    }
  }
  // This is a separate test, not an else, because one flush can carry several keys. The changed
  // cell is handled first, with its selection kept; the role and the bag follow, as a worn piece
  // usually leaves the bag.
  if (auto it = param_t.find("EquipDataChange"); it != param_t.end() && index == TabIndex::golden_body_eq) {
    OnEquipDataChange(static_cast<int>(it->second["position"].AsInt(-1)));
    SetRoleData();
    FlushGoldenBodyBag();
  }
  if (param_t.count("remind")) FlushTabRemind();
}

// The tabs go first, which also withdraws the equipment tab's bag callback before its grid is
// gone. The reminder counts and their event stay, so a window loaded again can draw its dot at
// once.
void GoldenBodyView::ReleaseCallBack() {
  ReleaseUpgradeTab();
  ReleaseEquipTab();
  // This plain pointer refers to the object tabbar_ owns, so it is cleared before that object is
  // destroyed.
  tabbar = nullptr;
  tabbar_.reset();
}

void GoldenBodyView::CreateTabbar() {
  Node* root = GetRootNode();
  // An existing bar is kept, so a second call does nothing until a release has cleared it.
  if (tabbar_ || !root) return;
  const std::vector<std::string> names =
      Language::Instance ? Language::Instance->List("GoldenBody", "TabName") : std::vector<std::string>{};
  std::vector<std::string> backgrounds;
  std::vector<std::pair<std::string, std::string>> images;
  // Images and backgrounds are pushed in the same tab order, and the names must follow that order
  // too, since the bar receives them as parallel lists.
  for (int n : {TabIndex::golden_body_up, TabIndex::golden_body_eq}) {
    const std::string base = "golden_body_tab_" + std::to_string(n);
    images.emplace_back(ResPath::GetFTabbar(base + "_normal"), ResPath::GetFTabbar(base + "_select"));
    backgrounds.push_back(ResPath::GetTabbarBtn("btn_001"));
  }
  tabbar_ = std::make_unique<Tabbar>();
  // A tab press changes the page only while the window is open.
  tabbar_->CreateWithPathList(
      root, kTabbarX, kTabbarY, [this](int index) { if (IsOpen()) ChangeToIndex(index); }, backgrounds, true, images,
      names);
  tabbar_->SetSpaceInterval(kTabbarSpace);
  tabbar_->ChangeToIndex(TabIndex::golden_body_up);
  tabbar = tabbar_.get();
}

void GoldenBodyView::OnRemindChange(const std::string& remind_name, int num) {
  if (remind_name != RemindName::GoldenBody) return;
  // The count is stored before the redraw is asked for, and the redraw reads the stored value: if
  // 1 and then 0 arrive before it runs, the dot ends up off.
  remind_temp[TabIndex::golden_body_up] = num;
  Flush(0, "remind");
}

void GoldenBodyView::FlushTabRemind() {
  // Without a bar there is nothing to draw on yet; the counts stay in remind_temp until
  // LoadCallBack calls this again.
  if (!tabbar_) return;
  const std::string dot = ResPath::GetFCommon("remind_bg_1");
  // Zero counts are passed on as well, because that is what turns a dot off.
  for (const auto& [tab, count] : remind_temp) tabbar_->SetRemindByIndex(tab, count > 0, dot);
}
