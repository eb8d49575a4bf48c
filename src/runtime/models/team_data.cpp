/*
 * Replaces the party and its members together, and keeps the list empty while there is no party.
 */
#include "runtime/models/team_data.h"

#include "base/log.h"

TeamData::TeamData() : Singleton(this, "[TeamData] Attempt to create a singleton twice!") {}

TeamData::~TeamData() = default;

void TeamData::SetTeam(const TeamInfo& info, std::vector<TeamMemberVo> members) {
  info_ = info;
  members_ = std::move(members);
  // Extra entries are cut from the end: of seven members the first five stay.
  if (static_cast<int>(members_.size()) > MaxMemberCount) {
    ErrorLog("TeamData:SetTeam more members than a party holds: ", members_.size());
    members_.resize(MaxMemberCount);
  }
  if (info_.team_id == 0) members_.clear();
}

void TeamData::ReConnect() {
  info_ = TeamInfo();
  members_.clear();
}
