/*
 * Drives two windows of the holy awakening: the event window, and the task window its task button
 * opens. The first load builds what stays fixed, namely the award lists from the table and the
 * button listeners; each flush then reads the model again for names, gauge and percent and passes
 * the refresh on to the task window if one exists. The task button's glow takes another path,
 * following the reminder event and not the flush. Releasing the event window drops the task
 * window, the lists, the effect and the event binding together, since they belong to the loaded
 * layout.
 */
#include "game/holy_awaken/holy_awaken_view.h"

#include <cmath>
#include <string>
#include <utility>

#include "config/text/text_tables.h"
#include "core/render_unit.h"
#include "game/common/color_tables.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/holy_awaken/holy_awaken_ctrl.h"
#include "game/login/main_prober.h"
#include "game/profession_awaken/profession_awaken_ctrl.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/event_types.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/ui/common_cell.h"
#include "runtime/ui/layout_record.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/ui_services.h"
#include "runtime/ui/xui.h"

namespace {

// Null while the controller or its model does not exist, so callers check it before each use.
HolyAwakenData* Model() { return HolyAwakenCtrl::Instance ? HolyAwakenCtrl::Instance->data.get() : nullptr; }

std::string Txt(std::initializer_list<TextKey> path) { return Language::Instance ? Language::Instance->TextAt(path) : std::string(); }

void SetShown(Node* node, bool shown) {
  if (node) node->setVisible(shown);
}

// The layout's placeholder of that name, or the given fallback where the layout has none.
Rect PlaceOf(const XuiPhList& ph, const std::string& name, Rect fallback) {
  auto it = ph.find(name);
  return it == ph.end() ? fallback : it->second;
}

// A looping effect over a node: made the first time it is wanted, then shown or hidden.
void ShowEffect(NodeRef& effect, Node* over, int effect_id, bool shown) {
  // Hiding an effect that was never wanted makes nothing. The reference also keeps a second one
  // from being made, so it has to be emptied before the effect can be made over a new node.
  if (!effect && shown && over) effect = NodeRef(RenderUnit::CreateEffect(effect_id, over));
  if (Node* n = effect.get()) n->setVisible(shown);
}

int RemindNum() { return RemindManager::Instance ? RemindManager::Instance->GetRemind(RemindName::HolyAwaken) : 0; }

// An award without a bind value is passed to the cell as bind 0.
ViewValue AwardValue(const AwardEntry& a) {
  return ViewValue::Map({{"type", ViewValue(static_cast<int64_t>(a.type))},
                         {"id", ViewValue(static_cast<int64_t>(a.id))},
                         {"count", ViewValue(static_cast<int64_t>(a.count))},
                         {"bind", ViewValue(static_cast<int64_t>(a.bind.value_or(0)))}});
}

}  // namespace

// ------------------------------------------------------------------------------ the event window

HolyAwakenView::HolyAwakenView() : XuiBaseView(ViewName::HolyAwakenView) {
  texture_path_list = {"res/xui/holy_awaken.png"};
  config_tab = {{kLayout, 1, {0}}};
  is_any_click_close = true;
}

// Called here because virtual calls made from a base destructor would no longer reach this class's
// overrides.
HolyAwakenView::~HolyAwakenView() { DeleteMe(); }

// Ranks count from 1 and the vector from 0: rank 1 is element 0, and with three lists rank 4 gives
// null. Before loading and after release the vector is empty, so every rank gives null.
ListView* HolyAwakenView::GetRankList(int rank) const {
  if (rank < 1 || rank > static_cast<int>(rank_lists_.size())) return nullptr;
  return rank_lists_[static_cast<size_t>(rank - 1)].get();
}

void HolyAwakenView::LoadCallBack(int, int loaded_times) {
  // Only the first load builds. A second pass would append another set of lists to rank_lists_,
  // and GetRankList would no longer match ranks to positions.
  if (loaded_times != 1) return;
  BuildRanks();
  if (Node* bg = GetWidget("img_bg")) bg->setScale(MainProber::GetWinSizeScale());
  if (Node* btn = GetWidget("btn_tips"))
    XUI::AddClickEventListener(btn, [] {
      if (DescTipService::Instance) DescTipService::Instance->SetContent(Txt({"HolyAwaken", "TipsDesc"}), Txt({"HolyAwaken", "TipsTitle"}));
    }, true);
  if (Node* btn = GetWidget("btn_task")) XUI::AddClickEventListener(btn, [this] { OnClickTask(); }, true);
  if (Node* btn = GetWidget("btn_close")) XUI::AddClickEventListener(btn, [this] { Close(); }, true);
  // The handler captures this, so the binding is kept in remind_event_ and ends in
  // ReleaseCallBack. The event carries other reminders too, hence the name check.
  remind_event_ = ScopedEvent(GlobalEventSystem::Bind(OtherEventType::REMIND_CAHANGE, [this](const std::string& name, int num) {
    if (name == RemindName::HolyAwaken) SetTaskRemind(num);
  }));
  // A count set before the binding above raised no event for this window, so the present one is
  // read once here.
  SetTaskRemind(RemindNum());
  SetShown(GetWidget("img_prof_awaken"), false);
  SetShown(GetWidget("layout_progress_adapta"), false);
  if (auto* tips = dynamic_cast<Label*>(GetWidget("text_gx_rank_tips"))) tips->setString(Txt({"HolyAwaken", "RankTips"}));
  // The full height is measured once from the gauge image; OnFlush hands it to the model as the
  // height of a full gauge.
  if (Node* gauge = GetWidget("img_progress")) progress_height_ = gauge->getContentSize().height;
}

// Builds one horizontal list per rank in the award table. The awards come from the table and not
// from the server's message, so OnFlush never refills them.
void HolyAwakenView::BuildRanks() {
  HolyAwakenData* data = Model();
  Node* panel = GetWidget("layout_holy_awaken");
  if (!data || !panel) return;
  for (int rank = 1; rank <= data->GetRankAwardsNum(); ++rank) {
    // The layout's per-rank tip buttons and selection marks stay hidden.
    SetShown(GetWidget("btn_rank_tips_" + std::to_string(rank)), false);
    SetShown(GetWidget("img_rank_select_" + std::to_string(rank)), false);
    // The fallback stacks the ranks downward: y is 320 for rank 1, 210 for rank 2 and 100 for rank
    // 3. The step of 110 with a height of 90 leaves 20 between rows.
    const Rect at = PlaceOf(ph_list, "ph_rank_cells_" + std::to_string(rank), Rect(560, 430.0f - 110 * rank, 400, 90));
    auto list = ListView::Create(at.origin.x, at.origin.y, at.size.width, at.size.height, ScrollDirection::Horizontal,
                                 [] { return std::make_unique<CommonCell>(); });
    list->SetItemsInterval(kCellGap);
    list->AddTo(panel, 5);
    std::vector<ViewValue> cells;
    for (const AwardEntry& a : data->GetRankAwardsByRank(rank)) cells.push_back(AwardValue(a));
    list->SetDataList(std::move(cells));
    // Pushed in rank order, even when the rank has no awards, because GetRankList finds a list by
    // its position.
    rank_lists_.push_back(std::move(list));
  }
}

void HolyAwakenView::SetTaskRemind(int num) { ShowEffect(task_effect_, GetWidget("btn_task"), kTaskBtnEffect, num > 0); }

void HolyAwakenView::OpenCallBack() { Flush(0, "all"); }

void HolyAwakenView::OnFlush(const XuiFlushParam&, int) {
  HolyAwakenData* data = Model();
  const HolyAwakenRecord* record = data ? data->GetHolyAwakenData() : nullptr;
  const int ranks = data ? data->GetRankAwardsNum() : 0;
  // Names are other players' text: plain labels, never markup.
  for (int rank = 1; rank <= ranks; ++rank) {
    auto* label = dynamic_cast<Label*>(GetWidget("text_player_name" + std::to_string(rank)));
    if (!label) continue;
    // The record may be absent or hold fewer names than the table has ranks. Such labels are set
    // to empty text, so that no earlier name stays on screen.
    const bool has = record && rank <= static_cast<int>(record->rankList.size());
    label->setString(has ? record->rankList[static_cast<size_t>(rank - 1)] : std::string());
  }
  const AwakenProgress p = data ? data->GetProgress(static_cast<int32_t>(progress_height_)) : AwakenProgress{};
  if (Node* clip = GetWidget("layout_progress")) {
    const Node* gauge = GetWidget("img_progress");
    // Only the height of layout_progress shows the fill. The gauge image keeps its size, and the
    // width is taken from it, or left as it was when the image is missing.
    clip->setContentSize({gauge ? gauge->getContentSize().width : clip->getContentSize().width, static_cast<float>(p.height)});
  }
  if (auto* percent = dynamic_cast<Label*>(GetWidget("text_percent")))
    percent->setString(Language::Instance ? Language::Instance->Format("Collection", "GragonSoulSkillDesc", p.percent) : std::string());
  // Refreshes the task window from the same model state; before the first click on the task button
  // there is none.
  if (task_view_) task_view_->Flush(0, "all");
}

// Made on the first click and reused by later ones until ReleaseCallBack drops it.
void HolyAwakenView::OnClickTask() {
  if (!task_view_) task_view_ = std::make_unique<HolyAwakenTaskView>();
  task_view_->Open();
}

// The task window is shut down through DeleteMe before its memory goes. Emptying task_effect_ lets
// ShowEffect make a new effect over the next loaded button, and replacing remind_event_ ends the
// handler that would otherwise still call into this window.
void HolyAwakenView::ReleaseCallBack() {
  if (task_view_) task_view_->DeleteMe();
  task_view_.reset();
  rank_lists_.clear();
  task_effect_ = NodeRef();
  remind_event_ = ScopedEvent();
}

// ------------------------------------------------------------------------------ the task window

namespace {

// The task window uses the event window's layout file under another index, and the same reminder,
// so both windows follow one count.
const ContributionTaskLook kTaskLook{.layout = HolyAwakenView::kLayout,
                                     .layout_index = 2,
                                     .panel = "layout_holy_awaken_task",
                                     .mine_label = "text_mine_gx",
                                     .text_group = "HolyAwaken",
                                     .remind = RemindName::HolyAwaken,
                                     .task_desc = "text_task_desc",
                                     .step_label = "text_person_desc",
                                     .claim_button = "btn_reward",
                                     .claimed_mark = "img_already_draw"};

}  // namespace

HolyAwakenTaskView::HolyAwakenTaskView() : ContributionTaskView(ViewName::HolyAwakenTaskView, kTaskLook) {
  texture_path_list = {"res/xui/holy_awaken.png"};
}

// The page points into the model's own record and copies no rows, so it must not be kept across a
// new server state. Before the first message, and while the event is closed, it is the default
// page without tasks or steps.
ContributionTaskPage HolyAwakenTaskView::EventPage() const {
  const HolyAwakenData* data = Model();
  const HolyAwakenRecord* record = data ? data->GetHolyAwakenData() : nullptr;
  if (!record || record->msg.isOpen != 1) return {};
  return {.tasks = &record->taskList, .steps = &record->gxAwardList, .mine_gx = record->msg.mineGx};
}

// Turns the step's index into the operation type and index of the shared awakening request.
// Nothing is marked as taken here; that waits for the server's next state.
void HolyAwakenTaskView::ClaimStep(int32_t index) const {
  const ContributionClaim claim = ContributionClaimOf(ContributionEvent::HolyAwaken, index);
  ProfessionAwakenCtrl::CSAwakenTaskReq(claim.opType, claim.index);
}
