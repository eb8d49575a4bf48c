// The head bar host's set-up, compiled once (see mainui_host.cpp).
#include "head_bar_host.h"

#include "config/core/config_manager.h"
#include "config/server/guild_tables.h"
#include "config/tables/client_tables.h"
#include "game/charge_first/charge_first_ctrl.h"
#include "game/common/ui_layout_modules.h"
#include "game/cross_kill_boss/cross_kill_boss_ctrl.h"
#include "game/cross_king_battle/cross_king_battle_ctrl.h"
#include "game/fight/scene_text.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/guild_help/guild_help_ctrl.h"
#include "game/lilian/lilian_ctrl.h"
#include "game/mars/mars_ctrl.h"
#include "game/primordial_gift/primordial_gift_ctrl.h"
#include "game/super_lucky_star/super_lucky_star_data.h"
#include "game/tips/tips_ctrl.h"
#include "game/vip_free/vip_free_ctrl.h"
#include "runtime/models/other_data.h"

// Registers the client tables and layouts, then builds the config, the tips and the controllers
// the head bar reads, and connects the message sink last, so a derived fixture can build the HUD
// straight away. The controllers are members, but the guild-help table and the power-effect values
// are globals shared between tests.
HeadBarHost::HeadBarHost() : registry_(Settings::AssetsDir()) {
  RegisterClientTables(registry_);
  RegisterUiLayoutModules(registry_);
  config_ = std::make_unique<ConfigManager>();
  hint_ = std::make_unique<SystemHint>();
  tips_ = std::make_unique<TipsCtrl>();
  other_ = std::make_unique<OtherData>();
  king_ = std::make_unique<CrossKingBattleCtrl>();
  kill_boss_ = std::make_unique<CrossKillBossCtrl>();
  fuben_ = std::make_unique<FubenCtrl>();
  guild_help_ = std::make_unique<GuildHelpCtrl>();
  // Guild help opens at level 60 (a stand-in of the shipped table).
  GuildAssistTable assist;
  assist.openlevel = 60;
  GuildAssistConfig = std::make_shared<const GuildAssistTable>(assist);
  mars_ = std::make_unique<MarsCtrl>();
  primordial_ = std::make_unique<PrimordialGiftCtrl>();
  charge_ = std::make_unique<ChargeFirstCtrl>();
  lucky_ = std::make_unique<SuperLuckyStarData>();
  vip_free_ = std::make_unique<VipFreeCtrl>();
  lilian_ = std::make_unique<LilianCtrl>();
  // These statics outlive a fixture. -1 means there is no comparison value yet; a number left by
  // an earlier test would make the first power change play an effect.
  SceneText::CapabilityEffect::old_role_capability = -1;
  SceneText::CapabilityEffect::play_count = 0;
  ConnectSink();
}
HeadBarHost::~HeadBarHost() {
  // Puts the globals back, so a later test does not inherit the level 60 table or a stored power.
  GuildAssistConfig.reset();
  SceneText::CapabilityEffect::old_role_capability = -1;
}
