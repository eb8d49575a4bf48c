/*
 * Owns the guild help model and its windows and connects them to the server. Requests go out
 * through the static CSGuildReq; answers come back in OnGuildHelpInfo, which sorts them by type
 * into a list update, the help icon or the thank-you window. A list goes into the model first and
 * is then drawn by the window. The icon is reached through the hooks in hud, which do nothing
 * while empty.
 */
#include "game/guild_help/guild_help_ctrl.h"

#include <algorithm>
#include <iterator>

#include "config/server/guild_tables.h"
#include "game/boss/boss_ctrl.h"
#include "game/common_ot_activity/common_ot_activity_data.h"
#include "game/guild_help/guild_help_view.h"
#include "game/guild_help/guild_thank_view.h"
#include "runtime/models/game_vo_manager.h"
#include "runtime/models/scene.h"
#include "runtime/net/protocol_pool.h"

GuildHelpCtrl::GuildHelpCtrl() : Singleton(this, "[GuildHelpCtrl] Attemp to create a singleton twice !") {
  data_ = std::make_unique<GuildHelpData>();
  view_ = std::make_unique<GuildHelpView>();
  // Registering needs both the pool and the network; without either the controller still works but
  // receives no messages.
  if (ProtocolPool::Instance && GameNet::Instance) RegisterProtocol(&GuildHelpCtrl::OnGuildHelpInfo);
}

// The windows may read the model while they go.
GuildHelpCtrl::~GuildHelpCtrl() {
  thank_view_.reset();
  view_.reset();
  data_.reset();
}

bool GuildHelpCtrl::IsGuildHelpOpen() { return GuildHelpData::isGuildHelpOpen(); }

bool GuildHelpCtrl::IsShowGuildHelpBtn(int monster_id, const SceneObj* target) {
  if (!IsGuildHelpOpen() || !Scene::Instance) return false;
  const int fb = Scene::Instance->GetCurFbId();
  // The dungeon list is checked first and ignores the monster: 631 in a listed dungeon offers the
  // call.
  if (GuildAssistConfig && GuildAssistConfig->CanAssistFb.find(fb) != GuildAssistConfig->CanAssistFb.end()) return true;
  // The exclusion bears on the shield rule alone, so an excluded monster still passes by a boss
  // scene below.
  const bool no_call = std::find(std::begin(kNoCallMonsters), std::end(kNoCallMonsters), monster_id) !=
                       std::end(kNoCallMonsters);
  if (fb == 0 && !no_call && target && (target->IsHuDun() || target->IsFanShangHuDun())) return true;
  const int scene = Scene::Instance->GetSceneId();
  const BossData* boss = BossCtrl::Instance ? BossCtrl::Instance->data.get() : nullptr;
  if (boss && boss->IsWorldBossFuBen(scene)) return true;
  return CommonOTActivityData::IsSpActBoss(scene);
}

void GuildHelpCtrl::CSGuildReq(int op_type, int id) {
  if (!ProtocolPool::Instance) return;
  // The message is held by reference from the pool, so both fields are written on every call.
  auto& req = ProtocolPool::Instance->GetProtocol<CSGuildHelpReq>();
  req.opType = op_type;
  req.id = id;
  req.EncodeAndSend();
}

void GuildHelpCtrl::ShowHelpIcon() {
  if (hud.ShowHelpIconEffect) hud.ShowHelpIconEffect();
}

void GuildHelpCtrl::HideHelpIcon() {
  if (hud.HideHelpIconEffect) hud.HideHelpIconEffect();
}

void GuildHelpCtrl::ShowThankView(const SCGuildHelpInfo& msg) {
  if (!thank_view_) thank_view_ = std::make_unique<GuildThankView>();
  const std::string me = GameVoManager::Instance ? GameVoManager::Instance->GetMainRoleVo().name : std::string();
  const std::string other = msg.thankInfo.empty() ? std::string() : msg.thankInfo.front();
  // The first row is this role with nValue, the second the first name in thankInfo with oValue; an
  // empty thankInfo leaves that name empty.
  thank_view_->SetData({{me, msg.nValue}, {other, msg.oValue}});
  thank_view_->Open();
}

void GuildHelpCtrl::OnGuildHelpInfo(const SCGuildHelpInfo& msg) {
  switch (msg.type) {
    case 0:
      // Both values are stored before the flush, which reads them from the model. A window not yet
      // loaded is left alone and reads the model when it shows.
      data_->SetNowGuideValue(msg.guild_gx_num);
      data_->SetHelpList(msg.helpList);
      if (view_ && view_->isHasInit()) view_->Flush();
      break;
    case 1: ShowHelpIcon(); break;
    case 2: ShowThankView(msg); break;
    default: break;
  }
}
