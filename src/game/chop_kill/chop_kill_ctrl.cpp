/*
 * Joins the server's messages, the bag and role models, the reminders and three windows into one
 * flow. A pushed info is stored in the model first, then its tab is flushed and its reminder
 * recounted, because both of those read the model back. Changes of items and currencies take a
 * similar path without touching the model. Requests only encode and send, so a new level shows up
 * when the next info message arrives. Operation results are sorted by a reaction table and either
 * played as a sprite on the stage or passed on to another controller.
 */
#include "game/chop_kill/chop_kill_ctrl.h"

#include "base/log.h"
#include "config/core/config_global.h"
#include "config/server/common_def.h"
#include "config/server/demon_table.h"
#include "config/server/equip_growth_tables.h"
#include "config/server/star_palace_table.h"
#include "core/render_unit.h"
#include "game/chop_kill/chop_kill_view.h"
#include "game/chop_kill/chop_xin_mo_tips.h"
#include "game/chop_kill/chop_xing_gong_skill_view.h"
#include "game/common/common_struct.h"
#include "game/common/frame_time.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/cross_ran_king/cross_ran_king_ctrl.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/mainui/mainui_chat.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_view.h"
#include "game/martial_convention/martial_convention_data.h"
#include "game/reincarnation/reincarnation_ctrl.h"
#include "game/wing_new/wing_new_data.h"
#include "platform/host/animate_sprite.h"
#include "protocol/chop_kill_msg.h"
#include "runtime/net/protocol_pool.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/view/view_manager.h"

// The model and the windows are built before anything is registered, since the message handlers
// and callbacks use data_ without checking it.
ChopKillCtrl::ChopKillCtrl() : Singleton(this, "[ChopKillCtrl]:Attempt to create singleton twice!") {
  data_ = std::make_unique<ChopKillData>();
  view_ = std::make_unique<ChopKillView>();
  skill_view_ = std::make_unique<ChopXingGongSkillView>();
  tips_ = std::make_unique<ChopXinMoTips>();
  if (ProtocolPool::Instance && GameNet::Instance) {
    RegisterProtocol(&ChopKillCtrl::OnSCOpResult);
    RegisterProtocol(&ChopKillCtrl::OnSCEliminateInfo);
    RegisterProtocol(&ChopKillCtrl::OnSCXingGongInfo);
    RegisterProtocol(&ChopKillCtrl::OnSCInnerDemonInfo);
  }
  // The reminder callback captures nothing and looks the controller up through Instance on each
  // call, so it yields 0 when there is no controller. The same three names are used for the group
  // here and for unregistering in the destructor, so a new track has to be added in all of these
  // places.
  if (RemindManager* rm = RemindManager::Instance) {
    for (const char* name : {RemindName::ChopKill, RemindName::StarPalace, RemindName::InnerMonster})
      rm->RegisterCheckRemind([](const std::string& n) { return Instance ? Instance->GetRemind(n) : 0; }, name);
    rm->SetRemindGroup(RemindGroupName::EliminateGroup,
                       {RemindName::ChopKill, RemindName::StarPalace, RemindName::InnerMonster});
  }
  bag_fn_ = std::make_shared<ItemData::ChangeFn>(
      [this](int type, std::optional<int> item_id, std::optional<int>, std::optional<int64_t>, std::optional<int>) {
        OnBagChange(type, item_id);
      });
  if (ItemData::Instance) ItemData::Instance->NotifyDataChangeCallBack(bag_fn_);
  attr_fn_ = std::make_shared<RoleData::AttrChangeFn>(
      [this](OBJ_ATTR key, int64_t value, int64_t old_value) { OnAttrChange(key, value, old_value); });
  other_attr_fn_ = std::make_shared<RoleData::OtherAttrChangeFn>(
      [this](OTHER_OBJ_ATTR key, int64_t value, int64_t old_value) { OnOtherAttrChange(key, value, old_value); });
  if (RoleData::Instance) {
    RoleData::Instance->NotifyAttrChange(attr_fn_);
    RoleData::Instance->NotifyOtherAttrChange(other_attr_fn_);
  }
}

// Subscriptions are withdrawn before any member is destroyed, because the callbacks capture this
// and would reach the model and windows. Each model is checked first, as it may already be gone at
// shutdown.
ChopKillCtrl::~ChopKillCtrl() {
  if (RoleData::Instance) {
    RoleData::Instance->UnNotifyAttrChange(attr_fn_);
    RoleData::Instance->UnNotifyOtherAttrChange(other_attr_fn_);
  }
  if (ItemData::Instance) ItemData::Instance->UnNotifyDataChangeCallBack(bag_fn_);
  bag_fn_.reset();
  attr_fn_.reset();
  other_attr_fn_.reset();
  if (RemindManager* rm = RemindManager::Instance)
    for (const char* name : {RemindName::ChopKill, RemindName::StarPalace, RemindName::InnerMonster})
      rm->UnRegisterCheckRemind(name);
  // The windows, then the model they read.
  if (tips_) tips_->DeleteMe();
  tips_.reset();
  if (skill_view_) skill_view_->DeleteMe();
  if (view_) view_->DeleteMe();
  skill_view_.reset();
  view_.reset();
  data_.reset();
}

// ---------------------------------------------------------------------------- track messages

void ChopKillCtrl::OnSCEliminateInfo(const SCEliminateInfo& msg) {
  data_->SetLevel(msg.curLevel);
  FlushTab(TabIndex::chop_kill_view);
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(RemindName::ChopKill);
}

void ChopKillCtrl::OnSCXingGongInfo(const SCXingGongInfo& msg) {
  data_->setXGInfo(msg);
  FlushTab(TabIndex::star_palace_view);
  // The skill window is separate from the tabbed window, so flushing the star palace tab does not
  // reach it and it is flushed by name.
  if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::ChopXingGongSkillView);
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(RemindName::StarPalace);
}

void ChopKillCtrl::OnSCInnerDemonInfo(const SCInnerDemonInfo& msg) {
  data_->setXMInfo(msg.nlevel);
  FlushTab(TabIndex::inner_demon_view);
  // The second flush carries its own key, which lets the window tell it apart from the default
  // "all" refresh.
  FlushTab(TabIndex::inner_demon_view, "remind");
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(RemindName::InnerMonster);
  // The effect depends only on the window being open; the message's level is not compared with the
  // previous one.
  if (IsViewOpen()) view_->SetShowPlayEff(OpResultEffectId::UpLevelSucc, kXinMoEffectX, kXinMoEffectY);
}

// ---------------------------------------------------------------------------- model changes

void ChopKillCtrl::OnBagChange(int change_type, std::optional<int> item_id) {
  using T = ITEM_CHANGE_TYPE;
  RemindManager* rm = RemindManager::Instance;
  // The star palace branch needs one of these three change types together with an item id that
  // matches a skill item. The other two tracks are recounted below on every change, whatever its
  // type or item.
  const bool single = change_type == T::ADD || change_type == T::CHANGE || change_type == T::DEL;
  if (single && item_id && data_->IsStarSkillItemId(*item_id)) {
    if (rm) rm->DoRemind(RemindName::StarPalace);
    FlushTab(TabIndex::star_palace_view);
  }
  // This check only saves flushing a closed window; the reminders after it are recounted either
  // way, since they are shown outside the window too.
  if (IsViewOpen()) {
    FlushTab(TabIndex::chop_kill_view);
    FlushTab(TabIndex::inner_demon_view);
  }
  if (rm) {
    rm->DoRemind(RemindName::ChopKill);
    rm->DoRemind(RemindName::InnerMonster);
  }
}

// Coins pay for both the eliminate and the inner demon level-up, so one change serves two tracks.
// The reminder manager receives the new amount, the next price and the old amount, for example
// 1200, 1000 and 900 when a gain passes a price of 1000.
void ChopKillCtrl::OnAttrChange(OBJ_ATTR key, int64_t value, int64_t old_value) {
  RemindManager* rm = RemindManager::Instance;
  if (key == OBJ_ATTR::ACTOR_COIN) {
    FlushTab(TabIndex::chop_kill_view);
    FlushTab(TabIndex::inner_demon_view);
    if (!rm) return;
    // At the top level there is no next price to compare with, so the track is left out.
    if (const auto t = EliminateConfig.get(); t && !EliminateIsMax(*t, data_->GetLevel()))
      if (const ConsumeEntry* cost = EliminateNextCost(*t, data_->GetLevel()))
        rm->RefreshDoRemindList(RemindName::ChopKill, static_cast<int>(key), value, cost->count, old_value);
    // The order of a level's price list matters: entry 0 is compared with coins here, and entry 1
    // with the demon value in OnOtherAttrChange.
    if (const auto t = DemonCfg.get())
      if (const DemonLevelRow* next = DemonNextLevel(*t, data_->GetXMLevel()); next && !next->consume.empty())
        rm->RefreshDoRemindList(RemindName::InnerMonster, static_cast<int>(key), value, next->consume[0].count, old_value);
  } else if (key == OBJ_ATTR::CREATURE_LEVEL) {
    if (rm) rm->DoRemind(RemindName::ChopKill);
    // The HUD chat bar's icons follow the level; only while the HUD exists.
    if (MainuiCtrl::Instance)
      if (MainuiView* hud = MainuiCtrl::Instance->GetView())
        if (MainuiChat* chat = hud->GetChat()) chat->OnRefreshIcon();
  }
}

void ChopKillCtrl::OnOtherAttrChange(OTHER_OBJ_ATTR key, int64_t value, int64_t old_value) {
  RemindManager* rm = RemindManager::Instance;
  if (key == OTHER_OBJ_ATTR::ACTOR_START_PALACE_VALUE) {
    FlushTab(TabIndex::star_palace_view);
    // The price is null when the next level has none, so it is tested before its count is read.
    if (const ConsumeEntry* cost = data_->XGNextCost(data_->GetXGLevel()); cost && rm)
      rm->RefreshDoRemindList(RemindName::StarPalace, static_cast<int>(key), value, cost->count, old_value);
  } else if (key == OTHER_OBJ_ATTR::ACTOR_DEMON_VALUE) {
    FlushTab(TabIndex::inner_demon_view);
    // A level with a single price has no entry 1, hence the size check before the demon value is
    // compared.
    if (const auto t = DemonCfg.get(); t && rm)
      if (const DemonLevelRow* next = DemonNextLevel(*t, data_->GetXMLevel()); next && next->consume.size() > 1)
        rm->RefreshDoRemindList(RemindName::InnerMonster, static_cast<int>(key), value, next->consume[1].count, old_value);
  }
}

// ---------------------------------------------------------------------------- requests

void ChopKillCtrl::SendArtifactReq() {
  if (!ProtocolPool::Instance) return;
  ProtocolPool::Instance->GetProtocol<CSEliminateDataReq>().EncodeAndSend();
}

void ChopKillCtrl::CSXingGongReq(int type1, int type2) {
  if (!ProtocolPool::Instance) return;
  // The message object is borrowed from the pool by reference, so both fields are written on every
  // call before it is encoded.
  auto& req = ProtocolPool::Instance->GetProtocol<CSChopXingGongReq>();
  req.nOpType = type1;
  req.nType = type2;
  req.EncodeAndSend();
}

void ChopKillCtrl::CSChopXinMoReq() {
  if (!ProtocolPool::Instance) return;
  // The leading :: is required: inside this method the plain name means the method itself, not the
  // protocol type.
  ProtocolPool::Instance->GetProtocol<::CSChopXinMoReq>().EncodeAndSend();
}

void ChopKillCtrl::ShowSkillView(int index) {
  if (skill_view_) skill_view_->ShowSkillList(index);
}

void ChopKillCtrl::ShowXMSkillView(int index) {
  if (tips_) tips_->ShowSkill(index);
}

// ---------------------------------------------------------------------------- reminders

int ChopKillCtrl::GetRemind(const std::string& remind_name) const {
  // One gate covers all three tracks before any of them is counted. Without a view manager the
  // gate is skipped and the counts go ahead.
  if (ViewManager::Instance && !ViewManager::Instance->CanShowUi(ViewName::ChopKillView).allowed) return 0;
  if (remind_name == RemindName::ChopKill) return data_->isEnoughMoney();
  if (remind_name == RemindName::StarPalace) return data_->getStarPalaceRemind();
  if (remind_name == RemindName::InnerMonster) return data_->GetChopXinMoRemind();
  return 0;
}

// ---------------------------------------------------------------------------- upgrade results

void ChopKillCtrl::OnSCOpResult(const SCOpResult& msg) {
  // The first three kinds share one path, as the effect and its place both come from
  // OpResultEffect. In the countdown and wishing tree cases nResult is not a success flag but the
  // value handed to the receiver.
  switch (OpResultReaction(msg.opType, msg.nResult)) {
    case OpResultShow::UpgradeSuccess:
    case OpResultShow::ActiveEffect:
    case OpResultShow::FailEffect: {
      // The wing level is an input to the effect choice; 0 stands in when the wing model does not
      // exist.
      const int wing_level = WingNewData::Instance ? WingNewData::Instance->GetWingLevel() : 0;
      const OpResultPlay play = OpResultEffect(msg.opType, msg.nResult, wing_level);
      // An effect id of 0 means that this result has nothing to play.
      if (play.effect_id) PlayResultEffect(msg.opType, play.effect_id, play.place == OpResultPlace::Standard);
      break;
    }
    case OpResultShow::FubenCountdown:
      if (FubenCtrl::Instance) FubenCtrl::Instance->OpenFubenTopCutdown(msg.nResult);
      break;
    case OpResultShow::WishTreeDraw:
      if (CrossRanKingCtrl::Instance && CrossRanKingCtrl::Instance->data)
        CrossRanKingCtrl::Instance->data->StartEffect(msg.nResult);
      break;
    case OpResultShow::OpenRebirthView:
      if (ViewManager::Instance)
        ViewManager::Instance->Open(ViewName::ReincarnationView, TabIndex::Of("reincarnation_sys"));
      break;
    case OpResultShow::RebirthEffect:
      if (ReincarnationCtrl::Instance) ReincarnationCtrl::Instance->PlayUiEffect();
      break;
    case OpResultShow::RecountTournament:
      if (RemindManager::Instance) RemindManager::Instance->DoRemind(RemindName::MartialConventionSys);
      break;
    case OpResultShow::None:
      break;
  }
}

// One loop of the effect on the stage's UI root; the sprite leaves the root once it has played.
void ChopKillCtrl::PlayResultEffect(int op_type, int effect_id, bool standard_place) const {
  if (!HandleRenderUnit || !HandleRenderUnit->GetUiRoot()) return;
  const float w = HandleRenderUnit->GetWidth();
  const float h = HandleRenderUnit->GetHeight();
  // On a 1280 x 720 stage an activation lands at (640, 160), from 360 - 200. The standard place
  // starts at (640, 410), from 360 + 50, and a table offset of (10, -20) for the operation moves
  // it to (650, 390). Operations without an entry keep the base point.
  float x = w / 2;
  float y = h / 2 - kActiveDrop;
  if (standard_place) {
    y = h / 2 + kStandardRise;
    if (auto it = Config.CommonEffectPos.find(op_type); it != Config.CommonEffectPos.end()) {
      x += static_cast<float>(it->second.x);
      y += static_cast<float>(it->second.y);
    }
  }
  const AnimRes res = ResPath::GetEffectUiAnimPath(effect_id);
  auto sprite = RenderUnit::CreateAnimSprite(res.path, res.name, FrameTime::Effect, 1);
  sprite->SetAutoRemove(true);
  // The position is set before AddUi, because the move hands the sprite to the stage and leaves
  // this pointer empty.
  sprite->setPosition(x, y);
  HandleRenderUnit->AddUi(std::move(sprite), COMMON_CONSTS::ZORDER_SYSTEM_HINT);
}

// ---------------------------------------------------------------------------- window

void ChopKillCtrl::FlushTab(int tab_index, const std::string& key) const {
  // Each handler flushes through here, so the check for a missing window is made in one place.
  if (view_) view_->Flush(tab_index, key);
}

bool ChopKillCtrl::IsViewOpen() const { return view_ && view_->IsOpen(); }
