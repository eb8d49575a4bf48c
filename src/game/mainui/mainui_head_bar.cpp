/*
 * Builds and drives the main role's head area in the HUD's top left corner: portrait, frame,
 * level, HP and second bar, power number and their effects. The constructor subscribes to login,
 * object, scene and attribute changes; Init then creates the areas and their widgets; setters and
 * handlers write into those widgets. Pictures and texts go to separate layers of the same area, so
 * a picture and its text share coordinates without sharing a parent. Power changes also use
 * SceneText::CapabilityEffect, whose comparison value lives outside this class. DeleteMe ends
 * timers, subscriptions and the avatar request before the destructor takes the areas off the
 * screen.
 */
#include "game/mainui/mainui_head_bar.h"

#include <algorithm>

#include "base/format.h"
#include "config/core/config_global.h"
#include "core/core_consts.h"
#include "game/common/alert.h"
#include "game/common/color_tables.h"
#include "game/common/dev_access.h"
#include "game/common/res_path.h"
#include "game/common/xui_base_view.h"
#include "game/fight/scene_text.h"
#include "game/mainui/mainui_multi_layout.h"
#include "platform/scene/stand_in.h"
#include "runtime/event_types.h"
#include "runtime/ui/avatar_manager.h"
#include "runtime/ui/bubble_board.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/role_head_cell.h"
#include "runtime/ui/xui.h"

namespace {

constexpr float kAreaW = 380, kAreaH = 140;
constexpr Vec2 kHeadCentre{60, 70};
// What the head's pictures stand in at when they have no art: the portrait and its frame fill
// the head's circle, the level badge holds its number, the power icon sits before its digits.
constexpr Size kPortrait{84, 84};
constexpr Size kLevelBadge{40, 22};
constexpr Size kPowerIcon{28, 28};
constexpr Vec2 kHpBarPos{124, 86};
constexpr Vec2 kNgBarPos{124, 68};
constexpr double kEffectFrameTime = 0.17;
constexpr int kLowHpEffect = 3051;
constexpr int kAddHpEffect = 3045;
constexpr double kComparisonDelay = 2;
constexpr double kPowerDelay = 0.5;

// Gives 0 without role data, so callers cannot tell that case from an attribute that really is 0.
int64_t Attr(OBJ_ATTR key) { return RoleData::Instance ? RoleData::Instance->GetAttr(key) : 0; }

// Bars and their texts: a maximum of 0 or less counts as 1, the value is capped at it, and the
// text shows one decimal unless the bar is full.
void SetBar(LoadingBar* bar, Label* text, int64_t value, int64_t max) {
  // Keeps the division below defined before the role's attributes have arrived.
  if (max <= 0) max = 1;
  value = std::min(value, max);
  const double percent = 100.0 * static_cast<double>(value) / static_cast<double>(max);
  if (bar) bar->setPercent(static_cast<float>(percent));
  // The test is on the values, not the rounded percent: 9999 of 10000 shows "100.0%", and only a
  // full bar shows "100%".
  if (text) text->setString(value == max ? FormatText("%d%%", 100) : FormatText("%.1f%%", percent));
}

}  // namespace

MainuiHeadBar::MainuiHeadBar(MainuiView* view) : view_(view) {
  // The subscriptions start before Init has created any widget, so a handler bound here has to
  // cope with widgets that are still null.
  events_.emplace_back(GlobalEventSystem::Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] { OnRecvMainRoleInfo(); }));
  events_.emplace_back(GlobalEventSystem::Bind(ObjectEventType::BE_SELECT, [this](SceneObj* obj, const std::string& kind) {
    OnSelectObj(obj, kind);
  }));
  events_.emplace_back(GlobalEventSystem::Bind(ObjectEventType::OBJ_DEAD, [this](SceneObj* obj) { OnObjDead(obj); }));
  events_.emplace_back(GlobalEventSystem::Bind(ObjectEventType::OBJ_DELETE, [this](SceneObj* obj) { OnObjDel(obj); }));
  events_.emplace_back(
      GlobalEventSystem::Bind(ObjectEventType::OBJ_ATTR_CHANGE, [this](SceneObj* obj) { OnObjAttrChange(obj); }));
  events_.emplace_back(
      GlobalEventSystem::Bind(ObjectEventType::OBJ_BUFF_CHANGE, [this](SceneObj* obj) { OnObjBuffChange(obj); }));
  events_.emplace_back(GlobalEventSystem::Bind(SceneEventType::SCENE_CHANGE_COMPLETE,
                                               [this](int, int, int) { OnHeadbarSceneChangeComplete(); }));
  events_.emplace_back(GlobalEventSystem::Bind(OtherEventType::BOSSEVENT_CHANGE, [this] { FlushTwoMonsterLayout(); }));
  // The function objects are kept as members because DeleteMe needs the same pointers to
  // unregister them. If no role data exists at this moment, neither callback is registered.
  if (RoleData::Instance) {
    attr_fn_ = std::make_shared<RoleData::AttrChangeFn>([this](OBJ_ATTR key, int64_t, int64_t) { OnFlushBuffLayout(key); });
    RoleData::Instance->NotifyAttrChange(attr_fn_);
    other_attr_fn_ = std::make_shared<RoleData::OtherAttrChangeFn>(
        [this](OTHER_OBJ_ATTR key, int64_t value, int64_t old_value) { OnRoleOtherAttrChange(key, value, old_value); });
    RoleData::Instance->NotifyOtherAttrChange(other_attr_fn_);
  }
  InstallHooks();
}

MainuiHeadBar::~MainuiHeadBar() {
  // Comes first because cancelling the avatar request needs the portrait node, which leaves
  // together with its area in the loop below.
  DeleteMe();
  for (auto* area : {&mt_layout_mainrole, &mt_layout_mainrole_bottom, &mt_layout_target, &mt_layout_right_target})
    if (*area) (*area)->removeFromParent();
}

void MainuiHeadBar::DeleteMe() {
  // The destructor calls this again after an explicit call, so the second run must do nothing.
  if (deleted_) return;
  deleted_ = true;
  CancelMainRoleAvatar();
  if (mode_alert) mode_alert->DeleteMe();
  mode_alert.reset();
  // The timer callbacks shown here capture this, so none may outlive the object. Zero is also the
  // mark for "no timer pending", which SetMainRoleCapability tests before it starts one.
  GlobalTimerQuest::CancelQuest(relive_cd_timer);
  relive_cd_timer = 0;
  GlobalTimerQuest::CancelQuest(capability_timer);
  capability_timer = 0;
  GlobalTimerQuest::CancelQuest(lag_timer_);
  lag_timer_ = 0;
  GlobalTimerQuest::CancelQuest(guild_arrow_timer_);
  guild_arrow_timer_ = 0;
  if (RoleData::Instance) {
    if (attr_fn_) RoleData::Instance->UnNotifyAttrChange(attr_fn_);
    if (other_attr_fn_) RoleData::Instance->UnNotifyOtherAttrChange(other_attr_fn_);
  }
  // The bound handlers use the members released below, so the bindings go first.
  events_.clear();
  RemoveHooks();
  monster_tip_bubble.reset();
  otherrole_head.reset();
  buff_item_list.clear();
  cur_buff_item = nullptr;
  atk_mode_item_list.clear();
}

// ---- construction of the widgets ----

void MainuiHeadBar::Init(MainuiMultiLayout& root) {
  const Size screen = MainuiScreenSize();
  // The y axis runs upwards: an anchor of {0, 1} at y = screen.height hangs the area from the top
  // left corner.
  mt_layout_mainrole = MainuiMultiLayout::CreateMultiLayout(0, screen.height, {0, 1}, {kAreaW, kAreaH}, &root);
  mt_layout_mainrole_bottom = MainuiMultiLayout::CreateMultiLayout(0, screen.height, {0, 1}, {kAreaW, kAreaH}, &root, 1);
  BuildMainRoleHead();
  BuildVipEntries();
  BuildBuffButton();
  BuildAtkModeButton();
  mt_layout_target =
      MainuiMultiLayout::CreateMultiLayout(screen.width / 2, screen.height, {0.5f, 1}, {420, 110}, &root);
  mt_layout_right_target =
      MainuiMultiLayout::CreateMultiLayout(screen.width, screen.height - 160, {1, 1}, {300, 120}, &root);
  BuildTargetHeads();
  // Runs last because the two left areas must exist: they were created at x 0 and get their notch
  // offset here.
  RefreshAdaptNotchPos(true);
}

void MainuiHeadBar::BuildMainRoleHead() {
  Layout* tex = mt_layout_mainrole->TextureLayout();
  Layout* text = mt_layout_mainrole->TextLayout();
  // Every widget below goes into one of these two layers, so without both the head is not built at
  // all and the accessors further down return null.
  if (!tex || !text) return;
  auto bg = XUI::CreateImageView(10, 20, ResPath::GetMainui("head_bg"), true);
  bg->setAnchorPoint({0, 0});
  bg->setContentSize({kHeadSize, kHeadSize});
  bg->setName("head_bg");
  img_head_bg = tex->addChild(std::move(bg));
  // The background is the click target for the whole head, and OnGetUiNode hands out the same node
  // as the role icon.
  XUI::AddClickEventListener(img_head_bg.get(), [this] { OnClickHead(); });

  DeclareStandInSize(ResPath::GetMainui("level_bg"), kLevelBadge);
  auto badge = XUI::CreateImageView(100, 26, ResPath::GetMainui("level_bg"));
  badge->setAnchorPoint({0.5f, 0.5f});
  tex->addChild(std::move(badge), 3);
  // The number has the badge's centre, 100 and 26, but lies in the text layer, so moving one means
  // moving the other.
  auto level = XUI::CreateText(100, 26, 40, 18, TextHAlign::Center, "", 14);
  level->setAnchorPoint({0.5f, 0.5f});
  label_mainrole_level = text->addChild(std::move(level));

  // The avatar keeps the size the portrait has when it changes the picture.
  DeclareStandInSize(ResPath::GetMainui("big_1_0"), kPortrait);
  auto portrait = XUI::CreateImageView(kHeadCentre.x, kHeadCentre.y, ResPath::GetMainui("big_1_0"));
  portrait->setAnchorPoint({0.5f, 0.5f});
  // Depth within the picture layer is portrait 1, frame 2, badge 3: the frame covers the
  // portrait's edge and the badge stays on top of both.
  img_mainrole_head = tex->addChild(std::move(portrait), 1);
  // Starts without a picture; ChangeMainRoleIcon loads the one for the role's frame id.
  auto frame = XUI::CreateImageView(kHeadCentre.x, kHeadCentre.y, "");
  frame->setAnchorPoint({0.5f, 0.5f});
  img_mainrole_zs = tex->addChild(std::move(frame), 2);
  // Can run only now, since it fills the frame and colours the level label, both created above.
  ChangeMainRoleIcon();

  auto relive = XUI::CreateText(124, 0, 250, 21, TextHAlign::Left, "", 18);
  relive->setAnchorPoint({0, 0});
  const C3b cd = COLOR3B.COLOR_07CDFF;
  relive->setTextColor(Color4B{cd.r, cd.g, cd.b, 255});
  label_fuhuo_cd = text->addChild(std::move(relive));

  DeclareStandInSize(ResPath::GetMainui("zhanli"), kPowerIcon);
  auto power_icon = XUI::CreateImageView(124, 112, ResPath::GetMainui("zhanli"));
  power_icon->setAnchorPoint({0, 0.5f});
  tex->addChild(std::move(power_icon));
  number_zhanli = std::make_unique<NumberBar>();
  number_zhanli->SetRootPath(ResPath::GetFUINumberRoot() + "main_new_");
  number_zhanli->SetSpace(-1);
  // The layer takes ownership of the digits' view, while number_zhanli stays here to change the
  // number through SetNumber.
  if (auto view = number_zhanli->TakeView()) {
    view->setPosition(170, 112);
    text->addChild(std::move(view));
  }

  auto hp = XUI::CreateLoadingBar(kHpBarPos.x, kHpBarPos.y, ResPath::GetMainui("main_role_hp"), 100);
  hp->setAnchorPoint({0, 0.5f});
  mainrole_hpbar = tex->addChild(std::move(hp));
  // The bar is anchored at its left edge and the text at its middle: centre 124 + 90 = 214 with
  // width 180 makes the text run from 124 to 304, starting where the bar does. The second bar's
  // text follows the same rule.
  auto hp_text = XUI::CreateText(kHpBarPos.x + 90, kHpBarPos.y, 180, 16, TextHAlign::Center, "", 14);
  hp_text->setAnchorPoint({0.5f, 0.5f});
  mainrole_text_hp = text->addChild(std::move(hp_text));
  auto ng = XUI::CreateLoadingBar(kNgBarPos.x, kNgBarPos.y, ResPath::GetMainui("main_role_ng"), 100);
  ng->setAnchorPoint({0, 0.5f});
  mainrole_ngbar = tex->addChild(std::move(ng));
  auto ng_text = XUI::CreateText(kNgBarPos.x + 90, kNgBarPos.y, 180, 16, TextHAlign::Center, "", 14);
  ng_text->setAnchorPoint({0.5f, 0.5f});
  mainrole_text_ng = text->addChild(std::move(ng_text));
}

// ---- HUD part protocol ----

void MainuiHeadBar::RefreshAdaptNotchPos(bool /*is_normal_view*/) {
  // Both left areas get the same x so that they stay on top of each other; the two target areas
  // are not moved.
  const float x = GetAdaptNotchUIOff(Config.MainUIOffDir.Left);
  if (mt_layout_mainrole) mt_layout_mainrole->setPositionX(x);
  if (mt_layout_mainrole_bottom) mt_layout_mainrole_bottom->setPositionX(x);
}

std::pair<Node*, bool> MainuiHeadBar::OnGetUiNode(const std::string& node_name) {
  if (node_name == kRoleIcon) return {img_head_bg.get(), img_head_bg.get() != nullptr};
  // The flag is true even while the card is null, so a caller must test the node too. The role
  // icon's flag, by contrast, is true only when its node exists.
  if (node_name == kMainuiVipFree) return {vip_card.get(), true};
  return {nullptr, false};
}

void MainuiHeadBar::OnClickHead() {
  if (click_head_callback) click_head_callback();
}

void MainuiHeadBar::OnRecvMainRoleInfo() {
  MainuiHeadBar::SetAttackMode(static_cast<int>(Attr(OBJ_ATTR::ACTOR_PK_MODE)));
  // Needs both conditions: level 3 hides the button, and level 4 shows it only where the developer
  // tools are enabled.
  if (Node* gm = btn_gm.get()) gm->setVisible(Attr(OBJ_ATTR::ACTOR_GM_LEVEL) > 3 && DevToolsEnabled());
  MainuiHeadBar::flushVip();
  FulshFreeVip();
}

// ---- main role's head ----

Node* MainuiHeadBar::GetMainRoleBtn() const { return img_head_bg.get(); }
// These accessors give null while a widget does not exist, so their callers test the result each
// time.
ImageView* MainuiHeadBar::HeadImg() const { return img_mainrole_head.as<ImageView>(); }
Label* MainuiHeadBar::LevelLabel() const { return label_mainrole_level.as<Label>(); }
Label* MainuiHeadBar::HpText() const { return mainrole_text_hp.as<Label>(); }
Label* MainuiHeadBar::NgText() const { return mainrole_text_ng.as<Label>(); }
LoadingBar* MainuiHeadBar::HpBar() const { return mainrole_hpbar.as<LoadingBar>(); }
LoadingBar* MainuiHeadBar::NgBar() const { return mainrole_ngbar.as<LoadingBar>(); }
ImageView* MainuiHeadBar::HeadFrame() const { return img_mainrole_zs.as<ImageView>(); }
AnimateSprite* MainuiHeadBar::LowHpEffect() const { return low_hp_tip_effect.as<AnimateSprite>(); }
AnimateSprite* MainuiHeadBar::AddHpEffect() const { return add_hp_effect.as<AnimateSprite>(); }

void MainuiHeadBar::SetMainRoleLevel(int64_t level) {
  if (Label* l = LevelLabel()) l->setString(FormatText("%d", level));
}

void MainuiHeadBar::SetMainRoleHp(int64_t hp, int64_t max_hp) { SetBar(HpBar(), HpText(), hp, max_hp); }

void MainuiHeadBar::SetMainRoleNg(int64_t value, int64_t max) { SetBar(NgBar(), NgText(), value, max); }

void MainuiHeadBar::SetMainRoleCapability(uint64_t power) {
  if (number_zhanli) number_zhanli->SetNumber(static_cast<int64_t>(power));
  // Kept up to date on every call, because the delayed effect reads this member when it fires and
  // not the value that started the timer.
  last_capability = power;
  using SceneText::CapabilityEffect;
  if (CapabilityEffect::old_role_capability < 0) {
    // No comparison value yet: this one stands in, and 2 s later the role's own power (once the
    // attributes have settled) becomes the value later changes are shown against.
    CapabilityEffect::old_role_capability = static_cast<int64_t>(power);
    if (capability_timer == 0 && GlobalTimerQuest::Instance)
      capability_timer = GlobalTimerQuest::AddDelayTimer(
          [this] {
            const int64_t now = Attr(OBJ_ATTR::ACTOR_BATTLE_POWER);
            if (now != 0) CapabilityEffect::old_role_capability = now;
            capability_timer = 0;
          },
          kComparisonDelay);
    // The first value plays no effect. Changes in the next 2 s play none either, since the pending
    // timer blocks the one below, and they end up in the comparison value.
    return;
  }
  // Changes within half a second merge: if 1200 starts the timer and 1500 follows before it fires,
  // a single effect plays for 1500.
  if (capability_timer == 0 && GlobalTimerQuest::Instance)
    capability_timer = GlobalTimerQuest::AddDelayTimer(
        [this] {
          // Cleared before the effect plays, so the next change can start a new timer.
          capability_timer = 0;
          CapabilityEffect::PlayCapabilityChangeEffect(static_cast<int64_t>(last_capability));
        },
        kPowerDelay);
}

void MainuiHeadBar::UpdateMainRoleAvatar() {
  // The portrait node is what the request is made for and what CancelMainRoleAvatar later cancels
  // by, so without it there is nothing to ask for.
  if (!AvatarManager::Instance || !img_mainrole_head.get()) return;
  AvatarManager::Instance->UpdateAvatarImg(img_mainrole_head.get(), Attr(OBJ_ATTR::ENTITY_ID),
                                           static_cast<int>(Attr(OBJ_ATTR::ACTOR_TRANFER_JOB)), true,
                                           static_cast<int>(Attr(OBJ_ATTR::ACTOR_SEX)));
}

void MainuiHeadBar::CancelMainRoleAvatar() {
  if (AvatarManager::Instance && img_mainrole_head.get()) AvatarManager::Instance->CancelUpdateAvatar(img_mainrole_head.get());
}

void MainuiHeadBar::ChangeMainRoleIcon() {
  const int64_t id = Attr(OBJ_ATTR::PROP_ACTOR_COOL_CHAT_HEAD_ID);
  // A negative id leaves the present frame and level colour alone; 0 is a valid id and loads the
  // picture ending in "_0".
  if (id < 0) return;
  if (auto* frame = HeadFrame()) {
    const std::string path = ResPath::GetFCoolChat(FormatText("big_head_icon_zs_%d", id));
    DeclareStandInSize(path, kPortrait);
    frame->loadTexture(path);
  }
  Label* level = LevelLabel();
  if (!level) return;
  // The special frames: frame 3 draws the level yellow with an outline.
  if (id == 3) {
    const C3b c = COLOR3B.G_Y;
    const C4b o = COLOR4B.OUTLINE;
    level->setTextColor(Color4B{c.r, c.g, c.b, 255});
    level->enableOutline(Color4B{o.r, o.g, o.b, o.a}, XUI::outline_size);
  } else {
    // Undoes the look of frame 3, so a role that changes from frame 3 to another loses the yellow
    // and the outline.
    const C3b c = COLOR3B.WHITE;
    level->setTextColor(Color4B{c.r, c.g, c.b, 255});
    level->disableEffects();
  }
}

void MainuiHeadBar::PlayLowHpTipEffect() {
  // Repeated calls while the warning is on leave the running animation alone instead of setting it
  // again.
  if (is_lowhp_tiping) return;
  auto* eff = LowHpEffect();
  if (!eff) {
    Layout* layer = mt_layout_mainrole ? mt_layout_mainrole->EffectLayout() : nullptr;
    // Returns with the flag still false, so a later call tries again once the layer exists.
    if (!layer) return;
    eff = layer->addChild(AnimateSprite::create(), 1);
    eff->setPosition(kHpBarPos.x - 5, kHpBarPos.y);
    low_hp_tip_effect = eff;
  }
  const AnimRes res = ResPath::GetEffectUiAnimPath(kLowHpEffect);
  eff->setVisible(true);
  // Loops until StopLowHpTipEffect ends it.
  eff->SetAnimation(res.path, res.name, COMMON_CONSTS::MAX_LOOPS, kEffectFrameTime);
  is_lowhp_tiping = true;
}

void MainuiHeadBar::StopLowHpTipEffect() {
  if (!is_lowhp_tiping) return;
  if (auto* eff = LowHpEffect()) {
    eff->Stop();
    // The sprite is hidden and kept for the next warning. The flag is cleared below even if the
    // sprite is gone, so that the warning can start again.
    eff->setVisible(false);
  }
  is_lowhp_tiping = false;
}

void MainuiHeadBar::PlayAddHpEffect() {
  // The sprite is created at first use and then reused, one depth above the low HP effect.
  auto* eff = AddHpEffect();
  if (!eff) {
    Layout* layer = mt_layout_mainrole ? mt_layout_mainrole->EffectLayout() : nullptr;
    if (!layer) return;
    eff = layer->addChild(AnimateSprite::create(), 2);
    eff->setPosition(kHpBarPos.x, kHpBarPos.y);
    add_hp_effect = eff;
  }
  const AnimRes res = ResPath::GetEffectUiAnimPath(kAddHpEffect);
  eff->setVisible(true);
  // Plays one pass and keeps no flag, so each call sets the animation again.
  eff->SetAnimation(res.path, res.name, 1, kEffectFrameTime);
}

// ---- shared helpers of the entries' animations ----

AnimateSprite* MainuiHeadBar::PlayEntryEffect(NodeRef& slot, Node* owner, int effect_id, int z) {
  // A filled slot is reused as it is: owner and z count only when the sprite is created, and later
  // calls change just the effect. The result is null only when both sprite and owner are missing.
  auto* eff = slot.as<AnimateSprite>();
  if (!eff) {
    if (!owner) return nullptr;
    eff = owner->addChild(AnimateSprite::create(), z);
    const Size s = owner->getContentSize();
    // Centres the sprite in its owner: an owner of 80 by 60 puts it at 40, 30. The position is not
    // updated if the owner changes size later.
    eff->setPosition(s.width / 2, s.height / 2);
    slot = eff;
  }
  const AnimRes res = ResPath::GetEffectUiAnimPath(effect_id);
  eff->setVisible(true);
  eff->SetAnimation(res.path, res.name, COMMON_CONSTS::MAX_LOOPS, kEffectFrameTime);
  return eff;
}

void MainuiHeadBar::RemoveEntryEffect(NodeRef& slot) {
  if (Node* n = slot.get()) n->removeFromParent();
  // An empty slot makes the next PlayEntryEffect create a new sprite, which may then belong to
  // another owner.
  slot.reset();
}
