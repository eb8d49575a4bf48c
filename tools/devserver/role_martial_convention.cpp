#include "role_martial_convention.h"

#include <stdexcept>

#include "frame.h"
#include "json_merge.h"

namespace {

constexpr int kParticipants = 32;
constexpr int kDefaultRound = 2;

// The default first round: pair k (slots 2k - 1 and 2k) is won by its first slot when k is odd,
// by its second when k is even; the winners have one match won, the losers are out.
std::vector<MsgMartialConventionPlayer> DefaultParticipants() {
  std::vector<MsgMartialConventionPlayer> list;
  for (int i = 1; i <= kParticipants; ++i) {
    MsgMartialConventionPlayer p;
    p.id = 880000 + i;
    p.name = "武者" + std::to_string(i);
    p.serverId = 1 + (i - 1) % 4;
    const int pair = (i + 1) / 2;
    const bool first = i % 2 == 1;
    const bool won = (pair % 2 == 1) == first;
    p.round = won ? 1 : 0;
    p.isGameOver = won ? 0 : 1;
    p.index = i;
    list.push_back(std::move(p));
  }
  return list;
}

}  // namespace

RoleMartialConvention RoleMartialConvention::Starting(const std::optional<nlohmann::json>& scenario) {
  RoleMartialConvention r;
  r.bracket.round = kDefaultRound;
  r.bracket.mcData = DefaultParticipants();
  if (!scenario) return r;
  const nlohmann::json& j = *scenario;
  if (!j.is_object()) throw std::runtime_error("tournament is not an object");
  devserver::MergeInto(j, r.bracket, "tournament");
  if (j.contains("main_slot")) {
    if (!j["main_slot"].is_number_integer()) throw std::runtime_error("tournament.main_slot is no whole number");
    r.main_slot = j["main_slot"].get<int>();
    if (r.main_slot < 0 || r.main_slot > static_cast<int>(r.bracket.mcData.size()))
      throw std::runtime_error("tournament.main_slot is outside the participants");
  }
  return r;
}

std::string RoleMartialConvention::BracketFrame(int64_t role_id, const std::string& role_name) const {
  SCMartialConventionData msg = bracket;
  if (main_slot >= 1 && main_slot <= static_cast<int>(msg.mcData.size())) {
    MsgMartialConventionPlayer& me = msg.mcData[static_cast<size_t>(main_slot - 1)];
    me.id = role_id;
    me.name = role_name;
  }
  return Frame(msg);
}
