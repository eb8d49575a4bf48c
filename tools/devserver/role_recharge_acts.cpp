#include "role_recharge_acts.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "base/fields_json.h"
#include "frame.h"
#include "protocol/recharge_activity_msg.h"

RoleRechargeActs RoleRechargeActs::Starting(const std::optional<nlohmann::json>& c, const std::optional<nlohmann::json>& red) {
  RoleRechargeActs r;
  if (c) {
    if (!c->is_object()) throw std::runtime_error("continu_recharge is not an object");
    if (c->contains("draw_flag")) {
      const nlohmann::json& grades = (*c)["draw_flag"];
      if (!grades.is_array()) throw std::runtime_error("continu_recharge.draw_flag is not a list of grades");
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
    SCConscienceCharge probe;
    refl::FromJson(*red, probe);
    r.conscience = *red;
  }
  return r;
}

std::vector<std::string> RoleRechargeActs::LoginFrames(int64_t now_unix) {
  std::vector<std::string> out{ContinuFrame(now_unix)};
  if (conscience) {
    SCConscienceCharge m;
    refl::FromJson(*conscience, m);
    out.push_back(Frame(m));
  }
  return out;
}

std::string RoleRechargeActs::ContinuFrame(int64_t now_unix) {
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
    if (g >= 1 && g <= static_cast<int64_t>(draw_flag.size()) && d >= 1 &&
        d <= static_cast<int64_t>(draw_flag[static_cast<size_t>(g - 1)].size()))
      draw_flag[static_cast<size_t>(g - 1)][static_cast<size_t>(d - 1)] = 2;
    else
      std::fprintf(stderr, "devserver: continuous recharge claim of grade %lld day %lld names no day\n",
                   static_cast<long long>(g), static_cast<long long>(d));
    return std::vector<std::string>{ContinuFrame(now_unix)};
  }
  if (name == "CSRedPacketReq") return std::vector<std::string>{};
  return std::nullopt;
}

void RoleRechargeActs::Keep(const nlohmann::json& f, int64_t now_unix) {
  SCContinuReChargeInfo m;
  refl::FromJson(f, m);
  draw_flag = m.draw_flag;
  left_s = m.remain_time;
  today = m.today_charge_count;
  counted_at = now_unix;
}
