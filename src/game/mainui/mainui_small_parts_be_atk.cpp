// MainuiSmallParts: the icon of a player who attacks the main role. A counted hit shows the
// attacker's icon (one at a time); it goes 3 s after the attacker's last counted hit, when the
// attacker leaves the scene, or on a tap, which sets an attack mode under which the attacker
// can be fought and selects the attacker. After a removal no icon comes for 3 s.
#include "game/mainui/be_attack_icon.h"
#include "game/mainui/mainui_small_parts.h"

#include "game/common/attack_mode.h"
#include "game/common/frame_time.h"
#include "game/common/res_path.h"
#include "game/common/res_path_anim.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_multi_layout.h"
#include "game/scene/main_role.h"
#include "game/scene/scene.h"
#include "game/society/society_data.h"
#include "platform/scene/actions.h"
#include "runtime/event_system.h"
#include "runtime/event_types.h"
#include "runtime/models/game_vo_manager.h"
#include "runtime/models/role_data.h"
#include "runtime/status.h"
#include "runtime/ui/avatar_manager.h"
#include "runtime/ui/xui.h"

namespace {
// Times are seconds of Status::NowTime. The quiet time and the own-attack window are tested with
// <=, the hit timeout with >, so at exactly 3 s a hit is still ignored and a shown icon still
// stays.
constexpr double kQuietAfterRemove = 3;
constexpr double kOwnAttackWindow = 2;
constexpr double kHitTimeout = 3;
constexpr double kCheckInterval = 1;
constexpr double kSelectDelay = 0.3;
constexpr float kIconRightOffset = 375;
constexpr float kIconY = 250;

// Falls back to the main role's vo while there is no RoleData, and to 0 with neither. The tap
// handler reads 0 as "no guild" or "no camp".
int64_t MainRoleAttr(OBJ_ATTR key) {
  if (RoleData::Instance) return RoleData::Instance->GetAttr(key);
  return GameVoManager::Instance ? GameVoManager::Instance->GetMainRoleVo()[key] : 0;
}
}  // namespace

// ---- the icon

BeAttackIcon::BeAttackIcon() {
  // own_ owns the whole widget tree only until CreateBeAttackedIcon takes it with TakeView;
  // afterwards the icon reaches its nodes through the NodeRefs filled here.
  own_ = XUI::CreateLayout(0, 0, kSize, kSize);
  own_->setTouchEnabled(true);
  view_ = NodeRef(own_.get());
  const std::string cell = ResPath::GetCommon("cell_105");
  bg_ = NodeRef(own_->addChild(XUI::CreateImageView(kSize / 2, kSize / 2, cell)));
  auto portrait = XUI::CreateImageView(kSize / 2, kSize / 2, cell);
  portrait->setScale(kPortraitScale);
  portrait_ = NodeRef(own_->addChild(std::move(portrait)));
  // Anchored by its lower-right corner at (kSize, 0), so the pulse grows and shrinks the badge
  // towards the icon's inside while that corner stays put.
  auto badge = XUI::CreateImageView(kSize, 0, ResPath::GetMainui("be_atked_icon"));
  badge->setAnchorPoint({1, 0});
  badge->setScale(kBadgeScale);
  badge->runAction(RepeatForever::create(
      Sequence::make(ScaleTo::create(kPulseTime, kBadgePulse), ScaleTo::create(kPulseTime, kBadgeScale))));
  badge_ = NodeRef(own_->addChild(std::move(badge)));
  const AnimRes eff = ResPath::GetEffectAnimPath(kEffect);
  auto anim = XUI::CreateAnimateSprite(eff.path, eff.name, AnimateSprite::kEndlessLoops, FrameTime::Effect);
  anim->setPosition(kSize / 2, kSize / 2);
  anim->setScale(kEffectScale);
  effect_ = NodeRef(own_->addChild(std::move(anim), 100));
}

BeAttackIcon::~BeAttackIcon() {
  if (AvatarManager::Instance) AvatarManager::Instance->CancelUpdateAvatar(portrait_.get());
}

void BeAttackIcon::SetData(int64_t id, int prof) {
  role_id = id;
  if (AvatarManager::Instance) AvatarManager::Instance->UpdateAvatarImg(portrait_.get(), id, prof, false);
}

// ---- the part

void MainuiSmallParts::InitBeAtked() {
  // A removal time of 0 stands for no removal yet: with NowTime at 100 the quiet test sees 100 - 0
  // > 3 and lets the first hit through.
  be_attacked_icon.reset();
  be_attacked_time = 0;
  remove_attacked_icon_time = 0;
  be_attakced_update_t.Reset();
}

void MainuiSmallParts::DeleteBeAtk() { RemoveBeAttackedIcon(); }

void MainuiSmallParts::CreateBeAttackedIcon(int64_t role_id, int prof) {
  const double now = Status::NowTime;
  if (role_id == 0) return;
  // After a removal at 10.0 a hit at 12.5 is dropped and one at 13.1 counts.
  if (now - remove_attacked_icon_time <= kQuietAfterRemove) return;
  MainRole* role = SceneCtrlEntry::Instance ? SceneCtrlEntry::Instance->GetMainRole() : nullptr;
  // Leaving here also skips the refresh at the end, so hits taken within 2 s of the main role's
  // own attack do not prolong an icon that already shows.
  if (role && now - role->GetLaskAtkTime() <= kOwnAttackWindow) return;
  if (!be_attacked_icon) {
    // Tested before the icon is made: without a layout be_attacked_icon stays empty and the next
    // hit tries again.
    Layout* effects = mt_layout_root ? mt_layout_root->EffectLayout() : nullptr;
    if (!effects) return;
    be_attacked_icon = std::make_unique<BeAttackIcon>();
    be_attacked_icon->SetData(role_id, prof);
    be_attakced_update_t = ScopedQuest(GlobalTimerQuest::AddRunQuest([this] { UpdateBeAttackedIcon(); }, kCheckInterval));
    // From here the effect layout is to own the widget, and the icon object keeps only its
    // reference to it. That is why RemoveBeAttackedIcon has to detach the view itself.
    std::unique_ptr<Layout> view = be_attacked_icon->TakeView();
    XUI::AddClickEventListener(view.get(), [this] { ClickBeAttackedIconHandler(); });
    view->setPosition(MainuiScreenSize().width - kIconRightOffset, kIconY);
    effects->addChild(std::move(view));
  }
  // Only the shown attacker's hits renew the time. While A's icon shows, a hit by B neither
  // replaces it nor keeps it longer.
  if (be_attacked_icon->GetRoleId() == role_id) be_attacked_time = now;
}

void MainuiSmallParts::UpdateBeAttackedIcon() {
  if (!be_attacked_icon) return;
  const bool gone = !Scene::Instance || !Scene::Instance->GetObjectByRoleId(be_attacked_icon->GetRoleId());
  // Tested once per check, so the removal falls on the first check past the limit: after a last
  // hit at 10.0, a check at 12.9 keeps the icon and the one at 13.9 removes it.
  if (gone || Status::NowTime - be_attacked_time > kHitTimeout) RemoveBeAttackedIcon();
}

void MainuiSmallParts::RemoveBeAttackedIcon() {
  if (be_attacked_icon) {
    // Detached first, because the view is found through the icon object that the next line
    // destroys.
    if (Layout* v = be_attacked_icon->GetView()) v->removeFromParent();
    be_attacked_icon.reset();
  }
  // Stamped even when no icon was showing, so such a call starts the quiet time too.
  remove_attacked_icon_time = Status::NowTime;
  be_attakced_update_t.Reset();
}

void MainuiSmallParts::ClickBeAttackedIconHandler() {
  if (!be_attacked_icon) return;
  const int64_t role_id = be_attacked_icon->GetRoleId();
  SceneObj* target = Scene::Instance ? Scene::Instance->GetObjectByRoleId(role_id) : nullptr;
  // This handler runs from a listener on the icon's own view, so the removal is left to a
  // zero-delay timer instead of taking the view away in mid-tap. It is set before the target test:
  // the icon goes even if the attacker is no longer in the scene.
  be_atk_remove_t = ScopedQuest(GlobalTimerQuest::AddDelayTimer([this] { RemoveBeAttackedIcon(); }, 0));
  if (!target) return;
  const int present = static_cast<int>(MainRoleAttr(OBJ_ATTR::ACTOR_PK_MODE));
  int mode = GameEnum::ATTACK_MODE_ALL;
  const int scene_type = SceneCtrlEntry::GetSceneType();
  // In these two scene types no mode is picked or sent. mode stays ATTACK_MODE_ALL and only
  // decides between selecting at once and selecting after the delay.
  if (scene_type != SceneType::GongChengZhan && scene_type != SceneType::XianMengzhan) {
    const SceneObjVo& vo = target->GetVo();
    const int64_t my_guild = MainRoleAttr(OBJ_ATTR::ACTOR_GUILD_ID);
    const int64_t my_camp = MainRoleAttr(OBJ_ATTR::ACTOR_CAMP);
    const bool team_mate = SocietyData::Instance && SocietyData::Instance->IsTeamMember(role_id);
    // The present mode is kept if it already allows fighting this player; otherwise
    // ATTACK_MODE_ALL stands. In guild mode with own guild 7, an attacker of guild 9 keeps guild
    // mode, while one of guild 7, or an own guild of 0, gives ATTACK_MODE_ALL.
    if (present == GameEnum::ATTACK_MODE_TEAM && !team_mate) mode = GameEnum::ATTACK_MODE_TEAM;
    else if (present == GameEnum::ATTACK_MODE_GUILD && vo.guild_id != my_guild && my_guild != 0)
      mode = GameEnum::ATTACK_MODE_GUILD;
    else if (present == GameEnum::ATTACK_MODE_CAMP && vo.camp != my_camp && my_camp != 0)
      mode = GameEnum::ATTACK_MODE_CAMP;
    else if (present == GameEnum::ATTACK_MODE_NAMECOLOR && vo.name_color > EvilColorList::NAME_COLOR_WHITE)
      mode = GameEnum::ATTACK_MODE_NAMECOLOR;
    if (MainuiCtrl::Instance) MainuiCtrl::Instance->SendSetAttackMode(mode);
  }
  // No mode change to wait for, so the target found above can be used directly.
  if (mode == present) {
    DoAttackOnBeAttacked(target);
    return;
  }
  // The attacker is looked up again when the mode has had its time to change.
  be_atk_select_t = ScopedQuest(GlobalTimerQuest::AddDelayTimer(
      [role_id] {
        // The timer holds the role id and no object pointer, since the attacker may leave during
        // the 0.3 s; then the lookup gives null and nothing is selected.
        if (SceneObj* obj = Scene::Instance ? Scene::Instance->GetObjectByRoleId(role_id) : nullptr)
          DoAttackOnBeAttacked(obj);
      },
      kSelectDelay));
}

void MainuiSmallParts::DoAttackOnBeAttacked(SceneObj* target_obj) {
  // Only announces the selection as an event; no attack is started here.
  GlobalEventSystem::Fire(ObjectEventType::BE_SELECT, target_obj, std::string());
}
