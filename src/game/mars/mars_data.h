#pragma once
// MarsData: the fighting companion as the server reports it: the companion list with each
// one's state and the body-training level; and the companion form lookups of the item display.
// The companion's window is available while its icon bit is on.
#include <cstdint>
#include <optional>
#include <vector>

#include "game/common/function_icon_flag.h"
#include "game/common/view_def.h"
#include "game/guide/fun_open_checks.h"
#include "game/mars/pet_exercise_body_config.h"
#include "protocol/mars_msg.h"

class MarsData {
 public:
  static constexpr int kResting = 1;

  void SetMarsList(const SCMarsList& msg);
  void UpdateMars(const SCMarsUpdate& msg);
  // The body-training level, 0 when none.
  int GetLianTiLevel() const { return lianti_level_; }
  // The first companion's state, 1 when there is none.
  int GetPetCurState() const { return list_.empty() ? kResting : list_.front().state; }
  bool IsMarOpen() const { return IsFunctionIconOpen(FunctionIconFlag::FightGodOpen); }

  // The form that the item shows, or nothing.
  static std::optional<PetUnrealRow> GetMagicMarsDataByItemID(int item_id);
  // The model row of the tag, else the default row; isRole set when it has a role.
  static PetModelInfoRow GetModelInfoByTagValue(int tag);

 private:
  std::vector<MarsInfo> list_;
  int lianti_level_ = 0;
  FunOpenCheck fun_open_check_{ViewName::Mars, [this] { return IsMarOpen(); }};
};
