#pragma once
// GodRichData: the director gifts' bought words as the server last sent them, by gift type (bit
// i - 1 of a type's word: stage i bought), and the two luxury gifts the luxury window offers, by
// tab. A type without a word has an empty flag list: no stage of it reads bought or for sale.
//
// The luxury window's entry is open while the role has recharged (the first-recharge flags are
// neither missing nor 0) and, for tab 1 then tab 2, that tab's gift has its word and its stage 1
// is not bought; before either word arrives it stays closed.
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "base/singleton.h"
#include "config/server/recharge_gift_tables.h"
#include "game/common/view_def.h"
#include "game/guide/fun_open_checks.h"
#include "runtime/ui/model_animate.h"

class GodRichData : public Singleton<GodRichData> {
 public:
  // The luxury gifts by tab: the table and the director-gift type of each.
  struct GodRichCfgInfoRow {
    int tab;
    const TableGlobal<GodLuxuryGiftTable>* cfg;
    int32_t type;
  };
  static const std::vector<GodRichCfgInfoRow>& GodRichCfgInfo();
  static constexpr int kTabs = 2;

  GodRichData();

  const std::map<int32_t, int64_t>& GetGiftInfo() const { return gift_info; }
  void StoreGiftInfo(std::map<int32_t, int64_t> table) { gift_info = std::move(table); }
  // Replaces the word of a type the last whole table held; false (nothing changes) otherwise.
  bool UpdateGiftInfo(int32_t nType, int64_t buy_state);
  // Index `index` (from 1) of the type's flag list: 0 or 1, nothing without a word.
  std::optional<int> GetGiftFlag(int32_t type, int index) const;
  bool IsOpen() const;

  // By tab (1 or 2); null, 0 or empty for another tab or an unloaded table.
  const GodLuxuryGiftTable* GetGodRichCfg(int tab) const;
  int32_t GetGodRichType(int tab) const;
  const std::vector<GodLuxuryGiftRow>* GetCFG(int tab) const;
  AwardList GetGodRichAwardCfg(int tab) const;
  std::vector<int32_t> getRightFashionId(int tab) const;
  std::vector<int32_t> getLeftFashionId(int tab) const;

  std::map<int32_t, int64_t> gift_info;  // type -> word, as received

 private:
  FunOpenCheck fun_open_check_{ViewName::GodRichView, [this] { return IsOpen(); }};
};

// The path builder that shows a fashion pair's model of this kind: 1 large wings, 2 large
// weapon, 3 mount, 4 interface effect, 5 large character, 6 effect, 7 large monster; empty for
// another kind.
ModelAnimate::PathFunc EffectToPath(int kind);
