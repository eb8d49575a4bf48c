#pragma once
// The marble board's record, one type for both hosts: the festival host's marble page and the
// operation framework's marble kind (51) fill the same struct, so the board reads one record
// whichever host built it.
//
// The board's eleven holes show the slots of the gear's personal libraries by award index
// (1 to 11); holes 10 and 11 are the big prizes, drawn as items of the host's own choosing with
// one effect (MarbleShownItems), on a copy of the slots: the config keeps its own ids.
#include <cstdint>
#include <string>
#include <vector>

#include "config/server/server_rows.h"
#include "game/common_new_activity/wheel_draw_config.h"

// The items holes 10 and 11 show in place of their slots' own, and their cell effect.
struct MarbleShownItems {
  int32_t slot10 = 0;
  int32_t slot11 = 0;
  int32_t effect = 0;
};

struct MarbleRecord {
  int32_t nCanNum = 0;           // draws left (the server's surplusCount)
  int64_t nOnceRechargeNum = 0;  // recharge that earns one draw
  std::vector<AwardEntry> tShowAwardList;
  WheelAwardList tAwardList;           // the holes' slots by award index, in index order
  WheelAwardList tPersionRecordList;   // the player's wins, in the order won
  // Server-wide wins, each its fields as sent (player name, item name, quality).
  std::vector<std::vector<std::string>> tServerRecordList;
};

// The holes' slots of a gear's table: every personal slot whose index is 1 to 11 at its index (a
// later library's slot replaces an earlier one), holes 10 and 11 showing `shown`; empty without
// a table.
WheelAwardList MarbleSlotTable(const WheelDrawConfig* gear_table, const MarbleShownItems& shown);
