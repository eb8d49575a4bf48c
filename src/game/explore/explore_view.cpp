// The treasure hunt window's frame: settings and layout rows, the opening modes, the tab strip
// with its red dots, the gold and points labels, the flush keys and the release.
#include "game/explore/explore_view.h"

#include "base/log.h"
#include "config/text/text_tables.h"
#include "game/common/money_type.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/explore/explore_ctrl.h"
#include "platform/scene/label.h"
#include "runtime/event_types.h"
#include "runtime/models/obj_attr.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/tabbar.h"

namespace {

// The strip's toggles stand in at this size while their art is missing.
constexpr Size kToggleSize{120, 56};
constexpr float kToggleSpace = 6;

// The controller owns the model, so this is null without a controller and callers check it.
ExploreData* FrameModel() { return ExploreCtrl::Instance ? ExploreCtrl::Instance->data.get() : nullptr; }

int64_t FrameAttr(OBJ_ATTR key) { return RoleData::Instance ? RoleData::Instance->GetAttr(key) : 0; }

}  // namespace

ExploreView::ExploreView() : XuiBaseView(ViewName::Explore) {
  def_index = TabIndex::explore_main;
  is_modal = true;
  is_any_click_close = true;
  texture_path_list = {"res/xui/explore.png", "res/xui/xuyuan.png"};
  config_tab = {{kLayout, kFrameLayout, {0}},
                {kLayout, kMainLayout, {TabIndex::explore_main}},
                {kLayout, kStoreLayout, {TabIndex::explore_store}},
                {kLayout, kChangeLayout, {TabIndex::explore_change}},
                {kLayout, kXuyuanLayout, {TabIndex::explore_xuyuan}}};
  showMoneyList = {EMONEYTYPE::MTYUANBAO, EMONEYTYPE::MTCOIN, EMONEYTYPE::SCORE};
  // Done in the constructor, before a page can hand warehouse records to its cells.
  BaseCell::RegisterItemType<MsgExploreItemRecord>();
  // The tabs' counts arrive for the window's whole life, shown or not.
  if (GlobalEventSystem::Instance)
    remind_event_ = ScopedEvent(GlobalEventSystem::Bind(
        OtherEventType::REMIND_CAHANGE, [this](const std::string& name, int num) { OnRemindChange(name, num); }));
}

ExploreView::~ExploreView() {
  // The bound callback holds this window's pointer, so it is dropped before the teardown begins.
  remind_event_ = ScopedEvent();
  DeleteMe();
}

// Nil and the empty string mean the normal window; a value of whatever other kind, even a number
// 0, means wish-only.
bool ExploreView::IsWishOnly() const { return !view_param.IsNil() && !(view_param.IsString() && view_param.AsString().empty()); }

// Gives the warehouse tab's toggle, or null before the strip is built. It shares its name with the
// base's lookup by widget name, which is why those lookups are written with XuiBaseView:: in
// front.
Node* ExploreView::GetWidget() const {
  if (!tabbar_) return nullptr;
  return tabbar_->GetToggleByIndex(TabIndex::explore_store).first;
}

// ---- opening and closing

void ExploreView::Open(std::optional<int>) {
  // Whatever tab was asked for, an opening shows the draw tab, or the wish tab in wish-only
  // mode; the warehouse is reached by the strip or the "flush_store" key.
  XuiBaseView::Open(IsWishOnly() ? TabIndex::explore_xuyuan : TabIndex::explore_main);
}

void ExploreView::OpenCallBack() {
  // Both callbacks are kept as shared pointers because CloseCallBack has to hand the same objects
  // back to unregister them.
  attr_event_ = std::make_shared<RoleData::AttrChangeFn>([this](OBJ_ATTR key, int64_t, int64_t) { OnAttrChange(key); });
  item_event_ = std::make_shared<ItemData::ChangeFn>(
      [this](int, std::optional<int>, std::optional<int>, std::optional<int64_t>, std::optional<int>) { OnItemChange(); });
  if (RoleData::Instance) RoleData::Instance->NotifyAttrChange(attr_event_);
  if (ItemData::Instance) ItemData::Instance->NotifyDataChangeCallBack(item_event_);
  // The labels may have changed while the window was closed and its callbacks gone.
  Flush(0, "money");
  Flush(0, "jf");
  PlayOpenCloseSound();
  if (ExploreCtrl::Instance) ExploreCtrl::Instance->SendFirstPageDataReq();
  if (ExploreData* m = FrameModel()) m->SetIsFirstLogin();
}

void ExploreView::Close() {
  // Asked before the base closes the window, so closing one that is not open makes no sound.
  if (IsOpen()) PlayOpenCloseSound();
  XuiBaseView::Close();
}

// From here until the next opening, attribute and item changes no longer reach the window; red dot
// counts still do, as their subscription belongs to the constructor.
void ExploreView::CloseCallBack() {
  if (RoleData::Instance && attr_event_) RoleData::Instance->UnNotifyAttrChange(attr_event_);
  if (ItemData::Instance && item_event_) ItemData::Instance->UnNotifyDataChangeCallBack(item_event_);
  attr_event_.reset();
  item_event_.reset();
}

// ---- loading and showing

void ExploreView::LoadCallBack(int index, int loaded_times) {
  // The frame's parts are made once, on the first load. The page for the given index is set up
  // after them, so it can rely on the strip being there if the root node was.
  if (loaded_times <= 1) {
    CreateTabbar();
    FlushMoney();
    FlushJiFen();
    // The close button stays above the strip and the pages.
    if (Node* close = XuiBaseView::GetWidget("btn_close_window")) close->setLocalZOrder(100);
    FlushTabRemind();
  }
  if (index == TabIndex::explore_main) InitMainView();
  else if (index == TabIndex::explore_store) InitBagView();
  else if (index == TabIndex::explore_change) InintShopView();
  else if (index == TabIndex::explore_xuyuan) InitXuYuan();
}

void ExploreView::ShowIndexCallBack(int index) {
  // Keeps the strip in step when the page was changed by something other than a tap.
  if (tabbar_) tabbar_->ChangeToIndex(index);
  Flush(index, "all");
  if (Node* money = XuiBaseView::GetWidget("layout_money")) money->setVisible(false);
}

void ExploreView::CreateTabbar() {
  Node* root = GetRootNode();
  // A second call keeps the existing strip; without a root node none is made, and users of tabbar_
  // check for null.
  if (tabbar_ || !root) return;
  auto ph = ph_list.find("ph_tabbar");
  // The strip is placed by the top left corner of its placeholder: a bottom of 100 and a height of
  // 430 give y = 530.
  const Vec2 at = ph != ph_list.end() ? Vec2(ph->second.origin.x, ph->second.origin.y + ph->second.size.height) : Vec2(18, 530);
  std::vector<std::string> backgrounds;
  std::vector<std::pair<std::string, std::string>> images;
  std::vector<std::string> names;
  // Counts from 1 because the art names and the TabbarGroup texts do: i = 2 takes
  // explore_tab_2_normal and explore_tab_2_select. The background is the same picture for each
  // tab.
  for (int i = 1; i <= kTabCount; ++i) {
    const std::string n = "explore_tab_" + std::to_string(i);
    backgrounds.push_back(ResPath::GetExplore("explore_tab_1"));
    images.emplace_back(ResPath::GetExplore(n + "_normal"), ResPath::GetExplore(n + "_select"));
    names.push_back(Language::Instance ? Language::Instance->TextAt({"Explore", "TabbarGroup", static_cast<int64_t>(i)}) : "");
  }
  tabbar_ = std::make_unique<Tabbar>();
  tabbar_->SetStandInToggleSize(kToggleSize);
  tabbar_->CreateWithPathList(root, at.x, at.y, [this](int index) { OnSelectTab(index); }, backgrounds, true, images, names);
  tabbar_->SetSpaceInterval(kToggleSpace);
  // The mode is read once, when the strip is made. A view_param changed later does not show or
  // hide toggles until the strip has been released and built again.
  strip_wish_only_ = IsWishOnly();
  if (strip_wish_only_) {
    tabbar_->SetToggleVisible(TabIndex::explore_main, false);
    tabbar_->SetToggleVisible(TabIndex::explore_store, false);
  }
  tabbar_->ChangeToIndex(GetShowIndex());
  // The base's pointer only borrows the strip; tabbar_ owns it.
  tabbar = tabbar_.get();
}

void ExploreView::OnSelectTab(int index) {
  // A selection reported while the window is not open changes no page and sends no request.
  if (!IsOpen()) return;
  ChangeToIndex(index);
  if (index != TabIndex::explore_store) return;
  ExploreData* m = FrameModel();
  if (!m) return;
  // Entering the warehouse counts as having seen its new items: the zero triggers a recount, which
  // comes back through OnRemindChange and removes the dot.
  m->SetRemindNum(0);
  // The list is asked for only while the held copy is marked out of date, so switching back and
  // forth does not send a request each time.
  if (m->GetChangeData() && ExploreCtrl::Instance) ExploreCtrl::Instance->SendReturnWarehouseDataReq();
}

// ---- flushes

void ExploreView::OnFlush(const XuiFlushParam& param_t, int index) {
  // One flush can carry several keys, handled one after another. Only "all" depends on the index;
  // the other keys do the same work whichever page is shown.
  for (const auto& [key, value] : param_t) {
    if (key == "all") {
      if (index == TabIndex::explore_main) FlushMainView();
      else if (index == TabIndex::explore_store) FlushBagView();
      else if (index == TabIndex::explore_change) OnFlushShopListData();
      else if (index == TabIndex::explore_xuyuan) FlushXuyuan();
    } else if (key == "lib_index") {
      FlushPrizeBoard();
      FlushAwardRow();
    } else if (key == "money") {
      FlushMoney();
    } else if (key == "jf") {
      FlushJiFen();
    } else if (key == "flushCost") {
      FlushCost();
    } else if (key == "flushPRecord") {
      FlushMyRecord();
    } else if (key == "flushSRecord") {
      FlushWorldRecord();
    } else if (key == "remind") {
      FlushTabRemind();
    } else if (key == "flush_store") {
      // As a tap on the strip would.
      if (tabbar_) tabbar_->SelectIndex(TabIndex::explore_store);
    }
  }
}

void ExploreView::FlushMoney() {
  // The cast gives null both for a missing widget and for one that is not a label, and the text is
  // then skipped.
  if (auto* l = dynamic_cast<Label*>(XuiBaseView::GetWidget("txt_gold"))) l->setString(std::to_string(FrameAttr(OBJ_ATTR::ACTOR_GOLD)));
}

void ExploreView::FlushJiFen() {
  if (auto* l = dynamic_cast<Label*>(XuiBaseView::GetWidget("txt_integrate")))
    l->setString(std::to_string(FrameAttr(OBJ_ATTR::ACTOR_AUTH_SCORE)));
}

void ExploreView::OnItemChange() {
  if (!IsOpen()) return;
  // Only the page on show is refreshed; the others catch up through ShowIndexCallBack when they
  // are next shown.
  Flush(GetShowIndex(), "all");
}

void ExploreView::OnAttrChange(OBJ_ATTR key) {
  if (key == OBJ_ATTR::ACTOR_GOLD) Flush(0, "money");
  else if (key == OBJ_ATTR::ACTOR_AUTH_SCORE) Flush(0, "jf");
}

// ---- red dots

void ExploreView::OnRemindChange(const std::string& name, int num) {
  // Zero stands for a reminder without a tab here, such as Explore_Exp or Explore_Loggin, and
  // those are ignored.
  int tab = 0;
  if (name == RemindName::Explore_New) tab = TabIndex::explore_store;
  else if (name == RemindName::Explore_Main) tab = TabIndex::explore_main;
  else if (name == RemindName::Explore_Shop) tab = TabIndex::explore_change;
  else if (name == RemindName::Explore_XuYuan) tab = TabIndex::explore_xuyuan;
  if (tab == 0) return;
  // Stored before the flush, so a count that arrives before the strip exists is not lost:
  // LoadCallBack applies the stored counts once the strip is built.
  temp_remind_[tab] = num;
  Flush(tab == TabIndex::explore_store ? 0 : tab, "remind");
}

void ExploreView::FlushTabRemind() {
  if (!tabbar_) return;
  const std::string dot = ResPath::GetFCommon("remind_bg_1");
  // Goes through all stored counts, not just the one that changed. A stored 0 matters too, as it
  // switches an earlier dot off.
  for (const auto& [tab, count] : temp_remind_) tabbar_->SetRemindByIndex(tab, count > 0, dot);
}

// ---- release

void ExploreView::ReleaseCallBack() {
  // The pages go first, while the strip and the frame still exist.
  DeleteBagView();
  DeleteShopView();
  ReleaseXuyuan();
  ReleaseMainView();
  // Cleared before the strip is destroyed, so the base does not keep a dangling pointer.
  tabbar = nullptr;
  tabbar_.reset();
  strip_wish_only_ = false;
  // Leaves wish-only mode; otherwise the next opening would still start on the wish tab with two
  // toggles hidden.
  view_param = ViewValue("");
}
