#pragma once
// The boss model on the headless host: the role's attributes, the window gate (everything
// allowed until a test refuses something), the outside models the boss rules read (each left
// at its empty state for the test to set), the text tables without the shipped files, and the
// boss model itself. Tables are installed by the test and dropped with the host.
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
#include "runtime/models/other_data.h"
#include "runtime/models/role_data.h"
#include "runtime/view/view_manager.h"
#include "support/net_host.h"
#include "support/table_rows.h"
#include "support/text_tables_host.h"

inline AwardEntry Award(int id, int count = 1) {
  AwardEntry a;
  a.id = id;
  a.count = count;
  return a;
}
inline AwardList Awards(int n, int first_id = 46001) {
  AwardList out;
  for (int i = 0; i < n; ++i) out.push_back(Award(first_id + i));
  return out;
}
inline CrossBossRow CrossRow(int boss, int kind, int scene, int page = 1, int country = 1) {
  CrossBossRow r;
  r.bossId = boss;
  r.crossBossType = kind;
  r.sceneId = scene;
  r.page = page;
  r.countryType = country;
  return r;
}
inline MsgCrossBossState CrossState(int boss, double refresh, int fights = 1, int remind = 0) {
  MsgCrossBossState s;
  s.bossId = boss;
  s.refreshTime = refresh;
  s.fightNum = fights;
  s.isRemind = remind;
  return s;
}

class BossModelHost : public NetHost {
 protected:
  BossModelHost() {
    ConnectSink();
    views_ = std::make_unique<ViewManager>();
    role_ = std::make_unique<RoleData>();
    other_ = std::make_unique<OtherData>();
    equip_ = std::make_unique<EquipData>();
    items_ = std::make_unique<ItemData>();
    three_ = std::make_unique<ThreeCountriesData>();
    vip_ = std::make_unique<VipFreeCtrl>();
    awaken_ = std::make_unique<ProfessionAwakenCtrl>();
    myth_ = std::make_unique<MythCtrl>();
    yue_ling_ = std::make_unique<YueLingData>();
    wing_ = std::make_unique<WingNewData>();
    guan_wei_ = std::make_unique<GuanWeiData>();
    data_ = std::make_unique<BossData>();
    views_->RegisterCheckFunOpen([this](const std::string& view, std::optional<int> tab, bool) {
      return CanShowResult{!refuse_ || !refuse_(view, tab), ""};
    });
  }
  ~BossModelHost() override {
    data_.reset();
    guan_wei_.reset();
    wing_.reset();
    yue_ling_.reset();
    myth_.reset();
    awaken_.reset();
    vip_.reset();
    three_.reset();
    items_.reset();
    equip_.reset();
    other_.reset();
    role_.reset();
    views_.reset();
    WildBossConfig.reset();
    PersonBossConfig.reset();
    ShanhaiBossConfig.reset();
    QunXiongBossConfig.reset();
    HistoryBossConfig.reset();
    TeleportSceneConfig.reset();
    NewWorldBossCfg.reset();
    GodBeastBossConfig.reset();
    XunBaoBossConfig.reset();
    CrossBossConfig.reset();
    ZhuanShengBossConfig.reset();
    FuBen.reset();
    GlobalConfig.reset();
    Config.RoleSlotOpenCond = {};
  }
  BossData& data() { return *data_; }
  void Level(int level) { role_->SetAttr(OBJ_ATTR::CREATURE_LEVEL, level); }
  // Areas: scene -> its conditions.
  void Areas(std::vector<TeleportSceneRow> rows) {
    TeleportSceneConfig = std::make_shared<const TeleportSceneTable>(TeleportSceneTable{std::move(rows)});
  }
  static TeleportSceneRow Area(int scene, AreaEnterCond cond) { return TeleportSceneRow{scene, cond}; }
  void Cross(std::vector<CrossBossRow> rows) { CrossBossConfig = std::make_shared<const CrossBossTable>(CrossBossTable{std::move(rows)}); }
  void Dungeons(const std::string& json) { FuBen = std::make_shared<const FuBenTable>(RowsFromJson<FuBenTable>(json)); }
  // Texts of Language.Boss from a JSON object of keys.
  void BossTexts(const std::string& json) {
    Language::Instance->SetMembers(ReadTextJson("{\"Boss\": " + json + "}").root);
  }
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
  std::unique_ptr<MythCtrl> myth_;
  std::unique_ptr<YueLingData> yue_ling_;
  std::unique_ptr<WingNewData> wing_;
  std::unique_ptr<GuanWeiData> guan_wei_;
  std::unique_ptr<BossData> data_;
};
