/*
 * Builds two parallel lists in which titles[i - 1] belongs to tab number i; "shop" with count 2
 * gives shop_1 and shop_2 pictures and tabs 1, 2.
 */
#include "game/common/tab_titles.h"

#include <string>

#include "game/common/res_path.h"

NumberedTabs NumberedTabTitles(std::string_view name, size_t count) {
  NumberedTabs out;
  for (size_t i = 1; i <= count; ++i) {
    const std::string n = std::string(name) + "_" + std::to_string(i);
    out.titles.push_back({ResPath::GetFTabbar(n + "_normal"), ResPath::GetFTabbar(n + "_select")});
    out.tabs.push_back(static_cast<int>(i));
  }
  return out;
}
