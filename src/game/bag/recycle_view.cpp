// The recycle window and the recycle settings window.
#include "game/bag/recycle_view.h"

#include <cmath>

#include "config/text/text_tables.h"
#include "game/bag/bag_ctrl.h"
#include "game/bag/bag_data.h"
#include "game/bag/bag_views.h"
#include "game/common/alert.h"
#include "game/common/res_path.h"
#include "game/super_lucky_star/super_lucky_star_data.h"
#include "game/vip_free/vip_free_ctrl.h"
#include "runtime/models/obj_attr.h"
#include "runtime/ui/grid_scroll_ex.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/system_hint.h"
#include "runtime/ui/tabbar.h"
#include "runtime/view/view_manager.h"

namespace {

// Gives an empty string while there is no Language, so the callers need no test of their own.
std::string Text(const char* group, const char* key) { return Language::Instance ? Language::Instance->Text(group, key) : ""; }

// An item cell of the recycle grid: no tip; selected cells are dimmed with the taken mark.
class RecycleCell : public BaseCell {
 public:
  RecycleCell() {
    SetIsShowTips(false);
    SetContentSize(Size(RecycleView::kCellSize, RecycleView::kCellSize));
  }

 protected:
  void CreateChild() override {
    BaseCell::CreateChild();
    SetCellBg(ResPath::GetCommon("item_bg2"));
  }
  void CreateSelectEffect() override {
    Node* view = GetView();
    if (!view) return;
    const Size s = GetContentSize();
    // The shade is inset by 1 on each side, and at opacity 170 of 255 the item still shows
    // through. The mark's centre is set relative to the shade: in a cell of 80 the shade is 78
    // wide and the mark sits at 39.
    auto shade = XUI::CreateLayout(1, 1, s.width - 2, s.height - 2);
    shade->setBackGroundColor(kBlack3B);
    shade->setBackGroundColorOpacity(170);
    shade->setName("select_effect");
    auto mark = XUI::CreateImageView((s.width - 2) / 2, (s.height - 2) / 2, ResPath::GetCommon("yilingqu"));
    mark->setAnchorPoint(Vec2(0.5f, 0.5f));
    shade->addChild(std::move(mark));
    view->addChild(std::move(shade), 100);
  }
};

// A reward cell: no quality effect, no tip, not selectable; money shows its money icon.
class RecycleAwardCell : public BaseCell {
 public:
  RecycleAwardCell() { SetIsShowTips(false); }

 protected:
  void OnFlush() override {
    // The base draws the cell first; the money icon then replaces its picture, so this order must
    // stay.
    BaseCell::OnFlush();
    const RecycleAward* a = data_.AsObject<RecycleAward>();
    // An awardType of 0 or less means an item reward, which keeps the icon drawn by the base.
    if (!a || a->info.awardType <= 0) return;
    // Type 4 uses picture 33; the other types use the picture of their own number.
    const int icon = a->info.awardType == 4 ? 33 : a->info.awardType;
    if (ImageView* img = this->icon()) img->loadTexture(ResPath::GetCommonMoney(icon));
  }
  void CreateSelectEffect() override {}
};

}  // namespace

// ---------------------------------------------------------------------------- RecycleView

RecycleView::RecycleView() : XuiBaseView(ViewName::Recycle) {
  is_modal = true;
  is_any_click_close = true;
  zorder = 1;
  def_index = 1;
  texture_path_list = {"res/xui/bag.png"};
  config_tab = {{"bag_ui_cfg", 3, {0}}};
  BaseCell::RegisterItemType<ItemRecord>();
  BaseCell::RegisterItemType<RecycleAward>();
}

RecycleView::~RecycleView() { DeleteMe(); }

void RecycleView::LoadCallBack(int, int loaded_times) {
  if (loaded_times != 1) return;
  if (Node* b = GetWidget("btn_close")) XUI::AddClickEventListener(b, [this] { Close(); }, true);
  if (Node* b = GetWidget("btn_recycle_all")) XUI::AddClickEventListener(b, [this] { OnClickCycleAll(); }, true);
  if (Node* b = GetWidget("img_lucky_desc")) XUI::AddClickEventListener(b, [this] { JumpToLuckyFuBen(); });
  rich_luck_times_ = std::make_unique<NumberBar>();
  rich_luck_times_->SetRootPath("res/xui/ui_number/hs_");
  rich_luck_times_->SetSpace(-7);
  rich_luck_times_->SetGravity(1);
  if (Node* at = GetWidget("layout_luck_times")) {
    const Size s = at->getContentSize();
    // The view passes to the layout, while rich_luck_times_ stays with the window so that
    // FlushTasks can still set the number.
    if (auto v = rich_luck_times_->TakeView()) {
      v->setPosition(s.width / 2, 0);
      at->addChild(std::move(v));
    }
  }
  if (Node* frame = GetWidget("layout_reward"); frame) {
    auto ph = ph_list.find("ph_reward_list");
    // Without a placeholder the list fills the whole reward frame.
    const Rect at = ph != ph_list.end() ? ph->second : Rect(0, 0, frame->getContentSize().width, frame->getContentSize().height);
    recycle_reward_list_ = ListView::Create(at.origin.x, at.origin.y, at.size.width, at.size.height, ScrollDirection::Horizontal,
                                            [] { return std::make_unique<RecycleAwardCell>(); });
    recycle_reward_list_->AddTo(frame, 10);
  }
  if (Node* tick = GetWidget("img_select_tick")) tick->setVisible(BagData::Instance && BagData::Instance->IsOpenAutoRecycle());
  if (Node* box = GetWidget("img_select_box")) XUI::AddClickEventListener(box, [this] { OnSettingAutoRecycle(); });
  if (Node* b = GetWidget("btn_setting")) XUI::AddClickEventListener(b, [this] { OpenRecycleSetting(); }, true);
}

void RecycleView::ShowIndexCallBack(int) { Flush(); }

// Rebuilds the grid's contents, the selection marks, the reward row and the tasks from the model.
// It can run repeatedly, as only the first run creates the grid.
void RecycleView::OnFlush(const XuiFlushParam&, int) {
  if (!BagData::Instance) return;
  BagData::RecycleLists lists = BagData::Instance->GetRecycleBagListData();
  const int n = static_cast<int>(lists.bag_list.size());
  // The grid is created here and not at load, because its cell count comes from the model's list.
  if (!baseGrid_) {
    Node* panel = GetWidget("layout_recycle");
    auto ph = ph_list.find("ph_recycle_grid");
    if (panel && ph != ph_list.end()) {
      baseGrid_ = std::make_unique<GridScrollEx>();
      GridScrollEx::Param p;
      p.w = ph->second.size.width;
      p.h = ph->second.size.height;
      p.columns = COL;
      p.row_height = kCellSize;
      p.cell_width = kCellSize;
      p.max_count = n;
      p.multi_select = true;
      p.itemRender = [] { return std::make_unique<RecycleCell>(); };
      baseGrid_->SetSelectCallBack([this](BaseRender* cell, int) { SetSelectCallBack(cell); });
      baseGrid_->Create(p);
      baseGrid_->AddTo(panel, ph->second.origin.x, ph->second.origin.y, 10);
      baseGrid_->JumpToTop();
    }
  } else {
    baseGrid_->SetMaxCount(n);
  }
  series_by_pos_.clear();
  std::vector<ViewValue> data;
  for (const ItemRecord& r : lists.bag_list) {
    data.push_back(ViewValue::Object(r));
    series_by_pos_.push_back(r.series);
  }
  if (baseGrid_) {
    // Selected positions count from 1 and grid indexes from 0, so position 1 marks cell 0. Every
    // position is written, also the unselected ones, which clears marks left from an earlier list.
    for (int q = 1; q <= n; ++q) baseGrid_->SetSelected(q - 1, lists.select_list.count(q) > 0);
    baseGrid_->SetDataList(std::move(data));
  }
  HandleRewardList();
  FlushTasks();
}

void RecycleView::FlushTasks() {
  // The conditional yields a temporary vector, which the const reference keeps alive until the
  // method ends.
  const std::vector<int64_t>& progress = BagData::Instance ? BagData::Instance->GetRecycleTaskList() : std::vector<int64_t>{};
  int total = 0, finished = 0;
  if (EquipRecycleConfig) {
    const auto& tasks = EquipRecycleConfig->TaskList;
    for (size_t i = 0; i < tasks.size(); ++i) {
      const RecycleTaskRow& row = tasks[i];
      // Progress is matched to the tasks by index; a task beyond the end of the progress list
      // counts as 0.
      const int64_t value = i < progress.size() ? progress[i] : 0;
      const bool done = row.needCount <= value;
      const auto [left, per_day] =
          SuperLuckyStarData::Instance ? SuperLuckyStarData::Instance->getLeftTime(row.luckyCfgIndex) : std::pair<int, int>{0, 0};
      // Both sums are taken before the widget test below, so a task without a text line still
      // counts. Tasks with 3 a day and 1 left, and 2 a day and 2 left, give 2 of 5.
      total += per_day;
      finished += per_day - left;
      auto* rich = dynamic_cast<RichText*>(GetWidget("rich_task_" + std::to_string(i + 1)));
      if (!rich || !Language::Instance) continue;
      const std::string state = Language::Instance->Format("Bag", done ? "TaskDesc1" : "TaskDesc2", value, row.needCount);
      const std::string today = Language::Instance->Format("LuckyStar", "todayCanGet1", left);
      RichTextUtil::ParseRichText(rich, Language::Instance->Format("Bag", "RecycleTaskDesc", row.needCount, row.grade, state, today), 16);
    }
  }
  if (auto* l = dynamic_cast<Label*>(GetWidget("text_progress")))
    l->setString(Language::Instance ? Language::Instance->Format("Achieve", "SocietyView", finished, total) : "");
  // 2 of 5 gives 40; with no daily chances at all the bar is set to 0 instead of dividing by zero.
  if (auto* bar = dynamic_cast<LoadingBar*>(GetWidget("prog"))) bar->setPercent(total > 0 ? 100.0f * finished / total : 0);
  if (rich_luck_times_)
    rich_luck_times_->SetNumber(SuperLuckyStarData::Instance ? SuperLuckyStarData::Instance->GetSuperStarInfo().lucky_blast : 0);
}

// Flips one item's selection in the model, then brings the cell's mark and the reward row into
// line with it. Cells without an item are ignored.
void RecycleView::SetSelectCallBack(BaseRender* cell) {
  if (!cell || !cell->HasData() || !BagData::Instance) return;
  // This is a reference into the model's selection, so the change is seen when HandleRewardList
  // and OnClickCycleAll read the lists again.
  std::map<int, int>& select = BagData::Instance->GetRecycleBagListData().select_list;
  const int pos = cell->GetIndex() + 1;
  if (select.count(pos)) select.erase(pos);
  else select[pos] = 1;
  if (baseGrid_) baseGrid_->SetSelected(cell->GetIndex(), select.count(pos) > 0);
  HandleRewardList();
}

// Recomputes the rewards of the current selection from nothing: it sums them per kind, applies the
// rate to money, then fills the row. Call it after each change to the selection.
void RecycleView::HandleRewardList() {
  rewards_.clear();
  if (BagData::Instance) {
    BagData::RecycleLists lists = BagData::Instance->GetRecycleBagListData();
    std::map<int, RecycleAward> by_key;
    for (const auto& [pos, flag] : lists.select_list) {
      // Skips a position that lies outside the current bag list, which would otherwise index past
      // its end.
      if (pos < 1 || pos > static_cast<int>(lists.bag_list.size())) continue;
      auto award = lists.award_list.find(lists.bag_list[static_cast<size_t>(pos - 1)].series);
      if (award == lists.award_list.end()) continue;
      const RecycleGradeRow& row = award->second;
      // Money is grouped by its type and items by their id, so two pieces giving 50 and 100 of the
      // same money become one cell of 150.
      const int key = row.awardType > 0 ? row.awardType : row.id;
      auto [it, fresh] = by_key.try_emplace(key);
      // The first row of a kind supplies the description; later ones only add to the count.
      if (fresh) {
        it->second.id = key;
        it->second.info = row;
      }
      it->second.count += row.awardCount;
    }
    // The added rate is a fraction: 0.1 gives a factor of 1.1, and without a VipFreeCtrl the
    // factor is 1.
    const double rate = 1 + (VipFreeCtrl::Instance ? VipFreeCtrl::Instance->vip_free_data->GetRecycleAddRate() : 0);
    for (auto& [key, a] : by_key) {
      // The rate applies once to a money sum; the small epsilon keeps 150 * 1.1 at 165.
      if (a.info.awardType > 0) a.count = static_cast<int64_t>(std::floor(static_cast<double>(a.count) * rate + 1e-9));
      rewards_.push_back(a);
    }
  }
  std::vector<ViewValue> cells;
  for (const RecycleAward& a : rewards_) cells.push_back(ViewValue::Object(a));
  if (recycle_reward_list_) recycle_reward_list_->SetDataList(std::move(cells));
  // Exactly one of the reward frame and the "no award" text is visible at a time.
  if (Node* frame = GetWidget("layout_reward")) frame->setVisible(!rewards_.empty());
  if (Node* empty = GetWidget("text_no_award")) empty->setVisible(rewards_.empty());
}

void RecycleView::OnClickCycleAll() {
  if (!BagData::Instance) return;
  BagData::RecycleLists lists = BagData::Instance->GetRecycleBagListData();
  std::vector<int64_t> series;
  // Turns the 1-based positions into the items' series, with the same range check as the reward
  // sum. The count sent below is taken from this list, so the two always agree.
  for (const auto& [pos, flag] : lists.select_list)
    if (pos >= 1 && pos <= static_cast<int>(lists.bag_list.size())) series.push_back(lists.bag_list[static_cast<size_t>(pos - 1)].series);
  if (series.empty()) {
    if (SystemHint::Instance) SystemHint::Instance->FloatingLayoutText(Text("Bag", "RecycleTips"));
    return;
  }
  BagCtrl::EquipRecycle(static_cast<int64_t>(series.size()), series);
}

void RecycleView::OnSettingAutoRecycle() {
  Node* tick = GetWidget("img_select_tick");
  if (!tick || !BagData::Instance) return;
  const bool turning_on = !tick->isVisible();
  // Only switching on needs the privilege; switching off goes straight through. Without it the
  // method offers the VIP window and returns, leaving both the tick and the model unchanged.
  if (turning_on && !(BagCtrl::Instance && BagCtrl::Instance->IsBuyPrivilege())) {
    // The alert is created once and reused, and is kept as a member because it must outlive this
    // call.
    if (!destroy_alert_) destroy_alert_ = std::make_unique<Alert>();
    destroy_alert_->SetLableString(Text("Bag", "AutoRecycleEquipTips"));
    destroy_alert_->SetOkString(Text("Common", "Confirm"));
    destroy_alert_->SetCancelString(Text("Common", "Cancel"));
    destroy_alert_->SetOkFunc([] {
      if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::Vip, TabIndex::Find("vip_privilege"));
    });
    destroy_alert_->Open();
    return;
  }
  tick->setVisible(turning_on);
  // Only the switch is passed; the two index arguments are left empty.
  BagData::Instance->SetAutoRecycleBoxIndex(std::nullopt, std::nullopt, turning_on);
}

void RecycleView::JumpToLuckyFuBen() {
  // The HUD hands out its task tracker's line (scrolled into sight) through the window manager,
  // so the bag never includes the HUD, which reads the bag.
  if (!ViewManager::Instance) return;
  auto [node, ready] = ViewManager::Instance->GetUiListNode(ViewName::MainUi, "taskList", ViewValue(kLuckyTaskId));
  // If the task line is not found the cast gives null and nothing happens; otherwise the line's
  // own click handling does the jump.
  if (auto* w = dynamic_cast<::Widget*>(node)) w->simulateClick();
}

void RecycleView::OpenRecycleSetting() {
  if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::RecycleSetting);
}

std::pair<Node*, bool> RecycleView::OnGetUiNode(const std::string& node_name) {
  auto base = XuiBaseView::OnGetUiNode(node_name);
  if (base.first) return base;
  return {nullptr, false};
}

void RecycleView::CloseCallBack() {
  // The lists belong to the model and outlast this window, so closing has to reset them there.
  if (BagData::Instance) BagData::Instance->ResetRecycleBagList(true);
}

void RecycleView::ReleaseCallBack() {
  // With baseGrid_ null again, the next OnFlush builds a new grid instead of resizing the old one.
  baseGrid_.reset();
  recycle_reward_list_.reset();
  destroy_alert_.reset();
  rich_luck_times_.reset();
  rewards_.clear();
  series_by_pos_.clear();
}
