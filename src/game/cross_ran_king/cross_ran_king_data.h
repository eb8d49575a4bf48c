#pragma once
// CrossRanKingData: the ranking carnival as the last SCCrossRanKingState reported it, and its
// wishing-tree record's store flag (whether the draw warehouse holds items), which the treasure
// hunt keeps up to date.
#include <optional>

#include "game/common/view_def.h"
#include "game/guide/fun_open_checks.h"
#include "runtime/remind/remind_manager.h"

namespace RemindName {
// The carnival's wishing tree: on while its warehouse holds items.
inline constexpr const char* CrossRanKingChristmas = "CrossRanKingChristmas";
}  // namespace RemindName

// The carnival's wishing-tree record (its sub-activity's state), as far as the store flag goes.
struct CrossRanKingChristmasRecord {
  int nStoreFlag = 0;
};

class CrossRanKingData {
 public:
  bool GetIsOpen() const { return nState != 0; }

  // While the wishing-tree record is held: its store flag becomes 1 for a count above 0, else 0,
  // and the wishing-tree reminder recounts. Without the record nothing happens.
  void SetChristmasStoreFlag(int count) {
    if (!christmas) return;
    christmas->nStoreFlag = count > 0 ? 1 : 0;
    if (RemindManager::Instance) RemindManager::Instance->DoRemind(RemindName::CrossRanKingChristmas);
  }

  // The wishing tree's draw effect for a draw's result: it starts on 1 only. The effect flies
  // between the places the draw window stores; until that window is built nothing is drawn and
  // only the starts are counted.
  void StartEffect(int result) {
    if (result == 1) ++draw_effect_starts;
  }

  int nState = 0;
  std::optional<CrossRanKingChristmasRecord> christmas;
  int draw_effect_starts = 0;

 private:
  FunOpenCheck fun_open_check_{ViewName::CrossRanKingView, [this] { return GetIsOpen(); }};
};
