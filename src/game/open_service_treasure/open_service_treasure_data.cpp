/*
 * Answers the open query from the flag first; an absent BossOfferData counts as a closed offer.
 */
#include "game/open_service_treasure/open_service_treasure_data.h"

#include "game/boss_offer/boss_offer_data.h"

bool OpenServiceTreasureData::IsOpen() const { return is_open || (BossOfferData::Instance && BossOfferData::Instance->IsOpen()); }
