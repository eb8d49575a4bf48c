#pragma once
// HolyClothesCtrl: the soul gear. It makes, in this order, the soul gear window HolyClothesView,
// the model HolyClothesData, the task model HolyClothesTaskData and the task window
// HolyClothesTaskView (view name HolyClothesTask), all kept for the run, and registers
// SCMindWearInfo (read by nothing), SCMindTaskInfo and the reminders MindUp (attack) and MindAct
// (defence) in the HUD group HolyClothesGroup.
//
// The server answers the requests through the worn equipment (the slots MindAtack and
// MindDefense), the role's soul points (PROP_ACTOR_GOD_SOUL) and the task state; each change of
// them redraws the open soul gear window and recounts both reminders, as a bag change does (the
// activation items).
#include <memory>
#include <string>

#include "game/bag/equip_data.h"
#include "game/bag/item_data.h"
#include "game/common/base_controller.h"
#include "game/holy_clothes/holy_clothes_data.h"
#include "game/holy_clothes/holy_clothes_task_data.h"
#include "runtime/models/role_data.h"

struct SCMindWearInfo;
struct SCMindTaskInfo;
class HolyClothesView;
class HolyClothesTaskView;

class HolyClothesCtrl : public BaseController, public Singleton<HolyClothesCtrl> {
 public:
  HolyClothesCtrl();
  ~HolyClothesCtrl() override;
  HolyClothesCtrl(const HolyClothesCtrl&) = delete;
  HolyClothesCtrl& operator=(const HolyClothesCtrl&) = delete;

  // CSOPMindTask {index}: the exchange of a task, unchecked.
  static void CSOPMindTask(int index);
  // CSUpgradeMindReq {kind}: activates an empty slot, else raises the worn piece.
  static void SendUpgradeMind(int kind);
  // CSWearMindReq {kind, flag}: flag 1 shows the piece's look, 0 hides it.
  static void CSWearMind(int kind, int flag);
  void OnMindWearInfo(const SCMindWearInfo& protocol);
  void OnMindTaskInfo(const SCMindTaskInfo& protocol);
  void RecvMainRoleInfo() {}
  // MindUp and MindAct: 1 while their kind can act now; 0 for any other name.
  int GetRemindNum(const std::string& remind_name) const;

  std::unique_ptr<HolyClothesView> view;
  std::unique_ptr<HolyClothesData> data;
  std::unique_ptr<HolyClothesTaskData> task_data;
  std::unique_ptr<HolyClothesTaskView> task_view;

 private:
  void RegisterAllProtocols();
  void RegisterAllRemind() const;
  void OnGearChange();

  std::shared_ptr<ItemData::ChangeFn> bag_fn_;
  std::shared_ptr<EquipData::ChangeFn> equip_fn_;
  std::shared_ptr<RoleData::AttrChangeFn> attr_fn_;
};
