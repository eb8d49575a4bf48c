/*
 * Fills a daily recharge page from its OtDailyChargeRecord. InitView wires the clicks and makes
 * the award list and the two digit bars; OnFlush then pushes the record's numbers, awards and
 * nStatus into them, skipping any piece that could not be made. The claim button's look in OnFlush
 * and its action in OnClickClaim both depend on nStatus, so a change to one has to be matched in
 * the other.
 */
#include "game/common_ot_activity/ot_daily_charge_view.h"

#include "config/text/text_tables.h"
#include "game/common/common_func.h"
#include "game/common/res_path.h"
#include "game/common/reward_states.h"
#include "game/common_ot_activity/common_ot_activity_ctrl.h"
#include "game/common_ot_activity/ot_act_cell.h"
#include "game/common_ot_activity/ot_reward_lists.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/xui.h"

namespace {

// View 34's page shows its buttons by state.
constexpr const char* kStateLedView = "CommonNewActivityView34";

std::string CommonText(const char* key) {
  return Language::Instance ? Language::Instance->TextAt({"Common", key}) : std::string();
}

}  // namespace

// Returns null when the page has no view or no placeholder ph, and OnFlush then skips that number.
// The bar stands at the placeholder's horizontal centre: an origin x of 100 and a width of 80 give
// x = 140.
std::unique_ptr<NumberBar> OtDailyChargeRender::Digits(const char* ph) {
  auto it = ph_list.find(ph);
  Layout* root = GetView();
  if (it == ph_list.end() || !root) return nullptr;
  auto bar = std::make_unique<NumberBar>();
  // The digit images are "seven_gift_<digit>" of the number images.
  bar->SetRootPath(ResPath::GetFUINumberRoot() + "seven_gift_");
  bar->SetGravity(1);
  bar->SetSpace(kDigitSpacing);
  if (auto v = bar->TakeView()) {
    v->setPosition(it->second.origin.x + it->second.size.width / 2, it->second.origin.y);
    // The root takes over the node here; OnFlush still reaches it through the bar's GetView to
    // show or hide it.
    root->addChild(std::move(v), kNumberZ);
  }
  return bar;
}

void OtDailyChargeRender::InitView() {
  XUI::AddClickEventListener(ot_page_parts::NodeOf(*this, "btn_recharge_draw"), [this] { OnClickClaim(); }, true);
  XUI::AddClickEventListener(ot_page_parts::NodeOf(*this, "btn_goto"), [] { CommonFunc::OpenChargeView(); }, true);
  awards_ = ot_page_parts::AwardCells(*this, "ph_award_list", [] { return std::make_unique<ActCell>(); }, kAwardSpacing,
                                      kAwardZ);
  target_ = Digits("ph_target_num");
  worth_ = Digits("ph_worth_num");
}

void OtDailyChargeRender::OnFlush() {
  const OtDailyChargeRecord* r = Record<OtDailyChargeRecord>();
  if (!r) return;
  auto number = [](NumberBar* bar, int64_t n) {
    if (!bar) return;
    bar->SetNumber(n);
    // The bound is exclusive: 10 stays hidden, 11 is shown.
    if (Node* v = bar->GetView()) v->setVisible(n > kShownAbove);
  };
  number(target_.get(), r->nRechargeNum);
  number(worth_.get(), r->nWorthNum);
  // The worth's caption stands only with its number.
  if (Node* caption = ot_page_parts::NodeOf(*this, "lab_worth_tip")) caption->setVisible(r->nWorthNum > kShownAbove);
  if (awards_) awards_->SetDataList(ot_page_parts::AwardValues(r->tAwards));

  const bool can = r->nStatus == GameEnum::COMMON_RECEIVED;
  const bool claimed = r->nStatus == GameEnum::COMMON_ALREADYRECEIVED;
  Button* btn = ot_page_parts::ButtonOf(*this, "btn_recharge_draw");
  if (btn) {
    btn->loadTextures(ResPath::GetFButtonImg("lqjl_003"));
    XUI::SetButtonEffect(btn, can, kClaimEffect);
    if (can) btn->setTitleText(CommonText("LingQuJiangLi"));
    if (claimed) btn->setTitleText(CommonText("YiLingQu"));
    XUI::SetButtonEnabled(btn, !claimed);
  }
  if (viewname == kStateLedView) {
    if (Node* label = ot_page_parts::NodeOf(*this, "txt_ylq")) label->setVisible(claimed);
    // Shown for every status other than claimable and claimed, not only for COMMON_UNRECEIVED.
    if (Node* go = ot_page_parts::NodeOf(*this, "btn_goto")) go->setVisible(!can && !claimed);
    if (btn) btn->setVisible(can);
  }
}

// Reads the record at the moment of the click, so it acts on the current status and not on the one
// last drawn. A claimed status matches neither branch and the click does nothing.
void OtDailyChargeRender::OnClickClaim() {
  const OtDailyChargeRecord* r = Record<OtDailyChargeRecord>();
  if (!r) return;
  if (r->nStatus == GameEnum::COMMON_RECEIVED) {
    if (CommonOTActivityCtrl::Instance) CommonOTActivityCtrl::Instance->SendActivityProtocol(viewname, act_type, 1, 0);
  } else if (r->nStatus == GameEnum::COMMON_UNRECEIVED) {
    CommonFunc::OpenChargeView();
  }
}

void OtDailyChargeRender::ReleaseCallBack() {
  awards_.reset();
  target_.reset();
  worth_.reset();
}
