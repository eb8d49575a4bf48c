// The actor-event rule tables as they ship, and how their loader treats a broken row.
#include <gtest/gtest.h>

#include "base/text.h"
#include "config/core/temp_assets.h"
#include "config/server/actor_event_tables.h"
#include "config/server/server_paths.h"
#include "config/text/text_modules.h"
#include "config/text/text_tables.h"
#include "server_json.h"
#include "support/test_host.h"

namespace {

// Loads the actor-event rule tables once from the shipped files and once from small files a test
// writes itself, then checks what arrives in the global tables. A test builds a registry, has the
// mail texts loaded, requires the table modules and reads the globals directly or through
// QuestChainOfFuben. The order counts, because a mail row resolves its title and description while
// its table loads. The second test feeds in a row that contradicts its key and a mail that points
// at a missing text, and expects both rows to survive with a log entry.
class ActorEventTablesTest : public TestHost {
 protected:
  ~ActorEventTablesTest() override {
    // Each table is reset so that the next test starts from null and its ASSERT_TRUE proves a load
    // of its own.
    AcceptQuestCfg.reset();
    ExChangeCircle.reset();
    ExchangeAward.reset();
    ItemConvertExpCfg.reset();
    mailInfoCfg.reset();
  }
  // The server's mail texts first: the mail table takes its titles from them while it loads.
  void LoadMailTexts(ModuleRegistry& registry) {
    RegisterTextModules(registry);
    // A fatal assertion leaves only this helper, so the calling test goes on and fails later at
    // the titles.
    for (const char* section : {"MailTitle", "MailDesc"})
      ASSERT_TRUE(registry.Require(Str(text_modules::kServerTextDir, section)));
  }
  // No test uses it by name. As a member it is destroyed only after the destructor body above has
  // reset the tables.
  TextTables texts_;
};

TEST_F(ActorEventTablesTest, ShippedTablesLoad) {
  auto registry = ShippedServerRegistry();
  LoadMailTexts(*registry);
  // Require hands back a loaded mark, not a table, so the data is read from the globals below.
  for (std::string_view m : {server_path::kAcceptQuestCfg, server_path::kExChangeCircle, server_path::kExChangeStarBeads,
                             server_path::kItemConvertExpCfg, server_path::kMailInfoCfg})
    EXPECT_TRUE(registry->Require(ServerModule(m)).is_loaded_mark()) << m;
  // Checked after the loop so that one message with this tag from any of the five loads fails the
  // test.
  EXPECT_FALSE(LogHas("[ServerConfig]"));

  // The quest chain is keyed by dungeon, each chain three consecutive quests.
  ASSERT_TRUE(AcceptQuestCfg);
  std::vector<int32_t> keys;
  for (const auto& [fb, row] : *AcceptQuestCfg) {
    keys.push_back(fb);
    EXPECT_EQ(row.FubenID, fb);
    // For dungeon 28 the current quest is 45, so the father must be 44 and the son 46.
    EXPECT_EQ(row.CurQuestID, row.FatherQuestID + 1) << fb;
    EXPECT_EQ(row.SonQuestID, row.CurQuestID + 1) << fb;
    EXPECT_EQ(row.Pos.size(), 2u) << fb;
  }
  // The keys were gathered in iteration order, so this also requires the table to be walked in
  // ascending order.
  EXPECT_EQ(keys, (std::vector<int32_t>{5, 6, 9, 28}));
  const AcceptQuestRow* chain = QuestChainOfFuben(28);
  ASSERT_TRUE(chain);
  EXPECT_EQ(chain->CurQuestID, 45);
  EXPECT_EQ(chain->SceneID, 68);
  EXPECT_EQ(chain->Pos, (std::vector<int32_t>{27, 39}));
  EXPECT_EQ(QuestChainOfFuben(9)->Pos, (std::vector<int32_t>{29, 28}));
  EXPECT_EQ(QuestChainOfFuben(1), nullptr) << "position 1 is no dungeon";
  // 7 falls in the gap between 6 and 9: a lookup must match exactly and not fall back to a
  // neighbour.
  EXPECT_EQ(QuestChainOfFuben(7), nullptr);

  ASSERT_TRUE(ExChangeCircle);
  ASSERT_EQ(ExChangeCircle->size(), 3u);
  // Pairs of type and count; the id is 0 in all three because none of these costs is an item.
  const std::pair<int32_t, int32_t> circle[] = {{6, 120000}, {15, 100}, {5, 120000}};
  for (size_t i = 0; i < 3; ++i) {
    const auto& row = (*ExChangeCircle)[i];
    EXPECT_EQ(row.discount, 1);
    ASSERT_EQ(row.consume.size(), 1u);
    EXPECT_FALSE(row.consume[0].IsItem());
    EXPECT_EQ(row.consume[0].id, 0);
    EXPECT_EQ(std::make_pair(row.consume[0].type, row.consume[0].count), circle[i]);
  }

  ASSERT_TRUE(ExchangeAward);
  ASSERT_EQ(ExchangeAward->consume.size(), 7u);
  for (size_t i = 0; i < 7; ++i) {
    EXPECT_TRUE(ExchangeAward->consume[i].IsItem());
    // The ids run without a gap from 690 at i = 0 to 696 at i = 6.
    EXPECT_EQ(ExchangeAward->consume[i].id, static_cast<int32_t>(690 + i));
    EXPECT_EQ(ExchangeAward->consume[i].count, 1);
  }
  // Triples of type, id and count. Type 0 rows name an item id, the others leave the id at 0.
  const int32_t award[][3] = {{2, 0, 500000000}, {5, 0, 8000000}, {0, 639, 220}, {0, 528, 2},
                              {0, 529, 2},       {0, 688, 1},     {0, 689, 1}};
  ASSERT_EQ(ExchangeAward->award.size(), 7u);
  for (size_t i = 0; i < 7; ++i) {
    const AwardEntry& a = ExchangeAward->award[i];
    EXPECT_EQ((std::vector<int32_t>{a.type, a.id, a.count}), (std::vector<int32_t>(award[i], award[i] + 3))) << i;
  }

  ASSERT_TRUE(ItemConvertExpCfg);
  const EpxBeadConfig& bead = ItemConvertExpCfg->EpxBeadCfg;
  EXPECT_EQ(bead.itemid, 482);
  EXPECT_EQ(bead.baseRate, 30);
  EXPECT_EQ(bead.baseExp, 5000000);
  std::vector<int32_t> grow_levels, award_levels;
  for (const auto& r : bead.growUp) grow_levels.push_back(r.viplv);
  for (const auto& r : bead.awards) award_levels.push_back(r.viplv);
  // Growth has no row for level 0, while the awards start there and skip levels 2 and 4.
  EXPECT_EQ(grow_levels, (std::vector<int32_t>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(award_levels, (std::vector<int32_t>{0, 1, 3, 5}));
  EXPECT_EQ(bead.growUp.back().speed, 300);
  EXPECT_EQ(bead.awards.back().expRate, 8);
  EXPECT_EQ(ItemConvertExpCfg->changeNameCard.itemid, 499);

  ASSERT_TRUE(mailInfoCfg);
  ASSERT_EQ(mailInfoCfg->size(), 2u);
  const MailInfoRow& merge = (*mailInfoCfg)[0];
  EXPECT_EQ(merge.sender, "系统");
  EXPECT_EQ(merge.title, "合服活动");
  // Compared with the text table instead of a literal, so rewording the mail does not break the
  // test.
  EXPECT_EQ(merge.desc, Lang::Instance->Text("MailDesc", 10));
  // Without this, a text missing on both sides could pass the comparison above as two empty
  // strings.
  EXPECT_FALSE(merge.desc.empty());
  EXPECT_EQ(merge.opendays, 3);
  EXPECT_EQ(merge.sendtime.hour, 11);
  EXPECT_EQ(merge.sendtime.minute, 4);
  ASSERT_EQ(merge.rewards.size(), 3u);
  EXPECT_EQ(merge.rewards[0].type, 15);
  EXPECT_EQ(merge.rewards[0].count, 160);
  EXPECT_EQ(merge.rewards[1].id, 470);
  EXPECT_EQ(merge.rewards[1].count, 10);
  const MailInfoRow& notice = (*mailInfoCfg)[1];
  EXPECT_EQ(notice.title, "新功能预告");
  EXPECT_EQ(notice.desc, Lang::Instance->Text("MailDesc", 11));
  EXPECT_EQ(notice.times, 10);
  EXPECT_EQ(notice.interval, 8);
  EXPECT_TRUE(notice.rewards.empty()) << "a mail without rewards is still a mail";
}

TEST_F(ActorEventTablesTest, BrokenRowsAreRepairedOrKeptAndLogged) {
  TempAssets assets;
  assets.Write(ServerModule(server_path::kAcceptQuestCfg),
               R"({"AcceptQuestCfg": {"12": {"FatherQuestID": 1, "CurQuestID": 2, "SonQuestID": 3, "FubenID": 13,
                                          "SceneID": 4, "Pos": [1, 2]}}})");
  // One text per section: index 1 finds the first entry, while the description's index 9 points
  // past the end.
  assets.Write(Str(text_modules::kServerTextDir, "MailTitle"), R"({"MailTitle": ["甲"]})");
  assets.Write(Str(text_modules::kServerTextDir, "MailDesc"), R"({"MailDesc": ["乙"]})");
  assets.Write(ServerModule(server_path::kMailInfoCfg),
               R"({"mailInfoCfg": [{"id": 4, "sender": "系统", "title": {"Lang": "MailTitle", "index": 1},
                                    "desc": {"Lang": "MailDesc", "index": 9}}]})");
  ModuleRegistry registry(assets.root());
  RegisterServerTables(registry);
  LoadMailTexts(registry);

  ASSERT_TRUE(registry.Require(ServerModule(server_path::kAcceptQuestCfg)));
  EXPECT_TRUE(LogHas("row 12 carries FubenID 13"));
  ASSERT_TRUE(QuestChainOfFuben(12));
  // The key wins over the field: the row stays under 12, its FubenID is changed from 13 to 12, and
  // nothing is filed under 13.
  EXPECT_EQ(QuestChainOfFuben(12)->FubenID, 12);
  EXPECT_EQ(QuestChainOfFuben(13), nullptr);

  // A text that the server sections lack leaves the mail with an empty text, not without the mail.
  ASSERT_TRUE(registry.Require(ServerModule(server_path::kMailInfoCfg)));
  ASSERT_TRUE(mailInfoCfg);
  ASSERT_EQ(mailInfoCfg->size(), 1u);
  EXPECT_EQ((*mailInfoCfg)[0].title, "甲");
  EXPECT_EQ((*mailInfoCfg)[0].desc, "");
  EXPECT_TRUE((*mailInfoCfg)[0].rewards.empty());
  // The message names the mail by its id 4, not by its position 1 in the list.
  EXPECT_TRUE(LogHas("mail 4 desc Lang.MailDesc[9] has no text"));
}

}  // namespace
