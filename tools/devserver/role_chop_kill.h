#pragma once
// A role's chop-kill tracks as the devserver keeps them: the eliminate level, the star palace's
// level inside each chapter and its four skill levels, and the inner demon level. The scenario's
// "chop_kill" object sets any of them: {"eliminate": level, "star_chapters": [level by chapter],
// "star_skills": [level by skill], "inner_demon": level}; a role without one starts at 0
// everywhere. The three infos follow the main role's information (the client asks for none).
//
// Requests: CSEliminateDataReq raises the eliminate level and answers SCEliminateInfo then
// SCOpResult {16, 1}, or at the eliminate table's top SCOpResult {16, 0} alone; CSChopXingGongReq
// {1, chapter} raises that chapter's level and {2, skill} that skill's, each answering
// SCXingGongInfo; CSChopXinMoReq raises the inner demon level and answers SCInnerDemonInfo. No
// game rules: no cost is checked or taken, and a refusal is a scenario reply.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

struct RoleChopKill {
  static constexpr int kSkills = 4;
  // The star palace's chapters (as the shipped table has them).
  static constexpr int kChapters = 2;

  int eliminate = 0;
  std::vector<int> star_chapters = std::vector<int>(kChapters, 0);
  std::vector<int> star_skills = std::vector<int>(kSkills, 0);
  int inner_demon = 0;

  // The scenario's "chop_kill" object, checked whole: a member that does not fit throws.
  static RoleChopKill Starting(const std::optional<nlohmann::json>& chop_kill);
  // Replaces what the lines object's "chop_kill" member names; the changed state's frames then.
  std::vector<std::string> Replace(const nlohmann::json& lines);
  std::vector<std::string> LoginFrames() const;
  std::string EliminateFrame() const;
  std::string XingGongFrame() const;
  std::string InnerDemonFrame() const;

  // The answers of the chop-kill requests by name; nothing for another request.
  // `eliminate_top`: the eliminate table's row count.
  std::optional<std::vector<std::string>> Handle(const std::string& name, const nlohmann::json& fields, int eliminate_top);
};
