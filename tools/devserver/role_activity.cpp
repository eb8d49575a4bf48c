/*
 * Matches the request's name against three kinds and builds the answer from its fields alone, so
 * calls may come in any order.
 */
#include "role_activity.h"

#include <cstdio>

#include "protocol/activity_msg.h"
#include "runtime/net/protocol_pool.h"

namespace RoleActivity {

std::optional<std::vector<std::string>> Handle(const std::string& name, const nlohmann::json& fields) {
  std::string frame;
  if (name == "CSExitActivity") {
    SCExitActivity out;
    out.act_id = fields.value("act_id", 0);
    ProtocolPool::EncodeFrame(out, frame);
    return std::vector<std::string>{frame};
  }
  if (name == "CSQuitEscortReq") {
    SCQuitEscortResultPost out;
    out.result = 1;
    ProtocolPool::EncodeFrame(out, frame);
    return std::vector<std::string>{frame};
  }
  if (name == "CSContinueEscortReq") {
    std::fprintf(stderr, "devserver: the escort carries on\n");
    return std::vector<std::string>{};
  }
  // Unlike the empty list above, which means handled with nothing to send, nullopt tells the
  // caller the name is not one of these.
  return std::nullopt;
}

}  // namespace RoleActivity
