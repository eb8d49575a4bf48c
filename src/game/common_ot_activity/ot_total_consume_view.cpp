/*
 * Shows spending or recharge targets with the amount reached, and sends the claim for a target.
 * OnFlush takes the amount from the entry, stores it in now_value_ and packs a copy into each row,
 * so a row can judge its target without asking the view. The same flush sets the countdown band
 * and fills it through Update, which can also be called on its own between flushes.
 */
#include "game/common_ot_activity/ot_total_consume_view.h"

#include "config/server/act_server_table.h"
#include "config/text/text_tables.h"
#include "game/common/act_enum.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/common_ot_activity/common_ot_activity_ctrl.h"
#include "game/common_ot_activity/ot_act_cell.h"
#include "game/common_ot_activity/ot_host_views.h"
#include "game/common_ot_activity/ot_page_cfg.h"
#include "game/time/time_ctrl.h"
#include "game/time/time_util.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/models/role_data.h"
#include "runtime/ui/rich_text_util.h"


namespace {

// The act type of view 29's daily recharge, from its server table.
std::optional<int32_t> View29DayRechargeType() {
  const OtPageConfig* cfg = CommonOTActivityData::Instance ? CommonOTActivityData::Instance->page_config() : nullptr;
  const OtHostView* host = FindOtHostView(ViewName::CommonNewActivityView29);
  // Any missing link on the way (page config, host view, table or key) gives no type, and the band
  // then stays hidden.
  if (!cfg || !host) return std::nullopt;
  auto table = cfg->TableOf(*host);
  auto key = table ? table->TypeKey("DayRechargeType") : std::nullopt;
  return key ? std::optional<int32_t>(static_cast<int32_t>(*key)) : std::nullopt;
}

}  // namespace

// -------------------------------------------------------------------------- TotalConsumeView

void TotalConsumeView::InitView() {
  list_ = ot_page_parts::RowList(*this, kRowLayout, ScrollDirection::Vertical, kRowSpacing, kListZ,
                  [] { return std::make_unique<OtTotalConsumeListRender>(); });
  if (list_) {
    list_->SetDelayCreateCount(ot_page_parts::kRowsPerFrame);
    list_->SetJumpDirection(ListView::Top);
  }
}

bool TotalConsumeView::ShowsBand() const {
  // Tested first, so other pages skip the table lookup.
  if (viewname != ViewName::CommonNewActivityView29) return false;
  const std::optional<int32_t> day = View29DayRechargeType();
  // The record is checked before its type is read, since this can be called before one has
  // arrived.
  return day && record() && record()->act_type == *day;
}

void TotalConsumeView::OnFlush() {
  const OtTargetRecord* r = Record<OtTargetRecord>();
  if (!r) return;
  const OtTargetEntry* e = Entry<OtTargetEntry>();
  // Set before the rows are built, because each row carries this value. No entry, or an entry
  // without an amount, counts as 0.
  now_value_ = e ? e->nowValue.value_or(0) : 0;
  if (list_) {
    std::vector<ViewValue> rows;
    // A row holds the amount as of this flush; a new amount reaches the rows only when the list is
    // fed again.
    for (const OtTargetRow& row : r->listAry) rows.push_back(ViewValue::Object(OtConsumeRow{row, now_value_}));
    list_->SetDataList(std::move(rows));
  }
  if (RichText* count = ot_page_parts::Rich(*this, "rich_consume_num"))
    RichTextUtil::ParseRichText(
        count, ot_page_parts::Format(viewID == ACT_ITEM::TotalRechargeView2 ? "CzConsumeNum" : "HalloweenConsumeNum", now_value_),
        kFontSize);
  if (Node* band = ot_page_parts::NodeOf(*this, "layout_top")) {
    const bool shown = ShowsBand();
    band->setVisible(shown);
    // The tip is looked up by view name and act type. It is set even while the band is hidden, and
    // is empty when the type is unknown.
    if (auto* tips = dynamic_cast<Label*>(ot_page_parts::NodeOf(*this, "lab_tips"))) {
      const std::optional<int32_t> day = View29DayRechargeType();
      tips->setString(day && Language::Instance
                          ? Language::Instance->TextAt({"OTActivity", "act_des", viewname, *day})
                          : std::string());
    }
    // Fills the countdown at once, so the band does not appear with an old or empty time.
    if (shown) Update();
  }
}

void TotalConsumeView::Update() {
  // Repeats the test because Update is public and may be called on a tab without the band.
  if (!ShowsBand()) return;
  RichText* rem = ot_page_parts::Rich(*this, "rich_remTime");
  if (!rem) return;
  // Worked out afresh from the server's clock on each call, so no countdown is stored that could
  // drift.
  const int64_t left = TimeCtrl::GetDailyEndStartTime() - static_cast<int64_t>(TimeCtrl::GetServerTime());
  const TimeUtil::DHMS t = TimeUtil::Format2TableDHMS(left);
  const std::string text =
      Language::Instance ? Language::Instance->Format("MergeServer", "ActivityOpenLab", t.day, t.hour, t.min, t.s) : "";
  RichTextUtil::ParseRichText(rem, text, kFontSize);
}

// now_value_ keeps its last amount until the next flush with a record overwrites it.
void TotalConsumeView::ReleaseCallBack() { list_.reset(); }

// ------------------------------------------------------------------ OtTotalConsumeListRender

OtTotalConsumeListRender::~OtTotalConsumeListRender() = default;

// An award without a job is for everyone. For job 2, a list of no job, job 1, job 2 gives the
// first and the third.
AwardList OtTotalConsumeListRender::FilterJob(const AwardList& awards, int32_t job) {
  AwardList out;
  for (const AwardEntry& a : awards)
    if (!a.job || *a.job == job) out.push_back(a);
  return out;
}

int32_t OtTotalConsumeListRender::RoleJob() {
  // With 0, for want of a role, FilterJob leaves out awards meant for any other job number.
  return RoleData::Instance ? static_cast<int32_t>(RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_PROF)) : 0;
}

void OtTotalConsumeListRender::CreateChild() {
  BaseRender::CreateChild();
  const OtConsumeRow* d = data_.AsObject<OtConsumeRow>();
  // The row's data must be set before its children are created: without it the row gets neither
  // its award cells nor its click listener.
  if (!d) return;
  // The background follows the row's page kind, once.
  if (auto* bg = dynamic_cast<ImageView*>(ot_page_parts::NodeOf(*this, "img_bg")))
    bg->loadTexture(ResPath::GetOTActivity(d->row.view_type == ACT_ITEM::TotalRechargeView2 ? "img_item_bg1" : "cell_bg_1"));
  awards_ = ot_page_parts::AwardCells(*this, "ph_award_list", [] { return std::make_unique<ActCell>(); }, kAwardSpacing, kAwardZ);
  XUI::AddClickEventListener(ot_page_parts::NodeOf(*this, "btn_lingqu"), [this] { OnClickButton(); }, true);
}

void OtTotalConsumeListRender::OnFlush() {
  const OtConsumeRow* d = data_.AsObject<OtConsumeRow>();
  if (!d || !d->row.cfg) return;
  const OtRewardRow& cfg = *d->row.cfg;
  // Filtered on each redraw, so the awards follow the role's current profession.
  if (awards_) awards_->SetDataList(ot_page_parts::AwardValues(FilterJob(cfg.awards, RoleJob())));
  if (RichText* need = ot_page_parts::Rich(*this, "rich_need_yb"))
    RichTextUtil::ParseRichText(need, ot_page_parts::Format("Price", cfg.targetVal), TotalConsumeView::kFontSize);
  const bool end = d->row.nStatus == ACT_ENUM::BTN_STATE_END;
  if (Button* btn = ot_page_parts::ButtonOf(*this, "btn_lingqu")) {
    // The amount decides whether the button works, and the status whether it is shown or
    // highlighted. With a target of 500, an amount of 300 leaves it visible but disabled, and 500
    // enables it.
    XUI::SetButtonEnabled(btn, d->nowValue >= cfg.targetVal);
    btn->setVisible(!end);
    XUI::SetButtonEffect(btn, d->row.nStatus == ACT_ENUM::BTN_STATE_CAN);
  }
  // Shown exactly when the button is hidden, so a claimed row has the mark in its place.
  if (Node* claimed = ot_page_parts::NodeOf(*this, "img_already_draw")) claimed->setVisible(end);
}

void OtTotalConsumeListRender::OnClickButton() {
  const OtConsumeRow* d = data_.AsObject<OtConsumeRow>();
  // The same amount test as in OnFlush, made again on the data held at the click; below the target
  // nothing is sent. The status is not looked at here.
  if (!d || !d->row.cfg || d->nowValue < d->row.cfg->targetVal) return;
  if (CommonOTActivityCtrl::Instance)
    CommonOTActivityCtrl::Instance->SendActivityProtocol(d->row.viewname, d->row.act_type, d->row.cfg->index, 0);
}
