#pragma once
// ChangeNameGiftData: the change-name gift's bought flag as the server last reported it, and the
// login dot, raised for the whole run until the window has once been closed. The gift shows from
// its table's open-server day while not bought.
#include "base/singleton.h"
#include "config/server/change_name_gift_table.h"
#include "game/common/view_def.h"
#include "game/guide/fun_open_checks.h"
#include "protocol/offer_state_msg.h"
#include "runtime/models/other_data.h"
#include "runtime/remind/remind_manager.h"

namespace RemindName {
inline constexpr const char* ChangeNameGift = "ChangeNameGift";
}  // namespace RemindName

namespace RemindGroupName {
// The group of the HUD's change-name icon.
inline constexpr const char* ChangeNameGiftGroup = "ChangeNameGiftGroup";
}  // namespace RemindGroupName

class ChangeNameGiftData : public Singleton<ChangeNameGiftData> {
 public:
  ChangeNameGiftData() : Singleton(this, "[ChangeNameGiftData]:Attempt to create singleton twice!") {}

  // From the open-server day of the table (closed while it is not loaded) and while not bought.
  bool GetIsOpen() const {
    const ChangeNameGiftTable* cfg = ChangeNameGiftCfg.get();
    if (!cfg) return false;
    const int day = OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0;
    return day >= cfg->openDay && isBuy == 0;
  }
  // The awards in display order; empty while the table is not loaded.
  const AwardList& GetAwardList() const {
    static const AwardList kNone;
    const ChangeNameGiftTable* cfg = ChangeNameGiftCfg.get();
    return cfg ? cfg->awards : kNone;
  }
  // 0: not bought; above 0: bought.
  int GetChangeNameGiftFlag() const { return isBuy; }
  void SetChangeNameGiftData(const SCChangeNameGiftInfo& msg) { isBuy = msg.buy_flag; }
  // The window was closed: the login dot goes.
  void SetLoginRed() {
    loginRed = false;
    if (RemindManager::Instance) RemindManager::Instance->DoRemind(RemindName::ChangeNameGift);
  }
  int GetRemindNum() const { return loginRed ? 1 : 0; }

 private:
  int isBuy = 0;
  bool loginRed = true;
  FunOpenCheck fun_open_check_{ViewName::ChangeNameGift, [this] { return GetIsOpen(); }};
};
