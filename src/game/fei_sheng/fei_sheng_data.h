#pragma once
// FeiShengData: the fly-heaven feature's model, so far what other features ask of it: whether the
// ascension tab of the role window is available (the function-opening gate asks GetIsOpen for its
// window) and which fly-heaven equipment slots are active (the set-stone panel asks). Both stay
// off until the feature's own state handling sets them.
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "base/singleton.h"
#include "game/common/view_def.h"
#include "game/guide/fun_open_checks.h"

class FeiShengData : public Singleton<FeiShengData> {
 public:
  FeiShengData() : Singleton(this, "[FeiShengData] Attemp to create a singleton twice !") {}

  bool GetIsOpen() const { return is_open; }

  // `pos` counts the fly-heaven slots from 0 (worn slot - EquipIndex::FeiShengEquipPosBegin).
  bool IsFeiShengEquipPosActive(int pos) const { return active_pos_.count(pos) > 0; }
  void SetFeiShengEquipPosActive(std::set<int> positions) { active_pos_ = std::move(positions); }

  bool is_open = false;

 private:
  std::set<int> active_pos_;
  FunOpenCheck fun_open_check_{ViewName::Role, {"role_feisheng"}, [this](const std::string&, std::optional<int>) {
    return CanShowResult{GetIsOpen(), ""};
  }};
};
