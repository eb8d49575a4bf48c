// The donation part of GuildData: the two daily donation rows and their counts.
#include "game/guild/guild_data.h"

namespace {
constexpr int32_t kGoldItemId = 303;
constexpr int64_t kGoldUnit = 100;
constexpr int32_t kCoinItemId = 301;
constexpr int64_t kCoinUnit = 100000;

GuildGxRow MakeRow(const GuildDonateRow& cfg, int32_t id, int64_t count) {
  GuildGxRow row;
  static_cast<GuildDonateRow&>(row) = cfg;
  row.id = id;
  row.count = count;
  row.is_bind = 0;
  return row;
}
}  // namespace

void GuildData::SetGuildGxDataList() {
  if (!gx_rows_) {
    const GuildDonateCfg donate = GuildConfig ? GuildConfig->guildDonate : GuildDonateCfg{};
    gx_rows_ = std::vector<GuildGxRow>{MakeRow(donate.donateZs, kGoldItemId, kGoldUnit),
                                       MakeRow(donate.donateYubao, kCoinItemId, kCoinUnit)};
  }
  const int64_t donated[2] = {today_donate_zs, today_donate_jb};
  for (size_t i = 0; i < gx_rows_->size(); ++i) {
    GuildGxRow& row = (*gx_rows_)[i];
    const double unit = static_cast<double>(row.count);
    row.maxTimes = static_cast<double>(row.dayMaxCount) / unit;
    row.useTimes = static_cast<double>(donated[i]) / unit;
    row.remainTimes = row.maxTimes - row.useTimes;
  }
}
