#pragma once
// HeavenTreasureData: the heaven-treasure draw is open when the end time of its last state
// message had not passed when the message arrived; a state that arrives already ended closes
// the window.
//
// It also keeps the client's one draw-effect scratch: the draw button a draw page used last and
// the start and end points of the particle flight its answer plays. The draw pages set them
// before their request; the handler of the answer reads them.
#include <cstdint>
#include <utility>

#include "game/common/view_def.h"
#include "game/guide/fun_open_checks.h"
#include "platform/scene/geometry.h"

class HeavenTreasureData {
 public:
  bool GetIsOpen() const { return is_open; }
  // end_time in the server's message time unit.
  void SetTreasureState(int64_t end_time);

  // The draw button used last (1 before any draw).
  void SetCurIndex(int index) { cur_index_ = index; }
  int GetCurIndex() const { return cur_index_; }
  // The fly effect's start and end points ((0, 0) both before any draw).
  void SetXunbaoEffectPos(Vec2 start, Vec2 end) { effect_pos_ = {start, end}; }
  const std::pair<Vec2, Vec2>& GetXunbaoEffectPos() const { return effect_pos_; }

  bool is_open = false;

 private:
  FunOpenCheck fun_open_check_{ViewName::HeavenTreasureView, [this] { return GetIsOpen(); }};
  int cur_index_ = 1;
  std::pair<Vec2, Vec2> effect_pos_{};
};

// The draw pages' name for the model that keeps the draw scratch.
using TreasureData = HeavenTreasureData;
