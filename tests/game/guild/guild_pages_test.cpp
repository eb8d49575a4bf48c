// The guild window's join list, creation window and events pages under the guild controller on
// the headless stage, with the shipped guild tables: the join rows (room by the level's member
// limit, a missing leader, empty filler rows without a button), the apply cooldown label, the
// creation's empty-name hint and the name sent as typed, and the events paging over nine pages.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <tuple>
#include <vector>

#include "../common_road/item_window_host.h"
#include "config/server/guild_tables.h"
#include "config/server/server_paths.h"
#include "config/text/text_tables.h"
#include "game/common/color_tables.h"
#include "game/common/view_def.h"
#include "game/guild/guild_create_view.h"
#include "game/guild/guild_ctrl.h"
#include "game/guild/guild_data.h"
#include "game/guild/guild_view.h"
#include "game/time/time_ctrl.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "runtime/ui/rich_text_util.h"
#include "platform/scene/widgets.h"
#include "protocol/guild_msg.h"
#include "runtime/models/other_data.h"
#include "runtime/time_service.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/ui_instance_mgr.h"

namespace {

// Fixture that runs the real controller and view with no server behind them. A test fills the
// model through data(), feeds answers in with sink().Inject and reads what the client sent from
// sink().Sent. Requests stay recorded until ClearSent, so a test that counts them clears first.
class GuildPagesTest : public ItemWindowHost {
 protected:
  static constexpr double kNow = 1'700'000'000;

  GuildPagesTest() {
    // The guild tables are registered and required before the controller exists, and the
    // destructor drops GuildConfig again, so each test loads its own copy.
    RegisterGuildTables(registry());
    EXPECT_TRUE(registry().Require(ServerModule(server_path::kGuildConfig)).is_loaded_mark());
    TimeService::Instance->SyncServerTime(kNow);
    // The opening day itself counts as day 1, so three full days back puts the server on day 4.
    other_->SetOpenServerTime(kNow - 3 * 86400);
    // The player's own id: a member record with role_id 7001 is the player's own row.
    role().SetAttr(OBJ_ATTR::ENTITY_ID, 7001);
    ctrl_ = std::make_unique<GuildCtrl>();
  }
  ~GuildPagesTest() override {
    // The controller goes first, while the guild configuration and the host's services still
    // exist. GuildConfig is a global, so without the reset it would carry over into the next test.
    ctrl_.reset();
    GuildConfig.reset();
  }
  GuildView& view() { return *ctrl_->GetView(); }
  GuildData& data() { return *ctrl_->data; }
  // Opens the window, on the given tab or on its default one, and runs five frames so that work
  // put off to later frames is done before a test reads widgets.
  void Open(std::optional<int> tab = std::nullopt) {
    view().Open(tab);
    RunFrames(5);
  }
  static GuildListItem Guild(int64_t id, const char* name, int level, int members, const char* leader) {
    GuildListItem g;
    g.guild_id = id;
    g.guild_name = name;
    g.guild_level = level;
    g.guild_member_num = members;
    g.leader_name = leader;
    return g;
  }
  // Looks a row's widget up by name and gives null for an unknown one. The row itself must not be
  // null.
  static Node* W(BaseRender* r, const char* name) {
    auto it = r->node_t_list.find(name);
    return it == r->node_t_list.end() ? nullptr : it->second.get();
  }
  static std::string Text(BaseRender* r, const char* name) {
    auto* l = dynamic_cast<Label*>(W(r, name));
    return l ? l->getString() : "<none>";
  }
  std::string WidgetText(const char* name) {
    auto* l = dynamic_cast<Label*>(view().GetWidget(name));
    return l ? l->getString() : "<none>";
  }
  static std::string G(const char* key) { return Language::Instance->TextAt({"Guild", key}); }
  // Takes the event pages requested since the last clearing and then clears the sink, so two calls
  // in a row never report the same request. The clearing covers requests of other kinds too, so
  // read those before calling this.
  std::vector<int> EventPagesSent() {
    std::vector<int> out;
    for (const auto& m : sink().Sent<CSGetGuildEvents>()) {
      EXPECT_EQ(m.page_item_count, 12);
      out.push_back(m.page_index);
    }
    sink().ClearSent();
    return out;
  }

  std::unique_ptr<OtherData> other_ = std::make_unique<OtherData>();
  std::unique_ptr<GuildCtrl> ctrl_;
};

TEST_F(GuildPagesTest, JoinRowsShowRoomByTheLevelsLimitAndFillTheViewWithEmptyRows) {
  // The limit comes from the shipped level table, so the test still holds when the table changes:
  // one guild sits exactly at the limit and the other one member below it.
  const int32_t max = GuildData::GetGuildLevelCfgBylevel(2)->maxMember;
  data().SetGuildList(0, 1, 1, {Guild(101, "满员会", 2, max, "甲"), Guild(102, "有空会", 2, max - 1, "")});
  Open();
  ListView* list = view().GetJoinList();
  ASSERT_NE(list, nullptr);
  ASSERT_GT(list->GetCount(), 2) << "empty rows fill the view";
  std::map<std::string, BaseRender*> by_name;
  // List items count from 1. Keying the rows by their shown name leaves the order to the rank
  // checks below, and if both names failed to show, the two keys would collapse into one and fail
  // the size check.
  for (int i = 1; i <= 2; ++i) by_name[Text(list->GetItemAt(i), "lbl_join_name")] = list->GetItemAt(i);
  ASSERT_EQ(by_name.size(), 2u);
  BaseRender* full = by_name.at("满员会");
  BaseRender* room = by_name.at("有空会");
  EXPECT_EQ(Text(full, "lbl_join_room"), G("GuildPeopleFull"));
  // One channel is enough to tell the two colours apart: red for the full guild here, green for
  // the one with room below.
  EXPECT_EQ(dynamic_cast<Label*>(W(full, "lbl_join_room"))->getTextColor().r, COLOR3B.COLOR_FF3934.r);
  EXPECT_EQ(Text(room, "lbl_join_room"), G("GuildPeopleUnder"));
  EXPECT_EQ(dynamic_cast<Label*>(W(room, "lbl_join_room"))->getTextColor().g, COLOR3B.COLOR_1CF21C.g);
  EXPECT_EQ(Text(room, "lbl_join_leader"), Language::Instance->TextAt({"Common", "NoPost"}));
  EXPECT_EQ(Text(full, "lbl_join_rank"), "1") << "ranked after the last page: more members first";
  EXPECT_EQ(Text(room, "lbl_join_rank"), "2");
  // The two guilds take rows 1 and 2, so row 3 is the first filler.
  BaseRender* filler = list->GetItemAt(3);
  ASSERT_NE(filler, nullptr);
  EXPECT_FALSE(W(filler, "btn_join_guild")->isVisible());
  EXPECT_EQ(Text(filler, "lbl_join_name"), "");

  sink().ClearSent();
  dynamic_cast<Widget*>(W(full, "btn_join_guild"))->simulateClick();
  const auto sent = sink().Sent<CSSubmitJoinGuildReq>();
  ASSERT_EQ(sent.size(), 1u) << "the client checks no room";
  EXPECT_EQ(sent[0].guild_id, 101);
  EXPECT_FALSE(view().GetWidget("lbl_next_leader_tip")->isVisible()) << "day 4";
}

// The case with a cooldown has to stay last, because the check after the loop lets time run past
// the end of that cooldown on the page it left open.
TEST_F(GuildPagesTest, TheApplyCooldownLabelCountsDownAndStops) {
  struct Case {
    int64_t apply_cd;
    bool shown;
  };
  // (apply_cd equal to the server time counts as barred: the model's test shows it.)
  for (const Case& c : {Case{0, false}, Case{3, true}}) {
    // The cooldown is passed as the server time at which it ends, not as a duration, and 0 means
    // none. The clock is read in each round, so the end lies three seconds ahead whatever time the
    // earlier frames took.
    const int64_t apply_cd = c.apply_cd ? static_cast<int64_t>(TimeService::Instance->GetServerTime()) + c.apply_cd : 0;
    data().SetGuildList(apply_cd, 1, 1, {Guild(101, "甲会", 1, 1, "甲")});
    // In the second round the window is already open, so the new list needs an explicit flush to
    // reach it. In the first round the same call comes before the window has been opened.
    view().Flush(TabIndex::guild_join_list, "all");
    Open();
    RunFrames(2);
    const std::string label = WidgetText("lbl_join_cd");
    EXPECT_EQ(!label.empty(), c.shown) << c.apply_cd;
    if (c.shown) {
      // rfind from position 0 is a prefix test. The remaining time after the prefix depends on the
      // clock and is left unchecked.
      EXPECT_EQ(label.rfind(G("LeaveGuildCD"), 0), 0u) << label;
    }
  }
  // The cooldown of three seconds ends while the page is open: the label empties.
  Advance(5);
  EXPECT_EQ(WidgetText("lbl_join_cd"), "");
}

TEST_F(GuildPagesTest, CreationSendsTheNameAsTypedOrFloatsTheHint) {
  Open();
  ASSERT_NE(view().GetWidget("btn_open_create_guild"), nullptr);
  dynamic_cast<Widget*>(view().GetWidget("btn_open_create_guild"))->simulateClick();
  RunFrames(4);
  GuildCreateView* create = ctrl_->GetCreateView();
  ASSERT_TRUE(create->IsOpen());
  EXPECT_EQ(dynamic_cast<Label*>(create->GetWidget("lbl_create_cost"))->getString(),
            std::to_string(GuildData::GetGuildCfg()->global.createYBExchange));
  auto* edit = dynamic_cast<EditBox*>(create->GetWidget("edit_create_name"));
  ASSERT_NE(edit, nullptr);
  // Drops hints left from opening the windows, so the count below covers only the click on create.
  TakeHints();
  sink().ClearSent();
  // Nothing has been typed yet, so this click must end in the hint and send no request.
  create->OnClickCreateGuild();
  EXPECT_TRUE(sink().Sent<CSCreateGuildReq>().empty());
  const auto hints = TakeHints();
  ASSERT_EQ(hints.size(), 1u);
  EXPECT_EQ(hints[0].second, G("NeedGuildName"));
  // The spaces around the name are deliberate: they must arrive in the request untrimmed.
  edit->setText(" 新会 ");
  create->OnClickCreateGuild();
  const auto sent = sink().Sent<CSCreateGuildReq>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(std::tuple(sent[0].cost_type, sent[0].guild_name), std::tuple(1, std::string(" 新会 ")));
  EXPECT_TRUE(create->IsOpen()) << "stays open after sending";
}

TEST_F(GuildPagesTest, EventsPageOverNinePages) {
  // The events, member and add-member tests all give the role a guild before opening their tab.
  role().SetAttr(OBJ_ATTR::ACTOR_GUILD_ID, 102);
  Open(TabIndex::guild_events);
  ASSERT_NE(view().GetEventsList(), nullptr);
  EXPECT_EQ(WidgetText("lbl_event_page"), "1 / 9");
  // Discards whatever opening the tab requested, so the lists below hold only what the button
  // clicks caused.
  EventPagesSent();
  // Argument 1 steps a page back and 2 a page forward.
  view().OnClickGuildEventBtn(1);
  EXPECT_TRUE(EventPagesSent().empty()) << "no page before the first";
  view().OnClickGuildEventBtn(2);
  view().OnClickGuildEventBtn(2);
  // Each step asks for the page it lands on: from page 1, two steps forward request 2 and then 3.
  EXPECT_EQ(EventPagesSent(), (std::vector<int>{2, 3}));
  EXPECT_EQ(WidgetText("lbl_event_page"), "3 / 9") << "at once";
  // An answer for another page redraws page 3's stored list, empty until it is answered.
  sink().Inject(SCGuildEventList{{GuildEventItem{"{wordcolor;ffff00;甲}加入了帮会", 1000}}, 2});
  RunFrames(3);
  EXPECT_EQ(view().GetEventsList()->GetCount(), 0);
  sink().Inject(SCGuildEventList{
      {GuildEventItem{"{wordcolor;ffff00;乙}离开了帮会", 1100}, GuildEventItem{"{onlyLink;点我;1}", 1200}}, 3});
  RunFrames(3);
  EXPECT_EQ(view().GetEventsList()->GetCount(), 2);
  // Six steps from page 3 reach page 9, the last one, and each of them sends its own request.
  for (int i = 0; i < 6; ++i) view().OnClickGuildEventBtn(2);
  EXPECT_EQ(EventPagesSent().size(), 6u);
  EXPECT_EQ(view().event_select_index, 9);
  view().OnClickGuildEventBtn(2);
  EXPECT_TRUE(EventPagesSent().empty()) << "no page after the ninth";
  view().Close();
  // The page index goes back when the closed view is released, which happens some time after
  // Close, so the clock has to move before the check.
  Advance(6);
  EXPECT_EQ(view().event_select_index, 1) << "the release goes back to page 1";
}

}  // namespace

namespace {

// The first half checks the state text without a window, the second half the list and its filter.
TEST_F(GuildPagesTest, MemberStatesAndTheOnlineFilter) {
  struct Case {
    int online;
    double offline_seconds;
    std::string expect;
  };
  const std::string day = G("Day"), hour = G("Hour");
  // The cases sit on the edges: ten days offline is shown as 7 days, the cap; exactly 3600 seconds
  // is already 1 hour; 59 minutes falls under the shortest text.
  const Case cases[] = {{1, 0, G("Online")},
                        {0, 10 * 86400, Language::Instance->Format("Guild", "OffLineTime", 7) + day},
                        {0, 3600, Language::Instance->Format("Guild", "OffLineTime", 1) + hour},
                        {0, 59 * 60, G("MinOffLineTime")}};
  for (const Case& c : cases) {
    GuildMemberInfo m;
    m.is_online = c.online;
    // Login times are in message time, so the offset is taken from the message clock. The cast
    // drops the fraction, which moves the login slightly earlier, so the 3600-second case cannot
    // slip below a full hour.
    m.login_time = static_cast<int64_t>(TimeService::Instance->GetServerMiniTime() - c.offline_seconds);
    EXPECT_EQ(GuildView::MemberStateText(m), c.expect) << c.offline_seconds;
  }

  role().SetAttr(OBJ_ATTR::ACTOR_GUILD_ID, 102);
  auto member = [](int64_t id, int online) {
    GuildMemberInfo m;
    m.role_id = id;
    m.obj_id = id;
    m.name = "成员" + std::to_string(id);
    m.is_online = online;
    return m;
  };
  // Two of the three members are online, the player among them, so the filter has to take the list
  // from 3 rows to 2.
  data().SetGuildMemberList({member(7001, 1), member(801, 0), member(802, 1)});
  Open(TabIndex::guild_member);
  ASSERT_NE(view().GetMemberList(), nullptr);
  view().Flush(TabIndex::guild_member, "all");
  RunFrames(2);
  EXPECT_EQ(view().GetMemberList()->GetCount(), 3);
  ASSERT_TRUE(view().GetCheckBoxList().count("show_online_member"));
  EXPECT_FALSE(view().GetCheckBoxList().at("show_online_member").status) << "off when loaded";
  view().OnClickSelectBoxHandler("show_online_member");
  RunFrames(2);
  ASSERT_EQ(view().GetMemberList()->GetCount(), 2);
  // Item numbers start at 1 while the data list is an ordinary vector, hence the i - 1.
  for (int i = 1; i <= 2; ++i)
    EXPECT_EQ(view().GetMemberList()->GetDataList()[static_cast<size_t>(i - 1)].AsObject<GuildMemberInfo>()->is_online, 1);
}

}  // namespace

namespace {

TEST_F(GuildPagesTest, TheAddMemberSearchSendsOnlyATypedNameAndShowsTheLastAnswer) {
  role().SetAttr(OBJ_ATTR::ACTOR_GUILD_ID, 102);
  Open(TabIndex::guild_add_member);
  ASSERT_NE(view().GetAddMemberList(), nullptr);
  auto* edit = dynamic_cast<EditBox*>(view().GetWidget("edit_search_member"));
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(edit->getPlaceHolder(), Language::Instance->TextAt({"Society", "EditBoxDefContent"}));
  sink().ClearSent();
  view().OnClickSearchMember();
  EXPECT_TRUE(sink().Sent<CSSearchGuildQualifiedPlayer>().empty()) << "an empty box sends nothing";
  edit->setText("丙");
  view().OnClickSearchMember();
  ASSERT_EQ(sink().Sent<CSSearchGuildQualifiedPlayer>().size(), 1u);
  EXPECT_EQ(sink().Sent<CSSearchGuildQualifiedPlayer>()[0].player_name, "丙");

  // Two answers arrive one after the other. The second must replace the first, not add to it,
  // which leaves one row.
  sink().Inject(SCQualifiedInvitePlayer{{GuildSearchMemberItem{"丙一", 40, 1}, GuildSearchMemberItem{"丙二", 41, 2}}});
  RunFrames(3);
  sink().Inject(SCQualifiedInvitePlayer{{GuildSearchMemberItem{"丙三", 42, 3}}});
  RunFrames(3);
  ListView* list = view().GetAddMemberList();
  ASSERT_EQ(list->GetCount(), 1) << "only the second answer";
  BaseRender* row = list->GetItemAt(1);
  EXPECT_EQ(Text(row, "lbl_found_name"), "丙三");
  EXPECT_EQ(Text(row, "lbl_found_prof"), Language::Instance->TextAt({"Common", "ProfName", 3}));
  sink().ClearSent();
  dynamic_cast<Widget*>(W(row, "btn_add_found"))->simulateClick();
  const auto sent = sink().Sent<CSInviteJoinGuildReq>();
  ASSERT_EQ(sent.size(), 1u);
  // The invitation identifies the found player by name; the object id goes out as 0.
  EXPECT_EQ(std::tuple(sent[0].obj_id, sent[0].role_name), std::tuple(int64_t{0}, std::string("丙三")));
}

}  // namespace

namespace {

// Event texts can carry links and buttons, which EventDisplayText turns into plain text before the
// parser sees them. The test joins the parsed runs and compares what a player would read.
TEST_F(GuildPagesTest, AnEventsLinksAndButtonsShowAsPlainText) {
  struct Case {
    const char* markup;
    std::string text;
  };
  // Only the caption survives from a link or button: the third case keeps 领取 and the text after
  // it, and drops the numbers around the caption.
  const Case cases[] = {{"{wordcolor;ffff00;甲}加入了帮会", "甲加入了帮会"},
                        {"{onlyLink;点我;1}", "点我"},
                        {"{btn;1;领取;2;3}看", "领取看"}};
  for (const Case& c : cases) {
    std::string shown;
    for (const RichRun& run : RichTextUtil::Parse(GuildView::EventDisplayText(c.markup), kWhite3B)) {
      EXPECT_NE(run.kind, RichRun::Kind::Link) << c.markup;
      EXPECT_NE(run.kind, RichRun::Kind::Button) << c.markup;
      shown += run.text;
    }
    EXPECT_EQ(shown, c.text) << c.markup;
  }
  // The colours stay.
  const auto runs = RichTextUtil::Parse(GuildView::EventDisplayText("{wordcolor;ffff00;甲}"), kWhite3B);
  // A single run remains, and its colour ffff00 comes out as 255, 255, 0 instead of the white
  // default.
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].color, (Color3B{255, 255, 0}));
}

}  // namespace

namespace {

// A click on another member's row opens the shared menu with the entries the role's post
// allows; the own row and a row without its object id or name open nothing.
TEST_F(GuildPagesTest, TheMemberMenuFollowsThePlayersPost) {
  // The opener below keeps a reference to this list. It is declared before the manager that holds
  // the opener, so it is destroyed after it.
  std::vector<std::vector<int>> menus;
  UiInstanceMgr overlays;
  overlays.SetCustomMenuOpener(
      [&menus](const std::vector<int>& entries, const ViewValue& record) {
        EXPECT_NE(record.AsObject<GuildMemberInfo>(), nullptr) << "the member record goes along";
        menus.push_back(entries);
      });
  role().SetAttr(OBJ_ATTR::ACTOR_GUILD_ID, 102);
  auto member = [](int64_t id, int64_t obj_id, const char* name, int position) {
    GuildMemberInfo m;
    m.role_id = id;
    m.obj_id = obj_id;
    m.name = name;
    m.is_online = 1;
    m.position = position;
    return m;
  };
  // Only the first member can open a menu. Each of the others fails exactly one condition: the
  // player's own id, an object id of 0, an empty name.
  data().SetGuildMemberList({member(801, 801, "甲", 3), member(7001, 7001, "我", 2), member(802, 0, "乙", 2),
                             member(803, 803, "", 2)});
  Open(TabIndex::guild_member);
  ListView* list = view().GetMemberList();
  ASSERT_NE(list, nullptr);
  view().Flush(TabIndex::guild_member, "all");
  RunFrames(2);
  // Exactly four rows also means no row without a member behind it, so looking for an empty name
  // further down can only find the nameless member.
  ASSERT_EQ(list->GetCount(), 4);
  // Finds a row by the name it shows, so the test does not depend on how the list sorts its
  // members.
  auto row_of = [&](const char* name) -> BaseRender* {
    for (int i = 1; i <= list->GetCount(); ++i)
      if (BaseRender* r = list->GetItemAt(i); r && Text(r, "lbl_member_name") == name) return r;
    return nullptr;
  };
  BaseRender* other = row_of("甲");
  ASSERT_NE(other, nullptr);
  // The post's colour: from post 3 up it stands out.
  const auto post_color = [&](BaseRender* r) { return dynamic_cast<Label*>(W(r, "lbl_member_post"))->getTextColor(); };
  EXPECT_EQ(post_color(other), (Color4B{0x01, 0xaf, 0xff, 255}));
  EXPECT_EQ(post_color(row_of("我")), (Color4B{0x3c, 0xff, 0xb8, 255}));

  struct Case {
    int64_t mask;
    std::vector<int> entries;
  };
  // Each higher post keeps the entries of the one below and adds one at the end.
  const Case cases[] = {{SOCIAL_MASK_DEF::GUILD_COMMON, {0, 3}},
                        {SOCIAL_MASK_DEF::GUILD_ASSIST_LEADER, {0, 3, 35}},
                        {SOCIAL_MASK_DEF::GUILD_LEADER, {0, 3, 35, 36}}};
  for (const Case& c : cases) {
    // The list is not flushed after the change, so the click itself has to work from the current
    // post and not from one remembered when the row was drawn.
    role().SetAttr(OBJ_ATTR::ACTOR_SOCIAL_MASK, c.mask);
    menus.clear();
    other->GetView()->simulateClick();
    ASSERT_EQ(menus.size(), 1u) << c.mask;
    EXPECT_EQ(menus[0], c.entries) << c.mask;
  }
  // The role still has the leader's mask from the last case, the one with the longest menu, so an
  // empty result here comes from the rows and not from a lack of rights.
  menus.clear();
  for (BaseRender* r : {row_of("我"), row_of("乙"), row_of("")}) {
    ASSERT_NE(r, nullptr);
    r->GetView()->simulateClick();
  }
  EXPECT_TRUE(menus.empty()) << "the own row, a row without its object id and one without a name";
}

// The date line breaks the event time down in the server's zone, not the machine's.
TEST_F(GuildPagesTest, TheEventDateLineIsOnTheServersCalendar) {
  const char* old_tz = std::getenv("TZ");
  // The value is copied because setenv may invalidate the pointer getenv returned. Afterwards
  // old_tz only tells whether the variable was set at all.
  const std::string saved = old_tz ? old_tz : "";
  // The machine is put on UTC and the server five hours west, so a breakdown in the machine's zone
  // would show March 1, 02:30 and fail. tzset makes the C library take up the new value.
  setenv("TZ", "UTC0", 1);
  tzset();
  const int zone = TimeService::Instance->ServerZoneOffset();
  TimeService::Instance->SetServerZoneOffset(-5 * 3600);
  role().SetAttr(OBJ_ATTR::ACTOR_GUILD_ID, 102);
  Open(TabIndex::guild_events);
  ASSERT_NE(view().GetEventsList(), nullptr);
  // 2024-03-01 02:30 UTC is 2024-02-29 21:30 five hours west.
  const double when = 1709260200;
  // Events carry message time, so the Unix time of message time 0 is subtracted from the wanted
  // moment.
  const auto mini = static_cast<int64_t>(when - TimeCtrl::GetTimeStampByMiniTime(0));
  // The answer is for page 1, the page the tab shows after opening; an answer for another page
  // would not be drawn.
  sink().Inject(SCGuildEventList{{GuildEventItem{"甲加入了帮会", mini}}, 1});
  RunFrames(3);
  ASSERT_EQ(view().GetEventsList()->GetCount(), 1);
  auto* date = dynamic_cast<RichText*>(W(view().GetEventsList()->GetItemAt(1), "rich_event_time"));
  ASSERT_NE(date, nullptr);
  std::string shown;
  // The rich text is split into elements, so their texts are joined before the comparison.
  for (const RichElement& e : date->getElements()) shown += e.text;
  EXPECT_EQ(shown, Language::Instance->Format("Guild", "EventsTime", 2024, 2, 29, 21, 30));
  TimeService::Instance->SetServerZoneOffset(zone);
  // A variable that was not set before is removed, since an empty TZ is not the same as none. The
  // second tzset puts the old zone back into effect for later tests.
  if (old_tz) setenv("TZ", saved.c_str(), 1);
  else unsetenv("TZ");
  tzset();
}

}  // namespace
