// The send rules of chat text: pending tokens and their limits, the formatting for sending, the
// edit boxes' length rules and the channel rules.
#include <gtest/gtest.h>

#include "../bag/bag_host.h"
#include "chat_host.h"
#include "platform/device/platform_adapter.h"
#include "platform/scene/widgets.h"
#include "runtime/models/team_data.h"
#include "runtime/status.h"

namespace {

// Sets up a level 40 role, the item tables and a live bag, so the tests can call the static checks
// of ChatData directly. The level matters to ChannelRules, where it lies between the two limits
// set there, 30 and 50.
class ChatRulesTest : public ChatHost {
 protected:
  ChatRulesTest() {
    role_.SetAttr(OBJ_ATTR::CREATURE_LEVEL, 40);
    BagHost::InstallTables(BagHost::Fixture());
    items_ = std::make_unique<ItemData>();
  }
  ~ChatRulesTest() override { items_.reset(); }
  // Hands out the live lists by reference: a test can push a raw token into them and also see
  // which tokens a check has pruned.
  ChatTokenLists& tokens() { return data().input_tokens; }
  std::string Chat(const char* key) { return Text("Chat", key); }

  RoleData role_;
  TeamData team_;
  std::unique_ptr<ItemData> items_;
};

TEST_F(ChatRulesTest, TokensAndTheirDisplayForms) {
  data().InsertFaceTab(5);
  data().InsertPointTab("龙城", 80, 100, 2);
  // The record's values come back as colon-separated fields in the token's fourth part: id 34
  // first, then quality 2 and strengthening 7, the count 3 in the sixth place and the lucky value
  // 1 at the end.
  ItemRecord item = Rec(34, 3, 0, 9001);
  item.quality = 2;
  item.strengthen_level = 7;
  item.lucky_value = 1;
  data().InsertItemTab(item, true);
  data().InsertItemTab(Rec(424242, 1, 0, 9002));  // no config: no token
  EXPECT_EQ(tokens().face_tab, std::vector<std::string>{"{face;05}"});
  EXPECT_EQ(tokens().point_tab, std::vector<std::string>{"{point;龙城;80;100;2}"});
  ASSERT_EQ(tokens().item_tab.size(), 1u);
  const std::vector<std::string> f = ChatData::GetSplitData(tokens().item_tab[0]);
  ASSERT_EQ(f.size(), 4u);
  EXPECT_EQ(f[0], "i");
  EXPECT_EQ(f[2], "回城石");
  EXPECT_EQ(f[1], ItemData::Config(34)->color);
  EXPECT_EQ(f[3], "34:2:7:0:0:3:0:0:0:0:0:0:0:0:0:0:1");
  EXPECT_EQ(ChatData::PosDisplayText("龙城", 80, 100), "龙城(80,100)");
  data().ClearInput();
  EXPECT_TRUE(tokens().face_tab.empty() && tokens().point_tab.empty() && tokens().item_tab.empty());
}

// The typed text holds display forms, and sending swaps them for tokens. Typed braces become
// parentheses, so hand-typed text can't pass for a token. Typed faces need two digits from 01 to
// 32, which leaves "/00/45/3" as it is, while a picked 45 is swapped wherever it stands, even
// twice for one pick.
TEST_F(ChatRulesTest, WhatIsSent) {
  struct Case {
    const char* what;
    std::vector<int> faces;  // picked
    bool point = false;      // 龙城(80,100) picked
    bool item = false;       // an item named 金(创)药 picked
    std::string typed;
    std::string sent;
  } cases[] = {
      {"a picked face", {5}, false, false, "看/05", "看{face;05}"},
      {"a typed face from 01 to 32", {}, false, false, "/05 /32", "{face;05} {face;32}"},
      {"typed faces outside 01 to 32", {}, false, false, "/00/45/3", "/00/45/3"},
      {"a picked face outside the range", {45}, false, false, "/45/45", "{face;45}{face;45}"},
      {"braces typed", {}, false, false, "{face;05}{i;x;y}", "(face;05)(i;x;y)"},
      {"spaces around", {}, false, false, "  你好 \t", "你好"},
      {"a picked position", {}, true, false, "来龙城(80,100)这里", "来{point;龙城;80;100;2}这里"},
      {"a picked item with parentheses", {}, false, true, "卖[金(创)药]和[金(创)药]", "卖{i;c;金(创)药;1}和{i;c;金(创)药;1}"},
      {"a bracketed name of no pick", {}, false, true, "[金创药]", "[金创药]"},
  };
  for (const Case& c : cases) {
    data().ClearInput();
    for (int face : c.faces) data().InsertFaceTab(face);
    if (c.point) data().InsertPointTab("龙城", 80, 100, 2);
    // Pushed directly rather than through InsertItemTab, so the name can hold parentheses. The
    // display form is the name in square brackets and must match literally: [金(创)药] is swapped at
    // both places, [金创药] at none.
    if (c.item) tokens().item_tab.push_back("{i;c;金(创)药;1}");
    EXPECT_EQ(ChatData::FormattingMsg(tokens(), c.typed, CHAT_CONTENT_TYPE::TEXT), c.sent) << c.what;
  }
  // Audio content passes through untouched, with its blanks and braces.
  EXPECT_EQ(ChatData::FormattingMsg(tokens(), " {x} ", CHAT_CONTENT_TYPE::AUDIO), " {x} ");
}

// The last argument says what is about to be added: 1 asks whether another position still fits, 3
// whether another face does, and 0 checks the text as it stands. Hence five faces in the text are
// refused with 3 but accepted with 0.
TEST_F(ChatRulesTest, TokenLimits) {
  const std::string one_pos = "龙城(80,100)";
  struct Case {
    const char* what;
    std::function<void()> pick;
    std::string text;
    int n;
    bool ok;
    const char* notice;  // "" when none
    // Tokens still pending after the check, which prunes the lists while it counts. With "你好" in
    // the box the pending position has no display form left, so the list drops from 1 to 0.
    size_t faces_left = 0, points_left = 0;
  } cases[] = {
      {"a second position", [&] { data().InsertPointTab("龙城", 80, 100, 2); }, one_pos, 1, false, "Language1", 0, 1},
      // The player deleted the first one: its token goes and the second is accepted.
      {"a second position after the first was deleted", [&] { data().InsertPointTab("龙城", 80, 100, 2); }, "你好", 1,
       true, "", 0, 0},
      {"a sixth face",
       [&] {
         for (int i = 1; i <= 5; ++i) data().InsertFaceTab(i);
       },
       "/01/02/03/04/05", 3, false, "Language3", 5, 0},
      // Hand-typed faces of other numbers do not count.
      {"five picked and many typed",
       [&] {
         for (int i = 1; i <= 5; ++i) data().InsertFaceTab(i);
       },
       "/01/02/03/04/05/09/10/11/12/13/14", 0, true, "", 5, 0},
      // A typed repeat of a picked number counts with it.
      {"a picked face typed again",
       [&] {
         for (int i = 1; i <= 5; ++i) data().InsertFaceTab(i);
       },
       "/01/02/03/04/05/05", 0, false, "Language3", 5, 0},
      {"a face about to be inserted beside a position", [&] { data().InsertPointTab("龙城", 80, 100, 2); }, one_pos, 3,
       true, "", 0, 1},
  };
  for (const Case& c : cases) {
    data().ClearInput();
    c.pick();
    // Notices pile up over the cases, so each case compares against the count taken just before
    // its call.
    const size_t notices = Notices().size();
    EXPECT_EQ(ChatData::ExamineEditText(tokens(), c.text, c.n), c.ok) << c.what;
    if (*c.notice) {
      ASSERT_EQ(Notices().size(), notices + 1) << c.what;
      EXPECT_EQ(Notices().back(), Chat(c.notice)) << c.what;
    } else {
      EXPECT_EQ(Notices().size(), notices) << c.what;
    }
    EXPECT_EQ(tokens().face_tab.size(), c.faces_left) << c.what;
    EXPECT_EQ(tokens().point_tab.size(), c.points_left) << c.what;
  }
}

// The tokens are matched in list order, each behind the match of the one before. Two picks of face
// 5 need two "/05" in the text; with one left, the second token finds nothing and is removed. The
// result is the number of tokens that still match.
TEST_F(ChatRulesTest, CountingPrunesTokensWhoseDisplayFormWasDeleted) {
  data().InsertFaceTab(5);
  data().InsertFaceTab(5);
  EXPECT_EQ(ChatData::ExamineListByEditText(tokens(), "/05看/05", ChatTokenLists::kFace), 2);
  EXPECT_EQ(tokens().face_tab.size(), 2u);
  EXPECT_EQ(ChatData::ExamineListByEditText(tokens(), "看/05", ChatTokenLists::kFace), 1);
  EXPECT_EQ(tokens().face_tab.size(), 1u);
  // A token whose display form stands only before that of an earlier token goes too.
  data().ClearInput();
  data().InsertPointTab("甲", 1, 1, 1);
  data().InsertPointTab("乙", 2, 2, 1);
  EXPECT_EQ(ChatData::ExamineListByEditText(tokens(), "乙(2,2)甲(1,1)", ChatTokenLists::kPoint), 1);
  // 甲 was picked first and so is matched first, at the end of the text; nothing follows it for 乙
  // to match.
  EXPECT_EQ(tokens().point_tab, std::vector<std::string>{"{point;甲;1;1;1}"});
}

TEST_F(ChatRulesTest, ChannelRules) {
  // At level 40 the role passes the world limit of 30 and fails the near limit of 50. The cooldown
  // cases therefore use the world channel, where the level can't be what blocks them.
  data().SetChatLevelLmt({{CHANNEL_TYPE::WORLD, 30}, {CHANNEL_TYPE::NEAR, 50}});
  struct Case {
    const char* what;
    int channel;
    std::function<void()> setup;
    bool ok;
    std::string notice;
  } cases[] = {
      {"below the server's level", CHANNEL_TYPE::NEAR, [] {}, false,
       Language::Instance->Format("Chat", "LevelLimit", 50)},
      {"a channel without a level entry", CHANNEL_TYPE::SCENE, [] {}, true, ""},
      {"team without a team", CHANNEL_TYPE::TEAM, [] {}, false, Chat("NoTeam")},
      {"team with a team", CHANNEL_TYPE::TEAM, [&] {
         TeamInfo t;
         t.team_id = 3;
         team_.SetTeam(t, {});
       }, true, ""},
      {"guild without a guild", CHANNEL_TYPE::GUILD, [] {}, false, Chat("NoGuild")},
      {"guild with a guild", CHANNEL_TYPE::GUILD, [&] { vo_.GetMainRoleVo().guild_name = "天下"; }, true, ""},
      // The cooldown rounds down: its last fraction of a second does not block.
      {"0.4 s of cooldown left", CHANNEL_TYPE::WORLD,
       [&] { data().GetChannel(CHANNEL_TYPE::WORLD)->cd_end_time = Status::NowTime + 0.4; }, true, ""},
      {"1.2 s of cooldown left", CHANNEL_TYPE::WORLD,
       [&] { data().GetChannel(CHANNEL_TYPE::WORLD)->cd_end_time = Status::NowTime + 1.2; }, false, Chat("ChannelCD")},
  };
  for (const Case& c : cases) {
    // State carries over from case to case: the team and the guild name stay set. The refusals
    // without them must run before the cases that set them.
    c.setup();
    const size_t notices = Notices().size();
    EXPECT_EQ(ChatData::ExamineChannelRule(c.channel), c.ok) << c.what;
    if (!c.notice.empty()) {
      ASSERT_EQ(Notices().size(), notices + 1) << c.what;
      EXPECT_EQ(Notices().back(), c.notice) << c.what;
    } else {
      EXPECT_EQ(Notices().size(), notices) << c.what;
    }
  }
  // Makes sure the formatted notice really carries the level; otherwise the comparison in the
  // first case would also hold for a text without a number.
  EXPECT_NE(Language::Instance->Format("Chat", "LevelLimit", 50).find("50"), std::string::npos);
}

TEST_F(ChatRulesTest, EditBoxesCutOnReturnOnly) {
  auto box = EditBox::create(Size(200, 30));
  // Chinese characters count as two units here, so 58 + 2 + 2 gives 62. The cut drops the last
  // character whole and leaves 60.
  const std::string long_text = std::string(58, 'a') + "一二";  // 62 units
  box->setText(long_text);
  ChatData::ExamineEditTextNum(box.get(), CHAT_EDIT_MAX, "changed");
  EXPECT_EQ(box->getText(), long_text);
  ChatData::ExamineEditTextNum(box.get(), CHAT_EDIT_MAX, "return");
  EXPECT_EQ(box->getText(), std::string(58, 'a') + "一");
  EXPECT_EQ(NativeAdapter::utf8FontCount(box->getText()), 60u);
  EXPECT_EQ(Notices().back(), Chat("ContentToLong"));

  // For names, blanks go from the middle as well as the ends, including the tab and the
  // ideographic space U+3000.
  box->setText(" 名\t字\u3000 ");
  ChatData::ExamineEditNameNum(box.get(), 12, "return");
  EXPECT_EQ(box->getText(), "名字");
  // The box's own finish event reaches its handler as "return".
  box->setText("一二三四五六七");
  box->registerScriptEditBoxHandler([](EditBox* e, const std::string& type) { ChatData::ExamineEditNameNum(e, 12, type); });
  box->finishEditing();
  // Seven characters make 14 units; with a limit of 12, six remain.
  EXPECT_EQ(box->getText(), "一二三四五六");
}

}  // namespace
