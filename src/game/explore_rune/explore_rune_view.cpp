// The rune hunt window's frame: settings and layout rows, the opening, the tab strip with its
// red dots, the gold and points labels, the flush keys and the release.
#include "game/explore_rune/explore_rune_view.h"

#include "config/text/text_tables.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/explore_rune/explore_rune_ctrl.h"
#include "platform/scene/label.h"
#include "runtime/event_types.h"
#include "runtime/models/obj_attr.h"
#include "runtime/models/role_data.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/tabbar.h"

namespace {

// The strip's toggles stand in at this size while their art is missing.
constexpr Size kRuneToggleSize{120, 56};
constexpr float kRuneToggleSpace = 6;
// Above the strip and the pages.
constexpr int kRuneFrameTopZ = 100;

// Without role data the gold and points labels read 0.
int64_t RuneFrameAttr(OBJ_ATTR key) { return RoleData::Instance ? RoleData::Instance->GetAttr(key) : 0; }

}  // namespace

ExploreRuneView::ExploreRuneView() : XuiBaseView(ViewName::ExploreRune) {
  def_index = TabIndex::explore_rune_xunbao;
  is_modal = true;
  is_any_click_close = true;
  texture_path_list = {"res/xui/explore.png", "res/xui/f_gold_feast.png"};
  config_tab = {{kLayout, kFrameLayout, {0}},
                {kLayout, kXunbaoLayout, {TabIndex::explore_rune_xunbao}},
                {kLayout, kBagLayout, {TabIndex::explore_rune_xunbao_bag}}};
  // Warehouse entries are MsgExploreItemRecord and the result tip's entries are ExploreRewardItem.
  // Both types are registered here, before any tab has been loaded.
  BaseCell::RegisterItemType<MsgExploreItemRecord>();
  BaseCell::RegisterItemType<ExploreRewardItem>();
  // The tabs' counts arrive for the window's whole life, shown or not.
  if (GlobalEventSystem::Instance)
    remind_event_ = ScopedEvent(GlobalEventSystem::Bind(
        OtherEventType::REMIND_CAHANGE, [this](const std::string& name, int num) { OnRemindChange(name, num); }));
}

// The reminder handler captures this and writes temp_remind_, so it is unbound before anything is
// released. The controller calls DeleteMe before it destroys the window, so DeleteMe runs a second
// time here and has to stay repeatable.
ExploreRuneView::~ExploreRuneView() {
  remind_event_ = ScopedEvent();
  DeleteMe();
}

// ---- opening and closing

void ExploreRuneView::OpenCallBack() {
  PlayOpenCloseSound();
  // The callback is held by shared pointer so that CloseCallBack can withdraw this very one. It
  // lives only while the window is open.
  item_event_ = std::make_shared<ItemData::ChangeFn>(
      [this](int, std::optional<int>, std::optional<int>, std::optional<int64_t>, std::optional<int>) { OnItemChange(); });
  if (ItemData::Instance) ItemData::Instance->NotifyDataChangeCallBack(item_event_);
  // A window built before comes back on the draw tab, whatever it showed last.
  if (tabbar_) {
    // The page and the strip keep separate selections, so both are set. On the first opening there
    // is no strip yet, and CreateTabbar selects the shown tab itself.
    ChangeToIndex(TabIndex::explore_rune_xunbao);
    tabbar_->ChangeToIndex(TabIndex::explore_rune_xunbao);
  }
  // Asked on every opening. The answer goes through OnRuneStoreData, which flushes the warehouse
  // tab and recounts its red dot.
  if (ExploreRuneCtrl::Instance) ExploreRuneCtrl::Instance->SendRuneStoreDataReq();
}

void ExploreRuneView::Close() {
  // The test comes before the base class closes the window, so closing one that is already closed
  // makes no sound.
  if (IsOpen()) PlayOpenCloseSound();
  XuiBaseView::Close();
}

void ExploreRuneView::CloseCallBack() {
  if (ItemData::Instance && item_event_) ItemData::Instance->UnNotifyDataChangeCallBack(item_event_);
  item_event_.reset();
}

// ---- loading and showing

void ExploreRuneView::LoadCallBack(int index, int loaded_times) {
  // The frame is set up only at the first load, while the tab's own part below runs for the index
  // being loaded. Reminder counts may have arrived before the strip existed, so the stored ones
  // are applied as soon as it is made.
  if (loaded_times <= 1) {
    FlushMoney();
    FlushJiFen();
    for (const char* name : {"img_explore_top", "btn_close_window"})
      if (Node* n = XuiBaseView::GetWidget(name)) n->setLocalZOrder(kRuneFrameTopZ);
    CreateTabbar();
    FlushTabRemind();
  }
  if (index == TabIndex::explore_rune_xunbao) InitXunbaoView();
  else if (index == TabIndex::explore_rune_xunbao_bag) InitBagView();
}

void ExploreRuneView::ShowIndexCallBack(int index) {
  if (!tabbar_) return;
  // Only the draw tab shows the library and the records, so only showing it asks for them. The
  // replies come back later as "flushRuneLibIndex" and "flushRuneAllRecord"; the flush below draws
  // what the model holds until then.
  if (index == TabIndex::explore_rune_xunbao && ExploreRuneCtrl::Instance) {
    ExploreRuneCtrl::Instance->SendRuneLibIndexReq();
    ExploreRuneCtrl::Instance->SendRuneAllRecordReq();
  }
  // Keeps the strip in step when the tab was changed by code and not by a tap on a toggle.
  tabbar_->ChangeToIndex(index);
  Flush(index, "all");
  FlushTabRemind();
  // The frame's own labels show the gold and the points.
  if (Node* money = XuiBaseView::GetWidget("layout_money")) money->setVisible(false);
}

// Builds the strip once; a second call, or one before the root node exists, does nothing. It ends
// by selecting the tab now shown.
void ExploreRuneView::CreateTabbar() {
  Node* root = GetRootNode();
  if (tabbar_ || !root) return;
  auto ph = ph_list.find("ph_tabbar");
  // The strip is placed by its upper left corner, so the placeholder's height is added to its
  // origin: one at (18, 474) and 56 high gives (18, 530), the same spot as the fallback used
  // without a placeholder.
  const Vec2 at = ph != ph_list.end() ? Vec2(ph->second.origin.x, ph->second.origin.y + ph->second.size.height) : Vec2(18, 530);
  std::vector<std::string> backgrounds;
  std::vector<std::pair<std::string, std::string>> images;
  std::vector<std::string> names;
  // The art names and the text keys count from 1: the first tab uses "explore_tab_1_normal",
  // "explore_tab_1_select" and entry 1 of TabGroup. The three lists must stay the same length and
  // in tab order.
  for (int i = 1; i <= kTabCount; ++i) {
    const std::string n = "explore_tab_" + std::to_string(i);
    backgrounds.push_back(ResPath::GetTabbarBtn("btn_011"));
    images.emplace_back(ResPath::GetTabbar(n + "_normal"), ResPath::GetTabbar(n + "_select"));
    names.push_back(Language::Instance ? Language::Instance->TextAt({"RuneXunBao", "TabGroup", static_cast<int64_t>(i)}) : "");
  }
  tabbar_ = std::make_unique<Tabbar>();
  tabbar_->SetStandInToggleSize(kRuneToggleSize);
  tabbar_->CreateWithPathList(
      root, at.x, at.y,
      [this](int index) {
        // A selection reported while the window is not open must not switch its page.
        if (IsOpen()) ChangeToIndex(index);
      },
      backgrounds, true, images, names);
  tabbar_->SetSpaceInterval(kRuneToggleSpace);
  tabbar_->ChangeToIndex(GetShowIndex());
  // A raw alias of the object tabbar_ owns, so ReleaseCallBack has to clear it together with
  // tabbar_.
  tabbar = tabbar_.get();
}

// ---- flushes

void ExploreRuneView::OnFlush(const XuiFlushParam& param_t, int index) {
  // One flush can carry several keys, and each is handled in turn. Only "all" depends on the
  // index, redrawing just that tab's page; the other keys name their part themselves, and an
  // unknown key is passed over.
  for (const auto& [key, value] : param_t) {
    if (key == "all") {
      if (index == TabIndex::explore_rune_xunbao) FlushXunbaoView();
      else if (index == TabIndex::explore_rune_xunbao_bag) FlushBagView();
    } else if (key == "money") {
      FlushMoney();
    } else if (key == "jf") {
      FlushJiFen();
    } else if (key == "flushCost") {
      FlushCost();
    } else if (key == "remind") {
      FlushTabRemind();
    } else if (key == "flushRuneLibIndex") {
      FlushPrizeShow();
    } else if (key == "flushRuneAllRecord") {
      FlushMyRecord();
      FlushRuneWorldRecord();
    } else if (key == "flushRuneReward") {
      FlushTargetReward();
    }
  }
}

void ExploreRuneView::FlushMoney() {
  if (auto* l = dynamic_cast<Label*>(XuiBaseView::GetWidget("txt_gold"))) l->setString(std::to_string(RuneFrameAttr(OBJ_ATTR::ACTOR_GOLD)));
}

void ExploreRuneView::FlushJiFen() {
  if (auto* l = dynamic_cast<Label*>(XuiBaseView::GetWidget("txt_integrate")))
    l->setString(std::to_string(RuneFrameAttr(OBJ_ATTR::ACTOR_AUTH_SCORE)));
}

// Any item change redraws the whole shown tab, without checking which item it was.
void ExploreRuneView::OnItemChange() {
  if (!IsOpen()) return;
  Flush(GetShowIndex(), "all");
}

// ---- red dots

void ExploreRuneView::OnRemindChange(const std::string& name, int num) {
  // The event carries the reminders of other windows too. 0 stands for a name that belongs to
  // neither tab, and such a change is dropped.
  int tab = 0;
  if (name == RemindName::ExploreRuneReward) tab = TabIndex::explore_rune_xunbao;
  else if (name == RemindName::ExploreRuneBag) tab = TabIndex::explore_rune_xunbao_bag;
  if (tab == 0) return;
  // The count is stored even when no strip exists, so the dots are right once CreateTabbar has
  // run. A later count for the same tab replaces the earlier one.
  temp_remind_[tab] = num;
  Flush(0, "remind");
}

void ExploreRuneView::FlushTabRemind() {
  if (!tabbar_) return;
  const std::string dot = ResPath::GetFCommon("remind_bg_1");
  // A count of 0 is passed on as well, which takes the dot away again. A tab whose reminder has
  // not reported yet is not touched.
  for (const auto& [tab, count] : temp_remind_) tabbar_->SetRemindByIndex(tab, count > 0, dot);
}

// ---- release

void ExploreRuneView::ReleaseCallBack() {
  // Both pages are released before the strip. The alias is cleared before its object is destroyed,
  // and the empty tabbar_ lets a later load build a new strip.
  DeleteBagView();
  ReleaseXunbaoView();
  tabbar = nullptr;
  tabbar_.reset();
}
