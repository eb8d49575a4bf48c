// The shared list rows: the owned/needed label of CommonSmallCell against the bag counts, the
// attribute row with and without a next level, and the suit tier row with one or two texts.
#include <gtest/gtest.h>

#include <map>

#include "game/common/common_cells.h"
#include "game/common/item_num_hook.h"
#include "game/common/merge_server_grid_cell.h"
#include "platform/scene/rich_text.h"
#include "runtime/ui/layout_record.h"
#include "runtime/ui/rich_text_util.h"
#include "support/platform_host.h"
#include "support/text_tables_host.h"

namespace {

// The item data handed to the cells. With a type of 0 the id is looked up in the bag; the currency
// case below uses type 3.
struct Need {
  int id = 0;
  int count = 0;
  int type = 0;
};

// Joins the visible text without its colours; a null label reads as "".
std::string Shown(RichText* rich) {
  std::string s;
  if (rich)
    for (const RichElement& e : rich->getElements()) s += e.text;
  return s;
}

class CommonCellsTest : public PlatformTestHost {
 protected:
  CommonCellsTest() {
    // The hook reads bag_ at the moment of each call, so a test changes what is owned by writing
    // to the map. An id that is not in it counts as 0.
    SetItemNumInBagHook([this](int id, std::optional<int>) -> int64_t {
      auto it = bag_.find(id);
      return it == bag_.end() ? 0 : it->second;
    });
  }
  // The hook is global and captures this fixture, so it is removed before bag_ is destroyed.
  ~CommonCellsTest() override { SetItemNumInBagHook(nullptr); }
  // A render built on one row of its own widgets.
  template <class R>
  std::unique_ptr<R> Row(const char* json) {
    std::string error;
    // The fixture keeps the parsed table, so the row's configuration stays alive while the test
    // uses the render. A second call would replace it.
    table_ = ParseLayoutTable("cells", json, error);
    EXPECT_TRUE(table_) << error;
    auto r = std::make_unique<R>();
    r->SetUiConfig(*table_->Get(1));
    return r;
  }
  // Indexing with a missing name adds an empty entry and gives null, which Shown then reads as "".
  RichText* Rich(BaseRender& r, const char* name) { return dynamic_cast<RichText*>(r.node_t_list[name].get()); }

  TextTablesHost texts_;
  std::map<int, int64_t> bag_;
  LayoutTablePtr table_;
};

TEST_F(CommonCellsTest, SmallCellColoursOnlyTheOwnedCount) {
  struct Case {
    int id, count;
    int64_t own;
    std::string markup;
  } cases[] = {
      {4801, 5, 5, "{wordcolor;00FF00;5}/5"},
      {4801, 5, 3, "{wordcolor;FF0000;3}/5"},
      {0, 100, 999999, "{wordcolor;FF0000;0}/100"},  // a currency row owns nothing here
  };
  for (const Case& c : cases) {
    bag_[4801] = c.own;
    // The bag is also given 999999 of id 0, so the 0 shown for the currency row comes from its
    // type and not from an empty bag.
    bag_[0] = c.own;
    CommonSmallCell cell;
    cell.SetData(Need{c.id, c.count, c.id ? 0 : 3});
    EXPECT_EQ(CommonSmallCell::CountText(c.id ? c.own : 0, c.count), c.markup);
    RichText* label = cell.count_text();
    ASSERT_NE(label, nullptr);
    const auto& els = label->getElements();
    // The markup gives two elements, the coloured owned count and then the slash with the need:
    // "3" and "/5". Owning exactly the need, 5 of 5, already counts as enough and is green.
    ASSERT_EQ(els.size(), 2u) << c.markup;
    EXPECT_EQ(els[0].color, (c.markup.find("00FF00") != std::string::npos ? Color3B{0, 255, 0} : Color3B{255, 0, 0}));
    EXPECT_EQ(els[1].color, (Color3B{255, 247, 216})) << "the slash and the need keep the default colour";
    // The plain count label inherited by the cell stays hidden, as the owned/needed text takes its
    // place.
    EXPECT_FALSE(cell.count_label()->isVisible());
  }
  // The label follows the bag only when drawn again.
  bag_[4801] = 1;
  CommonSmallCell cell;
  cell.SetData(Need{4801, 2, 0});
  // The count was read as 1 when the data was set. Changing the bag does not redraw the label; it
  // reads "2/2" only after Flush.
  bag_[4801] = 2;
  EXPECT_EQ(Shown(cell.count_text()), "1/2");
  cell.Flush();
  EXPECT_EQ(Shown(cell.count_text()), "2/2");
}

// The two award cells the festival pages share: the quality effect on, no selection frame.
TEST_F(CommonCellsTest, SmallAndMergedServerCellsShowTheQualityEffectAndNoSelection) {
  CommonSmallCell small;
  MergeServerGridCell merged;
  BaseCell plain;
  for (BaseCell* cell : {static_cast<BaseCell*>(&small), static_cast<BaseCell*>(&merged)}) {
    EXPECT_TRUE(cell->IsShowQualityEffect());
    cell->SetData(Need{4801, 1, 0});
    // Data is set before selecting, so the missing frame is due to the cell itself and not to an
    // empty cell.
    cell->SetSelect(true);
    ASSERT_NE(cell->GetView(), nullptr);
    EXPECT_EQ(cell->GetView()->getChildByName("select_effect"), nullptr);
  }
  EXPECT_FALSE(plain.IsShowQualityEffect()) << "off unless a cell turns it on";
}

TEST_F(CommonCellsTest, AttributeRowWithAndWithoutANextLevel) {
  // The render finds its widgets by these names, so they have to match what it asks for.
  auto row = Row<AttrCellequipequip>(R"([{"kind": "layout", "name": "row", "w": 300, "h": 30, "children": [
    {"kind": "rich_text", "name": "rich_attr_value", "x": 0, "y": 5, "w": 120, "h": 20},
    {"kind": "rich_text", "name": "rich_attr_next_value", "x": 180, "y": 5, "w": 120, "h": 20},
    {"kind": "image", "name": "img_arrow", "x": 140, "y": 5, "w": 20, "h": 20},
    {"kind": "text", "name": "text_attr_name", "x": 0, "y": 0, "w": 60, "h": 20, "text": "名"}]}])");
  auto attr = [](const char* t, const char* v) { return ViewValue::Map({{"type_str", t}, {"value_str", v}}); };
  // The current value carries its attribute's name, "name: 100", while the next one is the bare
  // "150". The separate name label would repeat the name, so it is hidden.
  row->SetData(ViewValue::Map({{"attr", attr("攻击", "100")}, {"next_attr", attr("攻击", "150")}}));
  EXPECT_EQ(Shown(Rich(*row, "rich_attr_value")), "攻击: 100");
  EXPECT_EQ(Shown(Rich(*row, "rich_attr_next_value")), "150");
  EXPECT_TRUE(row->node_t_list["img_arrow"]->isVisible());
  EXPECT_FALSE(row->node_t_list["text_attr_name"]->isVisible());
  // The same row is reused without a next_attr, so the old "150" and the arrow have to be cleared,
  // not merely left unset.
  row->SetData(ViewValue::Map({{"attr", attr("攻击", "900")}}));
  EXPECT_EQ(Shown(Rich(*row, "rich_attr_next_value")), "") << "the top level";
  EXPECT_FALSE(row->node_t_list["img_arrow"]->isVisible());
}

TEST_F(CommonCellsTest, SuitTierRowCentresASingleText) {
  auto row = Row<TipSuitCell>(R"([{"kind": "layout", "name": "row", "w": 300, "h": 60, "children": [
    {"kind": "rich_text", "name": "rich_tip_cell_left", "x": 0, "y": 20, "w": 120, "h": 20},
    {"kind": "rich_text", "name": "rich_des1", "x": 150, "y": 35, "w": 150, "h": 20},
    {"kind": "rich_text", "name": "rich_des2", "x": 150, "y": 5, "w": 150, "h": 20}]}])");
  // Builds one tier: the left text is leftDes with strengthNum 3 in brackets, and each desc entry
  // gets baseAttrNum as "+60".
  auto tier = [](ViewValue desc) {
    return ViewValue::Map({{"leftDes", "一阶"}, {"strengthNum", 3}, {"desc", std::move(desc)}, {"baseAttrNum", 60}});
  };
  row->SetData(tier(ViewValue::List({"生命", "攻击"})));
  EXPECT_EQ(Shown(Rich(*row, "rich_tip_cell_left")), "一阶（3级）");
  EXPECT_EQ(Shown(Rich(*row, "rich_des1")), "生命：+60");
  EXPECT_EQ(Shown(Rich(*row, "rich_des2")), "攻击：+60");
  // Kept from the two-text layout, to compare with the single text below.
  const float two_lines_y = Rich(*row, "rich_des1")->getPositionY();

  row->SetData(tier(ViewValue::List({"防御"})));
  EXPECT_EQ(Shown(Rich(*row, "rich_des1")), "防御：+60");
  EXPECT_EQ(Shown(Rich(*row, "rich_des2")), "");
  EXPECT_LT(Rich(*row, "rich_des1")->getPositionY(), two_lines_y) << "moved down to the middle";

  // The row still holds the single text from the step before, so the old value remaining shows
  // that a list of three is not drawn at all.
  row->SetData(tier(ViewValue::List({"甲", "乙", "丙"})));
  EXPECT_EQ(Shown(Rich(*row, "rich_des1")), "防御：+60") << "three texts leave the right side as it was";
}

}  // namespace
