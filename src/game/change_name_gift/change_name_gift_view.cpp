/*
 * Builds the gift window's contents on load and afterwards only switches between the buy button
 * and the bought image. Showing and flushing both lead to the same redraw, which reads the flag
 * from the model. A buy click sends a request and changes nothing on screen by itself. Release
 * drops the cells and the picture, so the next load builds them anew.
 */
#include "game/change_name_gift/change_name_gift_view.h"

#include <string>

#include "game/change_name_gift/change_name_gift_ctrl.h"
#include "game/common/common_func.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/recharge/real_money_purchase.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/common_cell.h"

namespace {

constexpr const char* kLayout = "gaiming_gift_ui_cfg";
constexpr const char* kRoot = "layout_gaiming_gift";
constexpr int kCellZ = 5;
constexpr int kPictureZ = 4;

// Null when either the controller or its model is gone, which can happen during shutdown.
ChangeNameGiftData* Model() { return ChangeNameGiftCtrl::Instance ? ChangeNameGiftCtrl::Instance->data.get() : nullptr; }

}  // namespace

ChangeNameGiftView::ChangeNameGiftView() : XuiBaseView(ViewName::ChangeNameGift) {
  texture_path_list = {"res/xui/baipiao_gift.png", "res/xui/charge.png", "res/xui/f_welfare.png"};
  config_tab = {{kLayout, kLayoutIndex, {0}}};
  is_modal = true;
  is_any_click_close = true;
}

// Called from this destructor because virtual calls still reach this class's overrides here; from
// the base destructor they no longer would.
ChangeNameGiftView::~ChangeNameGiftView() { DeleteMe(); }

void ChangeNameGiftView::LoadCallBack(int, int) {
  Node* root = GetWidget(kRoot);
  ChangeNameGiftData* m = Model();
  if (!root || !m) return;
  if (cells_.empty()) {
    // Has to come before the SetData calls below, which hand the cells objects of this type.
    BaseCell::RegisterItemType<CommonFunc::AwardData>();
    const std::vector<CommonFunc::AwardData> awards = CommonFunc::ChangeDataListByParam(m->GetAwardList());
    // An award without its place in the layout is not shown.
    for (size_t i = 0; i < awards.size(); ++i) {
      // Places are numbered from 1, so the first award looks for ph_item1. A missing place skips
      // that award alone; later ones keep their own numbers.
      auto ph = ph_list.find("ph_item" + std::to_string(i + 1));
      if (ph == ph_list.end()) continue;
      auto cell = std::make_unique<CommonCell>();
      cell->AddTo(root, kCellZ);
      cell->SetPosition(ph->second.origin.x, ph->second.origin.y);
      cell->SetData(ViewValue::Object(awards[i]));
      cells_.push_back(std::move(cell));
    }
  }
  if (!picture_) {
    if (auto ph = ph_list.find("ph_eff"); ph != ph_list.end()) {
      auto img = XUI::CreateImageView(ph->second.origin.x, ph->second.origin.y, ResPath::GetFWelfare("login_big_item_5"));
      img->setName("img_gift_picture");
      img->setContentSize(ph->second.size);
      img->setLocalZOrder(kPictureZ);
      // The raw pointer is taken before the move, after which the root owns the picture.
      picture_ = img.get();
      root->addChild(std::move(img));
    }
  }
  XUI::AddClickEventListener(GetWidget("btn_buy"), [this] { OnClickBuy(); }, true);
  DrawBuyState();
}

void ChangeNameGiftView::ShowIndexCallBack(int) { DrawBuyState(); }

void ChangeNameGiftView::OnFlush(const XuiFlushParam&, int) { DrawBuyState(); }

void ChangeNameGiftView::DrawBuyState() {
  ChangeNameGiftData* m = Model();
  if (!m || !IsLoaded()) return;
  const bool bought = m->GetChangeNameGiftFlag() > 0;
  if (Node* buy = GetWidget("btn_buy")) buy->setVisible(!bought);
  if (Node* got = GetWidget("img_havebuy")) got->setVisible(bought);
}

void ChangeNameGiftView::OnClickBuy() {
  ChangeNameGiftData* m = Model();
  const ChangeNameGiftTable* cfg = ChangeNameGiftCfg.get();
  // Checks the flag again, so a click on a button not yet redrawn cannot ask for a second
  // purchase.
  if (!m || !cfg || m->GetChangeNameGiftFlag() > 0) return;
  RequestRealMoneyPurchase(RealMoneyCaller::ChangeNameGift, cfg->zs);
}

void ChangeNameGiftView::CloseCallBack() {
  if (ChangeNameGiftData* m = Model()) m->SetLoginRed();
}

void ChangeNameGiftView::ReleaseCallBack() {
  cells_.clear();
  if (picture_) picture_->removeFromParent();
  // Cleared because LoadCallBack makes a new picture only when this is null.
  picture_ = nullptr;
}
