#pragma once
// SocietyData: the player's relations. For now the blacklist by role name, which chat reads to
// drop world and guild lines of blacklisted senders; the society feature fills it.
#include <string>
#include <unordered_set>

#include "game/common/module_object.h"
#include "runtime/models/team_data.h"

class SocietyData : public Singleton<SocietyData> {
 public:
  SocietyData() : Singleton(this, "[SocietyData] Attemp to create a singleton twice !") {}

  // Whether the name is on the player's blacklist.
  bool IsBackName(const std::string& name) const { return black_names_.count(name) > 0; }
  void AddBackName(const std::string& name) { black_names_.insert(name); }
  void RemoveBackName(const std::string& name) { black_names_.erase(name); }
  // Whether the role is a member of the player's party.
  bool IsTeamMember(int64_t role_id) const {
    if (!TeamData::Instance || !TeamData::Instance->HasTeam()) return false;
    for (const TeamMemberVo& m : TeamData::Instance->GetMemberList())
      if (m.role_id == role_id) return true;
    return false;
  }

 private:
  std::unordered_set<std::string> black_names_;
};
