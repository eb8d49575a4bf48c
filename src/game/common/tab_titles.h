#pragma once
// The picture titles of a window's strip whose tabs 1..count are drawn as "<name>_<i>_normal" and
// "<name>_<i>_select" of the tab-bar picture folder, with the tab numbers 1..count the strip
// answers under.
#include <string_view>
#include <vector>

#include "runtime/ui/tabbar_two.h"

struct NumberedTabs {
  std::vector<TabbarTwo::TitleImages> titles;
  std::vector<int> tabs;
};
NumberedTabs NumberedTabTitles(std::string_view name, size_t count);
