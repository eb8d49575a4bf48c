#pragma once
// FeiShengGiftData: the ascension gift, a sequence of packs bought one after another for gold, as
// the last SCFeiShengGiftInfoAndData reported it: FeiShengGiftConfig row cur_grade + 1 is on offer.
#include "config/server/gold_gift_pack_tables.h"
#include "game/common/view_def.h"
#include "game/guide/fun_open_checks.h"

struct SCFeiShengGiftInfoAndData;

class FeiShengGiftData {
 public:
  void SetFeiShengGiftData(const SCFeiShengGiftInfoAndData& msg);
  bool IsOpen() const { return isOpen; }
  int GetCurgrade() const { return cur_grade; }
  // The row on offer, or null once the sequence is used up.
  const GoldGiftPackRow* GetAwardConfig() const;

  bool isOpen = false;
  int cur_grade = 0;

 private:
  FunOpenCheck fun_open_check_{ViewName::FeiShengGift, [this] { return IsOpen(); }};
};
