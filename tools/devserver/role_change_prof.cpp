/*
 * Decides a transfer from its arguments alone and stores nothing; a missing choseProfession reads
 * as 0 and is refused like any number outside 1 to 3.
 */
#include "role_change_prof.h"

#include <cstdio>

std::optional<int64_t> RoleChangeProf::Apply(int64_t role_id, int64_t current_job, const nlohmann::json& fields) {
  const int chosen = fields.value("choseProfession", 0);
  if (current_job != 0 || chosen < 1 || chosen > 3) {
    std::fprintf(stderr, "devserver: profession transfer of role %lld to %d refused (transfer job %lld)\n",
                 static_cast<long long>(role_id), chosen, static_cast<long long>(current_job));
    return std::nullopt;
  }
  return chosen;
}
