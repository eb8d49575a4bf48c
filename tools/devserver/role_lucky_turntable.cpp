/*
 * Plays the wheel as a two-step exchange: a draw stores a cell in randIdx, and a claim sets that
 * cell's bit in awardFlag, charges the score and clears randIdx. The scripted list and next_draw
 * choose the cells, with no randomness. Record lists live beside the state and go out in messages
 * of their own kinds. Keep replaces the state alone, so the script goes on from its place.
 */
#include "role_lucky_turntable.h"

#include <cstdio>
#include <exception>
#include <stdexcept>

#include "base/fields_json.h"
#include "frame.h"

namespace {

// Cell n is bit n - 1: flag 5 means cells 1 and 3 are taken. The range test comes first, so the
// shift stays within 0 to 7.
bool Taken(int64_t flag, int cell) { return cell >= 1 && cell <= 8 && ((flag >> (cell - 1)) & 1) != 0; }

int TakenCount(int64_t flag) {
  int n = 0;
  for (int cell = 1; cell <= 8; ++cell) n += Taken(flag, cell) ? 1 : 0;
  return n;
}

}  // namespace

RoleLuckyTurntable::Section RoleLuckyTurntable::Read(const nlohmann::json& j) {
  Section s;
  if (j.is_null()) return s;
  if (!j.is_object()) throw std::runtime_error("turntable: not an object");
  // Decay strips the reference from the target's type, so one lambda serves the int32, int64 and
  // double fields. An absent key leaves the section's default.
  auto num = [&](const char* key, auto& out) {
    if (!j.contains(key)) return;
    if (!j[key].is_number()) throw std::runtime_error(std::string("turntable.") + key + ": not a number");
    out = j[key].get<std::decay_t<decltype(out)>>();
  };
  num("open", s.open);
  num("term", s.term);
  num("score", s.score);
  num("award_flag", s.award_flag);
  num("charge", s.charge);
  if (j.contains("draws")) {
    // Without this the scenario's cells would be added behind the default list.
    s.draws.clear();
    if (!j["draws"].is_array()) throw std::runtime_error("turntable.draws: not a list");
    for (const auto& d : j["draws"]) {
      if (!d.is_number_integer() || d.get<int>() < 1 || d.get<int>() > 8)
        throw std::runtime_error("turntable.draws: a cell is not 1 - 8");
      s.draws.push_back(d.get<int32_t>());
    }
  }
  if (j.contains("server_records")) refl::FromJson(j["server_records"], s.server_records, "turntable.server_records");
  if (j.contains("personal_records")) refl::FromJson(j["personal_records"], s.personal_records, "turntable.personal_records");
  return s;
}

RoleLuckyTurntable RoleLuckyTurntable::Starting(const Section& s) {
  RoleLuckyTurntable t;
  t.state.openFlag = s.open;
  t.state.msgType = 1;
  t.state.randIdx = 0;
  t.state.resetCount = 0;
  t.state.score = s.score;
  t.state.awardFlag = s.award_flag;
  t.state.charge = s.charge;
  t.state.nTerm = s.term;
  t.draws = s.draws;
  t.server_records = s.server_records;
  t.personal_records = s.personal_records;
  return t;
}

// Works on a copy with both record lists emptied, since a kept state may hold some.
std::string RoleLuckyTurntable::StateFrame() const {
  SCLuckyTurntableInfo m = state;
  m.msgType = 1;
  m.serverRecord.clear();
  m.personalRecord.clear();
  return Frame(m);
}

std::vector<std::string> RoleLuckyTurntable::Handle(int reqType, const std::vector<int32_t>& prices) {
  const int64_t flag = state.awardFlag.value_or(0);
  switch (reqType) {
    case 1: {
      if (state.randIdx.value_or(0) > 0) return {StateFrame()};
      // Goes round the list once from next_draw. With draws 3, 6, 1 and cell 3 taken, it passes 3,
      // draws 6 and leaves next_draw at 2. An empty list skips the loop, so the modulo never sees
      // 0.
      for (size_t k = 0; k < draws.size(); ++k) {
        const size_t at = (next_draw + k) % draws.size();
        if (!Taken(flag, draws[at])) {
          state.randIdx = draws[at];
          next_draw = at + 1;
          return {StateFrame()};
        }
      }
      std::fprintf(stderr, "devserver: CSLuckyTurntableReq {1}: no scripted cell left untaken\n");
      return {StateFrame()};
    }
    case 2: {
      const int cell = state.randIdx.value_or(0);
      if (cell < 1 || cell > 8) return {StateFrame()};
      // Counted before the new bit is set, as the count is the index into the prices. With flag 5,
      // cell 2 and prices 0, 10, 20, the claim costs 20 and the flag becomes 7. Claims past the
      // price list cost 0.
      const int taken = TakenCount(flag);
      const int64_t price = taken < static_cast<int>(prices.size()) ? prices[static_cast<size_t>(taken)] : 0;
      state.awardFlag = flag | (int64_t{1} << (cell - 1));
      // `flag` is still the value from before the claim, so the first claim on an empty wheel is
      // free whatever the first price is.
      state.score = state.score.value_or(0) - (flag == 0 ? 0 : price);
      state.randIdx = 0;
      return {StateFrame()};
    }
    case 3: {
      SCLuckyTurntableInfo m;
      m.openFlag = state.openFlag;
      m.msgType = 2;
      m.serverRecord = server_records;
      return {Frame(m)};
    }
    case 4: {
      SCLuckyTurntableInfo m;
      m.openFlag = state.openFlag;
      m.msgType = 3;
      m.personalRecord = personal_records;
      return {Frame(m)};
    }
    default:
      std::fprintf(stderr, "devserver: CSLuckyTurntableReq {%d} logged, not answered\n", reqType);
      return {};
  }
}

void RoleLuckyTurntable::Keep(const nlohmann::json& fields) {
  if (!fields.is_object() || fields.value("msgType", 1) != 1) return;
  try {
    // Parsed into a fresh message first, so a throw leaves the old state whole. The new state
    // replaces the old one and is not merged into it.
    SCLuckyTurntableInfo m;
    refl::FromJson(fields, m);
    state = m;
    state.msgType = 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "devserver: SCLuckyTurntableInfo not kept: %s\n", e.what());
  }
}
