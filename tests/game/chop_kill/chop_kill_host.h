#pragma once
// The chop-kill feature on the workshop's headless host: the real controller (model and windows),
// the shipped layouts, texts and function-opening rows, the message sink, a stage for the
// upgrade-result effects and small track tables of our own:
//
// - eliminate: 30 levels; level n grants attack 10 n and defence n and costs 100 n coins;
// - star palace: chapters of 30 and 50 levels; level (c, p) grants attack p (chapter 2: 2 p) and
//   costs 10 p star palace value; skills 1 to 4 with levels 1 to 3 costing k stones (item
//   kStone) for level k, skill 4 only one level; Show rows for levels 1 to 3 of skills 1 to 3;
// - inner demon: 5 levels, level n costs 1000 n coins and (levels 1 to 4) 10 n demon value;
//   level 5 costs only coins; skills active at levels 2, 3, 4, 5;
// - valuation for profession 1: attack 1.5, defence 2 (life has no row).
//
// Coins, star palace value and demon value have display items; kind 203 has none.
#include <memory>
#include <string>
#include <vector>

#include "../equipment/equipment_host.h"
#include "../equipment/recording_view.h"
#include "config/server/demon_table.h"
#include "config/server/equip_growth_tables.h"
#include "config/server/equip_valuation_table.h"
#include "config/server/star_palace_table.h"
#include "config/tables/effect_table.h"
#include "config/tables/funopen_table.h"
#include "core/render_unit.h"
#include "game/chop_kill/chop_kill_ctrl.h"
#include "game/chop_kill/chop_kill_data.h"
#include "game/chop_kill/chop_kill_view.h"
#include "game/chop_kill/chop_xing_gong_skill_view.h"
#include "game/shop/shop_data.h"
#include "protocol/chop_kill_msg.h"
#include "runtime/models/other_data.h"
#include "support/sink_net.h"

class ChopKillHost : public EquipmentHost {
 public:
  static constexpr int kStone = 5501;      // the star palace skills' item
  static constexpr int kMaterial = 351;    // a quick-buy material with a mall row
  static constexpr int kNoRow = 361;       // a quick-buy material without one
  static constexpr int kAttack = 9, kDefence = 11, kLife = 5;
  static constexpr int kNoDisplayKind = 203;

  ChopKillHost();
  ~ChopKillHost() override;

  template <class Msg>
  void Inject(const Msg& msg) {
    net_.sink().Inject(msg);
    Step(0);
    Step(0);
  }
  template <class Msg>
  std::vector<Msg> Sent() const {
    return net_.sink().Sent<Msg>();
  }
  void ClearSent() { net_.sink().ClearSent(); }
  void XingGong(std::vector<int32_t> chapters, std::vector<int32_t> skills) {
    SCXingGongInfo info;
    info.levelInfo = std::move(chapters);
    info.skillInfo = std::move(skills);
    Inject(info);
  }

  // Opens the chop-kill window (at its default tab without one) and waits for the tab's build.
  void Open(std::optional<int> tab = std::nullopt);
  void ChooseTab(int tab);
  void Close();

  ChopKillCtrl& ctrl() { return *ctrl_; }
  ChopKillData& data() { return *ctrl_->GetData(); }
  ChopKillView& view() { return *ctrl_->GetView(); }
  ChopXingGongSkillView& skill_view() { return *ctrl_->GetSkillView(); }
  ShopData& shop() { return *shop_; }
  OtherData& other() { return *other_; }
  RenderUnit& stage() { return *stage_; }
  void DestroyCtrl() { ctrl_.reset(); }

  // Small tables as described above.
  static EliminateTable Eliminate();
  static StarPalaceTable StarPalace();
  static DemonTable Demon();

 protected:
  SinkNet net_;
  std::unique_ptr<RenderUnit> stage_;
  std::unique_ptr<OtherData> other_;
  std::unique_ptr<ShopData> shop_;
  std::unique_ptr<ChopKillCtrl> ctrl_;
};
