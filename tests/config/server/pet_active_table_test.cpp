// The fighting pet's three stages as they ship.
#include <gtest/gtest.h>

#include "config/server/pet_active_table.h"
#include "config/server/server_paths.h"
#include "server_json.h"
#include "support/test_host.h"

namespace {

// Loads the shipped pet stages into the global PetActiveCfg and compares each field with literal
// rows. The registry lives only inside the test, while the destructor empties the global for the
// tests that follow.
class PetActiveTableTest : public TestHost {
 protected:
  ~PetActiveTableTest() override { PetActiveCfg.reset(); }
};

TEST_F(PetActiveTableTest, ThreeStages) {
  auto registry = ShippedServerRegistry();
  ASSERT_TRUE(registry->Require(ServerModule(server_path::kPetActiveCfg)).is_loaded_mark());
  ASSERT_TRUE(PetActiveCfg);
  const PetActiveTable& t = *PetActiveCfg;
  ASSERT_EQ(t.size(), 3u);
  // The values carry no attribute kind of their own; they follow the order of kinds below, so both
  // lists must change together.
  struct Stage {
    int32_t needYB;
    const char* name;
    std::vector<int32_t> values, appearance;
  } stages[] = {
      {0, "(1级)天武战士", {600, 1500, 600, 1500, 600, 1500, 450, 750, 450, 750}, {11, 1, 4, 0, 0}},
      {3888, "(4级)圣武武士", {880, 2200, 880, 2200, 880, 2200, 660, 1100, 660, 1100}, {21, 1, 5, 0, 4}},
      {9888, "(7级)真武战将", {1280, 3200, 1280, 3200, 1280, 3200, 960, 1600, 960, 1600}, {27, 1, 6, 0, 5}},
  };
  // Position k pairs a kind with a value: in the first stage kind 9 gives 600, kind 11 gives 1500
  // and kind 27 gives 750.
  const std::vector<int32_t> kinds = {9, 11, 13, 15, 17, 19, 21, 23, 25, 27};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(t[i].needYB, stages[i].needYB);
    EXPECT_EQ(t[i].name, stages[i].name);
    EXPECT_EQ(t[i].appearance, stages[i].appearance);
    // Stops before the inner loop if a stage has another number of attributes, since k indexes the
    // shipped list too.
    ASSERT_EQ(t[i].property.size(), kinds.size());
    for (size_t k = 0; k < kinds.size(); ++k) {
      EXPECT_EQ(t[i].property[k].type, kinds[k]);
      EXPECT_EQ(t[i].property[k].value, stages[i].values[k]) << i << "/" << kinds[k];
    }
  }
}

}  // namespace
