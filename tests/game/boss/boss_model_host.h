#pragma once
// The boss model on the headless host: the role's attributes, the window gate (everything
// allowed until a test refuses something), the outside models the boss rules read (each left
// at its empty state for the test to set), the text tables without the shipped files, and the
// boss model itself. Tables are installed by the test and dropped with the host. Its set-up is
// compiled once, in boss_model_host.cpp.
#include <functional>
#include <memory>
#include <string>

#include "config/core/config_global.h"
#include "config/server/boss_scene_tables.h"
#include "config/server/boss_tables.h"
#include "config/server/fuben_table.h"
#include "config/server/relive_tables.h"
#include "config/server/fuben_cfg_tables.h"
#include "config/server/treasure_map_table.h"
#include "config/tables/item_tables.h"
#include "config/text/text_reader.h"
#include "game/bag/equip_data.h"
#include "game/bag/item_data.h"
#include "game/boss/boss_data.h"
#include "game/guan_wei/guan_wei_data.h"
#include "game/myth/myth_ctrl.h"
#include "game/profession_awaken/profession_awaken_ctrl.h"
#include "game/three_countries/three_countries_data.h"
#include "game/vip_free/vip_free_ctrl.h"
#include "game/wing_new/wing_new_data.h"
#include "game/yue_ling/yue_ling_data.h"
#include "game/zhan_ling/zhan_ling_ctrl.h"
#include "runtime/models/other_data.h"
#include "runtime/models/role_data.h"
#include "runtime/view/view_manager.h"
#include "support/net_host.h"
#include "support/text_tables_host.h"

// An award of `count` of item `id`; `n` awards of the items from `first_id` on.
AwardEntry Award(int id, int count = 1);
AwardList Awards(int n, int first_id = 46001);
// A cross-server boss row and a boss state as the server sends it.
CrossBossRow CrossRow(int boss, int kind, int scene, int page = 1, int country = 1);
MsgCrossBossState CrossState(int boss, double refresh, int fights = 1, int remind = 0);

class BossModelHost : public NetHost {
 protected:
  BossModelHost();
  ~BossModelHost() override;
  BossData& data() { return *data_; }
  void Level(int level) { role_->SetAttr(OBJ_ATTR::CREATURE_LEVEL, level); }
  // Areas: scene -> its conditions.
  void Areas(std::vector<TeleportSceneRow> rows) {
    TeleportSceneConfig = std::make_shared<const TeleportSceneTable>(TeleportSceneTable{std::move(rows)});
  }
  static TeleportSceneRow Area(int scene, AreaEnterCond cond) { return TeleportSceneRow{scene, cond}; }
  void Cross(std::vector<CrossBossRow> rows) { CrossBossConfig = std::make_shared<const CrossBossTable>(CrossBossTable{std::move(rows)}); }
  void Dungeons(const std::string& json);
  // Texts of Language.Boss from a JSON object of keys.
  void BossTexts(const std::string& json);
  // A window the gate refuses: (view, tab) -> refused.
  std::function<bool(const std::string&, std::optional<int>)> refuse_;

  TextTablesHost text_{false};
  std::unique_ptr<ViewManager> views_;
  std::unique_ptr<RoleData> role_;
  std::unique_ptr<OtherData> other_;
  std::unique_ptr<EquipData> equip_;
  std::unique_ptr<ItemData> items_;
  std::unique_ptr<ThreeCountriesData> three_;
  std::unique_ptr<VipFreeCtrl> vip_;
  std::unique_ptr<ProfessionAwakenCtrl> awaken_;
  std::unique_ptr<ZhanLingCtrl> zhan_ling_;  // the season stage the myth season follows
  std::unique_ptr<MythCtrl> myth_;
  std::unique_ptr<YueLingData> yue_ling_;
  std::unique_ptr<WingNewData> wing_;
  std::unique_ptr<GuanWeiData> guan_wei_;
  std::unique_ptr<BossData> data_;
};
