#pragma once
// JingJieData: which tabs of the realm window are open: the seven equipment tabs by tab number
// and the immortal-slaying tab (none until its own state handling opens them). The gate asks it
// for those tabs only.
#include <optional>
#include <set>
#include <string>

#include "game/common/view_def.h"
#include "game/guide/fun_open_checks.h"

class JingJieData {
 public:
  bool GetIsEquipTabOpen(int tab_index) const { return open_equip_tabs.count(tab_index) > 0; }
  bool GetIsXianZhanShenTabOpen() const { return xian_zhan_shen_open; }

  std::set<int> open_equip_tabs;
  bool xian_zhan_shen_open = false;

 private:
  FunOpenCheck equip_tabs_check_{
      ViewName::JingJieMainView,
      {"jingjie_equip_1", "jingjie_equip_2", "jingjie_equip_3", "jingjie_equip_4", "jingjie_equip_5",
       "jingjie_equip_6", "jingjie_equip_7"},
      [this](const std::string&, std::optional<int> tab) { return CanShowResult{GetIsEquipTabOpen(tab.value_or(0)), ""}; }};
  FunOpenCheck xian_zhan_shen_check_{ViewName::JingJieMainView, {"jingjie_equip_new"},
                                     [this](const std::string&, std::optional<int>) {
                                       return CanShowResult{GetIsXianZhanShenTabOpen(), ""};
                                     }};
};
