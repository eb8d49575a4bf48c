// The skill bar's fighting buttons: the common attack's touch and tap, swipe target cycling, the
// auto-battle button and its looks, the nearby-list button, the joint-skill ball and the
// energy ball of the shape-shift skill. The ride and transform buttons are laid out and stay
// hidden.
#include <algorithm>
#include <cmath>

#include "config/text/text_tables.h"
#include "game/common/color_tables.h"
#include "game/common/res_path.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_data.h"
#include "game/mainui/mainui_multi_layout.h"
#include "game/mainui/mainui_near.h"
#include "game/mainui/mainui_skill_bar.h"
#include "game/mainui/mainui_skill_item.h"
#include "game/mainui/mainui_view.h"
#include "game/scene/main_role.h"
#include "game/scene/scene.h"
#include "game/shape_shift/shape_shift_ctrl.h"
#include "game/time/time_ctrl.h"
#include "platform/host/animate_sprite.h"
#include "platform/scene/actions.h"
#include "platform/scene/input.h"
#include "platform/scene/stand_in.h"
#include "runtime/event_types.h"
#include "runtime/game_math.h"
#include "runtime/models/move_cache.h"
#include "runtime/models/obj_attr.h"
#include "runtime/models/game_vo_manager.h"
#include "runtime/models/role_data.h"
#include "runtime/models/skill_data.h"
#include "runtime/status.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/system_hint.h"
#include "runtime/ui/ui_instance_mgr.h"
#include "runtime/ui/xui.h"

namespace {

// What the round buttons and balls stand in at when they have no art.
constexpr Size kRoundButton{64, 64};
constexpr Size kBallFace{70, 70};
constexpr Size kLockBadge{32, 32};

Color3B SkillBarFightRgb(const C3b& c) { return {c.r, c.g, c.b}; }

constexpr double kEffectFrame = 0.17;

MainRole* SkillBarFightRole() { return SceneCtrlEntry::Instance ? SceneCtrlEntry::Instance->GetMainRole() : nullptr; }

// Gives an empty string when the language tables are not up, so the hint or label comes out blank.
std::string SkillBarFightTxt(std::string_view group, std::string_view key) {
  return Language::Instance ? Language::Instance->Text(group, std::string(key)) : std::string();
}

void SkillBarFightTopRightHint(const std::string& text) {
  if (SystemHint::Instance) SystemHint::Instance->FloatingTopRightText(text);
}

// Adds an endlessly looping effect to the parent, which owns it; the returned pointer only borrows
// it. The sprite starts visible, so a caller wanting it off at first hides it. A null parent gives
// null.
AnimateSprite* AddUiEffect(Node* parent, int effect_id, float x, float y, int z = 0, float scale = 1) {
  if (!parent) return nullptr;
  const AnimRes res = ResPath::GetEffectUiAnimPath(effect_id);
  auto sprite = AnimateSprite::create();
  sprite->SetAnimation(res.path, res.name, AnimateSprite::kEndlessLoops, kEffectFrame);
  sprite->setPosition(x, y);
  sprite->setScale(scale);
  return parent->addChild(std::move(sprite), z);
}

// `stand_in` is the size the picture fills, for a picture without art (none: a marker).
Node* AddSkillBarFightImage(Node* parent, std::string_view path, float x, float y, int z = 0, bool touch = false,
               Size stand_in = {}) {
  if (!parent) return nullptr;
  // The size is declared before the image is created, so it is already known for this path at that
  // point. A zero width, the default, declares nothing.
  if (stand_in.width > 0) DeclareStandInSize(path, stand_in);
  auto img = XUI::CreateImageView(x, y, path, touch);
  img->setAnchorPoint({0.5f, 0.5f});
  return parent->addChild(std::move(img), z);
}

double ServerMiniTime() { return TimeCtrl::GetServerMiniTime(); }

// Null when the shape-shift controller is missing or holds no data. The energy ball's methods
// treat that as closed and locked.
ShapeShiftData* ShapeShift() { return ShapeShiftCtrl::Instance ? ShapeShiftCtrl::Instance->data.get() : nullptr; }

}  // namespace

void MainuiSkillBar::CreateFightButtons() {
  Layout* tex = mt_layout_skill_->TextureLayout();
  Layout* eff = mt_layout_skill_->EffectLayout();
  const MainuiIconConfig* cfg = MainuiData::Instance ? MainuiData::Instance->IconConfig() : nullptr;
  // The auto-battle button's x comes from the layout configuration, and without one it is 0. An
  // offset of 33 puts the button at x -33, where its glow effect stands.
  const float offset = cfg ? static_cast<float>(cfg->MainViewAreaInfo.top1.Top1ShowOffsetX) : 0;
  std::weak_ptr<char> alive = life_;
  // The button and its glow are separate nodes on different layers. OnChangeAutoFightEffect
  // switches between them, so the glow starts hidden while the button starts opaque.
  auto_fight_btn_ = AddSkillBarFightImage(tex, ResPath::GetMainui("img_0016"), -offset, 282, 100, true, kRoundButton);
  XUI::AddClickEventListener(auto_fight_btn_.get(), [this, alive] {
    if (!alive.expired()) OnClickAutoFight();
  });
  if (AnimateSprite* e = AddUiEffect(eff, 27, -33, 282, 50, 0.9f)) {
    e->setVisible(false);
    auto_fight_effect_ = e;
  }
  choose_emy_btn_ = AddSkillBarFightImage(tex, ResPath::GetMainui("choose_emy"), -37, 28, 110, true, kRoundButton);
  XUI::AddClickEventListener(choose_emy_btn_.get(), [this, alive] {
    if (!alive.expired()) OnClickChooseEnemy();
  });
  ride_btn_ = AddSkillBarFightImage(tex, ResPath::GetMainui("upRideImg"), -285, 200, 100, true, kRoundButton);
  XUI::AddClickEventListener(ride_btn_.get(), [this, alive] {
    if (!alive.expired()) OnClickRide();
  });
  transform_btn_ = AddSkillBarFightImage(shelter_layout_->TextureLayout(), ResPath::GetMainui("onTransfromImg"), -255, 380, 100, true,
                           kRoundButton);
  for (Node* n : {ride_btn_.get(), transform_btn_.get()})
    if (n) n->setVisible(false);
}

// ---- common attack ----

void MainuiSkillBar::OnTouchCommonCell(TouchEventType event_type, const Touch& touch) {
  if (event_type == TouchEventType::BEGAN) {
    // The first finger owns the button until it lifts or is cancelled. Another finger going down
    // meanwhile is ignored here, and its later events fail the id test below.
    if (touch_id_) return;
    touch_id_ = touch.id;
    touch_began_point_ = LocalPoint(touch);
    is_touch_moved_ = false;
    common_cell_->PlayInsideEffect();
    return;
  }
  if (!touch_id_ || *touch_id_ != touch.id) return;
  if (event_type == TouchEventType::MOVED) {
    // The mark stays once set: a finger that travels kSwipeMoved up or down and comes back to its
    // start no longer counts as a tap. Sideways movement is not measured.
    if (!is_touch_moved_ && std::fabs(LocalPoint(touch).y - touch_began_point_.y) >= kSwipeMoved) is_touch_moved_ = true;
    return;
  }
  // A cancelled touch is not a tap, but it still passes through the clean-up below, so the button
  // is ready for the next finger.
  const bool tap = event_type == TouchEventType::ENDED && !is_touch_moved_;
  touch_id_.reset();
  common_cell_->StopInsideEffect();
  if (tap) OnClickCommonCell();
  common_cell_->GetMtView()->setScale(1);
  // The swipe is measured from the start to the release point, not by the farthest travel. If
  // kSwipe were 50 and the touch began at y 100, a release at 160 would pick an enemy role, one at
  // 40 an enemy monster, and one at 130 neither.
  const float dy = LocalPoint(touch).y - touch_began_point_.y;
  if (dy > kSwipe) {
    common_cell_->PlayUpEffect();
    SelectObj(SceneObjType::Role, SelectType::Enemy);
  } else if (dy < -kSwipe) {
    common_cell_->PlayDownEffect();
    SelectObj(SceneObjType::Monster, SelectType::Enemy);
  }
}

// Handles a tap as a chain of gates. A role that cannot use skills gets a hint and nothing else;
// after that the press effect plays, even if no target is found or the attack is still cooling
// down.
void MainuiSkillBar::OnClickCommonCell() {
  MainRole* role = SkillBarFightRole();
  if (role && role->IsCanNotUseSkill()) {
    SkillBarFightTopRightHint(SkillBarFightTxt("Role", "CanNotUseSkill"));
    return;
  }
  common_cell_->PlayExteriorEffect();
  // Sets the stored area skill to 0 before a target is looked for, so the common attack does not
  // carry on with an earlier choice.
  if (MainuiData::Instance) MainuiData::Instance->SetAreaSkillId(0);
  SceneObj* target = GuajiOperate::Instance ? GuajiOperate::Instance->SelectCommonAtkTarget(true) : nullptr;
  if (!target) {
    SkillBarFightTopRightHint(SkillBarFightTxt("Mainui", "NotAttackTarget"));
    return;
  }
  // Tested after the target, so a missing target is reported even during the cooldown. The
  // cooldown itself ends the tap without a message.
  if (common_cell_->IsInCD()) return;
  // The chosen target is handed to the skill data before auto-battle is switched on, so it is
  // already in place when the mode changes.
  if (SkillData::Instance) SkillData::Instance->OnSelectAtkObj(target);
  if (GuajiOperate::Instance) GuajiOperate::Instance->SetGuajiType(GuajiType::Auto);
}

// Picks the nearest object of the type that was not picked in this round, so repeated swipes walk
// outwards through the candidates. With enemies at squared distances 4, 25 and 36, three swipes
// take them in that order and the fourth returns to the one at 4.
SceneObj* MainuiSkillBar::SelectObj(SceneObjType obj_type, SelectType select_type) {
  Scene* scene = Scene::Instance;
  MainRole* role = SkillBarFightRole();
  if (!scene || !role) return nullptr;
  const auto [rx, ry] = role->GetFightPos();
  std::vector<std::pair<int, SceneObj*>> passing;
  for (SceneObj* obj : scene->GetObjListByType(obj_type)) {
    if (select_type == SelectType::Enemy && !scene->IsEnemy(obj)) continue;
    const auto [x, y] = obj->GetFightPos();
    // Squared distance is enough for ordering and avoids the root. A role at (10, 10) and an
    // object at (13, 14) give 9 + 16 = 25.
    passing.emplace_back((x - rx) * (x - rx) + (y - ry) * (y - ry), obj);
  }
  // With no candidate the selection stays as it was: no event is fired and the round's record is
  // not cleared.
  if (passing.empty()) return nullptr;
  // The stable sort keeps objects at equal distance in the scene's list order, so ties do not swap
  // places while that order holds.
  std::stable_sort(passing.begin(), passing.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  // Each object type has its own record of picked ids, so cycling through monsters does not
  // disturb the round for roles.
  auto& picked = select_obj_group_list[static_cast<int>(obj_type)];
  SceneObj* chosen = nullptr;
  for (const auto& [d, obj] : passing)
    if (!picked.count(obj->GetObjId())) {
      chosen = obj;
      break;
    }
  // When all present candidates have been picked, the round restarts at the nearest one. The
  // record is cleared before that one is inserted, so the next swipe moves on to the second
  // nearest.
  if (!chosen) {
    chosen = passing.front().second;
    picked.clear();
  }
  picked.insert(chosen->GetObjId());
  // The selection takes effect through this event; the function itself stores only the picked id.
  GlobalEventSystem::Fire(ObjectEventType::BE_SELECT, chosen, std::string("select"));
  return chosen;
}

// ---- auto-battle button ----

void MainuiSkillBar::OnClickAutoFight() {
  // Movement stops even if auto-battle is already on. The button only switches the mode on:
  // tapping it in auto mode leaves the mode alone.
  if (MainRole* role = SkillBarFightRole()) role->StopMove();
  if (GuajiCache::guaji_type != GuajiType::Auto && GuajiOperate::Instance)
    GuajiOperate::Instance->SetGuajiType(GuajiType::Auto);
}

// Reacts to a mode change from whatever source, so the button follows the real mode and not the
// tap. Auto and Monster both count as fighting, and the reminder circle is removed on each change,
// even one to another mode.
void MainuiSkillBar::OnGuajiTypeChange(GuajiType guaji_type) {
  if (MainuiData::Instance) MainuiData::Instance->SetAutoFightType(guaji_type);
  OnChangeAutoFightEffect(guaji_type == GuajiType::Auto || guaji_type == GuajiType::Monster);
  CancelAutoFightRemindEffect();
}

void MainuiSkillBar::OnChangeAutoFightEffect(bool is_visible) {
  if (Node* e = auto_fight_effect_.get()) e->setVisible(is_visible);
  // The button is made transparent rather than hidden while the glow plays. It therefore remains a
  // visible node for touch handling and can still be tapped.
  if (Node* b = auto_fight_btn_.get()) b->setOpacity(is_visible ? 0 : 255);
}

void MainuiSkillBar::ActAutoFightRemindEffect() {
  // The circle is attached to the button itself, and CancelAutoFightRemindEffect removes it from
  // the same node. Both do nothing before the button exists.
  if (UiInstanceMgr::Instance && auto_fight_btn_) UiInstanceMgr::Instance->AddCircleEffect(auto_fight_btn_.get());
}

void MainuiSkillBar::CancelAutoFightRemindEffect() {
  if (UiInstanceMgr::Instance && auto_fight_btn_) UiInstanceMgr::Instance->DelCircleEffect(auto_fight_btn_.get());
}

void MainuiSkillBar::OnClickChooseEnemy() {
  MainuiNear* near = view_ ? view_->GetNear() : nullptr;
  if (!near) return;
  // Opening goes through NearOpen and not SetIsVisible(true), while closing only hides the list.
  if (near->GetIsVisible()) near->SetIsVisible(false);
  else near->NearOpen();
}

void MainuiSkillBar::OnClickRide() {
  // Off while riding (state 1 or more), else on.
  const int64_t state = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_RIDE_STATE) : 0;
  // A missing role record reads as state 0, so the request sent is 1; from state 1 upwards it is
  // 2.
  if (MainuiCtrl::Instance) MainuiCtrl::Instance->SendSetRideMode(state >= 1 ? 2 : 1);
}

void MainuiSkillBar::FlushRideState() {
  if (Node* b = ride_btn_.get()) b->setVisible(false);
}

void MainuiSkillBar::FlushTransfromState() {
  auto* b = transform_btn_.as<ImageView>();
  if (!b) return;
  int64_t shift = 0;
  if (GameVoManager::Instance) shift = GameVoManager::Instance->GetMainRoleVo()[OBJ_ATTR::PROP_ACTOR_SHIFT_MONSTER];
  // The picture follows the shift attribute although the button is hidden: a value above 0 selects
  // the "off" picture.
  b->loadTexture(ResPath::GetMainui(shift > 0 ? "offTransfromImg" : "onTransfromImg"));
  b->setVisible(false);
}

// ---- joint skill ----

void MainuiSkillBar::CreateHeJiBall() {
  // The skill id is read once here and kept. The tap, the cooldown and the banner all use this
  // stored value, so they stay about the same skill.
  heji_skill_id_ = SkillData::GetHeJiSkillId();
  heji_layout_ = MainuiMultiLayout::CreateMultiLayout(-210, 43, {0.5f, 0.5f}, {85, 85}, mt_layout_skill_.get(), 99);
  Layout* tex = heji_layout_->TextureLayout();
  Layout* eff = heji_layout_->EffectLayout();
  const int icon_id = SkillData::Instance ? SkillData::Instance->GetSkillIconId(heji_skill_id_) : 0;
  // The prefix is fixed and the number is not padded, so icon 81 gives skill_0081 and icon 7 gives
  // skill_007.
  heji_icon_ = AddSkillBarFightImage(tex, ResPath::GetSkillIcon("skill_00" + std::to_string(icon_id)), 45, 40, 10, true, kBallFace);
  std::weak_ptr<char> alive = life_;
  XUI::AddClickEventListener(heji_icon_.get(), [this, alive] {
    if (!alive.expired()) OnClickUseAngerSkill(heji_skill_id_);
  });
  heji_lock_ = AddSkillBarFightImage(tex, ResPath::GetMainui("img_heji_suo"), 45, 40, 10, false, kLockBadge);
  heji_silence_ = AddSkillBarFightImage(tex, ResPath::GetMainui("img_silence"), 45, 40, 10, false, kLockBadge);
  if (Node* s = heji_silence_.get()) s->setVisible(false);
  if (eff) {
    // The sweep is the dark cover of the cooldown: 100 percent covers the ball and 0 uncovers it.
    // UpdateHeJiSkill drives it afterwards.
    auto sweep = ProgressTimer::create(ResPath::GetMainui("skill_mask"));
    sweep->setReverseDirection(true);
    sweep->setScale(0.8f);
    sweep->setPosition(45, 40);
    sweep->setPercentage(100);
    heji_sweep_ = eff->addChild(std::move(sweep), 999);
    if (AnimateSprite* r = AddUiEffect(eff, 657, 117, 109, 50)) {
      r->setVisible(false);
      heji_ready_ = r;
    }
    // The arrow is turned by -90 degrees and carries the hint's background and text as children.
    // Those are turned by +90 to cancel it, so the words stay level while they move with the
    // arrow.
    auto arrow = XUI::CreateImageView(42, 120, ResPath::GetMainui("guide_jiantou"));
    arrow->setRotation(-90);
    auto bg = XUI::CreateImageView(100, 40, ResPath::GetMainui("text_bg"));
    bg->setRotation(90);
    auto text = XUI::CreateRichText(100, 40, 185, 24);
    text->setRotation(90);
    XUI::RichTextAddText(text.get(), SkillBarFightTxt("Mainui", "HeJiTips"), 18, SkillBarFightRgb(COLOR3B.GREEN));
    XUI::RichTextSetCenter(text.get());
    arrow->addChild(std::move(bg));
    arrow->addChild(std::move(text));
    // The two moves cancel out, 10 up and 10 down in half a second each, so the endless repeat
    // does not drift.
    arrow->runAction(RepeatForever::create(
        Sequence::make(MoveBy::create(0.5, {0, 10}), MoveBy::create(0.5, {0, -10}))));
    arrow->setVisible(false);
    heji_guide_ = eff->addChild(std::move(arrow), 60);
  }
  // The banner lives on its own image layout and not on the ball, and it stays hidden until
  // FlushSkillImgType plays it.
  if (Layout* banner_tex = img_layout_->TextureLayout()) {
    auto banner = XUI::CreateImageView(IMG_POS_X, IMG_POS_Y, ResPath::GetMainui("show_skill_1"));
    banner->setVisible(false);
    heji_banner_ = banner_tex->addChild(std::move(banner));
  }
  UpdateHeJiSkillIconState();
}

// Sets the ball's still look. An unlearned skill is grey with a lock, a learned one in cooldown is
// plain, and a learned one that is ready also has the ready effect. Without skill data it counts
// as unlearned.
void MainuiSkillBar::UpdateHeJiSkillIconState() {
  SkillData* skills = SkillData::Instance;
  const bool learned = skills && skills->IsLeranSkill(heji_skill_id_);
  const bool cooling = skills && Status::NowTime < skills->GetSkillCD(heji_skill_id_);
  if (Node* r = heji_ready_.get()) r->setVisible(learned && !cooling);
  if (Node* l = heji_lock_.get()) l->setVisible(!learned);
  if (Node* i = heji_icon_.get()) i->setGray(!learned);
}

void MainuiSkillBar::UpdateHeJiSkill() {
  SkillData* skills = SkillData::Instance;
  auto* sweep = heji_sweep_.as<ProgressTimer>();
  if (!skills || !skills->GetSkill(heji_skill_id_)) {
    if (sweep) sweep->setVisible(false);
    if (Node* r = heji_ready_.get()) r->setVisible(false);
    return;
  }
  const double end = skills->GetSkillCD(heji_skill_id_);
  // The end time identifies a cooldown. Repeated calls during the same one return here and leave
  // the sweep running; otherwise each refresh would set it back to full. A different end time
  // starts a new sweep.
  if (hejiSkillCdEndTime && *hejiSkillCdEndTime == end) return;
  hejiSkillCdEndTime = end;
  const double left = end - Status::NowTime;
  if (left > 0) {
    if (sweep) {
      sweep->setVisible(true);
      sweep->setPercentage(100);
    }
    if (Node* r = heji_ready_.get()) r->setVisible(false);
    std::weak_ptr<char> alive = life_;
    // The sweep runs over the time left at this moment, not over the skill's full cooldown. With
    // an end of 130 and a current time of 120, it goes from full to clear in 10 s.
    MainuiSkillCd::Start(
        MainuiSkillCd::kHeJiKey, left,
        [this, alive](double elapsed, double total) {
          if (alive.expired()) return;
          // The cover shrinks as time passes: 2.5 s into a 10 s run gives (1 - 0.25) * 100 = 75
          // percent.
          if (auto* s = heji_sweep_.as<ProgressTimer>()) s->setPercentage(static_cast<float>((1 - elapsed / total) * 100));
        },
        [this, alive] {
          if (alive.expired()) return;
          UpdateHeJiSkillIconState();
          if (auto* s = heji_sweep_.as<ProgressTimer>()) {
            s->setVisible(false);
            s->setPercentage(0);
          }
          // Setting the stored end to 0 lets the next update past the equality test even if the
          // skill data still reports the old end. The time left is then no longer positive, so
          // that update just refreshes the icon.
          hejiSkillCdEndTime = 0;
        });
  } else {
    if (sweep) sweep->setVisible(false);
    UpdateHeJiSkillIconState();
  }
}

// The ball can be tapped while the skill is unlearned, and the tap then explains what is needed.
// Cooldown is not tested here; a learned skill goes straight to OnUseSkill.
void MainuiSkillBar::OnClickUseAngerSkill(int skill_id) {
  if (!SkillData::Instance || !SkillData::Instance->IsLeranSkill(skill_id)) {
    SkillBarFightTopRightHint(SkillBarFightTxt("Role", "NeedHeJiSuit"));
    return;
  }
  OnUseSkill(skill_id);
}

// The guide stays up until the joint skill's banner plays or a scene change completes, whichever
// comes first.
void MainuiSkillBar::ShowHeJiGuide() {
  if (Node* g = heji_guide_.get()) g->setVisible(true);
}

void MainuiSkillBar::OnSceneChangeComplete() {
  UpdateHeJiSkillIconState();
  if (Node* g = heji_guide_.get()) g->setVisible(false);
}

void MainuiSkillBar::FlushSkillImgType(int skill_id) {
  // The second test keeps an unset skill id of 0 from matching a call that also passes 0.
  if (skill_id != heji_skill_id_ || heji_skill_id_ == 0) return;
  if (Node* b = heji_banner_.get()) {
    // A second use during the animation restarts it: the old actions are stopped and the banner
    // goes back to its start before it is shown. The run lasts 0.3 + 0.1 + 0.6 = 1 s and ends by
    // hiding the banner.
    b->stopAllActions();
    b->setPosition(IMG_POS_X, IMG_POS_Y);
    b->setVisible(true);
    b->runAction(Sequence::make(DelayTime::create(0.3), MoveTo::create(0.1, {-200, IMG_POS_Y}), DelayTime::create(0.6),
                                Hide::create()));
  }
  if (Node* g = heji_guide_.get()) g->setVisible(false);
}

// ---- energy ball ----

void MainuiSkillBar::CreateEnergyBall() {
  energy_ball_ = MainuiMultiLayout::CreateMultiLayout(-300, 45, {0.5f, 0.5f}, {70, 70}, mt_layout_skill_.get(), 11);
  Layout* tex = energy_ball_->TextureLayout();
  Layout* eff = energy_ball_->EffectLayout();
  AddSkillBarFightImage(tex, ResPath::GetMainui("img_eneryball_frame"), 35, 31, 0, false, kBallFace);
  AddSkillBarFightImage(tex, ResPath::GetMainui("img_eneryball_zhao"), 35, 35);
  AddSkillBarFightImage(tex, ResPath::GetMainui("img_eneryball_txt"), 35, 5, 202);
  energy_lock_ = AddSkillBarFightImage(tex, ResPath::GetMainui("lock_01"), 35, 35, 203);
  // The fill stands for the stencil of the flowing effect: a clip of the ball's size holds it.
  auto clip = XUI::CreateLayout(0, 0, 70, 70);
  // Clipping cuts the flowing effects at the 70 by 70 square. The clip also takes the touch, so
  // taps on the ball arrive through it and not through the frame pictures.
  clip->setClippingEnabled(true);
  clip->setTouchEnabled(true);
  auto bar = XUI::CreateLoadingBar(35, 35, ResPath::GetMainui("img_eneryball"), 0);
  // A loading bar fills along its length, so a quarter turn makes this one fill upwards, in step
  // with the tail that UpdateHpTail moves.
  bar->setRotation(-90);
  LoadingBar* bar_node = static_cast<LoadingBar*>(clip->addChild(std::move(bar)));
  energy_fill_ = bar_node;
  energy_flow_ = AddUiEffect(clip.get(), 537, 35, 35);
  energy_tail_ = AddUiEffect(clip.get(), 535, 35, 5, 200);
  Node* clip_node = tex ? tex->addChild(std::move(clip), 1) : nullptr;
  std::weak_ptr<char> alive = life_;
  XUI::AddClickEventListener(clip_node, [this, alive] {
    if (!alive.expired()) OnClickEnergyBall();
  });
  energy_glow_ = AddUiEffect(eff, 536, 35, 35, 201);
  energy_prog_ = std::make_unique<ProgressBar>();
  energy_prog_->SetView(bar_node);
  energy_prog_->SetTotalTime(5);
  // Emptied before the callbacks are attached. UpdateHpTail treats 0 as a drained ball and starts
  // a recharge, which this first write must not trigger.
  energy_prog_->SetPercent(0);
  energy_prog_->SetUpdateCallback([this, alive](float p) {
    if (!alive.expired()) UpdateHpTail(p);
  });
  // The end of a run is reported as well as its steps, so the final 0 or 100 reaches UpdateHpTail
  // even if the last update fell short of it.
  energy_prog_->SetCompleteCallback([this, alive] {
    if (!alive.expired() && energy_prog_) UpdateHpTail(energy_prog_->GetCurPercent());
  });
  // Comes last because the refresh uses the progress object and, through its callbacks, the
  // effects created above.
  RefreshEnergyBall();
}

void MainuiSkillBar::RefreshEnergyBall(bool is_only_visible) {
  ShapeShiftData* data = ShapeShift();
  if (energy_ball_) energy_ball_->setVisible(data && data->IsOpen());
  // IsSkillLock is true when the skill can be used, despite how the name reads: the lock picture
  // is shown when it is false, and OnClickEnergyBall gives the lock text in the same case.
  const bool available = data && data->IsSkillLock();
  if (Node* l = energy_lock_.get()) l->setVisible(!available);
  // With is_only_visible the ball and its lock are updated but a running fill or drain is left
  // alone. The same early exit covers a locked skill and absent timing data.
  if (is_only_visible || !data || !available || !data->GetIncarnationSoulBsInfo() || !energy_prog_) return;
  const IncarnationSoulBsInfo& info = *data->GetIncarnationSoulBsInfo();
  const double now = ServerMiniTime();
  // An end time still ahead means the shift is active, so the ball drains over what is left. At
  // time 1000 with an end of 1008, that takes 8 s. Otherwise it refills until nNextCanUseTime: at
  // 1060, 60 s.
  if (info.nEndTime - now > 0) {
    energy_prog_->SetTotalTime(info.nEndTime - now);
    energy_prog_->SetPercent(0, true, true);
  } else {
    energy_prog_->SetTotalTime(info.nNextCanUseTime - now);
    energy_prog_->SetPercent(100, true);
  }
}

void MainuiSkillBar::UpdateHpTail(std::optional<float> percent) {
  if (!percent) return;
  const float p = *percent;
  if (Node* t = energy_tail_.get()) {
    // The tail rides on the surface of the fill: y is 5 at 0 percent, 32.5 at 50 and 60 at 100.
    // The 5 matches the position it was created at.
    t->setPosition(35, 35 - 30 + 55 * p / 100);
    t->setVisible(p < 100);
  }
  // The flowing effect and the tail belong to a ball that is not full, the glow to a full one, so
  // exactly one of the two looks is on.
  if (Node* f = energy_flow_.get()) f->setVisible(p < 100);
  if (Node* g = energy_glow_.get()) g->setVisible(p >= 100);
  ShapeShiftData* data = ShapeShift();
  // A ball that has drained to 0 turns round here and refills until nNextCanUseTime without
  // waiting for another refresh. The animated call moves the percent away from 0, which ends this
  // branch.
  if (p <= 0 && data && data->IsSkillLock() && data->GetIncarnationSoulBsInfo() && energy_prog_) {
    energy_prog_->SetTotalTime(data->GetIncarnationSoulBsInfo()->nNextCanUseTime - ServerMiniTime());
    energy_prog_->SetPercent(100, true);
  }
}

void MainuiSkillBar::OnClickEnergyBall() {
  ShapeShiftData* data = ShapeShift();
  if (!data) return;
  if (!data->IsSkillLock()) {
    if (SystemHint::Instance) SystemHint::Instance->FloatingLayoutText(data->GetLockStr());
    return;
  }
  // A ball that is not full ignores the tap without a message. The percent on the bar is the gate
  // here, not the server times.
  if (!energy_prog_ || energy_prog_->GetCurPercent() < 100) return;
  // Only sends the request, and only if a soul is in use. The ball does not change here; it starts
  // to drain when RefreshEnergyBall runs with an end time ahead of now.
  if (auto index = data->GetUsingIncarnationSoulIndex(); index && ShapeShiftCtrl::Instance)
    ShapeShiftCtrl::Instance->ReqIncarnationSoulLevelUp(*index, ReqISFlag::USE_SOUL_SHIFT);
}
