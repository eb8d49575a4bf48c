#pragma once
// A role's medal book as the devserver keeps it: the levels of every page's medals (element i of
// a page's list is medal i + 1). The scenario's "medal" object sets them: {"levels": {"<page>":
// [level, ...]}}; a page the object does not name, and every page without the object, holds
// each of its shipped medals at level 0. SCMedalInfo with the full list follows the main role's
// information.
//
// CSMedalUpgrade {page, index}: when the shipped table has the medal's next level and the role
// holds that level's first cost (unbound bag copies of an item, or coin or gold), the cost is
// taken (the bag's or the attributes' message), the level rises and SCMedalInfo {pack 1, the
// entry} goes out; otherwise a system tip says why and nothing changes.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

struct RoleItems;

struct RoleMedal {
  std::map<int, std::vector<int32_t>> levels;  // page -> the medals' levels

  // The scenario's "medal" object over the shipped pages, checked whole: a member that does not
  // fit throws.
  static RoleMedal Starting(const std::optional<nlohmann::json>& section, const std::string& assets_dir);
  static void Check(const std::optional<nlohmann::json>& section);
  // SCMedalInfo with every page.
  std::string InfoFrame() const;

  struct Answer {
    std::vector<std::string> frames;
    std::map<int, int64_t> attrs;  // role attributes to set (what the cost left)
  };
  // The answer to CSMedalUpgrade; nothing for another request. `attrs` are the role's.
  std::optional<Answer> Handle(const std::string& name, const nlohmann::json& fields, RoleItems& items,
                               const std::map<int, int64_t>& attrs, const std::string& assets_dir);
};
