/*
 * Runs the NPC dialog helpers on inline data. One test replaces [#n] marks with server values; the
 * other parses a small table, finds dialogs by NPC id and state, and reads layers, items for a
 * job, font sizes and images from what it found.
 */
#include <gtest/gtest.h>

#include "config/tables/npc_dialog_table.h"
#include "table_json.h"

namespace {

// Marks count from 1, and one that names no value stays in the text as written. The twenty-digit
// number is too large for a 64-bit integer, so reading it must not throw or wrap round to a valid
// index.
TEST(NpcDialog, ServerValueSubstitution) {
  std::vector<std::string> twelve;
  for (int i = 1; i <= 12; ++i) twelve.push_back("v" + std::to_string(i));
  struct Case {
    const char* text;
    std::vector<std::string> params;
    const char* want;
  } cases[] = {
      {"[#1]", {"EnterWorldBoss"}, "EnterWorldBoss"},
      {"等级[#2]级", {"a"}, "等级[#2]级"},        // no second value: stays
      {"[#12]", twelve, "v12"},                    // the twelfth, not the first and a "2"
      {"[#1][#2]", {"a", "b"}, "ab"},
      {"[#0] [#] [#x] [#1", {"a"}, "[#0] [#] [#x] [#1"},
      {"[#[#1]]", {"a"}, "[#a]"},
      {"[#99999999999999999999]", {"a"}, "[#99999999999999999999]"},
      {"无引用", {}, "无引用"},
      {"", {"a"}, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(SubstituteNpcParams(c.text, c.params), c.want) << c.text;
}

TEST(NpcDialog, LayersItemsAndFonts) {
  auto cfg = RowsFromJson<NpcDialogConfig>(R"({
    "NpcDialogState": {"normal": 1},
    "Texture_Img": ["img_dec_1", "img_dec_2"],
    "NpcDialog": {
      "7": {"1": {"describe": "说明", "item_show": [{"id": 1, "job": 2}, {"id": 2}, {"id": 3, "job": 1}]}},
      "8": {"1": {"illustration": "规则", "layout_view": {
                "illustration": {"y": 330, "font_size": 22}, "item_show": {"y": 170, "ntype": 2},
                "describe": {"y": 415, "img": 1}, "unknown_layer": {"y": 1},
                "texture_img": [{"img": 2, "y": 410}]}}}}})");
  const NpcDialogRecord* no_layout = FindNpcDialog(cfg, 7, 1);
  ASSERT_NE(no_layout, nullptr);
  EXPECT_TRUE(NpcDialogLayers(*no_layout).empty());
  // Item 1 is for job 2 and item 2 names no job, so both stay; item 3 is for job 1 and drops out.
  auto items = NpcItemsForJob(*no_layout, 2);
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0]->id, 1);
  EXPECT_EQ(items[1]->id, 2);  // no job: every profession
  EXPECT_EQ(FindNpcDialog(cfg, 7, 2), nullptr);
  EXPECT_EQ(FindNpcDialog(cfg, 99, 1), nullptr);

  const NpcDialogRecord* rec = FindNpcDialog(cfg, 8, 1);
  ASSERT_NE(rec, nullptr);
  auto layers = NpcDialogLayers(*rec);
  // The texture_img list is not counted as a layer either.
  ASSERT_EQ(layers.size(), 3u);  // the unknown layer is skipped
  EXPECT_EQ(layers[0].first, "describe");
  EXPECT_EQ(NpcTextureImg(cfg, *layers[0].second->img), "img_dec_1");
  EXPECT_EQ(NpcLayerFontSize(*layers[1].second), 22);
  // The item_show layer sets no font_size and gets 18.
  EXPECT_EQ(NpcLayerFontSize(*layers[2].second), 18);
  EXPECT_EQ(layers[2].second->ntype, 2);
  // Image numbers count from 1, so with two images both 0 and 3 fall outside and give an empty
  // name.
  EXPECT_EQ(NpcTextureImg(cfg, 0), "");
  EXPECT_EQ(NpcTextureImg(cfg, 3), "");
}

}  // namespace
