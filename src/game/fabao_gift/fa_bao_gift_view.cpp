/*
 * Builds the gift popup's price digits, effect and weapon when the layout loads, and afterwards
 * redraws only the price. Price and buy button both take the current row from the model at the
 * moment of use, so a new bought count shows at the next flush. The nodes hang on the layout's
 * root while the members keep handles to them; these handles also tell a repeated load what
 * already exists, and the release clears them.
 */
#include "game/fabao_gift/fa_bao_gift_view.h"

#include <string>

#include "core/render_unit.h"
#include "game/common/res_path.h"
#include "game/common/res_path_anim.h"
#include "game/common/res_path_ui.h"
#include "game/common/view_def.h"
#include "game/fabao_gift/fabao_gift_ctrl.h"
#include "platform/host/animate_sprite.h"
#include "platform/scene/widgets.h"
#include "runtime/game_math.h"
#include "runtime/models/role_data.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/view/view_manager.h"

namespace {

constexpr const char* kLayout = "charge_ui_cfg";
constexpr const char* kRoot = "layout_fabao_gift";
constexpr int kGiftEffect = 62;
constexpr int kEffectZ = 500;
constexpr int kWeaponZ = 501;
constexpr float kWeaponDx = 10;
constexpr float kWeaponDy = 60;
constexpr float kWeaponScale = 1.2F;

FaBaoGiftData* Model() { return FabaoGiftCtrl::Instance ? FabaoGiftCtrl::Instance->data.get() : nullptr; }

}  // namespace

FaBaoGiftView::FaBaoGiftView() : XuiBaseView(ViewName::FaBaoGift) {
  texture_path_list = {"res/xui/f_fabao_gift.png"};
  config_tab = {{kLayout, kLayoutIndex, {0}}};
  is_modal = true;
  is_any_click_close = true;
}

FaBaoGiftView::~FaBaoGiftView() { DeleteMe(); }

void FaBaoGiftView::LoadCallBack(int, int) {
  Node* root = GetWidget(kRoot);
  if (!root) return;
  // The guard keeps a second load from adding another set of digits. TakeView hands the node to
  // the root, while price_ stays here to change the number.
  if (auto ph = ph_list.find("ph_number"); ph != ph_list.end() && !price_) {
    price_ = std::make_unique<NumberBar>();
    price_->SetRootPath(ResPath::GetFUINumberRoot() + "seven_gift_");
    price_->SetSpace(0);
    price_->SetGravity(1);
    if (auto v = price_->TakeView()) {
      v->setPosition(ph->second.origin.x + ph->second.size.width / 2, ph->second.origin.y);
      root->addChild(std::move(v), kEffectZ);
    }
  }
  if (auto ph = ph_list.find("ph_fabao"); ph != ph_list.end()) {
    const float cx = ph->second.origin.x + ph->second.size.width / 2;
    const float cy = ph->second.origin.y + ph->second.size.height / 2;
    if (!effect_.get()) {
      EffectArgs args;
      args.zorder = kEffectZ;
      args.x = cx;
      args.y = cy;
      effect_ = NodeRef(RenderUnit::CreateEffect(kGiftEffect, root, args));
    }
    const FaBaoGiftData* m = Model();
    const int weapon = m ? m->GetWuqiResId() : 0;
    // Without a model or a weapon id the effect stands alone. An animation that can't be created
    // leaves weapon_ empty, so a later load tries again.
    if (weapon > 0 && !weapon_.get()) {
      const AnimRes anim = ResPath::GetWuqiBigAnimPath(weapon, "stand", GameMath::DirDown);
      if (std::unique_ptr<AnimateSprite> sprite = RenderUnit::CreateAnimSprite(anim.path, anim.name)) {
        sprite->setName("fabao_gift_weapon");
        sprite->setPosition(cx + kWeaponDx, cy + kWeaponDy);
        sprite->setScale(kWeaponScale);
        weapon_ = NodeRef(root->addChild(std::move(sprite), kWeaponZ));
      }
    }
  }
  XUI::AddClickEventListener(GetWidget("btn_buy"), [this] { OnClickTransmitHandler(); }, true);
  // Draws at once so the digits don't wait for the first flush.
  DrawPrice();
}

void FaBaoGiftView::OnFlush(const XuiFlushParam&, int) { DrawPrice(); }

void FaBaoGiftView::DrawPrice() {
  const FaBaoGiftData* m = Model();
  const GoldGiftPackRow* row = m ? m->GetAwardConfig() : nullptr;
  // No row, whether the sequence is used up or the table is absent, draws 0.
  if (price_) price_->SetNumber(row ? row->needYb : 0);
}

std::string FaBaoGiftView::GetShownPrice() const { return price_ ? price_->GetText() : std::string(); }

void FaBaoGiftView::OnClickTransmitHandler() {
  const FaBaoGiftData* m = Model();
  const GoldGiftPackRow* row = m ? m->GetAwardConfig() : nullptr;
  const int64_t gold = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_GOLD) : 0;
  // With a price of 100, 99 gold opens the recharge tab and 100 does not. There is no return after
  // it, so the request below is sent too.
  if (row && gold < row->needYb && ViewManager::Instance) ViewManager::Instance->Open(ViewName::Vip, TabIndex::vip_Charge);
  FabaoGiftCtrl::SendFabaoGiftReq();
}

void FaBaoGiftView::ReleaseCallBack() {
  // Emptying the handles lets the next LoadCallBack build all three parts again.
  price_.reset();
  effect_ = NodeRef();
  weapon_ = NodeRef();
}
