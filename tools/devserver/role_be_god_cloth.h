#pragma once
// A role's appearance event as the devserver keeps it: the task flags, the reward flags and the
// seconds the event still runs, sent as SCFengShenFashionInfo after the main role's information
// (so again after a reconnection). The scenario's "be_god_cloth" object sets any of them:
// {"task_state": bits, "award_state": bits, "left_s": seconds}; absent, the event runs for three
// days with tab 2's two tasks (3 and 4) done and nothing claimed.
//
// The claim CSFengShenFashionReq {index} is scripted state, no game rules: a scenario reply
// matched on its index answers it (and a SCFengShenFashionInfo a reply or /dev/send delivers
// becomes the role's state); otherwise the answer is the held state as it is.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

struct RoleBeGodCloth {
  uint32_t task_state = 0b1100;
  uint32_t award_state = 0;
  int64_t left_s = 3 * 24 * 3600;
  // When the held seconds were counted from (the server's Unix time); set at the first frames.
  std::optional<int64_t> counted_at;

  // The scenario's object, checked whole: a member that does not fit throws std::runtime_error.
  static RoleBeGodCloth Starting(const std::optional<nlohmann::json>& section);
  // The state with the seconds left at `now_unix`, never below 0.
  std::string InfoFrame(int64_t now_unix);
  // The answers by name; nothing for another request.
  std::optional<std::vector<std::string>> Handle(const std::string& name, const nlohmann::json& fields, int64_t now_unix);
  // A SCFengShenFashionInfo sent to the role becomes its state.
  void Keep(const nlohmann::json& fields, int64_t now_unix);
};
