#include "protocol/scene_msg.h"
#include "protocol/msg_registration.h"

CLIENT_MESSAGES(scene_msg, CSObjMove, CSPickUpItem, CSQuicklyTransportReq, CSUseSkillReq, CSNearAttackReq,
                CSCollectingReq, SCObjEnter, SCObjAttrChange, SCObjMove, SCObjDead, SCObjLeave, SCSkillList,
                SCDropInfoEvent, SCPerformSkill, SCNearAtk, SCChangeDir, SCChongFeng, SCFindTargetSound,
                SCDogDie, SCAddBuff, SCDelBuff, SCDelBuffByType, SCUpdateBuffValue, SCAttackOutput,
                SCEntityBeHit, SCEntityShangBi, SCChangeDoubleHitCD, SCPetChangeAtkType, SCHitFly,
                SCChongFeng2, SCSuckBloodAtk, CSSelectObjReq, CSUpSkillReq)
