/*
 * Builds the vitality window and fills it from the model. LoadCallBack creates the two lists, the
 * number and the progress bar once, OnFlush refills them on each refresh, and ReleaseCallBack
 * drops them. Each list row is drawn by a renderer that reads its row struct back out of data_.
 * Clicks leave through ActiveDegreeCtrl or ViewManager, and the model is looked up through the
 * controller on each flush, not stored.
 */
#include "game/active_degree/active_degree_view.h"

#include <string>
#include <vector>

#include "base/strings.h"
#include "base/text.h"
#include "config/text/text_tables.h"
#include "game/active_degree/active_degree_ctrl.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/guild/guild_data.h"
#include "platform/scene/label.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/common_cell.h"
#include "runtime/ui/layout_record.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/ui_services.h"
#include "runtime/view/view_manager.h"

namespace {

// Null when the controller or its model does not exist, so callers must check the result.
ActiveDegreeData* Model() { return ActiveDegreeCtrl::Instance ? ActiveDegreeCtrl::Instance->data.get() : nullptr; }

Node* Child(const XuiNodeList& nodes, const char* name) {
  auto it = nodes.find(name);
  return it == nodes.end() ? nullptr : it->second.get();
}

Rect PlaceOf(const XuiPhList& ph, const std::string& name, Rect fallback) {
  auto it = ph.find(name);
  return it == ph.end() ? fallback : it->second;
}

// The cast gives null both for a missing node and for a node of another type, so either case
// leaves the layout untouched.
void SetLabel(const XuiNodeList& nodes, const char* name, const std::string& text) {
  if (auto* l = dynamic_cast<Label*>(Child(nodes, name))) l->setString(text);
}

// The window's own digit images: "res/xui/active_degree/num_110_<digit>.png".
std::string DigitRoot() {
  std::string root = ResPath::GetActiveDegree("num_110_");
  const std::string ext = ".png";
  // The bar needs the path up to the digit, so a root ending in "num_110_.png" is cut to
  // "num_110_". The size test comes first because the subtraction is unsigned and would wrap on a
  // shorter string.
  if (root.size() >= ext.size() && root.compare(root.size() - ext.size(), ext.size(), ext) == 0) root.resize(root.size() - ext.size());
  return root;
}

std::unique_ptr<NumberBar> MakeNumber(Node* parent, const Rect& at, int gravity, float scale) {
  auto bar = std::make_unique<NumberBar>();
  bar->SetRootPath(DigitRoot());
  bar->SetGravity(gravity);
  // The node's ownership leaves the bar here and passes to the parent. Without a parent the node
  // is destroyed at the end of this block, yet the bar is still returned.
  if (std::unique_ptr<Node> v = bar->TakeView()) {
    v->setPosition(at.origin.x, at.origin.y);
    v->setScale(scale);
    if (parent) parent->addChild(std::move(v), 5);
  }
  return bar;
}

// Closes through the controller because DoTask is static and has no window instance at hand.
void CloseVitality() {
  if (ActiveDegreeCtrl::Instance) ActiveDegreeCtrl::Instance->CloseMyView();
}

}  // namespace

ActiveDegreeView::ActiveDegreeView() : XuiBaseView(ViewName::ActiveDegree) {
  texture_path_list = {"res/xui/active_degree.png"};
  config_tab = {{"common_ui_cfg", 1, {0}}, {"common_ui_cfg", 2, {0}}, {kLayoutName, kLayoutIndex, {0}}};
  is_modal = true;
}

ActiveDegreeView::~ActiveDegreeView() { DeleteMe(); }

void ActiveDegreeView::LoadCallBack(int /*index*/, int loaded_times) {
  // The widgets are built on the first load only. Running this again would create a second set of
  // lists and a second number in the panel.
  if (loaded_times != 1) return;
  ActiveDegreeCtrl::SendActivenessActivityReq(1);
  Node* panel = GetWidget("layout_active_degree");
  if (!panel) return;
  // The table may be null, in which case both lists get a null item layout.
  LayoutTablePtr table = UiLayoutTables::Get(kLayoutName);
  const Rect rewards = PlaceOf(ph_list, "ph_reward_list", Rect(30, 60, 420, 420));
  reward_list_ = ListView::Create(rewards.origin.x, rewards.origin.y, rewards.size.width, rewards.size.height,
                                  ScrollDirection::Vertical, [] { return std::make_unique<ActiveDegreeRewardRender>(); },
                                  table ? table->Get(kRewardItemIndex) : nullptr);
  reward_list_->SetItemsInterval(kRowGap);
  reward_list_->SetJumpDirection(ListView::Top);
  reward_list_->AddTo(panel, 5);
  const Rect tasks = PlaceOf(ph_list, "ph_activity_list", Rect(470, 60, 460, 420));
  activity_list_ = ListView::Create(tasks.origin.x, tasks.origin.y, tasks.size.width, tasks.size.height,
                                    ScrollDirection::Vertical, [] { return std::make_unique<ActiveDegreeActivityRender>(); },
                                    table ? table->Get(kActivityItemIndex) : nullptr);
  activity_list_->SetItemsInterval(kRowGap);
  activity_list_->SetJumpDirection(ListView::Top);
  activity_list_->AddTo(panel, 5);
  number_ = MakeNumber(panel, PlaceOf(ph_list, "ph_vitality_num", Rect(160, 520, 100, 40)), 0, 1.0f);
  progress_ = std::make_unique<ProgressBar>();
  progress_->SetView(dynamic_cast<LoadingBar*>(GetWidget("prog_vitality")));
}

void ActiveDegreeView::OpenCallBack() { Flush(); }

void ActiveDegreeView::OnFlush(const XuiFlushParam& /*param*/, int /*index*/) {
  ActiveDegreeData* data = Model();
  if (!data) return;
  if (reward_list_) {
    std::vector<ViewValue> rows;
    // The loop walks a temporary vector that lives until the loop ends, so each row can be moved
    // into its ViewValue instead of copied.
    for (ActiveDegreeRewardRow& row : data->GetRewardGridData()) rows.push_back(ViewValue::Object(std::move(row)));
    reward_list_->SetDataList(std::move(rows));
  }
  if (activity_list_) {
    std::vector<ViewValue> rows;
    for (ActiveDegreeActivityRow& row : data->GetActivityGridData()) rows.push_back(ViewValue::Object(std::move(row)));
    activity_list_->SetDataList(std::move(rows));
  }
  const int64_t now = data->GetNowVitality();
  const int64_t max = data->GetMaxVitality();
  if (number_) number_->SetNumber(now);
  // The maximum is 0 when the table is missing or has no scores, so the division is guarded. A
  // vitality of 30 with a maximum of 120 gives 25 percent.
  if (progress_) progress_->SetPercent(max > 0 ? static_cast<float>(static_cast<double>(now) / static_cast<double>(max) * 100.0) : 0.0f);
}

// Leaves the pointers null, which OnFlush tests before using each widget.
void ActiveDegreeView::ReleaseCallBack() {
  reward_list_.reset();
  activity_list_.reset();
  number_.reset();
  progress_.reset();
}

// Type 0 opens a window named by a text tag, and any other type takes a numeric tag as an NPC id.
// A tag that does not fit its type returns early and leaves the vitality window open.
void ActiveDegreeView::DoTask(const LivenessTaskRow& task) {
  if (!task.open_type || task.open_tag.IsNil()) return;
  if (*task.open_type == 0) {
    if (!task.open_tag.IsText()) return;
    // The tag reads as window name, then an optional tab after "#": "A#B" opens A at the tab found
    // for B, while plain "A" passes no tab.
    const std::vector<std::string> parts = Split(task.open_tag.text(), "#");
    if (parts.empty() || !ViewName::Known(parts[0])) return;
    // Checked before opening, so a player without a guild gets the message and stays in the
    // vitality window.
    if (parts[0] == ViewName::Guild && !GuildData::IsHaveGuild()) {
      if (SysMsgService::Instance)
        SysMsgService::Instance->ErrorRemind(Language::Instance ? Language::Instance->TextAt({"Common", "PleaseJoinGuild"}) : std::string());
      return;
    }
    const std::optional<int> tab = parts.size() > 1 ? TabIndex::Find(parts[1]) : std::nullopt;
    if (ViewManager::Instance) ViewManager::Instance->Open(parts[0], tab);
    // Closing comes last because task belongs to a row of this window, and nothing reads it after
    // this call.
    CloseVitality();
    return;
  }
  if (task.open_tag.IsText() || !task.open_tag.IsNumber()) return;
  // The window closes after this call even when the NPC has no transport point and no request was
  // sent.
  if (ActiveDegreeCtrl::Instance) ActiveDegreeCtrl::Instance->TransportToNpc(static_cast<int32_t>(task.open_tag.AsInt()));
  CloseVitality();
}

// ---- ActiveDegreeRewardRender ----

ActiveDegreeRewardRender::ActiveDegreeRewardRender() = default;
ActiveDegreeRewardRender::~ActiveDegreeRewardRender() = default;

// Cells are numbered from 1 but stored from 0, so k = 1 reads cells_[0]. A k out of range gives
// null, and so does any k before CreateChild has run.
BaseCell* ActiveDegreeRewardRender::GetCell(int k) const { return k >= 1 && k <= kCells ? cells_[k - 1].get() : nullptr; }

void ActiveDegreeRewardRender::CreateChild() {
  BaseRender::CreateChild();
  Layout* view = GetView();
  if (!view) return;
  for (int k = 1; k <= kCells; ++k) {
    // Without a placeholder the cells stand 90 apart starting at x = 10, so cell 2 lands at x =
    // 100.
    const Rect at = PlaceOf(ph_list, "ph_cell_" + std::to_string(k), Rect(10.0f + 90 * (k - 1), 8, BaseCell::kSize, BaseCell::kSize));
    cells_[k - 1] = std::make_unique<CommonCell>();
    cells_[k - 1]->SetPosition(at.origin.x, at.origin.y);
    cells_[k - 1]->AddTo(view, 5);
  }
  number_ = MakeNumber(view, PlaceOf(ph_list, "ph_liveness_num", Rect(320, 60, 60, 30)), 1, kNumberScale);
  if (Node* btn = Child(node_t_list, "btn_get")) XUI::AddClickEventListener(btn, [this] { OnClickGet(); }, true);
}

void ActiveDegreeRewardRender::OnFlush() {
  const ActiveDegreeRewardRow* row = data_.AsObject<ActiveDegreeRewardRow>();
  if (!row) return;
  for (int k = 1; k <= kCells; ++k) {
    BaseCell* cell = cells_[k - 1].get();
    if (!cell) continue;
    // Awards beyond kCells are not shown. Cells beyond the award list are cleared, since the
    // renderer may have shown a longer row before and would keep its items.
    if (k <= static_cast<int>(row->level.award.size())) {
      const LivenessAward& a = row->level.award[static_cast<size_t>(k - 1)];
      cell->SetData(ViewValue::Map({{"id", ViewValue(static_cast<int64_t>(a.id))},
                                    {"count", ViewValue(static_cast<int64_t>(a.count))},
                                    {"bind", ViewValue(static_cast<int64_t>(a.bind))}}));
    } else {
      cell->ClearData();
    }
  }
  if (number_) number_->SetNumber(row->level.liveness);
  auto* stamp = dynamic_cast<ImageView*>(Child(node_t_list, "img_stamp"));
  if (stamp) {
    // The stamp and the claim button exclude each other: state 1 shows the button, while 0 and 2
    // show a stamp whose image tells not reached from claimed.
    stamp->setVisible(row->get_reward_flag != 1);
    if (row->get_reward_flag != 1) stamp->loadTexture(ResPath::GetCommon(row->get_reward_flag == 2 ? "stamp_1" : "stamp_3"));
  }
  if (Node* btn = Child(node_t_list, "btn_get")) btn->setVisible(row->get_reward_flag == 1);
}

void ActiveDegreeRewardRender::OnClickGet() {
  // The row is read at click time, not captured when the listener is made, so the claim names the
  // row shown now.
  const ActiveDegreeRewardRow* row = data_.AsObject<ActiveDegreeRewardRow>();
  if (row) ActiveDegreeCtrl::SendActivenessActivityReq(2, row->reward_index);
}

// ---- ActiveDegreeActivityRender ----

void ActiveDegreeActivityRender::CreateChild() {
  BaseRender::CreateChild();
  if (Node* btn = Child(node_t_list, "btn_go")) XUI::AddClickEventListener(btn, [this] { OnClickGo(); }, true);
}

void ActiveDegreeActivityRender::OnFlush() {
  const ActiveDegreeActivityRow* row = data_.AsObject<ActiveDegreeActivityRow>();
  if (!row) return;
  SetLabel(node_t_list, "lbl_title", row->title);
  // A task done 2 times with a limit of 5 reads "2/5".
  SetLabel(node_t_list, "lbl_count", Str(row->finish_num, "/", row->task.limitTimes));
  SetLabel(node_t_list, "lbl_score", row->task.score ? std::to_string(*row->task.score) : std::string());
  std::string btn_text;
  if (row->task.open_type && Language::Instance)
    btn_text = Language::Instance->TextAt({"ActiveDegree", "ActivityBtnText", *row->task.open_type + 1});
  if (auto* btn = dynamic_cast<Button*>(Child(node_t_list, "btn_go"))) btn->setTitleText(btn_text);
}

void ActiveDegreeActivityRender::OnClickGo() {
  if (const ActiveDegreeActivityRow* row = data_.AsObject<ActiveDegreeActivityRow>()) ActiveDegreeView::DoTask(row->task);
}
