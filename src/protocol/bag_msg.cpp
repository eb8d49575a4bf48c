#include "protocol/bag_msg.h"
#include "protocol/msg_registration.h"

CLIENT_MESSAGES(bag_msg, CSUseItemReq, CSFitOutEquip, CSMaterialyCompose, CSGetBagListReq, CSItemConfigReq,
                CSDeleteItemReq, CSDeleteLastItemReq, CSSplitItemReq, CSMergeItemReq, CSArrangeItemList,
                CSGetExpandBagCost, CSExpandBagReq, CSFillSourceReq, CSDiscardGoldReq, CSGetCanUpEquipReq,
                CSUsePerfectStrengthenTalisman, CSNpcShopBuy, CSUseItemGift, SCRoleBagItemList, SCItemConfig,
                SCDeleteOneItem, SCAddOneItemToBag, SCItemChangeNum, SCMergeItemResult, SCOneItemInfoChange,
                SCWornEquipList, SCWornEquipChange)
