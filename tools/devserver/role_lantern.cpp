/*
 * Keeps the lantern records as encoded bytes by server type and answers the activity's requests
 * from them. Starting encodes the development set and merges the scenario over it; StampFlashTime
 * then fills in the flash sale's refresh time, and has to run before LoginFrames if the login is
 * to carry it. Handle tries the scripted replies first. Otherwise it decodes the record concerned,
 * changes it, encodes it back into the shared map and sends that one record, so a later login
 * shows the same state.
 */
#include "role_lantern.h"

#include <algorithm>
#include <stdexcept>

#include "base/fields_json.h"
#include "frame.h"
#include "protocol/lantern_msg.h"

namespace {

constexpr int32_t kLoginType = 1;
constexpr int32_t kFlashType = 3;
constexpr int32_t kRechargeType = 4;
constexpr int32_t kBrocadeType = 6;
constexpr int32_t kReceived = 1;

int32_t Whole(const nlohmann::json& v, const std::string& what) {
  if (!v.is_number_integer()) throw std::runtime_error("lantern." + what + " is not a whole number");
  return v.get<int32_t>();
}

std::map<int32_t, RawRecord> ReadRecords(const nlohmann::json& j, const std::string& what) {
  if (!j.is_object()) throw std::runtime_error("lantern." + what + " is not an object of records by server type");
  std::map<int32_t, RawRecord> out;
  for (const auto& [key, value] : j.items()) {
    int32_t type = 0;
    try {
      size_t used = 0;
      type = std::stoi(key, &used);
      // stoi stops at the first character that is no digit, so "5x" would pass as 5; comparing the
      // length used rejects it.
      if (used != key.size()) throw std::invalid_argument(key);
    } catch (const std::exception&) {
      throw std::runtime_error("lantern." + what + "." + key + ": the key is not a server type");
    }
    RawRecord r;
    try {
      refl::FromJson(value, r);
    } catch (const std::exception& e) {
      // The error is thrown again with the record's path in front, so the scenario's author can
      // find the entry.
      throw std::runtime_error("lantern." + what + "." + key + ": " + e.what());
    }
    out[type] = std::move(r);
  }
  return out;
}

template <class Record>
RawRecord Encode(const Record& r) {
  RawRecord raw;
  netcodec::EncodeBody(r, raw.bytes);
  return raw;
}

std::string Info(int32_t n_type, std::map<int32_t, RawRecord> records) {
  SCOTCommonNewActivityView35_Info m;
  m.nType = n_type;
  m.tData = std::move(records);
  return Frame(m);
}

// A type that is not held gives an Info with an empty map, so the request still gets an answer.
std::string InfoOf(int32_t type, const std::map<int32_t, RawRecord>& held) {
  std::map<int32_t, RawRecord> one;
  if (auto it = held.find(type); it != held.end()) one.emplace(type, it->second);
  return Info(type, std::move(one));
}

}  // namespace

RoleLantern RoleLantern::Starting(const std::optional<nlohmann::json>& section) {
  RoleLantern r;
  r.records[1] = Encode(LanternLoginRecord{.nStatus = 0});
  r.records[2] = Encode(LanternCheapGiftRecord{});
  r.records[3] = Encode(LanternFlashSaleRecord{.tBuyData = {{11, 0}, {12, 1}, {13, 0}}});
  r.records[4] = Encode(LanternRechargeRecord{.total_recharge = 300, .flag_list = {0, 0, 0}});
  r.records[kDrawType] = Encode(LanternTurnTableRecord{.xi_qi_zhi = 250, .surplusCount = 2, .awardString = ""});
  r.records[6] = Encode(LanternBrocadeRecord{});
  // The scenario comes last so that its records replace the development ones of the same type,
  // while types it leaves out keep theirs.
  if (section) r.Merge(*section);
  return r;
}

void RoleLantern::Merge(const nlohmann::json& s) {
  if (!s.is_object()) throw std::runtime_error("lantern is not an object");
  // All changes go into a copy that replaces this object only at the end, so a throw halfway
  // through leaves the held state untouched.
  RoleLantern next = *this;
  for (const auto& [key, v] : s.items()) {
    if (key == "nState") {
      next.nState = Whole(v, key);
    } else if (key == "openDay") {
      next.openDay = Whole(v, key);
    } else if (key == "records") {
      for (auto& [type, raw] : ReadRecords(v, key)) {
        // With the flag cleared, StampFlashTime leaves the given record alone.
        if (type == kFlashType) next.flash_time_unset = false;
        next.records[type] = std::move(raw);
      }
    } else if (key == "flash_refresh_s") {
      next.flash_refresh_s = Whole(v, key);
    } else if (key == "once_value") {
      next.once_value = Whole(v, key);
    } else if (key == "draw_script") {
      if (!v.is_array()) throw std::runtime_error("lantern.draw_script is not a list of award indexes");
      next.draw_script.clear();
      for (const auto& e : v) next.draw_script.push_back(Whole(e, "draw_script"));
      // A new script is played from its first index.
      next.next_award = 0;
    } else if (key == "replies") {
      if (!v.is_array()) throw std::runtime_error("lantern.replies is not a list");
      next.replies.clear();
      for (const auto& e : v) {
        if (!e.is_object() || !e.contains("act_type")) throw std::runtime_error("lantern.replies: a reply has no act_type");
        Reply reply;
        reply.act_type = Whole(e["act_type"], "replies.act_type");
        if (e.contains("param1")) reply.param1 = Whole(e["param1"], "replies.param1");
        if (e.contains("param2")) reply.param2 = Whole(e["param2"], "replies.param2");
        if (e.contains("records")) reply.records = ReadRecords(e["records"], "replies.records");
        next.replies.push_back(std::move(reply));
      }
    } else {
      throw std::runtime_error("lantern." + key + " is not a member of the lantern section");
    }
  }
  *this = std::move(next);
}

void RoleLantern::StampFlashTime(int64_t now_mini) {
  if (!flash_time_unset) return;
  // Cleared before the record is decoded, so a record that is missing or cannot be decoded is not
  // tried again at the next login.
  flash_time_unset = false;
  LanternFlashSaleRecord sale;
  std::string reason;
  if (auto it = records.find(kFlashType); it == records.end() || !netcodec::DecodeBody(std::string_view(it->second.bytes), sale, reason))
    return;
  // A refresh time already in the record is kept.
  if (!sale.nextTime) sale.nextTime = now_mini + flash_refresh_s;
  records[kFlashType] = Encode(sale);
}

std::vector<std::string> RoleLantern::LoginFrames() const {
  SCOTCommonNewActivityView35_State state;
  state.nState = nState;
  state.openDay = openDay;
  return {Frame(state), Info(0, records)};
}

std::optional<std::vector<std::string>> RoleLantern::Handle(const std::string& name, const nlohmann::json& f,
                                                            int64_t now_mini) {
  if (name != "CSReqCommonActivityView35") return std::nullopt;
  // A parameter that is missing or no integer reads as 0, so it matches a reply that asks for 0.
  auto field = [&f](const char* k) { return f.contains(k) && f[k].is_number_integer() ? f[k].get<int32_t>() : 0; };
  const int32_t act = field("act_type"), p1 = field("param1"), p2 = field("param2");
  std::vector<std::string> out;
  for (const Reply& r : replies) {
    // A parameter the reply leaves out matches any value. The first match wins, so narrower
    // replies must stand before wider ones in the list.
    if (r.act_type != act || (r.param1 && *r.param1 != p1) || (r.param2 && *r.param2 != p2)) continue;
    for (const auto& [type, raw] : r.records) {
      records[type] = raw;
      out.push_back(InfoOf(type, records));
    }
    // A matching reply without records returns an empty list: the request counts as handled, but
    // no frame goes out and the default answers below are skipped.
    return out;
  }
  if (act == kDrawType && (p1 == 1 || p1 == 2)) {
    LanternTurnTableRecord draw;
    std::string reason;
    if (auto it = records.find(kDrawType); it != records.end()) netcodec::DecodeBody(std::string_view(it->second.bytes), draw, reason);
    // A negative count is taken as 0, so a collect cannot raise the festive value or the draws
    // open.
    const int32_t n = std::max<int32_t>(p2, 0);
    draw.type = 0;
    if (p1 == 2) {
      // With the development values, collecting 2 lowers 250 by 2 x 100 to 50 and the draws open
      // from 2 to 0, appends 3 and 8 to the awards and sets the type to 2.
      draw.xi_qi_zhi -= once_value * n;
      draw.surplusCount = std::max<int32_t>(0, draw.surplusCount - n);
      std::string awards = draw.awardString.value_or("");
      for (int32_t k = 0; k < n && !draw_script.empty(); ++k) {
        if (!awards.empty()) awards += "|";
        // next_award keeps growing across requests and the remainder wraps it: with three indexes,
        // the fourth award is the first index again. The loop's test for an empty script also
        // keeps this from dividing by zero.
        awards += std::to_string(draw_script[next_award++ % draw_script.size()]);
      }
      draw.awardString = awards;
      draw.type = n;
    }
    records[kDrawType] = Encode(draw);
    out.push_back(InfoOf(kDrawType, records));
    return out;
  }
  // The login claim and a recharge row's claim mark their record received (1).
  if (act == kLoginType && p1 == 1) {
    LanternLoginRecord login;
    std::string reason;
    if (auto it = records.find(kLoginType); it != records.end()) netcodec::DecodeBody(std::string_view(it->second.bytes), login, reason);
    login.nStatus = kReceived;
    records[kLoginType] = Encode(login);
  } else if (act == kRechargeType && p2 == 1 && p1 >= 1) {
    LanternRechargeRecord recharge;
    std::string reason;
    if (auto it = records.find(kRechargeType); it != records.end())
      netcodec::DecodeBody(std::string_view(it->second.bytes), recharge, reason);
    // Rows count from 1. Claiming row 5 of a three-row list first grows it to 5 with zeros, then
    // marks element 4; without the growth the write would land past the end.
    if (recharge.flag_list.size() < static_cast<size_t>(p1)) recharge.flag_list.resize(static_cast<size_t>(p1), 0);
    recharge.flag_list[static_cast<size_t>(p1) - 1] = kReceived;
    records[kRechargeType] = Encode(recharge);
  } else if (act == kFlashType && (p1 == 1 || p1 == 2)) {
    LanternFlashSaleRecord sale;
    std::string reason;
    if (auto it = records.find(kFlashType); it != records.end()) netcodec::DecodeBody(std::string_view(it->second.bytes), sale, reason);
    if (p1 == 1) {
      // The paid refresh: the same places with new goods numbers, none bought, the next refresh
      // an interval ahead.
      int32_t highest = 0;
      // The highest number is found before any is overwritten, so no new number repeats an old
      // one: goods 11, 12 and 13 become 14, 15 and 16.
      for (const LanternFlashSaleGoods& g : sale.tBuyData) highest = std::max(highest, g.nNum);
      for (LanternFlashSaleGoods& g : sale.tBuyData) g = {.nNum = ++highest, .nCount = 0};
      sale.nextTime = now_mini + flash_refresh_s;
    } else {
      // A number that matches no goods changes nothing, and the record is still sent.
      for (LanternFlashSaleGoods& g : sale.tBuyData)
        if (g.nNum == p2) ++g.nCount;
    }
    records[kFlashType] = Encode(sale);
  } else if (act == kBrocadeType && p2 == 1 && p1 >= 1) {
    // A brocade purchase names the row's index, which the development table numbers by position.
    LanternBrocadeRecord brocade;
    std::string reason;
    if (auto it = records.find(kBrocadeType); it != records.end())
      netcodec::DecodeBody(std::string_view(it->second.bytes), brocade, reason);
    // Grows the list to reach the row, as for the recharge flags; the rows in between get default
    // values.
    if (brocade.tBuyData.size() < static_cast<size_t>(p1)) brocade.tBuyData.resize(static_cast<size_t>(p1));
    ++brocade.tBuyData[static_cast<size_t>(p1) - 1].nCount;
    records[kBrocadeType] = Encode(brocade);
  }
  // Claims, purchases and refreshes all end here after storing their record, as does a request
  // that changed nothing.
  out.push_back(InfoOf(act, records));
  return out;
}
