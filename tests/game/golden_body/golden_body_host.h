#pragma once
// The golden body on the workshop's headless host: the real controller with its model and three
// windows, the real attribute-row window (DescAttr), the shipped layouts and texts, the message
// sink, a stage, an item-tip opener that records, and small tables of our own:
//
// - levels 1..4 need 200, 300, 400 and 500 circle soul, allow circles 1, 2, 3 (3050) and 4, count
//   20, 33, 40 and 50 percent of the worn pieces' attributes and give attack 100 n; level 4 is
//   the top; the reminder counts from circle 2;
// - base pieces (attack weighs 10 in a score): kWeapon (attack 50), kHelmetLow / kHelmetHigh /
//   kHelmetHighToo (10, 20, 20), kRing1..3 (10, 30, 20), kNecklace4 (40, asks for circle 4),
//   kGirdleOtherSex (sex 1), kShoesJob0 (attack 100, profession 0).
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "../equipment/equipment_host.h"
#include "config/server/golden_body_table.h"
#include "core/render_unit.h"
#include "game/golden_body/golden_body_ctrl.h"
#include "game/golden_body/golden_body_tips_view.h"
#include "game/golden_body/golden_body_view.h"
#include "game/tips/desc_attr.h"
#include "protocol/golden_body_msg.h"
#include "support/sink_net.h"

class GoldenBodyHost : public EquipmentHost {
 public:
  static constexpr int kAttack = 9;
  static constexpr int kWeapon = 9601, kHelmetLow = 9602, kHelmetHigh = 9603, kHelmetHighToo = 9604, kRing1 = 9605,
                       kRing2 = 9606, kRing3 = 9607, kNecklace4 = 9608, kGirdleOtherSex = 9609, kShoesJob0 = 9610;
  static constexpr int kWeaponPos = EquipIndex::itGoldBodyWeaponPos, kHelmetPos = EquipIndex::itGoldBodyHelmetPos,
                       kRingPos = EquipIndex::itGoldBodyRingPos, kRingRPos = EquipIndex::itGoldBodyRingRPos;

  struct TipOpen {
    int item_id = 0;
    int from = 0;
    int from_index = 0;
    bool double_click = false;
  };

  GoldenBodyHost();
  ~GoldenBodyHost() override;

  template <class Msg>
  std::vector<Msg> Sent() const {
    return net_.sink().Sent<Msg>();
  }
  void ClearSent() { net_.sink().ClearSent(); }
  void Frame() {
    Step(0);
    Step(0);
  }
  void SetLevel(int level) { role().SetAttr(OBJ_ATTR::PROP_ACTOR_GOLD_BODY_LEVEL, level); }
  void SetSoul(int64_t soul) { role().SetAttr(OBJ_ATTR::ACTOR_CIRCLE_SOUL, soul); }
  void SetCircle(int circle) { role().SetAttr(OBJ_ATTR::ACTOR_CIRCLE, circle); }
  // Wears the item at the position (series 900 + position).
  void Wear(int position, int item_id);
  // Opens the golden body window at a tab and waits for the tab's build.
  void Open(int tab);
  // The series of the bag's record of that item, 0 without one.
  int64_t SeriesOf(int item_id) const;

  GoldenBodyCtrl& ctrl() { return *ctrl_; }
  GoldenBodyView& view() { return *ctrl_->view; }
  GoldenBodyTipsView& tips() { return *ctrl_->tips_view; }
  DescAttr& desc_attr() { return *desc_attr_; }
  const std::vector<TipOpen>& tip_opens() const { return tip_opens_; }

  static GoldBodySysTable Table();

 protected:
  SinkNet net_;
  std::unique_ptr<RenderUnit> stage_;
  std::unique_ptr<DescAttr> desc_attr_;
  std::unique_ptr<GoldenBodyCtrl> ctrl_;
  std::vector<TipOpen> tip_opens_;
};
