// The fourth share of the controllers, in creation order (see ModulesController::CreateControllers).
#include "app/modules_controller.h"
#include "game/common/module_object.h"

#include "game/wear/wear_ctrl.h"
#include "game/be_god_cloth/be_god_cloth_ctrl.h"
#include "game/boss_bounty/boss_bounty_ctrl.h"
#include "game/dig_gold/dig_gold_ctrl.h"
#include "game/charge_everyday/charge_every_day_ctrl.h"
#include "game/gift_direct_purchase/gift_direct_purchase_ctrl.h"
#include "game/month_card/month_card_ctrl.h"
#include "game/tian_gong/tian_gong_ctrl.h"
#include "game/xinfa/xinfa_ctrl.h"
#include "game/zq_mount/zq_mount_ctrl.h"
#include "game/common_ot_activity/common_ot_activity_ctrl.h"
#include "game/guild_help/guild_help_ctrl.h"
#include "game/three_countries/three_countries_ctrl.h"
#include "game/heaven_good_gift/heaven_good_gift_ctrl.h"
#include "game/profession_awaken/profession_awaken_ctrl.h"
#include "game/holy_awaken/holy_awaken_ctrl.h"
#include "game/handbook/hand_book_ctrl.h"
#include "game/treasure_evaluation/treasure_evaluation_ctrl.h"
#include "game/sand_city_supply/sand_city_supply_ctrl.h"
#include "game/best_fall/best_fall_ctrl.h"
#include "game/boss_offer/boss_offer_ctrl.h"
#include "game/treasure_store_tip/treasurestore_tip_ctrl.h"
#include "game/conscience_charge/conscience_charge_ctrl.h"
#include "game/he_ji/he_ji_ctrl.h"
#include "game/cross_kill_boss/cross_kill_boss_ctrl.h"
#include "game/god_rich/god_rich_ctrl.h"
#include "game/cross_expedition/cross_expedition_ctrl.h"
#include "game/secret_collection/secret_collection_ctrl.h"
#include "game/heaven_treasure/heaven_treasure_ctrl.h"
#include "game/handbook_invest/hand_book_invest_ctrl.h"
#include "game/strategy/strategy_ctrl.h"
#include "game/open_server_gift/open_server_gift_ctrl.h"
#include "game/welfare_answer/welfare_answer_ctrl.h"
#include "game/legend_road/legend_road_ctrl.h"
#include "game/lilian/lilian_ctrl.h"
#include "game/shape_shift/shape_shift_ctrl.h"
#include "game/bai_piao_gift/bai_piao_gift_ctrl.h"
#include "game/cross_ran_king/cross_ran_king_ctrl.h"
#include "game/yue_ling/yue_ling_ctrl.h"
#include "game/god_domain_temporal/god_domain_temporal_ctrl.h"
#include "game/weekend_activity/weekend_activity_ctrl.h"
#include "game/change_name_gift/change_name_gift_ctrl.h"
#include "game/medal/medal_ctrl.h"
#include "game/bright_firework/bright_firework_ctrl.h"
#include "game/celebrate_lantern/celebrate_lantern_ctrl.h"
#include "game/myth/myth_ctrl.h"
#include "game/reincarnation/reincarnation_ctrl.h"
#include "game/martial_convention/martial_convention_ctrl.h"

// Adds forty-eight controllers in a straight run of Add calls, from WearCtrl to
// MartialConventionCtrl. Each call gives a class and the same name as text, so the class has to be
// declared by one of the headers above, while a slip in the text is not caught by the compiler.
// Nothing is returned and no result is checked here, so this body has no path that skips a later
// controller because of an earlier call's return value. A controller that needs another one to be
// added first must stand below it.
void ModulesController::CreateControllers4() {
  Add<WearCtrl>("WearCtrl");
  Add<BeGodClothCtrl>("BeGodClothCtrl");
  Add<BossBountyCtrl>("BossBountyCtrl");
  Add<DigGoldCtrl>("DigGoldCtrl");
  Add<ChargeEveryDayCtrl>("ChargeEveryDayCtrl");
  Add<GiftDirectPurchaseCtrl>("GiftDirectPurchaseCtrl");
  Add<MonthCardCtrl>("MonthCardCtrl");
  Add<TianGongCtrl>("TianGongCtrl");
  Add<XinfaCtrl>("XinfaCtrl");
  // ZQ is in capitals in the class and the text but in lower case in the folder and header; the
  // text has to follow the class.
  Add<ZQMountCtrl>("ZQMountCtrl");
  Add<CommonOTActivityCtrl>("CommonOTActivityCtrl");
  Add<GuildHelpCtrl>("GuildHelpCtrl");
  Add<ThreeCountriesCtrl>("ThreeCountriesCtrl");
  Add<HeavenGoodGiftCtrl>("HeavenGoodGiftCtrl");
  Add<ProfessionAwakenCtrl>("ProfessionAwakenCtrl");
  Add<HolyAwakenCtrl>("HolyAwakenCtrl");
  // The class is written HandBook with a capital B, although its folder is handbook as one word.
  // The text follows the class.
  Add<HandBookCtrl>("HandBookCtrl");
  Add<TreasureEvaluationCtrl>("TreasureEvaluationCtrl");
  Add<SandCitySupplyCtrl>("SandCitySupplyCtrl");
  Add<BestFallCtrl>("BestFallCtrl");
  Add<BossOfferCtrl>("BossOfferCtrl");
  // Here the s of store is lower case, unlike TreasureStoreCtrl in the third share. Copying the
  // spelling from that line would name a class that this header's file name does not suggest, and
  // would change the text.
  Add<TreasurestoreTipCtrl>("TreasurestoreTipCtrl");
  Add<ConscienceChargeCtrl>("ConscienceChargeCtrl");
  Add<HeJiCtrl>("HeJiCtrl");
  Add<CrossKillBossCtrl>("CrossKillBossCtrl");
  Add<GodRichCtrl>("GodRichCtrl");
  Add<CrossExpeditionCtrl>("CrossExpeditionCtrl");
  Add<SecretCollectionCtrl>("SecretCollectionCtrl");
  Add<HeavenTreasureCtrl>("HeavenTreasureCtrl");
  // This line comes thirteen calls after HandBookCtrl, so HandBookCtrl has already been through
  // Add when this one is reached. Sorting the list by name could lose such an order.
  Add<HandBookInvestCtrl>("HandBookInvestCtrl");
  Add<StrategyCtrl>("StrategyCtrl");
  // The name says Server, while the similar names in the third share, such as
  // OpenServiceTreasureCtrl, say Service. They are separate classes, so check the word when
  // searching or copying a line.
  Add<OpenServerGiftCtrl>("OpenServerGiftCtrl");
  Add<WelfareAnswerCtrl>("WelfareAnswerCtrl");
  Add<LegendRoadCtrl>("LegendRoadCtrl");
  Add<LilianCtrl>("LilianCtrl");
  Add<ShapeShiftCtrl>("ShapeShiftCtrl");
  Add<BaiPiaoGiftCtrl>("BaiPiaoGiftCtrl");
  Add<CrossRanKingCtrl>("CrossRanKingCtrl");
  Add<YueLingCtrl>("YueLingCtrl");
  Add<GodDomainTemporalCtrl>("GodDomainTemporalCtrl");
  Add<WeekendActivityCtrl>("WeekendActivityCtrl");
  Add<ChangeNameGiftCtrl>("ChangeNameGiftCtrl");
  Add<MedalCtrl>("MedalCtrl");
  Add<BrightFireworkCtrl>("BrightFireworkCtrl");
  Add<CelebrateLanternCtrl>("CelebrateLanternCtrl");
  Add<MythCtrl>("MythCtrl");
  Add<ReincarnationCtrl>("ReincarnationCtrl");
  // A line appended after this one is added after the whole fourth share; one that has to precede
  // a controller above must be inserted before that controller's line instead.
  Add<MartialConventionCtrl>("MartialConventionCtrl");
}
