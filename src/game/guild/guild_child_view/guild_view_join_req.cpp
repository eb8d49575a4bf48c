// The guild window's join request tab: the applications by level, lowest first, each row with
// the applicant's name, level, fighting power, profession and how long ago they applied; a click
// asks whether to let the applicant in ("通过" sends approval, "拒绝" refusal); two buttons
// approve or refuse every application after one question, and the settings button opens the
// recruiting window. The client checks no post: the server decides. The applicant's name is
// player text: it enters the question's markup escaped and the row as a plain label.
#include <algorithm>

#include "game/guild/guild_child_view/guild_page_util.h"
#include "game/guild/guild_ctrl.h"
#include "game/guild/guild_data.h"
#include "game/guild/guild_recruit_view.h"
#include "game/guild/guild_view.h"
#include "game/time/time_ctrl.h"
#include "game/time/time_util.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/xui.h"

using namespace guild_page;

namespace {

class GuildJoinReqListItem : public BaseRender {
 protected:
  void CreateSelectEffect() override {}
  void CreateChild() override {
    BaseRender::CreateChild();
    if (Layout* v = GetView()) {
      v->setTouchEnabled(true);
      v->addClickEventListener([this](Widget*) { OnClickHandel(); });
    }
  }
  void OnFlush() override {
    const auto* r = GetData().AsObject<GuildJoinReqItem>();
    SetLabel(Part(*this, "lbl_req_name"), r ? r->role_name : std::string());
    SetLabel(Part(*this, "lbl_req_level"), r ? std::to_string(r->level) : std::string());
    SetLabel(Part(*this, "lbl_req_power"), r ? std::to_string(r->power) : std::string());
    SetLabel(Part(*this, "lbl_req_prof"),
             r && Language::Instance ? Language::Instance->TextAt({"Common", "ProfName", r->prof}) : std::string());
    SetLabel(Part(*this, "lbl_req_time"), r ? GuildView::ApplyTimeText(r->time) : std::string());
  }

 private:
  void OnClickHandel() {
    const auto* r = GetData().AsObject<GuildJoinReqItem>();
    if (!r || !GuildCtrl::Instance || !GuildCtrl::Instance->GetView()) return;
    GuildCtrl::Instance->GetView()->OnClickJoinReq(*r);
  }
};

}  // namespace

std::string GuildView::ApplyTimeText(int64_t time) {
  const int64_t since =
      static_cast<int64_t>(TimeCtrl::GetServerTime() - TimeCtrl::GetTimeStampByMiniTime(static_cast<double>(time)));
  const TimeUtil::DHMS t = TimeUtil::Format2TableDHMS(since);
  if (t.day >= 1) return GuildFormat("ApplyTimeDay", std::min(t.day, kMaxApplyDays));
  if (t.hour >= 1) return GuildFormat("ApplyTimeHour", t.hour);
  return GuildFormat("ApplyTimeMin", t.min);
}

void GuildView::InitJoinReqListView() {
  Node* panel = GetWidget("layout_guild_join_req");
  if (!panel || join_req_list_) return;
  LayoutTablePtr table = UiLayoutTables::Get("guild_ui_cfg");
  auto ph = ph_list.find("ph_join_req_list");
  const Rect at = ph != ph_list.end() ? ph->second : Rect(10, 80, 760, 400);
  join_req_list_ = ListView::Create(at.origin.x, at.origin.y, at.size.width, at.size.height, ScrollDirection::Vertical,
                                    [] { return std::make_unique<GuildJoinReqListItem>(); },
                                    table ? table->Get(kJoinReqItemRow) : nullptr);
  join_req_list_->SetItemsInterval(2);
  join_req_list_->AddTo(panel, 5);
  if (Node* b = GetWidget("btn_req_all_ok")) XUI::AddClickEventListener(b, [this] { OnClickJoinReqHandleAll(1); }, true);
  if (Node* b = GetWidget("btn_req_all_refuse"))
    XUI::AddClickEventListener(b, [this] { OnClickJoinReqHandleAll(0); }, true);
  if (Node* b = GetWidget("btn_req_setting")) XUI::AddClickEventListener(b, [this] { OnOpenRecruit(); }, true);
}

void GuildView::OnFlushJoinReqListView(const XuiFlushParam&) { FlushJoinReqList(); }

void GuildView::FlushJoinReqList() {
  if (!join_req_list_ || !GuildData::Instance) return;
  GuildData::Instance->SortJoinReqList();
  std::vector<ViewValue> rows;
  for (const GuildJoinReqItem& r : GuildData::Instance->GetJoinReqList()) rows.push_back(ViewValue::Object(r));
  join_req_list_->SetDataList(std::move(rows));
}

void GuildView::OnClickJoinReq(const GuildJoinReqItem& item) {
  const int64_t obj_id = item.obj_id, role_id = item.role_id;
  ShowAlert(GuildFormat("acceptAlert", RichTextUtil::EscapeRichText(item.role_name)),
            [obj_id, role_id] { GuildCtrl::SentGuildAuditingResult(obj_id, 1, role_id); },
            [obj_id, role_id] { GuildCtrl::SentGuildAuditingResult(obj_id, 0, role_id); }, "通过", "拒绝");
}

void GuildView::OnClickJoinReqHandleAll(int result) {
  ShowAlert(GuildText(result == 0 ? "RefuseAllAlert" : "RefuseAllAlert2"),
            [result] {
              if (!GuildData::Instance) return;
              // The list as it stands now: each answer's list request may replace it.
              const std::vector<GuildJoinReqItem> list = GuildData::Instance->GetJoinReqList();
              for (const GuildJoinReqItem& r : list) GuildCtrl::SentGuildAuditingResult(r.obj_id, result, r.role_id);
            },
            nullptr, "", "");
}

void GuildView::OnOpenRecruit() {
  if (GuildCtrl::Instance)
    if (GuildRecruitView* recruit = GuildCtrl::Instance->GetRecruitView()) recruit->Open();
}

void GuildView::DeleteJoinReqListView() { join_req_list_.reset(); }
