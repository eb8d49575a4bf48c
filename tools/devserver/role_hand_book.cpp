/*
 * Keeps a role's card levels by card type and carries out the card upgrade request. Starting fills
 * the levels from an optional JSON section and throws when that is malformed; Handle looks up the
 * next level in the shipped card table, checks the costs, takes them and raises the level by one.
 * Bag items are taken from RoleItems directly, whereas currencies come back as new values in the
 * answer's attrs for the caller to apply.
 */
#include "role_hand_book.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <stdexcept>

#include "frame.h"
#include "protocol/hand_book_msg.h"
#include "role_items.h"
#include "runtime/models/obj_attr.h"

namespace {

constexpr int kTipFloat = 1;

// The shipped card table, read once.
const nlohmann::json& CardTable(const std::string& assets_dir) {
  // Only the first call runs the loader, so the assets_dir of later calls has no effect. With
  // exceptions turned off, a missing or broken file parses to a discarded value, which is no
  // object and ends as an empty table.
  static const nlohmann::json table = [&] {
    std::ifstream in(assets_dir + "/scripts/config/server/config/BossImageCard/BossImageCardConfig.json");
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (!j.is_object() || !j.contains("BossImageCardConfig")) {
      std::fprintf(stderr, "devserver: the card table BossImageCardConfig is missing\n");
      return nlohmann::json::object();
    }
    return j["BossImageCardConfig"];
  }();
  return table;
}

// The attribute that holds a currency cost's award type; none for a kind the devserver keeps not.
std::optional<int> CurrencyAttr(int award_type) {
  if (award_type == 4) return static_cast<int>(OBJ_ATTR::ACTOR_COIN);
  if (award_type == 10) return static_cast<int>(OBJ_ATTR::ACTOR_GOLD);
  // Handle then counts the holding as 0, so a cost of such a kind above 0 is refused.
  return std::nullopt;
}

int64_t BagCount(const RoleItems& items, int item_id) {
  int64_t n = 0;
  for (const auto& r : items.bag)
    if (r.item_id == item_id) n += r.num;
  return n;
}

}  // namespace

RoleHandBook RoleHandBook::Starting(const std::optional<nlohmann::json>& section) {
  RoleHandBook r;
  // Gives each type an entry from the start, so InfoFrame lists a type without cards as an empty
  // list.
  for (int t = 1; t <= kTypes; ++t) r.levels[t] = {};
  if (!section) return r;
  if (!section->is_object()) throw std::runtime_error("hand_book is not an object");
  if (!section->contains("levels")) return r;
  const nlohmann::json& levels = (*section)["levels"];
  if (!levels.is_object()) throw std::runtime_error("hand_book.levels is not an object of card types");
  for (const auto& [key, list] : levels.items()) {
    int type = 0;
    try {
      type = std::stoi(key);
    } catch (const std::exception&) {
      throw std::runtime_error("hand_book.levels has a key that is not a card type: " + key);
    }
    if (type < 1 || type > kTypes) throw std::runtime_error("hand_book.levels names card type " + key + ", not 1 to 7");
    if (!list.is_array()) throw std::runtime_error("hand_book.levels." + key + " is not a list of levels");
    std::vector<int32_t> v;
    for (const auto& x : list) {
      if (!x.is_number_integer() || x.get<int>() < 0)
        throw std::runtime_error("hand_book.levels." + key + " holds a value that is not a level");
      v.push_back(x.get<int32_t>());
    }
    r.levels[type] = std::move(v);
  }
  return r;
}

std::string RoleHandBook::InfoFrame(std::optional<int> type) const {
  SCHandBookInfo msg;
  for (const auto& [t, list] : levels)
    if (!type || *type == t) msg.cardList[t] = list;
  return Frame(msg);
}

std::optional<RoleHandBook::Answer> RoleHandBook::Handle(const std::string& name, const nlohmann::json& f, RoleItems& items,
                                                         const std::map<int, int64_t>& attrs, const std::string& assets_dir) {
  if (name != "CSHandBookUpgradeReq") return std::nullopt;
  Answer a;
  const int type = f.value("nType", 0), index = f.value("nIndex", 0);
  if (type < 1 || type > kTypes || index < 1) {
    a.frames.push_back(TipFrame("没有这张卡牌", kTipFloat));
    return a;
  }
  std::vector<int32_t>& list = levels[type];
  // Cards count from 1, and the list reaches only as far as it was loaded or raised; a card beyond
  // its end is at level 0.
  const int level = static_cast<size_t>(index) <= list.size() ? list[static_cast<size_t>(index - 1)] : 0;
  const nlohmann::json& table = CardTable(assets_dir);
  // The key names the row of the next level: card 3 at level 2 gives 3 * 10000 + 2 + 1 = 30003. A
  // row that is not there is answered as the highest level reached.
  const std::string cards = "imageCard" + std::to_string(type), key = std::to_string(index * 10000 + level + 1);
  if (!table.contains(cards) || !table[cards].contains(key)) {
    a.frames.push_back(TipFrame("卡牌已达最高等级", kTipFloat));
    return a;
  }
  const nlohmann::json consume = table[cards][key].value("consume", nlohmann::json::array());
  // Checked whole before anything is taken.
  for (const auto& c : consume) {
    const int id = c.value("id", 0), kind = c.value("type", 0);
    const int64_t count = c.value("count", int64_t{0});
    int64_t held = 0;
    // A cost with an id is an item counted over the whole bag; with id 0 it is a currency, chosen
    // by its type and read from attrs.
    if (id != 0) {
      held = BagCount(items, id);
    } else if (const std::optional<int> attr = CurrencyAttr(kind)) {
      auto it = attrs.find(*attr);
      held = it == attrs.end() ? 0 : it->second;
    }
    if (held < count) {
      a.frames.push_back(TipFrame("材料不足", kTipFloat));
      return a;
    }
  }
  for (const auto& c : consume) {
    const int id = c.value("id", 0), kind = c.value("type", 0);
    int64_t left = c.value("count", int64_t{0});
    if (id != 0) {
      // A cost may be spread over several stacks: 5 from stacks of 3 and 4 takes 3, then 2. The
      // search starts afresh each round, so no iterator into the bag is kept across TakeCount.
      while (left > 0) {
        auto stack = std::find_if(items.bag.begin(), items.bag.end(), [id](const auto& r) { return r.item_id == id; });
        if (stack == items.bag.end()) break;
        const int64_t take = std::min<int64_t>(left, stack->num);
        for (auto& out : items.TakeCount(stack->series, take)) a.frames.push_back(std::move(out));
        left -= take;
      }
    } else if (const std::optional<int> attr = CurrencyAttr(kind)) {
      auto it = attrs.find(*attr);
      // Holds what remains, not what was spent: 1000 held and a cost of 300 give 700.
      a.attrs[*attr] = (it == attrs.end() ? 0 : it->second) - left;
    }
  }
  // Cards skipped over are filled with 0, so raising card 4 in an empty list gives 0, 0, 0, 1.
  // `list` refers into levels, so the frame built next shows the new level.
  if (list.size() < static_cast<size_t>(index)) list.resize(static_cast<size_t>(index), 0);
  list[static_cast<size_t>(index - 1)] = level + 1;
  a.frames.push_back(InfoFrame(type));
  return a;
}
