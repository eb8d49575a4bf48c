#pragma once
// Face-to-face trades as the devserver runs them between two sessions, scripted, with only these
// rules: a request goes to the named role when it is online and neither side trades; an accept
// starts the trade for both; an offered item must be an unbound, tradeable item of the side's
// bag not offered yet, and an amount lie within 0 and the side's gold, while the side is not
// locked; an offer while the partner is locked releases the partner's lock; when both sides
// are locked and have confirmed, the offers change bags and both hear the completion; a cancel
// during a trade ends it for both, after a completion it answers the asker only; a side that
// disconnects cancels the trade for the other.
//
// The gallery's partner is scripted: a trade with a role id no session plays, begun by the
// development control, whose offer is one item and whose lock the control may set.
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

struct RoleExchanges {
  // The scripted partner of the development control.
  static constexpr int64_t kScriptedPartnerId = 899999;
  static constexpr int kScriptedPartnerLevel = 60;
  static constexpr int kScriptedItemId = 11041;
  static constexpr const char* kScriptedPartnerName = "对手{1}";

  struct Side {
    int64_t role_id = 0;
    std::vector<int64_t> series;  // offered bag items, in order
    int64_t money = 0;
    bool locked = false;
    bool sure = false;
    bool left = false;  // cancelled after the completion
  };
  struct Trade {
    Side a, b;
    bool done = false;
  };
  std::vector<Trade> trades;
  // Asked role -> the roles whose requests to it wait for an answer.
  std::map<int64_t, std::set<int64_t>> asked;

  // The running trade the role is in, or null; with `done` also a completed one it has not left.
  Trade* Of(int64_t role_id, bool done = false);
  // Drops the completed trades of the role (a new trade of its begins).
  void DropDone(int64_t role_id);
  static Side& SideOf(Trade& t, int64_t role_id) { return t.a.role_id == role_id ? t.a : t.b; }
  static Side& OtherOf(Trade& t, int64_t role_id) { return t.a.role_id == role_id ? t.b : t.a; }
  void Remove(const Trade* t);

  // Whether the item table lets the item be traded (its row's flags hold canDeal).
  static bool Tradeable(const std::string& assets_dir, int item_id);
};
