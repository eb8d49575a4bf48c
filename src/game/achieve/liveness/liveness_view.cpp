// The liveness window's frame (tab bar, red dots, opening, closing, release), its two liveness
// pages (task grid, number, bar, tiers) with the task row, and the reward preview popup.
#include "game/achieve/liveness/liveness_view.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "base/log.h"
#include "config/core/config_global.h"
#include "config/text/text_tables.h"
#include "core/render_unit.h"
#include "game/achieve/achieve_ctrl.h"
#include "game/achieve/achieve_data.h"
#include "game/bag/item_data.h"
#include "game/common/alert.h"
#include "game/common/equip_tip.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/map/map_ctrl.h"
#include "game/scene/main_role.h"
#include "game/scene/scene.h"
#include "game/treasure_store/treasure_store_data.h"
#include "platform/host/animate_sprite.h"
#include "platform/scene/director.h"
#include "platform/scene/label.h"
#include "platform/scene/widgets.h"
#include "runtime/event_types.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/common_cell.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/tabbar.h"
#include "runtime/ui/ui_services.h"
#include "runtime/ui/xui.h"
#include "runtime/view/view_manager.h"

namespace {

// Runs the liveness window from its tab bar to its task rows, and a separate popup that previews
// rewards. ShowIndexCallBack builds a page at its first showing and then asks for a flush, and
// OnFlush sends each flush key to the drawing method of the shown tab. Task and tier states come
// from AchieveData, the points from the role's attributes; claims go out through AchieveCtrl and
// are drawn by a later flush. BuildLiveness sets the tier thresholds that the bar needs, so it has
// to run before FlushNumberAndBar can show progress. Reminder counts are stored even without a tab
// bar and are drawn once it exists.
AchieveData* Model() { return AchieveData::Instance; }

const LayoutRecord* Record(int index) {
  // The static pointer holds the table, so the returned record stays valid after the call. The
  // next call may replace the table, so callers should use the record at once and not store it.
  static LayoutTablePtr table;
  table = UiLayoutTables::Get(LivenessView::kLayoutName);
  return table ? table->Get(index) : nullptr;
}

// The layout's placeholder wins; the fallback rect serves a layout that lacks that name.
Rect PlaceOf(const XuiPhList& ph, const char* name, Rect fallback) {
  auto it = ph.find(name);
  return it == ph.end() ? fallback : it->second;
}

void SetText(Node* node, const std::string& text) {
  if (auto* l = dynamic_cast<Label*>(node)) l->setString(text);
}

void SetShown(Node* node, bool shown) {
  if (node) node->setVisible(shown);
}

// "A#B" as two decimal numbers; nothing when either part is not one.
std::optional<std::pair<int, int>> SplitTwo(const std::string& text) {
  // Splits at the first '#': "12#34" gives 12 and 34. In "1#2#3" the second part is "2#3", which
  // is not a number, so the whole text is refused.
  const size_t at = text.find('#');
  if (at == std::string::npos) return std::nullopt;
  auto whole = [](std::string_view s) -> std::optional<int> {
    int v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The end check refuses trailing characters such as "12a", which from_chars alone would accept
    // as 12. Values too large for an int come back as an error, and blanks or a plus sign in front
    // are refused too.
    if (ec != std::errc() || end != s.data() + s.size() || s.empty()) return std::nullopt;
    return v;
  };
  const std::string_view all(text);
  const std::optional<int> a = whole(all.substr(0, at));
  const std::optional<int> b = whole(all.substr(at + 1));
  if (!a || !b) return std::nullopt;
  return std::make_pair(*a, *b);
}

void CloseLiveness() {
  if (ViewManager::Instance) ViewManager::Instance->Close(ViewName::Liveness);
}

int64_t Attr(OBJ_ATTR key) { return RoleData::Instance ? RoleData::Instance->GetAttr(key) : 0; }

}  // namespace

// ---------------------------------------------------------------------------------- task row

void LivenessItem::CreateChild() {
  BaseRender::CreateChild();
  // The handler looks up the row's data at the press, so the listener is set once and still fits
  // when the cell is given another task.
  XUI::AddClickEventListener(node_t_list["btn_task_go"].get(), [this] { OnClickGoHandler(); });
}

// Draws one task in one of two forms. A multi row shows the total activity and keeps its go
// button; a normal row shows progress and points, and swaps the go button for a done mark when
// finished. Both sets of widgets are switched every time, as the cell may have shown the other
// form before.
void LivenessItem::OnFlush() {
  const AchieveRow* row = data_.AsObject<AchieveRow>();
  // The first condition is read below, so a row without conditions is left undrawn.
  if (!row || !row->conds || row->conds->empty()) return;
  const AchieveData* m = Model();
  // Without the model a default flag stands in and the counter below reads 0.
  const AchieveFlag flag = m ? m->GetAwardType(row->id) : AchieveFlag{};
  const bool finished = flag.finish == 1;
  SetText(node_t_list["lbl_task_name"].get(), row->name);
  const bool multi = row->isMultiGuaji;
  for (const char* n : {"lbl_multi_exp", "lbl_multi_caption", "lbl_multi_num"}) SetShown(node_t_list[n].get(), multi);
  for (const char* n : {"lbl_task_progress", "lbl_points_caption", "lbl_task_points"}) SetShown(node_t_list[n].get(), !multi);
  if (multi) {
    SetText(node_t_list["lbl_multi_num"].get(), std::to_string(Attr(OBJ_ATTR::ACTOR_TOTAL_ACTIVITY)));
    SetShown(node_t_list["img_task_done"].get(), false);
    SetShown(node_t_list["btn_task_go"].get(), true);
  } else {
    const AchieveCond& cond = row->conds->front();
    int64_t count = m ? m->GetEventCount(cond.eventId).counts : 0;
    int64_t need = cond.count;
    // The treasure task counts draws in lots of totalNum.
    if (row->id == TreasureStoreData::GetAchieveName() && row->totalNum && *row->totalNum > 0) {
      // Both sides are turned from draws into lots by whole division: a need of 50 with lots of 10
      // is 5, and 23 draws count as 2, so the row reads "2/5". The check for a lot size above 0
      // prevents a division by zero.
      need /= *row->totalNum;
      if (!finished) count /= *row->totalNum;
    }
    // A finished task shows a full count such as "5/5" whatever the event counter says. This also
    // makes up for the division skipped above for finished tasks.
    if (finished) count = need;
    SetText(node_t_list["lbl_task_progress"].get(), std::to_string(count) + "/" + std::to_string(need));
    // The points shown are the count of the first award; a task without awards shows 0.
    SetText(node_t_list["lbl_task_points"].get(), std::to_string(row->awards.empty() ? 0 : row->awards.front().count));
    SetShown(node_t_list["img_task_done"].get(), finished);
    SetShown(node_t_list["btn_task_go"].get(), !finished);
  }
  if (auto* bg = dynamic_cast<ImageView*>(node_t_list["img_item_bg"].get())) {
    auto pic = Config.ShowPic.find(row->id);
    // Tasks missing from the picture table use picture 1, that is "bg_001".
    const int number = pic == Config.ShowPic.end() ? 1 : pic->second;
    const Size keep = bg->getContentSize();
    bg->loadTexture(ResPath::GetFLiveness("bg_00" + std::to_string(number)));
    bg->setContentSize(keep);
    // Set in both directions, so a reused cell loses the grey of an earlier finished task. Multi
    // rows are not greyed, as they show no done state.
    bg->setGray(finished && !multi);
  }
}

// Carries out the row's go action: "view" opens another window, anything else is read as two
// numbers for a teleport. Rows without an operation ignore the press.
void LivenessItem::OnClickGoHandler() {
  const AchieveRow* row = data_.AsObject<AchieveRow>();
  if (!row || !row->operation) return;
  const AchieveOperation& op = *row->operation;
  if (op.oType == "view") {
    CloseLiveness();
    ItemData::OpenViewByCfg(op.parames);
    return;
  }
  // Parsed before the window is closed, so that unreadable parameters leave the player where they
  // were.
  const std::optional<std::pair<int, int>> ab = SplitTwo(op.parames);
  if (!ab) {
    // A table row we cannot read: the window stays, the developer sees why.
    DebugLog("[LivenessView] task ", row->id, ": go parameters \"", op.parames, "\" are not two numbers");
    return;
  }
  CloseLiveness();
  // The running move is stopped before the teleport is asked for, so the role does not go on
  // towards its old target.
  if (SceneCtrlEntry::Instance)
    if (MainRole* role = SceneCtrlEntry::Instance->GetMainRole()) role->StopMove(false, false);
  MapCtrl::FlyTo(TelePort::enTpToNpcAtSameScene, ab->first, ab->second);
}

// ---------------------------------------------------------------------------------- frame

LivenessView::LivenessView() : XuiBaseView(ViewName::Liveness) {
  SetModal(true);
  SetIsAnyClickClose(true);
  def_index = TabIndex::liveness_view;
  texture_path_list = {"res/xui/f_liveness.png", "res/xui/title.png", "res/xui/activity.png"};
  const std::vector<int> every = {TabIndex::liveness_view, TabIndex::hd_activity_view, TabIndex::limit_liveness_view,
                                  TabIndex::experiment_view};
  const std::vector<int> liveness = {TabIndex::liveness_view, TabIndex::limit_liveness_view};
  const std::vector<int> activity = {TabIndex::hd_activity_view};
  const std::vector<int> experiment = {TabIndex::experiment_view};
  // Each entry names a layout table, one of its records and the tabs that use it. The two liveness
  // tabs share one page record, so they also share its widgets and differ in the task list that
  // FlushLiveness fetches.
  config_tab = {{"common_new_ui_cfg", 1, every}, {"common_new_ui_cfg", 2, every}, {kLayoutName, 1, liveness},
                {"activity_ui_cfg", 1, activity},  {"activity_ui_cfg", 2, activity},  {kLayoutName, 3, experiment}};
  titlePathIndex = {{TabIndex::liveness_view, ResPath::GetFTitle("liveness_title")},
                    {TabIndex::limit_liveness_view, ResPath::GetFTitle("liveness_title")},
                    {TabIndex::hd_activity_view, ResPath::GetFTitle("activity_title")},
                    // The challenge page is one of the liveness window's pages: its title.
                    {TabIndex::experiment_view, ResPath::GetFTitle("liveness_title")}};
  // The liveness reminder is followed for the whole run, built or not.
  if (GlobalEventSystem::Instance)
    remind_event_ = ScopedEvent(GlobalEventSystem::Bind(OtherEventType::REMIND_CAHANGE,
                                                        [this](const std::string& name, int num) { RemindChange(name, num); }));
}

// The reminder and the refresh are stopped first, so neither can call into a view being taken
// down. DeleteMe is called here and not left to the base: once this destructor has ended, a
// virtual call would no longer reach this class's overrides.
LivenessView::~LivenessView() {
  remind_event_ = ScopedEvent();
  refresh_.Reset();
  DeleteMe();
}

void LivenessView::LoadCallBack(int /*index*/, int loaded_times) {
  // The tab bar belongs to the frame and not to a page, so it is made at the first load only.
  if (loaded_times == 1) InitTabbar();
}

void LivenessView::InitTabbar() {
  Node* root = GetRootNode();
  if (!root || tabbar_) return;
  // The list of names sets the number of tabs: background and picture pairs are made for each
  // name, counted from 1, so the first tab uses "liveness_1_normal" and "liveness_1_select".
  const std::vector<std::string> names =
      Language::Instance ? Language::Instance->List("Liveness", "TabGroup") : std::vector<std::string>{};
  std::vector<std::string> bgs;
  std::vector<std::pair<std::string, std::string>> images;
  for (size_t i = 1; i <= names.size(); ++i) {
    bgs.push_back(ResPath::GetTabbarBtn("btn_001"));
    const std::string base = "liveness_" + std::to_string(i);
    images.emplace_back(ResPath::GetFTabbar(base + "_normal"), ResPath::GetFTabbar(base + "_select"));
  }
  const Size s = root->getContentSize();
  tabbar_ = std::make_unique<Tabbar>();
  tabbar_->SetSpaceInterval(kTabSpace);
  // The rail hangs from the frame's right edge, beside the pages.
  tabbar_->SetStandInToggleSize(kSideTabToggleSize);
  tabbar_->CreateWithPathList(root, s.width, s.height - 90, [this](int tab) { ChangeToIndex(tab); }, bgs, true, images,
                              names);
  tabbar_->SetSpaceInterval(kTabSpace);
  // The base's plain pointer refers to the bar owned by tabbar_, so ReleaseCallBack has to clear
  // both together.
  tabbar = tabbar_.get();
  if (ViewManager::Instance) ViewManager::Instance->RegsiterTabFunUi(ViewName::Liveness, tabbar_.get());
  // Draws counts that arrived before the bar existed, which RemindChange could only store.
  FlushRemind();
}

void LivenessView::OpenCallBack() { PlayOpenCloseSound(); }

// Returns the activity choice to the first row for the next opening and stops the refresh. The
// pages stay built; ReleaseCallBack is what removes them.
void LivenessView::CloseCallBack() {
  PlayOpenCloseSound();
  select_index_ = 1;
  refresh_.Reset();
}

// The page is built before its flush is asked for, since the drawing methods skip widgets that do
// not exist yet. The tab bar is set too, so it follows when a page is opened from elsewhere and
// not by a press on the bar.
void LivenessView::ShowIndexCallBack(int index) {
  BuildPage(index);
  // The challenge page asks for the challenge state each time it is shown.
  if (index == TabIndex::experiment_view && AchieveCtrl::Instance) AchieveCtrl::Instance->RegularTimeCallBack();
  if (tabbar_) tabbar_->ChangeToIndex(index);
  Flush(index, "all");
  FlushRemind();
}

// Remembers each index in built_, so showing a page again does not create its widgets twice.
// ReleaseCallBack clears the marks. The limited liveness tab has no builder here because it uses
// the widgets of the shared liveness page.
void LivenessView::BuildPage(int index) {
  if (built_[index]) return;
  built_[index] = true;
  if (index == TabIndex::liveness_view) BuildLiveness();
  else if (index == TabIndex::hd_activity_view) BuildActivity();
  else if (index == TabIndex::experiment_view) BuildExperiment();
}

// Returns the view to its unbuilt state: widgets, chosen types and built marks all go, so the next
// showing builds from the start. remind_counts_ is kept on purpose of the flow above: InitTabbar
// draws the dots from it again.
void LivenessView::ReleaseCallBack() {
  tabbar_.reset();
  tabbar = nullptr;
  task_grid_.reset();
  bar_.reset();
  number_.reset();
  act_list_.reset();
  act_grid_.reset();
  ReleaseExperiment();
  refresh_.Reset();
  cur_type_.reset();
  prev_type_.reset();
  first_content_ = true;
  // The effects are hidden while their handles still lead to them; after the clear they could no
  // longer be reached from here.
  for (NodeRef& e : tier_effects_)
    if (Node* n = e.get()) n->setVisible(false);
  tier_effects_.clear();
  built_.clear();
  scroll_top_ = false;
  if (ViewManager::Instance) ViewManager::Instance->UnRegsiterTabFunUi(ViewName::Liveness);
}

void LivenessView::OnFlush(const XuiFlushParam& param, int index) {
  // Index 0 stands for whatever tab is shown, which is how RemindChange can ask for a flush
  // without knowing the tab.
  const int tab = index == 0 ? GetShowIndex() : index;
  for (const auto& [key, value] : param) {
    if (key == "all") {
      if (tab == TabIndex::liveness_view || tab == TabIndex::limit_liveness_view) FlushLiveness(tab);
      else if (tab == TabIndex::hd_activity_view) ShowActivityTab();
      else if (tab == TabIndex::experiment_view) FlushExperiment();
    } else if (key == "remind") {
      FlushRemind();
    } else if (key == "content") {
      DrawContent();
    } else if (key == "flush_act_list") {
      // The list is filled before the row is selected, so the selection lands on the new content;
      // the refresh is armed last.
      FillActivityList();
      SelectRow(select_index_);
      ArmRefresh();
    }
  }
}

// Stores the count first and then asks for a flush, so a count that arrives while the window is
// not built is kept for InitTabbar. Reminders of other names are ignored.
void LivenessView::RemindChange(const std::string& remind_name, int num) {
  if (remind_name != RemindName::Liveness) return;
  remind_counts_[TabIndex::liveness_view] = num;
  Flush(0, "remind");
}

void LivenessView::FlushRemind() {
  if (!tabbar_) return;
  // Every stored count is applied, zero included, so a dot goes out when its count falls to 0.
  for (const auto& [tab, count] : remind_counts_) tabbar_->SetRemindByIndex(tab, count > 0, ResPath::GetCommon("remind_bg_1"));
}

// ---------------------------------------------------------------------------------- liveness pages

void LivenessView::BuildLiveness() {
  // Makes the task grid, the number, the bar and the tier buttons. The content that changes is
  // filled in by FlushLiveness; icons and thresholds come from tables and are set here once.
  Node* page = GetWidget("layout_liveness");
  if (!page) return;
  const Rect list_at = PlaceOf(ph_list, "ph_liveness_list", Rect(30, 30, 600, 300));
  task_grid_ = GridScroll::Create(list_at.origin.x, list_at.origin.y, list_at.size.width, list_at.size.height, kTaskColumns,
                                  [] { return std::make_unique<LivenessItem>(); }, Record(kTaskItemLayout));
  task_grid_->AddTo(page, 1);

  number_ = std::make_unique<NumberBar>();
  number_->SetRootPath(ResPath::GetFLiveness("liveness_"));
  number_->SetGravity(1);
  // The node passes to the page, which owns it from here on, while number_ stays as the object
  // that changes the digits.
  if (std::unique_ptr<Node> nv = number_->TakeView()) {
    const Rect at = PlaceOf(ph_list, "ph_liveness_num", Rect(740, 260, 0, 0));
    nv->setPosition(at.origin);
    page->addChild(std::move(nv), 2);
  }

  bar_ = std::make_unique<ProgressBar>();
  bar_->SetView(dynamic_cast<LoadingBar*>(GetWidget("prog_liveness")));
  bar_->SetPercent(0);

  AchieveData* m = Model();
  const std::shared_ptr<const AchieveEventTable> events = AchieveData::GetAchieveEventConfig();
  // The layout has a fixed number of tier slots, so further prizes in the list are cut off.
  // FlushLiveness uses the same limit, which keeps tiers, buttons and effects in step.
  const size_t n = m ? std::min<size_t>(m->GetLivenessPrizeList().size(), kTierSlots) : 0;
  thresholds_.assign(n, 0);
  for (size_t i = 0; i < n; ++i) {
    const AchieveRow* row = m->GetLivenessPrizeList()[i];
    const int tier = static_cast<int>(i + 1);
    const int item_id = row->awards.empty() ? 0 : row->awards.front().id;
    const ItemConfigRecord* cfg = ItemData::Config(item_id);
    // An award item without a record borrows the icon of kNoConfigItem, so the button is not left
    // without a picture.
    const ItemConfigRecord* shown = cfg ? cfg : ItemData::Config(kNoConfigItem);
    if (auto* btn = dynamic_cast<Button*>(GetWidget("btn_liveness_prize_" + std::to_string(tier)))) {
      const std::string icon = shown && shown->icon > 0 ? ResPath::GetItem(shown->icon) : ResPath::GetItem(kNoConfigItem);
      btn->loadTextures(icon);
      // The tier number is captured by value and counts from 1, the form OnClickTier expects.
      XUI::AddClickEventListener(btn, [this, tier] { OnClickTier(tier); });
    }
    int threshold = 0;
    const AchieveEventRow* ev =
        events && row->conds && !row->conds->empty() ? events->Nth(static_cast<long long>(row->conds->front().eventId) + 1) : nullptr;
    if (ev && !ev->conds.empty() && !ev->conds.front().params.empty()) {
      threshold = ev->conds.front().params.front();
    } else {
      DebugLog("[LivenessView] tier ", row->id, " has no event row: threshold 0");
    }
    // Stored for BarPercent and written as the tier's label from the same value, so the bar and
    // the numbers under it agree.
    thresholds_[i] = threshold;
    SetText(GetWidget("lbl_liveness_prize_" + std::to_string(tier)), std::to_string(threshold));
  }
  if (n > 0) scroll_top_ = true;
}

// Gives each tier an equal share of the bar, however far apart the thresholds are, and fills the
// share of the next tier in proportion. With thresholds 20, 50, 80, 100 each share is 25; a value
// of 35 has passed 20 and is halfway from 20 to 50, so the result is 25 + 12.5 = 37.5. The
// thresholds must be in rising order, because the walk ends at the first one not reached.
float LivenessView::BarPercent(const std::vector<int>& thresholds, int64_t v) {
  if (thresholds.empty()) return 0;
  const double seg = 100.0 / static_cast<double>(thresholds.size());
  double p = 0;
  double last = 0;
  for (int t : thresholds) {
    // A threshold counts as reached at equality: with the numbers above, 50 gives exactly 50
    // percent.
    if (t <= v) {
      p += seg;
      last = t;
      continue;
    }
    const double span = t - last;
    // The span is 0 when a first threshold of 0 meets a negative value; the check then avoids a
    // division by zero. The max keeps a negative value from taking anything off the bar.
    if (span > 0) p += seg * std::max(0.0, 1 - (t - static_cast<double>(v)) / span);
    break;
  }
  return static_cast<float>(std::clamp(p, 0.0, 100.0));
}

// Redraws the task list of the given tab, then the state of each tier, then the number and the
// bar. The tiers are the same on both liveness tabs; only the list depends on tab.
void LivenessView::FlushLiveness(int tab) {
  AchieveData* m = Model();
  if (!m) return;
  if (task_grid_) {
    std::vector<ViewValue> rows;
    // Each grid entry is made from a copy of the row, so the cells do not rely on the pointers in
    // the model's list.
    for (const AchieveRow* r : m->GetLivenessList(tab)) rows.push_back(ViewValue::Object(AchieveRow(*r)));
    // A fill puts the list at its top; only the first refresh after the page was built may do
    // that. The controller refreshes the page at every finished task and every liveness change,
    // and the player's place in the list stays (kept as the distance from the top).
    ScrollView* sv = task_grid_->GetView();
    // Read before the new data is set, because filling the grid changes the position. With a view
    // 300 high and content 900 high the top position is -600; a list standing at -450 is therefore
    // 150 from its top.
    std::optional<float> from_top;
    if (sv && !scroll_top_) {
      if (const Node* inner = sv->getInnerContainer())
        from_top = sv->getInnerContainerPosition().y - (sv->getContentSize().height - inner->getContentSize().height);
    }
    task_grid_->SetDataList(std::move(rows));
    if (scroll_top_) {
      task_grid_->JumpToTop();
      scroll_top_ = false;
    } else if (from_top && sv && sv->getInnerContainer()) {
      // The top is worked out again, since the content height may have changed: if it grew from
      // 900 to 1000 the top is now -700, and a distance of 150 puts the list at -550. Refresh
      // follows so that the grid takes up the position set by hand.
      const float top = sv->getContentSize().height - sv->getInnerContainer()->getContentSize().height;
      sv->setInnerContainerPosition(Vec2(sv->getInnerContainerPosition().x, top + *from_top));
      task_grid_->Refresh();
    }
  }
  Node* page = GetWidget("layout_liveness");
  const size_t n = std::min<size_t>(m->GetLivenessPrizeList().size(), kTierSlots);
  // Grows and does not shrink, so effects that were already made keep their slots.
  if (tier_effects_.size() < n) tier_effects_.resize(n);
  for (size_t i = 0; i < n; ++i) {
    const AchieveFlag f = m->GetAwardType(m->GetLivenessPrizeList()[i]->id);
    const std::string tier = std::to_string(i + 1);
    Node* btn = GetWidget("btn_liveness_prize_" + tier);
    // A tier stays pressable until its reward is taken, finished or not: OnClickTier claims a
    // finished one and shows the item of an unfinished one.
    XUI::SetButtonEnabled(btn, f.reward == 0);
    SetShown(GetWidget("img_liveness_got_" + tier), f.reward != 0);
    const bool claimable = f.finish == 1 && f.reward == 0;
    Node* eff = tier_effects_[i].get();
    // The effect is made the first time its tier can be claimed and is then merely shown or
    // hidden, so repeated refreshes do not pile up effects.
    if (claimable && !eff && page && btn) {
      EffectArgs args;
      const Size s = btn->getContentSize();
      // Moves from the button's position to its middle: a button at x = 100 and 64 wide puts the
      // effect at 132. The effect is a child of the page and not of the button, hence the page's
      // coordinates.
      args.x = btn->getPosition().x + s.width / 2;
      args.y = btn->getPosition().y + s.height / 2;
      args.zorder = kTierEffectZ;
      if (AnimateSprite* made = RenderUnit::CreateEffect(kTierEffect, page, args)) {
        // Stored as a NodeRef for the next refresh; if creation gave nothing the slot stays empty
        // and a later refresh tries again.
        tier_effects_[i] = NodeRef(made);
        eff = made;
      }
    }
    SetShown(eff, claimable);
  }
  FlushNumberAndBar();
}

// One reading of the attribute feeds both widgets, so the number and the bar cannot show different
// values. Before BuildLiveness has run, both are null and nothing is drawn.
void LivenessView::FlushNumberAndBar() {
  const int64_t v = Attr(OBJ_ATTR::ACTOR_ACTIVITY_EXP);
  if (number_) number_->SetNumber(v);
  if (bar_) bar_->SetPercent(BarPercent(thresholds_, v));
}

AnimateSprite* LivenessView::GetTierEffect(int tier) const {
  // Tiers count from 1. One without a slot, for instance before the first flush, gives null.
  if (tier < 1 || tier > static_cast<int>(tier_effects_.size())) return nullptr;
  return tier_effects_[static_cast<size_t>(tier - 1)].as<AnimateSprite>();
}

// A finished tier with its reward still open sends a claim and stops there; any other opens the
// tip of the tier's first award. The button's look does not change here but at the flush that
// brings the new flags.
void LivenessView::OnClickTier(int tier) {
  AchieveData* m = Model();
  if (!m || tier < 1 || tier > static_cast<int>(m->GetLivenessPrizeList().size())) return;
  const AchieveRow* row = m->GetLivenessPrizeList()[static_cast<size_t>(tier - 1)];
  const AchieveFlag f = m->GetAwardType(row->id);
  if (f.finish == 1 && f.reward == 0) {
    if (AchieveCtrl::Instance) AchieveCtrl::Instance->SendAchieveRewardReq(row->id);
    return;
  }
  const int item_id = row->awards.empty() ? 0 : row->awards.front().id;
  const ItemConfigRecord* cfg = ItemData::Config(item_id);
  if (ItemTipService::Instance)
    ItemTipService::Instance->OpenItem(ViewValue::Map({{"item_id", cfg ? cfg->id : item_id}, {"id", cfg ? cfg->id : item_id}}),
                                       EquipTip::FROM_NORMAL);
}

// ---------------------------------------------------------------------------------- preview popup

LivenessPrizeView::LivenessPrizeView() : XuiBaseView("") {
  SetModal(true);
  SetIsAnyClickClose(true);
  texture_path_list = {"res/xui/f_liveness.png"};
  config_tab = {{LivenessView::kLayoutName, 2, {0}}};
}

LivenessPrizeView::~LivenessPrizeView() { DeleteMe(); }

// The data is stored before Open, because OpenCallBack already places the popup from x_ and y_.
// Flush and Place come after it so that a popup that is already open also takes the new rewards
// and moves to the new spot.
void LivenessPrizeView::ShowData(AwardList rewards, std::string title, float x, float y) {
  rewards_ = std::move(rewards);
  // An empty title is replaced by the default text; without the language tables it stays empty.
  title_ = title.empty() && Language::Instance ? Language::Instance->Text("TipsText", "Title01") : std::move(title);
  x_ = x;
  y_ = y;
  Open();
  Flush();
  Place();
}

void LivenessPrizeView::LoadCallBack(int /*index*/, int loaded_times) {
  // The grid is made once, at the first load; later loads leave it as it is.
  if (loaded_times != 1 || grid_) return;
  Node* page = GetWidget("layout_liveness_prize");
  if (!page) return;
  const Rect at = PlaceOf(ph_list, "ph_prize_grid", Rect(50, 50, 360, 90));
  grid_ = std::make_unique<BaseGrid>();
  BaseGrid::CellsParam p;
  p.cell_count = kCells;
  p.col = kCells;
  p.row = 1;
  p.itemRender = [] { return std::make_unique<CommonCell>(); };
  grid_->CreateCells(p);
  grid_->SetSelectCallBack([](BaseRender* cell, int) {
    // Cells beyond the last reward hold no data, so a press on them opens nothing.
    if (cell && cell->HasData() && ItemTipService::Instance) ItemTipService::Instance->OpenItem(cell->GetData(), EquipTip::FROM_NORMAL);
  });
  grid_->AddTo(page, at.origin.x, at.origin.y, 1);
}

void LivenessPrizeView::OpenCallBack() { Place(); }

void LivenessPrizeView::Place() {
  // The offset is handed to the base even when there is no root node yet; OpenCallBack calls Place
  // again when the popup opens.
  SetRootNodeOffPos(Vec2(x_, y_));
  Node* root = GetRootNode();
  if (!root) return;
  const Size screen = Director::Instance ? Director::Instance->GetWinSize() : Size(1136, 640);
  // The offset counts from the middle of the screen: on 1136 x 640 an offset of (100, -50) gives
  // (668, 270).
  root->setPosition(Vec2(screen.width / 2 + x_, screen.height / 2 + y_));
}

void LivenessPrizeView::OnFlush(const XuiFlushParam&, int) {
  if (auto* l = dynamic_cast<Label*>(GetWidget("lbl_prize_title"))) l->setString(title_);
  if (!grid_) return;
  std::vector<ViewValue> cells;
  for (const AwardEntry& a : rewards_) {
    // The grid is a single row of kCells, so rewards past that number are left out.
    if (static_cast<int>(cells.size()) >= kCells) break;
    // Equipment awards carry a real item id. Other types, such as currencies, are shown through
    // the virtual item of their type, with 0 when the type has none.
    const int item_id = a.type == tagAwardType::qatEquipment ? a.id : ItemData::GetVirtualItemId(a.type).value_or(0);
    cells.push_back(ViewValue::Map({{"item_id", item_id}, {"num", a.count}, {"is_bind", a.bind.value_or(0)}}));
  }
  grid_->SetDataList(cells);
}

void LivenessPrizeView::ReleaseCallBack() { grid_.reset(); }
