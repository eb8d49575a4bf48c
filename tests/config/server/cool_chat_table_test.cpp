// The chat decoration table as it ships and what the decoration window and emoji picker read.
#include <gtest/gtest.h>

#include "config/server/cool_chat_table.h"
#include "config/server/server_paths.h"
#include "server_json.h"
#include "support/test_host.h"

namespace {

// Loads the chat decoration table into the global CoolChatConfig for each test and clears it
// afterwards. The tests pin the first two head icons' values, then feed the same rows to the
// reminder, level and preview readers and check the emoji groups' numbering and unlock bits.
class CoolChatTableTest : public TestHost {
 protected:
  CoolChatTableTest() : registry_(ShippedServerRegistry()) {
    EXPECT_TRUE(registry_->Require(ServerModule(server_path::kCoolChatConfig)).is_loaded_mark());
  }
  ~CoolChatTableTest() override { CoolChatConfig.reset(); }
  const CoolChatTable& t() const { return *CoolChatConfig; }
  std::unique_ptr<ModuleRegistry> registry_;
};

// Order is kept and the doubles are compared exactly, which works because both sides come from the
// same decimal values, such as 0.005.
std::vector<std::pair<int32_t, double>> Pairs(const CoolChatAttrList& list) {
  std::vector<std::pair<int32_t, double>> out;
  for (const CoolChatAttr& a : list) out.emplace_back(a.type, a.value);
  return out;
}
using AP = std::vector<std::pair<int32_t, double>>;

TEST_F(CoolChatTableTest, ShippedTable) {
  ASSERT_TRUE(CoolChatConfig);
  EXPECT_EQ(t().ActiveType.at("CurrentVip"), ActiveType::CurrentVip);
  EXPECT_EQ(t().ActiveType.at("LevelActive"), ActiveType::LevelActive);
  // The references below index rows 0 and 1, so fewer rows must end the test here.
  ASSERT_GE(t().HeadIconConfig.size(), 2u);
  const CoolChatEntry& h1 = t().HeadIconConfig[0];
  const CoolChatEntry& h2 = t().HeadIconConfig[1];
  EXPECT_EQ(h1.activeType, ActiveType::item);
  EXPECT_EQ(h1.headId, 2);
  EXPECT_EQ(h2.headId, 3);
  for (const CoolChatEntry* h : {&h1, &h2}) {
    ASSERT_EQ(h->attr.size(), 10u);
    ASSERT_EQ(h->consumes.size(), 10u);
    for (const ConsumeList& c : h->consumes) {
      ASSERT_EQ(c.size(), 1u);
      EXPECT_EQ(c[0].count, 1);
    }
  }
  EXPECT_EQ(h1.consumes[0][0].id, 5622);
  EXPECT_EQ(h2.consumes[9][0].id, 5623);
  EXPECT_EQ(Pairs(h1.attr[0]), (AP{{5, 40000}, {9, 1}, {11, 450}, {21, 1}, {23, 450}}));
  EXPECT_EQ(Pairs(h1.attr[9]), (AP{{5, 300000}, {9, 3000}, {11, 9000}, {21, 5000}, {23, 15500}}));
  EXPECT_EQ(Pairs(h2.attr[0]),
            (AP{{5, 88888}, {9, 888}, {11, 888}, {21, 888}, {23, 888}, {158, 50}, {147, 0.005}, {148, 0.005}}));
  EXPECT_EQ(Pairs(h2.attr[9]), (AP{{5, 34132992}, {9, 852992}, {11, 1876992}, {21, 84992}, {23, 187392}, {158, 600}}));
  for (const auto& b : t().BubbleConfig) EXPECT_TRUE(b.bubbleId.has_value());
  for (const auto& g : t().EmojiConfig.Group)
    for (const auto& [id, scale] : g.emojiIds) EXPECT_GT(scale, 0) << id;
}

TEST_F(CoolChatTableTest, RemindersAndLevels) {
  const CoolChatEntry& h1 = t().HeadIconConfig[0];
  auto bag = [](int64_t n) { return [n](int32_t id) -> int64_t { return id == 5622 ? n : 0; }; };
  EXPECT_TRUE(CoolChatEntryRemind(h1, 0, bag(1)));
  EXPECT_FALSE(CoolChatEntryRemind(h1, 0, bag(0)));
  // The current level is the index of the next cost: level 0 pays consumes[0] and level 9 pays
  // consumes[9], the last of the ten. At level 10 no cost is left, so even 1000 held gives no
  // reminder.
  EXPECT_TRUE(CoolChatEntryRemind(h1, 9, bag(1)));
  EXPECT_FALSE(CoolChatEntryRemind(h1, 10, bag(1000))) << "the top level never reminds";

  // Maps a consumed item to its entry's position, counted from 1, so 5623 leads to
  // HeadIconConfig[1], whose first level is the preview.
  auto entries = CoolChatItemEntries(t().HeadIconConfig);
  EXPECT_EQ(entries.at(5622), 1);
  EXPECT_EQ(entries.at(5623), 2);
  EXPECT_EQ(Pairs(CoolChatItemPreview(t().HeadIconConfig, 5623)), Pairs(t().HeadIconConfig[1].attr[0]));
  EXPECT_TRUE(CoolChatItemPreview(t().HeadIconConfig, 1).empty());

  // Returns the current and the next level's attributes. Level 0 has none of its own, so it shows
  // the five types of level 1 with value 0; at the top level the next list is empty.
  auto [zero, one] = CoolChatLevelAttrs(h1, 0);
  ASSERT_EQ(zero.size(), 5u);
  for (const CoolChatAttr& a : zero) EXPECT_EQ(a.value, 0);
  EXPECT_EQ(Pairs(one), Pairs(h1.attr[0]));
  auto [top, none] = CoolChatLevelAttrs(h1, 10);
  EXPECT_EQ(Pairs(top), Pairs(h1.attr[9]));
  EXPECT_TRUE(none.empty());

  // Fewer cost levels than attribute levels: the last cost stands for the levels after it.
  auto short_costs = RowsFromJson<CoolChatEntry>(
      R"({"consumes": [[{"id": 7, "count": 2}], [{"id": 8, "count": 3}]], "attr": [[], [], [], []]})");
  auto has = [](int32_t want, int64_t n) { return [want, n](int32_t id) -> int64_t { return id == want ? n : 0; }; };
  // Level 3 is past the two cost rows, so the second one applies: three of item 8 are enough and
  // two are not.
  EXPECT_TRUE(CoolChatEntryRemind(short_costs, 3, has(8, 3)));
  EXPECT_FALSE(CoolChatEntryRemind(short_costs, 3, has(8, 2)));
}

TEST_F(CoolChatTableTest, EmojiGroups) {
  // The group is the id divided by 1000: 2003 gives 2, 1001 gives 1, and an id such as 3 gives 0.
  EXPECT_EQ(EmojiGroupOf(2003), 2);
  EXPECT_EQ(EmojiGroupOf(1001), 1);
  const EmojiConfigTable& e = t().EmojiConfig;
  ASSERT_GE(e.Group.size(), 2u);
  for (size_t g = 0; g < e.Group.size(); ++g)
    for (const auto& [id, scale] : e.Group[g].emojiIds) EXPECT_EQ(EmojiGroupOf(id), static_cast<int32_t>(g + 1)) << id;
  const int32_t need = e.Group[1].activeCond;
  // The condition is met at exactly activeCond and not one below; a group number outside the table
  // stays locked.
  EXPECT_TRUE(EmojiGroupUnlocked(e, 2, need));
  EXPECT_FALSE(EmojiGroupUnlocked(e, 2, need - 1));
  EXPECT_FALSE(EmojiGroupUnlocked(e, 99, 1000));
  // Bit group - 1 unlocks a group, so 0b10 allows group 2 and 0b01 group 1 alone. Group 0 has no
  // bit, hence the refusal below even with every bit set.
  EXPECT_TRUE(EmojiSendAllowed(0b10, 2003));
  EXPECT_FALSE(EmojiSendAllowed(0b01, 2003));
  EXPECT_FALSE(EmojiSendAllowed(~0u, 3)) << "group 0 is no group";
  // Both lists are indexed by level, so each attribute level needs its own cost row.
  EXPECT_EQ(e.attr.size(), e.consumes.size());
}

}  // namespace
