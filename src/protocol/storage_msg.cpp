#include "protocol/storage_msg.h"
#include "protocol/msg_registration.h"

CLIENT_MESSAGES(storage_msg, CSStorageListReq, CSMoveItemToStorageFromBag, CSMoveItemToBagFromStorage,
                CSRemoveStorageItem, CSStorageRentInfoReq, CSStorageLockReq, CSStorageLockTypeReq,
                CSStorageMoneyReq, CSStorageBuyCell, SCStorageList, SCStorageAddItem, SCStorageRemoveItem,
                SCStorageDeadline, SCStoragRentInfo, SCStoragItemNumchange, SCStoragLockType, SCStoragMoney)
