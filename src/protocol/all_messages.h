#pragma once
// Every message class, for what walks them all: the devserver's name table, the test that
// registers every message, the fuzz target. A new message header adds its classes here.
#include <tuple>

#include "protocol/chat_msg.h"
#include "protocol/comp_pack_msg.h"
#include "protocol/login_msg.h"
#include "protocol/mainui_msg.h"
#include "protocol/net_msg.h"
#include "protocol/role_msg.h"

namespace protocol {
using AllMessages = std::tuple<
    CSHeartBeat, SCServerTime, CSTestAllKinds, SCTestAllKinds,
    CSLoginReq, CSCreateAccountReq, CSRoleListReq, CSLoginRoleReq, CSCreateRoleReq, CSDelRoleReq,
    SCLoginFailAck, SCRoleListAck, SCCreateRoleAck, SCDelRoleAck, SCDisconnectServerNotice,
    SCTransmitBegin, CSCompPackGetAward, SCCompPackGetAwardRet, SCMainRoleInfo, CSChatReq, SCMainRoleAttr,
    CSSetPKMode, CSRideMountReq, CSDailyRecordReq, CSCancelDoubleRide, CSWabaofly, SCPKModeChange,
    SCOpenOnHookGuide, SCEquipReliveRingCd, SCUseTreasureMap, SCDailyRecord, SCWabao>;

// fn.template operator()<T>() for every message class, in the order above.
template <class Fn>
void ForEachMessage(Fn&& fn) {
  [&]<class... T>(std::tuple<T...>*) { (fn.template operator()<T>(), ...); }(static_cast<AllMessages*>(nullptr));
}
}  // namespace protocol
