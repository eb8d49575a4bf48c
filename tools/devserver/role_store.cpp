/*
 * Holds the products a role can buy and decides what happens to each payment. ShippedStoreProducts
 * turns the game's config tables into offers, and Read layers those and the scenario's "store"
 * section over a few built-in ones. Pay matches a request against the offers and, when the
 * scripted answer is "paid", records the order and hands out the deliveries or parks them in
 * `held`. Control changes that answer and the hold switch at run time and releases what was
 * parked.
 */
#include "role_store.h"

#include <cstdio>
#include <fstream>
#include <stdexcept>

#include "protocol/charge_msg.h"

namespace {

// The key that is present picks the kind of delivery, tested in a fixed order, so an object with
// both "director" and "send" is read as a director delivery. Anything else, including a value that
// is not an object, reaches the view form at the end and must satisfy it. `where` is the JSON path
// put in front of error messages.
DevStore::Delivery ReadDelivery(const nlohmann::json& j, const std::string& where) {
  if (j.is_object() && j.contains("director")) {
    const nlohmann::json& d = j["director"];
    // The type tests stand before the get calls, so a wrong type is reported with this path and
    // not as a JSON library exception.
    if (!d.is_object() || !d.contains("type") || !d["type"].is_number_integer() || !d.contains("stage") ||
        !d["stage"].is_number_integer() || d["stage"].get<int>() < 1 || d["stage"].get<int>() > 32)
      throw std::runtime_error(where + ".director needs a whole type and a stage from 1 to 32");
    DevStore::Delivery out;
    out.director = std::make_pair(d["type"].get<int32_t>(), d["stage"].get<int>());
    return out;
  }
  if (j.is_object() && j.contains("direct_buy")) {
    const nlohmann::json& d = j["direct_buy"];
    // A missing or non-string type becomes an empty string, which matches neither Daily nor Week
    // and so fails the check below.
    const std::string type = d.is_object() && d.contains("type") && d["type"].is_string() ? d["type"].get<std::string>() : "";
    if ((type != "Daily" && type != "Week") || !d.contains("index") || !d["index"].is_number_integer() ||
        d["index"].get<int>() < 1 || d["index"].get<int>() > 32)
      throw std::runtime_error(where + ".direct_buy needs a type Daily or Week and an index from 1 to 32");
    DevStore::Delivery out;
    // Daily is stored as 1 and Week as 2, the same numbers ShippedStoreProducts gives its two
    // lists.
    out.direct_buy = std::make_pair(type == "Daily" ? 1 : 2, d["index"].get<int>());
    return out;
  }
  if (j.is_object() && j.contains("change_name")) {
    // The value must be the boolean true; 1 or "true" is refused.
    if (j["change_name"] != true) throw std::runtime_error(where + ".change_name must be true");
    DevStore::Delivery out;
    out.change_name = true;
    return out;
  }
  if (j.is_object() && j.contains("hand_book")) {
    const nlohmann::json& h = j["hand_book"];
    if (!h.is_object() || !h.contains("gear") || !h["gear"].is_number_integer() || !h.contains("days") ||
        !h["days"].is_number_integer())
      throw std::runtime_error(where + ".hand_book needs a whole gear and days");
    DevStore::Delivery out;
    out.hand_book = std::make_pair(h["gear"].get<int32_t>(), h["days"].get<int32_t>());
    return out;
  }
  if (j.is_object() && j.contains("heaven_gift")) {
    if (j["heaven_gift"] != "next") throw std::runtime_error(where + ".heaven_gift must be \"next\"");
    DevStore::Delivery out;
    out.heaven_next = true;
    return out;
  }
  if (j.is_object() && j.contains("send")) {
    if (!j["send"].is_array()) throw std::runtime_error(where + ".send is not a list of messages");
    DevStore::Delivery out;
    for (size_t i = 0; i < j["send"].size(); ++i) {
      const nlohmann::json& m = j["send"][i];
      // Just the presence of a string "msg" is checked here. The whole object is kept as JSON, so
      // its other fields are not examined at this point.
      if (!m.is_object() || !m.contains("msg") || !m["msg"].is_string())
        throw std::runtime_error(where + ".send[" + std::to_string(i) + "] needs a msg");
      out.send.push_back(m);
    }
    return out;
  }
  if (!j.is_object() || !j.contains("view") || !j["view"].is_string() || !j.contains("act_type") ||
      !j["act_type"].is_number_integer() || !j.contains("kind") || !j["kind"].is_number_integer())
    throw std::runtime_error(where + " needs view, act_type and kind");
  DevStore::Delivery d;
  d.view = j["view"].get<std::string>();
  d.act_type = j["act_type"].get<int32_t>();
  d.kind = j["kind"].get<int32_t>();
  // An absent "set" is an empty object, meaning no fields to change.
  d.set = j.value("set", nlohmann::json::object());
  if (!d.set.is_object()) throw std::runtime_error(where + ".set is not an object of fields");
  return d;
}

// Game-currency units per yuan (RMB_TO_ZS_RATE of the shipped CommonDef).
constexpr int64_t kUnitsPerYuan = 100;

// Read and Control both check against these four words. Pay depends on that, as it treats whatever
// is not none, cancel or fail as paid.
bool ValidAnswer(const std::string& a) { return a == "paid" || a == "cancel" || a == "fail" || a == "none"; }

}  // namespace

// Offers are laid down in three layers: the built-in ones, then `shipped`, then the scenario's
// section. A later layer replaces a product's whole list and never merges with it, so a scenario
// that names a product must list all the offers it wants for it. Errors in the section throw
// std::runtime_error with the path of the bad value.
DevStore DevStore::Read(const std::optional<nlohmann::json>& section, int32_t invest_act_type,
                        const std::vector<int64_t>& break_shield_yuan,
                        const std::map<int32_t, std::vector<Offer>>& shipped) {
  DevStore s;
  Delivery bought;
  bought.view = "CommonNewActivityView29";
  bought.act_type = invest_act_type;
  bought.kind = 10;
  bought.set = {{"buyFlag", 1}};
  // Both prices carry the same delivery. They are separate offers, so a role can buy each of them
  // once.
  s.products[static_cast<int32_t>(ChargeRmbId::FestivalsGift)] = {{3000, {bought}}, {6800, {bought}}};
  std::vector<Offer>& stages = s.products[static_cast<int32_t>(ChargeRmbId::BreakShieldGift)];
  for (size_t i = 0; i < break_shield_yuan.size(); ++i) {
    Delivery stage;
    // Stages count from 1 while the vector counts from 0. A first entry of 6 yuan becomes an offer
    // of 600 units that delivers stage 1.
    stage.director = std::make_pair(static_cast<int32_t>(DirectGiftType::BreakShield), static_cast<int>(i + 1));
    stages.push_back({break_shield_yuan[i] * kUnitsPerYuan, {stage}});
  }
  for (const auto& [product, offers] : shipped) s.products[product] = offers;
  if (!section) return s;
  const nlohmann::json& j = *section;
  if (!j.is_object()) throw std::runtime_error("store is not an object");
  if (j.contains("answer")) {
    if (!j["answer"].is_string() || !ValidAnswer(j["answer"].get<std::string>()))
      throw std::runtime_error("store.answer is not paid, cancel, fail or none");
    s.answer = j["answer"].get<std::string>();
  }
  if (j.contains("products")) {
    if (!j["products"].is_object()) throw std::runtime_error("store.products is not an object of product numbers");
    for (const auto& [key, offers] : j["products"].items()) {
      const std::string where = "store.products." + key;
      int32_t product = 0;
      try {
        size_t used = 0;
        product = std::stoi(key, &used);
        // stoi stops at the first character that is not a digit, so "12abc" would pass as 12;
        // comparing the used length, 2, with the size, 5, rejects it. This exception and those of
        // stoi itself, for text without a number or one too large, end in the same message below.
        if (used != key.size()) throw std::invalid_argument(key);
      } catch (const std::exception&) {
        throw std::runtime_error(where + " is not a product number");
      }
      if (!offers.is_array()) throw std::runtime_error(where + " is not a list of offers");
      std::vector<Offer> list;
      for (size_t i = 0; i < offers.size(); ++i) {
        const std::string at = where + "[" + std::to_string(i) + "]";
        const nlohmann::json& o = offers[i];
        if (!o.is_object() || !o.contains("price") || !o["price"].is_number_integer())
          throw std::runtime_error(at + " needs a whole price");
        // An offer without "deliver" is accepted and delivers nothing when paid.
        Offer offer{o["price"].get<int64_t>(), {}};
        if (o.contains("deliver")) {
          if (!o["deliver"].is_array()) throw std::runtime_error(at + ".deliver is not a list");
          for (size_t k = 0; k < o["deliver"].size(); ++k)
            offer.deliver.push_back(ReadDelivery(o["deliver"][k], at + ".deliver[" + std::to_string(k) + "]"));
        }
        list.push_back(std::move(offer));
      }
      // The finished list takes the place of earlier offers. An empty list leaves the product
      // known but with nothing to buy, so Pay refuses it for its amount and not as unknown.
      s.products[product] = std::move(list);
    }
  }
  return s;
}

// Checks the request, finds the offer, then applies the scripted answer. The code is 1 for paid, 2
// for cancelled and 0 for failed or refused. The order and the offer are marked as used in the
// paid branch alone, so an order that was cancelled, failed or left unanswered can be tried again
// under the same number.
DevStore::Verdict DevStore::Pay(const nlohmann::json& r, bool role_is_account) {
  Verdict v;
  v.order = r.is_object() && r.contains("order") && r["order"].is_string() ? r["order"].get<std::string>() : "";
  // Writes the reason to the log and returns a copy of the verdict with code 0 and the order
  // number filled in as far as it was readable.
  auto refuse = [&](const char* why) {
    std::fprintf(stderr, "devserver: store: payment %s refused: %s\n", v.order.c_str(), why);
    v.code = 0;
    return v;
  };
  if (!r.is_object() || v.order.empty() || !r.contains("account") || !r["account"].is_string())
    return refuse("not a payment request");
  const int32_t product = r.contains("product") && r["product"].is_number_integer() ? r["product"].get<int32_t>() : 0;
  // A missing or non-integer amount becomes -1, so it is not taken for a price of 0.
  const int64_t amount = r.contains("amount") && r["amount"].is_number_integer() ? r["amount"].get<int64_t>() : -1;
  const int64_t role_id = r.contains("role_id") && r["role_id"].is_number_integer() ? r["role_id"].get<int64_t>() : 0;
  auto offers = products.find(product);
  if (offers == products.end()) return refuse("unknown product");
  if (!role_is_account) return refuse("the role is not the account's");
  // The line break keeps the two parts apart: account "ab" with order "c" and account "a" with
  // order "bc" would otherwise share one key.
  const std::string key = r["account"].get<std::string>() + "\n" + v.order;
  if (paid_orders.count(key)) return refuse("already delivered");
  const Offer* offer = nullptr;
  size_t offer_at = 0;
  // Offers already delivered to this role, each as a product number and a position in that
  // product's list. The lookup creates an empty set for a role that has none.
  const auto& had = delivered[role_id];
  // Takes the first offer at this price that the role has not had yet. If two offers both cost
  // 3000, the first payment gets position 0, the second gets position 1 and a third is refused.
  // Since the position is the identity, reordering a product's list would change which offers
  // count as had.
  for (size_t i = 0; i < offers->second.size() && !offer; ++i)
    if (offers->second[i].price == amount && !had.count({product, i})) {
      offer = &offers->second[i];
      offer_at = i;
    }
  if (!offer) return refuse("amount does not match the product's price");
  // The verdict leaves with its default code and no record is made, so the same order may come
  // again.
  if (answer == "none") {
    std::fprintf(stderr, "devserver: store: payment %s left without an answer\n", v.order.c_str());
    return v;
  }
  if (answer == "cancel") v.code = 2;
  else if (answer == "fail") v.code = 0;
  else {
    v.code = 1;
    paid_orders.insert(key);
    delivered[role_id].insert({product, offer_at});
    // While hold is on, the payment still reports code 1 but its verdict carries no deliveries.
    // They wait with the role's id until Control releases them.
    if (hold) held.push_back({role_id, offer->deliver});
    else v.deliver = offer->deliver;
  }
  return v;
}

// Parameters that are missing or empty leave their setting alone. The answer is checked first, so
// a bad one returns an error before hold or release has any effect.
std::string DevStore::Control(const std::map<std::string, std::string>& params, std::vector<Held>& released) {
  auto value = [&](const char* k) {
    auto it = params.find(k);
    return it == params.end() ? std::string() : it->second;
  };
  if (!value("answer").empty()) {
    if (!ValidAnswer(value("answer"))) return "error: answer is paid, cancel, fail or none";
    answer = value("answer");
  }
  // Any value other than "1" switches holding off. That does not let go of deliveries already
  // held; they still need release=1.
  if (!value("hold").empty()) hold = value("hold") == "1";
  if (value("release") == "1") {
    released = std::move(held);
    // A moved-from vector is valid but its contents are unspecified, so the clear makes certain
    // that nothing is released twice.
    held.clear();
  }
  return "ok " + std::to_string(released.size());
}

// Each table is read on its own, and one that is missing or malformed costs its own offers and a
// line in the log, not the rest. Prices come out in game-currency units: payRmb and rmbPrice are
// multiplied by kUnitsPerYuan, while rmbCount and zs are taken as they stand.
std::map<int32_t, std::vector<DevStore::Offer>> ShippedStoreProducts(const std::string& assets_dir) {
  std::map<int32_t, std::vector<DevStore::Offer>> out;
  auto read = [&](const char* file, const char* name) {
    std::ifstream in(assets_dir + "/scripts/config/server/config/GodRich/" + file);
    nlohmann::json t = nlohmann::json::parse(in, nullptr, false);
    if (!t.is_object() || !t.contains(name) || !t[name].is_object()) {
      std::fprintf(stderr, "devserver: store: no %s; its offers are not for sale\n", file);
      // An empty object lets the callers go straight to their contains tests, which then find
      // nothing.
      return nlohmann::json::object();
    }
    return t[name];
  };
  const nlohmann::json direct = read("DirectBuyGiftCfg.json", "DirectBuyGiftCfg");
  const std::pair<const char*, ChargeRmbId> kinds[] = {{"dailyGift", ChargeRmbId::DirectBuyGiftDay},
                                                       {"weeklyGift", ChargeRmbId::DirectBuyGiftWeek}};
  for (const auto& [key, product] : kinds) {
    if (!direct.contains(key) || !direct[key].is_array()) continue;
    for (const nlohmann::json& row : direct[key]) {
      // A row without a whole price and index is skipped, and the remaining rows are still
      // offered.
      if (!row.is_object() || !row.contains("rmbCount") || !row["rmbCount"].is_number_integer() || !row.contains("index") ||
          !row["index"].is_number_integer())
        continue;
      DevStore::Delivery d;
      d.direct_buy = std::make_pair(product == ChargeRmbId::DirectBuyGiftDay ? 1 : 2, row["index"].get<int>());
      out[static_cast<int32_t>(product)].push_back({row["rmbCount"].get<int64_t>(), {d}});
    }
  }
  const nlohmann::json must = read("OpenServerGiftCfg.json", "OpenServerGiftCfg");
  if (must.contains("gift") && must["gift"].is_array()) {
    // This creates the product's entry even when no row below is usable, in which case it is a
    // product without offers.
    std::vector<DevStore::Offer>& stages = out[static_cast<int32_t>(ChargeRmbId::ChargeRmbIdOpenGift)];
    for (size_t i = 0; i < must["gift"].size(); ++i) {
      const nlohmann::json& row = must["gift"][i];
      if (!row.is_object() || !row.contains("payRmb") || !row["payRmb"].is_number_integer()) continue;
      DevStore::Delivery d;
      // The stage comes from the row's place in the table, not from the number of offers
      // collected. If row 0 is skipped, row 1 is still stage 2. A payRmb of 6 gives a price of
      // 600.
      d.director = std::make_pair(static_cast<int32_t>(DirectGiftType::OpenGift), static_cast<int>(i + 1));
      stages.push_back({row["payRmb"].get<int64_t>() * kUnitsPerYuan, {d}});
    }
  }
  // The change-name gift, read from its own table.
  std::ifstream cn(assets_dir + "/scripts/config/server/config/ChangeNameGift/ChangeNameGiftCfg.json");
  // A file that could not be opened also yields a discarded value here, which is not an object, so
  // it ends in the log line of the else branch.
  const nlohmann::json change_name = nlohmann::json::parse(cn, nullptr, false);
  if (change_name.is_object() && change_name.contains("ChangeNameGiftCfg") && change_name["ChangeNameGiftCfg"].is_object() &&
      change_name["ChangeNameGiftCfg"].contains("zs") && change_name["ChangeNameGiftCfg"]["zs"].is_number_integer()) {
    DevStore::Delivery d;
    d.change_name = true;
    out[static_cast<int32_t>(ChargeRmbId::ChangeNameGift)].push_back({change_name["ChangeNameGiftCfg"]["zs"].get<int64_t>(), {d}});
  } else {
    std::fprintf(stderr, "devserver: store: no change-name gift table; it is not for sale\n");
  }
  // The fund gears, each bought with its days unlocked.
  std::ifstream fi(assets_dir + "/scripts/config/server/config/ImageInvest/ImageInvestConfig.json");
  const nlohmann::json funds = nlohmann::json::parse(fi, nullptr, false);
  if (funds.is_object() && funds.contains("ImageInvestConfig") && funds["ImageInvestConfig"].is_object() &&
      funds["ImageInvestConfig"].contains("investConfig") && funds["ImageInvestConfig"]["investConfig"].is_array()) {
    const nlohmann::json& gears = funds["ImageInvestConfig"]["investConfig"];
    for (size_t i = 0; i < gears.size(); ++i) {
      const nlohmann::json& g = gears[i];
      if (!g.is_object() || !g.contains("rmbPrice") || !g["rmbPrice"].is_number_integer()) continue;
      DevStore::Delivery d;
      // A gear unlocks as many days as its "list" has entries, or 7 when it has no list. Gear
      // numbers count from 1 by table position, so a skipped gear leaves a gap and does not
      // renumber the ones after it.
      const int32_t days = g.contains("list") && g["list"].is_array() ? static_cast<int32_t>(g["list"].size()) : 7;
      d.hand_book = std::make_pair(static_cast<int32_t>(i + 1), days);
      out[static_cast<int32_t>(ChargeRmbId::HandBookInvest)].push_back({g["rmbPrice"].get<int64_t>() * kUnitsPerYuan, {d}});
    }
  } else {
    std::fprintf(stderr, "devserver: store: no fund table; its gears are not for sale\n");
  }
  // The heaven-gift offers; each delivery brings the next offer.
  std::ifstream hg(assets_dir + "/scripts/config/server/config/HeavenGoodGift/HeavenGoodGiftConfig.json");
  const nlohmann::json heaven = nlohmann::json::parse(hg, nullptr, false);
  if (heaven.is_object() && heaven.contains("HeavenGoodGiftConfig") && heaven["HeavenGoodGiftConfig"].is_object() &&
      heaven["HeavenGoodGiftConfig"].contains("giftInfo") && heaven["HeavenGoodGiftConfig"]["giftInfo"].is_array()) {
    // The families are flattened into one product in table order. Where two offers share a price,
    // Pay sells the earlier one first and the later one on the next payment of that amount. The
    // delivery names no particular offer; it just carries the flag for the next one.
    for (const nlohmann::json& family : heaven["HeavenGoodGiftConfig"]["giftInfo"]) {
      if (!family.is_object() || !family.contains("giftList") || !family["giftList"].is_array()) continue;
      for (const nlohmann::json& o : family["giftList"]) {
        if (!o.is_object() || !o.contains("rmbCount") || !o["rmbCount"].is_number_integer()) continue;
        DevStore::Delivery d;
        d.heaven_next = true;
        out[static_cast<int32_t>(ChargeRmbId::HeavenGoodGift)].push_back({o["rmbCount"].get<int64_t>(), {d}});
      }
    }
  } else {
    std::fprintf(stderr, "devserver: store: no heaven-gift table; its offers are not for sale\n");
  }
  return out;
}
