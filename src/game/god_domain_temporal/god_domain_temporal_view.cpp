/*
 * Builds and refreshes one event's window. The first load creates the reward rows, the button
 * handlers and the reminder subscription, while a flush rewrites only the holders' names and
 * passes on to the task window if one exists. The inherited view_name keys the model queries,
 * which is how one class serves different events. The model is reached through the controller at
 * the time of use and may be null; the rows are then not built and the name labels are left as
 * they are. Release drops what loading and the task button created.
 */
#include "game/god_domain_temporal/god_domain_temporal_view.h"

#include <string>

#include "config/text/text_tables.h"
#include "core/render_unit.h"
#include "game/common/res_path.h"
#include "game/god_domain_temporal/god_domain_temporal_ctrl.h"
#include "game/god_domain_temporal/god_domain_temporal_task_view.h"
#include "game/login/main_prober.h"
#include "platform/scene/label.h"
#include "platform/scene/widgets.h"
#include "runtime/event_types.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/ui/common_cell.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/ui_services.h"

namespace {

// Gives an empty string while no Language exists, so callers can set text without a check of their
// own.
std::string Txt(std::initializer_list<TextKey> path) {
  return Language::Instance ? Language::Instance->TextAt(path) : std::string();
}

// The pointer is borrowed: the controller keeps ownership through its data member. Callers fetch
// it anew and test it for null instead of storing it.
GodDomainTemporalData* GodDomainTemporalViewModel() { return GodDomainTemporalCtrl::Instance ? GodDomainTemporalCtrl::Instance->data.get() : nullptr; }

Rect GodDomainTemporalViewPlaceOf(const XuiPhList& ph, const std::string& name, Rect fallback) {
  auto it = ph.find(name);
  return it == ph.end() ? fallback : it->second;
}

// A reward row as the reward cell reads it.
ViewValue AwardValue(const AwardEntry& a) {
  // The numbers are widened to int64_t for ViewValue, and an entry without a bind value is passed
  // on as 0.
  return ViewValue::Map({{"type", ViewValue(static_cast<int64_t>(a.type))},
                         {"id", ViewValue(static_cast<int64_t>(a.id))},
                         {"count", ViewValue(static_cast<int64_t>(a.count))},
                         {"bind", ViewValue(static_cast<int64_t>(a.bind.value_or(0)))}});
}

}  // namespace

GodDomainTemporalView::GodDomainTemporalView(const std::string& view_name) : XuiBaseView(view_name) {
  // A view name without a configuration row leaves index_ at its default of 1, and with it the
  // images without a suffix.
  if (const GodViewCfgRow* row = GodViewCfgOf(view_name)) index_ = row->index;
  texture_path_list = {"res/xui/god_domain_temporal.png", "res/xui/holy_awaken.png"};
  config_tab = {{kLayoutName, kLayoutIndex, {0}}};
  is_any_click_close = true;
}

// The call is made here because virtual calls still reach this class's overrides; from the base
// destructor they no longer would.
GodDomainTemporalView::~GodDomainTemporalView() { DeleteMe(); }

void GodDomainTemporalView::LoadCallBack(int /*index*/, int loaded_times) {
  // A repeated load must not run the rest: BuildRanks appends to rank_lists_, so a second pass
  // would double the rows and shift nothing into place for GetRankList.
  if (loaded_times != 1) return;
  BuildRanks();
  if (Node* bg = GetWidget("img_bg")) bg->setScale(MainProber::GetWinSizeScale());
  // For index 2 the loop asks for "img_title2" and "img_id2"; for another index it asks for the
  // bare names.
  const std::string suffix = index_ == 2 ? "2" : "";
  for (const char* name : {"img_title", "img_id"})
    if (auto* img = dynamic_cast<ImageView*>(GetWidget(name))) img->loadTexture(ResPath::GetGodDomainTemporal(name + suffix));
  if (auto* tips = dynamic_cast<Label*>(GetWidget("lbl_rank_tips"))) tips->setString(Txt({"GodDomainTemporal", "RankTips"}));
  auto bind = [this](const char* name, std::function<void()> fn) {
    if (Node* n = GetWidget(name)) XUI::AddClickEventListener(n, std::move(fn), true);
  };
  bind("btn_rule", [] {
    if (DescTipService::Instance)
      DescTipService::Instance->SetContent(Txt({"GodDomainTemporal", "TipsDesc"}), Txt({"GodDomainTemporal", "TipsTitle"}));
  });
  bind("btn_task", [this] { OnClickTask(); });
  bind("btn_close", [this] { Close(); });
  // The event carries the name of whichever reminder changed, so others are filtered out. The
  // handler captures this, which is why the subscription is held in a member and dropped on
  // release.
  remind_event_ = ScopedEvent(GlobalEventSystem::Bind(OtherEventType::REMIND_CAHANGE, [this](const std::string& name, int num) {
    if (name == RemindName::GodDomainTemporal) SetTaskRemind(num);
  }));
  // The event reports changes only, so the present count is read once here to give the button its
  // starting state.
  SetTaskRemind(RemindManager::Instance ? RemindManager::Instance->GetRemind(RemindName::GodDomainTemporal) : 0);
}

void GodDomainTemporalView::BuildRanks() {
  GodDomainTemporalData* data = GodDomainTemporalViewModel();
  Node* panel = GetWidget("layout_god_domain");
  if (!data || !panel) return;
  for (int rank = 1; rank <= data->GetRankAwardsNum(view_name); ++rank) {
    // A layout without the placeholder falls back to rows 110 apart: rank 1 at y 310, rank 2 at
    // 200, rank 3 at 90.
    const Rect at = GodDomainTemporalViewPlaceOf(ph_list, "ph_rank_cells_" + std::to_string(rank), Rect(300, 420.0f - 110 * rank, 420, 90));
    auto list = ListView::Create(at.origin.x, at.origin.y, at.size.width, at.size.height, ScrollDirection::Horizontal,
                                 [] { return std::make_unique<CommonCell>(); });
    list->SetItemsInterval(kCellGap);
    list->AddTo(panel, 5);
    std::vector<ViewValue> cells;
    for (const AwardEntry& a : data->GetRankAwardsByRank(rank, view_name)) cells.push_back(AwardValue(a));
    list->SetDataList(std::move(cells));
    // Appending in rank order puts rank 1 at element 0, which GetRankList relies on.
    rank_lists_.push_back(std::move(list));
  }
}

// Ranks count from 1. Any rank without a built row gives null, as does every rank before loading.
// The list stays owned by the window.
ListView* GodDomainTemporalView::GetRankList(int rank) const {
  if (rank < 1 || rank > static_cast<int>(rank_lists_.size())) return nullptr;
  return rank_lists_[static_cast<size_t>(rank - 1)].get();
}

void GodDomainTemporalView::SetTaskRemind(int num) {
  Node* btn = GetWidget("btn_task");
  // The effect is created at the first count above 0 and afterwards only shown or hidden, so
  // counts of 0, 3, 0, 2 create it once.
  if (!task_effect_ && num > 0 && btn) task_effect_ = NodeRef(RenderUnit::CreateEffect(kTaskBtnEffect, btn));
  if (Node* eff = task_effect_.get()) eff->setVisible(num > 0);
}

void GodDomainTemporalView::OpenCallBack() { Flush(); }

void GodDomainTemporalView::OnFlush(const XuiFlushParam& /*param*/, int /*index*/) {
  GodDomainTemporalData* data = GodDomainTemporalViewModel();
  const GodInfoData* record = data ? data->GetGodInfoDataByViewName(view_name) : nullptr;
  const int ranks = data ? data->GetRankAwardsNum(view_name) : 0;
  // Names are other players' text: plain labels, never markup.
  for (int rank = 1; rank <= ranks; ++rank) {
    auto* label = dynamic_cast<Label*>(GetWidget("lbl_rank_name_" + std::to_string(rank)));
    if (!label) continue;
    // With three ranks and two names in the record, the third label is set to empty, so a name
    // from an earlier flush does not linger.
    const bool has = record && rank <= static_cast<int>(record->rankList.size());
    label->setString(has ? record->rankList[static_cast<size_t>(rank - 1)] : std::string());
  }
  if (task_view_) task_view_->Flush();
}

void GodDomainTemporalView::OnClickTask() {
  // The task window is made once and reused until release; the event's index decides which of the
  // two view names it gets.
  if (!task_view_) {
    task_view_ = std::make_unique<GodDomainTemporalTaskView>(index_ == 2 ? ViewName::GodDomainTemporalTaskView2
                                                                         : ViewName::GodDomainTemporalTaskView);
  }
  task_view_->Open();
  task_view_->SetViewParam(ViewValue(view_name));
}

// The task window gets its DeleteMe before its owner lets go of it. Emptying task_view_ and
// task_effect_ also resets the tests in OnClickTask and SetTaskRemind, which create anew only when
// these are empty.
void GodDomainTemporalView::ReleaseCallBack() {
  if (task_view_) task_view_->DeleteMe();
  task_view_.reset();
  rank_lists_.clear();
  task_effect_ = NodeRef();
  remind_event_ = ScopedEvent();
}
