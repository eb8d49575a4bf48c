// The client tables reached the way features reach them: through the configuration loader.
#include <gtest/gtest.h>

#include "config/core/config_manager.h"
#include "config/core/module_registry.h"
#include "config/tables/client_tables.h"
#include "config/tables/funopen_table.h"
#include "config/tables/randname_table.h"
#include "config/tables/story_table.h"
#include "support/test_host.h"
#include "support/test_paths.h"

namespace {

// STORY_LIST is a global that the story module sets when it runs. It is cleared before the loader
// is made and again after each test, so no test can pass on stories left by another.
class ClientTablesLoader : public TestHost {
 protected:
  ClientTablesLoader() : registry(std::string(test_paths::AssetsDir())) {
    RegisterClientTables(registry);
    STORY_LIST.reset();
    loader = std::make_unique<ConfigManager>();
  }
  ~ClientTablesLoader() override { STORY_LIST.reset(); }

  // Members are destroyed in reverse order, so the registry outlives the loader.
  ModuleRegistry registry;
  std::unique_ptr<ConfigManager> loader;
};

TEST_F(ClientTablesLoader, GeneratedTablesByName) {
  auto funopen = loader->GetAutoConfig("funopen_auto").As<FunOpenTable>();
  ASSERT_NE(funopen, nullptr);
  EXPECT_TRUE(funopen->funopen_list.count("Equipment"));
  auto names = loader->GetAutoConfig("randname_auto").As<RandNameTable>();
  ASSERT_NE(names, nullptr);
  EXPECT_EQ(names->random_name.size(), 1u);
}

TEST_F(ClientTablesLoader, StoryListOutlivesItsEntry) {
  ModuleValue v = loader->GetAutoConfig("story_auto");
  // This module hands back only a loaded mark; its data arrives through STORY_LIST.
  EXPECT_TRUE(v.is_loaded_mark());
  ASSERT_NE(STORY_LIST, nullptr);
  // Holding the first table keeps its address in use, so the pointer comparison after the reload
  // cannot match by chance.
  std::shared_ptr<const StoryList> kept = STORY_LIST;
  // After 125 on the test clock the loader has dropped its entry, so the next request has to run
  // the module again.
  Advance(125);
  EXPECT_FALSE(loader->cfg_list().count("scripts/config/auto_new/story_auto"));
  EXPECT_EQ(STORY_LIST, kept);  // dropping the entry leaves the stories defined
  loader->GetAutoConfig("story_auto");
  ASSERT_NE(STORY_LIST, nullptr);
  EXPECT_NE(STORY_LIST, kept);  // the module ran again and replaced them with an equal table
  EXPECT_EQ(STORY_LIST->size(), kept->size());
  EXPECT_EQ(FindStory(*STORY_LIST, 13)->lines.size(), FindStory(*kept, 13)->lines.size());
}

}  // namespace
