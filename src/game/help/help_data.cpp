/*
 * Looks up help topics and entries in the helper table, loaded on first use, and turns an entry's
 * window text into a call to the view manager.
 */
#include "game/help/help_data.h"

#include <charconv>

#include "base/log.h"
#include "config/core/config_manager.h"
#include "runtime/view/view_manager.h"

HelpData::HelpData() : Singleton(this, "[HelpData] attempt to create singleton twice!") {}

HelpData::~HelpData() = default;

std::shared_ptr<const HelperTable> HelpData::Table() const {
  // The loaded table is cached. While there is no ConfigManager nothing is stored, so a later call
  // tries again.
  if (!table_ && ConfigManager::Instance) table_ = ConfigManager::Instance->GetAutoConfig("helper_auto").As<HelperTable>();
  return table_;
}

std::vector<std::string> HelpData::GetHelpNameList() const {
  std::vector<std::string> out;
  if (auto t = Table())
    for (const HelperTypeCfg& row : t->helper_type) out.push_back(row.type_name);
  return out;
}

std::vector<HelperEntryCfg> HelpData::GetHelpListByType(int type) const {
  std::vector<HelperEntryCfg> out;
  if (auto t = Table())
    for (const HelperEntryCfg& e : t->helper_list)
      if (e.type == type) out.push_back(e);
  return out;
}

bool OpenViewByCfg(std::string_view cfg) {
  if (cfg.empty() || !ViewManager::Instance) return false;
  size_t hash = cfg.find('#');
  std::string name(cfg.substr(0, hash));
  std::optional<int> tab;
  if (hash != std::string_view::npos) {
    std::string_view t = cfg.substr(hash + 1);
    int v = 0;
    auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    // The number must fill the whole text after '#': "Bag#3" gives name "Bag" and tab 3, while
    // "Bag#3x" stops before the end and leaves the tab unset.
    if (ec == std::errc() && p == t.data() + t.size() && !t.empty()) tab = v;
  }
  return ViewManager::Instance->Open(name, tab);
}
