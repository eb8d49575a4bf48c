#pragma once
// GodShieldData: the god-shield dungeons as the table lists them, and how many of them the bag
// holds the ticket for (the red dot). It keeps no state of its own.
#include <cstdint>
#include <memory>
#include <vector>

#include "base/singleton.h"

struct GodShieldFbRow;

namespace RemindName {
inline constexpr const char* GodShield = "GodShield";
}  // namespace RemindName
namespace RemindGroupName {
inline constexpr const char* GodShieldGroup = "GodShieldGroup";
}  // namespace RemindGroupName

class GodShieldData : public Singleton<GodShieldData> {
 public:
  GodShieldData();

  // The dungeon rows in display order; empty without the table.
  static const std::vector<GodShieldFbRow>& GetGodShieldCfg();
  // The rows whose ticket the bag holds at least `count` of.
  int GetRemindConsume() const;

  // The row's ticket: its item id and how many a run takes (0, 0 for a row without one).
  static int TicketId(const GodShieldFbRow& row);
  static int64_t TicketCount(const GodShieldFbRow& row);
  // The bag holds enough tickets for the row (a missing count counts 0 held).
  static bool HasTickets(const GodShieldFbRow& row);
};
