#include "game/myth/myth_ctrl.h"

#include "protocol/myth_msg.h"

MythCtrl::MythCtrl() : Singleton(this, "[MythCtrl]:Attempt to create singleton twice!") {
  RegisterProtocol(&MythCtrl::OnSCMythBattleCallBack);
}

void MythCtrl::OnSCMythBattleCallBack(const SCMythBattleCallBack& msg) { data->curr_floor = msg.curr_floor; }
