// The operation controller: the request road, the Info dispatch by each view's selector and
// starred gears, the open day read or not, the multi-draw popup's data, the festival turntable's
// records, and the registrations its construction makes and its destruction undoes.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/common_ot_activity/common_ot_activity_view.h"
#include "game/common_ot_activity/ot_host_views.h"
#include "ot_host.h"
#include "support/sent_fields.h"

namespace {


// Holds one helper that reads the fixture builder's call numbers back out of stored records.
// Comparing those numbers before and after a message shows which act types it rebuilt, and in what
// order.
class OtCtrl : public OtHost {
 protected:
  // The builder's call number of each stored record of a view, by act type.
  std::map<int32_t, int> Builds(const std::string& view, const std::vector<int32_t>& acts) {
    // An act type without a record, or with fields of another type, is left out of the map, so its
    // size tells whether all were built.
    std::map<int32_t, int> out;
    for (int32_t a : acts)
      if (auto r = data().GetActivityInfoByActType(view, a); r && r->Fields<OtFxFields>())
        out[a] = r->Fields<OtFxFields>()->builds;
    return out;
  }
};

TEST_F(OtCtrl, RequestsGoOutThroughTheViewsClass) {
  // The sink keeps what was sent before, so the count at the start is the base for the total
  // below.
  const size_t sent = sink().sent().size();
  // Parameters not given go out as 0, as param2 does here.
  ctrl().SendActivityProtocol("CommonNewActivityView30", 2, 5);
  EXPECT_EQ(SentLastFields<CSReqCommonNewActivityView30>(sink()),
            (nlohmann::json{{"act_type", 2}, {"param1", 5}, {"param2", 0}}));
  ctrl().SendActivityProtocol(kView35, 0);
  EXPECT_EQ(SentLastFields<CSReqCommonNewActivityView35>(sink()),
            (nlohmann::json{{"act_type", 0}, {"param1", 0}, {"param2", 0}}));
  ctrl().SendActivityProtocol("CommonNewActivityView27", 1, 1, 1);  // a festival view: no class here
  ctrl().SendActivityProtocol("NoSuchView", 1);
  // Two more than at the start, the requests of views 30 and 35. The count has to be taken here,
  // before the calls below send more.
  EXPECT_EQ(sink().sent().size(), sent + 2) << "an unknown view sends nothing";
  ctrl().SendCommonNewActivityView29Req(14, 1, 3);
  EXPECT_EQ(SentLastFields<CSReqCommonNewActivityView29>(sink()),
            (nlohmann::json{{"act_type", 14}, {"param1", 1}, {"param2", 3}}));
  ctrl().SendFestitalTurnTableReq();
  EXPECT_EQ(sink().SentCount(msg_type::CSFestitalTurnTableReq), 1u);
}

TEST_F(OtCtrl, AnInfoBuildsTheActTypesItsSelectorNamesInDispatchOrder) {
  for (int k : {1, 2, 37, 24, 38, 6}) FixtureKind(k);
  ASSERT_TRUE(UsePageConfig()) << testing::PrintToString(errors());
  const std::vector<int32_t> acts{1, 2, 3, 4, 5, 6};
  SCOTCommonNewActivityView28_Info all;
  // Selector 0 asks for all act types of the view; another number asks for the one act type it
  // names.
  all.nType = 0;
  all.nOpenDay = 4;
  for (int32_t a : acts) all.tData[a] = Entry({.value = a});
  In(all);
  auto builds = Builds(kView28, acts);
  ASSERT_EQ(builds.size(), 6u);
  // The builder numbers its calls, so neighbouring act types with consecutive numbers prove both
  // the order and that no other build came between them.
  for (int32_t a = 2; a <= 6; ++a) EXPECT_EQ(builds[a], builds[a - 1] + 1) << "built in dispatch order";
  EXPECT_EQ(data().GetOpenDay(kView28), 4);

  // The copy still carries all six entries, so the selector alone decides that just one of them is
  // rebuilt.
  SCOTCommonNewActivityView28_Info one = all;
  one.nType = 3;
  one.nOpenDay = 5;
  In(one);
  auto again = Builds(kView28, acts);
  // Both sides are truth values: the build number must have changed for act type 3 and must be
  // unchanged for the other five.
  for (int32_t a : acts) EXPECT_EQ(again[a] != builds[a], a == 3) << "selector 3 rebuilds act type 3 alone, act " << a;

  // A selector that names no act type changes the open day alone; an act type the message lacks
  // is rebuilt from no entry.
  SCOTCommonNewActivityView28_Info none = all;
  none.nType = 42;
  none.nOpenDay = 6;
  In(none);
  EXPECT_EQ(Builds(kView28, acts), again);
  EXPECT_EQ(data().GetOpenDay(kView28), 6);
  SCOTCommonNewActivityView28_Info lacking;
  lacking.nType = 2;
  In(lacking);
  ASSERT_TRUE(data().GetActivityInfoByActType(kView28, 2));
  // The earlier record of act type 2 had an entry. It has been replaced by one without, so nothing
  // stale stays on show.
  EXPECT_FALSE(data().GetActivityInfoByActType(kView28, 2)->act_data);
}

TEST_F(OtCtrl, TheGearGoesIntoTheStarredEntriesOnly) {
  for (int k : {1, 39, 41, 18, 24, 38, 9, 10, 34, 12, 42, 47, 51, 21, 52, 53}) FixtureKind(k);
  ASSERT_TRUE(UsePageConfig()) << testing::PrintToString(errors());
  SCOTCommonNewActivityView29_Info m;
  m.nType = 0;
  m.nGear = 2;
  // The entries go out without a gear, so the 2 found in the stored ones was written there by the
  // controller.
  for (int32_t a = 1; a <= 17; ++a) m.tData[a] = Entry({.value = a});
  In(m);
  for (int32_t a = 1; a <= 17; ++a) {
    auto r = data().GetActivityInfoByActType(kView29, a);
    ASSERT_TRUE(r) << a;
    ASSERT_TRUE(r->Entry<OtFxEntry>()) << a;
    EXPECT_EQ(r->Entry<OtFxEntry>()->nGear, a == 10 ? std::nullopt : std::optional<int32_t>(2))
        << "act type " << a << " (10 is the red packet, without gear)";
  }
}

TEST_F(OtCtrl, ViewsReadTheirOwnSelectorAndOpenDay) {
  for (int k : {1, 14, 5, 9, 52, 53, 54, 35, 11, 4, 47, 13}) FixtureKind(k);
  ASSERT_TRUE(UsePageConfig()) << testing::PrintToString(errors());
  // View 34 does not read the open day.
  SCOTCommonNewActivityView34_Info spring;
  spring.nType = 1;
  spring.nOpenDay = 5;
  spring.tData[1] = Entry({});
  In(spring);
  // The message said day 5 and the model still gives 0, while the record of act type 1 is stored
  // as usual.
  EXPECT_EQ(data().GetOpenDay(kView34), 0);
  EXPECT_TRUE(data().GetActivityInfoByActType(kView34, 1));

  // View 35 is selected by act_type; its nType means nothing.
  SCServerRevelryInfo revelry;
  revelry.act_type = 2;
  // Given a different value from act_type on purpose: reading the wrong selector would store act
  // type 3 instead of 2.
  revelry.nType = 3;
  revelry.nOpenDay = 2;
  // All six entries are present, so a record for any act type but 2 could only come from a wrong
  // selection.
  for (int32_t a = 1; a <= 6; ++a) revelry.tData[a] = Entry({.value = a});
  In(revelry);
  for (int32_t a = 1; a <= 6; ++a) EXPECT_EQ(data().GetActivityInfoByActType(kView35, a) != nullptr, a == 2) << a;
  EXPECT_EQ(data().GetOpenDay(kView35), 2);
  EXPECT_EQ(data().GetActivityInfoByActType(kView35, 2)->Entry<OtFxEntry>()->nGear, std::nullopt) << "no gear sent";
}

TEST_F(OtCtrl, AMultiDrawOpensThePopupWithTheDrawnRows) {
  FixtureKind(36);
  // View 31's dial draws from its eight award rows, row i giving item 1000 + i times i.
  nlohmann::json rows = nlohmann::json::array();
  for (int i = 1; i <= 8; ++i)
    rows.push_back({{"index", i}, {"awards", {{{"type", 0}, {"id", 1000 + i}, {"count", i}}}}});
  // The override has to be in place before UsePageConfig, which resolves the rows' keys and lists
  // against the table.
  table_override[kView31] = Table(nlohmann::json{{"gatheringGiftConfig",
                                               {{"OnlineAwardType", 1}, {"dailyRechargeType", 2},
                                                {"CumulativeConsumeType", 3}, {"CondTurntableType", 4},
                                                {"flushMonType", 5}, {"payScore", 100}, {"OnlineAwardCfg", nlohmann::json::array()},
                                                {"dailyRechargeCfg", nlohmann::json::array()},
                                                {"CumulativeConsumeCfg", nlohmann::json::array()},
                                                {"CondTurntableCfg", {{"awardsCfg", rows}}}, {"flushMonCfg", nlohmann::json::array()}}}}
                                   .dump());
  ASSERT_TRUE(UsePageConfig()) << testing::PrintToString(errors());
  SCTurntableMultiDrawInfo draw;
  draw.nType = 1;
  // The numbers are award rows counted from 1. A row drawn twice is listed twice, and 9 lies past
  // the eight rows.
  draw.tItems = {3, 3, 9};
  ClearLog();
  In(draw);
  EXPECT_FALSE(ctrl().GetTipsView()->GetRewardData()) << "no record of the draw yet: ignored";
  EXPECT_TRUE(LogHas("operation multi-draw ignored: kind 1 and no record of CommonNewActivityView31 act 4"));

  OtFxEntry e;
  e.records = {"ab"};
  const RawRecord raw = Entry(e);
  // The popup takes its effects from the view's record, so an entry of act type 4 has to be stored
  // before the same message is accepted.
  data().ReceiveEntry(kView31, 4, &raw, std::nullopt);
  In(draw);
  const auto& reward = ctrl().GetTipsView()->GetRewardData();
  ASSERT_TRUE(reward);
  EXPECT_EQ(reward->item_ids, (std::vector<int32_t>{1003, 1003})) << "row 9 does not exist";
  // Row 3 gives three of item 1003, and the two draws stay separate instead of being added up to
  // 6.
  EXPECT_EQ(reward->count, (std::vector<int64_t>{3, 3}));
  EXPECT_EQ(reward->res1, "btn_draw_once");
  EXPECT_EQ(reward->res10, "btn_draw_ten");
  EXPECT_EQ(reward->view_name, kView31);
  EXPECT_EQ(reward->act_type, 4);
  EXPECT_EQ(reward->effect, (std::map<int32_t, int32_t>{{2, 7}})) << "the record's effects";

  SCTurntableMultiDrawInfo unknown;
  unknown.nType = 77;
  unknown.tItems = {1};
  In(unknown);
  // The two items are those of the earlier draw: an ignored message leaves the popup's data as it
  // was.
  EXPECT_EQ(ctrl().GetTipsView()->GetRewardData()->item_ids.size(), 2u) << "a kind without entry: ignored";
  EXPECT_TRUE(LogHas("operation multi-draw ignored: kind 77 is not a multi-draw kind"));
}

TEST_F(OtCtrl, FestivalTurntableRecordsAreStoredAndFlushView29) {
  OtFlushWindow& window = Window(kView29);
  // Only the difference matters, since the window may have had deliveries before.
  const int before = window.deliveries;
  In(SCFestitalTurnTableInfo{});
  // A flush reaches the window in a later frame, so frames have to run before its absence means
  // anything.
  RunFrames(2);
  EXPECT_EQ(window.deliveries, before) << "an empty message: ignored";
  EXPECT_EQ(data().GetFestitalrecord(), 1);
  SCFestitalTurnTableInfo m;
  m.info = {{"路人", 1001}};
  m.record = 2;
  In(m);
  RunFrames(2);
  EXPECT_EQ(data().GetFestitalrecord(), 2);
  EXPECT_EQ(window.deliveries, before + 1);
  EXPECT_EQ(window.keys.back(), "all");
}

TEST_F(OtCtrl, ConstructionRegistersEveryMessageAndDestructionUndoesIt) {
  // Eighteen types: the two messages of the controller itself and a State and an Info for each of
  // the eight views.
  const uint16_t types[] = {
      msg_type::SCTurntableMultiDrawInfo,          msg_type::SCFestitalTurnTableInfo,
      msg_type::SCOTCommonNewActivityView28_State, msg_type::SCOTCommonNewActivityView28_Info,
      msg_type::SCOTCommonNewActivityView29_State, msg_type::SCOTCommonNewActivityView29_Info,
      msg_type::SCOTCommonNewActivityView30_State, msg_type::SCOTCommonNewActivityView30_Info,
      msg_type::SCOTCommonNewActivityView31_State, msg_type::SCOTCommonNewActivityView31_Info,
      msg_type::SCOTCommonNewActivityView32_State, msg_type::SCOTCommonNewActivityView32_Info,
      msg_type::SCOTCommonNewActivityView33_State, msg_type::SCOTCommonNewActivityView33_Info,
      msg_type::SCOTCommonNewActivityView34_State, msg_type::SCOTCommonNewActivityView34_Info,
      msg_type::SCServerRevelryState,              msg_type::SCServerRevelryInfo};
  // The count must be exactly 1: a second handler would process each message twice.
  for (uint16_t t : types) EXPECT_EQ(GameNet::Instance->OperateCount(t), 1u) << t;
  EXPECT_EQ(CommonOTActivityCtrl::Instance, &ctrl());
  EXPECT_EQ(CommonOTActivityData::Instance, ctrl().data.get());
  // The eight host windows in host-view order, each under its own view name.
  ASSERT_EQ(ctrl().GetViewList().size(), OtHostViews().size());
  for (size_t i = 0; i < OtHostViews().size(); ++i) {
    const std::string name = OtHostViews()[i].view_name;
    EXPECT_EQ(ctrl().GetViewList()[i]->GetViewName(), name);
    // The view manager must hold the very window the controller owns, not another one of that
    // name.
    EXPECT_EQ(ViewManager::Instance->GetView(name), ctrl().GetViewList()[i].get()) << name;
  }

  // A State reaches the model through the table's handler.
  SCOTCommonNewActivityView32_State open;
  open.nState = 1;
  open.nEndTime = static_cast<int64_t>(TimeCtrl::GetServerMiniTime()) + 600;
  In(open);
  EXPECT_TRUE(data().IsOpen("CommonNewActivityView32"));

  // The counters registered for the run go with the model.
  const RawRecord empty = Bytes("90");
  data().ReceiveEntry(kView29, 10, &empty, std::nullopt);
  EXPECT_EQ(reminds().GetRemindGroupMembers(kView29).size(), 1u);
  // The name is built from the view, kind 12 and act type 10.
  const std::string name = "CommonNewActivityView29_12_10";
  EXPECT_EQ(reminds().GetRemind(name), 0);
  // Until MakeCtrl below there is no controller or model, so the checks between use the network
  // service, the two static pointers and the reminders, and not ctrl() or data().
  DropCtrl();
  for (uint16_t t : types) EXPECT_EQ(GameNet::Instance->OperateCount(t), 0u) << "unregistered, " << t;
  EXPECT_EQ(CommonOTActivityCtrl::Instance, nullptr);
  EXPECT_EQ(CommonOTActivityData::Instance, nullptr);
  EXPECT_EQ(reminds().DoRemind(name), 0) << "its counter went with the model";
  // Cleared first, so a complaint about a second singleton could only come from the construction
  // that follows.
  ClearLog();
  MakeCtrl();
  for (uint16_t t : types) EXPECT_EQ(GameNet::Instance->OperateCount(t), 1u) << "registered again, " << t;
  EXPECT_FALSE(LogHas("singleton twice"));
  EXPECT_FALSE(data().IsOpen("CommonNewActivityView32")) << "a new model starts empty";
}

}  // namespace
