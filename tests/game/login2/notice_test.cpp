/*
 * Feeds raw reply text to LoginNotice and reads what it would display back from shown(). A reply
 * is applied first through Reply, then OnOpenNoticeView turns the stored notice into either the
 * list or the page. Opening and the age tips work on one visibility flag, so OnClickIKnow has to
 * come between two openings that should both show something.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/login/notice_data.h"
#include "platform/net/md5.h"
#include "support/test_host.h"
#include "support/text_tables_host.h"

namespace {

class NoticeTest : public TestHost {
 protected:
  // Pointer and length come from the same string, which lives only as long as this call's
  // argument.
  bool Reply(const std::string& body) { return notice.ApplyReply(body.data(), static_cast<long>(body.size())); }
  // Declared before notice, so the tables are built first and destroyed last.
  TextTablesHost texts;
  LoginNotice notice;
};

TEST_F(NoticeTest, QueryIsSignedWithTheChannelId) {
  std::string key = "0123456789abcdef0123456789abcdef";
  // The signature covers the channel id followed directly by the key, and the id goes into the
  // query unescaped, with its space kept.
  EXPECT_EQ(LoginNotice::NoticeUrl("http://h/notice", "ch 1", key, "7"),
            "http://h/notice?spid=ch 1&sign=" + Md5Hex("ch 1" + key) + "&appid=7");
}

TEST_F(NoticeTest, ListForm) {
  // "($$)" parts the notices and "##" parts title from content. The second entry's third field is
  // dropped, and the third entry has no "##", so all of it is title.
  ASSERT_TRUE(Reply(R"({"noticeContent":"一##内容一($$)二##内容二##多余($$)三"})"));
  EXPECT_EQ(notice.nNoticeShowType(), LoginNotice::kList);
  ASSERT_EQ(notice.NoticeContentList().size(), 3u);
  EXPECT_EQ(notice.NoticeContentList()[1].content, "内容二");
  EXPECT_EQ(notice.NoticeContentList()[2].content, "");
  notice.OnOpenNoticeView();
  const auto& shown = notice.shown();
  EXPECT_TRUE(shown.list_visible);
  EXPECT_FALSE(shown.page_visible);
  EXPECT_EQ(shown.list_title_markups, (std::vector<std::string>{"一", "二", "三"}));
  // The selection counts from 1, while NoticeContentList() is indexed from 0.
  EXPECT_EQ(shown.list_selected, 1);
  EXPECT_EQ(shown.list_content_markup, "内容一");
}

TEST_F(NoticeTest, RepliesThatCarryNoNotice) {
  struct Case {
    const char* body;
    bool accepted;
    int type;
  } cases[] = {
      {R"({"noticeContent":"","notice":{"gametitle":"G","title":"T","desc":"D"}})", true, LoginNotice::kPage},
      {R"({"notice":{"gametitle":"G","title":"T"}})", false, LoginNotice::kPage},
      {R"([1])", false, LoginNotice::kPage},
      {"not json", false, LoginNotice::kPage},
  };
  for (const Case& c : cases) {
    // A new object for each row, so the type read below cannot be left over from an earlier reply.
    LoginNotice n;
    std::string body = c.body;
    EXPECT_EQ(n.ApplyReply(body.data(), static_cast<long>(body.size())), c.accepted) << c.body;
    EXPECT_EQ(n.nNoticeShowType(), c.type);
  }
  EXPECT_FALSE(notice.ApplyReply("", 0));
}

TEST_F(NoticeTest, ServerTextNeverBecomesMarkup) {
  ASSERT_TRUE(Reply(R"({"notice":{"gametitle":"G","title":"{btn;1;点我;a;b}","desc":"{onlyLink;x}"}})"));
  notice.OnOpenNoticeView();
  EXPECT_TRUE(notice.shown().page_visible);
  // Each brace and semicolon gains one backslash, written as two in this literal.
  EXPECT_EQ(notice.shown().page_title_markup, "\\{btn\\;1\\;点我\\;a\\;b\\}");
  EXPECT_EQ(notice.shown().page_desc_markup, "\\{onlyLink\\;x\\}");
  ASSERT_TRUE(Reply(R"({"noticeContent":"{r;1;name;1}##{btn;1}"})"));
  notice.OnClickIKnow();
  notice.OnOpenNoticeView();
  EXPECT_EQ(notice.shown().list_title_markups[0], "\\{r\\;1\\;name\\;1\\}");
  EXPECT_EQ(notice.shown().list_content_markup, "\\{btn\\;1\\}");
}

TEST_F(NoticeTest, OneFlagForNoticeAndAgeTips) {
  ASSERT_TRUE(Reply(R"({"noticeContent":"A##a($$)B##b"})"));
  notice.OnOpenNoticeView();  // shown
  notice.OnSelectCallBack(2);
  EXPECT_EQ(notice.shown().list_content_markup, "b");
  notice.OnAgeTipsView();  // the flag goes off; the list stays on screen
  EXPECT_FALSE(notice.bNoticeViewVis());
  EXPECT_TRUE(notice.shown().list_visible);
  EXPECT_FALSE(notice.shown().page_visible);
  notice.OnOpenNoticeView();
  // The flag was off, so this opening shows the list afresh and the earlier choice of entry 2 is
  // back at 1.
  EXPECT_TRUE(notice.shown().list_visible);
  EXPECT_EQ(notice.shown().list_selected, 1);

  // The age tips with a list notice stored: an empty title above the tips.
  notice.OnClickIKnow();
  notice.OnAgeTipsView();
  EXPECT_TRUE(notice.shown().page_visible);
  EXPECT_EQ(notice.shown().page_title_markup, "");
  EXPECT_EQ(notice.shown().page_game_title, "适龄提示");
  // With a page notice stored its title stands above them.
  ASSERT_TRUE(Reply(R"({"notice":{"gametitle":"G","title":"标题","desc":"D"}})"));
  notice.OnClickIKnow();
  notice.OnAgeTipsView();
  EXPECT_EQ(notice.shown().page_title_markup, "标题");
  EXPECT_NE(notice.shown().page_desc_markup.find("18岁"), std::string::npos);
}

}  // namespace
