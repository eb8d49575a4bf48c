// The activity server tables read without a row type: type keys and config lists by name, a
// list read into a kind's type once per loaded table, a list that does not read refused once,
// a typed table handed on in the same form; the shipped OTActivity modules as they load.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "config/server/act_server_table.h"
#include "config/server/server_paths.h"
#include "server_json.h"
#include "support/test_host.h"

namespace {

// Both fields are numbers, so a row with a text in targetVal makes the whole list fail to read.
struct ActTarget {
  int32_t index = 0;
  int32_t targetVal = 0;
  FIELDS(index, targetVal)
};
using ActTargets = std::vector<ActTarget>;

// Counts the reader's calls, which is how the test tells a kept result from a second read. It is
// global because the reader is handed over as a plain function pointer.
int act_reads = 0;
// The result is handed on without its type, so whoever takes it must cast back to exactly
// ActTargets; the shared pointer still destroys it as that type. Null means the text did not read,
// with the reason in error.
std::shared_ptr<const void> ReadActTargets(std::string_view json, std::string& error) {
  ++act_reads;
  // simdjson needs spare bytes after the text, which a string_view does not promise, so the text
  // is copied into a padded string.
  simdjson::padded_string text(json);
  ActTargets t;
  if (!table_reader::ReadText(text, t, error)) return nullptr;
  return std::make_shared<const ActTargets>(std::move(t));
}

std::shared_ptr<const ActServerTable> ReadActTable(const std::string& text, std::string& error) {
  return ActServerTable::ReadModule(text, error);
}

// The second row of DayLoginCfg is bad on purpose, yet the table loads: rows meet their type only
// when ReadList is called.
TEST(ActServerTable, TypeKeysAndListsByName) {
  std::string error;
  auto t = ReadActTable(R"({"OSFestivalCelConfig": {"DayLoginType": 1, "RedPacketType": 10, "payScore": 100,
                    "DayLoginCfg": [{"index": 1, "targetVal": 10}, {"index": 2, "targetVal": "x"}],
                    "RedPacketCfg": [{"index": 1, "targetVal": 5}],
                    "giftCfg": {"awards": [{"index": 3, "targetVal": 7}], "price": 6}}})",
                error);
  ASSERT_TRUE(t) << error;
  EXPECT_EQ(t->name(), "OSFestivalCelConfig");
  EXPECT_EQ(t->TypeKey("DayLoginType"), 1);
  EXPECT_EQ(t->TypeKey("payScore"), 100);
  EXPECT_FALSE(t->TypeKey("DayLoginCfg"));
  // An object counts as a list too, as giftCfg shows, but its inner awards is not named here and
  // is reached by the dotted path below.
  EXPECT_EQ(t->ListKeys(), (std::vector<std::string>{"DayLoginCfg", "RedPacketCfg", "giftCfg"}));
  EXPECT_TRUE(t->HasList("giftCfg.awards")) << "a member inside a list";
  EXPECT_FALSE(t->HasList("giftCfg.price")) << "a number is no list";
  EXPECT_FALSE(t->HasList("NoCfg"));

  act_reads = 0;
  auto first = t->ReadList("RedPacketCfg", &ReadActTargets);
  ASSERT_TRUE(first.value);
  EXPECT_FALSE(first.error);
  EXPECT_EQ(static_cast<const ActTargets*>(first.value.get())->front().targetVal, 5);
  auto again = t->ReadList("RedPacketCfg", &ReadActTargets);
  // This compares the pointers, so an equal list read anew would fail.
  EXPECT_EQ(again.value, first.value) << "read once for the table's life";
  EXPECT_EQ(act_reads, 1);
  auto member = t->ReadList("giftCfg.awards", &ReadActTargets);
  ASSERT_TRUE(member.value);
  EXPECT_EQ(static_cast<const ActTargets*>(member.value.get())->front().index, 3);

  // A list that does not read as the kind's type: its reason once, then nothing.
  auto bad = t->ReadList("DayLoginCfg", &ReadActTargets);
  EXPECT_FALSE(bad.value);
  ASSERT_TRUE(bad.error);
  EXPECT_NE(bad.error->find("targetVal"), std::string::npos) << *bad.error;
  // The second refusal has neither value nor error, so a caller that logs the error when there is
  // one logs it a single time.
  auto bad_again = t->ReadList("DayLoginCfg", &ReadActTargets);
  EXPECT_FALSE(bad_again.value);
  EXPECT_FALSE(bad_again.error) << "refused once per loaded table";
  EXPECT_FALSE(t->ReadList("NoCfg", &ReadActTargets).value);
}

TEST(ActServerTable, AValueThatIsNeitherAKeyNorAListFailsTheLoad) {
  struct Case {
    const char* text;
    const char* error;
  } cases[] = {
      {R"({"T": {"DayLoginType": "1"}})", "T.DayLoginType: neither a whole number (a type key) nor a list, got \"1\""},
      {R"({"T": {"DayLoginType": 1.5}})", "T.DayLoginType: neither a whole number (a type key) nor a list, got 1.5"},
      {R"({"T": {}, "U": {}})", "expected one global table"},
      {R"({"T": [1, 2]})", "T: the table is not an object"},
      {"not json", "not JSON"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(ReadActTable(c.text, error)) << c.text;
    // Only the start is compared, as a message may go on with details after the expected words.
    EXPECT_EQ(error.substr(0, std::string(c.error).size()), c.error) << error;
  }
}

class ShippedActTables : public TestHost {};

TEST_F(ShippedActTables, EveryOTActivityModuleLoadsWithItsTypeKeys) {
  auto registry = ShippedServerRegistry();
  struct Case {
    const char* name;
    // The number of type keys the module must hold; lists are not counted.
    size_t keys;
  } cases[] = {{"OSFestivalCelConfig", 17},  {"gatheringGiftConfig", 6}, {"OSCelActivityConfig", 5},
               {"CombineServerActConfig", 12}, {"NewYearActConfig", 8},  {"ServerRevelryConfig", 6},
               {"LabourDayActConfig", 1}};
  for (const Case& c : cases) {
    auto t = registry->Require(ServerModule(std::string(server_path::kOTActivityFolder) + c.name)).As<ActServerTable>();
    ASSERT_TRUE(t) << c.name;
    EXPECT_EQ(t->name(), c.name);
    EXPECT_EQ(t->type_keys().size(), c.keys) << c.name;
    // The name checks belong to the loop condition, so the two modules named there skip the loop
    // altogether. In the others the values must run 1, 2, 3 and so on in the order of type_keys:
    // the five of OSCelActivityConfig are 1 to 5.
    for (size_t i = 0; i < t->type_keys().size() && std::string(c.name) != "gatheringGiftConfig" &&
                       std::string(c.name) != "LabourDayActConfig";
         ++i)
      EXPECT_EQ(t->type_keys()[i].second, static_cast<int64_t>(i + 1)) << c.name << ": numbered in dispatch order";
  }
}

}  // namespace
