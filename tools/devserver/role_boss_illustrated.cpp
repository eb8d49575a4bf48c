/*
 * Keeps the role's manual cards by group and index, and raises their levels. PutOn moves a card
 * from the role's items into its slot, and Upgrade uses up cards for experience, both guided by
 * the manual table. Each passes its frame list to TakeSeries first and adds InfoFrame last, so the
 * new card state follows any item frames. A request that cannot be carried out returns no frames.
 */
#include "role_boss_illustrated.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <stdexcept>

#include "base/fields_json.h"
#include "frame.h"

namespace {
// Group 1's first slot's purple card and group 2's second slot's blue card (the shipped
// manual's card ids: 9500 + 100 (group - 1) + 10 slot + quality).
constexpr int32_t kDefaultBag[] = {9513, 9622};
}  // namespace

RoleBossIllustrated RoleBossIllustrated::Starting(const std::optional<nlohmann::json>& section) {
  RoleBossIllustrated r;
  if (!section) return r;
  // The default cards come with any section, even an empty object; without a section the role is
  // returned before this point.
  r.bag.assign(std::begin(kDefaultBag), std::end(kDefaultBag));
  if (!section->is_object()) throw std::runtime_error("boss_illustrated is not an object");
  const nlohmann::json& j = *section;
  if (j.contains("cards")) refl::FromJson(j["cards"], r.info.tBossList, "boss_illustrated.cards");
  if (j.contains("n_limit_exp")) {
    if (!j["n_limit_exp"].is_number_integer()) throw std::runtime_error("boss_illustrated.n_limit_exp is not a whole number");
    r.info.n_limit_exp = j["n_limit_exp"].get<int64_t>();
  }
  if (j.contains("bag")) refl::FromJson(j["bag"], r.bag, "boss_illustrated.bag");
  return r;
}

std::string RoleBossIllustrated::InfoFrame() const { return Frame(info); }

namespace {

const nlohmann::json& ManualTable(const std::string& assets_dir) {
  // Read once, from the assets_dir of the first call. An unreadable table becomes an empty object,
  // so slot searches find nothing and Lookup gives 0.
  static const nlohmann::json table = [&] {
    std::ifstream in(assets_dir + "/scripts/config/server/config/BossManual/BossManualCfg.json");
    nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.contains("BossManualCfg")) {
      std::fprintf(stderr, "devserver: the boss manual table is not readable\n");
      return nlohmann::json::object();
    }
    return doc["BossManualCfg"];
  }();
  return table;
}

// The slot a card id fits, from the manual's slot list.
std::optional<std::pair<int, int>> SlotOf(const nlohmann::json& table, int32_t item_id) {
  if (!table.contains("ManualList")) return std::nullopt;
  for (const nlohmann::json& row : table["ManualList"]) {
    for (const nlohmann::json& id : row.value("ActiveId", nlohmann::json::array()))
      if (id.is_number_integer() && id.get<int32_t>() == item_id) return std::make_pair(row.value("Group", 0), row.value("index", 0));
  }
  return std::nullopt;
}

// The shipped card ids end in their quality (9500 + 100 (group - 1) + 10 slot + quality).
int QualityOf(int32_t item_id) { return item_id % 10; }

// Walks table[key][a], then [b] and [field] when given, with the numbers turned into text because
// JSON object keys are strings. For example, LevelStarAttr with 2, 5 and needExp reads
// ["2"]["5"]["needExp"]. A missing step or a value that is not a whole number gives 0, which
// callers take as no value.
int64_t Lookup(const nlohmann::json& table, const char* key, int a, std::optional<int> b = std::nullopt, const char* field = nullptr) {
  if (!table.contains(key)) return 0;
  const nlohmann::json* j = &table[key];
  const std::string ka = std::to_string(a);
  if (!j->contains(ka)) return 0;
  j = &(*j)[ka];
  if (b) {
    const std::string kb = std::to_string(*b);
    if (!j->contains(kb)) return 0;
    j = &(*j)[kb];
  }
  if (field) {
    if (!j->contains(field)) return 0;
    j = &(*j)[field];
  }
  return j->is_number_integer() ? j->get<int64_t>() : 0;
}

}  // namespace

std::vector<std::string> RoleBossIllustrated::PutOn(const std::string& assets_dir, RoleItems& items, int64_t series) {
  const nlohmann::json& table = ManualTable(assets_dir);
  std::optional<int32_t> item_id;
  for (const MsgItemRecord& r : items.bag)
    if (r.series == series) item_id = r.item_id;
  if (!item_id) return {};
  const std::optional<std::pair<int, int>> slot = SlotOf(table, *item_id);
  // The slot is settled before TakeSeries, so a card that fits nowhere stays in the bag.
  if (!slot) return {};
  std::vector<std::string> frames;
  if (!items.TakeSeries(series, frames)) return {};
  auto it = std::find_if(info.tBossList.begin(), info.tBossList.end(), [&](const MsgBossIllustratedCard& c) {
    return c.Group == slot->first && c.index == slot->second;
  });
  if (it == info.tBossList.end()) {
    MsgBossIllustratedCard c;
    c.Group = slot->first;
    c.index = slot->second;
    c.itemId = *item_id;
    c.nLevel = 1;
    c.nExp = 0;
    info.tBossList.push_back(c);
  } else {
    // Only the card id changes; the slot keeps the level and experience it has gathered.
    it->itemId = *item_id;
  }
  frames.push_back(InfoFrame());
  return frames;
}

std::vector<std::string> RoleBossIllustrated::Upgrade(const std::string& assets_dir, RoleItems& items, int group, int index,
                                                      const std::vector<int64_t>& series) {
  const nlohmann::json& table = ManualTable(assets_dir);
  auto it = std::find_if(info.tBossList.begin(), info.tBossList.end(), [&](const MsgBossIllustratedCard& c) {
    return c.Group == group && c.index == index;
  });
  // Checked before any card is taken, so upgrading an empty slot costs nothing.
  if (it == info.tBossList.end()) return {};
  std::vector<std::string> frames;
  int64_t gained = 0;
  for (int64_t s : series) {
    std::optional<MsgItemRecord> card = items.TakeSeries(s, frames);
    if (!card) continue;
    // A stack counts once per card: three cards worth 50 each add 150. A num below 1 counts as one
    // card.
    gained += Lookup(table, "ChangeExp", group, QualityOf(card->item_id)) * std::max<int64_t>(card->num, 1);
  }
  const int64_t cap = table.value("EveryDayExp", int64_t{0});
  // Gains stop at the daily limit: with a cap of 1000 and 900 already gained, 300 becomes 100. The
  // inner max keeps the room from going negative when the held total is above the cap.
  gained = std::min(gained, std::max<int64_t>(cap - info.n_limit_exp, 0));
  info.n_limit_exp += gained;
  int level = it->nLevel.value_or(1);
  int64_t exp = it->nExp.value_or(0) + gained;
  // The ceiling follows the quality of the card now in the slot, so it can change when PutOn
  // replaces the card.
  const int max_level = static_cast<int>(Lookup(table, "MaxLevel", QualityOf(it->itemId)));
  for (;;) {
    const int64_t need = Lookup(table, "LevelStarAttr", group, level, "needExp");
    // Experience is spent level by level: with needs of 100 and 200, level 1 with 350 ends at
    // level 3 with 50 left. A missing row reads as 0 and must stop the loop, or levels would rise
    // for free.
    if (need <= 0 || exp < need || level >= max_level) break;
    exp -= need;
    ++level;
  }
  it->nLevel = level;
  it->nExp = exp;
  frames.push_back(InfoFrame());
  return frames;
}
