// The equipment requests other features send through the companion, mount and seal
// controllers, and the wear checks in front of them.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "../common_road/item_window_host.h"
#include "config/tables/item_config.h"
#include "game/common/view_def.h"
#include "game/four_inages/four_inages_data.h"
#include "game/guan_wei/guan_wei_ctrl.h"
#include "game/mars/mars_ctrl.h"
#include "game/mounts/mounts_ctrl.h"
#include "protocol/equip_set_msg.h"
#include "protocol/mars_msg.h"
#include "protocol/mounts_msg.h"

namespace {

// The rows differ only in id and type, so whatever tells one item from another in these tests
// comes from its type.
ItemConfigRecord Typed(int id, int type) {
  ItemConfigRecord r = ItemRow(id, "装备", 2);
  r.type = type;
  return r;
}

// The requests are called statically on the controller classes, while the members keep one
// instance of each controller alive for the test. Members are built before the constructor body
// runs, so the controllers exist before the item table below is installed.
class WearRequests : public ItemWindowHost {
 protected:
  WearRequests() {
    ItemRowTable items;
    // 11011 is a known item of an unrelated type. Ids such as 5999, 7999 and 9999 are left out on
    // purpose: they stand for items without a config.
    for (ItemConfigRecord r : {Typed(5001, ItemType::itFourInages), Typed(9001, ItemType::itRideEquipArmor),
                               Typed(9004, ItemType::itRideEquipShoe), Typed(7001, ItemType::itGuanYinEquip),
                               Typed(11011, ItemType::itBaseEquip)})
      items[r.id] = r;
    StdItems = std::make_shared<const ItemRowTable>(std::move(items));
  }
  MarsCtrl mars_;
  MountsCtrl mounts_;
  GuanWeiCtrl guan_wei_;
};

// A record needs both a non-zero series and a configured item id to be sent; each of the first two
// calls breaks one of these.
TEST_F(WearRequests, SealsAreSentOnlyForWearableRecords) {
  auto record = [](int item_id, int64_t series) {
    ItemRecord r;
    r.item_id = item_id;
    r.series = series;
    return r;
  };
  GuanWeiCtrl::SendGuanYinEquipPutOnReq(record(7001, 0));      // no instance
  GuanWeiCtrl::SendGuanYinEquipPutOnReq(record(7999, 44));     // no config
  GuanWeiCtrl::SendGuanYinEquipPutOnReq(record(7001, 44));
  auto sent = sink().Sent<CSPutOnItemEquip>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].series, 44);
}

TEST_F(WearRequests, FourImagesItemsWhileTheirWindowMayShow) {
  EXPECT_TRUE(FourInagesData::CanWearEquip(5001));
  EXPECT_FALSE(FourInagesData::CanWearEquip(11011)) << "another kind";
  EXPECT_FALSE(FourInagesData::CanWearEquip(5999)) << "no config";
  // The hook refuses the four-images window and allows every other view, so 5001, accepted above,
  // is now refused because of its window alone.
  ViewManager::Instance->RegisterCheckFunOpen([](const std::string& view, std::optional<int>, bool) {
    return CanShowResult{view != ViewName::FourInagesView, ""};
  });
  EXPECT_FALSE(FourInagesData::CanWearEquip(5001));
  // Takes the hook out again so that it does not outlast this test. The checks above are EXPECTs,
  // which carry on after a failure, so this line is still reached.
  ViewManager::Instance->RegisterCheckFunOpen(nullptr);
}

TEST_F(WearRequests, RideEquipmentPositionsAndCompanionIds) {
  EXPECT_EQ(MountsData::GetRideEquipPosByItemId(9001), 1);
  EXPECT_EQ(MountsData::GetRideEquipPosByItemId(9004), 4);
  // A configured item of another type and an id without a config both give -1.
  EXPECT_EQ(MountsData::GetRideEquipPosByItemId(11011), -1);
  EXPECT_EQ(MountsData::GetRideEquipPosByItemId(9999), -1);
  MountsCtrl::SendTakeOnRideEquip(321);
  // ASSERT stops the test here if nothing was sent, before the next line indexes the list.
  ASSERT_EQ(sink().Sent<CSTakeOnRideEquip>().size(), 1u);
  EXPECT_EQ(sink().Sent<CSTakeOnRideEquip>()[0].nSeries, 321);

  // Companion ids count from 1, the request from 0.
  MarsCtrl::SetMarsState(3, 1);
  // Without an argument the request carries id 0, which is companion 1 in the caller's counting;
  // companion 3 above goes out as 2.
  MarsCtrl::SendMarsSatte();
  auto states = sink().Sent<CSSetMarsState>();
  ASSERT_EQ(states.size(), 2u);
  EXPECT_EQ(states[0].id, 2);
  EXPECT_EQ(states[1].id, 0);
  MarsCtrl::SendMarsOperate(1);
  MarsCtrl::SendMarsOperate();
  auto ops = sink().Sent<CSMarsOperate>();
  ASSERT_EQ(ops.size(), 2u);
  EXPECT_EQ(ops[0].opType, 1);
  EXPECT_EQ(ops[1].opType, 0);
}

}  // namespace
