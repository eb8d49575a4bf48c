// The worn seal-equipment list of the official-post model, kept from the two seal messages, the
// joint-skill positions read from it, and the star total recorded at every whole list.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "../common_road/item_window_host.h"
#include "config/tables/item_config.h"
#include "game/bag/equip_data.h"
#include "game/equip_star/equip_star_ctrl.h"
#include "game/guan_wei/guan_wei_ctrl.h"
#include "protocol/equip_set_msg.h"
#include "runtime/event_types.h"

namespace {

class SealListTest : public ItemWindowHost {
 protected:
  SealListTest() {
    changes_ = ScopedEvent(GlobalEventSystem::Bind(OtherEventType::ITEM_EQUIP_CHANGE, [this] { ++fired_; }));
  }
  template <class T>
  void Send(const T& msg) {
    sink().Inject(msg);
    RunFrames(2);
  }
  const std::vector<int32_t>& worn() { return guan_wei_.data->getGuanYinZb(); }
  // Position -> item id of the joint-skill positions.
  std::map<int, int32_t> HeJi() {
    std::map<int, int32_t> out;
    for (const auto& [pos, e] : guan_wei_.data->GetSiShengEquipList(ItemType::itHeJiItem)) out[pos] = e.item_id;
    return out;
  }
  GuanWeiCtrl guan_wei_;
  ScopedEvent changes_;
  int fired_ = 0;
};

TEST_F(SealListTest, AWholeListIsQuietAndEachSlotChangeIsAnnounced) {
  EXPECT_TRUE(worn().empty()) << "empty before the first list";
  std::vector<int32_t> list(EquipGuanWeiTypeIndex::itHeJiPos8 + 1, 0);
  list[EquipGuanWeiTypeIndex::itHeJiPos1] = 15501;
  list[EquipGuanWeiTypeIndex::itHeJiPos3] = 15503;
  Send(SCAllItemEquipList{list});
  EXPECT_EQ(worn(), list);
  EXPECT_EQ(fired_, 0);

  struct Case {
    const char* what;
    int32_t slot, itemid;
    int fired;
    int32_t pos2;  // position 2 afterwards
  } cases[] = {
      {"a piece put on", EquipGuanWeiTypeIndex::itHeJiPos2, 15502, 1, 15502},
      {"emptied", EquipGuanWeiTypeIndex::itHeJiPos2, 0, 2, 0},
      {"beyond the list: no entry, still announced", 500, 7, 3, 0},
      {"below 0: dropped", -1, 7, 3, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Send(SCItemEquipList{c.slot, c.itemid});
    EXPECT_EQ(fired_, c.fired);
    EXPECT_EQ(worn().size(), list.size());
    EXPECT_EQ(HeJi()[2], c.pos2);
  }
}

TEST_F(SealListTest, TheJointSkillPositionsReadTheirEightSlotsFromOne) {
  EXPECT_TRUE(guan_wei_.data->GetSiShengEquipList(ItemType::itGuanYinEquip).empty()) << "another equipment type";
  // Before any list every position reads empty; a list ending inside the range too.
  EXPECT_EQ(HeJi(), (std::map<int, int32_t>{{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}, {8, 0}}));
  std::vector<int32_t> list(EquipGuanWeiTypeIndex::itHeJiPos4 + 1, 0);
  list[EquipGuanWeiTypeIndex::itHeJiPos1 - 1] = 99;  // the slot before the first position
  list[EquipGuanWeiTypeIndex::itHeJiPos1] = 15501;
  list[EquipGuanWeiTypeIndex::itHeJiPos4] = 15504;
  Send(SCAllItemEquipList{list});
  EXPECT_EQ(HeJi(), (std::map<int, int32_t>{{1, 15501}, {2, 0}, {3, 0}, {4, 15504}, {5, 0}, {6, 0}, {7, 0}, {8, 0}}));
}

TEST_F(SealListTest, EveryWholeListRecordsTheStarTotalOfTheMoment) {
  // The worn pieces as the star model reads them: one base piece whose stars the test sets.
  ItemConfigRecord piece = ItemRow(11011, "装备", 2);
  piece.type = ItemType::itBaseEquip;
  EquipStarData::SetWornSource([&piece](int type) {
    return type == ItemType::itBaseEquip ? PieceList{&piece} : PieceList{};
  });
  EquipStarCtrl stars;
  piece.star = 4;
  std::vector<int32_t> list(EquipGuanWeiTypeIndex::itHeJiPos8 + 1, 0);
  Send(SCItemEquipList{EquipGuanWeiTypeIndex::itHeJiPos1, 15501});
  EXPECT_EQ(stars.data->lastEquipStar, 0) << "a one-slot change records nothing";
  Send(SCAllItemEquipList{list});
  EXPECT_EQ(stars.data->lastEquipStar, 4);
  piece.star = 9;
  Send(SCAllItemEquipList{list});
  EXPECT_EQ(stars.data->lastEquipStar, 9);
  EquipStarData::SetWornSource(nullptr);
}

}  // namespace
