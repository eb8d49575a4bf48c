// MainuiView: what lies over the world screen besides the parts: the crisis red screen while
// the role's HP is low, the login banner of players entering the world, the gather bar and the
// jump to the treasure store.
#include <cmath>

#include "config/core/config_global.h"
#include "core/core_consts.h"
#include "core/render_unit.h"
#include "game/common/color_tables.h"
#include "game/common/common_struct.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/cool_chat/cool_chat_data.h"
#include "game/login_cross/login_cross_ctrl.h"
#include "game/mainui/gather_bar.h"
#include "game/mainui/mainui_view.h"
#include "game/setting/setting_data.h"
#include "platform/scene/actions.h"
#include "platform/scene/label.h"
#include "runtime/models/skill_data.h"
#include "runtime/status.h"
#include "runtime/ui/avatar_manager.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/xui.h"
#include "runtime/view/view_manager.h"

namespace {
// Reads 0 when there is no role data, which the callers rely on: a maximum HP of 0 means no red
// screen, and a level of 0 keeps the store shut.
int64_t RoleAttr(OBJ_ATTR key) { return RoleData::Instance ? RoleData::Instance->GetAttr(key) : 0; }
}  // namespace

// ---- crisis red screen ----

ImageView* MainuiView::GetCrisisImg() const { return crisisImg.as<ImageView>(); }

// Derives the red screen from the current HP and the player's setting, so it can be called after a
// change to either. The share is rounded down to a whole percent, so 299 of 1000 HP counts as 29,
// and it must be strictly below the configured limit. A ticked INJURED_RED box suppresses the
// screen; an unset one does not.
void MainuiView::RefreshShowCrisisRemind() {
  const int64_t hp = RoleAttr(OBJ_ATTR::CREATURE_HP);
  const int64_t max_hp = RoleAttr(OBJ_ATTR::CREATURE_MAX_HP);
  // Without a maximum there is no share of it to be low on.
  bool show = false;
  if (max_hp > 0) {
    const double per = std::floor(static_cast<double>(hp) / static_cast<double>(max_hp) * 100);
    const bool shielded =
        SettingData::Instance && SettingData::Instance->GetCheckBoxState(CHECK_BOX_TYPE::INJURED_RED).value_or(false);
    show = per < Config.CRISIS_REMIND_PER && !shielded;
  }
  ShowCrisisRemind(show);
}

void MainuiView::ShowCrisisRemind(bool show) {
  // Repeated calls with the same state stop here; otherwise every HP change during a crisis would
  // restart the blink from the beginning.
  if (show == iSShowCrisis) return;
  iSShowCrisis = show;
  ImageView* img = GetCrisisImg();
  // The image is made on the first show and then kept: hiding only makes it transparent, and later
  // crises reuse it.
  if (!img) {
    Node* root = real_root_node.get();
    if (!root) return;
    const Size screen = MainuiScreenSize();
    auto made = XUI::CreateImageViewScale9(0, 0, screen.width, screen.height, ResPath::GetFBigPainting("danger"),
                                           Rect(50, 50, 50, 50));
    made->setAnchorPoint({0.5f, 0.5f});
    // The screen centre is converted into the root's own coordinates, so the image covers the
    // screen even if the root is shifted.
    made->setPosition(root->convertToNodeSpace(Vec2(screen.width / 2, screen.height / 2)));
    made->setOpacity(0);
    img = root->addChild(std::move(made), kCrisisZ);
    crisisImg = img;
  }
  // The blink repeats forever and has to be stopped by hand. It may be stopped at any opacity,
  // which is why hiding also sets 0.
  img->stopAllActions();
  if (!show) {
    img->setOpacity(0);
    return;
  }
  img->runAction(RepeatForever::create(Sequence::make(FadeTo::create(0.5, 255), FadeTo::create(0.5, 0))));
}

// ---- login banner ----

bool MainuiView::IsLoginBannerPlaying() const {
  Node* b = show_le_layout.get();
  return b && b->isVisible();
}

// Builds the banner once, hidden, for reuse by each login. With its anchor at the top right corner
// and x = 0, the 300 wide banner spans -300 to 0, just off the left edge, and a slide by its own
// width brings it fully in.
void MainuiView::BuildLoginBanner() {
  const Size screen = MainuiScreenSize();
  auto banner = XUI::CreateLayout(0, screen.height - kBannerTop, kBannerSize.width, kBannerSize.height);
  banner->setAnchorPoint({1, 1});
  banner->setVisible(false);
  auto frame = XUI::CreateImageView(0, 0, ResPath::GetMainui("login_effect_frame1"));
  show_le_frame = banner->addChild(std::move(frame));
  banner->addChild(XUI::CreateImageView(120, 20, ResPath::GetMainui("login_effect_battle")), 1);
  auto name = XUI::CreateText(120, 60, 170, 24, TextHAlign::Left, "", 18, Color3B{255, 247, 216});
  show_name = banner->addChild(std::move(name), 1);
  le_number_ = std::make_unique<NumberBar>();
  le_number_->SetRootPath(ResPath::GetFUINumberRoot() + "le_num_");
  if (std::unique_ptr<Node> nb = le_number_->TakeView()) {
    nb->setPosition(175, 20);
    show_le_nb = banner->addChild(std::move(nb), 1);
  }
  auto head = XUI::CreateImageView(10, 10, "");
  head->setScale(0.85f);
  show_le_head = banner->addChild(std::move(head), 2);

  Node* added = nullptr;
  std::unique_ptr<Node> node = std::move(banner);
  if (HandleRenderUnit) {
    added = HandleRenderUnit->AddUi(std::move(node), COMMON_CONSTS::ZORDER_SYSTEM_EFFECT);
  } else if (Node* root = real_root_node.get()) {
    // No stage (a bare window host): over the HUD's own root instead.
    added = root->addChild(std::move(node), COMMON_CONSTS::ZORDER_SYSTEM_EFFECT);
  }
  // Stays null if there was neither a stage nor a root to take the banner; ShowLoginEffect then
  // gives up and builds again on its next call.
  show_le_layout = added;
}

void MainuiView::FillLoginBanner(const LoginEffectInfo& rec) {
  if (auto* frame = show_le_frame.as<ImageView>()) {
    frame->loadTexture(ResPath::GetMainui(rec.isSelf ? "login_effect_frame1" : "login_effect_frame2"));
    frame->setPosition(rec.isSelf ? Vec2(0, 0) : Vec2(10, -10));
  }
  if (auto* name = show_name.as<Label>()) name->setString(rec.name);
  // With isGetBt set, the number is the main role's current battle power, not the one carried in
  // the record.
  const int64_t power = rec.isGetBt ? RoleAttr(OBJ_ATTR::ACTOR_BATTLE_POWER) : rec.battle;
  if (le_number_) le_number_->SetNumber(power);
  if (Node* head = show_le_head.get(); head && AvatarManager::Instance)
    AvatarManager::Instance->UpdateAvatarImg(head, rec.nActorId, rec.nActorJob, false, rec.nActorSex);
}

// Starts one banner cycle: slide in, play the effect once, slide out, then call this method again
// for the next record. The chain ends when no record is left.
void MainuiView::ShowLoginEffect() {
  if (!show_le_layout) BuildLoginBanner();
  Node* banner = show_le_layout.get();
  // Tested before a record is requested, so a login that arrives while a banner is playing stays
  // queued.
  if (!banner || banner->isVisible()) return;
  if (!CoolChatData::Instance) return;
  std::optional<LoginEffectInfo> rec = CoolChatData::Instance->GaveLoginEffectInfo();
  if (!rec) return;
  FillLoginBanner(*rec);
  banner->setVisible(true);
  banner->stopAllActions();
  // The slides are relative moves, so each cycle has to start from exactly 0 or the banner would
  // drift.
  banner->setPositionX(0);
  const int effect_id = rec->effectid;
  banner->runAction(Sequence::make(MoveBy::create(kBannerSlide, Vec2(kBannerSize.width, 0)),
                                     CallFunc::create([this, effect_id] { OnBannerArrived(effect_id); })));
}

void MainuiView::OnBannerArrived(int effect_id) {
  Node* banner = show_le_layout.get();
  if (!banner) return;
  EffectArgs args;
  args.x = 125;
  args.y = 50;
  args.loops = 1;
  args.frame_time = FrameTime::Effect;
  // The listener below needs an effect to report its end. If none could be made, the banner slides
  // out right away, so the queue moves on.
  AnimateSprite* eff = RenderUnit::CreateEffect(effect_id, banner, args);
  if (!eff) {
    OnBannerEffectStopped();
    return;
  }
  show_le_effect = eff;
  // A sheet that cannot load ends the banner too, or it would wait for good.
  eff->SetEventListener([this](AnimateSprite*, AnimateEventType kind, int) {
    if (kind == AnimateEventType::Stop || kind == AnimateEventType::AsyncLoadFail) OnBannerEffectStopped();
  });
}

void MainuiView::OnBannerEffectStopped() {
  Node* banner = show_le_layout.get();
  if (!banner) return;
  banner->stopAllActions();
  // The effect stays on the banner during the slide out and is removed only once off screen. The
  // banner must be hidden before ShowLoginEffect runs, since that returns at once while it is
  // visible.
  banner->runAction(Sequence::make(MoveBy::create(kBannerSlide, Vec2(-kBannerSize.width, 0)), CallFunc::create([this] {
                                       if (Node* eff = show_le_effect.get()) eff->removeFromParent();
                                       show_le_effect.reset();
                                       if (Node* b = show_le_layout.get()) b->setVisible(false);
                                       ShowLoginEffect();
                                     })));
}

// ---- gather bar and store ----

void MainuiView::SetGatherBarTime(std::optional<double> seconds) {
  if (!gather_bar) return;
  double s = 0;
  if (seconds) {
    s = *seconds;
  } else if (SkillData::Instance && SkillData::Instance->GetGatherEndTime() > Status::NowTime) {
    s = SkillData::Instance->GetGatherEndTime() - Status::NowTime;
  }
  if (s > 0) {
    gather_bar->Open();
    gather_bar->SetGatherTime(s);
  } else {
    gather_bar->Close();
  }
}

// Opens the store tip only from level 250 on and outside cross-server play; at level 249 the call
// does nothing.
void MainuiView::JumpToStore() {
  if (RoleAttr(OBJ_ATTR::CREATURE_LEVEL) < kStoreLevel) return;
  if (LoginCrossCtrl::Instance && LoginCrossCtrl::Instance->IsInCrossServer()) return;
  if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::TreasurestoreTipView);
}
