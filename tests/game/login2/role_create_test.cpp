/*
 * Drives RoleCreateLogic through a set of recorded callbacks, with time moved by Step. A test
 * opens the view, sets a name and clicks create; the name is checked, then either sent at once or,
 * with the word check on, held until the reply to an HTTP query arrives. Clicks and sends have
 * separate time limits, so the Step calls between actions decide which rule a test reaches.
 */
#include <gtest/gtest.h>

#include "game/login/main_prober.h"
#include "game/login/role_create_logic.h"
#include "game/login/role_name_rules.h"
#include "platform/device/platform_adapter.h"
#include "support/test_host.h"
#include "support/text_tables_host.h"

namespace {

struct Sent {
  std::string name;
  int prof, sex;
};

class RoleCreateTest : public TestHost {
 protected:
  RoleCreateTest() : view(MakeCalls()) {
    RandomNameCfg cfg;
    // Only this table is filled, and each name takes 9 bytes in UTF-8, below the 16 byte limit on
    // drawn names.
    cfg.female_first = {"李小龙", "王大锤", "张三丰"};
    view.SetNameCfg(cfg);
    Step(10);  // a clock well past the create request's start value
  }

  RoleCreateLogic::Calls MakeCalls() {
    RoleCreateLogic::Calls c;
    c.send_create_role = [this](const std::string& n, int p, int s) { sent.push_back({n, p, s}); };
    c.open_select_role = [this] { ++selects; };
    c.return_login = [this] { ++returns; };
    c.account_has_roles = [this] { return has_roles; };
    c.notice = [this](const std::string& t) { notices.push_back(t); };
    c.word_check = [this] { return std::pair<bool, std::string>{word_check_on, "http://check/x"}; };
    // The callback is stored and not run, so a test chooses when the reply comes and can deliver
    // several replies to one query.
    c.http_get = [this](const std::string& url, std::function<void(const std::string&, long)> done) {
      queries.push_back(url);
      pending.push_back(std::move(done));
    };
    c.set_server_list_visible = [this](bool v) { server_list_visible = v; };
    c.client_log = [this](int step) { logs.push_back(step); };
    return c;
  }

  // The name is set last because OpenRoleCreate draws one of its own, which would otherwise
  // replace it.
  void OpenAndName(const std::string& name) {
    view.Open();
    view.OpenRoleCreate();
    view.SetNameText(name);
  }
  // Gives "" when there was no notice, so a table row can use "" to expect silence.
  std::string Last() const { return notices.empty() ? "" : notices.back(); }

  TextTablesHost texts;
  std::vector<Sent> sent;
  std::vector<std::string> notices, queries;
  std::vector<std::function<void(const std::string&, long)>> pending;
  std::vector<int> logs;
  int selects = 0, returns = 0;
  bool has_roles = false, word_check_on = false, server_list_visible = true;
  // Declared last because MakeCalls hands it lambdas that use the members above: they are built
  // before the view and outlive it.
  RoleCreateLogic view;
};

TEST_F(RoleCreateTest, OpeningShowsTheMaleSoldierWithADrawnName) {
  view.Open();
  // These two choices are made before OpenRoleCreate, which must put sex and profession back to 0
  // and 1.
  view.SexHandler(RoleCreateLogic::WomanType);
  view.ProfChange(RoleCreateLogic::TaoistType);
  view.OpenRoleCreate();
  EXPECT_EQ(view.prof_index(), 1);
  EXPECT_EQ(view.role_sex(), 0);
  EXPECT_EQ(view.shown_figure(), 1);
  EXPECT_TRUE(view.visible());
  EXPECT_FALSE(server_list_visible);
  EXPECT_FALSE(view.name_text().empty());
  EXPECT_LT(view.name_text().size(), 16u);
  EXPECT_EQ(logs.back(), 17);
}

TEST_F(RoleCreateTest, NameChecks) {
  // Typed names are limited by characters and units, not by the byte limit of drawn ones: the
  // accepted six Chinese characters take 18 bytes.
  struct Case {
    const char* name;
    const char* notice;  // "" when the request goes out
  } cases[] = {
      {"", "请输入角色名字"},
      {"abcdefg", "角色名字过长，最多6个字"},          // seven characters, seven units
      {"一二三四五六七", "角色名字过长，最多6个字"},
      {"abcdefghijklm", "角色名字过长，最多6个字"},    // thirteen units
      {"一二三四五六", ""},                            // six characters, twelve units
      {"ab*c", "输入的内容包含非法字符"},
      {"a b", "输入的内容包含非法字符"},                // typed without finishing the edit
      {"x法轮功", "输入的内容包含非法字符"},
  };
  for (const Case& c : cases) {
    // Each click starts the 3 s cooldown, even a refused one. Without this step the next row would
    // get the cooldown notice in place of its own.
    Step(5);
    size_t before = sent.size();
    notices.clear();
    OpenAndName(c.name);
    view.EnterCreateRole();
    if (*c.notice) {
      EXPECT_EQ(Last(), c.notice) << c.name;
      EXPECT_EQ(sent.size(), before) << c.name;
    } else {
      EXPECT_TRUE(notices.empty()) << c.name;
      ASSERT_EQ(sent.size(), before + 1);
      EXPECT_EQ(sent.back().name, c.name);
      EXPECT_EQ(sent.back().prof, 1);
      EXPECT_EQ(sent.back().sex, 0);
      EXPECT_EQ(logs.back(), 18);
    }
  }
}

TEST_F(RoleCreateTest, CreateClickCooldown) {
  OpenAndName("");
  view.EnterCreateRole();  // refused, but the 3 s start
  EXPECT_EQ(Last(), "请输入角色名字");
  view.SetNameText("好名字");
  // Only 2 of the 3 seconds have passed, so a valid name is refused too.
  Step(2);
  view.EnterCreateRole();
  EXPECT_EQ(Last(), "操作太频繁，请稍后再试");
  EXPECT_TRUE(sent.empty());
  // A drawn name lifts the cooldown.
  view.RandomName();
  view.SetNameText("好名字");
  view.EnterCreateRole();
  ASSERT_EQ(sent.size(), 1u);
  Step(3.5);
  view.EnterCreateRole();
  EXPECT_EQ(sent.size(), 2u);
}

TEST_F(RoleCreateTest, DrawnNamesStayBelowSixteenBytes) {
  RandomNameCfg cfg;
  cfg.female_first = {"一二三四五六", "李四"};  // the first is 18 bytes
  view.SetNameCfg(cfg);
  view.Open();
  // The draw is random, so a single pass could land on the short name by luck.
  for (int i = 0; i < 50; ++i) {
    view.RandomName();
    EXPECT_EQ(view.name_text(), "李四");
  }
  // A table with no short name: the draw gives up and leaves the box to the player.
  cfg.female_first = {"一二三四五六"};
  view.SetNameCfg(cfg);
  view.RandomName();
  EXPECT_TRUE(view.name_must_edit());
  EXPECT_EQ(view.name_text(), "");
  EXPECT_TRUE(LogHas("no name shorter than"));
  view.EnterCreateRole();
  EXPECT_EQ(Last(), "请输入角色名字");
}

TEST_F(RoleCreateTest, WordCheck) {
  // The word_check lambda reads this field when it is called, so setting it after the view is
  // built still works.
  word_check_on = true;
  OpenAndName("好 名");
  view.OnNameEditReturn();  // finishing the edit removes the space
  EXPECT_EQ(view.name_text(), "好名");
  view.EnterCreateRole();
  ASSERT_EQ(queries.size(), 1u);
  // The name travels as percent-encoded UTF-8, three bytes for each character, and no %20 remains
  // from the removed space.
  EXPECT_EQ(queries[0], "http://check/x?guid=&detectionMessage=%E5%A5%BD%E5%90%8D&chatid=0&ios=0");
  EXPECT_TRUE(sent.empty());

  // Only level 1 sends. Level -1 shows a notice ending in labelCode, which is blank when the field
  // is missing, and level 0 does nothing visible. A size of 0 is refused; a size of 1 with a
  // longer reply still parses the whole text, so the size is not used to cut it.
  struct Case {
    const char* reply;
    long size;
    const char* notice;
    bool sends;
  } cases[] = {
      {"", 0, "", false},
      {"not json", 8, "", false},
      {R"({"detectResult":{"level":0}})", 1, "", false},
      {R"({"detectResult":{"level":-1,"labelCode":"ad"}})", 1, "含敏感词：ad", false},
      {R"({"detectResult":{"level":-1}})", 1, "含敏感词：", false},
      {R"({"detectResult":{"level":1}})", 1, "", true},
  };
  for (const Case& c : cases) {
    notices.clear();
    size_t before = sent.size();
    // Longer than the one second gap between requests, so the outcome of a row depends on its
    // reply alone.
    Step(1.5);
    pending[0](c.reply, c.size);
    EXPECT_EQ(Last(), c.notice) << c.reply;
    EXPECT_EQ(sent.size(), before + (c.sends ? 1 : 0)) << c.reply;
  }

  // Two approvals within a second send one request.
  Step(3);
  view.EnterCreateRole();
  Step(0.1);
  view.EnterCreateRole();  // refused by the click cooldown: no second query
  ASSERT_EQ(queries.size(), 2u);
  size_t before = sent.size();
  // The clock stands still between these two replies, so the second falls inside the one second
  // limit. The first is free to send, 3.1 s after the last row's request.
  pending[1](R"({"detectResult":{"level":1}})", 1);
  pending[1](R"({"detectResult":{"level":1}})", 1);
  EXPECT_EQ(sent.size(), before + 1);
}

TEST_F(RoleCreateTest, EditReturnCutsToTwelveUnits) {
  // U+3000 is the full-width space and is removed like the plain one. The seven characters left
  // take 14 units, and the cut to 12 keeps six.
  OpenAndName("一二三\u3000四五六七");
  view.OnNameEditReturn();
  EXPECT_EQ(view.name_text(), "一二三四五六");
  EXPECT_EQ(Last(), "输入的内容过长");
  // Two ASCII letters count one unit each and the Chinese character two.
  EXPECT_EQ(NativeAdapter::utf8FontCount("ab一"), 4u);
}

TEST_F(RoleCreateTest, ReturnGoesToSelectionOrServerList) {
  OpenAndName("名字");
  view.ReturnToLogin();
  EXPECT_EQ(returns, 1);
  EXPECT_EQ(view.name_text(), "");
  EXPECT_FALSE(view.visible());
  EXPECT_TRUE(server_list_visible);
  EXPECT_TRUE(view.IsOpen());  // hidden, not closed
  has_roles = true;
  // The second return starts from the already hidden view. With roles on the account it goes to
  // selection, and the login count stays at 1.
  view.ReturnToLogin();
  EXPECT_EQ(selects, 1);
  EXPECT_EQ(returns, 1);
}

}  // namespace
