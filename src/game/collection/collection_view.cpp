// The collection window's frame: settings, the tab bar, red dots, flush routing and release.
#include "game/collection/collection_view.h"

#include "config/text/text_tables.h"
#include "game/collection/collection_ctrl.h"
#include "game/collection/collection_data.h"
#include "game/collection/collection_tab_rows.h"
#include "game/common/res_path.h"
#include "runtime/event_types.h"
#include "runtime/ui/layout_record.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/model_animate.h"
#include "runtime/ui/tabbar.h"
#include "runtime/view/view_manager.h"

// Sets the window up before anything is loaded. The reminder handler is bound here rather than on
// load, so counts that arrive before the tab bar exists are kept in remind_temp and drawn once
// LoadCallBack has built the bar.
CollectionView::CollectionView() : XuiBaseView(ViewName::CollectionView) {
  SetModal(true);
  is_any_click_close = true;
  def_index = TabIndex::collect_base_view;
  texture_path_list = {"res/xui/f_ghost_equip.png", "res/xui/title.png", "res/xui/common_new_activity.png"};
  // The order matters for lookups: PhRect and RowTemplate walk these rows from the top and take
  // the first kLayout row that holds the asked name.
  config_tab = {{"common_new_ui_cfg", 1, {0}},
                {"common_new_ui_cfg", 2, {0}},
                {kLayout, 1, {TabIndex::collect_base_view}},
                {kLayout, 2, {TabIndex::collect_gragon_soul_view}},
                {kLayout, 5, {TabIndex::collect_treasure_view}}};
  titlePathIndex[TabIndex::collect_base_view] = ResPath::GetFTitle("collection_title");
  titlePathIndex[TabIndex::collect_gragon_soul_view] = ResPath::GetFTitle("gragon_soul_title");
  titlePathIndex[TabIndex::collect_treasure_view] = ResPath::GetFTitle("collection_title");
  // The counts arrive for the window's whole life, shown or not; the dots are drawn from them.
  if (GlobalEventSystem::Instance)
    remind_event_ = ScopedEvent(GlobalEventSystem::Bind(
        OtherEventType::REMIND_CAHANGE, [this](const std::string& name, int num) { OnRemindChange(name, num); }));
}

// The reminder handler and the delayed timer are dropped first, so neither can call into a window
// that is being torn down.
CollectionView::~CollectionView() {
  remind_event_ = ScopedEvent();
  GlobalTimerQuest::CancelQuest(center_delay_);
  DeleteMe();
}

// The first load builds the tab bar, whichever tab it is for; later loads only build their own
// tab's content.
void CollectionView::LoadCallBack(int index, int loaded_times) {
  if (loaded_times <= 1) {
    CreateTabbar();
    FlushTabRemind();
  }
  if (index == TabIndex::collect_base_view) InitWindow();
  else if (index == TabIndex::collect_gragon_soul_view) InitGragonSoulWindow();
  else if (index == TabIndex::collect_treasure_view) InitTreasureView();
}

void CollectionView::ShowIndexCallBack(int index) {
  if (!tabbar_) return;
  // The treasure levels are asked for every time their tab is shown.
  if (index == TabIndex::collect_treasure_view)
    CollectionCtrl::SendCSReqIdentifyTreasure(CollectionData::Tr_OpType::INFO);
  // The bar's own ChangeToIndex, not the view's: it moves the selection to the shown tab. The
  // flush after it draws the data held now.
  tabbar_->ChangeToIndex(index);
  Flush(index, "all");
  FlushTabRemind();
}

// The two keys are independent and one flush may carry both. Only "all" looks at the index, which
// is why OnRemindChange can flush with index 0.
void CollectionView::OnFlush(const XuiFlushParam& param_t, int index) {
  if (param_t.count("all")) {
    if (index == TabIndex::collect_base_view) FlushCollection();
    else if (index == TabIndex::collect_gragon_soul_view) FlushGragonSoulView();
    else if (index == TabIndex::collect_treasure_view) FlushTreasureView();
  }
  if (param_t.count("remind")) FlushTabRemind();
}

// The raw pointer is cleared before its owner, so it never dangles. remind_temp is left alone, so
// a rebuilt tab bar gets its dots back without a new event.
void CollectionView::ReleaseCallBack() {
  ReleaseSuitTab();
  tabbar = nullptr;
  tabbar_.reset();
  ReleaseGragonSoulView();
  ReleaseTreasureView();
  if (ViewManager::Instance) ViewManager::Instance->UnRegsiterTabFunUi(ViewName::CollectionView);
}

// Does nothing when the bar already exists or there is no root node. Button i takes the images
// collect_equip_i_normal and collect_equip_i_select, counted from 1, and stands for entry i - 1 of
// kTabOrder.
void CollectionView::CreateTabbar() {
  Node* root = GetRootNode();
  if (tabbar_ || !root) return;
  std::vector<std::string> backgrounds;
  std::vector<std::pair<std::string, std::string>> images;
  std::vector<std::string> names;
  for (size_t i = 1; i <= kTabOrder.size(); ++i) {
    const std::string n = "collect_equip_" + std::to_string(i);
    images.emplace_back(ResPath::GetFTabbar(n + "_normal"), ResPath::GetFTabbar(n + "_select"));
    backgrounds.push_back(ResPath::GetTabbarBtn("btn_001"));
  }
  if (Language::Instance) names = Language::Instance->List("Collection", "TabbarGroup");
  tabbar_ = std::make_unique<Tabbar>();
  tabbar_->setStyleVisible(true);
  tabbar_->CreateWithPathList(root, kTabbarX, kTabbarY, [this](int index) { ChangeToIndex(index); }, backgrounds, true,
                              images, names);
  // Set before the first ChangeToIndex, which is given a tab index and not a button position.
  tabbar_->SetTabIndexes(std::vector<int>(kTabOrder.begin(), kTabOrder.end()));
  tabbar_->SetSpaceInterval(kTabbarSpace);
  // With no tab shown yet (index 0 or below) the default tab is selected.
  tabbar_->ChangeToIndex(GetShowIndex() > 0 ? GetShowIndex() : def_index);
  tabbar = tabbar_.get();
  if (ViewManager::Instance) ViewManager::Instance->RegsiterTabFunUi(ViewName::CollectionView, tabbar_.get());
}

void CollectionView::OnRemindChange(const std::string& remind_name, int num) {
  int tab = 0;
  if (remind_name == RemindName::GragonSoulView) tab = TabIndex::collect_gragon_soul_view;
  else if (remind_name == RemindName::IdentifyTreasure1) tab = TabIndex::collect_treasure_view;
  else return;
  // The count replaces the old one and zero is stored too: 3 followed by 0 leaves 0, which turns
  // the dot off at the next flush.
  remind_temp[tab] = num;
  Flush(0, "remind");
}

// A tab that has had no reminder event has no entry here, so its dot is not touched.
void CollectionView::FlushTabRemind() {
  if (!tabbar_) return;
  const std::string dot = ResPath::GetFCommon("remind_bg_1");
  for (const auto& [tab, count] : remind_temp) tabbar_->SetRemindByIndex(tab, count > 0, dot);
}

// Rows without a loaded config are skipped; the result is empty when no kLayout row has the name.
std::optional<Rect> CollectionView::PhRect(const std::string& name) const {
  for (const XuiLayoutRow& row : config_tab) {
    if (!row.config || row.name != kLayout) continue;
    if (const LayoutRecord* r = FindLayoutRecord(*row.config, name)) return r->rect();
  }
  return std::nullopt;
}

// Returns a copy, so callers can change it without touching the layout. An unknown name gives a
// blank record of kind "layout", not an error.
LayoutRecord CollectionView::RowTemplate(const std::string& name) const {
  LayoutRecord cell;
  cell.kind = "layout";
  for (const XuiLayoutRow& row : config_tab) {
    if (!row.config || row.name != kLayout) continue;
    if (const LayoutRecord* t = FindLayoutRecord(*row.config, name)) {
      cell = *t;
      cell.kind = "layout";
      // The cell keeps its size but loses its place in the window: a record at (120, 40) comes
      // back at (0, 0).
      cell.x = cell.y = 0;
      break;
    }
  }
  return cell;
}

Node* CollectionView::SuitWidget(const std::string& name) const { return GetWidget("layout_collection." + name); }
