// MainuiHeadBar: the VIP and offer entries around the head: the VIP icon, the free-VIP card and
// the lucky-star entry in the lower area, the first-recharge entry in the upper area; their
// animations and red-dot marks, the simplify, restore and force-hide calls, and the
// first-recharge tip that pops up by itself.
#include <algorithm>

#include "base/format.h"
#include "config/core/config_global.h"
#include "config/core/config_manager.h"
#include "config/tables/funopen_table.h"
#include "config/tables/table_paths.h"
#include "config/text/text_tables.h"
#include "game/charge_first/charge_first_ctrl.h"
#include "game/common/common_func.h"
#include "game/common/function_icon_flag.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/cross_king_battle/cross_king_battle_ctrl.h"
#include "game/lilian/lilian_ctrl.h"
#include "game/login/agent_adapter.h"
#include "game/login_cross/login_cross_ctrl.h"
#include "game/mainui/mainui_head_bar.h"
#include "game/mainui/mainui_multi_layout.h"
#include "game/super_lucky_star/super_lucky_star_data.h"
#include "game/tips/tips_ctrl.h"
#include "game/vip_free/vip_free_ctrl.h"
#include "platform/device/platform_adapter.h"
#include "runtime/models/other_data.h"
#include "runtime/ui/role_head_cell.h"
#include "runtime/ui/system_hint.h"
#include "runtime/view/view_manager.h"

namespace {

constexpr const char* kVipFree = "VipFree";
constexpr const char* kSuperLuckyStar = "SuperLuckyStar";
constexpr const char* kVipView = "VipView";
constexpr const char* kRoleView = "RoleView";
constexpr const char* kVipFreeGroup = "VipFreeGroup";
// The VIP icon's two x positions. It stands at 120 while the lucky-star entry is shown, and moves
// to 30, the star's own place, when the star is hidden.
constexpr float kVipFar = 120, kVipNear = 30;
constexpr float kEntryY = -34;
constexpr float kEntrySize = 70;
// The first-recharge entry stands left of the function-open preview panel, which begins at
// x = 306 of the screen's top row, so that neither covers the other.
constexpr Vec2 kFirstChargeAt{232, 40};
constexpr int kMarkZ = 999;

bool HeadBarVipInCrossServer() { return LoginCrossCtrl::Instance && LoginCrossCtrl::Instance->IsInCrossServer(); }

// Takes a null node, so the setters below work even if BuildVipEntries returned early and made no
// entries.
void ShowHeadBarVipNode(Node* node, bool visible) {
  if (node) node->setVisible(visible);
}

}  // namespace

Node* MainuiHeadBar::VipIcon() const { return img_vip_bag.get(); }
Node* MainuiHeadBar::VipCard() const { return vip_card.get(); }
Node* MainuiHeadBar::SuperLuckyStar() const { return superLuckyStar_layout.get(); }
Node* MainuiHeadBar::FirstCharge() const { return first_charge_layout.get(); }

// Maps a field name to its animation slot. An unknown name returns null.
AnimateSprite* MainuiHeadBar::EntryEffect(const std::string& field) const {
  const NodeRef* slot = field == "vipEffect"              ? &vipEffect
                        : field == "firstChargeEffect"    ? &firstChargeEffect
                        : field == "superLuckyStarEffect" ? &superLuckyStarEffect
                        : field == "firstChargeCircle"    ? &firstChargeCircle
                        : field == "EveryDayOnceCircle"   ? &EveryDayOnceCircle
                                                          : nullptr;
  return slot ? slot->as<AnimateSprite>() : nullptr;
}

// Looks up without inserting, so asking for a group that had no mark yet leaves the list
// unchanged.
Node* MainuiHeadBar::RemindMark(const std::string& group) const {
  auto it = remind_flag_list.find(group);
  return it == remind_flag_list.end() ? nullptr : it->second.get();
}

void MainuiHeadBar::BuildVipEntries() {
  Layout* low = mt_layout_mainrole_bottom ? mt_layout_mainrole_bottom->TextureLayout() : nullptr;
  Layout* up = mt_layout_mainrole ? mt_layout_mainrole->TextureLayout() : nullptr;
  // Both areas are needed; if either is missing no entry is built at all.
  if (!low || !up) return;
  auto vip = XUI::CreateImageView(kVipFar, kEntryY, ResPath::GetMainui("icon_264"), true);
  vip->setAnchorPoint({0.5f, 0.5f});
  img_vip_bag = low->addChild(std::move(vip));
  XUI::AddClickEventListener(img_vip_bag.get(), [] {
    // In the king battle and 3v3 scenes a click only shows a hint and the VIP view stays closed.
    const bool cross_scene = CrossKingBattleCtrl::Instance &&
                             (CrossKingBattleCtrl::Instance->IsInKingBattleScene() || CrossKingBattleCtrl::Instance->IsIn3v3Scene());
    if (cross_scene) {
      if (SystemHint::Instance && Language::Instance)
        SystemHint::Instance->FloatingLabel(Language::Instance->TextAt({"CrossKingBattle", "NotOpenRoleNewViewTip"}));
      return;
    }
    if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::Vip, TabIndex::Find("vip_welfare"));
  });
  auto card = XUI::CreateImageView(210, kEntryY, ResPath::GetMainui("icon_vip_free"), true);
  card->setAnchorPoint({0.5f, 0.5f});
  vip_card = low->addChild(std::move(card));
  XUI::AddClickEventListener(vip_card.get(), [] {
    // The controller picks the page to open; without it the view opens at index 1.
    if (ViewManager::Instance)
      ViewManager::Instance->Open(kVipFree, VipFreeCtrl::Instance ? VipFreeCtrl::Instance->GetShowIndex() : 1);
  });

  // A layout is placed by its corner and the icons by their centre, so half the size is taken off.
  // With 30, -34 and size 70 the corner is at -5, -69 and the star is centred at 30, -34, level
  // with the VIP icon.
  auto star = XUI::CreateLayout(kVipNear - kEntrySize / 2, kEntryY - kEntrySize / 2, kEntrySize, kEntrySize);
  star->setTouchEnabled(true);
  auto badge = XUI::CreateImageView(kEntrySize / 2, kEntrySize - 10, ResPath::GetMainui("remind_bg_1"));
  badge->setAnchorPoint({0.5f, 0.5f});
  star->addChild(std::move(badge), 1);
  auto badge_text = XUI::CreateText(kEntrySize / 2, kEntrySize - 10, 60, 18, TextHAlign::Center, "", 14);
  badge_text->setAnchorPoint({0.5f, 0.5f});
  star->addChild(std::move(badge_text), 2);
  auto star_icon = XUI::CreateImageView(kEntrySize / 2, kEntrySize / 2, ResPath::GetMainui("icon_263"));
  star_icon->setAnchorPoint({0.5f, 0.5f});
  star->addChild(std::move(star_icon));
  superLuckyStar_layout = low->addChild(std::move(star));
  XUI::AddClickEventListener(superLuckyStar_layout.get(), [] {
    if (ViewManager::Instance) ViewManager::Instance->Open(kSuperLuckyStar);
  });

  auto first = XUI::CreateLayout(kFirstChargeAt.x, kFirstChargeAt.y, kEntrySize, kEntrySize);
  first->setTouchEnabled(true);
  auto prop = XUI::CreateImageView(kEntrySize / 2, kEntrySize / 2, ResPath::GetMainui("img_prop_bg"));
  prop->setAnchorPoint({0.5f, 0.5f});
  first->addChild(std::move(prop));
  auto first_icon = XUI::CreateImageView(kEntrySize / 2, kEntrySize / 2, ResPath::GetMainui("icon_44"));
  first_icon->setAnchorPoint({0.5f, 0.5f});
  first->addChild(std::move(first_icon), 1);
  // This entry goes into the upper area, while the other three are children of the lower one.
  // SetForceHideView depends on this: hiding the lower area does not affect it.
  first_charge_layout = up->addChild(std::move(first), 5);
  XUI::AddClickEventListener(first_charge_layout.get(), [] {
    if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::ChargeFirst);
  });

  // These calls come last because the first two change the visibility of nodes created above and
  // do nothing while those are null. The class name in front binds a call to this class's own
  // version.
  MainuiHeadBar::flushVip();
  FulshFreeVip();
  MainuiHeadBar::UpdateGuideIconPos();
}

// ---- visibility rules ----

void MainuiHeadBar::SetVipVisible(std::optional<bool> b) { ShowHeadBarVipNode(VipIcon(), b.value_or(false) && !HeadBarVipInCrossServer()); }

void MainuiHeadBar::flushVip() { SetVipVisible(IsFunctionIconOpen(FunctionIconFlag::MonthCard)); }

void MainuiHeadBar::SetFreeVipShow(std::optional<bool> b) { ShowHeadBarVipNode(VipCard(), b.value_or(false) && !HeadBarVipInCrossServer()); }

void MainuiHeadBar::FulshFreeVip() {
  // If the config, the role data or the table row is not available, the card is left as it is and
  // not hidden.
  if (!ConfigManager::Instance || !RoleData::Instance) return;
  auto table = ConfigManager::Instance->GetAutoConfig(table_path::kFunOpen).As<FunOpenTable>();
  if (!table) return;
  auto it = table->funopen_list.find("VipFreeView");
  if (it == table->funopen_list.end()) return;
  // The card appears from the configured level on: with a trigger of 60 it is hidden at 59 and
  // shown at 60.
  SetFreeVipShow(it->second.trigger_param <= RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL));
}

// The star needs three things together: its feature open, the caller's consent and no cross
// server. The VIP icon is moved in the same call so that the two neither overlap nor leave a gap.
void MainuiHeadBar::SetSuperStarVisible(std::optional<bool> b) {
  const bool open = SuperLuckyStarData::Instance && SuperLuckyStarData::Instance->IsOpen();
  const bool show = open && b.value_or(false) && !HeadBarVipInCrossServer();
  ShowHeadBarVipNode(SuperLuckyStar(), show);
  if (Node* vip = VipIcon()) vip->setPositionX(show ? kVipFar : kVipNear);
}

void MainuiHeadBar::OnRefreshChargeFirst() {
  const bool open = ChargeFirstCtrl::Instance && ChargeFirstCtrl::Instance->GetData().IsChargeFirstOpen();
  // Follows the open state alone; SetFirstChargeVisible adds the caller's wish and the cross
  // server test.
  ShowHeadBarVipNode(FirstCharge(), open);
}

void MainuiHeadBar::SetFirstChargeVisible(bool b) {
  const bool open = ChargeFirstCtrl::Instance && ChargeFirstCtrl::Instance->GetData().IsChargeFirstOpen();
  ShowHeadBarVipNode(FirstCharge(), open && b && !HeadBarVipInCrossServer());
}

// ---- animations ----

void MainuiHeadBar::SetFirstChargeEffect(int effect_id) {
  PlayEntryEffect(firstChargeEffect, FirstCharge(), effect_id, 3);
  // Playing the animation also asks for the entry to be shown, but the open state and cross server
  // tests still have the last word.
  SetFirstChargeVisible(true);
}
void MainuiHeadBar::RemoveFirstChareEffect() { RemoveEntryEffect(firstChargeEffect); }
// The entry can carry three animations at once, each in a slot of its own, so one can be removed
// without stopping the others.
void MainuiHeadBar::SetFirstChargeCircle(int effect_id) { PlayEntryEffect(firstChargeCircle, FirstCharge(), effect_id, 4); }
void MainuiHeadBar::RemoveFirstChareCircle() { RemoveEntryEffect(firstChargeCircle); }
void MainuiHeadBar::SetFirstChargeEveryDayOnceCircle(int effect_id) {
  PlayEntryEffect(EveryDayOnceCircle, FirstCharge(), effect_id, 5);
}
void MainuiHeadBar::RemoveEveryDayOnceCircle() { RemoveEntryEffect(EveryDayOnceCircle); }
void MainuiHeadBar::SetVipEffect(int effect_id) { PlayEntryEffect(vipEffect, VipIcon(), effect_id, 3); }
void MainuiHeadBar::RemoveVipEffect() { RemoveEntryEffect(vipEffect); }
void MainuiHeadBar::SetSuperLuckyStarEffect(int effect_id) {
  PlayEntryEffect(superLuckyStarEffect, SuperLuckyStar(), effect_id, 3);
  // Besides showing the star if the rules permit, this moves the VIP icon to its matching place.
  SetSuperStarVisible(true);
}
void MainuiHeadBar::RemoveSuperLuckyEffect() { RemoveEntryEffect(superLuckyStarEffect); }

// ---- protocol calls ----

void MainuiHeadBar::RecordShowMenu() {
  // Reads what is on screen at this moment, not what the rules would allow. ResetShowState uses
  // these values later.
  bfree_vip = VipCard() && VipCard()->isVisible();
  bVip_Bag = VipIcon() && VipIcon()->isVisible();
  bsuperLuckyStar_layout = SuperLuckyStar() && SuperLuckyStar()->isVisible();
}

void MainuiHeadBar::SimplifyMode(bool is_record) {
  // Has to run before the entries are hidden, otherwise it would record all three as hidden. Pass
  // false to keep an earlier record, for example when simplifying again while they are already
  // hidden.
  if (is_record) RecordShowMenu();
  SetVipVisible(false);
  SetFreeVipShow(false);
  SetSuperStarVisible(false);
}

// Restores through the setters and not on the nodes directly, so an entry recorded as visible
// stays hidden if the player has since moved to a cross server. Without an earlier RecordShowMenu
// there is no fresh state to restore.
void MainuiHeadBar::ResetShowState() {
  SetFreeVipShow(bfree_vip);
  SetVipVisible(bVip_Bag);
  SetSuperStarVisible(bsuperLuckyStar_layout);
}

void MainuiHeadBar::SetForceHideView(bool force_hide) {
  // The VIP icon and the free card are children of this area, so they disappear with it while
  // their own visibility flags stay as they were.
  if (mt_layout_mainrole_bottom) mt_layout_mainrole_bottom->setVisible(!force_hide);
  ShowHeadBarVipNode(SuperLuckyStar(), !force_hide);
}

void MainuiHeadBar::SetFubenShieldVisibleThree(bool is_visible) {
  // While the month card flag is closed the VIP icon is left alone, so this call cannot bring up
  // an icon that is not open yet.
  if (IsFunctionIconOpen(FunctionIconFlag::MonthCard)) SetVipVisible(is_visible);
  SetSuperStarVisible(is_visible);
}

void MainuiHeadBar::OnRoleOtherAttrChange(OTHER_OBJ_ATTR key, int64_t, int64_t) {
  // Only the icon flags decide which entries are open, so changes of other attributes are ignored.
  if (key != OTHER_OBJ_ATTR::ACTOR_ICON_OPEN_FLAG) return;
  MainuiHeadBar::flushVip();
  SetSuperStarVisible();
}

// ---- first-recharge tip ----

std::string MainuiHeadBar::ChargeTipKey() {
  const AgentAdapter& agent = AgentAdapter::Get();
  // GetPlatName is a callable that may be unset, so it is tested before it is called.
  const std::string plat = agent.GetPlatName ? agent.GetPlatName() : "";
  const int64_t id = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ENTITY_ID) : 0;
  // Platform name and role id make the key, so each role has its own count. Platform abc and id 42
  // give abccharge_open_flag42. Changing the format would make existing counts unreachable.
  return plat + "charge_open_flag" + std::to_string(id);
}

// Decides whether the first-recharge tip is opened or closed. Outside the trial ladder the tip
// needs a listed scene, no recharge so far and a stored count of at most 1.
void MainuiHeadBar::UpdateGuideIconPos() {
  const int charged = ChargeFirstCtrl::Instance ? ChargeFirstCtrl::Instance->GetData().GetChargeFlags() : 0;
  const int fb_id = Scene::Instance ? Scene::Instance->GetCurFbId() : 0;
  const auto& list = Config.ShowCardMap;
  const bool in_list = std::find(list.begin(), list.end(), fb_id) != list.end();
  const std::string key = ChargeTipKey();
  const ShareValue stored = PlatformAdapter::GetShareValueByKey(key);
  // The stored number may come back as an integer or as a double. Any other content leaves the
  // count unset, which is treated as not shown yet.
  std::optional<int64_t> count;
  if (const int64_t* n = std::get_if<int64_t>(&stored)) count = *n;
  else if (const double* d = std::get_if<double>(&stored)) count = static_cast<int64_t>(*d);
  // With nothing stored the tip opens and saves 1, the next time it opens and saves 2, and after
  // that the count blocks it. So outside the ladder it opens by itself twice at most.
  bool show = (!count || *count <= 1) && in_list && charged == 0;
  LilianData* lilian = LilianCtrl::Instance ? LilianCtrl::Instance->GetData() : nullptr;
  if (lilian && lilian->IsInLilianFuben(fb_id)) {
    // On the trial ladder the listed floors show the tip every time; the counter plays no part.
    auto it = Config.ShouldShowTip.find(lilian->GetCurCheckIndex() + 1);
    show = it != Config.ShouldShowTip.end() && it->second && charged == 0;
  }
  // Leaves before the count is saved, so a tip that could not be opened is not counted as shown.
  if (!TipsCtrl::Instance) return;
  if (show) {
    TipsCtrl::Instance->OpenFirstChargeTips();
    // Openings on the ladder raise the count too, so they use up the openings left for the listed
    // scenes outside it.
    PlatformAdapter::SaveShareValue(key, count.value_or(0) + 1);
  } else {
    TipsCtrl::Instance->CloseFirstChargeTips();
  }
}

// ---- red-dot marks ----

void MainuiHeadBar::HeadbarRemindGroupChange(const std::string& group_name, int num) {
  if (group_name == kVipView || group_name == kRoleView) {
    // The index operator adds an empty slot the first time a group reports. The reference lets the
    // code below store or clear the mark directly in the list.
    NodeRef& mark = remind_flag_list[group_name];
    // Only the change from no mark to a positive number creates one, so going from 2 to 5 does
    // nothing.
    if (num > 0 && !mark.get()) {
      if (group_name == kVipView) {
        Node* vip = VipIcon();
        if (vip) {
          const Size s = vip->getContentSize();
          // Placed 10 in from the far edges of the icon, so the mark follows the size of its
          // picture.
          mark = CommonFunc::CreateRemindEffect(vip, kMarkZ, s.width - 10, s.height - 10);
        }
        SetVipEffect(530);
      } else {
        mark = CommonFunc::CreateRemindEffect(img_mainrole_head.get(), kMarkZ, 150, 35, 67);
      }
    } else if (num <= 0 && mark.get()) {
      // The slot is cleared only when the removal reports success. Otherwise the mark stays known,
      // and the next report of 0 tries again.
      if (CommonFunc::RemonveRemindEffect(mark.get())) mark.reset();
      // The VIP icon's animation goes when either group falls to 0.
      RemoveVipEffect();
    }
    return;
  }
  if (group_name == kVipFreeGroup) {
    // Unlike the marks above, this one is created once, even if the first number is 0, and from
    // then on is only shown or hidden.
    if (!icon_effect.get()) icon_effect = CommonFunc::CreateRemindEffect(VipCard(), kMarkZ, 60, 50);
    ShowHeadBarVipNode(icon_effect.get(), num > 0);
  }
}

void MainuiHeadBar::UpdataFreeIcon() {
  const int day = OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0;
  const int64_t open_day = Language::Instance ? Language::Instance->IntAt({"VipFreeSystem", "IconOpenDay"}, 0) : 0;
  // Appears from the configured day on: with 3 configured, day 2 does nothing and day 3 creates
  // it. The slot test keeps repeated calls from stacking a second effect on the card.
  if (day >= open_day && !svip_effect.get()) svip_effect = CommonFunc::CreateRemindEffect(VipCard(), 99, 30, 30, 271);
}

// ---- hooks of the features below the HUD ----

void MainuiHeadBar::InstallHooks() {
  // The controller reaches the head bar only through this shared table of callbacks, so it needs
  // no pointer to it. Each callback captures this head bar, so RemoveHooks has to run before the
  // object is destroyed.
  ChargeFirstCtrl::HeadBarHooks& h = ChargeFirstCtrl::head_bar;
  h.SetFirstChargeEffect = [this](int id) { SetFirstChargeEffect(id); };
  h.SetFirstChargeCircle = [this](int id) { SetFirstChargeCircle(id); };
  h.SetFirstChargeEveryDayOnceCircle = [this](int id) { SetFirstChargeEveryDayOnceCircle(id); };
  h.RemoveFirstChareEffect = [this] { RemoveFirstChareEffect(); };
  h.RemoveFirstChareCircle = [this] { RemoveFirstChareCircle(); };
  h.RemoveEveryDayOnceCircle = [this] { RemoveEveryDayOnceCircle(); };
  h.UpdateGuideIconPos = [this] { UpdateGuideIconPos(); };
}

void MainuiHeadBar::RemoveHooks() {
  // Assigning a fresh value drops all the callbacks at once, and with them the captured pointers
  // to this head bar.
  ChargeFirstCtrl::head_bar = {};
}
