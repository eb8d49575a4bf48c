#pragma once
// A role's artifacts and three-kingdoms treasures as the devserver keeps them: the active flags
// (bit i - 1 for artifact i), the time from which the next online award can be taken (message
// time unit) and the awards taken, and per page the treasure levels. The scenario's "artifact"
// object sets any of them: {"flags": bits, "award_in": seconds from the role's entry to the next
// award, "award_count": taken, "pages": {"<page>": [level by treasure]}}; a role without one has
// nothing active and no treasure levels.
//
// Requests: CSArtifactReq {1, i} sets artifact i's bit and answers SCArtifactInfo then SCOpResult
// {17, 1}; {2, i} counts one award taken and moves the award time on by the first artifact's
// intervalTime (SCArtifactInfo); CSSgFaBaoReq {p, t} raises treasure t of page p and answers
// SCThreeCountriesLevelInfo for that page. No game rules: no cost or condition is checked.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

struct RoleArtifact {
  uint32_t flags = 0;
  std::optional<int64_t> award_in;  // seconds after the start, made absolute at the first frames
  int64_t award_time = 0;
  int award_count = 0;
  std::map<int, std::vector<int>> pages;

  // The scenario's "artifact" object, checked whole: a member that does not fit throws.
  static RoleArtifact Starting(const std::optional<nlohmann::json>& artifact);
  // now_mini: the server's time in the message unit.
  std::vector<std::string> LoginFrames(int64_t now_mini);
  std::string InfoFrame() const;
  std::string LevelFrame(std::optional<int> page) const;

  // The answers by name; nothing for another request. `interval`: the online award's interval in
  // seconds, `mini_per_second` the message time unit.
  std::optional<std::vector<std::string>> Handle(const std::string& name, const nlohmann::json& fields, int64_t now_mini,
                                                 int interval, double mini_per_second);
};
