#include "protocol/offer_state_msg.h"
#include "protocol/msg_registration.h"

CLIENT_MESSAGES(offer_state_msg, SCFabaoGiftInfoAndData, SCFeiShengGiftInfoAndData, SCDirectBuyGiftState,
                SCBloodPackageActState, SCBaiPiaoGiftInfo, SCChangeNameGiftInfo, SCHolyAwakenInfo,
                SCCrossRanKingState, SCLuckyTurntableInfo, SCLingLongExploreState, SCLingLongExploreTwoState,
                SCTreasureState)
