// The guild controller's message handlers on the headless host with the message sink: every
// guild message reaches its handler, which writes the model before it notifies (a recorder under
// the guild window's name reads the model at flush time); paged lists, the ranking and the
// refusal setting. The senders are in guild_ctrl_send_test.cpp; the sign-in, the membership
// reactions, the reminders, the queue alerts and the teardown in guild_ctrl_flow_test.cpp.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/common/view_def.h"
#include "game/guild/guild_activity_left_view.h"
#include "game/guild/guild_data.h"
#include "game/setting/setting_data.h"
#include "guild_ctrl_host.h"
#include "protocol/guild_msg.h"
#include "runtime/models/role_data.h"

namespace {

// Injects server messages one at a time and compares what each causes: the flushes under the guild
// window's name, the requests sent in reply and the value left in the model. The recorder reads
// the model during the flush, which is how a handler that notifies before it writes is caught. The
// rows of the large table share one model and run in order, so a later row starts from what
// earlier ones left. The second test covers what depends on several messages, on an open window or
// on a setting.
GuildMemberInfo Member(int64_t role_id, int32_t online = 1) {
  GuildMemberInfo m;
  m.role_id = role_id;
  m.is_online = online;
  m.position = SOCIAL_MASK_DEF::GUILD_COMMON;
  return m;
}

// Signed model values convert to size_t on the way in, so it suits the non-negative numbers used
// here; a negative one would print as a huge number.
std::string Str(size_t n) { return std::to_string(n); }

// Row order matters. The member rows, for example, start with roles 1, 7001 and 2; the removal
// drops 1, the state change puts 2 online as leader and so at index 0, the post change rewrites
// that same entry, and the expulsion leaves no one but the main role. Moving or removing one of
// them changes what the next ones must expect.
TEST_F(GuildCtrlTest, EveryHandlerWritesTheModelThenNotifiesInItsOrder) {
  // What the rows read from the model, at flush time and after the handler.
  struct Row {
    const char* what;
    std::function<void()> deliver;
    // Compared in full and in order; an empty list asserts that the window is not notified at all.
    std::vector<std::string> flushes;  // "tab:key[=value]" in order
    std::vector<std::string> sent;     // request class names in order
    // May be empty, for rows with nothing to read back. Such rows keep expect_state as "", which
    // is also what the recorder then logs at each flush.
    std::function<std::string()> state;
    std::string expect_state;
  };
  SCCurServerGuildList page;
  page.max_page_num = 1;
  // Page 1 of 1 is already the last page, so this one message both fills the list and ranks it,
  // giving "2/1" for the size and the first rank.
  page.cur_page_index = 1;
  page.list = {GuildListItem{101, "甲"}, GuildListItem{102, "乙"}};
  SCGuildArrayList upgrade{};
  // Type 2 announces an upgrade and flushes array_upgrade ahead of tab 13; type 1 flushes tab 13
  // alone.
  upgrade.type = 2;
  upgrade.guild_array_level_list = {1, 1, 1, 1, 1, 1};
  upgrade.guild_con = 9;
  SCGuildArrayList levels = upgrade;
  levels.type = 1;
  // Differs from the 9 of the upgrade row before it, so the formation row cannot pass on a value
  // left over from there.
  levels.guild_con = 10;
  SCGuildStorageItem depot;
  depot.item_list = {MsgItemRecord{}, MsgItemRecord{}};
  // The lambdas hold page, depot, upgrade and levels by reference, so these must be declared first
  // and stay unchanged until the loop has run.
  const std::vector<Row> rows = {
      {"guild record", [&] { Deliver(SCGuildDetailedInfo{GuildInfo{.guild_name = "甲"}, 1}); },
       {"3:all", "5:all", "7:all", "11:all"}, {}, [&] { return data().GetGuildName(); }, "甲"},
      {"guild record changed", [&] { Deliver(SCUpdateGuildInfo{}); }, {}, {"CSGetGuildDetailedInfoReq"}, {}, ""},
      {"creation result ignored", [&] { Deliver(SCCreateGuildResult{1}); }, {}, {}, {}, ""},
      {"guild list, last page", [&] { Deliver(page); }, {"1:all", "6:all"}, {},
       [&] { return Str(data().GetGuildList().size()) + "/" + Str(data().GetGuildList()[0].guild_rank); }, "2/1"},
      {"guild list changed", [&] { Deliver(SCGuildListUpdate{}); }, {}, {"CSGetGuildList"}, {}, ""},
      {"wars", [&] { Deliver(SCOnWarGuildList{{GuildWarItem{"乙", 2, 30}}}); }, {"6:all"}, {},
       [&] { return Str(data().GetGuildList()[0].war_left_time); }, "30"},  // 乙 ranks first by id
      {"title result ignored", [&] { Deliver(SCGuildTitleResult{}); }, {}, {}, {}, ""},
      {"members", [&] { Deliver(SCGuildMemberList{{Member(1), Member(7001), Member(2, 0)}}); }, {"4:all"}, {},
       [&] { return Str(data().GetGuildMemberListWithoutMe().size()); }, "2"},
      {"member edit: removal", [&] { Deliver(SCEditGuildMemberInfo{2, Member(1)}); }, {"4:all", "11:all"}, {},
       [&] { return Str(data().GetGuildMemberList().size()); }, "2"},
      {"member state", [&] { Deliver(SCGuildMemberInfoChange{2, 1, 70, 5, SOCIAL_MASK_DEF::GUILD_LEADER}); },
       {"4:all"}, {}, [&] { return Str(data().GetGuildMemberList()[0].role_id); }, "2"},
      {"member post", [&] { Deliver(SCGuildPositionChange{2, SOCIAL_MASK_DEF::GUILD_ASSIST_LEADER}); }, {"4:all"},
       {}, [&] { return Str(data().GetGuildMemberList()[0].position); }, "4"},
      {"expelled member", [&] { Deliver(SCFireSomeMemberResult{2}); }, {"4:all"}, {},
       [&] { return Str(data().GetGuildMemberListWithoutMe().size()); }, "0"},
      {"expelled unknown member", [&] { Deliver(SCFireSomeMemberResult{99}); }, {}, {}, {}, ""},
      {"join requests", [&] { Deliver(SCJoinGuildReqList{{GuildJoinReqItem{}, GuildJoinReqItem{}}}); }, {"11:all"}, {},
       [&] { return Str(data().GetJoinReqList().size()); }, "2"},
      {"somebody asks to join", [&] { Deliver(SCFeedbackSomebodyReqJoinGuild{}); }, {}, {"CSJoinGuildReqInfo"}, {}, ""},
      {"recruiting", [&] { Deliver(SCJoinHandleResult{1, 5000}); }, {"11:all"}, {},
       [&] { return Str(static_cast<size_t>(data().GetRecruit().need_power)); }, "5000"},
      {"found players", [&] { Deliver(SCQualifiedInvitePlayer{{GuildSearchMemberItem{"丙", 1, 1}}}); }, {"12:all"},
       {}, [&] { return Str(data().GetSearchMemberList().size()); }, "1"},
      {"invitation", [&] { Deliver(SCJoinGuildInvite{101, 5, "甲", "丁", 3, 50}); }, {}, {}, {}, ""},
      {"alliance request", [&] { Deliver(SCGuildLeagueReq{101, 5, "甲", "丁", 3, 50}); }, {}, {}, {}, ""},
      {"member call", [&] { Deliver(SCOpenCallGuildMember{1, "丁", 2, "主城", 10, 20}); }, {}, {}, {}, ""},
      {"events", [&] { Deliver(SCGuildEventList{{GuildEventItem{"e", 1}}, 2}); }, {"9:all"}, {},
       [&] { return Str(data().GetEventsList(2) ? data().GetEventsList(2)->size() : 0); }, "1"},
      {"red envelope", [&] { Deliver(SCGuildRedEnvelopeInfo{"丁", 2, 100, 77}); }, {"10:all"}, {},
       [&] { return Str(data().GetRedEnvelopeInfo().left_num); }, "2"},
      {"envelope taken", [&] { Deliver(SCRobGuildEnvelopeResult{1}); }, {"0:red_envolope_suc"},
       {"CSGetGuildRedEnvelopeInfo"}, {}, ""},
      {"envelope not taken", [&] { Deliver(SCRobGuildEnvelopeResult{0}); }, {}, {}, {}, ""},
      {"one envelope log", [&] { Deliver(SCSentRedSingleLog{}); }, {"10:all"}, {}, {}, ""},
      {"envelope logs", [&] { Deliver(SCSentRedAllLog{{GuildRedLogItem{}}}); }, {"10:all"}, {},
       [&] { return Str(data().GetEnvelopeRecordList().size()); }, "1"},
      {"depot", [&] { Deliver(depot); }, {"7:all"}, {"CSGetGuildArray"},
       [&] { return Str(data().GetStorageList().size()); }, "2"},
      {"depot changed", [&] { Deliver(SCMoveToGuildStorageFromBag{}); }, {}, {"CSGetGuildStorageList"}, {}, ""},
      {"clearing", [&] { Deliver(SCGetGuildStorageClear{60}); }, {"7:all"}, {},
       [&] { return Str(data().GetClearId()); }, "60"},
      {"donation value ignored", [&] { Deliver(SCGuildDonateVal{}); }, {}, {}, {}, ""},
      {"today's donations: no flush", [&] { Deliver(SCTodayMyDonateCount{30, 200000, 300}); }, {}, {},
       [&] { return Str(data().GetGuildGxDataList() ? data().GetGuildGxDataList()->size() : 0); }, "2"},
      {"formation upgrade", [&] { Deliver(upgrade); }, {"0:array_upgrade", "13:all"}, {},
       [&] { return Str(data().GetGuildCon()); }, "9"},
      {"formation", [&] { Deliver(levels); }, {"13:all"}, {}, [&] { return Str(data().GetGuildCon()); }, "10"},
      {"activities", [&] { Deliver(SCGuildActivityInfo{{GuildActivityItem{1, 1}}}); }, {}, {}, {}, ""},
      {"boss count", [&] { Deliver(SCGuildBossCount{3}); }, {"8:all=OnGuildBossCount"}, {},
       [&] { return Str(data().GetGuildBossFuBenCount()); }, "3"},
      {"boss ranking, window closed", [&] { Deliver(SCGuildBossRankInfo{1, 2, 300, {}}); }, {}, {}, {}, ""},
      {"boss result", [&] { Deliver(SCGuildBossChallengeInfo{1, 4, 777, {}}); }, {}, {}, {}, ""},
      {"boss time left", [&] { Deliver(SCGuildBossActState{50}); }, {}, {}, {}, ""},
      {"pao-dian gains", [&] { Deliver(SCGuildPaoDianInfo{1200, 30}); }, {}, {}, {}, ""},
      {"pao-dian time left", [&] { Deliver(SCGuildPaoDianState{40}); }, {}, {}, {}, ""},
      {"voice answer", [&] { Deliver(SCGuildSpeechResult{2, 1}); }, {}, {}, {}, ""},
      {"guild dungeon entered", [&] { Deliver(SCGEnterFubenReq{}); }, {}, {}, {}, ""},
  };
  // Declared before the recorder, whose callback refers to it, so it is still alive when the
  // recorder is destroyed. It is tested before use because calling an empty std::function throws.
  std::function<std::string()> state;
  FlushRecorder window(ViewName::Guild, [&] { return state ? state() : ""; });
  // Clears the requests sent during set-up, which would otherwise count against the first row.
  TakeSent();
  for (const Row& r : rows) {
    window.flushes.clear();
    window.states.clear();
    // Must be set before the delivery: the flush happens inside it and has to read this row's
    // value, not the previous one's.
    state = r.state;
    r.deliver();
    EXPECT_EQ(window.flushes, r.flushes) << r.what;
    EXPECT_EQ(TakeSent(), r.sent) << r.what;
    // Each flush must have seen the final value already. In the boss count row a handler that
    // flushed first would have logged the old count instead of 3.
    for (const std::string& s : window.states) EXPECT_EQ(s, r.expect_state) << r.what << ": notified before writing";
    if (r.state) {
      // Read again after the handler, which also covers rows that write the model without a flush,
      // such as today's donations.
      EXPECT_EQ(r.state(), r.expect_state) << r.what;
    }
  }
  // What the rows without a flush left in the model.
  EXPECT_EQ(data().GetGuildInviteList().size(), 1u);
  EXPECT_EQ(data().GetGuildLeagueList().size(), 1u);
  EXPECT_EQ(data().GetCallGuildMemberList().size(), 1u);
  EXPECT_TRUE(data().GetGuildActivityIsOpenByType(1));
  // The ranking is stored under its type even though the closed window was not notified.
  EXPECT_EQ(data().GetGuildActivityRankInfo(1).damge, 300);
  EXPECT_EQ(data().GetGuildBossChallengeInfo().damge, 777);
  EXPECT_EQ(data().guild_boss_rest_time, 50);
  // The int64_t braces give the expected pair the same element types as the model's pair.
  EXPECT_EQ(data().GetGuildPaoDianInfo(), std::make_pair(int64_t{1200}, int64_t{30}));
  EXPECT_EQ(data().guild_pd_rest_time, 40);
  EXPECT_EQ(data().GetSpeechData().type, 2);
  EXPECT_EQ(data().GetGuildInfo().today_donate_val, 30);
  // The message brought 300 for the first donation row; at 100 a time that makes 3 uses.
  EXPECT_EQ(data().GetGuildGxDataList()->at(0).useTimes, 3.0);
}

// One recorder serves the whole test, and its flushes are cleared by hand where a new check
// begins. It gets no state function, as just the flushes matter here.
TEST_F(GuildCtrlTest, PagedListsRankingPanelAndTheRefusalSetting) {
  FlushRecorder window(ViewName::Guild, {});
  // Three pages: one flush of the two tabs, after page 3.
  for (int p = 1; p <= 3; ++p) {
    SCCurServerGuildList page;
    page.cur_page_index = p;
    page.max_page_num = 3;
    page.list = {GuildListItem{100 + p}};
    Deliver(page);
    // The flushes add up over the loop: none after pages 1 and 2, then two in total, one for each
    // tab.
    EXPECT_EQ(window.flushes.size(), p < 3 ? 0u : 2u) << "page " << p;
  }
  // The ranking reaches the window only while it is open, the side panel only while open.
  window.flushes.clear();
  // Set directly, since the controller learns through IsOpen whether the window is up. The same
  // kind of message caused no flush in the table above, where the recorder stayed closed.
  window.open = true;
  Deliver(SCGuildBossRankInfo{2, 1, 10, {}});
  EXPECT_EQ(window.flushes, (std::vector<std::string>{"8:all"}));
  EXPECT_FALSE(ctrl_->GetActivityLeftView()->IsPageBuilt(2)) << "the panel is closed";
  // With the refusal setting on, an invitation leaves nothing.
  SettingData::Instance->SetCheckBoxState(CHECK_BOX_TYPE::REFUSE_GUILD_INVITE, true);
  // The same invitation as in the table above, where it left one queued record.
  Deliver(SCJoinGuildInvite{101, 5, "甲", "丁", 3, 50});
  EXPECT_TRUE(data().GetGuildInviteList().empty());
  // A formation message of more than six levels keeps the first six.
  Deliver(SCGuildArrayList{1, {1, 2, 3, 4, 5, 6, 7}, 0});
  // Seven levels arrive and six are kept.
  EXPECT_EQ(data().GetGuildArrayLevelList().size(), 6u);
}

}  // namespace
