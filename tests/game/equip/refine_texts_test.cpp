// The refinement screens' shipped texts: the lists whose lengths drive the windows, the
// templates with the conversions their readers fill, and the item ids that stand for unworn
// demonizing positions, which must have item configs.
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "config/text/text_tables.h"
#include "support/test_paths.h"
#include "support/text_tables_host.h"

namespace {

// Collects the two characters starting at each '%', so "%s: %d%%" gives "%s%d". The extra ++i
// steps over the second character, which keeps the tail of "%%" from starting a conversion of its
// own. Writing the bound as i + 1 < size() ends the loop at once on an empty text, where size() -
// 1 would wrap round. A width is not understood: "%02d" would give "%0".
std::string Conversions(const std::string& text) {
  std::string out;
  for (size_t i = 0; i + 1 < text.size(); ++i)
    if (text[i] == '%') {
      if (text[i + 1] != '%') out += text.substr(i, 2);
      ++i;
    }
  return out;
}

TEST(RefineTexts, ListsTemplatesAndItemIds) {
  TextTablesHost host;
  const Language& L = *Language::Instance;
  struct Length {
    const char* key;
    size_t n;
  };
  for (const Length& c : std::vector<Length>{{"EquipTypeGroup", 4}, {"TabbarHoriGroup", 5},
                                             {"EquipJueXingTypeGroup", 4}, {"ComposeTabGroup", 12},
                                             {"XCircleDesc", 4}, {"MasterDesc", 4}, {"showAllBuWeiName", 4}})
    EXPECT_EQ(L.CountAt({"EquipSys", c.key}), c.n) << c.key;
  struct Template {
    const char* group;
    const char* key;
    const char* conversions;
  };
  // The conversions are compared in order, since the readers fill them by position: "%d%s" in
  // place of "%s%d" has to fail even though the same two are there.
  const Template templates[] = {
      {"EquipSys", "StrengthUp", "%d"},      {"EquipSys", "bottomDes", "%d"},
      {"EquipSys", "AllPlus", "%d"},         {"EquipSys", "leftDes", "%s%d"},
      {"EquipSys", "rightDes", "%s%d"},      {"EquipSys", "AdvenceLevel", "%d"},
      {"EquipSys", "AdvanceLevel", "%d"},    {"EquipSys", "Consume", "%s%d%d"},
      {"EquipSys", "EquipSelect", "%d%d%d"}, {"EquipSys", "SoulAttr", "%s%s"},
      {"EquipSys", "SoulAttr2", "%s%s"},     {"EquipSys", "AttrAdd", "%d"},
      {"EquipSys", "Attr", "%s%s"},          {"EquipSys", "AdvanceTips", "%d"},
      {"EquipSys", "AttachUp", "%d"},        {"EquipSys", "JueXingLevel", "%d"},
      {"EquipSys", "MoHuaLevel", "%d"},      {"Equipment", "NameColor", "%s%s"},
      {"Equipment", "NeedMaterial3", "%s%d%d"}, {"Equipment", "NeedMaterial4", "%s%d%d"},
      {"EquipStar", "TotalAttr", "%d"},      {"EqCompose", "HasCount", "%d"},
      {"ComposeView", "ItemGiftErrTip", ""}, {"Compose", "Top_level", ""},
  };
  // EXPECT lets the loop go on after a failure, so one run reports every template that is wrong.
  for (const Template& t : templates) {
    const std::string text = L.TextAt({t.group, t.key});
    EXPECT_FALSE(text.empty()) << t.group << "." << t.key;
    EXPECT_EQ(Conversions(text), t.conversions) << text;
  }
  EXPECT_EQ(L.CountAt({"Hallow", "TabGroup"}), 4u);
  EXPECT_FALSE(L.TextAt({"Composite", "TabName", 1}).empty());

  std::ifstream in(std::string(test_paths::AssetsDir()) + "/scripts/config/item/StdItems.json");
  // parse() throws when the file is missing or broken, so the test ends here instead of reporting
  // sixteen missing ids.
  const nlohmann::json items = nlohmann::json::parse(in);
  // Both indices count from 1, as in the text tables; the outer four are the four entries whose
  // number was checked above.
  for (int c = 1; c <= 4; ++c)
    for (int s = 1; s <= 4; ++s) {
      const int64_t id = L.IntAt({"EquipSys", "showAllBuWeiName", c, s});
      // The item table is an object keyed by the id written as text, so the number has to be
      // converted before the lookup.
      EXPECT_TRUE(items.contains(std::to_string(id))) << c << "/" << s << ": " << id;
    }
}

}  // namespace
