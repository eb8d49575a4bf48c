// HundRedActivityView: the surprise gift page. The claimable count is the model's (today's
// recharge over the amount per gift); the button always sends the claim, claimable or not, and
// the count changes only with the server's next record.
#include "game/hundred_activity/hund_red_activity_view.h"

#include <string>

#include "config/text/text_tables.h"
#include "core/render_unit.h"
#include "game/common/common_func.h"
#include "game/common/res_path.h"
#include "game/hundred_activity/hund_red_activity_ctrl.h"
#include "platform/host/animate_sprite.h"
#include "platform/scene/label.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/common_cell.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"

namespace {

constexpr float kSurpriseCellSpace = 10;
constexpr int kSurpriseZ = 10;
constexpr float kSurpriseDigitSpace = 2;
constexpr float kSurpriseDigitSize = 28;

}  // namespace

AnimateSprite* HundRedActivityView::GetSurpriseEffect() const { return surprise_effect_.as<AnimateSprite>(); }

// Builds the page's own parts, each only when it does not exist yet and the layout has its
// placeholder. A part without a placeholder stays null, and UpdateSurpriseGiftView then leaves it
// out.
void HundRedActivityView::InitSurpriseGiftView() {
  Node* page = PageOf(TabIndex::hundred_act_surprise_gift);
  if (!page) return;
  // The lookup runs first and the condition then tests both that the list is still to be made and
  // that its place was found.
  if (auto at = ph_list.find("ph_surprise_show_list"); !surprise_list_ && at != ph_list.end()) {
    const Rect r = at->second;
    surprise_list_ = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Horizontal,
                                      [] { return std::make_unique<CommonCell>(); });
    surprise_list_->SetItemsInterval(kSurpriseCellSpace);
    surprise_list_->AddTo(page, kSurpriseZ);
  }
  // A single cell, not a list: it shows only the first of the gift's awards.
  if (auto at = ph_list.find("ph_surprise_gift_cell"); !surprise_cell_ && at != ph_list.end()) {
    surprise_cell_ = std::make_unique<CommonCell>();
    surprise_cell_->SetPosition(at->second.origin.x, at->second.origin.y);
    surprise_cell_->AddTo(page, kSurpriseZ);
  }
  if (auto at = ph_list.find("ph_surprise_num"); !surprise_number_ && at != ph_list.end()) {
    surprise_number_ = std::make_unique<NumberBar>();
    // The digit images are "num_<digit>" of the activity's images: the path without ".png".
    std::string root = ResPath::GetHundRedAct("num_");
    root.resize(root.size() - 4);
    surprise_number_->SetRootPath(root);
    surprise_number_->SetGravity(2);
    surprise_number_->SetSpace(kSurpriseDigitSpace);
    surprise_number_->SetFontSize(kSurpriseDigitSize);
    // The node is handed to the page, while surprise_number_ is kept to set the number on later
    // updates.
    if (auto v = surprise_number_->TakeView()) {
      // The bar is placed by the right edge of its box: a box at x 100 and 60 wide puts it at 160.
      v->setPosition(at->second.origin.x + at->second.size.width, at->second.origin.y);
      page->addChild(std::move(v), kSurpriseZ);
    }
  }
  if (Node* btn = GetWidget("btn_getGift")) {
    // The effect hangs on the button and is made once; UpdateSurpriseGiftView then only shows or
    // hides it.
    if (!surprise_effect_) surprise_effect_ = NodeRef(RenderUnit::CreateEffect(kButtonEffect, btn));
    XUI::AddClickEventListener(btn, [this] { OnClickSurpriseGift(); }, true);
  }
  // Comes last, so that the parts just built get their content at once.
  UpdateSurpriseGiftView();
}

// Redraws the page from the configuration and the model. The show list, the cell and the amount
// come from the configuration; only the claimable count, and what depends on it, comes from the
// model.
void HundRedActivityView::UpdateSurpriseGiftView() {
  // Held in a local for the whole function, since gift refers into it.
  const auto cfg = HundRedActivityData::GetHundRedActCfg();
  const HundredSurprisedGift& gift = cfg->surprisedGift;
  if (surprise_list_) surprise_list_->SetDataList(AwardCells(gift.showList, false));
  if (surprise_cell_) {
    const std::vector<ViewValue> first = AwardCells(gift.awards, false);
    // An empty award list clears the cell, so it does not keep an earlier item.
    if (first.empty()) surprise_cell_->ClearData();
    else surprise_cell_->SetData(first.front());
  }
  if (surprise_number_) surprise_number_->SetNumber(gift.onceValue);
  const HundRedActivityData* m = HundRedActivityCtrl::Instance ? HundRedActivityCtrl::Instance->data.get() : nullptr;
  // Without a controller the count is 0. A count of 3 writes "3", shows the effect and gives the
  // button its claim caption; 0 writes "0", hides the effect and gives it the other caption.
  const int64_t times = m ? m->GetTime() : 0;
  if (auto* lbl = dynamic_cast<Label*>(GetWidget("lbl_can_get_time"))) lbl->setString(std::to_string(times));
  if (Node* eff = surprise_effect_.get()) eff->setVisible(times > 0);
  if (auto* btn = dynamic_cast<Button*>(GetWidget("btn_getGift"))) {
    if (Language::Instance) btn->setTitleText(Language::Instance->Text("Common", times > 0 ? "YiJianLingQu" : "WoYaoChongZhi"));
    XUI::SetButtonEnabled(btn, true);
  }
}

// Sends the activity type alone, unlike the continuous-recharge claim, which adds a grade and a
// day.
void HundRedActivityView::OnClickSurpriseGift() {
  if (HundRedActivityCtrl::Instance)
    HundRedActivityCtrl::Instance->CSHunRedActReq(HundRedActivityData::GetHundRedActCfg()->SurprisedGiftType);
}

void HundRedActivityView::ReleaseSurpriseGiftView() {
  surprise_list_.reset();
  surprise_cell_.reset();
  surprise_number_.reset();
  // Emptied so that the next InitSurpriseGiftView sees no effect and makes one for the button of
  // the new load.
  surprise_effect_ = NodeRef();
}
