/*
 * Loads server records into LoginServerList and checks the groups, labels, default server and
 * reconnect address that come out. Each LoadServerList call takes its records, channel settings
 * and stored choices from one LoadServerListArgs and replaces the previous result.
 * UpdateDefaultServerLayoutView then picks the default server, and OnFlushRecommond fills the
 * recommended and last-login buttons, which must happen before a button can select anything. The
 * label and image functions are free functions tested on records directly.
 */
#include <gtest/gtest.h>

#include "game/login/server_list_data.h"
#include "game/login/login_controller.h"
#include "game/login/server_list_item.h"
#include "support/test_host.h"
#include "support/text_tables_host.h"

namespace {

// An empty name becomes "S" plus the id. The port is 7000 plus the id, so a reconnect test can
// tell from port 7002 that server 2 was chosen.
ServerRecord Server(int id, int key_id, std::string name = "") {
  ServerRecord r;
  r.id = id;
  r.key_id = key_id;
  r.name = name.empty() ? "S" + std::to_string(id) : name;
  r.ip = "127.0.0.1";
  r.port = 7000 + id;
  return r;
}

// Ordinary servers with ids and key ids 1..n.
std::shared_ptr<ServerInfo> Servers(int n) {
  auto info = std::make_shared<ServerInfo>();
  for (int i = 1; i <= n; ++i) info->server_list.push_back(Server(i, i));
  return info;
}

// A group holds plain pointers, so it can be read only while the records behind it exist.
std::vector<int> Keys(const ServerGroup& g) {
  std::vector<int> out;
  for (const ServerRecord* r : g) out.push_back(r->key_id);
  return out;
}

std::vector<int> Range(int hi, int lo) {
  std::vector<int> out;
  for (int i = hi; i >= lo; --i) out.push_back(i);
  return out;
}

LoadServerListArgs Args(std::shared_ptr<ServerInfo> info) {
  LoadServerListArgs a;
  a.info = std::move(info);
  return a;
}

class ServerListTest : public TestHost {
 protected:
  TextTablesHost texts;
  LoginServerList list;
};

TEST_F(ServerListTest, FlatGroupsRunNewestFirstWithTestServersLast) {
  auto info = Servers(25);
  // Key ids 3 and 7 are also used by ordinary servers, so it is the ids from 2000 up that put
  // these two in a group of their own.
  info->server_list.push_back(Server(2000, 3));
  info->server_list.push_back(Server(2001, 7));
  list.LoadServerList(Args(info));
  const auto& groups = list.GetSecSeverListData();
  ASSERT_EQ(groups.size(), 4u);
  // Groups of ten are counted from key id 1 upwards, so the short group is the newest, 21 to 25,
  // and not the oldest.
  EXPECT_EQ(Keys(groups[0]), Range(25, 21));
  EXPECT_EQ(Keys(groups[1]), Range(20, 11));
  EXPECT_EQ(Keys(groups[2]), Range(10, 1));
  EXPECT_EQ(Keys(groups[3]), (std::vector<int>{7, 3}));
  // The lookup by number counts from 1 and gives null past the end; there are four groups, so 5 is
  // the first missing one.
  EXPECT_EQ(list.GetSecSeverListData(5), nullptr);

  // The group size of the channel kit replaces the default.
  auto args = Args(Servers(25));
  // With 20 to a group, 25 servers split into 21 to 25 and 1 to 20.
  args.sdk.login_server_group = 20;
  list.LoadServerList(args);
  ASSERT_EQ(list.GetSecSeverListData().size(), 2u);
  EXPECT_EQ(Keys(*list.GetSecSeverListData(1)), Range(25, 21));
}

TEST_F(ServerListTest, AccordionHasRowTwoBeforeRowOneAndHidesOldRowFromNewPlayers) {
  auto args = Args(Servers(23));
  args.sdk.use_accordion = true;
  // The accordion settings are optional, so they need a value before their fields can be set.
  args.sdk.accordion = AccordionServerArgs{};
  // Key ids up to 10 go to row 1 and the rest to row 2. Each row is then cut into fives from its
  // own start, so row 2 holds 11 to 15, 16 to 20 and the short 21 to 23.
  args.sdk.accordion->nStartIndex = 10;
  args.sdk.accordion->smallGroupNum = 5;
  list.LoadServerList(args);
  const auto& rows = list.GetSecSeverListDataByAccordion();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].nGroupIndex, 2);
  ASSERT_EQ(rows[0].child.size(), 3u);
  EXPECT_EQ(Keys(rows[0].child[0].servers), Range(23, 21));
  EXPECT_EQ(Keys(rows[0].child[1].servers), Range(20, 16));
  EXPECT_EQ(Keys(rows[0].child[2].servers), Range(15, 11));
  EXPECT_EQ(rows[0].child[2].nGroupIndex, 2);
  EXPECT_EQ(rows[1].nGroupIndex, 1);
  ASSERT_EQ(rows[1].child.size(), 2u);
  EXPECT_EQ(Keys(rows[1].child[0].servers), Range(10, 6));
  EXPECT_EQ(Keys(rows[1].child[1].servers), Range(5, 1));
  // The first argument is the position in the list and not nGroupIndex: position 2 holds the row
  // numbered 1. The second is the child, also from 1.
  EXPECT_EQ(Keys(*list.GetSecSeverListDataByAccordion(2, 1)), Range(10, 6));
  EXPECT_EQ(AccordionGroupLabel(rows[0].child[2].servers, 2, list.sdk()), "1-5服");  // less nStartIndex

  // A new player on a channel that hides the old servers: row 2 alone, and a last server in
  // the hidden range moves past it.
  args.sdk.accordion->nIsHideOldBigServer = 1;
  args.is_new_player = 1;
  args.stored_server = int64_t{4};
  list.LoadServerList(args);
  ASSERT_EQ(list.GetSecSeverListDataByAccordion().size(), 1u);
  EXPECT_EQ(list.GetSecSeverListDataByAccordion()[0].nGroupIndex, 2);
  const ServerRecord* def = list.UpdateDefaultServerLayoutView();
  // The hidden range ends at nStartIndex, 10, so 11 is the first server past it.
  EXPECT_EQ(list.server_info().last_server, 11);
  ASSERT_NE(def, nullptr);
  EXPECT_EQ(def->id, 23);  // the found server 4 is hidden, so the list's last entry is taken
  list.OnFlushRecommond();
  EXPECT_EQ(list.last_server_data()->id, 11);

  // nStartIndex not below the count: one row only.
  args.sdk.accordion->nStartIndex = 0;
  args.is_new_player = 0;
  list.LoadServerList(args);
  ASSERT_EQ(list.GetSecSeverListDataByAccordion().size(), 1u);
  EXPECT_EQ(list.GetSecSeverListDataByAccordion()[0].nGroupIndex, 1);
}

TEST_F(ServerListTest, FilterByFlagAndOffsetUnlessTestAccount) {
  // A flag of 4 or an id at or below the offset drops the server, and the test account type
  // overrides both.
  struct Case {
    int flag;
    int id;
    int64_t offset;
    int account_type;
    bool listed;
  } cases[] = {
      {4, 50, 0, 0, false},
      {4, 50, 0, LoginServerList::kTestAccountType, true},
      {0, 30, 30, 0, false},  // id not above the offset
      {0, 31, 30, 0, true},
      {0, 30, 30, LoginServerList::kTestAccountType, true},
      {0, 30, 1500, 0, true},  // an offset of 1500 or more filters nothing
  };
  for (const Case& c : cases) {
    auto info = std::make_shared<ServerInfo>();
    info->server_offset = c.offset;
    ServerRecord r = Server(c.id, c.id);
    r.flag = c.flag;
    info->server_list.push_back(r);
    auto args = Args(info);
    args.plat_account_type = c.account_type;
    list.LoadServerList(args);
    // The filter shortens the stored server list itself, and a list left empty yields no group at
    // all, not an empty one.
    EXPECT_EQ(list.server_info().server_list.size(), c.listed ? 1u : 0u) << c.flag << " " << c.id;
    EXPECT_EQ(list.GetSecSeverListData().size(), c.listed ? 1u : 0u);
  }
}

TEST_F(ServerListTest, CellLabelsShowTheShiftedNumber) {
  // 1502 loses 1500 and shows as 2, while 1500 and 2003 stay whole and 2000 shows the name alone.
  // An offset of 30 turns 45 into 15 but leaves 25, which is below it; an offset of 1600 is
  // ignored. show_server_id takes the id's place, so 1503 shows as 3.
  struct Case {
    int id;
    std::optional<int> show;
    int64_t offset;
    std::string label;
  } cases[] = {
      {1502, {}, 0, "2服-N"},      {1500, {}, 0, "1500服-N"}, {2000, {}, 0, "N"},
      {2003, {}, 0, "2003服-N"},   {45, {}, 30, "15服-N"},    {25, {}, 30, "25服-N"},
      {7, 1503, 0, "3服-N"},       {45, {}, 1600, "45服-N"},
  };
  ServerListSdkArgs sdk;
  for (const Case& c : cases) {
    ServerRecord r = Server(c.id, c.id, "N");
    r.show_server_id = c.show;
    EXPECT_EQ(ServerCellLabel(r, sdk, c.offset), c.label) << c.id;
  }
  sdk.accordion = AccordionServerArgs{};
  sdk.accordion->nIsHideServerId = 1;
  EXPECT_EQ(ServerCellLabel(Server(5, 5, "N"), sdk, 0), "N");
  EXPECT_EQ(ServerButtonLabel(Server(5, 5, "N"), sdk), "N");
}

TEST_F(ServerListTest, GroupLabels) {
  list.LoadServerList(Args(Servers(25)));
  // These settings go only to the label functions. The groups were loaded with the default size,
  // and changing the fields below does not regroup them.
  ServerListSdkArgs sdk;
  EXPECT_EQ(ServerGroupRowLabel(*list.GetSecSeverListData(1), sdk, 0), "21-25服");
  EXPECT_EQ(ServerGroupRowLabel(*list.GetSecSeverListData(2), sdk, 0), "11-20服");
  sdk.login_server_group = 10;
  // With ten servers to a zone, 21 to 25 are numbers 1 to 5 of zone 3, and 11 to 20 are 1 to 10 of
  // zone 2.
  sdk.group_names = std::map<int, std::string>{{2, "二区"}, {3, "三区"}};
  EXPECT_EQ(ServerGroupRowLabel(*list.GetSecSeverListData(1), sdk, 0), "三区1-5服");
  EXPECT_EQ(ServerGroupRowLabel(*list.GetSecSeverListData(2), sdk, 0), "二区1-10服");
  EXPECT_EQ(ServerGroupRowLabel(*list.GetSecSeverListData(3), sdk, 0), "1-10服");  // zone 1 has no name
  // A group size of 0 numbers no zones (and divides nothing).
  sdk.login_server_group = 0;
  EXPECT_EQ(ServerGroupRowLabel(*list.GetSecSeverListData(1), sdk, 0), "21-25服");

  ServerRecord one = Server(9, 9), test = Server(2005, 1);
  // A group of one shows a single number and no range.
  EXPECT_EQ(ServerGroupRowLabel({&one}, ServerListSdkArgs{}, 0), "9服");
  EXPECT_EQ(ServerGroupRowLabel({&test}, ServerListSdkArgs{}, 0), "测试服");

  ServerListSdkArgs acc;
  acc.accordion = AccordionServerArgs{};
  acc.accordion->tGroupName = {{2, "新区"}};
  // The head is a prefix for the groups inside a row, separate from the row's own name. Row 1 has
  // no name here and gets the fallback text.
  acc.accordion->tGroupNameHead = {{2, "新"}};
  EXPECT_EQ(AccordionTopRowLabel(2, acc), "新区");
  EXPECT_EQ(AccordionTopRowLabel(1, acc), "未知区");
  EXPECT_TRUE(AccordionTopRowMarked(2));
  EXPECT_FALSE(AccordionTopRowMarked(1));
  EXPECT_EQ(AccordionGroupLabel({&one}, 2, acc), "新9服");
}

TEST_F(ServerListTest, StatusImages) {
  EXPECT_EQ(ServerStatusFlagImage(ServerStatus::pauseServer), ServerStatusFlagImage(ServerStatus::TestServer));
  EXPECT_EQ(ServerStatusFlagImage(ServerStatus::pauseServer), "res/xui/f_login/img_018.png");
  EXPECT_EQ(ServerStatusFlagImage(ServerStatus::HotServer), "res/xui/f_login/img_004.png");
  EXPECT_EQ(ServerStatusDotImage(ServerStatus::NewServer), "res/xui/f_login/img_002.png");
  EXPECT_EQ(ServerStatusDotImage(ServerStatus::NoOpenServer), "res/xui/f_login/img_003.png");
}

TEST_F(ServerListTest, DefaultServerFollowsTheStoredServerAndLine) {
  auto info = Servers(3);
  // Two records share id 9 and differ in line. Their key ids put line2 at the end, so it is also
  // the answer when a stored server is not found.
  ServerRecord a = Server(9, 9, "line1"), b = Server(9, 10, "line2");
  a.line_id = 1;
  b.line_id = 2;
  info->server_list.push_back(a);
  info->server_list.push_back(b);
  info->last_server = 2;

  struct Case {
    // A stored value may be absent, a number or text. Text is read as a number, so "9" finds
    // server 9, while an empty string counts as nothing stored.
    ShareValue server, line;
    std::string name;
  } cases[] = {
      {std::monostate{}, std::monostate{}, "S2"},     // nothing stored: the recommended server
      {std::string(""), std::monostate{}, "S2"},
      {int64_t{77}, std::monostate{}, "line2"},       // not in the list: the last entry
      {int64_t{9}, int64_t{2}, "line2"},              // a differing line is passed over
      {std::string("9"), std::monostate{}, "line1"},  // no stored line matches any line
      {std::string("x"), std::monostate{}, "S1"},     // not a number: server 1
  };
  for (const Case& c : cases) {
    auto args = Args(info);
    args.stored_server = c.server;
    args.stored_line = c.line;
    list.LoadServerList(args);
    const ServerRecord* def = list.UpdateDefaultServerLayoutView();
    ASSERT_NE(def, nullptr);
    EXPECT_EQ(def->name, c.name);
  }

  // An empty list chooses nothing.
  list.LoadServerList(Args(std::make_shared<ServerInfo>()));
  EXPECT_EQ(list.UpdateDefaultServerLayoutView(), nullptr);
  // Must cope with having no recommended or last server to put on the buttons.
  list.OnFlushRecommond();
  EXPECT_EQ(list.tj_server_data(), nullptr);
}

TEST_F(ServerListTest, ButtonsAndGridPickTheCurrentServer) {
  auto info = Servers(5);
  info->last_server = 3;
  auto args = Args(info);
  // The stored server differs from the recommended one, 3, so the checks below can tell which
  // button a server came from.
  args.stored_server = int64_t{4};
  list.LoadServerList(args);
  list.OnTjServerListSelect();  // nothing before the buttons are filled
  EXPECT_EQ(list.cur_server_data(), nullptr);

  list.OnFlushRecommond();
  EXPECT_EQ(list.tj_server_data()->id, 3);
  EXPECT_EQ(list.cur_server_data()->id, 4);
  list.OnTjServerListSelect();
  EXPECT_EQ(list.cur_server_data()->id, 3);
  EXPECT_EQ(list.recommend_button_image(), "img_006");
  // Picking from a button clears the grid's selection, so only one place shows a choice.
  EXPECT_TRUE(list.grid_selection_cleared());
  list.OnAllServerListSelect(list.GetServerData(1));
  EXPECT_EQ(list.cur_server_data()->id, 1);
  EXPECT_EQ(list.recommend_button_image(), "img_007");
  EXPECT_EQ(list.last_button_image(), "img_008");
  // A group selection makes the last-login server current again.
  list.OnFlushRecommond();
  EXPECT_EQ(list.cur_server_data()->id, 4);

  // A null group is tolerated: it gives null back and leaves a line in the log.
  EXPECT_EQ(list.OnFlushAll(nullptr), nullptr);
  EXPECT_TRUE(LogHas("data is null"));
}

TEST_F(ServerListTest, SecondSignInShowsItsOwnGroups) {
  list.LoadServerList(Args(Servers(25)));
  ASSERT_EQ(list.GetSecSeverListData().size(), 3u);
  list.LoadServerList(Args(Servers(4)));
  // One group and not four: the second load replaces the groups of the first.
  ASSERT_EQ(list.GetSecSeverListData().size(), 1u);
  EXPECT_EQ(Keys(list.GetSecSeverListData()[0]), Range(4, 1));
}

TEST_F(ServerListTest, ReconnectTarget) {
  auto info = Servers(3);
  info->last_server = 2;
  list.LoadServerList(Args(info));
  // With both texts empty the target is last_server, so port 7002.
  auto to = list.ReconnectTarget("", "");
  ASSERT_TRUE(to);
  EXPECT_EQ(to->port, 7002);
  EXPECT_EQ(list.ReconnectTarget("3", "")->port, 7003);
  EXPECT_FALSE(list.ReconnectTarget("9", ""));  // not in the list: the reconnection fails
  // The record is split at "##" into a host in the third field and a port in the fourth. It wins
  // over the first argument, so server 9 being unknown does not matter, and the fifth field is
  // ignored.
  to = list.ReconnectTarget("9", "10001##cross##10.0.0.1##9001##x");
  ASSERT_TRUE(to);
  EXPECT_EQ(to->ip, "10.0.0.1");
  EXPECT_EQ(to->port, 9001);
  // A record that is present but unusable fails outright, although server 1 is in the list.
  EXPECT_FALSE(list.ReconnectTarget("1", "10001##cross##10.0.0.1"));  // short record
  // Four fields are enough, but "port" is not a number.
  EXPECT_FALSE(list.ReconnectTarget("1", "a##b##host##port"));
}

}  // namespace
