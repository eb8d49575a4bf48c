#pragma once
// Bag and worn pieces for the equipment table tests: item configs with the fields those tables
// read, kept alive by a small owner so that the lookups can take plain pointers.
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <utility>

#include "config/server/equip_piece.h"

struct PieceShape {
  int id = 0;
  int type = ItemType::itBaseEquip;
  int grade = 0;
  int circle = 0;  // written as a ucMinCircle condition when above 0
  int level = 0;   // written as a ucLevel condition when above 0
  int nGodDemonType = 0;
  int star = 0;
  int tianQiLevel = 0;
  int job = 0;  // written as a ucTransferJob condition when above 0
};

class Pieces {
 public:
  const ItemConfigRecord* Add(const PieceShape& s) {
    ItemConfigRecord& r = store_.emplace_back();
    r.id = r.item_id = s.id;
    r.type = s.type;
    r.grade = s.grade;
    r.nGodDemonType = s.nGodDemonType;
    r.star = s.star;
    r.tianQiLevel = s.tianQiLevel;
    r.conds.emplace();
    if (s.level > 0) r.conds->push_back({UseCondition::ucLevel, s.level});
    if (s.circle > 0) r.conds->push_back({UseCondition::ucMinCircle, s.circle});
    if (s.job > 0) r.conds->push_back({UseCondition::ucTransferJob, s.job});
    return &r;
  }
  PieceList List(std::initializer_list<PieceShape> shapes) {
    PieceList out;
    for (const PieceShape& s : shapes) out.push_back(Add(s));
    return out;
  }

 private:
  std::deque<ItemConfigRecord> store_;  // stable addresses
};
