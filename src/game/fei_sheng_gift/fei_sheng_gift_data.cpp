/*
 * Reduces the offer message to an open flag and a purchase count, which then picks the pack on
 * offer.
 */
#include "game/fei_sheng_gift/fei_sheng_gift_data.h"

#include "game/fabao_gift/fa_bao_gift_data.h"
#include "protocol/offer_state_msg.h"

void FeiShengGiftData::SetFeiShengGiftData(const SCFeiShengGiftInfoAndData& msg) {
  isOpen = msg.nState > 0;
  cur_grade = msg.nBuyCount;
}

const GoldGiftPackRow* FeiShengGiftData::GetAwardConfig() const { return GoldGiftPackRowOnOffer(FeiShengGiftConfig.get(), cur_grade); }
