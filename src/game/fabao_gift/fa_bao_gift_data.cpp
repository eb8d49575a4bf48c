/*
 * Stores the gift state from the latest message and finds the pack on offer by using the bought
 * count as a zero-based index: 0 gives the first row, and a count equal to the table's size gives
 * null.
 */
#include "game/fabao_gift/fa_bao_gift_data.h"

#include "protocol/offer_state_msg.h"

const GoldGiftPackRow* GoldGiftPackRowOnOffer(const GoldGiftPackTable* table, int bought) {
  if (!table || bought < 0 || static_cast<size_t>(bought) >= table->giftCfg.size()) return nullptr;
  return &table->giftCfg[static_cast<size_t>(bought)];
}

void FaBaoGiftData::SetFaBaoGiftData(const SCFabaoGiftInfoAndData& msg) {
  isOpen = msg.nState > 0;
  cur_grade = msg.nBuyCount;
  nUseCount = msg.nUseCount;
}

const GoldGiftPackRow* FaBaoGiftData::GetAwardConfig() const { return GoldGiftPackRowOnOffer(MagicKeyGiftConfig.get(), cur_grade); }

int FaBaoGiftData::GetWuqiResId() const {
  const GoldGiftPackTable* t = MagicKeyGiftConfig.get();
  // The shown id is optional, so a missing table or field gives 0.
  return t && t->clienShowID ? *t->clienShowID : 0;
}
