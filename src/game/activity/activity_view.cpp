/*
 * Lists the activities of the chosen tab and draws the rewards and rules of the selected row.
 * Showing a tab sends an "all" flush, which refills the list and selects its first row; the list's
 * select callback then copies that row into cur_ and draws the content. A timer sends a flush of
 * its own that refreshes the rows, and handling it arms the next one, so the cycle runs until the
 * window closes. Widgets are built on load and dropped on release, which is why the methods in
 * between check them for null.
 */
#include "game/activity/activity_view.h"

#include <string>
#include <vector>

#include "base/format.h"
#include "base/log.h"
#include "config/text/text_tables.h"
#include "game/activity/activity_ctrl.h"
#include "game/bag/item_data.h"
#include "game/common/color_tables.h"
#include "game/common/res_path.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/common_cell.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/tabbar.h"
#include "runtime/ui/xui.h"

namespace {

Color3B Rgb(const C3b& c) { return {c.r, c.g, c.b}; }

// Gives null when the value yields no activity row; callers then return and leave what is already
// drawn.
const ActivityItem* RowOf(const ViewValue& v) { return v.AsObject<ActivityItem>(); }

}  // namespace

// ---- ActTypeRender ----

ActTypeRender::ActTypeRender() { SetContentSize(kSize); }

// Creates the nodes with empty texts, which OnFlush fills in from the row. Without a view nothing
// is created and the node references stay empty, so OnFlush tests each one.
void ActTypeRender::CreateChild() {
  BaseRender::CreateChild();
  Layout* v = GetView();
  if (!v) return;
  auto bg = XUI::CreateImageView(0, 0, ResPath::GetFActivityPic("activity_1"));
  bg->setAnchorPoint({0, 0});
  bg_ = v->addChild(std::move(bg), 0);
  auto state = XUI::CreateRichText(330, 62, 140, 28);
  state->setAnchorPoint({0, 0});
  state_ = v->addChild(std::move(state), 1);
  auto need = XUI::CreateText(330, 36, 140, 24, TextHAlign::Left, "", kTextSize, Rgb(COLOR3B.COLOR_FFF7D8));
  need->setAnchorPoint({0, 0});
  need_ = v->addChild(std::move(need), 1);
  auto time = XUI::CreateRichText(330, 8, 140, 26);
  time->setAnchorPoint({0, 0});
  time_ = v->addChild(std::move(time), 1);
  // A row selected before its nodes existed gets its highlight now.
  if (IsSelect()) CreateSelectEffect();
}

void ActTypeRender::OnFlush() {
  const ActivityItem* row = RowOf(data_);
  if (!row) return;
  // The picture follows the row's type: type 3 loads "activity_3", replacing the placeholder set
  // in CreateChild.
  if (auto* bg = bg_.as<ImageView>()) bg->loadTexture(ResPath::GetFActivityPic("activity_" + std::to_string(row->type)));
  const int32_t now = ActivityData::NowClock().now;
  if (auto* state = state_.as<RichText>()) RichTextUtil::ParseRichText(state, ActivityStateText(*row, now), kTextSize);
  if (auto* need = need_.as<Label>()) need->setString(ActivityRequirementText(*row));
  if (auto* time = time_.as<RichText>()) {
    RichTextUtil::ParseRichText(time, row->time_str, kTextSize, Rgb(COLOR3B.COLOR_36FF00));
    XUI::RichTextSetCenter(time);
  }
}

void ActTypeRender::CreateSelectEffect() {
  Layout* v = GetView();
  Node* bg = bg_.get();
  // The highlight is created once per row and afterwards only shown or hidden by OnSelectChange.
  if (highlight_.get()) return;
  if (!v || !bg) {
    // Drawn once the nodes exist (CreateChild).
    if (IsCreated()) ErrorLog("BaseRender:CreateSelectEffect fail");
    return;
  }
  const Size s = bg->getContentSize();
  // Centred on the background and 3 larger in each dimension, so the frame stands out by 1.5 on
  // every side.
  auto frame = XUI::CreateImageViewScale9(s.width / 2, s.height / 2, s.width + kSelectGrow, s.height + kSelectGrow,
                                          ResPath::GetFActivityPic("002"));
  if (!frame) {
    ErrorLog("BaseRender:CreateSelectEffect fail");
    return;
  }
  frame->setAnchorPoint({0.5f, 0.5f});
  // Visibility is taken from the current state, as the selection may have changed before the frame
  // was made.
  frame->setVisible(IsSelect());
  highlight_ = v->addChild(std::move(frame), kSelectZ);
}

void ActTypeRender::OnSelectChange(bool is_select) {
  if (Node* h = highlight_.get()) h->setVisible(is_select);
}

// ---- ActivityView ----

ActivityView::ActivityView() : XuiBaseView(ViewName::Activity) {
  texture_path_list = {"res/xui/activity.png", "res/xui/title.png"};
  is_modal = true;
  is_any_click_close = true;
  def_index = 1;
  // The same four layouts serve all three tabs; a tab changes the data, not the widgets.
  const std::vector<int> every = {1, 2, 3};
  config_tab.emplace_back("common_new_ui_cfg", 1, every);
  config_tab.emplace_back("common_new_ui_cfg", 2, every);
  config_tab.emplace_back(kLayoutName, 1, every);
  config_tab.emplace_back(kLayoutName, 2, every);
  titlePathIndex = {{1, ResPath::GetFTitle("activity_title")},
                    {2, ResPath::GetFTitle("activity_title")},
                    {3, ResPath::GetFTitle("activity_title")}};
}

ActivityView::~ActivityView() {
  // The timer's callback captures this, so it is cancelled before anything of the view is torn
  // down.
  refresh_.Reset();
  DeleteMe();
}

void ActivityView::LoadCallBack(int /*index*/, int loaded_times) {
  if (loaded_times <= 1) BuildWidgets();
}

void ActivityView::BuildWidgets() {
  // Each widget has its own null check, so a repeated call builds only what is missing, for
  // example after ReleaseCallBack has reset them.
  if (!list_) {
    auto it = ph_list.find("ph_act_list");
    // If the layout names no placeholder, a fixed rectangle keeps the list usable.
    const Rect r = it == ph_list.end() ? Rect(20, 20, 480, 440) : it->second;
    list_ = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Vertical,
                             [] { return std::make_unique<ActTypeRender>(); });
    list_->SetItemsInterval(1);
    list_->SetJumpDirection(ListView::JumpDirection::Top);
    list_->SetSelectCallBack([this](BaseRender*, int index) { OnSelect(index); });
    if (Node* root = root_node.get()) list_->AddTo(root, 1);
  }
  if (!grid_) {
    auto it = ph_list.find("ph_act_reward");
    const Rect r = it == ph_list.end() ? Rect(540, 260, 280, 160) : it->second;
    grid_ = std::make_unique<BaseGrid>();
    BaseGrid::CellsParam p;
    p.cell_count = kRewardCells;
    p.col = kRewardCols;
    p.row = kRewardRows;
    p.itemRender = [] { return std::make_unique<CommonCell>(); };
    grid_->CreateCells(p);
    grid_->SetSelectCallBack([](BaseRender*, int) {});  // empty cells may be selected too
    if (Node* root = root_node.get()) grid_->AddTo(root, r.origin.x, r.origin.y, 1);
    for (int i = 0; i < kRewardCells; ++i)
      if (BaseRender* cell = grid_->GetCell(i))
        if (Layout* cv = cell->GetView()) {
          // Z order -1 puts the slot picture behind the cell's own content, so empty slots still
          // show a frame.
          auto bg = XUI::CreateImageView(BaseCell::kSize / 2, BaseCell::kSize / 2, ResPath::GetFCommon("item_002"));
          bg->setAnchorPoint({0.5f, 0.5f});
          cv->addChild(std::move(bg), -1);
        }
  }
  if (!tabbar_) {
    tabbar_ = std::make_unique<Tabbar>();
    const std::vector<std::string> names =
        Language::Instance ? Language::Instance->List("ActivityNew", "TabGroup") : std::vector<std::string>{};
    std::vector<std::string> bgs;
    std::vector<std::pair<std::string, std::string>> images;
    // Counts from 1 to match the picture names: the second tab uses activity_tab_2_normal and
    // activity_tab_2_select.
    for (size_t i = 1; i <= names.size(); ++i) {
      bgs.push_back(ResPath::GetTabbarBtn("btn_001"));
      images.emplace_back(ResPath::GetFTabbar(FormatText("activity_tab_%d_normal", i)),
                          ResPath::GetFTabbar(FormatText("activity_tab_%d_select", i)));
    }
    if (Node* root = root_node.get()) {
      const Size size = root->getContentSize();
      tabbar_->CreateWithPathList(
          root, 40, size.height - 80, [this](int tab) { ChangeToIndex(tab); }, bgs, false, images, names);
      tabbar_->SetSpaceInterval(kTabSpace);
      // A plain pointer to the object that tabbar_ owns; ReleaseCallBack must clear it together
      // with tabbar_.
      tabbar = tabbar_.get();
    }
  }
  if (Node* join = GetWidget("btn_act_join")) XUI::AddClickEventListener(join, [this] { OnClickJoin(); });
}

void ActivityView::OpenCallBack() {
  PlayOpenCloseSound();
  first_content_ = true;
  // A timer that is already running keeps its remaining time instead of starting over.
  if (!refresh_.pending()) ArmRefresh();
}

void ActivityView::CloseCallBack() {
  PlayOpenCloseSound();
  select_index_ = 1;
  // A reopened window shows its first row before its open callback runs: the next opening
  // draws its first content whatever it shows.
  first_content_ = true;
  // No refresh runs while the window is closed; OpenCallBack arms it again.
  refresh_.Reset();
}

void ActivityView::ReleaseCallBack() {
  list_.reset();
  grid_.reset();
  tabbar_.reset();
  tabbar = nullptr;
  refresh_.Reset();
  // With no current row, DrawContent and OnClickJoin do nothing until a new selection is made.
  cur_.reset();
  prev_.reset();
  first_content_ = true;
}

void ActivityView::ArmRefresh() {
  if (!GlobalTimerQuest::Instance) return;
  // Covers a single round: OnFlush calls this again after handling "flush_act_list". The tab is
  // read when the timer fires, so a tab change in the meantime is respected.
  refresh_ = ScopedQuest(GlobalTimerQuest::AddDelayTimer([this] { Flush(shown_tab_, "flush_act_list"); }, kRefreshSeconds));
}

void ActivityView::ShowIndexCallBack(int index) {
  shown_tab_ = index;
  if (tabbar_) tabbar_->SelectIndex(index);
  Flush(index, "all");
}

void ActivityView::OnFlush(const XuiFlushParam& param, int index) {
  for (const auto& [key, v] : param) {
    if (key == "all") {
      ShowTab(index);
    } else if (key == "content") {
      DrawContent();
    } else if (key == "flush_act_list") {
      // Uses shown_tab_ rather than the index passed in, and restores the selection by position,
      // so the player stays on the same tab and row number.
      FillList(shown_tab_);
      SelectRow(select_index_);
      ArmRefresh();
    }
  }
}

void ActivityView::ShowTab(int tab) {
  shown_tab_ = tab;
  FillList(tab);
  // Set here as well as in OnSelect, because SelectRow returns early on an empty list and the
  // previous tab's index would otherwise survive.
  select_index_ = 1;
  SelectRow(1);
  if (list_) list_->JumpToTop();
}

void ActivityView::FillList(int tab) {
  if (!list_) return;
  std::vector<ViewValue> rows;
  for (ActivityItem& row : ActivityData::AllActivitiesOpenTimeCfg(tab)) rows.push_back(ViewValue::Object(std::move(row)));
  list_->SetDataList(std::move(rows));
}

void ActivityView::SelectRow(int index) {
  if (!list_ || list_->GetCount() == 0) return;
  // An index outside the list falls back to the first row, not the nearest: 7 in a list of 5
  // selects 1.
  list_->SelectIndex(index < 1 || index > list_->GetCount() ? 1 : index);
}

void ActivityView::OnSelect(int index) {
  // The old row must be saved before cur_ is overwritten, since DrawContent compares the two types
  // to decide whether to redraw.
  if (cur_) prev_ = cur_;
  // The row's data from the list itself: a render may still wait for its redraw.
  const std::vector<ViewValue>& rows = list_->GetDataList();
  // List indices start at 1 and the vector at 0, so index 1 reads rows[0]; an index out of range
  // gives null and keeps the current row.
  const ActivityItem* row = index >= 1 && index <= static_cast<int>(rows.size()) ? RowOf(rows[index - 1]) : nullptr;
  if (!row) return;
  // On the very first selection both rows are equal, so the type comparison reports no change and
  // first_content_ is what causes the drawing.
  if (!prev_) prev_ = *row;
  cur_ = *row;
  select_index_ = index;
  // Drawn at once: a selection made while a reopened window is being shown would leave a
  // "content" flush waiting for the window's next delivery.
  DrawContent();
}

void ActivityView::DrawContent() {
  if (!cur_) return;
  // Moving between two rows of type 4 draws nothing new, as rewards and rules depend on the type
  // alone; moving from type 4 to type 7 does. The flag overrides this once per opening.
  if (prev_ && prev_->type == cur_->type && !first_content_) return;
  first_content_ = false;
  ++content_draws_;
  if (grid_) {
    // Stays empty when the activity has no award list, and is still passed to the grid so that the
    // previous activity's rewards do not remain. An award without a bind value counts as 0.
    std::vector<ViewValue> cells;
    if (const AwardList* awards = ActivityData::GetOneTypeActivityAwardCfg(cur_->type))
      for (const AwardEntry& e : *awards)
        cells.push_back(ViewValue::Map({{"type", e.type}, {"id", e.id}, {"count", e.count}, {"bind", e.bind.value_or(0)}}));
    grid_->SetDataList(cells);
  }
  if (auto* rules = dynamic_cast<RichText*>(GetWidget("rich_act_rule"))) {
    const StdActivityRow* cfg = ActivityData::GetOneTypeActivityCfg(cur_->type);
    rules->setVerticalSpace(kRuleSpacing);
    // An activity without a configuration row gets an empty text, which replaces the rules shown
    // before.
    RichTextUtil::ParseRichText(rules, cfg ? cfg->ruleDesc : std::string(), kRuleSize, Rgb(COLOR3B.COLOR_FFF7D8));
  }
}

// Acts on the copied row in cur_, so a list refresh cannot pull the data away. The window closes
// only once the jump has been issued; with no row or configuration it stays open.
void ActivityView::OnClickJoin() {
  if (!cur_) return;
  const StdActivityRow* cfg = ActivityData::GetOneTypeActivityCfg(cur_->type);
  if (!cfg || !ActivityData::Instance) return;
  ActivityData::Instance->JoinJump(cfg->Delivery);
  Close();
}
