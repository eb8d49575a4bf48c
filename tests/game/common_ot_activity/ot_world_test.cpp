// The operation activities in the whole program against the devserver: the host views' States
// arrive after the role enters and show view 32's HUD icon; an Info with one entry of the wrong
// shape is refused alone and its neighbours are stored with their red dots in the view's group;
// a closing State hides the icon; a dropped connection keeps the records and the reconnection
// brings the States again.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "game/common/view_def.h"
#include "game/common/xui_base_view.h"
#include "game/common_ot_activity/common_ot_activity_ctrl.h"
#include "game/login/login_controller.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_icon.h"
#include "game/mainui/mainui_view.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/view/view_manager.h"
#include "support/world/world_fixture.h"

namespace {

// Views 28 and 32 open for a day; view 28 holds an empty entry for each of its six act types.
constexpr const char* kScenario = R"({"operation": {"views": {
  "CommonNewActivityView28": {"nState": 1, "end_s": 86400, "open_day": 1,
    "entries": {"1": {"raw_hex": "90"}, "2": {"raw_hex": "90"}, "3": {"raw_hex": "90"}, "4": {"raw_hex": "90"},
                "5": {"raw_hex": "90"}, "6": {"raw_hex": "90"}}},
  "CommonNewActivityView32": {"nState": 1, "end_s": 86400, "open_day": 1, "gear": 1}}}})";

MainUiIcon* View32Icon() {
  MainuiView* v = MainuiCtrl::Instance ? MainuiCtrl::Instance->GetView() : nullptr;
  if (!v || !v->GetIconbar()) return nullptr;
  for (MainUiIcon* i : v->GetIconbar()->top2_list())
    if (i->GetRow() && i->GetRow()->view_name == ViewName::CommonNewActivityView32 && i->IsVisible()) return i;
  return nullptr;
}

// The host windows come with their own module, not yet in the program; the icon bar shows the
// icon of a window that exists, so the test stands one in under view 32's name.
class StandInHostWindow : public XuiBaseView {
 public:
  StandInHostWindow() : XuiBaseView(std::string(ViewName::CommonNewActivityView32)) {}
  ~StandInHostWindow() override { DeleteMe(); }
};

class OtWorld : public WorldFixture {
 protected:
  CommonOTActivityData& Data() { return *CommonOTActivityCtrl::Instance->data; }
  void Relayout() { ViewManager::Instance->FlushView(ViewName::MainUi, 0, "icon_pos"); }
};

TEST_F(OtWorld, StatesShowTheIconEntriesAreStoredOrRefusedAloneAndAReconnectionKeepsThem) {
  ASSERT_TRUE(EnterWorld({.account = "ot_world", .scenario = kScenario})) << failure();
  ASSERT_TRUE(PassWelcome()) << failure();
  auto window = std::make_unique<StandInHostWindow>();
  ASSERT_TRUE(RunUntil([&] {
    return Data().IsOpen("CommonNewActivityView28") && Data().IsOpen(ViewName::CommonNewActivityView32);
  }));
  EXPECT_FALSE(Data().IsOpen("CommonNewActivityView29")) << "a view the scenario does not list";
  Relayout();
  ASSERT_TRUE(RunUntil([] { return View32Icon() != nullptr; }));

  // An Info of view 28 whose second entry is a bare number: refused alone.
  nlohmann::json data = nlohmann::json::object();
  for (int act = 1; act <= 6; ++act) data[std::to_string(act)] = {{"raw_hex", act == 2 ? "05" : "90"}};
  ASSERT_TRUE(SendMsg("SCOTCommonNewActivityView28_Info", {{"nType", 0}, {"tData", data}, {"nOpenDay", 1}}));
  ASSERT_TRUE(RunUntil([&] { return Data().GetActivityInfoByActType("CommonNewActivityView28", 6) != nullptr; }));
  EXPECT_TRUE(LogHas(
      "operation entry refused: CommonNewActivityView28 act 2 kind 2: expected a record (array), got a whole number"));
  EXPECT_FALSE(Data().GetActivityInfoByActType("CommonNewActivityView28", 2));
  std::vector<std::string> expected;
  for (int act : {1, 3, 4, 5, 6}) {
    auto r = Data().GetActivityInfoByActType("CommonNewActivityView28", act);
    ASSERT_TRUE(r) << act;
    expected.push_back(CommonOTActivityData::RemindName("CommonNewActivityView28", r->view_type, act));
  }
  auto members = RemindManager::Instance->GetRemindGroupMembers("CommonNewActivityView28");
  std::sort(members.begin(), members.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(members, expected);

  // View 32 closes: its icon goes at the next relayout.
  ASSERT_TRUE(SendMsg("SCOTCommonNewActivityView32_State", {{"nState", 2}, {"nEndTime", 0}}));
  ASSERT_TRUE(RunUntil([&] { return !Data().IsOpen(ViewName::CommonNewActivityView32); }));
  Relayout();
  ASSERT_TRUE(RunUntil([] { return View32Icon() == nullptr; }));

  // A dropped connection keeps the records; the reconnection brings the States again.
  const auto kept = Data().GetActivityInfoByActType("CommonNewActivityView28", 1);
  EXPECT_EQ(Control("/dev/drop?account=ot_world"), "ok 1");
  ASSERT_TRUE(RunUntil([] {
    return LoginController::Instance->GetDisconnectAlert() && LoginController::Instance->GetDisconnectAlert()->IsOpen();
  }));
  EXPECT_EQ(Data().GetActivityInfoByActType("CommonNewActivityView28", 1), kept);
  ASSERT_TRUE(LoginController::Instance->DisReconnect());
  ASSERT_TRUE(RunUntil([&] { return Data().IsOpen(ViewName::CommonNewActivityView32); })) << "its State again";
  EXPECT_EQ(Data().GetActivityInfoByActType("CommonNewActivityView28", 1), kept) << "nothing reset the model";
  Relayout();
  ASSERT_TRUE(RunUntil([] { return View32Icon() != nullptr; }));
}

}  // namespace
