// HundRedActivityView: the login gift page. Its claim button always reaches the server; the
// page shows the claim state of the last record (claimable before any record: the server
// refuses a claim it does not allow).
#include "game/hundred_activity/hund_red_activity_view.h"

#include <vector>

#include "config/text/text_tables.h"
#include "core/render_unit.h"
#include "game/common/common_func.h"
#include "game/hundred_activity/hund_red_activity_ctrl.h"
#include "platform/host/animate_sprite.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/common_cell.h"
#include "runtime/ui/list_view.h"

namespace {

// InitLogin makes the reward list, wires the claim button and ends in FlushLoginAward, which fills
// the list from the config and sets the button from the claim flag in the model. A press sends the
// login gift's configured type through the controller. AwardCells turns an award list into cell
// values and is used by the gold-pig page too.
constexpr float kLoginCellSpace = 10;
constexpr int kLoginListZ = 10;

}  // namespace

std::vector<ViewValue> HundRedActivityView::AwardCells(const AwardList& list, bool by_job) {
  // Registered here, where the values are made, so the pages that call this need not do it
  // themselves.
  BaseCell::RegisterItemType<CommonFunc::AwardData>();
  std::vector<ViewValue> cells;
  // by_job is passed through as the last argument: the login page gives false, the gold-pig page
  // true. The order of the converted awards is kept.
  for (const CommonFunc::AwardData& a : CommonFunc::ChangeDataListByParam(list, true, true, by_job))
    cells.push_back(ViewValue::Object(a));
  return cells;
}

AnimateSprite* HundRedActivityView::GetLoginEffect() const { return login_effect_.as<AnimateSprite>(); }

void HundRedActivityView::InitLogin() {
  Node* page = PageOf(TabIndex::hundred_act_login_reward);
  auto at = ph_list.find("ph_login_award_list");
  // Skipped when the list already exists, or when the page or its placeholder is absent; the
  // button is wired and the page flushed in either case.
  if (!login_list_ && page && at != ph_list.end()) {
    const Rect r = at->second;
    login_list_ = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Horizontal,
                                   [] { return std::make_unique<CommonCell>(); });
    login_list_->SetItemsInterval(kLoginCellSpace);
    login_list_->AddTo(page, kLoginListZ);
  }
  XUI::AddClickEventListener(GetWidget("btn_getAward"), [this] { OnClickLoginAward(); }, true);
  FlushLoginAward();
}

void HundRedActivityView::FlushLoginAward() {
  // Filled before the button is looked up, so the rewards show even in a layout without the
  // button.
  if (login_list_) login_list_->SetDataList(AwardCells(HundRedActivityData::GetHundRedActCfg()->loginGift, false));
  auto* btn = dynamic_cast<Button*>(GetWidget("btn_getAward"));
  if (!btn) return;
  // Created on the button the first time and found again through the reference on later flushes,
  // which then just switch its visibility.
  if (!login_effect_) login_effect_ = NodeRef(RenderUnit::CreateEffect(kButtonEffect, btn));
  const HundRedActivityData* m = HundRedActivityCtrl::Instance ? HundRedActivityCtrl::Instance->data.get() : nullptr;
  // One value decides glow, title and enabled state together, so they cannot disagree. Without a
  // model it is false.
  const bool can = m && m->GetLoginGiftFetchFlag() == static_cast<int>(HundRedActDrawFlag::CanDrawFlag);
  if (Node* eff = login_effect_.get()) eff->setVisible(can);
  if (Language::Instance) btn->setTitleText(Language::Instance->Text("Common", can ? "LingQuJiangLi" : "YiLingQu"));
  XUI::SetButtonEnabled(btn, can);
}

void HundRedActivityView::OnClickLoginAward() {
  if (HundRedActivityCtrl::Instance)
    HundRedActivityCtrl::Instance->CSHunRedActReq(HundRedActivityData::GetHundRedActCfg()->LoginGiftType);
}

void HundRedActivityView::ReleaseLogin() {
  login_list_.reset();
  // Has to be emptied along with the list: FlushLoginAward creates a glow for the new button only
  // when this reference is empty.
  login_effect_ = NodeRef();
}
