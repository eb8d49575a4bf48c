/*
 * Answers escort requests by changing the role's counters and returning frames, the count message
 * last, so it carries the values just changed. A refused request returns no frames and changes
 * nothing.
 */
#include "role_escort.h"

#include <algorithm>
#include <cstdio>

#include "frame.h"
#include "protocol/escort_msg.h"

std::string RoleEscort::CountFrame() const {
  SCEscortTodayRemainCount msg;
  msg.remain_count = remain_count;
  msg.escortIdx = quality;
  return Frame(msg);
}

std::vector<std::string> RoleEscort::Request(const nlohmann::json& fields) {
  const int type = fields.value("request_type", 0);
  const int param = fields.value("param", 0);
  if (type != 5 || (param != 0 && param != 1)) {
    std::fprintf(stderr, "devserver: escort request {%d, %d} logged, not answered\n", type, param);
    return {};
  }
  // With param 0 quality 3 becomes 4, while param 1 makes it 5. At 5 it stays there, but the
  // refresh is still counted and answered.
  quality = param == 1 ? kBestQuality : std::min(quality + 1, kBestQuality);
  ++refreshes;
  SCRefreshQualityResultPost result;
  result.quality = quality;
  result.refr_time = refreshes;
  return {Frame(result), CountFrame()};
}

std::vector<std::string> RoleEscort::Start(const nlohmann::json& fields) {
  if (remain_count <= 0) {
    std::fprintf(stderr, "devserver: escort start of cart %d with no escorts left refused\n", fields.value("index", 0));
    return {};
  }
  --remain_count;
  SCEscortMonsterHandle handle;
  handle.escort_handle = 1;
  return {Frame(handle), CountFrame()};
}
