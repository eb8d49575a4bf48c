// Every global-table module of the server export loads at start, in the client's order, from
// the shipped assets.
#include <gtest/gtest.h>

#include "base/settings.h"
#include "base/text.h"
#include "config/core/startup_config.h"
#include "config/server/actor_event_tables.h"
#include "config/server/all_round_tower_table.h"
#include "config/server/artifact_tables.h"
#include "config/server/ascension_tables.h"
#include "config/server/attri_medal_tables.h"
#include "config/server/backstage_act_tables.h"
#include "config/server/bag_sort_table.h"
#include "config/server/blood_boss_tables.h"
#include "config/server/castle_treasure_tables.h"
#include "config/server/charge_config.h"
#include "config/server/combine_act_tables.h"
#include "config/server/common_def.h"
#include "config/server/cool_chat_table.h"
#include "config/server/creation_lotus_tables.h"
#include "config/server/daily_prayer_table.h"
#include "config/server/demon_table.h"
#include "config/server/dragon_ball_table.h"
#include "config/server/dragon_equip_tables.h"
#include "config/server/dragon_tower_table.h"
#include "config/server/equip_growth_tables.h"
#include "config/server/cross_gold_rank_table.h"
#include "config/server/compose_tables.h"
#include "config/server/equip_recycle_tables.h"
#include "config/server/equip_star_tables.h"
#include "config/server/foundry_soul_tables.h"
#include "config/server/god_equip_tables.h"
#include "config/server/hero_pet_tables.h"
#include "config/server/recharge_reward_tables.h"
#include "config/server/contribution_tables.h"
#include "config/server/map_labels_table.h"
#include "config/server/npc_misc_tables.h"
#include "config/server/npc_teleport_tables.h"
#include "config/server/pet_active_table.h"
#include "config/server/std_activity_table.h"
#include "config/server/yu_ling_equip_table.h"
#include "config/server/server_paths.h"
#include "config/text/text_modules.h"
#include "config/text/text_tables.h"
#include "server_json.h"
#include "support/test_host.h"

namespace {

// Loads the server's global tables through one registry over the shipped assets and checks the
// result from three sides: each module's loaded mark, the error log, and the globals the modules
// fill. The server texts and the charge channel setting are put in place first, because the load
// is meant to run on top of them. The tables land in globals that outlive the test's registry, so
// the fixture's destructor empties them, together with the settings, for whichever test runs next
// in the process.
class ServerTablesTest : public TestHost {
 protected:
  // Runs before the TestHost destructor, so the host still stands while the tables are dropped. A
  // global that is filled by the load but has no reset line here would keep its table into the
  // next test.
  ~ServerTablesTest() override {
    Settings::Reset();
    CommonDef.reset();
    AcceptQuestCfg.reset();
    ExChangeCircle.reset();
    ExchangeAward.reset();
    ItemConvertExpCfg.reset();
    mailInfoCfg.reset();
    HeroListConfig.reset();
    HeroExerciseCfg.reset();
    PetCofig.reset();
    ChargeConfig.reset();
    TvkAward.reset();
    TreasureIntegral.reset();
    UserDepotCfg.reset();
    AllRoundTowerConfig.reset();
    ArtifactConfig.reset();
    ThreeCountriesFabaoCfg.reset();
    AscensionSysConfig.reset();
    SlotPlusCfg.reset();
    StonePlusCfg.reset();
    AvatarMedalConfig.reset();
    BackstageAct1Config.reset();
    BackstageAct4Config.reset();
    CrossGoldRankActConfig.reset();
    BagSortTable.reset();
    BloodVesselConfig.reset();
    BossillustrateConfig.reset();
    CombineActConfig.reset();
    ContinueRechargeDrawType.reset();
    ContinueRechargeCfg.reset();
    CumulativeChargeCfg.reset();
    CoolChatConfig.reset();
    CreationLotusConfig.reset();
    CreationLotusFubenConfig.reset();
    DailyPrayerConfig.reset();
    DemonCfg.reset();
    DragonBallSystemConfig.reset();
    DragonEquipModelEnum.reset();
    DragonSoulEquipCfg.reset();
    DragonShopCfg.reset();
    DragonSoulTowerConfig.reset();
    AdvanceEquipConfig.reset();
    DemonizeEquipCfg.reset();
    EliminateConfig.reset();
    CompositeObjType.reset();
    CommonCompositeCfg.reset();
    EquipFoundryConfig.reset();
    EquipmentSoulConfig.reset();
    EquipRecycleConfig.reset();
    EquipRecycleSetConfig.reset();
    EquipStarAttrConfig.reset();
    GmTuLongEquipCfg.reset();
    GodEquipPosConfig.reset();
    GodEquipModelEnum.reset();
    GodEquipEffectID.reset();
    GodEquipNotShowModelID.reset();
    GodEquipConfig.reset();
    GodEquipGodCastConfig.reset();
    HongNiangCfg.reset();
    MayaShenDianCfg.reset();
    XiuXianGuaJiCfg.reset();
    ZhuanShengShenDianCfg.reset();
    StdActivityCfg.reset();
    ActivityPanel.reset();
    OpenAwakenConfig.reset();
    GodFieldActConfig.reset();
    OpenSHAwakenConfig.reset();
    YuLingEquipConfig.reset();
    MapLabels.reset();
    PetActiveCfg.reset();
    NpcTeleportConfig.reset();
    MainTaskSceneIds.reset();
    NpcTeleSceneIdList.reset();
  }
};

TEST_F(ServerTablesTest, EveryGlobalModuleLoadsAfterTheServerTexts) {
  // Declared ahead of the registry, so it is there when the text modules load and is destroyed
  // after the registry.
  TextTables texts;
  auto registry = ShippedServerRegistry();
  RegisterTextModules(*registry);
  // Replaces the settings with this single entry. It has to come before the global load, whose
  // last module is the charge manager.
  Settings::Reset({{std::string(build_settings::kChargeDefaultChannel), "10001"}});
  // ASSERT ends the test at the first section that fails, since the table checks below presume the
  // texts.
  for (const char* section : {"MailTitle", "MailDesc", "Item", "SceneName", "Script"})
    ASSERT_TRUE(registry->Require(Str(text_modules::kServerTextDir, section)));
  // Drops what the text modules logged, so the error scan below covers the global load alone.
  ClearLog();
  // EXPECT rather than ASSERT: after a failed load the loop below still runs and prints the path
  // of each module that is not loaded.
  EXPECT_TRUE(LoadServerGlobalTables(*registry));
  for (const std::string& path : ServerGlobalModules()) EXPECT_TRUE(registry->IsLoaded(path)) << path;
  // A module can load and still log an error: a bad activity window, for instance, is left out
  // while its table loads. Each error line therefore becomes its own failure, with its text.
  for (const auto& line : logging::Captured())
    if (line.level == LogLevel::Error) ADD_FAILURE() << line.text;
  // The loaded mark does not show that a module filled its global, so the pointers are checked
  // too. Each group is one condition: a single null fails it without saying which one.
  EXPECT_TRUE(CommonDef && AcceptQuestCfg && mailInfoCfg && HeroListConfig && PetCofig && ChargeConfig &&
              TreasureIntegral && UserDepotCfg && AllRoundTowerConfig &&
              ArtifactConfig && ThreeCountriesFabaoCfg && AscensionSysConfig &&
              SlotPlusCfg && StonePlusCfg && AvatarMedalConfig && BackstageAct1Config && BackstageAct4Config &&
              CrossGoldRankActConfig && BagSortTable && BloodVesselConfig &&
              BossillustrateConfig && CombineActConfig && ContinueRechargeCfg && CumulativeChargeCfg &&
              CoolChatConfig && CreationLotusConfig && CreationLotusFubenConfig &&
              DailyPrayerConfig && DemonCfg && DragonBallSystemConfig &&
              DragonSoulEquipCfg && DragonShopCfg && DragonSoulTowerConfig &&
              AdvanceEquipConfig && DemonizeEquipCfg && EliminateConfig);
  EXPECT_TRUE(HongNiangCfg && MayaShenDianCfg && XiuXianGuaJiCfg && ZhuanShengShenDianCfg && StdActivityCfg &&
              ActivityPanel && OpenAwakenConfig && GodFieldActConfig && OpenSHAwakenConfig && YuLingEquipConfig &&
              MapLabels && PetActiveCfg && NpcTeleportConfig && MainTaskSceneIds && NpcTeleSceneIdList);
  EXPECT_TRUE(CompositeObjType && CommonCompositeCfg && EquipFoundryConfig && EquipmentSoulConfig &&
              EquipRecycleConfig && EquipRecycleSetConfig && EquipStarAttrConfig && GmTuLongEquipCfg &&
              GodEquipPosConfig && GodEquipModelEnum && GodEquipEffectID && GodEquipNotShowModelID &&
              GodEquipConfig && GodEquipGodCastConfig);
  // Both recycle modules have loaded; the global is the recycle table, not the older one.
  ASSERT_TRUE(EquipRecycleConfig);
  // A set pointer cannot tell which of the two modules filled it. A filled RecycleList together
  // with an absent openLvl does.
  EXPECT_FALSE(EquipRecycleConfig->RecycleList.empty());
  EXPECT_FALSE(EquipRecycleConfig->openLvl);
  EXPECT_TRUE(registry->IsLoaded(ServerModule(server_path::kEquipRecycle)));
  // Pins the end of the load order; a module appended after the charge manager fails here.
  EXPECT_EQ(ServerGlobalModules().back(), "scripts/config/server/config/vip/ChargeConfigManager");
}

}  // namespace
