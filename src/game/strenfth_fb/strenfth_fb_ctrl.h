#pragma once
// StrenfthFbCtrl: the challenge dungeon's requests and level results. The dungeon model draws
// the panes, overlays and the result (FubenData::SetStrengthFbResult); this controller carries
// the challenge dungeon's own messages.
#include "base/singleton.h"
#include "game/common/base_controller.h"

struct SCStrengthFbResult;

// op of CSBraveMakingBreakthroughReq.
namespace BRAVE_MAKING_OP {
inline constexpr int LEAVE = 3;
}  // namespace BRAVE_MAKING_OP

class StrenfthFbCtrl : public BaseController, public Singleton<StrenfthFbCtrl> {
 public:
  StrenfthFbCtrl();
  // Sends CSBraveMakingBreakthroughReq {op}; op 3 leaves the dungeon.
  static void SendBraveMakingBreakthroughReq(int op);

 private:
  // A level ended: the model shows it; a final result (all passed, died, out of time) also opens
  // the result window.
  void OnStrengthFbResult(const SCStrengthFbResult& msg);
};
