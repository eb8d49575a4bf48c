/*
 * Runs a festival with several sub-activities for one role, from default records that the scenario
 * may override. The type ids come from the shipped table, and both the info frame and the action
 * handler compare a request's type with them to choose a record. An action edits the held record
 * and then answers through the same info frame as a plain query, so the reply shows the state
 * after the change.
 */
#include "role_hund_red_activity.h"

#include <cmath>
#include <fstream>
#include <stdexcept>

#include "base/fields_json.h"
#include "frame.h"

namespace {

const char* const kTableFile = "/scripts/config/server/config/Festival/HundredSerActConfig.json";

// Throws instead of falling back to 0, since InfoFrame treats type 0 as a request for every
// record.
int32_t TypeOf(const nlohmann::json& t, const char* key) {
  auto it = t.find(key);
  if (it == t.end() || !it->is_number_integer()) throw std::runtime_error(std::string("HundredSerActConfig.") + key + " is no type id");
  return it->get<int32_t>();
}

}  // namespace

RoleHundRedActivity::Types RoleHundRedActivity::ReadTypes(const std::string& assets_dir) {
  std::ifstream in(assets_dir + kTableFile);
  if (!in) throw std::runtime_error(std::string("cannot open ") + assets_dir + kTableFile);
  const nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
  if (!j.is_object() || !j.contains("HundredSerActConfig") || !j["HundredSerActConfig"].is_object())
    throw std::runtime_error(std::string(kTableFile) + " holds no HundredSerActConfig");
  const nlohmann::json& t = j["HundredSerActConfig"];
  Types out;
  out.login = TypeOf(t, "LoginGiftType");
  out.surprise = TypeOf(t, "SurprisedGiftType");
  out.con_recharge = TypeOf(t, "ConRechargeType");
  out.rank = TypeOf(t, "ConsumeRankType");
  out.fashion = TypeOf(t, "FashionShopType");
  out.gift_shop = TypeOf(t, "GiftShopType");
  out.boss = TypeOf(t, "BossJiziType");
  return out;
}

// Fills all six records, so the section's "records" object needs to name just those it changes.
HunRedActDataList RoleHundRedActivity::DevelopmentRecords() {
  HunRedActDataList l;
  l.LoginGiftType = HunRedLoginGiftRecord{1};
  l.SurprisedGiftType = HunRedSurprisedGiftRecord{250};
  // Three grades of seven days: grade 1's first day claimable.
  l.ConRechargeType = std::vector<std::vector<int32_t>>{{1, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0}};
  l.ConsumeRankType = HunRedConsumeRankRecord{
      {{"天下无双", 60000}, {"{wordcolor;ff0000;红名}", 25000}, {"路人甲", 3500}}, 1, 1200};
  l.FashionShopType = HunRedFashionShopRecord{{1, 2, 5}};
  l.GiftShopType = std::vector<int32_t>{1, 1, 1, 1, 1};
  return l;
}

RoleHundRedActivity::Section RoleHundRedActivity::Read(const std::optional<nlohmann::json>& section,
                                                       const std::string& assets_dir) {
  Section out;
  // With an empty directory the table is not read and the type ids keep their defaults.
  if (!assets_dir.empty()) out.types = ReadTypes(assets_dir);
  out.records = DevelopmentRecords();
  // Without a section the login frames are held back, but the default records are still loaded and
  // requests are answered from them.
  if (!section) {
    out.announced = false;
    return out;
  }
  const nlohmann::json& s = *section;
  if (!s.is_object()) throw std::runtime_error("hundred is not an object");
  // Unknown keys are refused, so a misspelt one fails at load instead of being ignored; "records"
  // passes here and is handled below.
  for (const auto& [key, value] : s.items()) {
    if (key == "state") {
      if (!value.is_number_integer()) throw std::runtime_error("hundred.state is not a whole number");
      out.state = value.get<int32_t>();
    } else if (key == "end_s") {
      if (!value.is_number_integer()) throw std::runtime_error("hundred.end_s is not a whole number");
      out.end_s = value.get<int64_t>();
    } else if (key == "charge_count") {
      if (!value.is_number_integer()) throw std::runtime_error("hundred.charge_count is not a whole number");
      out.charge_count = value.get<int64_t>();
    } else if (key != "records") {
      throw std::runtime_error("hundred." + key + " is not a key of the section");
    }
  }
  if (s.contains("records")) {
    if (!s["records"].is_object()) throw std::runtime_error("hundred.records is not an object");
    // A record the section names replaces the default's (null: no record of that kind).
    nlohmann::json merged = refl::ToJson(out.records);
    // Works on the json form of the defaults: each named record is swapped whole, not field by
    // field, and the names are checked against the keys the defaults produce.
    for (const auto& [key, value] : s["records"].items()) {
      if (!merged.contains(key)) throw std::runtime_error("hundred.records." + key + " is no sub-activity");
      merged[key] = value;
    }
    // Decoding the merged form checks the scenario's records against the message type, and the
    // defaults are replaced after that succeeds.
    HunRedActDataList read;
    refl::FromJson(merged, read, "hundred.records");
    out.records = std::move(read);
  }
  return out;
}

RoleHundRedActivity RoleHundRedActivity::Starting(const Section& section) {
  RoleHundRedActivity r;
  r.held = section;
  return r;
}

std::vector<std::string> RoleHundRedActivity::LoginFrames(int64_t now_mini, double mini_per_second) const {
  if (!held.announced) return {};
  SCHunRedActState m;
  m.state = held.state;
  // The end is relative to the moment of login: end_s 3600 at a scale of 1000 per second gives now
  // + 3600000, rounded to the nearest unit.
  m.endTime = now_mini + static_cast<int64_t>(std::llround(static_cast<double>(held.end_s) * mini_per_second));
  // Every record follows the state: the pages that never ask (fashion and bundle shops) draw
  // from what the server pushed.
  return {Frame(m), InfoFrame(0)};
}

// Type 0 carries every record, a known type its own record alone. A type that matches no branch
// still gets a frame, with the type and the charge count but no record copied in.
std::string RoleHundRedActivity::InfoFrame(int32_t type) const {
  SCHunRedActInfo m;
  m.actType = type;
  m.charge_count = held.charge_count;
  const Types& t = held.types;
  const HunRedActDataList& r = held.records;
  if (type == 0) {
    m.data_list = r;
  } else if (type == t.login) {
    m.data_list.LoginGiftType = r.LoginGiftType;
  } else if (type == t.surprise) {
    m.data_list.SurprisedGiftType = r.SurprisedGiftType;
  } else if (type == t.con_recharge) {
    m.data_list.ConRechargeType = r.ConRechargeType;
  } else if (type == t.rank) {
    m.data_list.ConsumeRankType = r.ConsumeRankType;
  } else if (type == t.fashion) {
    m.data_list.FashionShopType = r.FashionShopType;
  } else if (type == t.gift_shop) {
    m.data_list.GiftShopType = r.GiftShopType;
  }
  return Frame(m);
}

// Nullopt marks a request of another kind. Both names handled here get an info frame, even when
// the action changed nothing.
std::optional<std::vector<std::string>> RoleHundRedActivity::Handle(const std::string& name, const nlohmann::json& f) {
  if (name != "CSReqHunRedActInfo" && name != "CSHunRedActReq") return std::nullopt;
  const int32_t type = f.value("actType", 0);
  if (name == "CSReqHunRedActInfo") return std::vector<std::string>{InfoFrame(type)};
  const int32_t index = f.value("index", 0), grade = f.value("grade", 0);
  const Types& t = held.types;
  HunRedActDataList& r = held.records;
  // Each branch also asks that the record exists, because the scenario can remove one with null;
  // the action then falls through to the plain answer.
  if (type == t.login && r.LoginGiftType) {
    r.LoginGiftType->canGet = 2;
  } else if (type == t.surprise && r.SurprisedGiftType) {
    r.SurprisedGiftType->today_charge_count = 0;
  } else if (type == t.con_recharge && r.ConRechargeType) {
    auto& grades = *r.ConRechargeType;
    if (index >= 1 && static_cast<size_t>(index) <= grades.size()) {
      auto& days = grades[static_cast<size_t>(index) - 1];
      // Here index is the grade and grade is the day, both counted from 1. Only a day at 1 moves
      // to 2: with {1, 0, ...}, day 1 becomes 2, while day 2 stays 0 and a repeated claim changes
      // nothing.
      if (grade >= 1 && static_cast<size_t>(grade) <= days.size() && days[static_cast<size_t>(grade) - 1] == 1)
        days[static_cast<size_t>(grade) - 1] = 2;
    }
  } else if (type == t.rank && r.ConsumeRankType) {
    // Only 1 moves to 2, so a rank award in another state is left as it is.
    if (r.ConsumeRankType->canGet == 1) r.ConsumeRankType->canGet = 2;
  } else if (type == t.fashion && r.FashionShopType) {
    auto& left = r.FashionShopType->fashionList;
    // Counts down and stops at 0: from {1, 2, 5}, index 2 gives {1, 1, 5}.
    if (index >= 1 && static_cast<size_t>(index) <= left.size() && left[static_cast<size_t>(index) - 1] > 0)
      --left[static_cast<size_t>(index) - 1];
  } else if (type == t.gift_shop && r.GiftShopType) {
    auto& steps = *r.GiftShopType;
    // Counts up, with no upper limit here: from five ones, index 3 gives {1, 1, 2, 1, 1}.
    if (index >= 1 && static_cast<size_t>(index) <= steps.size()) ++steps[static_cast<size_t>(index) - 1];
  }
  return std::vector<std::string>{InfoFrame(type)};
}
