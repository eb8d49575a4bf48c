// The guild window's red envelope tab under the guild controller on the headless stage, over the
// small guild tables of the tab pages' host and the message sink: the keypad's entries, the
// packet's countdown and its requests, the grab's effect and the records. The depot tab is in
// guild_storage_tab_test.cpp, the formation and shop tabs in guild_array_shop_tab_test.cpp.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/time/time_util.h"
#include "guild_tab_pages_host.h"
#include "platform/host/animate_sprite.h"
#include "protocol/guild_msg.h"
#include "runtime/models/role_data.h"
#include "runtime/time_service.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/num_keypad.h"
#include "runtime/ui/progress_bar.h"

namespace {

using namespace guild_tab_pages;

// ---------------------------------------------------------------------------------- envelopes

class GuildEnvelopeTabTest : public GuildTabPagesTest {
 protected:
  // The end time is sent as a moment on the server's mini clock, cut to whole seconds, not as a
  // duration. The packet's id is fixed at 5001, which the grab must send back.
  void Packet(int32_t left, int64_t seconds_left, const char* sender = "逍遥子") {
    sink().Inject(SCGuildRedEnvelopeInfo{sender, left,
                                         static_cast<int64_t>(TimeService::Instance->GetServerMiniTime()) + seconds_left,
                                         5001});
    RunFrames(2);
  }
  // List items count from 1, and a row not yet available is skipped, so a short result means rows
  // are missing. Reading rich_text with at() throws if a row lacks that widget.
  std::vector<std::string> Records() {
    std::vector<std::string> out;
    ListView* list = view().GetEnvelopeRecordList();
    for (int i = 1; list && i <= list->GetCount(); ++i)
      if (BaseRender* r = list->GetItemAt(i)) out.push_back(Rich(r->node_t_list.at("rich_text").get()));
    return out;
  }
};

// Enters an amount on a keypad, sends the envelope and compares the one field the case is about.
// The other field keeps the value left by earlier cases.
TEST_F(GuildEnvelopeTabTest, KeypadEntriesAreRaisedToTheLeastAndSentWithoutCheck) {
  Member(SOCIAL_MASK_DEF::GUILD_COMMON);
  role().SetAttr(OBJ_ATTR::ACTOR_GOLD, 5000);
  Open(TabIndex::guild_rob_red_envelope);
  // The fields start at the least the table allows: 100 from gold_limite and 5 from count_limite.
  EXPECT_EQ(Text(W("lbl_send_total_gold")), "100");
  EXPECT_EQ(Text(W("lbl_send_num")), "5");
  struct Case {
    bool gold;
    const char* digits;
    int64_t sent;
  };
  // An entry below the least is raised to it, so 50 gold becomes 100 and a count of 3 becomes 5.
  // The top comes from the keypad: gold stops at the 5000 owned although the table allows 10000,
  // and the count stops at 50.
  for (const Case& c : {Case{true, "100", 100}, Case{true, "50", 100}, Case{true, "101", 101},
                        Case{true, "99999", 5000},  // the keypad holds the gold owned
                        Case{false, "5", 5}, Case{false, "3", 5}, Case{false, "12", 12}, Case{false, "80", 50}}) {
    Click(W(c.gold ? "img9_send_total_gold" : "img9_send_num"));
    NumKeypad* pad = c.gold ? view().GetGoldKeypad() : view().GetCountKeypad();
    ASSERT_TRUE(pad && pad->IsOpen());
    for (const char* d = c.digits; *d; ++d) pad->PressDigit(*d - '0');
    pad->PressOk();
    // Empties the sink, so the single message counted next comes from this click and not from the
    // case before.
    Take<CSSentRedEnvelope>();
    Click(W("btn_send_red_envelope"));
    const auto sent = Take<CSSentRedEnvelope>();
    ASSERT_EQ(sent.size(), 1u) << c.digits;
    EXPECT_EQ(c.gold ? sent[0].gold_num : sent[0].num, c.sent) << c.digits;
  }
  // Less gold than the least: the keypad's bound lies below it, the least is still sent.
  role().SetAttr(OBJ_ATTR::ACTOR_GOLD, 30);
  Click(W("img9_send_total_gold"));
  view().GetGoldKeypad()->PressDigit(9);
  view().GetGoldKeypad()->PressDigit(9);
  view().GetGoldKeypad()->PressOk();
  Click(W("btn_send_red_envelope"));
  const auto poor = Take<CSSentRedEnvelope>();
  ASSERT_EQ(poor.size(), 1u);
  EXPECT_EQ(poor[0].gold_num, 100);
}

TEST_F(GuildEnvelopeTabTest, TheEnvelopeShowsWhileLeftAndItsCountdownAsksAgainEverySecondOnlyWhenShown) {
  Member(SOCIAL_MASK_DEF::GUILD_COMMON);
  Open(TabIndex::guild_rob_red_envelope);
  // Three shares are left and the packet ends in two seconds, so two timer runs of one second
  // reach its end.
  Packet(3, 2);
  EXPECT_TRUE(W("layout_red_info")->isVisible());
  EXPECT_FALSE(view().GetRedEnvelopeHint()->isVisible());
  EXPECT_EQ(Text(W("lbl_sender_name")), "逍遥子");
  EXPECT_EQ(view().GetRedEnvelopeNum()->GetText(), "3");
  EXPECT_EQ(dynamic_cast<ImageView*>(W("img_rob_red_envelope_bg"))->getTexturePath(),
            ResPath::GetFBigPainting("rob_red_envelope_bg"));
  // A click grabs from the packet shown.
  Take<CSRobRedEnvelope>();
  Click(W("layout_red_info"));
  const auto rob = Take<CSRobRedEnvelope>();
  ASSERT_EQ(rob.size(), 1u);
  EXPECT_EQ(rob[0].red_id, 5001);

  sink().ClearSent();
  Step(1.0);
  EXPECT_EQ(Text(W("lbl_end_time")), G("ValidTime").replace(G("ValidTime").find("%s"), 2, TimeUtil::FormatSecond(1, 3)));
  EXPECT_TRUE(Take<CSGetGuildRedEnvelopeInfo>().empty());
  // This run reaches 0. It asks for fresh information, draws the zero time and stops the timer, so
  // nothing more is sent until an answer arrives.
  Step(1.0);
  EXPECT_EQ(Take<CSGetGuildRedEnvelopeInfo>().size(), 1u) << "the end asks at that run";
  EXPECT_NE(Text(W("lbl_end_time")).find(TimeUtil::FormatSecond(0, 3)), std::string::npos);
  EXPECT_FALSE(view().IsRedEnvelopeTimerRunning());
  // No packet runs: every answer restarts the countdown, whose first run asks again.
  for (int second = 0; second < 3; ++second) {
    // A packet with nothing left and an end time of now restarts the countdown. Its first run is
    // already at the end and asks again, which gives one request a second for as long as answers
    // come.
    Packet(0, 0, "");
    Step(1.0);
    EXPECT_EQ(Take<CSGetGuildRedEnvelopeInfo>().size(), 1u) << second;
  }
  EXPECT_FALSE(W("layout_red_info")->isVisible());
  EXPECT_TRUE(view().GetRedEnvelopeHint()->isVisible());
  EXPECT_EQ(dynamic_cast<ImageView*>(W("img_rob_red_envelope_bg"))->getTexturePath(),
            ResPath::GetFBigPainting("rob_red_envelope_bg_2"));
  // Another tab in front: the answer waits, nothing asks.
  view().ChangeToIndex(TabIndex::guild_info);
  RunFrames(3);
  Packet(0, 0, "");
  // Drops what changing the tab may have sent, so the three seconds that follow count only
  // requests from the countdown.
  sink().ClearSent();
  for (int second = 0; second < 3; ++second) Step(1.0);
  EXPECT_TRUE(Take<CSGetGuildRedEnvelopeInfo>().empty());
}

// The record list is compared before and after a single record to show that only the full list
// redraws it. Then a failed and a successful grab are injected.
TEST_F(GuildEnvelopeTabTest, AGrabPlaysTheEffectAndRecordsChangeOnlyWithTheFullListAsText) {
  Member(SOCIAL_MASK_DEF::GUILD_COMMON);
  Open(TabIndex::guild_rob_red_envelope);
  // The second name looks like rich text markup. It must appear letter for letter, for a player's
  // name must not be able to change how the line is drawn.
  sink().Inject(SCSentRedAllLog{{GuildRedLogItem{0, "逍遥子", 5, 1000}, GuildRedLogItem{1, "{r;1;假}", 0, 180}}});
  RunFrames(2);
  const std::vector<std::string> first = Records();
  ASSERT_EQ(first.size(), 2u);
  EXPECT_NE(first[0].find("逍遥子"), std::string::npos);
  EXPECT_NE(first[0].find("1000"), std::string::npos);
  EXPECT_NE(first[1].find("{r;1;假}"), std::string::npos) << "a name holding markup shows as text";
  sink().Inject(SCSentRedSingleLog{GuildRedLogItem{1, "无涯", 0, 50}});
  RunFrames(2);
  EXPECT_EQ(Records(), first) << "a single record waits for the next full list";

  // Opening the tab may have sent its own request, so the sink is emptied before the grab's
  // answers are judged.
  sink().ClearSent();
  sink().Inject(SCRobGuildEnvelopeResult{0});
  RunFrames(2);
  EXPECT_FALSE(view().play_eff.get());
  EXPECT_TRUE(Take<CSGetGuildRedEnvelopeInfo>().empty());
  // Result 1 is a successful grab: it plays the effect and asks once for the packet's new state.
  // Result 0 above did neither.
  sink().Inject(SCRobGuildEnvelopeResult{1});
  RunFrames(2);
  ASSERT_NE(view().play_eff.as<AnimateSprite>(), nullptr);
  EXPECT_EQ(view().play_eff.as<AnimateSprite>()->GetSheet(), ResPath::GetEffectUiAnimPath(916).path);
  EXPECT_EQ(Take<CSGetGuildRedEnvelopeInfo>().size(), 1u);
}

}  // namespace
