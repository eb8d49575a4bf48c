/*
 * Passes the controller to its Singleton base and answers a state request with a debug log line
 * alone, whatever the type.
 */
#include "game/office_pos/office_pos_ctrl.h"

#include "base/log.h"

OfficePosCtrl::OfficePosCtrl() : Singleton(this, "[OfficePosCtrl] Attemp to create a singleton twice !") {}

void OfficePosCtrl::SendOfficeReq(int type) { DebugLog("[OfficePosCtrl] SendOfficeReq ", type, ": no request of the feature yet, nothing sent"); }
