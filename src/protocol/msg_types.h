#pragma once
// Every message type number, in one place. Each feature area owns a range; a number that a peer
// has spoken is never reused or renumbered, and a new message takes the next free number of its
// range. Fields of a message are only ever appended (see runtime/net/msg_codec.h).
//
//   range        area
//   1    - 999   connection: heartbeat, server time, codec test messages
//   1000 - 1999  login road: account login, role list, role creation and deletion, cross hop
//   2000 - 2999  main HUD and role         (taken by later features; 2401 - 2499 the feature preview)
//   3000 - 3999  items, bag and storage
//   4000 - 4999  chat, voice and mail
//   5000 - ...   further feature areas, 1000 each, in the order they arrive:
//   5000 - 5999  trading and player lookup
//   6000 - 6999  dungeons
//   7000 - 7999  recharge, offers and gift packs
//   8000 - 8999  companion and mounts
//   9000 - 9999  scene map: teleports, doors, NPCs, boss positions
//   10000 - 10999 special equipment sets and slot growth
//   11000 - 11999 guild
//   12000 - 12999 scene objects and combat
//   13000 - 13999 bosses
//   14000 - 14999 cross-server play
//   15000 - 15999 idle farming: multi-player idle maps
//   16000 - 16999 equipment workshop and gems
//   18000 - 18999 daily activities, achievements and their neighbours (legend road, profession
//                 transfer, escort, contribution events)
#include <cstdint>
#include <string_view>

namespace msg_type {
enum : uint16_t {
  // connection
  CSHeartBeat = 1,
  SCServerTime = 2,
  CSTestAllKinds = 900,
  SCTestAllKinds = 901,

  // login road
  CSLoginReq = 1001,
  CSCreateAccountReq = 1002,
  CSRoleListReq = 1003,
  CSLoginRoleReq = 1004,
  CSCreateRoleReq = 1005,
  CSDelRoleReq = 1006,
  SCLoginFailAck = 1051,
  SCRoleListAck = 1052,
  SCCreateRoleAck = 1053,
  SCDelRoleAck = 1054,
  SCDisconnectServerNotice = 1055,
  SCTransmitBegin = 1056,
  // full-package reward (from the top of the range down)
  CSCompPackGetAward = 1999,
  SCCompPackGetAwardRet = 1998,

  // main HUD and role
  SCMainRoleInfo = 2001,
  SCMainRoleAttr = 2002,
  // main HUD (from 2101 up, requests first)
  CSSetPKMode = 2101,
  CSRideMountReq = 2102,
  CSDailyRecordReq = 2103,
  CSCancelDoubleRide = 2104,
  CSWabaofly = 2105,
  SCPKModeChange = 2151,
  SCOpenOnHookGuide = 2152,
  SCEquipReliveRingCd = 2153,
  SCUseTreasureMap = 2154,
  SCDailyRecord = 2155,
  SCWabao = 2156,
  // task tracker, tasks and party (from 2201 up, requests first)
  CSFlushTaskList = 2201,
  CSNpcTalkReq = 2202,
  CSCreateTeamReq = 2203,
  SCTaskList = 2251,
  SCTaskChange = 2252,
  SCTeamInfo = 2253,
  SCGetShowExpEffect = 2157,
  // feature preview (from 2401 up, requests first; server messages from 2451)
  CSFuncOpenAwardReq = 2401,
  SCFuncOpenAward = 2451,
  // the player's settings (from 2701 up, requests first)
  CSChangeHotkeyReq = 2701,
  SCHotKeyInfo = 2751,
  SCHotKeyChange = 2752,
  // guides (from 2301 up, requests first; server messages from 2351)
  CSGetGuideInfo = 2301,
  SCGuideInfoMsg = 2351,
  SCCheckAssetInfo = 2352,

  // items, bag and storage
  CSUseItemReq = 3001,
  CSGetBagListReq = 3002,
  CSItemConfigReq = 3003,
  CSDeleteItemReq = 3004,
  CSDeleteLastItemReq = 3005,
  CSSplitItemReq = 3006,
  CSMergeItemReq = 3007,
  CSArrangeItemList = 3008,
  CSGetExpandBagCost = 3009,
  CSExpandBagReq = 3010,
  CSFillSourceReq = 3011,
  CSDiscardGoldReq = 3012,
  CSGetCanUpEquipReq = 3013,
  CSUsePerfectStrengthenTalisman = 3014,
  CSNpcShopBuy = 3015,
  CSStorageListReq = 3016,
  CSMoveItemToStorageFromBag = 3017,
  CSMoveItemToBagFromStorage = 3018,
  CSRemoveStorageItem = 3019,
  CSStorageRentInfoReq = 3020,
  CSStorageLockReq = 3021,
  CSStorageLockTypeReq = 3022,
  CSStorageMoneyReq = 3023,
  CSStorageBuyCell = 3024,
  CSEquipRecycle = 3025,
  CSUseItemGift = 3026,
  CSReqSetAutoRecycleData = 3027,
  CSRecycleSettingInfo = 3028,
  // the new-item popups' wear and compose requests
  CSFitOutEquip = 3051,
  CSMaterialyCompose = 3052,
  SCRoleBagItemList = 3101,
  SCItemConfig = 3102,
  SCDeleteOneItem = 3103,
  SCAddOneItemToBag = 3104,
  SCItemChangeNum = 3105,
  SCMergeItemResult = 3106,
  SCStorageList = 3107,
  SCStorageAddItem = 3108,
  SCStorageRemoveItem = 3109,
  SCStorageDeadline = 3110,
  SCStoragRentInfo = 3111,
  SCStoragItemNumchange = 3112,
  SCStoragLockType = 3113,
  SCStoragMoney = 3114,
  SCRecycleTaskInfo = 3115,
  SCRecycleSettingInfo = 3116,
  SCOneItemInfoChange = 3117,
  SCWornEquipList = 3118,
  SCWornEquipChange = 3119,

  // chat, voice and mail
  CSChatReq = 4001,
  CSPrivateChatReq = 4002,
  CSVipFaceReq = 4003,
  CSGmCommandReq = 4004,
  SCChannelChatAck = 4051,
  SCSystemTipsMsg = 4052,
  SCPrivateChat = 4053,
  SCVipFaceBroadcast = 4054,
  SCMonsterNearBroadcast = 4055,
  SCChatLevelLmt = 4056,
  SCGuildSpeechState = 4057,
  SCChatSpeechState = 4058,
  // mail
  CSMailOpt = 4041,
  CSGetMail = 4042,
  CSGetAllMail = 4043,
  CSDeleteMail = 4044,
  SCMailInfo = 4091,
  SCAddOneMail = 4092,
  SCDeleteMail = 4093,
  SCGetMainItem = 4094,
  // the horn
  CSSpeakerChatReq = 4240,
  // chat cosmetics
  CSCoolChatReq = 4141,
  CSLoginEffectReq = 4142,
  SCCoolChatInfo = 4191,
  SCLoginEffectInfo = 4192,
  SCLoginOtherEffectInfo = 4193,

  // trading and player lookup
  CSGetOtherOneEquipInfo = 5001,
  SCOtherRoleEquipList = 5051,
  SCOutlineRoleEquipList = 5052,

  // dungeons (requests from 6001, server messages from 6051)
  CSExpFbReq = 6001,
  CSEnterTaskFubenReq = 6002,
  CSAncientCreatorBattleReq = 6003,
  CSFubenStoryOperReq = 6004,
  CSGEnterFubenReq = 6005,
  CSGuildTreasureReq = 6006,
  CSGuildDefenseReq = 6007,
  CSExitFubenAsk = 6008,
  CSExitTszc = 6009,
  CSDrawFubenAwardAsk = 6010,
  CSRecMaterialFubenReward = 6011,
  CSFastCompleteFuBenReq = 6012,
  CSCommonTimesRewardReq = 6013,
  CSFubenResultReq = 6014,
  CSGetFubenEnterInfo = 6015,
  CSComLeftViewOnClkBtn = 6016,
  CSTafangStartReq = 6017,
  CSShowMarsStory = 6018,
  CSWityWarPlotFubenReq = 6019,
  CSFactionBattleList = 6020,
  CSGetXLHJRankInfo = 6021,
  CSSendTreasureLand = 6022,
  CSShengYuRankingReq = 6023,
  CSReqFkcRank = 6024,
  CSReqFengmoTaOp = 6025,
  CSBuyExepFuBenReq = 6026,
  CSMountEquipFbRollingDice = 6027,
  CSGuardFuBenBuyCount = 6028,
  CSWingGodFubenCardReq = 6029,
  CSTianYuLordsReq = 6030,
  CSReqBabyHomeOperate = 6031,
  CSMyTeamFubenInfoAsk = 6032,
  CSTeamFubenKickOutAsk = 6033,
  CSExitTeamFubenAsk = 6034,
  SCBattleBossInfo = 6051,
  SCCreatorBattleHuiChengType = 6052,
  SCEnterFubenInit = 6053,
  SCFubenMonsterNum = 6054,
  SCFuBenEnterTimers = 6055,
  SCFastCompleteFuBenRet = 6056,
  SCForceCloseCommonLeftViewRet = 6057,
  SCFuBenEnterInfo = 6058,
  SCFuBenExit = 6059,
  SCIntoMaterialFBDataInfo = 6060,
  SCFuBenKillMonsterInfo = 6061,
  SCKillMonsterNum = 6062,
  SCCommonLeftViewInfo = 6063,
  SCWorldBossHurtInfo = 6064,
  SCFactionBattleList = 6065,
  SCXLHJRankList = 6066,
  SCShengYuRanking = 6067,
  SCAutomaticFightingRet = 6068,
  SCWityWarPlotInfo = 6069,
  SCSendTreasureLand = 6070,
  SCGetFengMoTaInfo = 6071,
  SCTreasureFbInfo = 6072,
  SCShowMarsStory = 6073,
  SCGuildSpeedRankInfo = 6074,
  SCGuildtreasureInfo = 6075,
  SCGuildDefenseInfo = 6076,
  SCGuardFuBenInfo = 6077,
  SCRideFuBenInfo = 6078,
  SCWingGodInfo = 6079,
  SCCreatorBattleRankInfo = 6080,
  SCStoryIndexInfo = 6081,
  SCFkcRankInfo = 6082,
  SCFubenCountTime = 6083,
  SCTianYuLordsRankInfo = 6084,
  SCMergeAttackGuide = 6085,
  SCMyTeamFuBenInfo = 6086,

  // recharge, offers and gift packs (requests from 7001, server messages from 7051)
  CSRefreshHeavenGoodGift = 7001,
  SCHeavenGoodGiftInfo = 7051,
  SCFabaoGiftInfoAndData = 7052,
  SCFeiShengGiftInfoAndData = 7053,
  SCDirectBuyGiftState = 7054,
  SCBloodPackageActState = 7055,
  SCBaiPiaoGiftInfo = 7056,
  SCChangeNameGiftInfo = 7057,
  SCHolyAwakenInfo = 7058,
  SCCrossRanKingState = 7059,
  SCLuckyTurntableInfo = 7060,
  SCLingLongExploreState = 7061,
  SCLingLongExploreTwoState = 7062,
  SCTreasureState = 7063,

  // companion and mounts (requests from 8001, server messages from 8051)
  CSSetMarsState = 8001,
  CSMarsOperate = 8002,
  CSMarsSkillUse = 8003,
  CSTakeOnRideEquip = 8004,
  SCMarsList = 8051,
  SCMarsUpdate = 8052,

  // scene map (requests from 9001, server messages from 9051)
  CSCommonTelePort = 9001,
  CSMapBossInfoReq = 9002,
  CSWorldBossBackReq = 9003,
  SCDoorConfig = 9051,
  SCNpcConfig = 9052,
  SCMapBossInfo = 9053,

  // special equipment sets and slot growth (requests from 10001, server messages from 10051)
  CSPutOnItemEquip = 10001,
  // the quick-equip popup's wear requests of the special systems
  CSAddWingHunshiReq = 10021,
  CSXianjianEquipOn = 10022,
  CSThreeCountriesReq = 10023,
  CSSecretCollectionReq = 10024,
  CSGmTuLongEquipReq = 10025,

  // guild (requests from 11001, server messages from 11051)
  CSGuildHelpReq = 11001,
  SCGuildHelpInfo = 11051,
  // the guild's own: requests from 11002, server messages from 11052
  CSCreateGuildReq = 11002,
  CSSubmitJoinGuildReq = 11003,
  CSGetGuildDetailedInfoReq = 11004,
  CSGetGuildList = 11005,
  CSSetGuildAffiche = 11006,
  CSGuildBidRank = 11007,
  CSUpgradeGuild = 11008,
  CSLeaveGuild = 11009,
  CSDeleteGuildReq = 11010,
  CSGuildDeclarationWar = 11011,
  CSSetGuildRelationship = 11012,
  CSGuildLeaguesAnswer = 11013,
  CSGetGuildMemberList = 11014,
  CSJoinGuildReqInfo = 11015,
  CSGuildAuditingResult = 11016,
  CSSetJoinHandle = 11017,
  CSSearchGuildQualifiedPlayer = 11018,
  CSInviteJoinGuildReq = 11019,
  CSGuildInviteAnswer = 11020,
  CSCallGuildMember = 11021,
  CSGuildCallAnswer = 11022,
  CSGuildExpelMember = 11023,
  CSGuildPositionChange = 11024,
  CSGuildLeaderYield = 11025,
  CSGetGuildEvents = 11026,
  CSSentRedEnvelope = 11027,
  CSRobRedEnvelope = 11028,
  CSGetGuildRedEnvelopeInfo = 11029,
  CSGetGuildStorageList = 11030,
  CSMoveToGuildStorageFromBag = 11031,
  CSMoveToBagFromGuildStorage = 11032,
  CSClearGuildStorage = 11033,
  CSGuildStorageClearReq = 11034,
  CSGuildStorageEquipRecycle = 11035,
  CSDelGuildStorageItem = 11036,
  CSGetGuildStorageRecord = 11037,
  CSDonateGuildBankroll = 11038,
  CSGetGuildArray = 11039,
  CSGuildBossReq = 11040,
  CSGuildSpeechOpen = 11041,
  CSGuildSpeechClose = 11042,
  CSGuildSpeechEnter = 11043,
  CSGuildSpeechExit = 11044,
  SCGuildDetailedInfo = 11052,
  SCUpdateGuildInfo = 11053,
  SCCreateGuildResult = 11054,
  SCCurServerGuildList = 11055,
  SCGuildListUpdate = 11056,
  SCOnWarGuildList = 11057,
  SCGuildTitleResult = 11058,
  SCGEnterFubenReq = 11059,
  SCGuildMemberList = 11060,
  SCEditGuildMemberInfo = 11061,
  SCGuildMemberInfoChange = 11062,
  SCGuildPositionChange = 11063,
  SCFireSomeMemberResult = 11064,
  SCJoinGuildReqList = 11065,
  SCFeedbackSomebodyReqJoinGuild = 11066,
  SCJoinHandleResult = 11067,
  SCQualifiedInvitePlayer = 11068,
  SCJoinGuildInvite = 11069,
  SCGuildLeagueReq = 11070,
  SCOpenCallGuildMember = 11071,
  SCGuildEventList = 11072,
  SCGuildRedEnvelopeInfo = 11073,
  SCRobGuildEnvelopeResult = 11074,
  SCSentRedSingleLog = 11075,
  SCSentRedAllLog = 11076,
  SCGuildStorageItem = 11077,
  SCMoveToGuildStorageFromBag = 11078,
  SCGetGuildStorageClear = 11079,
  SCGuildDonateVal = 11080,
  SCTodayMyDonateCount = 11081,
  SCGetGuildMaxCon = 11082,
  SCGuildArrayList = 11083,
  SCGuildActivityInfo = 11084,
  SCGuildBossCount = 11085,
  SCGuildBossRankInfo = 11086,
  SCGuildBossChallengeInfo = 11087,
  SCGuildBossActState = 11088,
  SCGuildPaoDianInfo = 11089,
  SCGuildPaoDianState = 11090,
  SCGuildSpeechResult = 11091,

  // scene objects and combat (requests from 12001, scene messages from 12101, combat messages
  // from 12151)
  CSObjMove = 12001,
  CSPickUpItem = 12002,
  CSQuicklyTransportReq = 12003,
  CSUseSkillReq = 12004,
  CSNearAttackReq = 12005,
  CSCollectingReq = 12006,
  CSFuhuoReq = 12020,
  CSSelectObjReq = 12021,
  CSUpSkillReq = 12041,
  SCObjEnter = 12101,
  SCObjAttrChange = 12102,
  SCObjMove = 12103,
  SCObjDead = 12104,
  SCObjLeave = 12105,
  SCSkillList = 12106,
  SCDropInfoEvent = 12107,
  SCPerformSkill = 12151,
  SCNearAtk = 12152,
  SCChangeDir = 12153,
  SCChongFeng = 12154,
  SCFindTargetSound = 12155,
  SCDogDie = 12156,
  SCAddBuff = 12157,
  SCDelBuff = 12158,
  SCDelBuffByType = 12159,
  SCUpdateBuffValue = 12160,
  SCAttackOutput = 12161,
  SCEntityBeHit = 12162,
  SCEntityShangBi = 12163,
  SCChangeDoubleHitCD = 12164,
  SCPetChangeAtkType = 12165,
  SCHitFly = 12166,
  SCChongFeng2 = 12167,
  SCSuckBloodAtk = 12168,
  SCFuhuoAck = 12190,
  SCPlaceReliveConsumeDouble = 12191,

  // bosses (requests from 13001, server messages from 13051)
  CSShenShouBossReq = 13001,
  CSZhuanShengBossReq = 13002,
  SCGetBossRewardResponse = 13051,
  SCWorldBossInfo = 13052,
  SCShenShouBossInfo = 13053,
  SCCrossBossInfo = 13054,
  SCZhuanShengBossInfo = 13055,

  // cross-server play (requests from 14001, server messages from 14051)
  CSCrossKingBattleReq = 14001,

  // idle farming (requests from 15001, server messages from 15051)
  CSMultiGuaJiReq = 15001,
  SCMultiGuaJiInfo = 15051,

  // equipment workshop and gems (requests from 16001, server messages from 16051)
  CSEquipStrengthenInfoReq = 16001,
  CSEquipStrengthen = 16002,
  CSEquipCuiLian = 16003,
  CSEquipYuLing = 16004,
  CSEquipRebuildReq = 16005,
  CSEquipDecompose = 16006,
  CSLunhuiJingLingReq = 16007,
  CSSetSoulInfoReq = 16008,
  CSSetSoulPickReq = 16009,
  CSSetSoulTakeReq = 16010,
  CSGodEquipStrengthen = 16011,
  CSEquipInlayGemReq = 16012,
  CSEquipUnloadGemReq = 16013,
  CSEQCompose = 16014,
  CSEquipHorcruxesCompose = 16015,
  CSSetWraithstonCompound = 16016,
  CSEquipAppraisal = 16017,
  CSEquipAppraisalAttrReplace = 16018,
  CSEquipAppraisalAttrShift = 16019,
  CSReincarnEquipCompose = 16020,
  CSReincarnEquipAdvanced = 16021,
  CSEquipSpiritualCompose = 16022,
  CSEquipSpiritualSplit = 16023,
  SCInlayResult = 16051,
  SCEquipAppraisalInfo = 16052,
  SCEquipAppraisalShiftInfo = 16053,
  SCReincarnationEquipComposeInfo = 16054,
  SCEquipDecompose = 16055,
  SCLunHuiJingLianData = 16056,
  SCLunHuiJingLianResult = 16057,
  SCEquipSoulItemData = 16058,
  SCEquipCuiLianResult = 16059,
  SCEquipYuLingResult = 16060,
  SCEquipSlotStrengthenInfo = 16061,
  SCEquipSlotStrengthenResult = 16062,
  // gem inlay (requests from 16031, server messages from 16071)
  CSSetWraithstonListReq = 16031,
  CSSetWraithstonTakeReq = 16032,
  CSSetWraithstonPickReq = 16033,
  CSSetWraithstonUpgrade = 16034,
  SCGetWraithstonList = 16071,
  SCGetWraithstonTake = 16072,
  SCGetWraithstonPick = 16073,
  SCGetWraithstonUpgrade = 16074,
  SCGetWraithstonUpgradeHint = 16075,

  // daily activities
  SCActivityCallBack = 18501,
  // legend road
  CSReqLegendRoad = 18001,
  SCLegendRoadInfo = 18502,
};
}  // namespace msg_type

// Inside a message struct: its type number (from msg_type) and its class name for logs.
#define MSG_CLASS(Name)                                               \
  static constexpr uint16_t kMsgType = ::msg_type::Name;              \
  static constexpr std::string_view kMsgName = #Name;

// A message without fields still lists none, so the codec sees an empty array.
#define NO_FIELDS()                                                                    \
  template <class FieldsFn>                                                            \
  decltype(auto) fields_apply(FieldsFn&& fn) {                                         \
    return fn();                                                                       \
  }                                                                                    \
  template <class FieldsFn>                                                            \
  decltype(auto) fields_apply(FieldsFn&& fn) const {                                   \
    return fn();                                                                       \
  }                                                                                    \
  static constexpr auto field_names() { return std::array<std::string_view, 0>{}; }
