#pragma once
// The view names of the bag family's windows and the bag window's tabs. The windows register
// under these names; until they exist a flush to a name goes nowhere.
#include "game/common/view_def.h"

namespace ViewName {
inline constexpr const char* Bag = "Bag";
inline constexpr const char* StorageMoney = "StorageMoney";
inline constexpr const char* ItemGiftView = "ItemGiftView";
inline constexpr const char* Recycle = "Recycle";
inline constexpr const char* RecycleSetting = "RecycleSetting";
}  // namespace ViewName

// The six storage password and cell dialogs.
namespace StorageViews {
inline constexpr const char* Encryption = "ck_encryption";
inline constexpr const char* Protect = "ck_protect";
inline constexpr const char* TempUnlock = "ck_temp_unlock";
inline constexpr const char* Unlock = "ck_unlock";
inline constexpr const char* ResetPassword = "ck_reset_password";
inline constexpr const char* OpenCell = "ck_open_cell";
}  // namespace StorageViews

// The bag window's tabs (bag_role_info .. bag_recycle) and the item tabbar's toggles (the
// role-info number is also the all-items toggle; equipment and other items are the Bag_Type
// numbers). The go-back button i stands on the window tab numbered i + 1. The same numbers are
// in TabIndex under these names, for guides.
namespace BagTab {
inline constexpr int bag_role_info = 1;
inline constexpr int bag_storage = 2;
inline constexpr int bag_shop = 3;
inline constexpr int bag_recycle = 4;
inline constexpr int bag_equip = 2;
inline constexpr int bag_other = 3;
}  // namespace BagTab
