#pragma once
#include <optional>
#include <string_view>
#include <utility>
// View names of the windows, as ViewManager knows them. Features add theirs here.
namespace ViewName {
inline constexpr const char* MainUi = "MainUi";
inline constexpr const char* Login = "Login";
inline constexpr const char* GmView = "GmView";
inline constexpr const char* Help = "Help";
inline constexpr const char* CompPack = "CompPack";
inline constexpr const char* MainuiGetGiftTip = "MainuiGetGiftTip";
inline constexpr const char* TreasurestoreTipView = "TreasurestoreTipView";
inline constexpr const char* Role = "Role";
inline constexpr const char* Boss = "Boss";
inline constexpr const char* Activity = "Activity";
inline constexpr const char* Liveness = "Liveness";
inline constexpr const char* LegendRoad = "LegendRoad";
// The profession transfer window and the mount window that the legend road opens.
inline constexpr const char* ChangeProfression = "ChangeProfression";
inline constexpr const char* ZQMountView = "ZQMountView";
inline constexpr const char* ProfessionAwakenView = "ProfessionAwakenView";
inline constexpr const char* FuncOpenPreList = "FuncOpenPreList";
inline constexpr const char* FuncOpenBeforeMar = "FuncOpenBeforeMar";
inline constexpr const char* FuncOpen = "FuncOpen";
inline constexpr const char* FuncOpenTips = "FuncOpenTips";
// The dungeon side panels (a story leaves them open).
inline constexpr const char* FuBenLeftView = "FuBenLeftView";
inline constexpr const char* CommonLeftView = "CommonLeftView";
inline constexpr const char* CommonBossLeftView = "CommonBossLeftView";
// The other windows and side panels of the dungeons.
inline constexpr const char* CommonLongLeftView = "CommonLongLeftView";
inline constexpr const char* ActBossLeftView = "ActBossLeftView";
inline constexpr const char* ShenShouBossLeftView = "ShenShouBossLeftView";
inline constexpr const char* FubenFactionBattleView = "FubenFactionBattleView";
inline constexpr const char* TeamFubenTeamInfoView = "TeamFubenTeamInfoView";
inline constexpr const char* FubenLeftExepView = "FubenLeftExepView";
inline constexpr const char* FubenFengMoTaView = "FubenFengMoTaView";
inline constexpr const char* FubenCallView = "FubenCallView";
inline constexpr const char* MibaoFuBenLeftView = "MibaoFuBenLeftView";
inline constexpr const char* CommonAwardRankView = "CommonAwardRankView";
inline constexpr const char* MountEquipFBView = "MountEquipFBView";
inline constexpr const char* TrialFbView = "TrialFbView";
inline constexpr const char* CommonLeftTabView = "CommonLeftTabView";
inline constexpr const char* FubenGetTimesRewardView = "FubenGetTimesRewardView";
inline constexpr const char* CreatorMenberListView = "CreatorMenberListView";
inline constexpr const char* SpecialRewardDialogView = "SpecialRewardDialogView";
inline constexpr const char* CrossBossLeftView = "CrossBossLeftView";
inline constexpr const char* ZhuanShengLeftView = "ZhuanShengLeftView";
inline constexpr const char* FubenYuanshuBattle = "FubenYuanshuBattle";
inline constexpr const char* CrossKillBossLeftView = "CrossKillBossLeftView";
inline constexpr const char* CrossTotemLeftView = "CrossTotemLeftView";
inline constexpr const char* BabyHomeShopView = "BabyHomeShopView";
inline constexpr const char* BabyHomeFeedView = "BabyHomeFeedView";
// The baby windows, which the festival's baby achievement tasks open for the task they name.
inline constexpr const char* RaiseBabyView = "RaiseBabyView";
inline constexpr const char* BabyHunterView = "BabyHunterView";
inline constexpr const char* BabyHobbyView = "BabyHobbyView";
inline constexpr const char* BabyTaskView = "BabyTaskView";
inline constexpr const char* GodShield = "GodShield";
inline constexpr const char* BestFallView = "BestFallView";
inline constexpr const char* BubblePoint = "BubblePoint";
inline constexpr const char* CampFlag = "CampFlag";
inline constexpr const char* CampFlagLeft = "CampFlagLeft";
inline constexpr const char* CrossKingBattle = "CrossKingBattle";
inline constexpr const char* CrossKingBattleResult = "CrossKingBattleResult";
inline constexpr const char* CrossKingBattleEnterExitCross = "CrossKingBattleEnterExitCross";
inline constexpr const char* CrossKingBattleLoading = "CrossKingBattleLoading";
inline constexpr const char* CrossKingBattleRanking = "CrossKingBattleRanking";
inline constexpr const char* CrossKingBattleBaoXiang = "CrossKingBattleBaoXiang";
inline constexpr const char* CrossKingBattleCountDown = "CrossKingBattleCountDown";
inline constexpr const char* CrossKingBattleTop = "CrossKingBattleTop";
inline constexpr const char* CrossKingBattleHistory = "CrossKingBattleHistory";
inline constexpr const char* CreatorResultView = "CreatorResultView";
inline constexpr const char* RuneView = "RuneView";
inline constexpr const char* Chat = "Chat";
inline constexpr const char* Vip = "Vip";
inline constexpr const char* Map = "Map";
inline constexpr const char* RoleRule = "RoleRule";
inline constexpr const char* ServerRevelryAct = "ServerRevelryAct";
// The guild voice room's speaking limits; no window of this client registers it.
inline constexpr const char* GuildSpeechLimit = "GuildSpeechLimit";
inline constexpr const char* TaskRun = "TaskRun";
inline constexpr const char* BookTaskNpcDialog = "BookTaskNpcDialog";
// The tip windows of TipsCtrl and the ranking window the dungeon layer names.
inline constexpr const char* DisplayItemView = "DisplayItemView";
inline constexpr const char* BossTips2 = "BossTips2";
inline constexpr const char* FropCardTips = "FropCardTips";
inline constexpr const char* DescCells = "DescCells";
inline constexpr const char* ItemTip = "ItemTip";
inline constexpr const char* CommonRank2 = "CommonRank2";
inline constexpr const char* TakeonEquipsTask = "TakeonEquipsTask";
inline constexpr const char* Team = "Team";
inline constexpr const char* Guild = "Guild";
inline constexpr const char* GuildTeam = "GuildTeam";
inline constexpr const char* Wing = "Wing";
inline constexpr const char* Equipment = "Equipment";
inline constexpr const char* TakeRedenvelopeView = "TakeRedenvelopeView";
inline constexpr const char* TreasureStoreView = "TreasureStoreView";
inline constexpr const char* LiLianView = "LiLianView";
inline constexpr const char* HeavenGoodGift = "HeavenGoodGift";
inline constexpr const char* TaskQuickPanel = "TaskQuickPanel";
inline constexpr const char* GodPacket = "GodPacket";
// The month cards: buy, renew and claim the three cards; the bundle of all three.
inline constexpr const char* MonthCard = "MonthCard";
inline constexpr const char* GuildHelpView = "GuildHelpView";

inline constexpr const char* NpcDialog = "NpcDialog";
// Guidance: the new-item popups, the welcome window, the story dialog, and the NPC dialogs the
// automatic main task waits for.
inline constexpr const char* KeyEquip = "KeyEquip";
inline constexpr const char* ComposeEquip = "ComposeEquip";
inline constexpr const char* ItemUse = "ItemUse";
inline constexpr const char* SpecialUseItem = "SpecialUseItem";
// Windows the quick-equip popup opens after a wear.
inline constexpr const char* SecretCollectionView = "SecretCollectionView";
inline constexpr const char* WraithEquipView = "WraithEquipView";
inline constexpr const char* WelcomeView = "WelcomeView";
inline constexpr const char* StoryDialog = "StoryDialog";
inline constexpr const char* SpecialNpcDialog = "SpecialNpcDialog";
inline constexpr const char* SpecialSpecialDialog = "SpecialSpecialDialog";
inline constexpr const char* TransmitNpcDialog = "TransmitNpcDialog";
inline constexpr const char* CommonNpcDialogView = "CommonNpcDialogView";
inline constexpr const char* LoginReward = "LoginReward";
inline constexpr const char* OpenserviceActivityView = "OpenserviceActivityView";
inline constexpr const char* OpenserviceCarnivalView = "OpenserviceCarnivalView";
inline constexpr const char* PrimordialGiftView = "PrimordialGiftView";
inline constexpr const char* MergeServerView = "MergeServerView";
inline constexpr const char* MergeServerTeHuiView = "MergeServerTeHuiView";
// The city hegemony window of the imperial-city war, opened by name from the merged-server
// celebration (its own feature registers it).
inline constexpr const char* WangChengZhengBa = "WangChengZhengBa";
inline constexpr const char* RefiningExp = "RefiningExp";
inline constexpr const char* ActOpenRemind = "ActOpenRemind";
inline constexpr const char* ChargeFirst = "ChargeFirst";
// The popup inviting a second recharge while that offer runs.
inline constexpr const char* ChargeAgainGift = "ChargeAgainGift";
inline constexpr const char* ChargeEveryDay = "ChargeEveryDay";
inline constexpr const char* OperateActivityView = "OperateActivityView";
// The popup that tells a daily activity has opened.
inline constexpr const char* AcitivityTipsView = "AcitivityTipsView";
inline constexpr const char* ContinuRechargeView = "ContinuRechargeView";
inline constexpr const char* OpenServiceDisCountView = "OpenServiceDisCountView";
inline constexpr const char* OpenServiceDisCountViewTwo = "OpenServiceDisCountViewTwo";
inline constexpr const char* SuperQQ = "SuperQQ";
inline constexpr const char* CelebrateView = "CelebrateView";
inline constexpr const char* LimitTimeShopView = "LimitTimeShopView";
inline constexpr const char* HundRedActivityView = "HundRedActivityView";
inline constexpr const char* TurnTable = "TurnTable";
inline constexpr const char* OneDayRecharge = "OneDayRecharge";
inline constexpr const char* FathersDay = "FathersDay";
inline constexpr const char* DragonBoatFestivalView = "DragonBoatFestivalView";
inline constexpr const char* Activity_rechargeView = "Activity_rechargeView";
inline constexpr const char* TurnTableTwo = "TurnTableTwo";
inline constexpr const char* SpringFestival = "SpringFestival";
inline constexpr const char* SevenChallenge = "SevenChallenge";
inline constexpr const char* MagicWeaponBuy = "MagicWeaponBuy";
inline constexpr const char* BloodPackageView = "BloodPackageView";
inline constexpr const char* FaBaoGift = "FaBaoGift";
inline constexpr const char* FeiShengGift = "FeiShengGift";
inline constexpr const char* OpenserviceGrowUpGift = "OpenserviceGrowUpGift";
inline constexpr const char* Explore = "Explore";
inline constexpr const char* ExploreRune = "ExploreRune";
inline constexpr const char* LingLongExplore = "LingLongExplore";
inline constexpr const char* LingLongExploreTwo = "LingLongExploreTwo";
// The library hunts' window of the treasure hunt's draw warehouse.
inline constexpr const char* LingLongExploreStore = "LingLongExploreStore";
inline constexpr const char* TurnTableThree = "TurnTableThree";
inline constexpr const char* GhostEquipment = "GhostEquipment";
inline constexpr const char* KFHDSpecialView = "KFHDSpecialView";
inline constexpr const char* JingJieMainView = "JingJieMainView";
inline constexpr const char* LuckyTurntableView = "LuckyTurntableView";
inline constexpr const char* BossOffer = "BossOffer";
inline constexpr const char* GiftDirectPurchase = "GiftDirectPurchase";
inline constexpr const char* ArtifactView = "ArtifactView";
inline constexpr const char* HolyAwakenView = "HolyAwakenView";
inline constexpr const char* TreasureEvaluationView = "TreasureEvaluationView";
inline constexpr const char* ConscienceChargeView = "ConscienceChargeView";
inline constexpr const char* CrossExpeditionView = "CrossExpeditionView";
inline constexpr const char* HeavenTreasureView = "HeavenTreasureView";
inline constexpr const char* HeavenTreasureStoreView = "HeavenTreasureStoreView";
inline constexpr const char* DukeView = "DukeView";
inline constexpr const char* OpenServerGiftView = "OpenServerGiftView";
inline constexpr const char* BeGodClothView = "BeGodClothView";
inline constexpr const char* Mars = "Mars";
inline constexpr const char* BreakShieldGift = "BreakShieldGift";
inline constexpr const char* MustBuyView = "MustBuyView";
inline constexpr const char* GodRichView = "GodRichView";
inline constexpr const char* ShapeShiftView = "ShapeShiftView";
inline constexpr const char* Xinfa = "Xinfa";
inline constexpr const char* BossBountyView = "BossBountyView";
inline constexpr const char* SandCitySupply = "SandCitySupply";
inline constexpr const char* SysGiftView = "SysGiftView";
inline constexpr const char* HandBookInvestView = "HandBookInvestView";
inline constexpr const char* BaiPiaoGift = "BaiPiaoGift";
inline constexpr const char* GodDomainTemporalView = "GodDomainTemporalView";
inline constexpr const char* GodDomainTemporalView2 = "GodDomainTemporalView2";
// The task windows of the two contribution events (each event window makes its own).
inline constexpr const char* GodDomainTemporalTaskView = "GodDomainTemporalTaskView";
inline constexpr const char* GodDomainTemporalTaskView2 = "GodDomainTemporalTaskView2";
inline constexpr const char* WeekendActivityView = "WeekendActivityView";
inline constexpr const char* ChangeNameGift = "ChangeNameGift";
inline constexpr const char* LevelGift = "LevelGift";
// The points exchange for equipment; the help window's "积分兑换" entry opens it.
inline constexpr const char* JiFenEquipment = "JiFenEquipment";
// The holy awakening's task window, made by its event window.
inline constexpr const char* HolyAwakenTaskView = "HolyAwakenTaskView";
inline constexpr const char* BrightFireworkView = "BrightFireworkView";
inline constexpr const char* CelebrateLanternView = "CelebrateLanternView";
inline constexpr const char* CrossRanKingView = "CrossRanKingView";
inline constexpr const char* ZhanLing = "ZhanLing";
inline constexpr const char* MythView = "MythView";
inline constexpr const char* MartialConventionView = "MartialConventionView";
// The tournament's round rewards, opened from its bracket tab.
inline constexpr const char* MartialConventionRewardView = "MartialConventionRewardView";
inline constexpr const char* CommonRoadView = "CommonRoadView";
inline constexpr const char* ExpJadeView = "ExpJadeView";
inline constexpr const char* FourInagesView = "FourInagesView";
// The golden body window (upgrade and equipment tabs), its three-second pop-up of the worn slots
// and its total-attribute list.
inline constexpr const char* GoldenBody = "GoldenBody";
inline constexpr const char* GoldenBodyTips = "GoldenBodyTips";
inline constexpr const char* GoldenBodyAllRro = "GoldenBodyAllRro";
// The small list of attribute rows any feature fills (SetContent) and opens.
inline constexpr const char* DescAttr = "DescAttr";
// The official post window: its upgrade and seal tabs.
inline constexpr const char* GuanWeiView = "GuanWeiView";
inline constexpr const char* Shop = "Shop";
inline constexpr const char* MaterialFbView = "MaterialFbView";
inline constexpr const char* EquipSysView = "EquipSysView";
inline constexpr const char* ActiveDegree = "ActiveDegree";
inline constexpr const char* Hallow = "Hallow";
inline constexpr const char* Mounts = "MountsView";
// The equipment workshop's rebirth and compose windows, and the windows whose decompose pages
// share the workshop's decompose selection.
inline constexpr const char* LunHui = "LunHui";
inline constexpr const char* EquipmentCompose = "EquipmentCompose";
inline constexpr const char* GodEquip = "GodEquip";
inline constexpr const char* WingNew = "WingNew";
inline constexpr const char* GragonSoulDecomposeView = "GragonSoulDecomposeView";
inline constexpr const char* GragonSoulExchangeView = "GragonSoulExchangeView";
inline constexpr const char* CollectionView = "CollectionView";
inline constexpr const char* Military = "Military";
inline constexpr const char* MilitaryTurntableView = "MilitaryTurntableView";
inline constexpr const char* RuneDecomposeView = "RuneDecomposeView";
inline constexpr const char* PetsView = "PetsView";
inline constexpr const char* MustBuyTipView = "MustBuyTipView";
inline constexpr const char* GhostEquipRecoveryView = "GhostEquipRecoveryView";
inline constexpr const char* GhostEquipmentRecycle = "GhostEquipmentRecycle";
inline constexpr const char* GhostEquipmentExChange = "GhostEquipmentExChange";
inline constexpr const char* GhostEquipmentBag = "GhostEquipmentBag";
inline constexpr const char* CommonNewActivityView1 = "CommonNewActivityView1";
inline constexpr const char* CommonNewActivityView2 = "CommonNewActivityView2";
inline constexpr const char* CommonNewActivityView3 = "CommonNewActivityView3";
inline constexpr const char* CommonNewActivityView4 = "CommonNewActivityView4";
inline constexpr const char* CommonNewActivityView5 = "CommonNewActivityView5";
inline constexpr const char* CommonNewActivityView6 = "CommonNewActivityView6";
inline constexpr const char* CommonNewActivityView7 = "CommonNewActivityView7";
inline constexpr const char* CommonNewActivityView8 = "CommonNewActivityView8";
inline constexpr const char* CommonNewActivityView9 = "CommonNewActivityView9";
inline constexpr const char* CommonNewActivityView10 = "CommonNewActivityView10";
inline constexpr const char* CommonNewActivityView11 = "CommonNewActivityView11";
inline constexpr const char* CommonNewActivityView12 = "CommonNewActivityView12";
inline constexpr const char* CommonNewActivityView13 = "CommonNewActivityView13";
inline constexpr const char* CommonNewActivityView14 = "CommonNewActivityView14";
inline constexpr const char* CommonNewActivityView15 = "CommonNewActivityView15";
inline constexpr const char* CommonNewActivityView16 = "CommonNewActivityView16";
inline constexpr const char* CommonNewActivityView17 = "CommonNewActivityView17";
inline constexpr const char* CommonNewActivityView18 = "CommonNewActivityView18";
inline constexpr const char* CommonNewActivityView19 = "CommonNewActivityView19";
inline constexpr const char* CommonNewActivityView20 = "CommonNewActivityView20";
inline constexpr const char* CommonNewActivityView21 = "CommonNewActivityView21";
inline constexpr const char* CommonNewActivityView22 = "CommonNewActivityView22";
inline constexpr const char* CommonNewActivityView23 = "CommonNewActivityView23";
inline constexpr const char* CommonNewActivityView24 = "CommonNewActivityView24";
inline constexpr const char* CommonNewActivityView25 = "CommonNewActivityView25";
inline constexpr const char* CommonNewActivityView26 = "CommonNewActivityView26";
inline constexpr const char* CommonNewActivityView27 = "CommonNewActivityView27";
inline constexpr const char* CommonNewActivityView28 = "CommonNewActivityView28";
inline constexpr const char* CommonNewActivityView29 = "CommonNewActivityView29";
inline constexpr const char* CommonNewActivityView30 = "CommonNewActivityView30";
inline constexpr const char* CommonNewActivityView31 = "CommonNewActivityView31";
inline constexpr const char* CommonNewActivityView32 = "CommonNewActivityView32";
inline constexpr const char* CommonNewActivityView33 = "CommonNewActivityView33";
inline constexpr const char* CommonNewActivityView34 = "CommonNewActivityView34";
inline constexpr const char* CommonNewActivityView35 = "CommonNewActivityView35";
// Windows the dungeon layer closes or opens by name.
inline constexpr const char* CrossKillBossEnterView = "CrossKillBossEnterView";
inline constexpr const char* JieBaiMemberView = "JieBaiMemberView";
inline constexpr const char* ElementHunterView = "ElementHunterView";
inline constexpr const char* QuickBuy = "QuickBuy";
// The three-countries window (its QunXiong, DaQian and MoHua boss reminders gate on it).
inline constexpr const char* ThreeCountriesView = "ThreeCountriesView";
// The special-ring set window (a later feature's; the star window's get-way rows open it).
inline constexpr const char* TeJieFiveTaoView = "TeJieFiveTaoView";
// The war-spirit recycle panel (src/game/common_npc_panel/): a main-city NPC's open link names it.
inline constexpr const char* CommonRecycle = "CommonRecycle";
// The auction house: its main window, the watch pop-up, the listing dialog, the bid and buy dialog.
inline constexpr const char* AuctionCompanyView = "AuctionCompanyView";
inline constexpr const char* FocusTipsView = "FocusTipsView";
inline constexpr const char* PutawayView = "PutawayView";
inline constexpr const char* AuctionCompanyBuyView = "AuctionCompanyBuyView";
// The expedition hub's rank popup, its siege reward popup and its siege side panel.
inline constexpr const char* CrossActivityPopUpView = "CrossActivityPopUpView";
inline constexpr const char* CrossActivityPopUpView2 = "CrossActivityPopUpView2";
inline constexpr const char* CrossStormcityLeftView = "CrossStormcityLeftView";
// The demon-boss instance's inspire window and the military rank shop.
inline constexpr const char* CrossKillBossComeOnView = "CrossKillBossComeOnView";
inline constexpr const char* MilitaryRankShop = "MilitaryRankShop";
// The equipment-grade guide: where the total equipment grade a feature asks for can be raised.
inline constexpr const char* EquipGuide = "EquipGuide";
// The chop-kill growth tracks' window, its star palace skill window and its inner demon skill
// tips; ChopXinMoView names the inner demon tab's function-opening row (no window has it).
inline constexpr const char* ChopKillView = "ChopKillView";
inline constexpr const char* ChopXingGongSkillView = "ChopXingGongSkillView";
inline constexpr const char* ChopXinMoTips = "ChopXinMoTips";
inline constexpr const char* ChopXinMoView = "ChopXinMoView";
// The rebirth window (a later feature's), which a circle-interface result opens.
inline constexpr const char* ReincarnationView = "ReincarnationView";
// The treasure-hunt count window: what a hunt brings, with a way back to the festival tab that
// sent the player there.
inline constexpr const char* SixOneTreasureCountGet = "SixOneTreasureCountGet";
// The card book and its card upgrade window; the soul gear window and its exchange tasks.
inline constexpr const char* HandBookView = "HandBookView";
inline constexpr const char* HandBookCardUpView = "HandBookCardUpView";
inline constexpr const char* HolyClothesView = "HolyClothesView";
inline constexpr const char* HolyClothesTask = "HolyClothesTask";
// The element avatar window (there only while its controller is made) and the older
// consignment form (no screen opens it).
inline constexpr const char* HuanShenView = "HuanShenView";
inline constexpr const char* Consign = "Consign";
// The medal book.
inline constexpr const char* MedalView = "MedalView";

// The names above, for callers that get a view name as data (task tables, special quests) and
// open only what is a window of ours.
inline constexpr const char* kAll[] = {MainUi, Login, GmView, Help, CompPack, MainuiGetGiftTip, TreasurestoreTipView,
                                       Role, Boss, Activity, Liveness, LegendRoad, ProfessionAwakenView,
                                       FuncOpenPreList, FuncOpenBeforeMar, FuncOpen, FuncOpenTips, CrossKingBattle, CrossKingBattleResult,
                                       CrossKingBattleEnterExitCross, RuneView, Chat, Vip, RoleRule, TaskRun,
                                       BookTaskNpcDialog, TakeonEquipsTask, Team, Guild, Wing, Equipment,
                                       TakeRedenvelopeView, TreasureStoreView, LiLianView, HeavenGoodGift,
                                       TaskQuickPanel, GodPacket, GuildHelpView, CommonRecycle,
                                       AuctionCompanyView, HandBookView, HolyClothesView, HolyClothesTask};
inline bool Known(std::string_view name) {
  for (const char* n : kAll)
    if (name == n) return true;
  return false;
}
}  // namespace ViewName

// Parts of a window that an opener may ask for beside its tab.
namespace SubViewName {
inline constexpr const char* SmallLabaSend = "SmallLabaSend";
inline constexpr const char* BigLabaSend = "BigLabaSend";
}  // namespace SubViewName

// Tab numbers by the names guides use for them. Features add their tabs to the list.
namespace TabIndex {
inline constexpr std::pair<std::string_view, int> kTabs[] = {
    {"", 0},  // placeholder entry: the list is never empty
    {"role_intro", 1},
    // The liveness window: the liveness page, the activity page (the HUD's activity icon opens
    // it by this name), the limited page and the experience challenge page.
    {"liveness_view", 1},
    {"hd_activity_view", 2},
    {"limit_liveness_view", 3},
    {"experiment_view", 4},
    {"profession_awaken", 3},
    {"bag_role_info", 1},
    {"bag_equip", 2},
    {"bag_other", 3},
    {"bag_storage", 2},
    {"bag_shop", 3},
    {"bag_recycle", 4},
    // The VIP window: its recharge store (the tab every recharge button leads to), privileges and
    // month cards; the primordial gift window's three purchases.
    {"vip_Charge", 1},
    {"vip_privilege", 2},
    {"vip_month_card", 3},
    // The mall's page that the month cards' shop link leads to once their bundle has ended.
    {"shop_be_stronger", 2},
    {"primordial_gift_mabi", 1},
    {"primordial_gift_gongsu", 2},
    {"primordial_gift_zhenshang", 3},
    {"team_info", 1},
    {"team_near_t", 2},
    {"team_near_r", 3},
    {"boss_world", 1},
    {"equipment_qianghua", 2},
    {"role_zhuansheng", 4},
    {"role_feisheng", 5},
    {"role_skill_select", 6},
    {"equipment_wraithstone", 3},
    {"boss_personal", 3},
    {"reincarnation_sys", 2},
    {"ghost_equipment_one", 1},
    {"ghost_equipment_beast_soul", 2},
    {"ghost_equipment_zhuling", 3},
    {"ghost_equipment_blood", 4},
    {"jingjie_equip_1", 1},
    {"jingjie_equip_2", 2},
    {"jingjie_equip_3", 3},
    {"jingjie_equip_4", 4},
    {"jingjie_equip_5", 5},
    {"jingjie_equip_6", 6},
    {"jingjie_equip_7", 7},
    {"jingjie_equip_new", 8},
    {"artifact_view", 1},
    {"artifact_san_guo_view", 2},
    // The collection window's suit, dragon-soul and identify-treasure tabs.
    {"collect_base_view", 1},
    {"collect_gragon_soul_view", 2},
    {"collect_treasure_view", 3},
    {"equip_sys_strengthen", 1},
    // The refinement window's refine tabs beside strengthen (1).
    {"equip_sys_progress", 3},
    {"equip_view_juexing", 4},
    {"equip_view_mohua", 5},
    {"equip_view_fuhun", 6},
    {"WraitStone", 3},
    // The workshop window's tabs beside strengthen (2) and gems (3), the compose screen its
    // refreshes reach (no tab), its panel tabs (appraisal, wash, wash change, stone) with the wash
    // panel's own pages, and the set-stone panel's tab.
    {"equipment_cuilian", 4},
    {"equipment_yuling", 5},
    {"equipment_soul", 6},
    {"equipment_rebuild", 7},
    {"equipment_compose", 8},
    {"equipment_appraisal", 9},
    {"equipment_washstone", 10},
    {"equipment_wash_change", 11},
    {"equipment_stone", 12},
    {"washstone_body", 13},
    {"washstone_bag", 14},
    {"equipment_set_stone", 15},
    // The rebirth window: refining and decomposing.
    {"equipment_lunhui_jinglian", 1},
    {"equipment_lunhui_ronglian", 2},
    // The compose window's groups and the workshop's five compose tabs.
    {"compose_god_advanced", 2},
    {"compose_view_equip", 11},
    {"compose_view_materialy", 12},
    {"compose_view_horcruxes", 13},
    {"compose_view_Upgrade", 14},
    {"compose_view_Upgrade2", 15},
    {"spiritual_compose", 1},
    {"spiritual_split", 2},
    // The god equipment window: god cast, and its decompose page (one of the windows sharing
    // the decompose selection).
    {"godequip_shenzhu", 1},
    {"godequip_decompose", 2},
    // The decompose and strengthen pages of the other windows sharing the decompose selection.
    {"wing_qianghua_view", 2},
    {"wing_decompose_view", 3},
    {"collect_decompose_view", 1},
    {"military_decompose", 3},
    // The military window's advance, amplify and command-token tabs beside its decompose tab.
    {"military_jin_jie", 1},
    {"military_zeng_fu", 2},
    {"military_jun_ling", 4},
    {"rune_decompose_view", 1},
    {"pets_fenjie_view", 4},
    // The shared ranking dialog of the activity dungeons: by place, thresholds, reward sets.
    {"common_rank_1", 1},
    {"common_rank_2", 2},
    {"common_config_3", 3},
    // The legend road's first and last tabs and the tabs of other windows its tasks lead to.
    {"legend_road_page1", 10},
    {"legend_road_skill", 50},
    {"boss_shanhai", 4},
    {"boss_qunxiong", 5},
    {"boss_history", 6},
    {"boss_daqian", 7},
    {"boss_wing", 8},
    // The boss window's other tabs beside world 1, personal 3 and the five above (one number each).
    {"boss_wild", 2},
    {"boss_shenshou", 9},
    {"boss_treasure", 10},
    {"boss_zhuansheng", 11},
    {"boss_xianyu", 12},
    {"boss_xianjin", 13},
    {"boss_mohua", 14},
    {"boss_yueling", 15},
    {"boss_shenxiao", 16},
    // The myth window's boss tab.
    {"myth_boss", 2},
    // The experience trial window's one page.
    {"lilian", 1},
    // The expedition window: continent, activity, storm city, the continent map (hidden toggle,
    // no page) and the village, the highest, as the main bar's toggles run from 1 to it.
    {"crossexpedition_pelloq", 1},
    {"crossexpedition_activity", 2},
    {"crossexpedition_stormcity", 3},
    {"crossexpedition_map", 4},
    {"crossexpedition_village", 5},
    {"wing_equip_view", 4},
    // The first tabs of the wing and mount windows, which the challenge level popup opens.
    {"wing_upgrade_view", 1},
    {"mounts_general_view", 1},
    // The mount window's other tabs, numbered as their bar images and layout rows are (the bar
    // places its buttons in another order: general, magic, double, strengthen, decompose, soul).
    {"mounts_magic_view", 2},
    {"mounts_qianghua_view", 3},
    {"mounts_decompose_view", 4},
    {"mounts_zhuhun_view", 5},
    {"mounts_double_view", 6},
    // The current mount window's tabs, the numbers of their tab images.
    {"zq_xianjian", 1},
    {"zq_mount", 2},
    {"charge_everyday", 1},
    // The companion window's tabs (the numbers of MarsCtrl's TabIndex members).
    {"mars_main", 1},
    {"mars_lllusion", 2},
    {"zhan_ling", 3},
    {"life_stone_strong", 4},
    {"sheng_shou", 5},
    {"hun_lu", 6},
    {"shen_li", 7},
    {"mars_heji", 8},
    // The special-ring set window's one tab.
    {"tejie_five_view", 1},
    // The guild window: the join list and creation without a guild, then the twelve member tabs.
    {"guild_join_list", 1},
    {"guild_create", 2},
    {"guild_info", 3},
    {"guild_member", 4},
    {"guild_build", 5},
    {"guild_list", 6},
    {"guild_storage", 7},
    {"guild_activity", 8},
    {"guild_events", 9},
    {"guild_rob_red_envelope", 10},
    {"guild_join_req_list", 11},
    {"guild_add_member", 12},
    {"guild_array", 13},
    {"guild_shop", 14},
    // The guild boss team window: the guild's teams, the members to invite, the player's team.
    {"guild_team_apply", 1},
    {"guild_team_player", 2},
    {"guild_team_info", 3},
    // The hallow window: god weapon, god armour and god accessory synthesis, the bamboo hat.
    {"hallow_god_epuip", 1},
    {"hallow_god_armer", 2},
    {"hallow_accessory", 3},
    {"hallow_bamboo_hat", 4},
    // The cross-server arena window: the match, score shop, ranking reward, three-versus-three,
    // battlefield, military rank and power tower tabs.
    {"cross_king_battle_match", 1},
    {"cross_king_shop", 2},
    {"cross_king_rank", 3},
    {"cross_three_vs_three", 4},
    {"cruss_battlefield", 5},
    {"cross_military_rank", 6},
    {"cross_power_tower", 7},
    // The elimination tournament's window: the bracket and the score shop.
    {"martial_convention_sys", 1},
    {"martial_convention_shop", 2},
    // The chop-kill window's tracks, in the bar's order: eliminate, star palace, inner demon.
    {"chop_kill_view", 1},
    {"star_palace_view", 2},
    {"inner_demon_view", 3},
    // The official post window: the upgrade and seal tabs, also the bar's positions.
    {"guan_wei_view", 1},
    {"guan_yin_view", 2},
    // The four symbols window's one tab.
    {"four_inages_view", 1},
    // The golden body window's upgrade and equipment tabs, also the bar's positions.
    {"golden_body_up", 1},
    {"golden_body_eq", 2},
    // The auction house's window: the world, guild and region markets (the market tabs, at most
    // auction_company_pelloq), the own bids, own listings, trade records and watch settings; the
    // numbers are also the tab bar's positions.
    {"auction_company_world", 1},
    {"auction_company_guild", 2},
    {"auction_company_pelloq", 3},
    {"auction_company_bidding", 4},
    {"auction_company_putaway", 5},
    {"auction_company_record", 6},
    {"auction_company_focus", 7},
    // The daily recharge window's further tabs (its first is charge_everyday).
    {"recharge_gift", 2},
    {"three_day_charge", 3},
    {"single_charge", 4},
    {"multi_stage_charge", 5},
    // The must-buy window's stage tabs.
    {"must_buy_18", 1},
    {"must_buy_30", 2},
    {"must_buy_58", 3},
    // The treasure hunt window's strip: the hunt, its draw warehouse, the exchange and the wishes.
    {"explore_main", 1},
    {"explore_store", 2},
    {"explore_change", 3},
    {"explore_xuyuan", 4},
    // The rune hunt window's tabs (the strip's positions).
    {"explore_rune_xunbao", 1},
    {"explore_rune_xunbao_bag", 2},
    // The hundred-server window's nine tabs, by their places in its tab names.
    {"hundred_act_login_reward", 1},
    {"hundred_act_surprise_gift", 2},
    {"hundred_act_continue_charge", 3},
    {"hundred_act_consume_rank", 4},
    {"hundred_act_fashion_mall", 5},
    {"hundred_act_color_gift", 6},
    {"hundred_act_collect_boss", 7},
    {"hundred_act_treasure", 8},
    {"hundred_act_gold_pig", 9},
    // The charge ranking carnival's ten tabs, by their places in its tab strip.
    {"cross_ran_king_show_reward", 1},
    {"cross_ran_king_login", 2},
    {"cross_ran_king_daily_charge", 3},
    {"cross_ran_king_continue_charge", 4},
    {"cross_ran_king_total_recharge", 5},
    {"cross_ran_king_charge_rank", 6},
    {"cross_ran_king_christmas", 7},
    {"cross_ran_king_quick_buy", 8},
    {"cross_ran_king_discounts", 9},
    {"cross_ran_king_liveness", 10},
    // The merged-server celebration's ten tabs, in the order of its tab bar.
    {"merge_server_login", 1},
    {"merge_server_daily_charge", 2},
    {"merge_server_charge_rank", 3},
    {"merge_server_tehui_gift", 4},
    {"merge_server_quick_buy", 5},
    {"merge_server_king_god", 6},
    {"merge_server_collect_boss", 7},
    {"merge_server_hegemony", 8},
    {"merge_server_find_Box", 9},
    {"merge_server_reduce", 10},
    // The festival host window's tab positions.
    {"common_new_tab_1", 1},
    {"common_new_tab_2", 2},
    {"common_new_tab_3", 3},
    {"common_new_tab_4", 4},
    {"common_new_tab_5", 5},
    {"common_new_tab_6", 6},
    {"common_new_tab_7", 7},
    {"common_new_tab_8", 8},
    {"common_new_tab_9", 9},
    {"common_new_tab_10", 10},
    {"common_new_tab_11", 11},
    // The baby raising window's tabs.
    {"baby_info_view", 1},
    {"baby_adventure", 2},
    {"baby_activity", 3},
    // The card book's one tab; the soul gear window's attack and defence tabs (kind x 10, also the
    // tab strip's numbers).
    {"hand_book", 1},
    {"mind_arms", 10},
    {"mind_clothes", 20},
    // The lantern celebration's seven tabs: each is its toggle's place on the tab bar.
    {"celebrate_lantern_model_show", 1},
    {"celebrate_lantern_login", 2},
    {"celebrate_lantern_moon_food", 3},
    {"celebrate_lantern_limit_shop", 4},
    {"celebrate_lantern_today_recharge", 5},
    {"celebrate_lantern_flower", 6},
    {"celebrate_lantern_flower_shop", 7},
    // The element avatar window's common, equipment, magic skin and info tabs; the older
    // consignment form's market and sell tabs.
    {"hua_shen_com", 1},
    {"hua_shen_equip", 2},
    {"hua_shen_magic", 3},
    {"hua_shen_info", 4},
    {"consign_buy_item", 10},
    {"consign_my_item", 20},
};
inline constexpr std::optional<int> Find(std::string_view name) {
  if (name.empty()) return std::nullopt;
  for (const auto& [tab_name, index] : kTabs)
    if (tab_name == name) return index;
  return std::nullopt;
}
// A tab number by name for code that names its tabs; an unknown name does not compile.
consteval int Of(std::string_view name) {
  const std::optional<int> index = Find(name);
  if (!index) throw "no such tab name";
  return *index;
}

// The equipment workshop's tabs and the tabs its refreshes reach, by the table above.
inline constexpr int vip_Charge = Of("vip_Charge");
inline constexpr int common_new_tab_1 = Of("common_new_tab_1");
inline constexpr int common_new_tab_2 = Of("common_new_tab_2");
inline constexpr int common_new_tab_3 = Of("common_new_tab_3");
inline constexpr int common_new_tab_4 = Of("common_new_tab_4");
inline constexpr int common_new_tab_5 = Of("common_new_tab_5");
inline constexpr int common_new_tab_6 = Of("common_new_tab_6");
inline constexpr int common_new_tab_7 = Of("common_new_tab_7");
inline constexpr int common_new_tab_8 = Of("common_new_tab_8");
inline constexpr int common_new_tab_9 = Of("common_new_tab_9");
inline constexpr int common_new_tab_10 = Of("common_new_tab_10");
inline constexpr int common_new_tab_11 = Of("common_new_tab_11");
inline constexpr int vip_month_card = Of("vip_month_card");
inline constexpr int shop_be_stronger = Of("shop_be_stronger");
inline constexpr int primordial_gift_mabi = Of("primordial_gift_mabi");
inline constexpr int primordial_gift_gongsu = Of("primordial_gift_gongsu");
inline constexpr int primordial_gift_zhenshang = Of("primordial_gift_zhenshang");
inline constexpr int equipment_qianghua = Of("equipment_qianghua");
inline constexpr int equipment_wraithstone = Of("equipment_wraithstone");
inline constexpr int equipment_cuilian = Of("equipment_cuilian");
inline constexpr int equipment_yuling = Of("equipment_yuling");
inline constexpr int equipment_soul = Of("equipment_soul");
inline constexpr int equipment_rebuild = Of("equipment_rebuild");
inline constexpr int equipment_compose = Of("equipment_compose");
inline constexpr int equipment_appraisal = Of("equipment_appraisal");
inline constexpr int equipment_washstone = Of("equipment_washstone");
inline constexpr int equipment_wash_change = Of("equipment_wash_change");
inline constexpr int equipment_stone = Of("equipment_stone");
inline constexpr int equipment_set_stone = Of("equipment_set_stone");
inline constexpr int washstone_body = Of("washstone_body");
inline constexpr int washstone_bag = Of("washstone_bag");
inline constexpr int equipment_lunhui_jinglian = Of("equipment_lunhui_jinglian");
inline constexpr int equipment_lunhui_ronglian = Of("equipment_lunhui_ronglian");
inline constexpr int compose_god_advanced = Of("compose_god_advanced");
inline constexpr int compose_view_equip = Of("compose_view_equip");
inline constexpr int compose_view_materialy = Of("compose_view_materialy");
inline constexpr int compose_view_horcruxes = Of("compose_view_horcruxes");
inline constexpr int compose_view_Upgrade = Of("compose_view_Upgrade");
inline constexpr int compose_view_Upgrade2 = Of("compose_view_Upgrade2");
inline constexpr int spiritual_compose = Of("spiritual_compose");
inline constexpr int spiritual_split = Of("spiritual_split");
inline constexpr int godequip_shenzhu = Of("godequip_shenzhu");
inline constexpr int godequip_decompose = Of("godequip_decompose");
inline constexpr int ghost_equipment_one = Of("ghost_equipment_one");
inline constexpr int ghost_equipment_beast_soul = Of("ghost_equipment_beast_soul");
inline constexpr int ghost_equipment_zhuling = Of("ghost_equipment_zhuling");
inline constexpr int ghost_equipment_blood = Of("ghost_equipment_blood");
inline constexpr int mounts_qianghua_view = Of("mounts_qianghua_view");
inline constexpr int mounts_decompose_view = Of("mounts_decompose_view");
inline constexpr int mounts_magic_view = Of("mounts_magic_view");
inline constexpr int mounts_double_view = Of("mounts_double_view");
inline constexpr int mounts_zhuhun_view = Of("mounts_zhuhun_view");
inline constexpr int wing_qianghua_view = Of("wing_qianghua_view");
inline constexpr int wing_decompose_view = Of("wing_decompose_view");
inline constexpr int collect_decompose_view = Of("collect_decompose_view");
inline constexpr int collect_base_view = Of("collect_base_view");
inline constexpr int collect_gragon_soul_view = Of("collect_gragon_soul_view");
inline constexpr int collect_treasure_view = Of("collect_treasure_view");
inline constexpr int artifact_view = Of("artifact_view");
inline constexpr int military_decompose = Of("military_decompose");
inline constexpr int rune_decompose_view = Of("rune_decompose_view");
inline constexpr int pets_fenjie_view = Of("pets_fenjie_view");
inline constexpr int common_rank_1 = Of("common_rank_1");
inline constexpr int common_rank_2 = Of("common_rank_2");
inline constexpr int common_config_3 = Of("common_config_3");
inline constexpr int baby_info_view = Of("baby_info_view");
inline constexpr int baby_adventure = Of("baby_adventure");
inline constexpr int baby_activity = Of("baby_activity");
// The liveness window's pages and the windows its challenge popup leads to.
inline constexpr int liveness_view = Of("liveness_view");
inline constexpr int hd_activity_view = Of("hd_activity_view");
inline constexpr int limit_liveness_view = Of("limit_liveness_view");
inline constexpr int experiment_view = Of("experiment_view");
inline constexpr int role_zhuansheng = Of("role_zhuansheng");
inline constexpr int wing_upgrade_view = Of("wing_upgrade_view");
inline constexpr int mounts_general_view = Of("mounts_general_view");
inline constexpr int zq_xianjian = Of("zq_xianjian");
inline constexpr int zq_mount = Of("zq_mount");
// The guild window's and the guild boss team window's tabs.
inline constexpr int guild_join_list = Of("guild_join_list");
inline constexpr int guild_create = Of("guild_create");
inline constexpr int guild_info = Of("guild_info");
inline constexpr int guild_member = Of("guild_member");
inline constexpr int guild_build = Of("guild_build");
inline constexpr int guild_list = Of("guild_list");
inline constexpr int guild_storage = Of("guild_storage");
inline constexpr int guild_activity = Of("guild_activity");
inline constexpr int guild_events = Of("guild_events");
inline constexpr int guild_rob_red_envelope = Of("guild_rob_red_envelope");
inline constexpr int guild_join_req_list = Of("guild_join_req_list");
inline constexpr int guild_add_member = Of("guild_add_member");
inline constexpr int guild_array = Of("guild_array");
inline constexpr int guild_shop = Of("guild_shop");
inline constexpr int guild_team_apply = Of("guild_team_apply");
inline constexpr int guild_team_player = Of("guild_team_player");
inline constexpr int guild_team_info = Of("guild_team_info");
inline constexpr int cross_king_battle_match = Of("cross_king_battle_match");
inline constexpr int cross_king_shop = Of("cross_king_shop");
inline constexpr int cross_king_rank = Of("cross_king_rank");
inline constexpr int cross_three_vs_three = Of("cross_three_vs_three");
inline constexpr int cruss_battlefield = Of("cruss_battlefield");
inline constexpr int cross_military_rank = Of("cross_military_rank");
inline constexpr int cross_power_tower = Of("cross_power_tower");
inline constexpr int martial_convention_sys = Of("martial_convention_sys");
inline constexpr int martial_convention_shop = Of("martial_convention_shop");
inline constexpr int chop_kill_view = Of("chop_kill_view");
inline constexpr int star_palace_view = Of("star_palace_view");
inline constexpr int inner_demon_view = Of("inner_demon_view");
inline constexpr int guan_wei_view = Of("guan_wei_view");
inline constexpr int guan_yin_view = Of("guan_yin_view");
inline constexpr int four_inages_view = Of("four_inages_view");
inline constexpr int golden_body_up = Of("golden_body_up");
inline constexpr int golden_body_eq = Of("golden_body_eq");
inline constexpr int lilian = Of("lilian");
inline constexpr int auction_company_world = Of("auction_company_world");
inline constexpr int auction_company_guild = Of("auction_company_guild");
inline constexpr int auction_company_pelloq = Of("auction_company_pelloq");
inline constexpr int auction_company_bidding = Of("auction_company_bidding");
inline constexpr int auction_company_putaway = Of("auction_company_putaway");
inline constexpr int auction_company_record = Of("auction_company_record");
inline constexpr int auction_company_focus = Of("auction_company_focus");
inline constexpr int charge_everyday = Of("charge_everyday");
inline constexpr int recharge_gift = Of("recharge_gift");
inline constexpr int three_day_charge = Of("three_day_charge");
inline constexpr int single_charge = Of("single_charge");
inline constexpr int multi_stage_charge = Of("multi_stage_charge");
inline constexpr int crossexpedition_pelloq = Of("crossexpedition_pelloq");
inline constexpr int crossexpedition_activity = Of("crossexpedition_activity");
inline constexpr int crossexpedition_stormcity = Of("crossexpedition_stormcity");
inline constexpr int crossexpedition_map = Of("crossexpedition_map");
inline constexpr int crossexpedition_village = Of("crossexpedition_village");
inline constexpr int military_jin_jie = Of("military_jin_jie");
inline constexpr int military_zeng_fu = Of("military_zeng_fu");
inline constexpr int military_jun_ling = Of("military_jun_ling");
inline constexpr int must_buy_18 = Of("must_buy_18");
inline constexpr int must_buy_30 = Of("must_buy_30");
inline constexpr int must_buy_58 = Of("must_buy_58");
inline constexpr int explore_main = Of("explore_main");
inline constexpr int explore_store = Of("explore_store");
inline constexpr int explore_change = Of("explore_change");
inline constexpr int explore_xuyuan = Of("explore_xuyuan");
inline constexpr int explore_rune_xunbao = Of("explore_rune_xunbao");
inline constexpr int explore_rune_xunbao_bag = Of("explore_rune_xunbao_bag");
inline constexpr int hundred_act_login_reward = Of("hundred_act_login_reward");
inline constexpr int hundred_act_surprise_gift = Of("hundred_act_surprise_gift");
inline constexpr int hundred_act_continue_charge = Of("hundred_act_continue_charge");
inline constexpr int hundred_act_consume_rank = Of("hundred_act_consume_rank");
inline constexpr int hundred_act_fashion_mall = Of("hundred_act_fashion_mall");
inline constexpr int hundred_act_color_gift = Of("hundred_act_color_gift");
inline constexpr int hundred_act_collect_boss = Of("hundred_act_collect_boss");
inline constexpr int hundred_act_treasure = Of("hundred_act_treasure");
inline constexpr int hundred_act_gold_pig = Of("hundred_act_gold_pig");
inline constexpr int cross_ran_king_show_reward = Of("cross_ran_king_show_reward");
inline constexpr int cross_ran_king_login = Of("cross_ran_king_login");
inline constexpr int cross_ran_king_daily_charge = Of("cross_ran_king_daily_charge");
inline constexpr int cross_ran_king_continue_charge = Of("cross_ran_king_continue_charge");
inline constexpr int cross_ran_king_total_recharge = Of("cross_ran_king_total_recharge");
inline constexpr int cross_ran_king_charge_rank = Of("cross_ran_king_charge_rank");
inline constexpr int cross_ran_king_christmas = Of("cross_ran_king_christmas");
inline constexpr int cross_ran_king_quick_buy = Of("cross_ran_king_quick_buy");
inline constexpr int cross_ran_king_discounts = Of("cross_ran_king_discounts");
inline constexpr int cross_ran_king_liveness = Of("cross_ran_king_liveness");
inline constexpr int merge_server_login = Of("merge_server_login");
inline constexpr int merge_server_daily_charge = Of("merge_server_daily_charge");
inline constexpr int merge_server_charge_rank = Of("merge_server_charge_rank");
inline constexpr int merge_server_tehui_gift = Of("merge_server_tehui_gift");
inline constexpr int merge_server_quick_buy = Of("merge_server_quick_buy");
inline constexpr int merge_server_king_god = Of("merge_server_king_god");
inline constexpr int merge_server_collect_boss = Of("merge_server_collect_boss");
inline constexpr int merge_server_hegemony = Of("merge_server_hegemony");
inline constexpr int merge_server_find_Box = Of("merge_server_find_Box");
inline constexpr int merge_server_reduce = Of("merge_server_reduce");
inline constexpr int hand_book = Of("hand_book");
inline constexpr int mind_arms = Of("mind_arms");
inline constexpr int mind_clothes = Of("mind_clothes");
inline constexpr int celebrate_lantern_model_show = Of("celebrate_lantern_model_show");
inline constexpr int celebrate_lantern_login = Of("celebrate_lantern_login");
inline constexpr int celebrate_lantern_moon_food = Of("celebrate_lantern_moon_food");
inline constexpr int celebrate_lantern_limit_shop = Of("celebrate_lantern_limit_shop");
inline constexpr int celebrate_lantern_today_recharge = Of("celebrate_lantern_today_recharge");
inline constexpr int celebrate_lantern_flower = Of("celebrate_lantern_flower");
inline constexpr int celebrate_lantern_flower_shop = Of("celebrate_lantern_flower_shop");
static_assert(celebrate_lantern_model_show == 1 && celebrate_lantern_login == 2 && celebrate_lantern_moon_food == 3 &&
              celebrate_lantern_limit_shop == 4 && celebrate_lantern_today_recharge == 5 && celebrate_lantern_flower == 6 &&
              celebrate_lantern_flower_shop == 7,
              "the lantern celebration's tab index is its toggle's place on the tab bar");
inline constexpr int hua_shen_com = Of("hua_shen_com");
inline constexpr int hua_shen_equip = Of("hua_shen_equip");
inline constexpr int hua_shen_magic = Of("hua_shen_magic");
inline constexpr int hua_shen_info = Of("hua_shen_info");
inline constexpr int consign_buy_item = Of("consign_buy_item");
inline constexpr int consign_my_item = Of("consign_my_item");
}  // namespace TabIndex

// Names of nodes that guides look for, beyond the windows' own widget names.
namespace NodeName {
inline constexpr const char* MainuiBoss = "MainuiBoss";
inline constexpr const char* BagShopList1 = "BagShopList1";
inline constexpr const char* BagTreasureHunting = "BagTreasureHunting";
// The workshop strengthen tab's weapon cell.
inline constexpr const char* QianghuaWeapon = "QianghuaWeapon";
// The achievement window's medal activate button.
inline constexpr const char* AchieveActbtn = "AchieveActbtn";
// The background of the transformation icon on the skill bar.
inline constexpr const char* HuaSheAnnex = "HuaSheAnnex";
// The older mount window's activate button (the current mount window answers it with no node).
inline constexpr const char* MountsActbtn = "MountsActbtn";
// The idle map window: a monster point of map 1 or 2, and the enter confirmation's OK button.
inline constexpr const char* MultiGuaJiTab25 = "MultiGuaJiTab25";
inline constexpr const char* MultiGuaJiTab29 = "MultiGuaJiTab29";
inline constexpr const char* MultiGuaJiTab42 = "MultiGuaJiTab42";
inline constexpr const char* MultiGuaJiEnter = "MultiGuaJiEnter";
}  // namespace NodeName
