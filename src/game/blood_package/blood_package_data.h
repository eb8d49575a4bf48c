#pragma once
// BloodPackageData: the blood pack, one pack bought once for gold. Open exactly while the last
// SCBloodPackageActState had a non-zero state and a zero bought flag; closed at start.
#include "config/server/achieve_tables.h"
#include "game/common/view_def.h"
#include "game/guide/fun_open_checks.h"

class BloodPackageData {
 public:
  bool GetIsOpen() const { return bIsOpen; }
  bool GetIsCanBuy() const { return nCanBuy; }
  bool GetUseState() const { return bIsUse; }
  // 0 closes the pack and its window; any other value opens it.
  void SetActState(int nState);
  // 0: still to buy; any other value: bought, which closes the pack.
  void SetFlagState(int flag);
  void SetUseState(int use);
  // The pack's price row, or null while its table is not loaded.
  const XueRenGiftRow* GetBloodConfigData() const;

  bool bIsOpen = false;
  bool nCanBuy = false;
  bool bIsUse = false;

 private:
  FunOpenCheck fun_open_check_{ViewName::BloodPackageView, [this] { return GetIsOpen(); }};
};
