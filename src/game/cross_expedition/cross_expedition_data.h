#pragma once
// CrossExpeditionData: the cross-server expedition hub, always available (its rows gate it), the
// totem activity's record (rankings and end time) and the cross guild city war's open state.
#include <cstdint>

#include "config/server/cross_totem_table.h"
#include "game/common/view_def.h"
#include "game/guide/fun_open_checks.h"
#include "protocol/cross_boss_msg.h"

// The totem activity's record as its messages fill it; empty at start.
struct CrossTotemRecord {
  MsgTotemServerRank serverRankInfo;
  MsgTotemPersonalRank personalRankInfo;
  int64_t actEndStamp = 0;  // server time
  bool hasRankInfo = false;  // a ranking message has arrived
};

class CrossExpeditionData {
 public:
  bool IsOpen() const { return true; }
  // The normal or the special totem monster of the totem table (false before it loaded).
  static bool IsTotem(int monster_id) {
    if (!CrossTotemConfig || monster_id == 0) return false;
    return monster_id == CrossTotemConfig->normalTotemId || monster_id == CrossTotemConfig->specialTotemId;
  }
  // The totem activity's scene.
  static bool IsCrossTotemFuBen(int scene_id) {
    return CrossTotemConfig && CrossTotemConfig->sceneId != 0 && scene_id == CrossTotemConfig->sceneId;
  }
  // The cross guild city war's last state record said open; false before any.
  bool IsStormcityOpen() const { return stormcity_open_flag == 1; }
  int64_t GetCrossTotemEndStamp() const { return crossTotemInfo.actEndStamp; }

  CrossTotemRecord crossTotemInfo;
  // openFlag of the city war's last state record (its message comes with the city war's feature).
  int stormcity_open_flag = 0;

 private:
  FunOpenCheck fun_open_check_{ViewName::CrossExpeditionView, [this] { return IsOpen(); }};
};
