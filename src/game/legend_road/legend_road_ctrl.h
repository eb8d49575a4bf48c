#pragma once
// LegendRoadCtrl: the legend road's controller. It makes the model and the chapter window,
// stores the server's chapter records (SCLegendRoadInfo) and sends the claims (CSReqLegendRoad).
// A record message recounts the red dot RemindName::LegendRoad, has the HUD decide its
// legend-road entry again, refreshes the window (and runs its tab display again while it is
// open) and flushes the HUD with "update_change_prof_task", on which the HUD re-picks the
// entry's look. The transfer job's change recounts and flushes the HUD; the role's level and
// the icon-open flags re-decide the HUD entry.
#include <functional>
#include <memory>

#include "game/common/base_controller.h"
#include "game/legend_road/legend_road_data.h"
#include "runtime/models/role_data.h"

class LegendRoadView;
struct SCLegendRoadInfo;

namespace RemindName {
inline constexpr const char* LegendRoad = "LegendRoad";
}  // namespace RemindName
namespace RemindGroupName {
inline constexpr const char* LegendRoadGroup = "LegendRoadGroup";
}  // namespace RemindGroupName

class LegendRoadCtrl : public BaseController, public Singleton<LegendRoadCtrl> {
 public:
  LegendRoadCtrl();
  ~LegendRoadCtrl() override;

  std::unique_ptr<LegendRoadData> data;

  // What the HUD offers the road; empty until the HUD's icon bar installs it (so the entry is
  // re-decided only while the icon bar exists).
  struct HudHooks {
    std::function<void()> setChangeProfIconVisible;
  };
  static inline HudHooks hud;

  LegendRoadView* GetView() const { return view_.get(); }
  // The red dot's count: the model's, and a refresh of the window.
  int GetRemindNum();
  // Sends the claim: opType 1 a task (taskIndex its row's index), 2 a chapter reward.
  void ReqGetReward(int op_type, int chapter, int task_index = 0);
  void OnSCLegendRoadInfo(const SCLegendRoadInfo& msg);

 private:
  void Subscribe();
  static void DecideHudEntry();
  std::unique_ptr<LegendRoadView> view_;
  std::shared_ptr<RoleData::AttrChangeFn> attr_fn_;
  std::shared_ptr<RoleData::OtherAttrChangeFn> other_attr_fn_;
  RoleData* attr_owner_ = nullptr;
};
