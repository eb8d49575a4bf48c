// The idle hang-up's controller and model: the requests it sends, and the state, flag and
// preview the server's messages leave, as one table of message sequences.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/hang_up/hang_up_ctrl.h"
#include "protocol/hang_up_msg.h"
#include "support/sink_net.h"
#include "support/test_host.h"

namespace {

// Runs a real HangUpCtrl over a connected message sink and checks the model it owns. A server
// message goes in through Deliver, whose step follows the injection, so the assertions read what
// the handlers left behind. The first test replays message sequences on one shared model, and the
// second calls the controller's static requests and reads what reached the sink. The sink is
// declared before the controller, so it is built first and destroyed last.
class HangUpCtrlTest : public TestHost {
 protected:
  HangUpCtrlTest() {
    net_.Connect();
    Step(0);
  }
  template <class M>
  void Deliver(const M& msg) {
    net_.sink().Inject(msg);
    Step(0);
  }
  HangUpData& data() { return *ctrl_.data; }
  SinkNet net_;
  HangUpCtrl ctrl_;
};

// The type is optional so that a test can send a record without one. An amount may travel in count
// or in num, and the cases fill them separately.
MsgHangUpReward Reward(std::optional<int> type, int64_t count, int64_t num = 0) {
  MsgHangUpReward r;
  r.type = type;
  r.count = count;
  r.num = num;
  return r;
}

// One step of a sequence: a message from the server.
enum class Event { Start, Stop, PreviewEmpty, PreviewZero, PreviewNum, PreviewCount, Take };

TEST_F(HangUpCtrlTest, MessagesLeadThroughTheThreeStates) {
  struct Case {
    const char* what;
    std::vector<Event> events;
    int state;
    bool flag;
    size_t rewards;
  };
  using E = Event;
  // The states read as 0 idle, 1 hanging up and 2 stopped with a reward waiting. Start,
  // PreviewCount, Stop ends in 2 because 1200 set the flag before the stop, while with PreviewZero
  // the same stop ends in 0.
  const Case cases[] = {
      {"a start hangs up", {E::Start}, 1, false, 0},
      {"a zero-amount preview keeps the flag clear", {E::Start, E::PreviewZero}, 1, false, 2},
      {"count 0 with num 5 sets the flag", {E::Start, E::PreviewNum}, 1, true, 1},
      {"a stop with the flag leaves a reward to take", {E::Start, E::PreviewCount, E::Stop}, 2, true, 1},
      {"a stop without the flag is idle", {E::Start, E::PreviewZero, E::Stop}, 0, false, 2},
      {"a later zero preview does not clear the flag", {E::Start, E::PreviewCount, E::PreviewZero, E::Stop}, 2, true, 2},
      {"taking is idle with no rewards", {E::Start, E::PreviewCount, E::Stop, E::Take}, 0, false, 0},
      {"a late preview after the stop", {E::Start, E::Stop, E::PreviewCount}, 2, true, 1},
      {"a start in state 2 keeps the old preview and flag", {E::Start, E::PreviewCount, E::Stop, E::Start}, 1, true, 1},
      {"a preview without records", {E::Start, E::PreviewEmpty}, 1, false, 0},
  };
  for (const Case& c : cases) {
    // The rows share one model, so the map id and the flag are cleared before the state is worked
    // out again. The preview list is not cleared here; the rows after the first each send a
    // preview, which settles their reward count.
    data().hangUpMapId = 0;
    data().SetIsHasReward(false);
    data().ChangeState();
    for (Event e : c.events) {
      switch (e) {
        case E::Start: {
          SCStartHangUp m;
          m.hangUpAreaId = 3;
          m.hangUpTime = 1000;
          Deliver(m);
          break;
        }
        case E::Stop: Deliver(SCStopHangUp{}); break;
        case E::PreviewEmpty: Deliver(SCShowRewadHangUp{}); break;
        case E::PreviewZero: {
          SCShowRewadHangUp m;
          // Both records are worth nothing, and the second has no type, yet both are kept: the
          // expected reward count is 2 with the flag clear.
          m.baseReward = {Reward(4, 0), Reward(std::nullopt, 0, 0)};
          Deliver(m);
          break;
        }
        case E::PreviewNum: {
          SCShowRewadHangUp m;
          m.baseReward = {Reward(0, 0, 5)};
          Deliver(m);
          break;
        }
        case E::PreviewCount: {
          SCShowRewadHangUp m;
          m.baseReward = {Reward(4, 1200)};
          m.count = 2;
          Deliver(m);
          break;
        }
        case E::Take: Deliver(SCGetRewadHangUp{}); break;
      }
    }
    EXPECT_EQ(data().GetHangUpState(), c.state) << c.what;
    EXPECT_EQ(data().GetIsHasReward(), c.flag) << c.what;
    EXPECT_EQ(data().GetReward().size(), c.rewards) << c.what;
  }
  // The last row's start left these values.
  EXPECT_EQ(data().GetHangTime(), 1000);
  EXPECT_EQ(data().GetNowHangUpId(), 3) << "the area the server names";
}

TEST_F(HangUpCtrlTest, TheLoginNoticeChangesNothingAndTheRequestsCarryTheRowPosition) {
  SCStartHangUp start;
  start.hangUpAreaId = 2;
  Deliver(start);
  Deliver(SCGetLoginHangUp{});
  EXPECT_EQ(data().GetHangUpState(), 1);
  EXPECT_EQ(data().GetNowHangUpId(), 2);
  // The position sent, 4, differs from the current area, 2, so the request must carry its argument
  // and not the model's area.
  HangUpCtrl::StartHangUp(4);
  HangUpCtrl::ShowRewardHangUp();
  HangUpCtrl::StopHangUp();
  HangUpCtrl::GetRewardHangUp();
  Step(0);
  const auto starts = net_.sink().Sent<CSStartHangUp>();
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0].act_id, 4);
  EXPECT_EQ(net_.sink().Sent<CSShowRewadHangUp>().size(), 1u);
  EXPECT_EQ(net_.sink().Sent<CSStopHangUp>().size(), 1u);
  EXPECT_EQ(net_.sink().Sent<CSGetRewadHangUp>().size(), 1u);
}

}  // namespace
