/*
 * Turns the scenario's recharge objects into one role's state and that state into client frames.
 * Starting parses and checks the objects, LoginFrames sends the result, and Handle, Keep and
 * BuyGoldPack change it and hand back fresh frames where an answer is due. The remaining time is
 * never ticked down: left_s stays as set and ContinuFrame subtracts what has passed since
 * counted_at, so the two fields must change together. Pack prices are read from the JSON assets
 * during each purchase.
 */
#include "role_recharge_acts.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <stdexcept>

#include "base/fields_json.h"
#include "frame.h"
#include "protocol/recharge_activity_msg.h"

namespace {

// Parsing runs with exceptions off, so an absent file and malformed JSON both come back as a null
// value. Callers therefore test is_object before they look inside.
nlohmann::json ReadAsset(const std::string& assets_dir, const char* path) {
  std::ifstream in(assets_dir + "/scripts/config/server/config/" + path);
  nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
  return j.is_discarded() ? nlohmann::json() : j;
}

// The price of row `bought` + 1 of a pack sequence table, 0 past its last row or without it.
int64_t SequencePrice(const nlohmann::json& file, const char* table, int32_t bought) {
  if (!file.is_object() || !file.contains(table) || !file[table].is_object()) return 0;
  const nlohmann::json& rows = file[table].value("giftCfg", nlohmann::json::array());
  // `bought` is the zero-based index of the next row: with 0 bought, row 0 is priced, and with 3
  // bought out of 3 rows the price is 0. The sign test has to precede the cast to size_t, which
  // would turn a negative count into a huge index.
  if (!rows.is_array() || bought < 0 || static_cast<size_t>(bought) >= rows.size() || !rows[static_cast<size_t>(bought)].is_object())
    return 0;
  return rows[static_cast<size_t>(bought)].value("needYb", int64_t{0});
}

}  // namespace

RoleRechargeActs RoleRechargeActs::Starting(const std::optional<nlohmann::json>& c, const std::optional<nlohmann::json>& red,
                                            const std::optional<nlohmann::json>& packs) {
  // Starts from the member defaults, so an object the scenario leaves out keeps its default state.
  RoleRechargeActs r;
  if (packs) {
    if (!packs->is_object()) throw std::runtime_error("gold_packs is not an object");
    for (const auto& [key, value] : packs->items()) {
      if (!value.is_object()) throw std::runtime_error("gold_packs." + key + " is not an object");
      if (key == "fabao")
        refl::FromJson(value, r.fabao);
      else if (key == "feisheng")
        refl::FromJson(value, r.feisheng);
      else if (key == "blood")
        refl::FromJson(value, r.blood);
      else
        throw std::runtime_error("gold_packs." + key + " names no pack (fabao, feisheng, blood)");
    }
  }
  if (c) {
    if (!c->is_object()) throw std::runtime_error("continu_recharge is not an object");
    if (c->contains("draw_flag")) {
      const nlohmann::json& grades = (*c)["draw_flag"];
      if (!grades.is_array()) throw std::runtime_error("continu_recharge.draw_flag is not a list of grades");
      // A given table replaces the default one whole. Without the clear, the scenario's grades
      // would be appended after the three default grades.
      r.draw_flag.clear();
      for (const nlohmann::json& days : grades) {
        if (!days.is_array()) throw std::runtime_error("continu_recharge.draw_flag holds a grade that is not a list");
        std::vector<int32_t> out;
        for (const nlohmann::json& d : days) {
          if (!d.is_number_integer()) throw std::runtime_error("continu_recharge.draw_flag holds a state that is not a number");
          out.push_back(d.get<int32_t>());
        }
        r.draw_flag.push_back(std::move(out));
      }
    }
    for (const char* key : {"left_s", "today"}) {
      if (!c->contains(key)) continue;
      if (!(*c)[key].is_number_integer()) throw std::runtime_error(std::string("continu_recharge.") + key + " is not a whole number");
      (std::string(key) == "left_s" ? r.left_s : r.today) = (*c)[key].get<int64_t>();
    }
  }
  if (red) {
    if (!red->is_object()) throw std::runtime_error("conscience_charge is not an object");
    // The decoded probe is thrown away. It is there so that an object FromJson rejects stops
    // Starting, not a later LoginFrames, which decodes the kept JSON again.
    SCConscienceCharge probe;
    refl::FromJson(*red, probe);
    r.conscience = *red;
  }
  return r;
}

std::vector<std::string> RoleRechargeActs::LoginFrames(int64_t now_unix) {
  std::vector<std::string> out{ContinuFrame(now_unix), Frame(fabao), Frame(feisheng), Frame(blood)};
  if (conscience) {
    SCConscienceCharge m;
    refl::FromJson(*conscience, m);
    out.push_back(Frame(m));
  }
  return out;
}

std::string RoleRechargeActs::ContinuFrame(int64_t now_unix) {
  // The clock starts at the first frame and later frames keep that start, so a reconnection does
  // not refill the time. With left_s 259200 and a first frame at 1000, a frame at 4600 reports
  // 255600.
  if (!counted_at) counted_at = now_unix;
  SCContinuReChargeInfo m;
  m.draw_flag = draw_flag;
  m.remain_time = std::max<int64_t>(0, left_s - (now_unix - *counted_at));
  m.today_charge_count = today;
  return Frame(m);
}

std::optional<std::vector<std::string>> RoleRechargeActs::Handle(const std::string& name, const nlohmann::json& f,
                                                                 int64_t now_unix) {
  if (name == "CSReqContinuRechargeInfo") return std::vector<std::string>{ContinuFrame(now_unix)};
  if (name == "CSReqContinuRechargeDraw") {
    const int64_t g = f.value("grade_index", int64_t{0});
    const int64_t d = f.value("day_index", int64_t{0});
    // Grade and day count from 1, so grade 1 day 2 is draw_flag[0][1]. The grade is checked first
    // because the day's bound is read from that grade's own row, and rows may differ in length.
    if (g >= 1 && g <= static_cast<int64_t>(draw_flag.size()) && d >= 1 &&
        d <= static_cast<int64_t>(draw_flag[static_cast<size_t>(g - 1)].size()))
      draw_flag[static_cast<size_t>(g - 1)][static_cast<size_t>(d - 1)] = 2;
    else
      std::fprintf(stderr, "devserver: continuous recharge claim of grade %lld day %lld names no day\n",
                   static_cast<long long>(g), static_cast<long long>(d));
    return std::vector<std::string>{ContinuFrame(now_unix)};
  }
  // An empty list means the request is recognised and gets no frame, while nullopt below means it
  // belongs to another feature.
  if (name == "CSRedPacketReq") return std::vector<std::string>{};
  return std::nullopt;
}

void RoleRechargeActs::Keep(const nlohmann::json& f, int64_t now_unix) {
  SCContinuReChargeInfo m;
  refl::FromJson(f, m);
  draw_flag = m.draw_flag;
  left_s = m.remain_time;
  today = m.today_charge_count;
  // Restarts the clock together with the new left_s. With the old start kept, time that passed
  // before this message would be subtracted from the new seconds.
  counted_at = now_unix;
}

// The charge is the price limited to the gold held: a price of 500 with 300 gold costs 300.
// Negative gold counts as 0, which also keeps the upper bound of the clamp from falling below its
// lower one. For another feature's request gold_cost is left untouched.
std::optional<std::vector<std::string>> RoleRechargeActs::BuyGoldPack(const std::string& name, const std::string& assets_dir,
                                                                      int64_t gold, int64_t* gold_cost) {
  int64_t price = 0;
  std::string out;
  if (name == "CSFaBaoGiftBuyReq") {
    // The price is looked up before the count is raised, since the old count is the index of the
    // row being bought.
    price = SequencePrice(ReadAsset(assets_dir, "MagicKey/MagicKeyGiftConfig.json"), "MagicKeyGiftConfig", fabao.nBuyCount);
    ++fabao.nBuyCount;
    out = Frame(fabao);
  } else if (name == "CSFeiShengGiftBuyReq") {
    price = SequencePrice(ReadAsset(assets_dir, "AscensionSystem/FeiShengGiftConfig.json"), "FeiShengGiftConfig", feisheng.nBuyCount);
    ++feisheng.nBuyCount;
    out = Frame(feisheng);
  } else if (name == "CSReqBuyBloodPackage") {
    const nlohmann::json stove = ReadAsset(assets_dir, "achieve/EquipStoveCfg.json");
    // The price applies while the flag is still 0. A repeated buy costs nothing and sends the same
    // state again.
    if (blood.nFlag == 0 && stove.is_object() && stove.contains("EquipStoveCfg") && stove["EquipStoveCfg"].is_object() &&
        stove["EquipStoveCfg"].contains("XueRenGiftCfg") && stove["EquipStoveCfg"]["XueRenGiftCfg"].is_object())
      price = stove["EquipStoveCfg"]["XueRenGiftCfg"].value("needMoney", int64_t{0});
    blood.nFlag = 1;
    out = Frame(blood);
  } else {
    return std::nullopt;
  }
  *gold_cost = std::clamp<int64_t>(price, 0, std::max<int64_t>(gold, 0));
  return std::vector<std::string>{std::move(out)};
}
