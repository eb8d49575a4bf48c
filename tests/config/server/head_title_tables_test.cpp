// The rank head titles: one returned module per title, fetched through the configuration loader.
#include <gtest/gtest.h>

#include "config/core/config_manager.h"
#include "config/server/head_title_tables.h"
#include "config/server/server_paths.h"
#include "server_json.h"
#include "support/test_host.h"

namespace {

// Fetches each listed title by number through GetHeadTitleConfig and checks its single row. The
// fixture keeps a registry and a ConfigManager alive during the test; the loader is built second
// and destroyed first.
class HeadTitleTablesTest : public TestHost {
 protected:
  HeadTitleTablesTest() : registry_(ShippedServerRegistry()), loader_(std::make_unique<ConfigManager>()) {}
  std::unique_ptr<ModuleRegistry> registry_;
  std::unique_ptr<ConfigManager> loader_;
};

TEST_F(HeadTitleTablesTest, OneRowPerModule) {
  for (int32_t id : kHeadTitleIds) {
    std::shared_ptr<const HeadTitleTable> t = GetHeadTitleConfig(id);
    ASSERT_TRUE(t) << id;
    ASSERT_EQ(t->size(), 1u) << id;
    // Nth counts from 1, and the size check above guarantees that the row exists.
    const HeadTitleRow& row = *t->Nth(1);
    EXPECT_EQ(row.titleId, id) << "the module's number is its title";
    // Title 9 is the exception: it alone has type 1, a param1 of 1000 and the $value$ mark in its
    // text.
    EXPECT_EQ(row.titleType, id == 9 ? 1 : 0);
    EXPECT_EQ(row.param1, id == 9 ? 1000 : 0);
    EXPECT_EQ(row.rankId, 0);
    EXPECT_FALSE(row.staitcAttrs.empty());
    EXPECT_EQ(row.desc.find("$value$") != std::string::npos, id == 9) << row.desc;
  }
  std::shared_ptr<const HeadTitleTable> t26 = GetHeadTitleConfig(26);
  ASSERT_TRUE(t26);
  EXPECT_EQ(t26->Nth(1)->titleId, 26);
  EXPECT_EQ(t26->Nth(1)->desc, "武林争霸{color;FF00c0ff;(活动)}中胜利的玩家");
  EXPECT_EQ(GetHeadTitleConfig(2)->Nth(1)->staitcAttrs.front().type, 13);
  // A number without a module gives null, so callers must test the result.
  EXPECT_EQ(GetHeadTitleConfig(5), nullptr) << "no module for title 5";
  EXPECT_EQ(HeadTitlePath(29), "rank/headTitle/headTitle29");
}

}  // namespace
