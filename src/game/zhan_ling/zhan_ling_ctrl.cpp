/*
 * Copies the season-pass message into the model whose open flag the function-opening checks read.
 */
#include "game/zhan_ling/zhan_ling_ctrl.h"

#include "base/log.h"
#include "protocol/zhan_ling_msg.h"

ZhanLingCtrl::ZhanLingCtrl() : Singleton(this, "[ZhanLingCtrl] Attemp to create a singleton twice !") {
  if (ProtocolPool::Instance && GameNet::Instance) RegisterProtocol(&ZhanLingCtrl::OnSCZhanLingInfo);
}

void ZhanLingCtrl::OnSCZhanLingInfo(const SCZhanLingInfo& msg) {
  // These checks only log and do not return, so one bad field does not block the rest: -1 and 3
  // are stored as 0 and 3.
  if (msg.saiji_count < 0) Log("[ZhanLingCtrl] SCZhanLingInfo saiji_count ", msg.saiji_count, " is below 0; read as 0");
  if (msg.cur_session < 0) Log("[ZhanLingCtrl] SCZhanLingInfo cur_session ", msg.cur_session, " is below 0; read as 0");
  data->saiji_count = msg.saiji_count < 0 ? 0 : msg.saiji_count;
  data->cur_session = msg.cur_session < 0 ? 0 : msg.cur_session;
  // Above 0 means on; 0 and negative values mean off.
  data->is_open = msg.is_open > 0;
}
