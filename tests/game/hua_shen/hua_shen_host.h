#pragma once
// The element avatar on the workshop's headless host: the real controller (made here: the
// client does not make it at start) with its model, window and wear pop-up, the golden body
// model the bag grid reads, the wardrobe controller with its model, the companion model, the shipped
// layouts and texts, the message sink, a stage, an item-tip opener that records, and small
// tables of our own:
//
// - ElementAvatarConfig: three levels (role hp 100 n, avatar hp 1000 n and defence 10 n);
//   level-up cost kStone x n for levels up to 2, kStone x 5 for level 3; level 2 is a
//   breakthrough level whose first row costs kBreakStone x 4; inheritance 10% to level 1, then
//   25%; WordrobeConfig: skin kinds 1 and 4 need level 0, kind 2 level 3;
// - base pieces kWeapon (weapon), kHelmet (helmet), kRing (ring); the stones.
#include <memory>
#include <string>
#include <vector>

#include "../equipment/equipment_host.h"
#include "config/server/element_avatar_tables.h"
#include "core/render_unit.h"
#include "game/cloth/cloth_ctrl.h"
#include "game/cloth/role_cloth_data.h"
#include "game/golden_body/golden_body_data.h"
#include "game/hua_shen/hua_shen_ctrl.h"
#include "game/hua_shen/hua_shen_view.h"
#include "game/hua_shen/hua_shen_wear_tips_view.h"
#include "game/mars/mars_data.h"
#include "protocol/hua_shen_msg.h"
#include "support/sink_net.h"

class HuaShenHost : public EquipmentHost {
 public:
  static constexpr int kWeapon = 9701, kHelmet = 9702, kRing = 9703, kStone = 9711, kBreakStone = 9712;

  struct TipOpen {
    int item_id = 0;
    int from = 0;
    int from_index = 0;
    bool double_click = false;
  };

  HuaShenHost();
  ~HuaShenHost() override;

  template <class Msg>
  std::vector<Msg> Sent() const {
    return net_.sink().Sent<Msg>();
  }
  void ClearSent() { net_.sink().ClearSent(); }
  template <class Msg>
  void Inject(const Msg& msg) {
    net_.sink().Inject(msg);
    Frame();
  }
  void Frame() {
    Step(0);
    Step(0);
  }
  void SetLevel(int level, int state = 0);
  // Opens the window at a tab and waits for the tab's build.
  void Open(int tab);
  // A worn piece in the message's form (series 800 + item).
  static MsgItemRecord Piece(int item_id, int hand_pos = 0);

  HuaShenCtrl& ctrl() { return *ctrl_; }
  HuaShenView& view() { return *ctrl_->view(); }
  HuaShenWearTipsView& tips() { return *ctrl_->wear_tips(); }
  HuaShenData& data() { return ctrl_->data(); }
  RoleClothData& cloth() { return *RoleClothData::Instance; }
  const std::vector<TipOpen>& tip_opens() const { return tip_opens_; }

  static ElementAvatarTable Table();

 protected:
  SinkNet net_;
  std::unique_ptr<RenderUnit> stage_;
  std::unique_ptr<GoldenBodyData> golden_;
  std::unique_ptr<ClothCtrl> cloth_ctrl_;
  std::unique_ptr<MarsData> mars_;
  std::unique_ptr<HuaShenCtrl> ctrl_;
  std::vector<TipOpen> tip_opens_;
};
