/*
 * Draws two tabs that pair an award list with a go button. Both build their list and click handler
 * in InitView, refill the list in OnFlush and drop it in ReleaseCallBack. BOSSKillAct takes its
 * awards from the tab config, so they show without a record, while its button works out a
 * destination from the record at click time. OTXunBaoActView reads neither: its awards follow the
 * explore model's library index and its button goes straight to ExploreCtrl.
 */
#include "game/common_ot_activity/ot_boss_kill_view.h"

#include "config/server/act_server_table.h"
#include "config/tables/map_config_table.h"
#include "config/text/text_tables.h"
#include "game/common/common_func.h"
#include "game/common_new_activity/festival_hunt_records.h"
#include "game/common/view_def.h"
#include "game/common_ot_activity/common_ot_activity_data.h"
#include "game/common_ot_activity/ot_act_cell.h"
#include "game/common_ot_activity/ot_host_views.h"
#include "game/common_ot_activity/ot_page_cfg.h"
#include "game/explore/explore_ctrl.h"
#include "game/explore/explore_data.h"
#include "game/map/map_ctrl.h"
#include "protocol/ot_entries.h"
#include "runtime/ui/system_hint.h"
#include "runtime/ui/xui.h"

BOSSKillAct::~BOSSKillAct() = default;

void BOSSKillAct::InitView() {
  // A layout without ph_list has no reward list; its go button still works.
  if (ph_list.count("ph_list")) {
    list_ = ot_page_parts::AwardCells(*this, "ph_list", [] { return std::make_unique<ActCell>(); }, 0, kListZ);
    if (list_) list_->SetJumpDirection(ListView::Top);
  }
  XUI::AddClickEventListener(ot_page_parts::NodeOf(*this, "btn_goto"), [this] { OnClickGoto(); }, true);
}

void BOSSKillAct::OnFlush() {
  if (!list_) return;
  const auto* cfg = Config<OtBossKillConfig>();
  // Missing or empty config sends an empty list, and front() is reached only once a first row is
  // known to exist.
  list_->SetDataList(cfg && !cfg->empty() ? ot_page_parts::AwardValues(cfg->front().showAward) : std::vector<ViewValue>{});
}

// Compares act_type with the number the page config stores under the key for this view. A missing
// model, config, host, table or key yields no number and so false.
bool BOSSKillAct::IsNewYearTab(const char* key) const {
  if (viewname != ViewName::CommonNewActivityView34) return false;
  const OtPageConfig* cfg = CommonOTActivityData::Instance ? CommonOTActivityData::Instance->page_config() : nullptr;
  const OtHostView* host = FindOtHostView(viewname);
  auto table = cfg && host ? cfg->TableOf(*host) : nullptr;
  const std::optional<int64_t> type = table ? table->TypeKey(key) : std::nullopt;
  return type && *type == act_type;
}

std::optional<BOSSKillAct::Goal> BOSSKillAct::GotoGoal() const {
  if (!record()) return std::nullopt;
  if (IsNewYearTab("buyFireworkType")) return Goal{30, 2};
  const auto* e = Entry<OtBossKillEntry>();
  // Either flag present and equal to 0 holds the player back; an absent flag counts as come. With
  // monsterFlag absent and flag 1 this is false, as it is when there is no entry.
  const bool not_come = e && ((e->monsterFlag && *e->monsterFlag == 0) || (e->flag && *e->flag == 0));
  if (not_come) return std::nullopt;
  if (IsNewYearTab("flushMonType")) return Goal{31, 2};
  return Goal{CommonOTActivityData::BossKillMapInfo[0], CommonOTActivityData::BossKillMapInfo[1]};
}

void BOSSKillAct::OnClickGoto() {
  if (!record()) return;
  if (const std::optional<Goal> goal = GotoGoal()) {
    MapCtrl::FlyTo(TelePort::enActivityTransmit, goal->value1, goal->value2);
    return;
  }
  // The record was checked above, so an empty goal here can only mean a boss not yet come.
  if (SystemHint::Instance && Language::Instance)
    SystemHint::Instance->FloatingLayoutText(Language::Instance->Text("OTActivity", "BossNotRefresh"));
}

void BOSSKillAct::ReleaseCallBack() { list_.reset(); }

// ---------------------------------------------------------------------------- OTXunBaoActView

OTXunBaoActView::~OTXunBaoActView() = default;

void OTXunBaoActView::InitView() {
  list_ = ot_page_parts::AwardCells(*this, "ph_find_box", [] { return std::make_unique<ActCell>(); }, kSpacing, kListZ);
  XUI::AddClickEventListener(ot_page_parts::NodeOf(*this, "btn_go_find_box"), [] { ExploreCtrl::OpenFirstExploreWindow(); },
                             true);
}

// Library 1 is used while the explore model is missing.
void OTXunBaoActView::OnFlush() {
  if (!list_) return;
  // The library the hunt draws from now, read again at every redraw.
  const int lib = ExploreCtrl::Instance && ExploreCtrl::Instance->data ? ExploreCtrl::Instance->data->GetLibIndex() : 1;
  BaseCell::RegisterItemType<CommonFunc::AwardData>();
  std::vector<ViewValue> cells;
  for (const CommonFunc::AwardData& a : CommonFunc::ChangeDataListByParam(GetXunbaoShowList(lib), true, true, true))
    cells.push_back(ViewValue::Object(a));
  list_->SetDataList(std::move(cells));
}

void OTXunBaoActView::ReleaseCallBack() { list_.reset(); }
