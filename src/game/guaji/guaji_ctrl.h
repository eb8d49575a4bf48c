#pragma once
// GuajiCtrl: the auto-battle and movement controller. What the task tracker asks of it: the
// auto-battle mode, a walk to a tile (the arrival action is MoveCache's end_type), and whether
// it waits after a monster's death. The walking itself comes with the fighting core; until then
// a walk only records its destination in MoveCache.
#include "game/common/base_controller.h"
#include "runtime/models/move_cache.h"

class GuajiCtrl : public BaseController, public Singleton<GuajiCtrl> {
 public:
  GuajiCtrl();
  ~GuajiCtrl() override = default;

  virtual void SetGuajiType(GuajiType type);
  // Walks the main role to within `range` tiles of (x, y) of the scene, through doors.
  virtual void MoveToPos(int scene_id, int x, int y, int range, int offset_range = 0);
  // True while the frame clock is before the end of the pause after a monster's death.
  virtual bool IsInMonsterDieDelay() const;

 protected:
  double monster_die_delay_end_ = 0;
};
