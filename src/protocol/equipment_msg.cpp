#include "protocol/equipment_msg.h"
#include "runtime/net/msg_registration.h"

CLIENT_MESSAGES(equipment_msg, CSEquipStrengthenInfoReq, CSEquipStrengthen, CSEquipCuiLian,
                CSEquipYuLing, CSEquipRebuildReq, CSEquipDecompose, CSLunhuiJingLingReq,
                CSSetSoulInfoReq, CSSetSoulPickReq, CSSetSoulTakeReq, CSGodEquipStrengthen,
                CSEquipInlayGemReq, CSEquipUnloadGemReq, CSEQCompose, CSEquipHorcruxesCompose,
                CSSetWraithstonCompound, CSEquipAppraisal, CSEquipAppraisalAttrReplace,
                CSEquipAppraisalAttrShift, CSReincarnEquipCompose, CSReincarnEquipAdvanced,
                CSEquipSpiritualCompose, CSEquipSpiritualSplit, SCInlayResult, SCEquipAppraisalInfo,
                SCEquipAppraisalShiftInfo, SCReincarnationEquipComposeInfo, SCEquipDecompose,
                SCLunHuiJingLianData, SCLunHuiJingLianResult, SCEquipSoulItemData,
                SCEquipCuiLianResult, SCEquipYuLingResult, SCEquipSlotStrengthenInfo,
                SCEquipSlotStrengthenResult, SCEquipCuiLianInfo, SCEquipYuLingInfo,
                CSEquipHuaShen, SCEquipHuaShenInfo, SCEquipRebuildInfo, SCGetSetStoneList,
                SCEquipDurabilityChange)
