#pragma once
// The money types the windows' money bar shows. The award types (the resource kinds of reward
// rows whose item id is 0) are the server tables' own and are defined beside the table rows.
#include "config/server/server_rows.h"

namespace EMONEYTYPE {
enum : int {
  MTBINDCOIN = 1,
  MTCOIN = 2,
  MTBINDYUANBAO = 3,
  MTYUANBAO = 4,
  SCORE = 5,
  TIAN_DAO_COIN = 6,
};
}  // namespace EMONEYTYPE
