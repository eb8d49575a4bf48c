// The festival host window: the controller's flushes and the 1 s tick.
#include "base/format.h"
#include "config/text/text_tables.h"
#include "game/common_new_activity/common_new_activity_data.h"
#include "game/common_new_activity/common_new_activity_view.h"
#include "game/time/time_util.h"
#include "runtime/ui/rich_text_util.h"

void CommonNewActivityView::OnFlush(const XuiFlushParam& param_t, int /*index*/) {
  CommonNewActivityData* store = Store();
  if (!store) return;
  const auto all = param_t.find("all");
  const auto turn = param_t.find("trunTable");
  const auto awards = param_t.find("openTurnTable");
  if (all != param_t.end()) {
    if (CommonActivityRender* page = GetActivityRender(view_name, tab_index))
      page->SetData(store->GetCommonNewActivityTypeData(view_name, page->GetType()));
    FlushTabRemind();
  }
  // The page that handles "all" above may have been the one a draw answer is for: it has its
  // new record before it animates or opens its popup.
  CommonActivityRender* page = GetActivityRender(view_name, tab_index);
  const FestivalPageKind* kind = page ? store->kinds().Find(page->GetType()) : nullptr;
  if (!kind) return;
  if (turn != param_t.end() && kind->takes_trun_table) page->PlayTurnTable(static_cast<int>(turn->second["nIndex"].AsInt()));
  if (awards != param_t.end() && kind->takes_open_turn_table) {
    const KindValuePtr* list = awards->second["nOpenAwards"].AsObject<KindValuePtr>();
    page->OpenTrunTableView(list ? *list : KindValuePtr{});
  }
}

void CommonNewActivityView::InitCommonActivityRemainTime() {
  if (actTime_timer != 0) return;
  actTime_timer = GlobalTimerQuest::AddRunQuest([this] { UpdateActivityRemainTimeLab(); }, 1);
  // The label shows at once, not a second after the layouts came.
  UpdateActivityRemainTimeLab();
}

void CommonNewActivityView::UpdateActivityRemainTimeLab() {
  const CommonNewActivityData* store = Store();
  if (auto* remain = dynamic_cast<RichText*>(GetWidget("rich_common_remTime")); remain && store) {
    const TimeUtil::DHMS t = TimeUtil::Format2TableDHMS(store->GetRemainTime(view_name, tab_index));
    const std::string text =
        Language::Instance ? Language::Instance->Format("MergeServer", "ActivityOpenLab", t.day, t.hour, t.min, t.s) : "";
    RichTextUtil::ParseRichText(remain, text, kRemainFontSize);
  }
  for (PageSlots& slots : render)
    for (auto& page : slots)
      if (page) page->Update();
}
