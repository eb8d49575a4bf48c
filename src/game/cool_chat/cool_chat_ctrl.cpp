/*
 * Stores the server's cosmetics pushes in the model and then flushes the tabs that show them.
 * Entrance effects, the player's own and those of others, also become banner records saved in the
 * model, unless the settings shield effects. The two request methods only fill a pooled message
 * and send it.
 */
#include "game/cool_chat/cool_chat_ctrl.h"

#include "base/log.h"
#include "game/common/xui_base_view.h"
#include "game/cool_chat/cool_chat_data.h"
#include "game/cool_chat/cool_chat_view.h"
#include "game/setting/setting_data.h"
#include "protocol/cool_chat_msg.h"
#include "runtime/models/game_vo_manager.h"
#include "runtime/models/role_data.h"
#include "runtime/models/scene.h"
#include "runtime/net/protocol_pool.h"
#include "runtime/remind/remind_manager.h"

namespace {
bool Shielded() {
  // Counts as not shielded while there are no settings or the check box has no value yet.
  return SettingData::Instance && SettingData::Instance->GetCheckBoxState(CHECK_BOX_TYPE::SHIELD_EFFECT).value_or(false);
}
int64_t RoleAttr(OBJ_ATTR key) { return RoleData::Instance ? RoleData::Instance->GetAttr(key) : 0; }
}  // namespace

CoolChatCtrl::CoolChatCtrl()
    : Singleton(this, "[CoolChatCtrl] Attemp to create a singleton twice !"),
      view(std::make_unique<CoolChatView>()),
      data(std::make_unique<CoolChatData>()) {
  RegisterAllProtocols();
}

CoolChatCtrl::~CoolChatCtrl() {
  // Members are destroyed in reverse order of declaration, which would release the model first;
  // the explicit resets make the window go before the data.
  view.reset();
  data.reset();
  firstLogin = false;
}

void CoolChatCtrl::RegisterAllProtocols() {
  RegisterProtocol(&CoolChatCtrl::OnCoolChatInfo);
  RegisterProtocol(&CoolChatCtrl::OnLoginEffectInfo);
  RegisterProtocol(&CoolChatCtrl::OnLoginOtherEffectInfo);
  RegisterProtocol<CSCoolChatReq>();
  // The leading colons name the message type, because inside the class the plain name finds the
  // member function CSLoginEffectReq.
  RegisterProtocol<::CSLoginEffectReq>();
}

void CoolChatCtrl::OpenCoolChatView() {
  view->Open(TabIndex::cool_chat_head_icon);
}

void CoolChatCtrl::SendCoolChatOperate(int nOperType, int nParm1, int nParm2) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSCoolChatReq>();
  req.n_type = nOperType;
  req.n_parm_1 = nParm1;
  req.n_parm_2 = nParm2;
  req.EncodeAndSend();
}

void CoolChatCtrl::CSLoginEffectReq(int nOperType, int nParm) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<::CSLoginEffectReq>();
  req.nType = nOperType;
  req.nParam = nParm;
  req.EncodeAndSend();
}

void CoolChatCtrl::OnCalcSettingCheckBoxData() {
  if (Shielded()) data->ClearLoginEffectInfo();
}

void CoolChatCtrl::FlushView(int tab) {
  if (view) view->Flush(tab);
}

void CoolChatCtrl::OnCoolChatInfo(const SCCoolChatInfo& msg) {
  data->SetCoolChatData(msg);
  FlushView(TabIndex::cool_chat_head_icon);
  FlushView(TabIndex::cool_chat_bubble);
  FlushView(TabIndex::cool_chat_emoji);
}

void CoolChatCtrl::OnLoginEffectInfo(const SCLoginEffectInfo& msg) {
  data->SetLoginEffectData(msg);
  FlushView(TabIndex::cool_chat_dltx);
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(RemindName::CoolChatDLTX);
  // The own banner: once per run, at the first entrance message that finds effects shown.
  if (firstLogin || Shielded()) return;
  // Set before the worn index is checked, so a first message with nothing worn uses up the banner
  // too: index 0 now and 3 later shows none. While effects are shielded the flag stays false, and
  // a message after the shield is lifted can still bring the banner.
  firstLogin = true;
  const int worn = msg.nEffectWearIndex;
  if (worn <= 0) return;
  LoginEffectInfo rec;
  rec.battle = 0;
  rec.isGetBt = true;
  rec.isSelf = false;
  const bool has_role = Scene::Instance && Scene::Instance->GetMainRole();
  // Without a main role in the scene the name stays empty, but the record is still saved.
  rec.name = has_role && GameVoManager::Instance ? GameVoManager::Instance->GetMainRoleVo().name : std::string();
  rec.effectid = CoolChatData::GetLoginEffectIdByIndex(worn);
  rec.nActorId = RoleAttr(OBJ_ATTR::ENTITY_ID);
  rec.nActorJob = static_cast<int>(RoleAttr(OBJ_ATTR::ACTOR_TRANFER_JOB));
  rec.nActorSex = static_cast<int>(RoleAttr(OBJ_ATTR::ACTOR_SEX));
  data->SaveLoginEffectInfo(rec);
}

void CoolChatCtrl::OnLoginOtherEffectInfo(const SCLoginOtherEffectInfo& msg) {
  // Nothing is saved for a player who wears no effect, or for the own role, whose banner comes
  // from OnLoginEffectInfo.
  if (msg.nEffectWearIndex <= 0 || msg.nActorId == RoleAttr(OBJ_ATTR::ENTITY_ID) || Shielded()) return;
  LoginEffectInfo rec;
  rec.name = msg.nActorName;
  rec.effectid = CoolChatData::GetLoginEffectIdByIndex(msg.nEffectWearIndex);
  rec.battle = msg.nActorBattle;
  rec.nActorJob = msg.nActorJob;
  rec.nActorId = msg.nActorId;
  rec.nActorSex = msg.nActorSex;
  data->SaveLoginEffectInfo(rec);
}
