// The golden body's model and controller over a small table: the reminder by circle, level and
// soul; the wearable circle; the worn pieces' scaled attributes; the two requests; the
// controller's recount and its second construction.
#include <gtest/gtest.h>

#include "golden_body_host.h"

namespace {

// Checks the golden body's numbers without opening its window. Role attributes set through the
// host decide the level, circle and soul, the static calls of the model read them together with
// the host's level table, and the controller is checked for its reminder, its requests and its
// single instance. The host is built afresh for each test, so attributes set in one do not carry
// over to the next.
class GoldenBodyModel : public GoldenBodyHost {};

TEST_F(GoldenBodyModel, ReminderFollowsTheOpeningCircleTheLevelAndTheSoul) {
  struct Case {
    const char* what;
    int circle, level;
    int64_t soul;
    int remind;
  } cases[] = {
      {"below the opening circle, not activated", 1, 0, 0, 0},
      {"below the opening circle, soul enough", 1, 2, 9999, 0},
      {"opening circle, not activated", 2, 0, 0, 1},
      {"level 3, row 4 needs 500, held 500", 2, 3, 500, 1},
      {"level 3, row 4 needs 500, held 499", 2, 3, 499, 0},
      {"the top level", 5, 4, 99999, 0},
  };
  // One host serves all rows, so each row sets all three attributes and inherits none from the row
  // before.
  for (const Case& c : cases) {
    SetCircle(c.circle);
    SetLevel(c.level);
    SetSoul(c.soul);
    EXPECT_EQ(GoldenBodyData::GetGoldenBodyRemind(), c.remind) << c.what;
    EXPECT_EQ(GoldenBodyCtrl::GetRemindNum(RemindName::GoldenBody), c.remind) << c.what;
  }
  EXPECT_EQ(GoldenBodyCtrl::GetRemindNum("Other"), 0);
}

TEST_F(GoldenBodyModel, WearableCircleComesFromTheLevelsRow) {
  SetLevel(3);
  EXPECT_EQ(GoldenBodyData::GetLimitLevel(), 3) << "3050 counts its thousands";
  // The argument is added to the level: 3 + 1 reads row 4, whose 4000 gives 4, and 3 + 2 finds no
  // row.
  EXPECT_EQ(GoldenBodyData::GetLimitLevel(1), 4);
  EXPECT_EQ(GoldenBodyData::GetLimitLevel(2), 0) << "no row past the top";
  EXPECT_TRUE(GoldenBodyData::GetGoldenBodyMaxLevel(3));
  EXPECT_FALSE(GoldenBodyData::GetGoldenBodyMaxLevel(4));
  // Level 3 allows circle 3 and the necklace asks for 4.
  EXPECT_FALSE(GoldenBodyData::IsWearableNow(kNecklace4));
  EXPECT_TRUE(GoldenBodyData::IsWearableNow(kWeapon));
  SetLevel(0);
  EXPECT_EQ(GoldenBodyData::GetLimitLevel(), 0);
  EXPECT_FALSE(GoldenBodyData::GetGoldenBodyMaxLevel(0)) << "nothing before the activation";
  EXPECT_FALSE(GoldenBodyData::GetItemCfg(0).needVal.has_value()) << "an empty row";
  EXPECT_FALSE(GoldenBodyData::GetItemCfg(9).attr.has_value());
}

TEST_F(GoldenBodyModel, WornAttributesAreSummedAndScaledIntoTheResultOnly) {
  Wear(kWeaponPos, kWeapon);                           // 50 attack
  Wear(EquipIndex::itGoldBodyShoesPos, kShoesJob0);    // 100 attack
  // Counting this piece too would make 250, and 82 at 33 percent, instead of 49.
  Wear(EquipIndex::itRebirthWeaponPos, kShoesJob0);    // outside the eleven: not counted
  EXPECT_TRUE(GoldenBodyData::AllRoleGoldenBodyAttr().empty()) << "level 0 has no ratio";
  SetLevel(2);  // 33 %
  const AttrListF attrs = GoldenBodyData::AllRoleGoldenBodyAttr();
  ASSERT_EQ(attrs.size(), 1u) << "one row per attribute kind";
  EXPECT_EQ(attrs[0].type, kAttack);
  EXPECT_EQ(attrs[0].value, 49) << "150 at 33 % rounds down";
  EXPECT_EQ(ItemData::Config(kWeapon)->staitcAttrs[0].value, 50) << "the configs stay";
  EXPECT_EQ(ItemData::Config(kShoesJob0)->staitcAttrs[0].value, 100);
  // Had the first call scaled the configs in place, this one would start from changed numbers.
  EXPECT_EQ(GoldenBodyData::AllRoleGoldenBodyAttr()[0].value, 49) << "the same on a second call";
}

TEST_F(GoldenBodyModel, BothRequestsGoOutAsAsked) {
  GoldenBodyCtrl::SendGoldenBodyReq();
  GoldenBodyCtrl::SendGoldenBodyWearReq(4711);
  EXPECT_EQ(Sent<CSReqGoldenBodyInfo>().size(), 1u);
  ASSERT_EQ(Sent<CSGoldenBodyWearEquip>().size(), 1u);
  EXPECT_EQ(Sent<CSGoldenBodyWearEquip>()[0].series, 4711);
}

TEST_F(GoldenBodyModel, CircleChangesRecountAndASecondControllerLeavesTheFirst) {
  SetCircle(1);
  // The recount is read after a frame, so each circle change is followed by one.
  Frame();
  EXPECT_EQ(reminds().GetRemind(RemindName::GoldenBody), 0);
  SetCircle(2);
  Frame();
  EXPECT_EQ(reminds().GetRemind(RemindName::GoldenBody), 1) << "level 0 at the opening circle";
  // The failed construction must leave both instance pointers on the first controller and its
  // model.
  EXPECT_THROW(GoldenBodyCtrl{}, SingletonTwice);
  EXPECT_EQ(GoldenBodyCtrl::Instance, &ctrl());
  EXPECT_EQ(GoldenBodyData::Instance, ctrl().data.get());
}

}  // namespace
