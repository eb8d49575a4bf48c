/*
 * Feeds story lines and a small helper table, built from JSON or by hand, to their readers and
 * checks the values that come out. Story rows pass through ReadStorySpeech, StoryLineCdTime and
 * ReadStoryPortrait, helper rows through HelperEntriesOfTab and ReadHelperAction. The tests share
 * no data; the last one also switches log capture on and off around the one call whose message it
 * checks.
 */
#include <gtest/gtest.h>

#include "base/log.h"
#include "config/tables/helper_table.h"
#include "config/tables/story_table.h"
#include "table_json.h"

namespace {

TEST(StoryTable, SpeakerSpeechAndPace) {
  struct Case {
    const char* line;
    const char* name;
    const char* speech;
    double cd;
  } cases[] = {
      {R"({"action": "村长\n快拿起武器吧"})", "村长", "快拿起武器吧", 5},
      {R"({"action": "没有换行的一句话", "cd_time": 3})", "没有换行的一句话", "没有换行的一句话", 3},
      {R"({"name": "守卫", "action": "前方\n危险"})", "守卫", "前方\n危险", 5},
      {R"({"action": "甲\n乙\n丙", "cd_time": 0.5})", "甲", "乙\n丙", 0.5},
  };
  for (const Case& c : cases) {
    // Without a name, the text up to the first newline is the speaker and the rest is the speech,
    // so three lines 甲, 乙, 丙 give 甲 and the last two. A given name leaves the action whole, and a
    // missing cd_time counts as 5.
    StoryLine l = RowsFromJson<StoryLine>(c.line);
    StorySpeech s = ReadStorySpeech(l);
    EXPECT_EQ(s.name, c.name) << c.line;
    EXPECT_EQ(s.speech, c.speech) << c.line;
    EXPECT_DOUBLE_EQ(StoryLineCdTime(l), c.cd) << c.line;
  }
}

TEST(StoryTable, Portraits) {
  StoryLine l;
  EXPECT_EQ(ReadStoryPortrait(l, 0).image, "");
  // The number before ## picks the image, the one after it the side, with 1 for left. For -1 the
  // second argument decides: 0 gives big_1_2 and 1 gives big_1_3.
  l.actor = "-1##1";
  EXPECT_EQ(ReadStoryPortrait(l, 0).image, "big_1_2");
  EXPECT_EQ(ReadStoryPortrait(l, 1).image, "big_1_3");
  EXPECT_TRUE(ReadStoryPortrait(l, 1).left);
  l.actor = "4##2";
  EXPECT_EQ(ReadStoryPortrait(l, 0).image, "monster_4");
  EXPECT_FALSE(ReadStoryPortrait(l, 0).left);
  l.actor = "3";  // no side: right
  EXPECT_FALSE(ReadStoryPortrait(l, 0).left);
}

TEST(HelperTable, TabsAndActions) {
  auto t = RowsFromJson<HelperTable>(R"({
    "helper_type": [{"type": 2, "type_name": "我要装备"}, {"type": 1, "type_name": "我要升级"}],
    "helper_list": [
      {"type": 1, "title": "挂机", "btn_name": "前往", "star": 3, "open_view": "", "fly_id": 9},
      {"type": 2, "title": "首领", "btn_name": "前往", "star": 5, "open_view": "Boss#boss_personal"},
      {"type": 1, "title": "强化", "btn_name": "查看", "star": 4, "open_view": "Equipment"},
      {"type": 1, "title": "坏行", "btn_name": "前往", "star": 1, "open_view": ""}]})");
  // Tab n takes the topic at position n, whatever its type number.
  auto tab1 = HelperEntriesOfTab(t, 1);
  // Position 1 holds type 2, so tab 1 lists the single type 2 row and tab 2 the three rows of type
  // 1. Tabs count from 1, so 0 and 3 find nothing.
  ASSERT_EQ(tab1.size(), 1u);
  EXPECT_EQ(tab1[0]->title, "首领");
  EXPECT_EQ(HelperEntriesOfTab(t, 2).size(), 3u);
  EXPECT_TRUE(HelperEntriesOfTab(t, 3).empty());
  EXPECT_TRUE(HelperEntriesOfTab(t, 0).empty());

  HelperAction fly = ReadHelperAction(t.helper_list[0]);
  EXPECT_EQ(fly.kind, HelperAction::Kind::FlyTo);
  EXPECT_EQ(fly.fly_id, 9);
  HelperAction boss = ReadHelperAction(t.helper_list[1]);
  EXPECT_EQ(boss.kind, HelperAction::Kind::OpenView);
  EXPECT_EQ(boss.view_name, "Boss");
  EXPECT_EQ(boss.tab_name, "boss_personal");
  EXPECT_EQ(ReadHelperAction(t.helper_list[2]).tab_name, "");

  // Capture has to start before the call, as the message is logged while the row is read.
  logging::StartCapture();
  EXPECT_EQ(ReadHelperAction(t.helper_list[3]).kind, HelperAction::Kind::None);
  EXPECT_TRUE(logging::CapturedContains("has no fly_id"));
  logging::StopCapture();
}

}  // namespace
