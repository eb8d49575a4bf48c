/*
 * Gathers message classes from many protocol headers into one compile-time type list and calls a
 * generic callable once per entry. The list holds types only: the walk builds no message, so a
 * visitor that needs one creates it itself from its template argument. A class is visited only if
 * it is written in the tuple; the X-macro list at the end of a message header, such as
 * BAG_MESSAGES, does not feed it. A new class therefore needs both its header included and its
 * name added here. Entries run from first to last, and a class named twice would be visited twice.
 */
#pragma once
// Every message class, for what walks them all: the devserver's name table, the test that
// registers every message, the fuzz target. A new message header adds its classes here.
#include <tuple>

#include "protocol/bag_msg.h"
#include "protocol/boss_msg.h"
#include "protocol/browse_msg.h"
#include "protocol/charge_msg.h"
#include "protocol/chat_msg.h"
#include "protocol/comp_pack_msg.h"
#include "protocol/cool_chat_msg.h"
#include "protocol/cross_msg.h"
#include "protocol/equip_set_msg.h"
#include "protocol/equipment_msg.h"
#include "protocol/fuben_msg.h"
#include "protocol/fuhuo_msg.h"
#include "protocol/func_open_preview_msg.h"
#include "protocol/guide_msg.h"
#include "protocol/guild_msg.h"
#include "protocol/login_msg.h"
#include "protocol/mail_msg.h"
#include "protocol/mainui_msg.h"
#include "protocol/map_msg.h"
#include "protocol/mars_msg.h"
#include "protocol/multi_guaji_msg.h"
#include "protocol/net_msg.h"
#include "protocol/offer_state_msg.h"
#include "protocol/recycle_msg.h"
#include "protocol/role_msg.h"
#include "protocol/scene_msg.h"
#include "protocol/setting_msg.h"
#include "protocol/storage_msg.h"
#include "protocol/task_msg.h"

namespace protocol {
using AllMessages = std::tuple<
    CSHeartBeat, SCServerTime, CSTestAllKinds, SCTestAllKinds,
    CSLoginReq, CSCreateAccountReq, CSRoleListReq, CSLoginRoleReq, CSCreateRoleReq, CSDelRoleReq,
    SCLoginFailAck, SCRoleListAck, SCCreateRoleAck, SCDelRoleAck, SCDisconnectServerNotice,
    SCTransmitBegin, CSCompPackGetAward, SCCompPackGetAwardRet, SCMainRoleInfo, CSChatReq, SCMainRoleAttr, CSChangeHotkeyReq, SCHotKeyInfo, SCHotKeyChange,
    CSUseItemReq, CSGetBagListReq, CSItemConfigReq, CSDeleteItemReq, CSDeleteLastItemReq, CSSplitItemReq, CSMergeItemReq, CSArrangeItemList, CSGetExpandBagCost, CSExpandBagReq, CSFillSourceReq, CSDiscardGoldReq, CSGetCanUpEquipReq, CSUsePerfectStrengthenTalisman,
    CSNpcShopBuy, CSStorageListReq, CSMoveItemToStorageFromBag, CSMoveItemToBagFromStorage, CSRemoveStorageItem, CSStorageRentInfoReq, CSStorageLockReq, CSStorageLockTypeReq, CSStorageMoneyReq, CSStorageBuyCell, CSEquipRecycle, CSUseItemGift, CSReqSetAutoRecycleData, CSRecycleSettingInfo,
    SCRoleBagItemList, SCItemConfig, SCDeleteOneItem, SCAddOneItemToBag, SCItemChangeNum, SCMergeItemResult, SCStorageList, SCStorageAddItem, SCStorageRemoveItem, SCStorageDeadline, SCStoragRentInfo, SCStoragItemNumchange, SCStoragLockType, SCStoragMoney, SCRecycleTaskInfo, SCRecycleSettingInfo, SCOneItemInfoChange, SCWornEquipList, SCWornEquipChange,
    CSPrivateChatReq, CSVipFaceReq, SCChannelChatAck, SCSystemTipsMsg, SCPrivateChat, SCVipFaceBroadcast,
    SCMonsterNearBroadcast, SCChatLevelLmt, SCGuildSpeechState, SCChatSpeechState,
    CSMailOpt, CSGetMail, CSGetAllMail, CSDeleteMail, SCMailInfo, SCAddOneMail, SCDeleteMail, SCGetMainItem,
    CSSpeakerChatReq,
    CSCoolChatReq, CSLoginEffectReq, SCCoolChatInfo, SCLoginEffectInfo, SCLoginOtherEffectInfo,
    CSGetOtherOneEquipInfo, SCOtherRoleEquipList, SCOutlineRoleEquipList,
    CSSetPKMode, CSRideMountReq, CSDailyRecordReq, CSCancelDoubleRide, CSWabaofly, SCPKModeChange,
    SCOpenOnHookGuide, SCEquipReliveRingCd, SCUseTreasureMap, SCDailyRecord, SCWabao,
    CSExpFbReq, CSEnterTaskFubenReq, CSAncientCreatorBattleReq, CSFubenStoryOperReq, CSFuncOpenAwardReq, SCFuncOpenAward, SCBattleBossInfo,
    SCCreatorBattleHuiChengType, CSRefreshHeavenGoodGift, SCHeavenGoodGiftInfo,
    CSObjMove, CSPickUpItem, CSQuicklyTransportReq, CSUseSkillReq, CSNearAttackReq, CSCollectingReq,
    SCObjEnter, SCObjAttrChange, SCObjMove, SCObjDead, SCObjLeave, SCSkillList, SCDropInfoEvent,
    SCPerformSkill, SCNearAtk, SCChangeDir, SCChongFeng, SCFindTargetSound, SCDogDie, SCAddBuff, SCDelBuff,
    SCDelBuffByType, SCUpdateBuffValue, SCAttackOutput, SCEntityBeHit, SCEntityShangBi, SCChangeDoubleHitCD,
    SCPetChangeAtkType, SCHitFly, SCChongFeng2, SCSuckBloodAtk, CSWorldBossBackReq, SCGetBossRewardResponse,
    CSFlushTaskList, CSNpcTalkReq, SCTaskList, SCTaskChange, SCTeamInfo, CSCommonTelePort, CSCreateTeamReq,
    CSMarsOperate, CSSetMarsState, CSMarsSkillUse, CSTakeOnRideEquip, CSCrossKingBattleReq, CSPutOnItemEquip,
    CSFitOutEquip, CSMaterialyCompose, CSAddWingHunshiReq, CSXianjianEquipOn, CSThreeCountriesReq, CSSecretCollectionReq,
    CSGmTuLongEquipReq, CSUpSkillReq,
    SCFabaoGiftInfoAndData, SCFeiShengGiftInfoAndData, SCDirectBuyGiftState, SCBloodPackageActState,
    SCBaiPiaoGiftInfo, SCChangeNameGiftInfo, SCHolyAwakenInfo, SCCrossRanKingState, SCLuckyTurntableInfo,
    SCLingLongExploreState, SCLingLongExploreTwoState, SCTreasureState,
    CSMapBossInfoReq, SCDoorConfig, SCNpcConfig, SCMapBossInfo, SCGetShowExpEffect, SCMarsList, SCMarsUpdate,
    CSGuildHelpReq, SCGuildHelpInfo,
    SCFuhuoAck, SCPlaceReliveConsumeDouble, CSFuhuoReq, CSSelectObjReq, CSMultiGuaJiReq, SCMultiGuaJiInfo,
    CSGetGuideInfo, SCGuideInfoMsg, SCCheckAssetInfo,
    // equipment workshop
    CSEquipStrengthenInfoReq, CSEquipStrengthen, CSEquipCuiLian, CSEquipYuLing, CSEquipRebuildReq, CSEquipDecompose, CSLunhuiJingLingReq, CSSetSoulInfoReq,
    CSSetSoulPickReq, CSSetSoulTakeReq, CSGodEquipStrengthen, CSEquipInlayGemReq, CSEquipUnloadGemReq, CSEQCompose, CSEquipHorcruxesCompose, CSSetWraithstonCompound,
    CSEquipAppraisal, CSEquipAppraisalAttrReplace, CSEquipAppraisalAttrShift, CSReincarnEquipCompose, CSReincarnEquipAdvanced, CSEquipSpiritualCompose, CSEquipSpiritualSplit,
    SCInlayResult, SCEquipAppraisalInfo, SCEquipAppraisalShiftInfo, SCReincarnationEquipComposeInfo, SCEquipDecompose, SCLunHuiJingLianData,
    SCLunHuiJingLianResult, SCEquipSoulItemData, SCEquipCuiLianResult, SCEquipYuLingResult, SCEquipSlotStrengthenInfo, SCEquipSlotStrengthenResult>;

// fn.template operator()<T>() for every message class, in the order above.
template <class Fn>
void ForEachMessage(Fn&& fn) {
  // The null pointer only carries the tuple's type: the lambda deduces T... from it and never
  // dereferences it, so no message is default-constructed. The comma fold makes the calls strictly
  // left to right; with a list of CSHeartBeat and SCServerTime it would become
  // fn.operator()<CSHeartBeat>(), then fn.operator()<SCServerTime>(). T must be spelled out
  // because the call has no argument to deduce it from, and fn's dependent type requires the
  // template keyword. fn is captured by reference and not forwarded, so state it gathers lasts
  // across calls. Results are discarded: a return value cannot end the walk early.
  [&]<class... T>(std::tuple<T...>*) { (fn.template operator()<T>(), ...); }(static_cast<AllMessages*>(nullptr));
}
}  // namespace protocol
