#pragma once
// The soul gear on the workshop's headless host: the real controller with its two models and
// windows, the bag model the tasks count with, the shipped layouts and texts, the message sink,
// a stage and small tables of our own:
//
// - each kind's chain (the same for every profession and sex): steps kAttack + k (kDefence + k
//   for the defence kind), k = 0..3, stage k / 2, star k; steps 0 and 1 cost 200 soul points
//   (step 1's as the text "200"), step 2 names no cost, step 3 is the last;
// - tasks 1, 2, 3 each taking kTaskNeed pieces of type 1 at level 20 (task 2 asks for them by the
//   text "1"); task 4 takes circle-2 pieces and task 5 level-60 pieces, one each;
// - the task NPC from level kOpenLevel.
#include <memory>
#include <vector>

#include "../equipment/equipment_host.h"
#include "config/server/holy_clothes_table.h"
#include "core/render_unit.h"
#include "game/bag/bag_data.h"
#include "game/holy_clothes/holy_clothes_ctrl.h"
#include "game/holy_clothes/holy_clothes_task_view.h"
#include "game/holy_clothes/holy_clothes_view.h"
#include "protocol/holy_clothes_msg.h"
#include "runtime/ui/system_hint.h"
#include "support/sink_net.h"

class HolyClothesHost : public EquipmentHost {
 public:
  static constexpr int kAttack = 9680, kDefence = 9690;
  static constexpr int kLevel20 = 9670, kCircle2 = 9671, kLevel60 = 9672;  // pieces of type 1
  static constexpr int kTaskNeed = 4;
  static constexpr int kOpenLevel = 50, kNpc = 92, kScene = 2;

  HolyClothesHost();
  ~HolyClothesHost() override;
  static GodSoulAwakeTable Table();

  template <class Msg>
  void Inject(const Msg& msg) {
    net_.sink().Inject(msg);
    Step(0);
  }
  template <class Msg>
  std::vector<Msg> Sent() const {
    return net_.sink().Sent<Msg>();
  }
  void Frame() {
    Step(0);
    Step(0);
  }
  void Wear(int kind, int item_id);
  void SetSoul(int64_t soul) { role().SetAttr(OBJ_ATTR::PROP_ACTOR_GOD_SOUL, soul); }
  // Opens the soul gear window at a tab and waits for its build.
  void Open(int tab);

  HolyClothesCtrl& ctrl() { return *ctrl_; }
  HolyClothesData& data() { return *ctrl_->data; }
  HolyClothesTaskData& tasks() { return *ctrl_->task_data; }
  HolyClothesView& view() { return *ctrl_->view; }
  HolyClothesTaskView& task_view() { return *ctrl_->task_view; }
  SystemHint& hints() { return *hints_; }

 protected:
  SinkNet net_;
  std::unique_ptr<RenderUnit> stage_;
  std::unique_ptr<BagData> bag_;
  std::unique_ptr<SystemHint> own_hints_;
  SystemHint* hints_ = nullptr;
  std::unique_ptr<HolyClothesCtrl> ctrl_;
};
