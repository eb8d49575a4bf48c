/*
 * Builds a window for one offer out of the treasure configuration and sends the purchase when its
 * button is clicked. Loading creates the reward list, the model and the price bar, each only if it
 * is not there yet, and ReleaseCallBack drops them so that the next load creates them again.
 * Nothing here follows the server's state, so a flush has no work to do.
 */
#include "game/magic_weapon/magic_weapon_buy_view.h"

#include "config/server/magic_key_tables.h"
#include "core/core_consts.h"
#include "game/common/common_cells.h"
#include "game/common/common_func.h"
#include "game/common/frame_time.h"
#include "game/common/res_path.h"
#include "game/magic_weapon/magic_weapon_ctrl.h"
#include "game/magic_weapon/magic_weapon_data.h"
#include "platform/host/animate_sprite.h"
#include "runtime/game_math.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/xui.h"

namespace {

constexpr int kMbListZ = 10;
constexpr int kMbModelZ = 5;

}  // namespace

MagicWeaponBuyView::MagicWeaponBuyView() : XuiBaseView(ViewName::MagicWeaponBuy) {
  texture_path_list = {"res/xui/title.png", "res/xui/f_magic_weapon.png"};
  config_tab = {{"magic_weapon_ui_cfg", 1, {0}}};
  SetModal(true);
  is_any_click_close = true;
}

MagicWeaponBuyView::~MagicWeaponBuyView() { DeleteMe(); }

void MagicWeaponBuyView::LoadCallBack(int /*index*/, int /*loaded_times*/) {
  Node* page = GetWidget("layout_magic_buy");
  if (!page) return;
  // May be null: the list then has no rows and the price is 0.
  const MagicKeySysTable* t = MagicWeaponData::GetConfig();
  if (!reward_list_) {
    const Rect at = PlaceholderRect("ph_mb_reward_list", Rect(40, 110, 520, 90));
    reward_list_ = ListView::Create(at.origin.x, at.origin.y, at.size.width, at.size.height, ScrollDirection::Horizontal,
                                    [] { return std::make_unique<OperateActTwoCell>(); });
    reward_list_->SetItemsInterval(kRewardInterval);
    reward_list_->SetJumpDirection(ListView::Top);
    reward_list_->AddTo(page, kMbListZ);
    std::vector<ViewValue> rows;
    if (t)
      for (CommonFunc::AwardData& a : CommonFunc::ChangeDataListByParam(t->Awards)) rows.push_back(ViewValue::Object(std::move(a)));
    reward_list_->SetDataList(std::move(rows));
  }
  if (!model_.get()) {
    const Rect at = PlaceholderRect("ph_mb_model", Rect(200, 210, 200, 160));
    const AnimRes res = ResPath::GetWuqiBigAnimPath(MagicWeaponData::GetWuqiResId(), "stand", GameMath::DirDown);
    auto anim = AnimateSprite::create(res.path, res.name, COMMON_CONSTS::MAX_LOOPS, FrameTime::Effect);
    // The model is placed by the middle of its area: with the rect above, x is 200 + 200 / 2 = 300
    // and y is 210 + 160 / 2 = 290.
    anim->setPosition(at.origin.x + at.size.width / 2, at.origin.y + at.size.height / 2);
    anim->setScale(kModelScale);
    model_ = NodeRef(page->addChild(std::move(anim), kMbModelZ));
  }
  if (!price_bar_) {
    price_bar_ = std::make_unique<NumberBar>();
    price_bar_->SetRootPath(ResPath::GetFUINumber("magic_weapon_buy_"));
    price_bar_->SetSpace(kPriceSpace);
    price_bar_->SetGravity(0);
    const Rect at = PlaceholderRect("ph_mb_price", Rect(280, 70, 150, 30));
    // The bar's node moves into the page, while the bar object stays in price_bar_ because the
    // number is set through it.
    if (auto v = price_bar_->TakeView()) {
      v->setPosition(at.origin.x, at.origin.y);
      page->addChild(std::move(v), kMbListZ);
    }
  }
  // Outside the guards, so each load that finds the page sets the price again, even when the bar
  // was kept.
  price_bar_->SetNumber(t ? t->needMoney : 0);
  XUI::AddClickEventListener(GetWidget("btn_mb_buy"), [this] { OnClickBuy(); }, true);
}

void MagicWeaponBuyView::OnFlush(const XuiFlushParam& /*param_t*/, int /*index*/) {}

// The purchase's operation code is REQ_BUY; the answer alone (a tower info with the gift flag
// set) closes the offer.
void MagicWeaponBuyView::OnClickBuy() {
  MagicWeaponCtrl::ReqMagicWeaponUpgrade(MagicWeaponData::kTower, MagicWeaponCtrl::REQ_BUY, 0);
}

void MagicWeaponBuyView::ReleaseCallBack() {
  reward_list_.reset();
  price_bar_.reset();
  // Empties the reference, which is what the model's guard in LoadCallBack tests.
  model_ = NodeRef();
}
