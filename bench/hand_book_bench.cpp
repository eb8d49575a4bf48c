// The card book's recount on one bag change: seven card types of 40 cards (ten suits of four),
// ten levels each, every card at level 3 and a bag holding part of the next levels' costs; one
// recount counts every type's suits' cards against their next level's costs, as the controller's
// reminder does after each bag change.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "base/log.h"
#include "config/server/hand_book_table.h"
#include "game/bag/item_data.h"
#include "game/handbook/hand_book_data.h"
#include "runtime/main_loop.h"
#include "runtime/models/role_data.h"

namespace {

// Times one recount over a generated card table, which the global BossImageCardConfig holds for as
// long as the fixture lives. The table, the bag and the level list are tied together only by
// numbers: card c of a type costs item kFirstItem + type * 100 + c, and the bag is filled by the
// same formula. Changing the formula in one place alone leaves the recount with no matching items.
constexpr int kTypes = 7, kCards = 40, kLevels = 10, kFirstItem = 70000;

BossImageCardTable Table() {
  BossImageCardTable t;
  for (int type = 1; type <= kTypes; ++type) {
    BossImageCardRows rows;
    BossImageCardSuits suits;
    for (int c = 1; c <= kCards; ++c)
      for (int level = 1; level <= kLevels; ++level) {
        BossImageCardRow r;
        r.consume = {ConsumeEntry{0, kFirstItem + type * 100 + c, level, std::nullopt},
                     ConsumeEntry{4, 0, 100 * level, std::nullopt}};
        r.attr = {AttrEntry{5, 100 * level, {}}, AttrEntry{9, 10 * level, {}}};
        // Four cards in a row share a suit: cards 1 to 4 give 1 and card 40 gives 10, the same
        // grouping the suit list below builds from s.
        r.suitIndex = (c - 1) / 4 + 1;
        // One flat key holds card and level, so rows stay distinct only while kLevelKey is at
        // least kLevels.
        rows[c * BossImageCardTable::kLevelKey + level] = r;
      }
    for (int s = 0; s < kCards / 4; ++s) suits.push_back(BossImageCardSuit{{4 * s + 1, 4 * s + 2, 4 * s + 3, 4 * s + 4}, {}, {}, s + 1});
    switch (type) {
      case 1: t.imageCard1 = rows; t.suitCfg1 = suits; break;
      case 2: t.imageCard2 = rows; t.suitCfg2 = suits; break;
      case 3: t.imageCard3 = rows; t.suitCfg3 = suits; break;
      case 4: t.imageCard4 = rows; t.suitCfg4 = suits; break;
      case 5: t.imageCard5 = rows; t.suitCfg5 = suits; break;
      case 6: t.imageCard6 = rows; t.suitCfg6 = suits; break;
      // Type 7 lands here, and so would a higher type, overwriting its rows.
      default: t.imageCard7 = rows; t.suitCfg7 = suits; break;
    }
  }
  t.lockLevel = std::vector<int32_t>{5, 10};
  t.indexToCard = std::vector<int32_t>(kTypes, 1);
  return t;
}

struct Book {
  Book() {
    logging::SetConsoleLevel(LogLevel::Php);
    BossImageCardConfig = std::make_shared<const BossImageCardTable>(Table());
    role.SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, 400);
    role.SetAttr(OBJ_ATTR::ACTOR_COIN, 1000000);
    items = std::make_unique<ItemData>();
    model = std::make_unique<HandBookData>();
    std::vector<ItemRecord> bag;
    for (int type = 1; type <= kTypes; ++type)
      for (int c = 1; c <= kCards; c += 2) {
        // Only odd cards get a stack, 20 per type and 140 in all, which fits the 400 cells set
        // above. Four pieces just cover the item cost of a level 4 row.
        ItemRecord r;
        r.item_id = kFirstItem + type * 100 + c;
        r.num = 4;
        r.series = 1000 + type * 100 + c;
        bag.push_back(r);
      }
    items->SetDataList(bag);
    std::map<int32_t, std::vector<int32_t>> levels;
    for (int type = 1; type <= kTypes; ++type) levels[type] = std::vector<int32_t>(kCards, 3);
    model->setCardLevelList(levels);
  }
  ~Book() {
    // The model goes first, while the items, the role and the table it was built on still exist.
    model.reset();
    items.reset();
    BossImageCardConfig.reset();
  }
  RuntimeCore core;
  RoleData role;
  std::unique_ptr<ItemData> items;
  std::unique_ptr<HandBookData> model;
};

void BM_HandBookRecountSevenTypesOf40(benchmark::State& state) {
  Book b;
  for (auto _ : state) benchmark::DoNotOptimize(b.model->GetRemindNum());
  state.counters["upgradable"] = b.model->GetRemindNum();
}
BENCHMARK(BM_HandBookRecountSevenTypesOf40)->Unit(benchmark::kMicrosecond);

}  // namespace
