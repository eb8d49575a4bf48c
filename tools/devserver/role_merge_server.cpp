/*
 * Plays the merged-server celebration from scripted state. Starting fills that state from the
 * scenario, Handle changes it on a request and mostly answers with the section concerned, built by
 * InfoFrame, and Keep copies parts of a hand-sent message back so that later answers agree with
 * it. The shop has two layers: the scripted lists stay as they are, while a working copy of the
 * current one collects the purchase counts.
 */
#include "role_merge_server.h"

#include <stdexcept>

#include "frame.h"
#include "base/fields_json.h"

namespace {

// Both bounds are inclusive, and an absent key gives the default unchecked. A "login" of 3 throws,
// naming the range 0 to 2; a key present with null throws as well.
int64_t WholeOf(const nlohmann::json& s, const char* key, int64_t def, int64_t lo, int64_t hi) {
  if (!s.contains(key)) return def;
  const nlohmann::json& v = s[key];
  if (!v.is_number_integer() || v.get<int64_t>() < lo || v.get<int64_t>() > hi)
    throw std::runtime_error(std::string("merge.") + key + " is not a whole number from " + std::to_string(lo) + " to " +
                             std::to_string(hi));
  return v.get<int64_t>();
}

// Positions 1 to 4 stay the same while the index shifts: starting at 3 gives indexes 3 to 6, so
// the two default lists share 3 and 4.
std::vector<CombineLimitShopEntry> DefaultShop(int first_index) {
  std::vector<CombineLimitShopEntry> out;
  for (int i = 0; i < 4; ++i) out.push_back({first_index + i, 0, i + 1});
  return out;
}

}  // namespace

// Starting reads the day through here as well, so both apply the same default and range. A section
// that is no object has no members and gives 2 here, whereas Starting throws.
int32_t RoleMergeServer::DayOf(const nlohmann::json& section) {
  return static_cast<int32_t>(WholeOf(section, "day", 2, 0, 365));
}

RoleMergeServer RoleMergeServer::Starting(const nlohmann::json& s, int64_t now_mini) {
  if (!s.is_object()) throw std::runtime_error("merge is not an object");
  RoleMergeServer r;
  r.day = DayOf(s);
  r.server_count = static_cast<int32_t>(WholeOf(s, "server_count", 2, 0, 100000));
  r.login = static_cast<int32_t>(WholeOf(s, "login", 0, 0, 2));
  r.fresh_in = WholeOf(s, "fresh_in", 3600, 1, 86400 * 30);
  r.flush_mon = WholeOf(s, "flush_mon", 3, 0, int64_t{1} << 40);
  r.tehui_index = static_cast<int32_t>(WholeOf(s, "tehui_index", 0, 0, 1000));
  r.daily_need = WholeOf(s, "daily_need", 0, 0, int64_t{1} << 40);
  if (s.contains("daily")) {
    if (!s["daily"].is_object()) throw std::runtime_error("merge.daily is not an object");
    refl::FromJson(s["daily"], r.daily, "merge.daily");
  }
  if (s.contains("shop_lists")) {
    // An empty list is refused because the first entry is read below and the refresh later divides
    // by the number of lists.
    if (!s["shop_lists"].is_array() || s["shop_lists"].empty())
      throw std::runtime_error("merge.shop_lists is not a list of entry lists");
    refl::FromJson(s["shop_lists"], r.shop_lists, "merge.shop_lists");
  } else {
    r.shop_lists = {DefaultShop(1), DefaultShop(3)};
  }
  // A copy, so purchases never alter the scripted list. Counts scripted in this first list are
  // kept, unlike after a refresh, which zeroes them.
  r.shop = r.shop_lists.front();
  // Needs fresh_in to be read already: 1000 plus the default 3600 puts the first refresh at 4600.
  r.next_fresh_time = now_mini + r.fresh_in;
  if (s.contains("rank")) {
    if (!s["rank"].is_object()) throw std::runtime_error("merge.rank is not an object");
    refl::FromJson(s["rank"], r.rank, "merge.rank");
  } else {
    r.rank.rank_info = {{"{wordcolor;ff0000;红名}玩家", 70000, 1, 0}, {"合服勇士", 45000, 2, 1}};
    r.rank.total_money = 300;
    r.rank.my_rank_index = 0;
  }
  if (s.contains("gifts")) {
    if (!s["gifts"].is_array()) throw std::runtime_error("merge.gifts is not a list of counts");
    refl::FromJson(s["gifts"], r.gifts, "merge.gifts");
  } else {
    r.gifts = {0, 0, 0};
  }
  return r;
}

std::string RoleMergeServer::InfoFrame(int32_t act_type) const {
  SCCombineActInfo m;
  m.actType = act_type;
  m.serverCount = server_count;
  CombineActSections& s = m.info_list;
  // Type 0 selects every section, another number its own one; unselected sections stay unset in
  // the message.
  auto has = [act_type](int32_t t) { return act_type == 0 || act_type == t; };
  if (has(LoginGift)) s.LoginGift = login;
  if (has(DailyRecharge)) s.DailyRecharge = daily;
  if (has(LimitShop)) s.LimitShop = CombineLimitShopInfo{next_fresh_time, shop};
  if (has(RechargeRank)) s.RechargeRank = rank;
  if (has(TeHuiGift)) s.TeHuiGift = gifts;
  if (has(BossJizi)) s.BossJizi = 0;
  if (has(FlushMon)) s.FlushMon = flush_mon;
  return Frame(m);
}

// Any name other than the first one tested is decoded as SCCombineActInfo. Its login, shop, boss
// and monster sections are ignored.
void RoleMergeServer::Keep(const std::string& name, const nlohmann::json& fields) {
  const nlohmann::json& f = fields.is_null() ? nlohmann::json::object() : fields;
  // Decoding goes into a local message and the role is assigned afterwards, so a throw halfway
  // leaves the state as it was.
  try {
    if (name == "SCMergeServerTehuiData") {
      SCMergeServerTehuiData m;
      refl::FromJson(f, m, name);
      tehui_index = m.index;
      return;
    }
    SCCombineActInfo m;
    refl::FromJson(f, m, name);
    if (m.info_list.DailyRecharge) daily = *m.info_list.DailyRecharge;
    if (m.info_list.RechargeRank) rank = *m.info_list.RechargeRank;
    if (m.info_list.TeHuiGift) gifts = *m.info_list.TeHuiGift;
  } catch (const std::exception&) {
  }
}

// No value means the request isn't one of these; an empty list means it is, but its act type has
// nothing to send, as with the ranking.
std::optional<std::vector<std::string>> RoleMergeServer::Handle(const std::string& name, const nlohmann::json& f) {
  if (name == "CSCombineActInfo") return std::vector<std::string>{InfoFrame(f.value("actType", 0))};
  if (name != "CSReqCombineAct") return std::nullopt;
  const int32_t type = f.value("actType", 0);
  const int32_t index = f.value("index", 0);
  const int32_t is_flush = f.value("isFlush", 0);
  if (type == TeHuiShop) {
    // Index 1 moves on before the answer is built, so the reply shows the new index; other values
    // just read it.
    if (index == 1) ++tehui_index;
    SCMergeServerTehuiData m;
    m.index = tehui_index;
    return std::vector<std::string>{Frame(m)};
  }
  if (type == LoginGift) login = 1;
  else if (type == DailyRecharge) {
    // With the default need of 0 the claim succeeds at once; with a need of 100 and 60 charged the
    // flag stays and the section goes out unchanged.
    if (daily.today_charge_count >= daily_need) daily.isFetch = 1;
  }
  else if (type == LimitShop && is_flush) {
    // Wraps around, so two lists alternate 0, 1, 0. Counts are cleared on the fresh copy.
    shop_at = (shop_at + 1) % shop_lists.size();
    shop = shop_lists[shop_at];
    for (CombineLimitShopEntry& e : shop) e.count = 0;
    // Moves on from the scheduled time, not from the moment of the request: 4600 becomes 8200
    // however early the client asks.
    next_fresh_time += fresh_in;
  } else if (type == LimitShop) {
    // Matches the position, not the entry's index; a position not in the list changes nothing and
    // still gets the section.
    for (CombineLimitShopEntry& e : shop)
      if (e.shopIndex == index) ++e.count;
  } else if (type == TeHuiGift) {
    if (index >= 1) {
      // Packs count from 1 and the list grows on demand: pack 5 on the default three extends it to
      // five before the fifth count rises.
      if (gifts.size() < static_cast<size_t>(index)) gifts.resize(static_cast<size_t>(index), 0);
      ++gifts[static_cast<size_t>(index) - 1];
    }
  } else if (type != BossJizi) {
    return std::vector<std::string>{};
  }
  return std::vector<std::string>{InfoFrame(type)};
}
