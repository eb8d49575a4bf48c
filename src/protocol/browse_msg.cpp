#include "protocol/browse_msg.h"
#include "protocol/msg_registration.h"

CLIENT_MESSAGES(browse_msg, CSGetOtherOneEquipInfo, SCOtherRoleEquipList, SCOutlineRoleEquipList)
