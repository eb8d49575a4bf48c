#include "protocol/setting_msg.h"
#include "protocol/msg_registration.h"

CLIENT_MESSAGES(setting_msg, SCHotKeyInfo, CSChangeHotkeyReq, SCHotKeyChange)
