#include "protocol/mounts_msg.h"
#include "runtime/net/msg_registration.h"

CLIENT_MESSAGES(mounts_msg, CSUpgradeGeneralMounts, CSRideMountChangeAppear, CSMagicMountsInfo, CSMagicMountsUpgrade,
                CSTakeOnRideEquip, CSTakeOffRideEquip, CSUpgradeRideEquip, CSRideEquipQHInfos, CSRideEquipInfos,
                CSUpgradeRideZhuHun, CSDoubleRideReq, CSDoubleRideSureReq, SCMountsDailyFreeCount,
                SCRideEquipBodyInfos, SCRideEquipTakeOnInfo, SCRideEquipTakeOffInfo, SCRideEquipQHInfos,
                SCRideEquipQHResult, SCRideZhuHunLevel, SCDoubleRideInvate, SCMagicMountsInfo, SCMagicMountsUpgrade)
