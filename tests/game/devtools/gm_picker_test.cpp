// The GM panel's item picker over the shipped item table: the type list, the items of a group,
// the group of unnamed types above 100, the maker buttons, and the release.
#include <algorithm>

#include "config/tables/item_tables.h"
#include "devtools_host.h"
#include "game/common/view_def.h"
#include "game/gm/gm_view.h"
#include "runtime/ui/drop_down_list.h"
#include "support/text_tables_host.h"

namespace {

class GmPickerTest : public DevToolsHost {
 protected:
  void SetUp() override {
    RegisterItemTables(*registry_);
    ASSERT_TRUE(registry_->Require(std::string(table_path::kStdItems)));
    MakeCtrls();
  }
  void TearDown() override { StdItems.reset(); }
  static size_t IndexOf(const std::vector<int>& v, int x) {
    return static_cast<size_t>(std::find(v.begin(), v.end(), x) - v.begin()) + 1;
  }
  TextTablesHost texts_;
};

TEST_F(GmPickerTest, TypesAndItemsFromTheShippedTable) {
  ViewManager::Instance->Open(ViewName::GmView);
  RunFrames(5);
  GmView& gm = *chat_->GetGmView();
  ASSERT_TRUE(gm.IsLoaded());
  ASSERT_NE(gm.GetTypeBox(), nullptr);
  const std::vector<int>& groups = gm.GetTypeGroups();
  EXPECT_EQ(gm.GetTypeBox()->GetItems().size(), groups.size());
  // Named types above 100 and 128 keep their group; other types above 100 share 106.
  for (int g : {1, 4, 101, 102, 106, 128}) EXPECT_NE(std::find(groups.begin(), groups.end(), g), groups.end()) << g;
  for (int g : {103, 119, 137, 141, 171, 1000}) EXPECT_EQ(std::find(groups.begin(), groups.end(), g), groups.end()) << g;

  EXPECT_TRUE(gm.GetItemList().empty());  // built on the first choice
  gm.GetTypeBox()->SelectIndex(static_cast<int>(IndexOf(groups, 106)));
  EXPECT_EQ(gm.GetSelectedType(), 106);
  const GmView::ItemGroup& g106 = gm.GetItemList().at(106);
  EXPECT_NE(std::find(g106.ids.begin(), g106.ids.end(), 561), g106.ids.end());    // type 103
  EXPECT_NE(std::find(g106.ids.begin(), g106.ids.end(), 65501), g106.ids.end());  // type 1000
  EXPECT_EQ(gm.GetItemBox()->GetItems(), g106.names);

  gm.OnSelectDownBoxList(static_cast<int>(IndexOf(groups, 1)));
  const GmView::ItemGroup& base = gm.GetItemList().at(1);
  ASSERT_FALSE(base.ids.empty());
  EXPECT_TRUE(std::is_sorted(base.ids.begin(), base.ids.end()));  // the table's order
  // The first base weapon (the points exchange's first) needs level 40 and profession 1: its
  // name carries both.
  EXPECT_EQ(base.ids.front(), 3201);
  EXPECT_EQ(base.names.front(), "天罡一阶·战士武器战士40级");
  gm.GetItemBox()->SelectIndex(1);
  EXPECT_EQ(gm.GetSelectedItem(), 3201);
  gm.OnClickBtnTwo(1);
  EXPECT_EQ(SentChat().back(), "1:@make 3201 1");

  gm.OnSelectDownBoxList(0);  // no type: the item list empties and nothing is chosen
  EXPECT_EQ(gm.GetSelectedType(), -1);
  EXPECT_TRUE(gm.GetItemBox()->GetItems().empty());
  EXPECT_EQ(gm.GetSelectedItem(), std::nullopt);
  const size_t sent = SentChat().size();
  gm.OnClickBtnTwo(5);
  EXPECT_EQ(SentChat().size(), sent);

  gm.Close();
  Advance(5.1);
  EXPECT_EQ(gm.GetTypeBox(), nullptr);  // released with the panel
  EXPECT_TRUE(gm.GetItemList().empty());
}

}  // namespace
