#pragma once
// FaBaoGiftData: the magic-key gift, a sequence of packs bought one after another for gold, as
// the last SCFabaoGiftInfoAndData reported it. The pack on offer is MagicKeyGiftConfig row
// cur_grade + 1; past the last row the sequence is used up.
#include "config/server/gold_gift_pack_tables.h"
#include "game/common/view_def.h"
#include "game/guide/fun_open_checks.h"

struct SCFabaoGiftInfoAndData;

class FaBaoGiftData {
 public:
  void SetFaBaoGiftData(const SCFabaoGiftInfoAndData& msg);
  bool IsOpen() const { return isOpen; }
  // The packs of the sequence bought (0: none).
  int GetCurgrade() const { return cur_grade; }
  // The bought gift has been used.
  bool IsUseCount() const { return nUseCount > 0; }
  // The row on offer, or null once the sequence is used up (or before its table has loaded).
  const GoldGiftPackRow* GetAwardConfig() const;
  // The weapon appearance the window shows (0: none).
  int GetWuqiResId() const;

  bool isOpen = false;
  int cur_grade = 0;
  int nUseCount = 0;

 private:
  FunOpenCheck fun_open_check_{ViewName::FaBaoGift, [this] { return IsOpen(); }};
};

// The row after `bought` packs of a sequence table, or null past its last row.
const GoldGiftPackRow* GoldGiftPackRowOnOffer(const GoldGiftPackTable* table, int bought);
