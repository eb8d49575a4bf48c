// The dungeon layer's values on the wire end to end: the devserver sends a side panel's record
// with mixed params and a dungeon start with free-form extra keys, and the model holds the same
// values; a record whose fields have the wrong kinds is refused and changes nothing.
#include <gtest/gtest.h>

#include "config/server/fuben_cfg_tables.h"
#include "game/fuben/fuben_ctrl.h"
#include "support/world/world_fixture.h"

namespace {

using FubenWorld = WorldFixture;

TEST_F(FubenWorld, MixedParamsAndFreeFormDungeonInformationReachTheModel) {
  ASSERT_TRUE(EnterWorld({.account = "fuben1"})) << failure();
  ASSERT_TRUE(PassWelcome());
  FubenData& data = *FubenCtrl::Instance->GetData();
  const int open = CommonLeftViewStatusType->openView;

  ASSERT_TRUE(SendMsg("SCCommonLeftViewInfo",
                      {{"info", {{"viewType", ViewType::XiLingHuanJing},
                                 {"openState", open},
                                 {"params", {-15, 2.5, "行会·甲", "320"}},
                                 {"otherParam", {3, nullptr}},
                                 {"remainTime", 90}}}}));
  ASSERT_TRUE(RunUntil([&] { return data.GetCommonLeftViewData()->viewType == ViewType::XiLingHuanJing; }));
  const CommonLeftViewData& record = *data.GetCommonLeftViewData();
  EXPECT_EQ(ParamInt(record.params, 1), -15);
  EXPECT_TRUE(record.params[1].IsFraction());
  EXPECT_DOUBLE_EQ(record.params[1].AsNumber(), 2.5);
  EXPECT_EQ(ParamText(record.params, 3), "行会·甲");
  EXPECT_EQ(ParamInt(record.params, 3, -1), -1);
  EXPECT_EQ(ParamInt(record.params, 4), 320);
  EXPECT_FALSE(HasParam(record.otherParam, 2));
  EXPECT_EQ(record.remainTime, 90);
  EXPECT_TRUE(record.scTime.has_value());
  EXPECT_EQ(data.GetCurViewType(), ViewType::XiLingHuanJing);

  ASSERT_TRUE(SendMsg("SCEnterFubenInit", {{"fuben_id", 40},
                                           {"fuben_name", "挑战副本"},
                                           {"fuben_left_time", 300},
                                           {"fuben_info", {{"Level", 3}, {"left_award_num", "12"}, {"tip", "第三关"}}}}));
  ASSERT_TRUE(RunUntil([&] { return data.GetFubenId() == 40; }));
  EXPECT_EQ(data.fuben_name, "挑战副本");
  EXPECT_EQ(data.fuben_other_info.at("Level").AsInt(), 3);
  EXPECT_EQ(data.fuben_other_info.at("left_award_num").AsInt(), 12);
  EXPECT_EQ(data.fuben_other_info.at("tip").AsText(), "第三关");
  EXPECT_GT(data.GetFubenLeftTime(), 290);

  // A field of the wrong kind: the message is refused with the field named, the model unchanged.
  const std::string reply = Control("/dev/send?account=fuben1&msg=SCCommonLeftViewInfo&fields=" +
                                    std::string(R"(%7B%22info%22%3A%7B%22viewType%22%3A3%2C%22params%22%3A%5Btrue%5D%7D%7D)"));
  EXPECT_NE(reply.find("field info.params[0]: expected nil, a number or a text"), std::string::npos) << reply;
  Advance(0.5);
  EXPECT_EQ(data.GetCommonLeftViewData()->viewType, ViewType::XiLingHuanJing);
  EXPECT_EQ(ParamInt(data.GetCommonLeftViewData()->params, 1), -15);

  // The dungeon requests reach the devserver, which accepts them.
  FubenCtrl::OnExpFbQeq(EXP_FB_QEQ_TYPE::FLUSH_MONSTER, 1);
  ASSERT_TRUE(RunUntil([&] { return !Received("CSExpFbReq").empty(); }));
  EXPECT_EQ(Received("CSExpFbReq").back()["fields"]["request_type"], 3);
}

}  // namespace
