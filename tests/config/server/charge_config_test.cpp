// The charge table selector: the build channel's table, the default channel's in its place, and
// nothing without a channel.
#include <gtest/gtest.h>

#include "base/settings.h"
#include "config/core/startup_config.h"
#include "config/core/temp_assets.h"
#include "config/server/charge_config.h"
#include "config/server/common_def.h"
#include "config/server/server_paths.h"
#include "server_json.h"
#include "support/test_host.h"

namespace {

// Runs the charge selector against a temporary asset tree holding two small tables, then against
// the shipped ones. The selector reads the global SDK_CHANNEL and leaves its rows in the global
// ChargeConfig, so a test sets the channel before requiring the module and looks at the global
// afterwards. Charge turns a channel into its module path and dereferences the optional directly,
// so it takes only names that ChargeConfigModule accepts.
std::string Charge(const std::string& channel) { return *ChargeConfigModule(channel); }

class ChargeConfigTest : public TestHost {
 protected:
  ChargeConfigTest() : saved_channel_(SDK_CHANNEL) {
    // The fallback channel comes from the settings. Its table has one row and that of "own" has
    // two, so the row count alone shows which of them was loaded.
    Settings::Reset({{std::string(build_settings::kChargeDefaultChannel), "10001"}});
    ChargeConfig.reset();
    assets_.Write(Charge("10001"), R"({"ChargeConfig": [{"id": 1, "money": 6, "yb": 600}]})");
    assets_.Write(Charge("own"), R"({"ChargeConfig": [{"id": 1, "money": 30, "yb": 3000}, {"id": 2, "money": 6, "yb": 600}]})");
    registry_ = std::make_unique<ModuleRegistry>(assets_.root());
    RegisterServerTables(*registry_);
  }
  ~ChargeConfigTest() override {
    // The channel, the table and the settings are process-wide and would otherwise carry over into
    // the next test.
    SDK_CHANNEL = saved_channel_;
    ChargeConfig.reset();
    Settings::Reset();
  }
  void RunSelector() { registry_->Require(ServerModule(server_path::kChargeConfigManager)); }

  std::string saved_channel_;
  TempAssets assets_;
  std::unique_ptr<ModuleRegistry> registry_;
};

TEST_F(ChargeConfigTest, ChoosesTheChannelsTableOrTheDefault) {
  struct Case {
    const char* channel;
    const char* loaded;  // channel folder whose table loads; "" for none
  } cases[] = {
      {"own", "own"},
      {"other", "10001"},
      {"", ""},
      {"../own", "10001"},  // not a folder word: never leaves the vip folder
      {"own/../own", "10001"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.channel);
    // A new registry starts with no module loaded, so IsLoaded below answers for this case alone.
    registry_.reset();
    registry_ = std::make_unique<ModuleRegistry>(assets_.root());
    RegisterServerTables(*registry_);
    ChargeConfig.reset();
    SDK_CHANNEL = c.channel;
    RunSelector();
    EXPECT_EQ(registry_->IsLoaded(Charge("own")), std::string(c.loaded) == "own");
    EXPECT_EQ(registry_->IsLoaded(Charge("10001")), std::string(c.loaded) == "10001");
    if (*c.loaded) {
      ASSERT_TRUE(ChargeConfig);
      EXPECT_EQ(ChargeConfig->size(), std::string(c.loaded) == "own" ? 2u : 1u);
    } else {
      EXPECT_FALSE(ChargeConfig);
    }
  }
  EXPECT_TRUE(LogHas("channel \"../own\" is not a folder name"));
}

TEST_F(ChargeConfigTest, AMissingDefaultTableIsLoggedAndLoadsNothing) {
  // "other" has no table of its own, so the selector turns to 10001, which is now gone too.
  assets_.Remove(Charge("10001"));
  SDK_CHANNEL = "other";
  RunSelector();
  EXPECT_FALSE(ChargeConfig);
  EXPECT_TRUE(LogHas("10001/ChargeConfig"));
}

TEST_F(ChargeConfigTest, OnlyChargeTablesAreModulesOfTheVipFolder) {
  EXPECT_FALSE(ChargeConfigModule("").has_value());
  EXPECT_FALSE(ChargeConfigModule("a b").has_value());
  // Under the vip folder the module name has to be a charge table in a channel folder; another
  // name or a path that climbs out is refused.
  EXPECT_FALSE(registry_->Require(ServerModule("vip/own/Other")));
  EXPECT_FALSE(registry_->Require(ServerModule("vip/../ChargeConfig")));
}

TEST_F(ChargeConfigTest, ShippedTablesOfTheBuildChannelAndTheDefault) {
  registry_.reset();
  auto shipped = ShippedServerRegistry();
  SDK_CHANNEL = "morvash";
  ASSERT_TRUE(shipped->Require(ServerModule(server_path::kChargeConfigManager)));
  EXPECT_TRUE(shipped->IsLoaded(Charge("morvash")));
  EXPECT_FALSE(shipped->IsLoaded(Charge("10001")));
  for (const char* channel : {"morvash", "10001"}) {
    SCOPED_TRACE(channel);
    // The selector has already loaded one of these tables. Clearing the global and unloading the
    // module makes the next Require read the channel's own rows.
    ChargeConfig.reset();
    shipped->Unload(Charge(channel));
    ASSERT_TRUE(shipped->Require(Charge(channel)));
    ASSERT_TRUE(ChargeConfig);
    ASSERT_FALSE(ChargeConfig->empty());
    for (size_t i = 0; i < ChargeConfig->size(); ++i) {
      const ChargeRow& r = (*ChargeConfig)[i];
      EXPECT_EQ(r.id, static_cast<int32_t>(i + 1));
      // At the built rate of 100, a price of 6 gives 600 yb.
      EXPECT_EQ(r.yb, r.money * RMB_TO_ZS_RATE);
    }
  }
}

}  // namespace
