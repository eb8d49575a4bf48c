#pragma once
// The devserver's store: where the stand-in channel kit's payments land (POST /store/pay), played
// as a store and its payment notice to the game server would be. Scripted state, no game rules.
//
// Its product list names, per product number (ChargeRmbId), the offers with their price in
// game-currency units and their delivery, each delivery one of:
// - {"view", "act_type", "kind", "set": {...}}: fields set in the paying role's held entry of an
//   operation host view, which then goes out as that act type's Info;
// - {"director": {"type": T, "stage": s}}: bit s - 1 of the role's director-gift word of type T
//   is set and the one-type change goes out;
// - {"send": [{"msg", "fields"}]}: those messages go out to the role;
// - {"direct_buy": {"type": "Daily" | "Week", "index": i}}: bit i - 1 of the role's daily or
//   weekly direct-purchase word is set and the direct-purchase state goes out;
// - {"change_name": true}: the role's change-name gift is bought and its state goes out;
// - {"hand_book": {"gear": g, "days": n}}: the role's fund gear g is bought with n days unlocked
//   and the gears go out;
// - {"heaven_gift": "next"}: the role's next heaven-gift offer goes out.
// Built in: FestivalsGift at 3000 and 6800 units (gear 1's and gear 2's investment plan), each
// delivering view 29's CelInvestType entry with buyFlag 1; BreakShieldGift, one offer per stage
// of the shipped break-shield table at its payRmb x 100, delivering that stage's director bit;
// and the products of the shipped tables the game server hands over (`shipped`: the
// direct-purchase rows, the must-buy stages and the change-name gift at its zs). A
// scenario's "store": {"products": {"<product>": [{"price": units, "deliver": [...]}]}, "answer":
// "paid"|"cancel"|"fail"|"none"} replaces the products it names and sets the answer.
//
// The offer bought is the first of the product, in list order, whose price equals the amount
// among those not yet delivered to the role. A request {account, order, product, amount,
// role_id, server_id} is refused (answer code 0, a log line, nothing delivered) for an unknown
// product, an amount that is no such offer's price, a role that is not the account's and an
// order already paid: the store trusts nothing the client could alter. Otherwise the answer is the store's
// setting (/dev/store?answer=...; default paid): paid (code 1) delivers, cancel answers 2, fail
// 0, none answers nothing in the kit's form (the kit reports the payment failed). With
// /dev/store?hold=1 paid deliveries wait until /dev/store?release=1.
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

struct DevStore {
  struct Delivery {
    std::string view;  // empty: not an operation entry
    int32_t act_type = 0;
    int32_t kind = 0;
    nlohmann::json set = nlohmann::json::object();
    std::optional<std::pair<int32_t, int>> director;  // type, stage
    std::vector<nlohmann::json> send;                  // {"msg", "fields"}
    std::optional<std::pair<int32_t, int>> direct_buy;  // buy type (1 daily, 2 weekly), row index
    bool change_name = false;
    std::optional<std::pair<int32_t, int32_t>> hand_book;  // gear, days
    bool heaven_next = false;
  };
  struct Offer {
    int64_t price = 0;
    std::vector<Delivery> deliver;
  };
  // What a payment leads to: the answer for the kit (none: no answer in its form) and, when
  // paid and not held, the deliveries to make to the role.
  struct Verdict {
    std::optional<int> code;
    std::string order;
    std::vector<Delivery> deliver;
  };
  struct Held {
    int64_t role_id = 0;
    std::vector<Delivery> deliver;
  };

  // The built-in products with the scenario's "store" section over them; throws naming the field
  // that does not fit. `invest_act_type`: view 29's CelInvestType act type; `break_shield_yuan`:
  // the shipped break-shield stages' prices in yuan.
  static DevStore Read(const std::optional<nlohmann::json>& section, int32_t invest_act_type,
                       const std::vector<int64_t>& break_shield_yuan = {},
                       const std::map<int32_t, std::vector<Offer>>& shipped = {});

  // One payment; `role_is_account` tells whether the request's role is the account's.
  Verdict Pay(const nlohmann::json& request, bool role_is_account);
  // /dev/store: answer=..., hold=0|1, release=1 (the held deliveries are handed back).
  std::string Control(const std::map<std::string, std::string>& params, std::vector<Held>& released);

  std::map<int32_t, std::vector<Offer>> products;
  std::string answer = "paid";
  bool hold = false;
  std::vector<Held> held;
  std::set<std::string> paid_orders;  // account + "\n" + order
  std::map<int64_t, std::set<std::pair<int32_t, size_t>>> delivered;  // role -> (product, offer)
};

// The products of the shipped gift tables under `assets_dir`: every direct-purchase row at its
// rmbCount (delivering its bit), every must-buy stage at its payRmb x 100 (delivering its
// director bit), the change-name gift, every fund gear at its rmbPrice x 100 (delivering that
// gear bought with its days) and every heaven-gift offer at its rmbCount (delivering the next
// offer). A table that is missing or unreadable offers nothing, with a line.
std::map<int32_t, std::vector<DevStore::Offer>> ShippedStoreProducts(const std::string& assets_dir);
