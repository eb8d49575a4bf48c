#pragma once
// TeamData: the party the main role is in. ReConnect clears it: after a reconnection the server
// sends the party again.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/singleton.h"

// Where a member stands, as the server last told.
struct TeamMemberPos {
  int scene_id = 0;
  int x = 0;  // tiles
  int y = 0;
};

struct TeamMemberVo {
  int64_t role_id = 0;
  std::string name;
  int level = 0;
  int prof = 0;
  int sex = 0;
  bool is_online = true;
  std::optional<TeamMemberPos> pos_info;  // none until the server sends it
};

struct TeamInfo {
  int64_t team_id = 0;  // 0: no party
  int64_t leader_id = 0;
};

class TeamData : public Singleton<TeamData> {
 public:
  static constexpr int MaxMemberCount = 5;
  TeamData();
  ~TeamData();
  TeamData(const TeamData&) = delete;
  TeamData& operator=(const TeamData&) = delete;

  void SetTeam(const TeamInfo& info, std::vector<TeamMemberVo> members);
  const TeamInfo& GetTeamInfo() const { return info_; }
  const std::vector<TeamMemberVo>& GetMemberList() const { return members_; }
  bool HasTeam() const { return info_.team_id != 0; }
  int64_t GetLeaderId() const { return info_.leader_id; }
  void ReConnect();

 private:
  TeamInfo info_;
  std::vector<TeamMemberVo> members_;
};
