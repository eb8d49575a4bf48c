// MainuiChat: the quick-use item buttons and the feature buttons and gauges of the chat bar.
#include <algorithm>
#include <cmath>

#include "config/core/config_global.h"
#include "config/tables/mainui_icon_table.h"
#include "config/text/text_tables.h"
#include "game/common/color_tables.h"
#include "game/common/common_func.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/equipment/equipment_data.h"
#include "game/god_packet/god_packet_ctrl.h"
#include "game/guild_help/guild_help_ctrl.h"
#include "game/mainui/mainui_chat.h"
#include "game/mainui/mainui_data.h"
#include "game/mainui/mainui_icon.h"
#include "game/mainui/mainui_multi_layout.h"
#include "game/mainui/mainui_shortcut_button.h"
#include "game/mainui/mainui_view.h"
#include "game/mars/mars_ctrl.h"
#include "game/setting/setting_data.h"
#include "game/take_redenvelope/take_redenvelope_data.h"
#include "platform/scene/label.h"
#include "platform/scene/widgets.h"
#include "runtime/models/role_data.h"
#include "runtime/models/scene.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/system_hint.h"
#include "runtime/ui/tip_widgets.h"
#include "runtime/ui/xui.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/view/view_manager.h"

namespace {

// These constants are in layout units, except the frame constants, which are the seconds-per-frame
// argument of AddEffect, and the effect ids, which ResPath turns into a path and a name.
constexpr Size kMarsSize{42, 39};
constexpr float kPacketSize = 60;
constexpr float kHelpSize = 42;
// Shared by the god-packet and red-packet buttons, so the two stand on the same spot.
constexpr Vec2 kPacketPlace{-40, 60};
// Added to the centre of the fifth slot: 279 + 40 puts the guild-help button at x 319.
constexpr float kHelpRight = 40;
constexpr int kGodPacketEffect = 73;
// Packs are numbered from 1, so the claimable search runs over 1 to 8 inclusive.
constexpr int kGodPacketCount = 8;
constexpr int kPaoDianEffect = 534;
constexpr double kPaoDianFrame = 0.17;
constexpr float kHpScale = 0.6f;
constexpr float kHpSize = 50;
constexpr int kHpZ = 11;
constexpr int kHpBarEffect = 144;
constexpr int kHpTailEffect = 145;
constexpr double kHpFrame = 0.11;
constexpr Size kRedBarSize{70, 12};
constexpr float kRedFontSize = 16;
constexpr int kHelpBubbleZ = 889;
constexpr int kControlRemindZ = 10;
// Reminder group names are compared as exact strings; a name that differs in one letter is ignored
// by the branch that tests for it.
const char* const kFuncControlGroup = "FuncControl";
const char* const kRoleViewGroup = "RoleView";
const char* const kTianYuShenJiaGroup = "TianYuShenJiaGroup";

// Without a Language instance the result is an empty string, so callers can pass it straight on to
// a hint without a check of their own.
std::string ChatButtonsHudText(std::string_view group, std::string_view key) {
  return Language::Instance ? Language::Instance->Text(group, key) : std::string();
}

// Returns 0 when there is no role data. OnRefreshIcon takes 0 as "level not known yet" and leaves
// the experience mark alone.
int64_t RoleLevel() { return RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) : 0; }

// The new-role experience settings: (level limit, seconds between bubbles).
std::pair<int, int> NewActorExp() {
  // Read afresh on each call, so a later change of the setting takes effect without rebuilding the
  // bar. Each entry falls back by itself: {80} gives (80, 5), and an empty list gives (100, 5).
  const auto& cfg = MainuiChat::NewActorAddExpCfg;
  const int limit = !cfg.empty() ? cfg[0] : MainuiChat::kNewActorLevelLimit;
  const int every = cfg.size() > 1 ? cfg[1] : MainuiChat::kPaoDianEvery;
  return {limit, every};
}

// Adds an endlessly looping effect to the parent, which then owns the sprite; the returned pointer
// is only for further set-up and is null when there is no parent, so callers test it before use.
AnimateSprite* AddEffect(Node* parent, int effect_id, double frame, float x, float y, int z = 0) {
  if (!parent) return nullptr;
  const AnimRes res = ResPath::GetEffectUiAnimPath(effect_id);
  auto sprite = XUI::CreateAnimateSprite(res.path, res.name, AnimateSprite::kEndlessLoops, frame);
  sprite->setPosition(x, y);
  return static_cast<AnimateSprite*>(parent->addChild(std::move(sprite), z));
}

std::string MarsImage() {
  // FIGHT is also the state assumed when there is no MarsCtrl; it selects icon_mars_off, and every
  // other state selects icon_mars_on.
  const int state = MarsCtrl::Instance ? MarsCtrl::Instance->GetData()->GetPetCurState() : Mars_state::FIGHT;
  return ResPath::GetMainui(state == Mars_state::FIGHT ? "icon_mars_off" : "icon_mars_on");
}

}  // namespace

// ---- building

void MainuiChat::CreateShortCutButtons() {
  // Slots count from 1 and give the x of the slot. The gap is (300 - 42 - 65) / 4 = 48.25, so
  // slots 1 to 5 lie at 86, 134.25, 182.5, 230.75 and 279. The top group must already exist, since
  // each button is created in it.
  auto slot_x = [](int slot) { return kSlotFirstX + static_cast<float>(slot - 1) * kSlotGap; };
  for (int i = 1; i <= ITEM_BAR_COUNT; ++i) {
    auto btn = std::make_unique<MainuiShortCutButton>();
    std::optional<ShortCutRecord> rec;
    // Without SettingData the record stays empty and the button is created with no item;
    // OnItemBarChange can fill it later.
    if (SettingData::Instance) rec = SettingData::Instance->GetOneShowItem(HOT_KEY::ItemBar(i));
    btn->Create(*mt_layout_chat_top_, rec);
    btn->SetPosition(slot_x(i), kSlotY);
    // The order matters: OnItemBarChange derives the hot key from the position in this list, so
    // entry 0 must be item bar 1.
    short_cut_select_btns.push_back(std::move(btn));
  }
  // Takes slot 4, straight after the item buttons, and reads its item from Config.Medicine and not
  // from a hot-key record.
  medicine_btn = std::make_unique<MainuiShortCutButton>();
  medicine_btn->Create(*mt_layout_chat_top_, Config.Medicine);
  medicine_btn->SetPosition(slot_x(ITEM_BAR_COUNT + 1), kSlotY);

  // The companion button closes the row in slot 5, at x 279. Its picture is chosen from the
  // current state here and again on each UpdateMarsIcon.
  mar_icon = std::make_unique<MainUiIcon>(kMarsSize.width, kMarsSize.height);
  mar_icon->Create(*mt_layout_chat_top_);
  mar_icon->SetIconPath(MarsImage());
  mar_icon->SetIconCaption("战神");
  // Icons are placed by their centre.
  mar_icon->SetPosition(slot_x(ITEM_BAR_COUNT + 2), kSlotY + 2);
  mar_icon->AddClickEventListener([this] { OnClickMars(); });
}

void MainuiChat::CreateFeatureButtons() {
  // The same x as slot 5 in CreateShortCutButtons, 86 + 4 * 48.25 = 279; a change to the slot
  // formula there has to be repeated here.
  const float fifth = kSlotFirstX + 4 * kSlotGap;
  guild_help_icon = std::make_unique<MainUiIcon>(kHelpSize, kHelpSize);
  guild_help_icon->Create(*mt_layout_chat_top_);
  guild_help_icon->SetIconPath(ResPath::GetMainui("icon_guild_help"));
  guild_help_icon->SetIconCaption("协助");
  guild_help_icon->SetPosition(fifth + kHelpRight, kSlotY);
  guild_help_icon->AddClickEventListener([this] { OnClickGuildHelp(); });
  // Starts hidden; OnRefreshIcon decides whether it shows, from the role's guild and level.
  guild_help_icon->SetVisible(false);

  tianYuShenJiaIcon = std::make_unique<MainUiIcon>(kPacketSize, kPacketSize);
  tianYuShenJiaIcon->Create(*mt_layout_chat_top_);
  tianYuShenJiaIcon->SetBgFramePath(ResPath::GetMainui("img_prop_bg"));
  tianYuShenJiaIcon->SetIconPath(ResPath::GetMainui("icon_274"));
  tianYuShenJiaIcon->SetIconCaption("神甲");
  tianYuShenJiaIcon->SetPosition(kPacketPlace.x, kPacketPlace.y);
  tianYuShenJiaIcon->AddClickEventListener([] {
    if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::GodPacket);
  });

  openview_redpacket_icon = std::make_unique<MainUiIcon>(kPacketSize, kPacketSize);
  openview_redpacket_icon->Create(*mt_layout_chat_top_);
  openview_redpacket_icon->SetBgFramePath(ResPath::GetMainui("img_prop_bg"));
  openview_redpacket_icon->SetIconPath(ResPath::GetMainui("icon_271"));
  openview_redpacket_icon->SetIconCaption("红包");
  openview_redpacket_icon->SetBottomPath(ResPath::GetMainui("kefu_red"), 30);
  openview_redpacket_icon->SetPosition(kPacketPlace.x, kPacketPlace.y);
  // All open views are closed first, so the red-packet view opens alone; the god-packet button
  // above opens its view over whatever is there.
  openview_redpacket_icon->AddClickEventListener([] {
    if (!ViewManager::Instance) return;
    ViewManager::Instance->CloseAllView();
    ViewManager::Instance->Open(ViewName::TakeRedenvelopeView);
  });
  // Hidden from the start, as it shares its place with the god-packet button.
  openview_redpacket_icon->SetVisible(false);

  // The mark sits 40 above the fifth slot and stays hidden until OnRefreshIcon finds a known level
  // below the limit.
  if (Layout* text = mt_layout_chat_top_->TextLayout()) {
    if (AnimateSprite* mark = AddEffect(text, kPaoDianEffect, kPaoDianFrame, fifth, kSlotY + 40)) {
      mark->setVisible(false);
      paoDianIcon = NodeRef(mark);
    }
  }
  // The count restarts with each build, so the mark gets its full 30 ticks again. The timer's
  // callback uses this object, which is why DeleteButtons resets the timer before anything else.
  paoDianTime = 0;
  paodian_count_timer_ = ScopedQuest(GlobalTimerQuest::AddRunQuest([this] { UpdateCountdown(); }, 1));
}

void MainuiChat::CreateMainuiViewControl() {
  // The button lives in the skill bar's shelter layout and not in the chat bar's own groups. The
  // skill bar must therefore be built before this runs; otherwise no button is made.
  MainuiSkillBar* skill = view_ ? view_->GetSkillbar() : nullptr;
  MainuiMultiLayout* shelter = skill ? skill->shelter_layout() : nullptr;
  Layout* text = shelter ? shelter->TextLayout() : nullptr;
  if (!text) return;
  const MainuiIconConfig* cfg = MainuiData::Instance ? MainuiData::Instance->IconConfig() : nullptr;
  // The configured offset is negated: an offset of 300 gives x = -300. Without the icon table the
  // button stands at x 0.
  const float x = cfg ? -static_cast<float>(cfg->MainViewAreaInfo.top1.Top1ShowOffsetX) : 0;
  auto btn = XUI::CreateButton(x, kControlY, 60, 60, "", ResPath::GetMainui("btn_008"));
  btn_mainui_control = NodeRef(text->addChild(std::move(btn)));
  XUI::AddClickEventListener(btn_mainui_control.get(), [this] { OnClickChangeMainuiView(); });
}

void MainuiChat::CreateMainRoleHp() {
  Layout* tex = mt_layout_chat_root_ ? mt_layout_chat_root_->TextureLayout() : nullptr;
  if (!tex) return;
  // The box is 50 by 50 and drawn at 0.6, about 30 on screen, left of the root group's origin. It
  // starts hidden.
  auto box = XUI::CreateLayout(-kHpSize - 10, 0, kHpSize, kHpSize);
  box->setScale(kHpScale);
  box->setVisible(false);
  // The bar's own picture would be the effect's stencil; a rectangle clip stands for it.
  auto bar_clip = XUI::CreateLayout(0, 0, kHpSize, kHpSize);
  bar_clip->setClippingEnabled(true);
  auto bar = XUI::CreateLoadingBar(kHpSize / 2, kHpSize / 2, ResPath::GetMainui("img_blood"), 100);
  // The quarter turn stands the horizontal loading bar upright, so the fill runs vertically, in
  // step with the tail that UpdateHpTail2 moves up and down.
  bar->setRotation(-90);
  // The raw pointer is kept because the bar now belongs to the clip. Moving the clip into the box
  // later moves only the ownership, so the pointer stays good for SetView.
  LoadingBar* bar_node = static_cast<LoadingBar*>(bar_clip->addChild(std::move(bar)));
  AddEffect(bar_clip.get(), kHpBarEffect, kHpFrame, kHpSize / 2, kHpSize / 2);
  box->addChild(std::move(bar_clip));
  // The tail has a clip of its own, so the part of it that UpdateHpTail2 moves outside the 50 by
  // 50 square is cut off.
  auto tail_clip = XUI::CreateLayout(0, 0, kHpSize, kHpSize);
  tail_clip->setClippingEnabled(true);
  if (AnimateSprite* tail = AddEffect(tail_clip.get(), kHpTailEffect, kHpFrame, kHpSize / 2, 0)) {
    tail->setScaleY(0.6f);
    tail->setVisible(false);
    hp_tail_ = NodeRef(tail);
  }
  box->addChild(std::move(tail_clip));
  hp_layout_ = NodeRef(tex->addChild(std::move(box), kHpZ));
  hp_bar_ = std::make_unique<ProgressBar>();
  hp_bar_->SetView(bar_node);
  // Set before the callbacks are attached, so this first fill does not reach UpdateHpTail2 and the
  // tail stays hidden.
  hp_bar_->SetPercent(100);
  hp_bar_->SetUpdateCallback([this](float p) { UpdateHpTail2(p); });
  // On completion the tail is placed once more from the bar's final percentage, so it ends level
  // with the fill.
  hp_bar_->SetCompleteCallback([this] {
    if (hp_bar_) UpdateHpTail2(hp_bar_->GetCurPercent());
  });
}

// Timers go first, so no callback runs on a half-cleared bar. After that, what is attached to a
// button goes before the button: the help bubble before the guild-help icon, the compose hint
// before the control button, the red-packet progress before its icon.
void MainuiChat::DeleteButtons() {
  paodian_count_timer_.Reset();
  paodian_effect_timer_.Reset();
  help_bubble_.reset();
  guild_help_icon.reset();
  if (Node* n = paoDianIcon.get()) n->removeFromParent();
  paoDianIcon = NodeRef();
  compose_tips.reset();
  medicine_btn.reset();
  short_cut_select_btns.clear();
  redpacket_progress_.reset();
  hp_bar_.reset();
  mar_icon.reset();
  tianYuShenJiaIcon.reset();
  openview_redpacket_icon.reset();
  // Removed by hand, because its parent is the skill bar's layout and deleting the chat bar's
  // groups would leave it on screen.
  if (Node* n = btn_mainui_control.get()) n->removeFromParent();
}

// ---- quick-use buttons

void MainuiChat::OnItemBarChange() {
  for (size_t k = 0; k < short_cut_select_btns.size(); ++k) {
    std::optional<ShortCutRecord> rec;
    // List positions count from 0 and item-bar keys from 1, so entry 2 reads item bar 3. An empty
    // record is passed on too, so a cleared slot is redrawn as such.
    if (SettingData::Instance) rec = SettingData::Instance->GetOneShowItem(HOT_KEY::ItemBar(static_cast<int>(k) + 1));
    short_cut_select_btns[k]->ReUiConfig(rec);
  }
}

void MainuiChat::OnMedicineChange() {
  if (medicine_btn) medicine_btn->ReUiConfig(Config.Medicine);
}

// ---- the view-control button and the compose hint

void MainuiChat::OnClickChangeMainuiView() {
  if (view_) view_->OnClickChangeMainuiView();
}

void MainuiChat::SetMainuiControlBtnRemaind(const std::string& group_name, int num) {
  // The dot is made once: further positive counts leave the existing one in place, and a count of
  // 0 or less removes it and clears the reference so that the next positive count can make a new
  // one.
  if (group_name == kFuncControlGroup) {
    if (num > 0) {
      if (!remind_eff.get() && btn_mainui_control.get())
        remind_eff = NodeRef(CommonFunc::CreateRemindEffect(btn_mainui_control.get(), kControlRemindZ, 50, 50));
    } else if (Node* dot = remind_eff.get()) {
      CommonFunc::RemonveRemindEffect(dot);
      remind_eff = NodeRef();
    }
  } else if (group_name == kRoleViewGroup && role_btn_) {
    role_btn_->SetRemindNumTxt(int64_t{num}, std::nullopt, std::nullopt, 0);
  }
  // Runs for every group, including the two handled above, so the invitation tips see each change
  // as well.
  RemindChange(group_name, num);
}

void MainuiChat::OnEquipComposeTips() {
  // Without role data the level counts as 100, and the limit is inclusive: a role exactly at
  // ShowComposeLevel still gets the hint.
  const int64_t level = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) : 100;
  if (level <= Config.ShowComposeLevel) {
    // Created on first need and then only shown or hidden, so a role above the limit from the
    // start never builds it.
    if (!compose_tips) {
      compose_tips = std::make_unique<FloatTips>();
      compose_tips->Create(btn_mainui_control.get(), ChatButtonsHudText("Mainui", "EquipComposeTips"), false, true);
    }
    compose_tips->SetVisible(EquipmentData::Instance && EquipmentData::Instance->GetEquipComposeRemind() > 0);
  } else if (compose_tips) {
    compose_tips->SetVisible(false);
  }
}

// ---- the companion button

void MainuiChat::OnClickMars() {
  // A missing MarsCtrl gives level 0, so the click ends in the hint and no request is sent.
  const int lianti = MarsCtrl::Instance ? MarsCtrl::Instance->GetData()->GetLianTiLevel() : 0;
  if (lianti <= 0) {
    if (SystemHint::Instance) SystemHint::Instance->FloatingTopRightText(ChatButtonsHudText("Mars", "reqFightLv"));
    return;
  }
  // Set before the request goes out, so that the next UpdateMarsIcon knows the change came from a
  // click and shows its hint.
  is_click_mars = true;
  MarsCtrl::SendMarsSatte();
}

void MainuiChat::UpdateMarsIcon() {
  if (mar_icon) mar_icon->SetIconPath(MarsImage());
  // The picture follows every update, but the hint appears only for the first update after a
  // click; clearing the flag keeps later updates silent.
  if (!is_click_mars) return;
  is_click_mars = false;
  const int state = MarsCtrl::Instance ? MarsCtrl::Instance->GetData()->GetPetCurState() : Mars_state::FIGHT;
  if (SystemHint::Instance)
    SystemHint::Instance->FloatingLayoutText(ChatButtonsHudText("Mars", state == Mars_state::FIGHT ? "MarsOnFight" : "MarsOffFight"));
}

// ---- the god-packet and red-packet buttons, the experience bubble

void MainuiChat::OnRefreshIcon() {
  if (tianYuShenJiaIcon) {
    const bool shown = ViewManager::Instance && ViewManager::Instance->CanShowUi(ViewName::GodPacket).allowed;
    tianYuShenJiaIcon->SetVisible(shown);
    // The level packs' reminder may have changed before the bar was built, when no group change
    // reached it: a re-lay shows the effect the group counts now.
    if (shown && RemindManager::Instance)
      ShowOpenviewRedPacketIconEffect(kTianYuShenJiaGroup, RemindManager::Instance->GetRemindGroup(kTianYuShenJiaGroup));
  }
  // The guild-help button is the way into the help list: it shows while the role has a guild to
  // call and guild help is open to its level.
  if (guild_help_icon)
    guild_help_icon->SetVisible(RoleData::Instance && RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_GUILD_ID) > 0 &&
                                GuildHelpCtrl::IsGuildHelpOpen());
  // At level 0 the mark keeps its last state. Otherwise it shows below the level limit and while
  // fewer than 30 ticks have passed. The tick itself does not hide it; that happens at the first
  // refresh after the count reaches 30.
  const int64_t level = RoleLevel();
  if (level > 0) {
    if (Node* mark = paoDianIcon.get())
      mark->setVisible(level < NewActorExp().first && paoDianTime < kPaoDianMarkSeconds);
  }
}

void MainuiChat::ShowOpenviewRedPacketIconEffect(const std::string& group_name, int num) {
  // Other groups are ignored, so this can be called for any reminder change.
  if (group_name != kTianYuShenJiaGroup || !tianYuShenJiaIcon) return;
  bool claimable = false;
  if (GodPacketCtrl::Instance && GodPacketCtrl::Instance->data)
    for (int i = 1; i <= kGodPacketCount && !claimable; ++i)
      claimable = GodPacketCtrl::Instance->data->GetStateByIndex(i) == GodPacketData::kClaimable;
  // Both are needed: a positive count with no claimable pack, or no pack data at all, clears the
  // effect and the badge.
  if (num > 0 && claimable) {
    tianYuShenJiaIcon->PlayIconEffect2(kGodPacketEffect, Vec2{32, 30}, std::nullopt, 99);
    tianYuShenJiaIcon->SetRemindNum(1, 50, 53);
  } else {
    tianYuShenJiaIcon->RemoveIconEffect();
    tianYuShenJiaIcon->SetRemindNum(0);
  }
}

void MainuiChat::UpdateRedPacket() {
  // Builds the bar only once; later calls return while it exists. UpdateRedInfo does nothing until
  // this has run.
  if (!openview_redpacket_icon || redpacket_bar_.get()) return;
  Node* tex = openview_redpacket_icon->GetTextureNode();
  if (!tex) return;
  auto bg = XUI::CreateImageViewScale9(kPacketSize / 2, kPacketSize / 2 - 20, kRedBarSize.width, kRedBarSize.height,
                                       ResPath::GetCommon("pro_bg"));
  bg->setAnchorPoint({0.5f, 0.5f});
  auto bar = XUI::CreateLoadingBar(kRedBarSize.width / 2, kRedBarSize.height / 2, ResPath::GetCommon("pro_009"), 0.1f);
  LoadingBar* bar_node = static_cast<LoadingBar*>(bg->addChild(std::move(bar)));
  const C3b& c = COLOR3B.COLOR_FFDE00;
  // The text is 16 high against the bar's 12, so it starts 2 lower to stay centred on it.
  auto text = XUI::CreateText(0, -2, kRedBarSize.width, kRedBarSize.height + 4, TextHAlign::Center, "", kRedFontSize,
                              {c.r, c.g, c.b});
  redpacket_text_ = NodeRef(bg->addChild(std::move(text), 1));
  redpacket_bar_ = NodeRef(tex->addChild(std::move(bg), 5));
  redpacket_progress_ = std::make_unique<ProgressBar>();
  redpacket_progress_->SetView(bar_node);
  redpacket_progress_->SetPercent(0.1f);
}

void MainuiChat::UpdateRedInfo() {
  if (!redpacket_progress_ || !TakeRedenvelopeData::Instance) return;
  // The total is read from taskId, which serves here as the divisor of the share.
  const int total = TakeRedenvelopeData::Instance->GetRedDataList().taskId;
  const int done = TakeRedenvelopeData::Instance->GetAwardsIndex();
  // A total of 0 has no share to show: 0 %; a count outside 0..total shows as 0 % or 100 %.
  const int percent = total > 0 ? std::clamp(static_cast<int>(std::floor(100.0 * done / total)), 0, 100) : 0;
  if (auto* l = redpacket_text_.as<Label>())
    l->setString(Language::Instance ? Language::Instance->Format("ProfAwaken", "ProfAwakenTaskPercent", percent)
                                    : std::to_string(percent));
  redpacket_progress_->SetPercent(static_cast<float>(percent));
}

void MainuiChat::UpdateCountdown() { ++paoDianTime; }

void MainuiChat::UpdatePaoDianEffect() {
  // Counts calls, not clock time. With the default of 5, four calls return early and the fifth
  // plays the effect and starts again from 0.
  ++time;
  if (time < NewActorExp().second) return;
  // Reset before the level and scene checks, so a call that cannot play the effect waits a full
  // round before the next try.
  time = 0;
  if (RoleLevel() >= NewActorExp().first || !Scene::Instance) return;
  if (SceneObj* role = Scene::Instance->GetMainRole()) role->PlayLevelPaoDianEffect();
}

// ---- the guild-help button

void MainuiChat::OnClickGuildHelp() {
  if (GuildHelpCtrl::IsGuildHelpOpen()) {
    // The request goes out before the view opens.
    GuildHelpCtrl::CSGuildReq(0, 0);
    if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::GuildHelpView);
    return;
  }
  if (SystemHint::Instance && Language::Instance)
    SystemHint::Instance->FloatingTopRightText(Language::Instance->Format("GuildHelp", "notOpen", GuildHelpData::OpenLevel()));
}

void MainuiChat::ShowHelpIconEffect() {
  if (!guild_help_icon) return;
  guild_help_icon->SetRemindNum(1, 52, 50);
  // The badge is set again each time, but the bubble is built only once; while it exists only its
  // text is refreshed.
  if (help_bubble_) {
    help_bubble_->UpdateBubbleText();
    return;
  }
  help_bubble_ = std::make_unique<ImageBubbleBoard>("", 10);
  help_bubble_->AddTo(guild_help_icon->GetTextureNode(), kHelpBubbleZ);
  help_bubble_->SetPosition(40, 90);
  help_bubble_->SetImage(ResPath::GetGuildHelp("help_bg"), 128, 52);
}

void MainuiChat::HideHelpIconEffect() {
  // ShowHelpIconEffect puts up the badge and the bubble together, so a missing bubble means there
  // is no badge from it to clear.
  if (!help_bubble_) return;
  help_bubble_.reset();
  if (guild_help_icon) guild_help_icon->SetRemindNum(0);
}

// ---- the HP gauge

void MainuiChat::SetMainRoleHp(int64_t hp, int64_t max_hp) {
  if (!hp_bar_) return;
  // Keeps the division valid when the maximum is not known yet: 0 of 0 becomes 0 of 1, which is 0
  // %.
  if (max_hp <= 0) max_hp = 1;
  // Computed in double, so large HP values do not overflow when multiplied by 100. For example,
  // 300 of 1200 gives 25 %.
  hp_bar_->SetPercent(static_cast<float>(100.0 * static_cast<double>(hp) / static_cast<double>(max_hp)), true);
}

void MainuiChat::UpdateHpTail2(std::optional<float> percent) {
  if (!percent) return;
  if (Node* tail = hp_tail_.get()) {
    // The tail moves 1.2 units per percent: y is -60 at 0 %, 0 at 50 % and 60 at 100 %, where it
    // is hidden because a full gauge has no edge to mark.
    tail->setPositionY(-60 + 1.2f * *percent);
    tail->setVisible(*percent < 100);
  }
}
