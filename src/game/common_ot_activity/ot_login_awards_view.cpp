/*
 * Shows the awards of a login or daily-recharge page, with a claim button and, on the charge
 * variant, a link to the recharge window and a countdown band. InitView creates the award lists
 * over one placeholder, and each flush splits the record's awards among them by view. The charge
 * page runs the base steps first and then adds its own button and band. The band belongs to a
 * single act type of view 29, whose number is looked up in that view's server table.
 */
#include "game/common_ot_activity/ot_login_awards_view.h"

#include "base/log.h"
#include "config/server/act_server_table.h"
#include "config/text/text_tables.h"
#include "game/common/act_enum.h"
#include "game/common/common_func.h"
#include "game/common/merge_server_grid_cell.h"
#include "game/common/view_def.h"
#include "game/common_ot_activity/common_ot_activity_ctrl.h"
#include "game/common_ot_activity/common_ot_activity_data.h"
#include "game/common_ot_activity/ot_act_cell.h"
#include "game/common_ot_activity/ot_host_views.h"
#include "game/common_ot_activity/ot_page_cfg.h"
#include "game/common_ot_activity/ot_reward_lists.h"
#include "game/time/time_ctrl.h"
#include "game/time/time_util.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/xui.h"
#include "runtime/view/view_manager.h"

namespace {

constexpr const char* kLoginAwardArea = "ph_login_award_list";

// Gives null when the page has no root yet, so the rows made from it are tested before each use.
std::unique_ptr<ListView> LoginRowOver(BaseRender& page, const Rect& r, float spacing, int z) {
  Layout* root = page.GetView();
  if (!root) return nullptr;
  auto list = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Horizontal,
                               [] { return std::make_unique<ActCell>(); });
  list->SetItemsInterval(spacing);
  list->SetMargin(LoginAwardsView::kRowMargin);
  list->SetCentred(true);
  list->AddTo(root, z);
  return list;
}

}  // namespace

// Turns an act-type key into its number through view 29's table. It gives nullopt if the page
// config, the view's row, the table or the key is missing, so callers treat "not loaded" and "no
// such type" alike.
std::optional<int32_t> OtView29ActType(const char* key) {
  const OtPageConfig* cfg = CommonOTActivityData::Instance ? CommonOTActivityData::Instance->page_config() : nullptr;
  const OtHostView* host = FindOtHostView(ViewName::CommonNewActivityView29);
  if (!cfg || !host) return std::nullopt;
  auto table = cfg->TableOf(*host);
  auto type = table ? table->TypeKey(key) : std::nullopt;
  return type ? std::optional<int32_t>(static_cast<int32_t>(*type)) : std::nullopt;
}

// -------------------------------------------------------------------------- LoginAwardsView

LoginAwardsView::Split LoginAwardsView::SplitAwards(const AwardList& awards, const std::string& view_name,
                                                    bool wide_list) {
  // Exactly one layout is filled for a given view. View 34 puts everything in the wide list and
  // view 33 everything in the lower row, but only on pages that have a wide list; all other cases
  // use the two rows.
  Split out;
  if (wide_list && view_name == ViewName::CommonNewActivityView34) {
    out.wide = awards;
    return out;
  }
  if (wide_list && view_name == ViewName::CommonNewActivityView33) {
    out.lower = awards;
    return out;
  }
  // Awards at index 0 and 2 go up and the rest go down. Five awards A to E give A and C above, and
  // B, D and E below.
  for (size_t i = 0; i < awards.size(); ++i) (i == 0 || i == 2 ? out.upper : out.lower).push_back(awards[i]);
  return out;
}

void LoginAwardsView::InitView() {
  // Hidden until a flush has a record that says the award was claimed.
  if (Node* claimed = ot_page_parts::NodeOf(*this, "txt_ylq")) claimed->setVisible(false);
  XUI::AddClickEventListener(ot_page_parts::NodeOf(*this, "btn_login_getAward"), [this] { OnClickClaim(); }, true);
  auto ph = ph_list.find(kLoginAwardArea);
  if (ph == ph_list.end()) {
    // Without the placeholder no list exists, but the claim button already has its listener and
    // OnFlush skips the missing lists.
    ErrorLog("operation page ", GetUiConfigName(), ": no ", kLoginAwardArea);
    return;
  }
  const Rect r = ph->second;
  const float half = r.size.height / 2;
  // The y axis grows upwards, so the upper row starts half the height above the origin.
  upper_ = LoginRowOver(*this, Rect(r.origin.x, r.origin.y + half, r.size.width, half), kRowSpacing, kListZ);
  lower_ = LoginRowOver(*this, Rect(r.origin.x, r.origin.y, r.size.width, half), kRowSpacing, kListZ);
  // The wide list covers the same area as the two rows. They don't clash, because SplitAwards
  // never fills it together with them. It is made under the same HasWideList condition that
  // OnFlush passes to SplitAwards; if the two differed, awards could go to a list that doesn't
  // exist.
  if (HasWideList() && GetView()) {
    wide_ = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Horizontal,
                             [] { return std::make_unique<MergeServerGridCell>(); });
    wide_->SetItemsInterval(kWideSpacing);
    wide_->SetCentred(true);
    wide_->AddTo(GetView(), kListZ);
  }
}

void LoginAwardsView::OnFlush() {
  const OtLoginRecord* r = Record<OtLoginRecord>();
  if (!r) return;
  const Split split = SplitAwards(r->awards, viewname, HasWideList());
  // All three lists are set on each flush, empty ones too, so awards from an earlier record don't
  // linger.
  if (upper_) upper_->SetDataList(ot_page_parts::AwardValues(split.upper));
  if (lower_) lower_->SetDataList(ot_page_parts::AwardValues(split.lower));
  if (wide_) wide_->SetDataList(ot_page_parts::AwardValues(split.wide));
  // The claimed mark and the claim button exclude each other: in the end state the mark shows, in
  // any other state the button does.
  const bool end = r->btn_state == ACT_ENUM::BTN_STATE_END;
  if (Node* claimed = ot_page_parts::NodeOf(*this, "txt_ylq")) claimed->setVisible(end);
  if (Node* btn = ot_page_parts::NodeOf(*this, "btn_login_getAward")) btn->setVisible(!end);
}

void LoginAwardsView::OnClickClaim() {
  const OtLoginRecord* r = Record<OtLoginRecord>();
  if (!r || !CommonOTActivityCtrl::Instance) return;
  // The award index comes from the record at the time of the press, so the claim follows the
  // latest data.
  CommonOTActivityCtrl::Instance->SendActivityProtocol(viewname, act_type, r->awards_index, 0);
}

void LoginAwardsView::ReleaseCallBack() {
  upper_.reset();
  lower_.reset();
  wide_.reset();
}

// -------------------------------------------------------------------- LoginChargeAwardsView

void LoginChargeAwardsView::InitView() {
  // The base call creates the lists and the claim button; without it this page would have only the
  // recharge link.
  LoginAwardsView::InitView();
  XUI::AddClickEventListener(ot_page_parts::NodeOf(*this, "btn_goto_cost"), [] {
    if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::Vip, TabIndex::vip_Charge);
  }, true);
}

// The view name and the record are tested first, so the table lookup runs only on view 29. If the
// lookup fails, the band stays hidden.
bool LoginChargeAwardsView::ShowsBand() const {
  if (viewname != ViewName::CommonNewActivityView29 || !record()) return false;
  const std::optional<int32_t> type = OtView29ActType("DayRechargeAwardType");
  return type && record()->act_type == *type;
}

void LoginChargeAwardsView::OnFlush() {
  // Runs first because the base fills the lists and sets the claim button; the lines below only
  // add to that.
  LoginAwardsView::OnFlush();
  const OtLoginRecord* r = Record<OtLoginRecord>();
  if (!r) return;
  // The recharge link shows only in the BTN_STATE_NO state and goes away in the others.
  if (Node* go = ot_page_parts::NodeOf(*this, "btn_goto_cost")) go->setVisible(r->btn_state == ACT_ENUM::BTN_STATE_NO);
  if (Node* band = ot_page_parts::NodeOf(*this, "layout_top")) {
    const bool shown = ShowsBand();
    band->setVisible(shown);
    if (auto* tips = dynamic_cast<Label*>(ot_page_parts::NodeOf(*this, "lab_tips")))
      tips->setString(Language::Instance ? Language::Instance->TextAt({"OTActivity", "act_des", viewname, record()->act_type})
                                         : std::string());
    // Fills in the time at once, so the band doesn't appear with an old or empty countdown.
    if (shown) Update();
  }
}

void LoginChargeAwardsView::Update() {
  // Checked again because this can also run outside OnFlush, when the band may be hidden or the
  // record gone.
  if (!ShowsBand()) return;
  RichText* rem = ot_page_parts::Rich(*this, "rich_remTime");
  if (!rem) return;
  // Seconds left until the daily end time, by the server's clock and not the device's. With 3661
  // left, the text gets 0 days, 1 hour, 1 minute and 1 second.
  const int64_t left = TimeCtrl::GetDailyEndStartTime() - static_cast<int64_t>(TimeCtrl::GetServerTime());
  const TimeUtil::DHMS t = TimeUtil::Format2TableDHMS(left);
  RichTextUtil::ParseRichText(
      rem, Language::Instance ? Language::Instance->Format("MergeServer", "ActivityOpenLab", t.day, t.hour, t.min, t.s) : "",
      kBandFontSize);
}
