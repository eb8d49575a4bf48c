// MarsData: the holy beast, its soul furnaces with their finished counts, divine power and the
// life stones, as the server's messages store them.
#include <charconv>

#include "base/log.h"
#include "game/mars/mars_data.h"
#include "game/time/time_ctrl.h"
#include "runtime/remind/remind_manager.h"

namespace {

// A field of a furnace text; false (and 0) when it is missing or not a whole number.
bool ReadField(std::string_view field, int64_t& out) {
  out = 0;
  int64_t v = 0;
  auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), v);
  if (field.empty() || ec != std::errc() || end != field.data() + field.size()) return false;
  out = v;
  return true;
}

}  // namespace

void MarsData::SetHolyBeastData(const SCHolyBeastData& msg) {
  hb_level = msg.hb_level;
  have_exp_val = msg.have_exp_val;
  free_times = msg.free_times;
  total_buy_times = msg.total_buy_times;
  have_buy_times = msg.have_buy_times;
  furnace_list = msg.furnace_list;
  shen_li_level_list = msg.shen_li_level_list;
}

int MarsData::GetShenLiLevel(int position) const {
  if (position < 1 || position > static_cast<int>(shen_li_level_list.size())) return 0;
  return shen_li_level_list[static_cast<size_t>(position - 1)];
}

MarsFurnaceRecord MarsData::ParseFurnace(const std::string& text, bool log) {
  MarsFurnaceRecord r;
  if (text.empty()) return r;
  r.occupied = true;
  std::string_view rest(text);
  int64_t fields[3] = {0, 0, 0};
  bool ok = true;
  for (int i = 0; i < 3; ++i) {
    const size_t bar = rest.find('|');
    const std::string_view field = bar == std::string_view::npos ? rest : rest.substr(0, bar);
    if (!ReadField(field, fields[i])) ok = false;
    rest = bar == std::string_view::npos ? std::string_view() : rest.substr(bar + 1);
  }
  if (!ok && log) ErrorLog("[MarsData] SCHolyBeastData.furnace_list: \"", text, "\" lacks a number; those fields read 0");
  r.end_time = fields[0];
  r.monster_id = static_cast<int>(fields[1]);
  r.posIndex = static_cast<int>(fields[2]);
  return r;
}

void MarsData::RebuildLianHuaTime() {
  lian_hua_time.clear();
  for (const std::string& text : furnace_list)
    if (!text.empty()) lian_hua_time.push_back(ParseFurnace(text, false).end_time);
}

void MarsData::UpdateHunLunRemind() {
  const double now = TimeCtrl::GetServerMiniTime();
  lian_hua_count = 0;
  for (int64_t end : lian_hua_time)
    if (static_cast<double>(end) <= now) lian_hua_count = 1;
  if (RemindManager::Instance) RemindManager::Instance->DoRemind("HunLu");
}

void MarsData::UpdateHunLunRemind2() {
  lian_hua_count_2 = 0;
  for (const std::string& text : furnace_list)
    if (!text.empty() && ParseFurnace(text, true).posIndex != 0) lian_hua_count_2 = 1;
}

int MarsData::GetLiveStoneLevel(int position) const {
  if (position < 1 || position > static_cast<int>(tLiveStoneList.size())) return 0;
  return tLiveStoneList[static_cast<size_t>(position - 1)];
}
