/*
 * Draws the blood pack's price and buy button, and turns a click into either a notice or a buy
 * request. Loading builds the digit bar once and then draws; each flush only draws again. Drawing
 * and clicking both read the model and its price row afresh through the controller, so a missing
 * controller or table leads to an empty price and no request.
 */
#include "game/blood_package/blood_package_view.h"

#include "config/text/text_tables.h"
#include "game/blood_package/blood_package_ctrl.h"
#include "game/common/common_func.h"
#include "game/common/res_path_ui.h"
#include "game/common/view_def.h"
#include "platform/scene/label.h"
#include "platform/scene/widgets.h"
#include "runtime/models/role_data.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/system_hint.h"

namespace {

constexpr const char* kLayout = "blood_package_ui_cfg";
constexpr const char* kRoot = "layout_blood_package";
// Negative spacing pulls neighbouring digits closer together.
constexpr float kDigitSpacing = -15;
constexpr float kJumpHeight = 18;
constexpr int kDigitZ = 5;

BloodPackageCtrl* Ctrl() { return BloodPackageCtrl::Instance; }
BloodPackageData* Model() { return Ctrl() ? Ctrl()->data.get() : nullptr; }

}  // namespace

BloodPackageView::BloodPackageView() : XuiBaseView(ViewName::BloodPackageView) {
  texture_path_list = {"res/xui/f_openservice_activity.png"};
  config_tab = {{kLayout, kLayoutIndex, {0}}};
  def_index = 1;
  is_modal = true;
  is_any_click_close = true;
}

// Called here because virtual calls still reach this class's overrides, which they no longer do in
// the base destructor.
BloodPackageView::~BloodPackageView() { DeleteMe(); }

void BloodPackageView::LoadCallBack(int, int loaded_times) {
  Node* root = GetWidget(kRoot);
  if (!root) return;
  if (loaded_times <= 1 || !digits_) {
    // Without the placeholder no digits are made, and the price shows in lbl_cost alone.
    if (auto ph = ph_list.find("ph_need_consume"); ph != ph_list.end() && !digits_) {
      digits_ = std::make_unique<NumberBar>();
      digits_->SetRootPath(ResPath::GetFUINumberRoot() + "blood_package_");
      digits_->SetSpace(kDigitSpacing);
      if (auto v = digits_->TakeView()) {
        v->setPosition(ph->second.origin.x, ph->second.origin.y);
        // The root takes over the node, while digits_ stays here so that DrawPack can change the
        // text.
        root->addChild(std::move(v), kDigitZ);
      }
    }
    if (Node* item = GetWidget("img_item")) CommonAction::ShowJumpAction(item, kJumpHeight);
    XUI::AddClickEventListener(GetWidget("btn_recharge"), [this] { OnClickRechargeBtn(); }, true);
  }
  DrawPack();
}

void BloodPackageView::OnFlush(const XuiFlushParam&, int) { DrawPack(); }

void BloodPackageView::DrawPack() {
  const BloodPackageData* m = Model();
  const XueRenGiftRow* row = m ? m->GetBloodConfigData() : nullptr;
  // No row gives an empty text rather than a price of 0.
  const std::string price = row ? std::to_string(row->needMoney) : std::string();
  if (auto* cost = dynamic_cast<Label*>(GetWidget("lbl_cost"))) cost->setString(price);
  if (digits_) digits_->SetText(price);
  if (auto* buy = dynamic_cast<Button*>(GetWidget("btn_recharge"))) buy->setEnabled(m && m->GetIsCanBuy());
}

std::string BloodPackageView::GetShownDigits() const { return digits_ ? digits_->GetText() : std::string(); }

void BloodPackageView::OnClickRechargeBtn() {
  const BloodPackageData* m = Model();
  const XueRenGiftRow* row = m ? m->GetBloodConfigData() : nullptr;
  // Without role data the gold counts as 0, so a positive price ends in the notice.
  const int64_t gold = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_GOLD) : 0;
  // Without its price row the pack cannot be priced: nothing is sent.
  if (!row) return;
  // Exact gold is enough: at a price of 500, 499 gold shows the notice and 500 sends the request.
  if (gold < row->needMoney) {
    if (SystemHint::Instance)
      SystemHint::Instance->FloatingTopRightText(Language::Instance ? Language::Instance->Text("Common", "NoEnoughGold") : "");
    return;
  }
  if (BloodPackageCtrl* c = Ctrl()) c->CSReqBuyBloodPackage();
}

// Emptying the pointer lets the next LoadCallBack build a new bar.
void BloodPackageView::ReleaseCallBack() { digits_.reset(); }
