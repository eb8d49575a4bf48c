// The equipment recycle tables as they ship (both modules that assign the recycle global, and the
// settings table) and the recycle window's and settings screen's reads of them.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "base/text.h"
#include "config/core/temp_assets.h"
#include "config/server/equip_recycle_tables.h"
#include "config/server/server_paths.h"
#include "config/text/text_modules.h"
#include "config/text/text_tables.h"
#include "item_pieces.h"
#include "server_json.h"
#include "support/test_host.h"

namespace {

// Loads the recycle and settings modules and checks the shipped data together with the functions
// that read it. An item type leads to a family name, the family to a grade list, and the piece's
// yield key to a row in that list, which the preview then sums. On the settings side a box key
// splits into page, area and entry, and the box's place within its page gives its bit in a 64-bit
// mask. The tables live in globals, which the fixtures empty after each test. A second fixture
// loads a small hand-written table with faults in it.
class EquipRecycleTablesTest : public TestHost {
 protected:
  EquipRecycleTablesTest() : registry_(ShippedServerRegistry()) {
    // The Script texts are loaded here, before a test requires a recycle module, because the older
    // module's names are compared with them.
    RegisterTextModules(*registry_);
    EXPECT_TRUE(registry_->Require(Str(text_modules::kServerTextDir, "Script")));
  }
  ~EquipRecycleTablesTest() override {
    EquipRecycleConfig.reset();
    EquipRecycleSetConfig.reset();
  }
  void LoadBoth() {
    // The order matters: the first two modules assign the same global, so the one listed second
    // decides what the tests read.
    for (std::string_view m : {server_path::kEquipRecycle, server_path::kEquipRecycleConfig, server_path::kEquipRecycleSetConfig})
      EXPECT_TRUE(registry_->Require(ServerModule(m)).is_loaded_mark()) << m;
  }
  // Declared before the registry, so it is constructed first and destroyed after it.
  TextTables texts_;
  std::unique_ptr<ModuleRegistry> registry_;
};

TEST_F(EquipRecycleTablesTest, TheOlderModuleFirstThenTheRecycleTableReplacesIt) {
  ASSERT_TRUE(registry_->Require(ServerModule(server_path::kEquipRecycle)).is_loaded_mark());
  ASSERT_TRUE(EquipRecycleConfig);
  // This reference is for the older table only. LoadBoth replaces what the global holds, so the
  // table is fetched again below.
  const EquipRecycleTable& old = *EquipRecycleConfig;
  EXPECT_EQ(old.openLvl, 30);
  EXPECT_EQ(old.maxRecycleCount, 999);
  ASSERT_EQ(old.expTable.size(), 5u);
  EXPECT_EQ(old.expTable[0].field1, 10);
  EXPECT_EQ(old.expTable[0].field3.size(), 10u);
  EXPECT_EQ(old.expTable[0].field3.at(7), 7000);
  EXPECT_EQ(old.expTable[1].field2, 11);
  EXPECT_EQ(old.expTable[2].field3.at(4), 3000);
  EXPECT_EQ(old.expTable[4].field3.at(144), 2000);
  EXPECT_EQ(old.expTable[0].field4, Lang::Instance->Text("Script", "EquipRecyName001"));
  EXPECT_EQ(old.expTable[3].field4, old.expTable[0].field4);
  EXPECT_EQ(old.expTable[4].field4, Lang::Instance->Text("Script", "EquipRecyName002"));
  EXPECT_FALSE(old.expTable[4].field4.empty());
  EXPECT_TRUE(old.RecycleList.empty());

  LoadBoth();
  const EquipRecycleTable& t = *EquipRecycleConfig;
  EXPECT_FALSE(t.openLvl) << "the whole table is replaced";
  EXPECT_TRUE(t.expTable.empty());
  EXPECT_EQ(t.RecycleList.size(), 8u);
  EXPECT_EQ(RecycleMaxCount(t), 999);
}

TEST_F(EquipRecycleTablesTest, ShippedRecycleTable) {
  LoadBoth();
  const EquipRecycleTable& t = *EquipRecycleConfig;
  // Maps an item type to the name of its grade list. Types 1 to 4 share one list; each other type
  // here has its own.
  const std::map<int32_t, std::string> families = {
      {1, "NorEquipGradeList"},        {2, "NorEquipGradeList"},        {3, "NorEquipGradeList"},
      {4, "NorEquipGradeList"},        {142, "ZodiacEquipGradeList"},   {119, "sanguo"},
      {144, "XuanwuEquipGradeList"},   {5, "FourImagesEquipGradeList"}, {8, "CongzhuangEquipGradeList"},
      {156, "ZjArtifactEquipGradeList"}, {171, "SxEquipGradeList"}};
  EXPECT_EQ(t.family_of_type, families);
  std::set<int32_t> listed;
  for (const RecycleListRow& r : t.RecycleList) {
    EXPECT_EQ(t.grade_lists.count(r.tabName), 1u) << r.tabName << " names no grade list";
    // insert reports false for a type already seen in any row. A type in two rows would have no
    // single family, and the loader then gives it none, as the fault test below shows.
    for (int32_t type : r.equipTypeList) EXPECT_TRUE(listed.insert(type).second) << "type " << type << " listed twice";
  }
  // Type 6 stands in no row, so it has no family and the lookup gives null.
  EXPECT_EQ(RecycleFamily(t, 6), nullptr);

  // NorEquipGradeList: grades 1 to 40 in coin, 50 per grade to 20, then the fixed steps.
  const RecycleGradeList& nor = t.grade_lists.at("NorEquipGradeList");
  // Awards from grade 21 upwards, indexed by grade minus 21: grade 25 reads high[4], which is
  // 11700.
  const int32_t high[] = {2000,   3000,   4500,   6750,    11700,   17600,   26400,   39600,   59500,   89200,
                          115323, 172984, 259476, 389414, 583821, 875731, 1313596, 1970394, 2955591, 4433386};
  ASSERT_EQ(nor.size(), 40u);
  for (int32_t g = 1; g <= 40; ++g) {
    const RecycleGradeRow& r = nor.at(g);
    EXPECT_EQ(r.grade, g);
    EXPECT_EQ(r.awardType, 4);
    EXPECT_EQ(r.id, 0);
    // The two rules meet between grades 20 and 21: 50 × 20 gives 1000, then high[0] gives 2000.
    EXPECT_EQ(r.awardCount, g <= 20 ? 50 * g : high[g - 21]) << "grade " << g;
  }
  // Both currency and item yields ship; a currency yield is coin or heavenly-way coin.
  bool coin = false, tian_dao = false, items = false;
  // The three flags need just one matching row anywhere in the lists, while the check on award
  // types holds for every row.
  for (const auto& [name, list] : t.grade_lists)
    for (const auto& [key, r] : list) {
      coin |= r.awardType == 4;
      tian_dao |= r.awardType == 22;
      // An item yield has award type 0 and a positive id. The currency rows of the normal list
      // carry id 0 instead.
      items |= r.awardType == 0 && r.id > 0;
      EXPECT_TRUE(r.awardType == 0 || r.awardType == 4 || r.awardType == 22) << name << " " << key;
    }
  EXPECT_TRUE(coin && tian_dao && items);
  EXPECT_FALSE(t.TaskList.empty());
}

TEST_F(EquipRecycleTablesTest, YieldKeysAndRows) {
  LoadBoth();
  const EquipRecycleTable& t = *EquipRecycleConfig;
  Pieces p;
  struct Case {
    PieceShape piece;
    int32_t key;
    // Empty when the piece is expected to have no yield row.
    std::optional<int32_t> count;
  } cases[] = {
      {{.grade = 25}, 25, 11700},
      {{.type = ItemType::itNormalEquip3, .grade = 40}, 40, 4433386},
      {{.type = ItemType::itThreeCountries, .grade = 4, .nGodDemonType = 3012}, 3004, 80000},  // country 3
      {{.type = ItemType::itThreeCountries, .grade = 3, .nGodDemonType = 2105}, 2003, 60000},
      {{.type = ItemType::itShenXiaoEquipItem, .grade = 5, .nGodDemonType = 300}, 30005, 25},
      {{.type = ItemType::itXuanWuItem, .grade = 2}, 2, 2},
      {{.grade = 41}, 41, std::nullopt},                            // a grade without a row
      {{.type = ItemType::itYuJianItem, .grade = 1}, 1, std::nullopt},  // not recyclable
  };
  for (const Case& c : cases) {
    const ItemConfigRecord& cfg = *p.Add(c.piece);
    // For most cases the key is the grade itself. A three-countries piece adds its grade to the
    // thousands of nGodDemonType, so 3012 with grade 4 gives 3004; the itShenXiaoEquipItem piece
    // gives 300 × 100 + 5 = 30005. A key is computed even when no row exists for it.
    EXPECT_EQ(RecycleYieldKey(cfg), c.key) << cfg.type << "/" << cfg.grade;
    const RecycleGradeRow* row = RecycleYield(t, cfg);
    // A null row becomes an empty optional, so a missing row and a wrong count are caught by one
    // comparison without reading through null.
    EXPECT_EQ(row ? std::optional<int32_t>(row->awardCount) : std::nullopt, c.count) << cfg.type << "/" << cfg.grade;
  }
  // This yield is an item rather than currency, so its id matters as well as the count of 2
  // checked above.
  EXPECT_EQ(RecycleYield(t, *p.Add({.type = ItemType::itXuanWuItem, .grade = 2}))->id, 4401);
}

// Kept apart from the shipped fixture because its table comes from a temporary asset folder. Only
// the recycle global is filled here, so only that one is emptied.
class RecycleFaultTest : public TestHost {
 protected:
  ~RecycleFaultTest() override { EquipRecycleConfig.reset(); }
  TempAssets assets_;
};

TEST_F(RecycleFaultTest, FaultyFamiliesAreNotRecyclable) {
  // Three irregular entries: type 2 stands in two rows, "sanguo" has no grade list in the table,
  // and "note" is a string where the other extra members are lists. Types 1 and 142 are well
  // formed and must survive beside them.
  assets_.Write(ServerModule(server_path::kEquipRecycleConfig), R"({"EquipRecycleConfig": {
      "maxRecycleCount": 999,
      "RecycleList": [{"equipTypeList": [1, 2], "tabName": "NorEquipGradeList"},
                      {"equipTypeList": [2, 142], "tabName": "ZodiacEquipGradeList"},
                      {"equipTypeList": [119], "tabName": "sanguo"}],
      "NorEquipGradeList": {"1": {"grade": 1, "awardType": 4, "awardCount": 50, "id": 0}},
      "ZodiacEquipGradeList": {"1": {"grade": 1, "awardType": 22, "awardCount": 10, "id": 0}},
      "note": "not a grade list"}})");
  // This registry reads from the temporary folder, so the server tables have to be registered on
  // it before the module can be required.
  ModuleRegistry registry(assets_.root());
  RegisterServerTables(registry);
  ASSERT_TRUE(registry.Require(ServerModule(server_path::kEquipRecycleConfig)).is_loaded_mark());
  ASSERT_TRUE(EquipRecycleConfig);
  const EquipRecycleTable& t = *EquipRecycleConfig;
  // A type listed twice is dropped from both rows; the first row does not win. The other types of
  // those rows keep their families.
  EXPECT_EQ(t.family_of_type, (std::map<int32_t, std::string>{{1, "NorEquipGradeList"}, {142, "ZodiacEquipGradeList"}}));
  EXPECT_EQ(RecycleFamily(t, 2), nullptr) << "listed twice";
  EXPECT_EQ(RecycleFamily(t, 119), nullptr) << "its family names no list";
  Pieces p;
  // Both grade lists hold a row for grade 1, so the null here comes from type 2 having no family
  // and not from a missing grade.
  EXPECT_EQ(RecycleYield(t, *p.Add({.type = 2, .grade = 1})), nullptr);
  EXPECT_TRUE(LogHas("lists item type 2 twice"));
  EXPECT_TRUE(LogHas("RecycleList names \"sanguo\""));
}

TEST(RecyclePreview, SumsMultipliesAndIcons) {
  // The fields run grade, award type, award count, item id. The stones have award type 0 and an
  // id; the coins have a currency type and id 0.
  const RecycleGradeRow coin25{25, 4, 11700, 0}, tian{3, 22, 30, 0}, stone{2, 0, 2, 4401}, other_stone{5, 0, 10, 4501};
  RecyclePreview p = RecycleRewardPreview({&coin25, &coin25}, 0.5);
  ASSERT_EQ(p.money.size(), 1u);
  EXPECT_EQ(p.money[0].awardType, 4);
  EXPECT_EQ(p.money[0].count, 35100);  // 2 × 11700 × 1.5
  EXPECT_EQ(p.money[0].icon, 33);

  // Entries come out in the order their kind first appears, so type 22 leads and coin follows with
  // 11700 × 1.25 = 14625. The null row is skipped, and the two equal stones merge into one entry
  // of 2 + 2 = 4.
  p = RecycleRewardPreview({&tian, &stone, &coin25, &stone, nullptr, &tian, &other_stone}, 0.25);
  ASSERT_EQ(p.money.size(), 2u);
  EXPECT_EQ(p.money[0].awardType, 22);
  EXPECT_EQ(p.money[0].count, 75);  // 60 × 1.25
  EXPECT_EQ(p.money[0].icon, 22);
  EXPECT_EQ(p.money[1].count, 14625);
  ASSERT_EQ(p.items.size(), 2u);
  EXPECT_EQ(p.items[0].id, 4401);
  EXPECT_EQ(p.items[0].count, 4) << "items are not multiplied";
  EXPECT_EQ(p.items[1].count, 10);

  // Rounded down; a product whole on paper stays whole.
  const RecycleGradeRow hundred{1, 4, 100, 0}, three{1, 4, 3, 0};
  // 1.13 has no exact binary form, so 100 × 1.13 may land just under 113 and a bare round-down
  // could give 112. The next line shows that a real fraction is still cut: 3 × 1.5 = 4.5 gives 4.
  EXPECT_EQ(RecycleRewardPreview({&hundred}, 0.13).money[0].count, 113);
  EXPECT_EQ(RecycleRewardPreview({&three}, 0.5).money[0].count, 4);

  // 999 pieces of grade 40 pass a 32-bit sum.
  const RecycleGradeRow top{40, 4, 4433386, 0};
  const std::vector<const RecycleGradeRow*> many(999, &top);
  // The total is 4428952614, above even the unsigned 32-bit limit of 4294967296. The LL suffix
  // keeps the expected product in 64 bits too.
  EXPECT_EQ(RecycleRewardPreview(many, 0).money[0].count, 999LL * 4433386);

  EXPECT_EQ(RecycleMoneyIcon(4), 33);
  EXPECT_EQ(RecycleMoneyIcon(22), 22);
  // A currency type without a known icon gives an empty result, not a default icon.
  EXPECT_EQ(RecycleMoneyIcon(10), std::nullopt);
}

TEST(RecycleRequest, CapAndTaskLines) {
  EquipRecycleTable t;
  t.maxRecycleCount = 999;
  // A request above the cap is cut to it; smaller ones, zero included, pass unchanged.
  EXPECT_EQ(RecycleRequestCount(t, 1200), 999);
  EXPECT_EQ(RecycleRequestCount(t, 12), 12);
  EXPECT_EQ(RecycleRequestCount(t, 0), 0);
  // A table that sets no maximum falls back to the default constant.
  EXPECT_EQ(RecycleMaxCount(EquipRecycleTable{}), kRecycleDefaultMaxCount);

  // Each row holds the needed count, the grade and the number handed to the callback. The callback
  // multiplies that number by 100, so the rows give 100 and 200 remaining.
  t.TaskList = {{10, 21, 1}, {20, 25, 2}};
  // Progress is matched to tasks by position. The list has one value, so the first line gets 7 and
  // the second falls back to 0.
  const auto lines = RecycleTaskLines(t, {7}, [](int32_t lucky) -> int64_t { return lucky * 100; });
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].needCount, 10);
  EXPECT_EQ(lines[0].grade, 21);
  EXPECT_EQ(lines[0].progress, 7);
  EXPECT_EQ(lines[0].remaining, 100);
  EXPECT_EQ(lines[1].progress, 0) << "the server sent no progress for it";
  EXPECT_EQ(lines[1].remaining, 200);
}

TEST_F(EquipRecycleTablesTest, ShippedSettings) {
  LoadBoth();
  ASSERT_TRUE(EquipRecycleSetConfig);
  const EquipRecycleSetTable& s = *EquipRecycleSetConfig;
  ASSERT_EQ(s.SettingAreaCfg.size(), 14u);
  std::vector<std::pair<int32_t, int32_t>> order;
  for (const RecycleAreaRow& a : s.SettingAreaCfg) order.emplace_back(a.page, a.area);
  // The rows are not sorted: area 4-1 stands between 3-2 and 3-3. A lookup must therefore compare
  // page and area and cannot rely on a page's area rows being adjacent.
  EXPECT_EQ(order, (std::vector<std::pair<int32_t, int32_t>>{
                       {1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}, {3, 1}, {3, 2}, {4, 1}, {3, 3}, {3, 4}, {3, 5}, {5, 1}, {6, 1}, {6, 2}}));
  EXPECT_EQ(RecycleSettingPages(s), 6);
  EXPECT_EQ(RecycleSettingArea(s, 3, 4)->tType, 3);
  EXPECT_EQ(RecycleSettingArea(s, 1, 3)->itemIdList, (std::vector<int32_t>{1780, 1781, 1760, 1761, 1764, 1765}));
  EXPECT_EQ(RecycleSettingArea(s, 6, 2)->tDemonTypeList->size(), 12u);
  EXPECT_EQ(RecycleSettingArea(s, 4, 1)->areaName, "自动选中以下四象装备");
  EXPECT_EQ(RecycleSettingArea(s, 7, 1), nullptr);

  // 92 unique keys, each page's rows together and by area in area order, every box with its area
  // row, at most 64 to a page.
  ASSERT_EQ(s.SettingListCfg.size(), 92u);
  std::set<int32_t> keys;
  std::vector<int32_t> page_runs;  // the pages in row order, a run of one page counted once
  std::map<int32_t, int32_t> per_page;
  std::map<std::pair<int32_t, int32_t>, int32_t> per_area;
  // The area of the previous box on the current page. It returns to 0 when the page changes,
  // because area numbers start again there.
  int32_t area = 0;
  for (const RecycleBoxRow& b : s.SettingListCfg) {
    EXPECT_TRUE(keys.insert(b.key).second) << b.key;
    // The key carries its own place: 30205 is page 3, area 2, entry 05.
    const int32_t pg = RecycleKeyPage(b.key), ar = RecycleKeyArea(b.key);
    // A page that came back after another page would be pushed a second time, which the comparison
    // with 1 to 6 after the loop would catch.
    if (page_runs.empty() || page_runs.back() != pg) {
      page_runs.push_back(pg);
      area = 0;
    }
    EXPECT_GE(ar, area) << b.key << " stands before an earlier area's boxes";
    area = ar;
    EXPECT_TRUE(RecycleSettingArea(s, pg, ar)) << b.key << " has no area row";
    // The counter is raised before use, so the first box of an area must end in 01. Gaps and
    // swapped entries both fail here.
    const int32_t entry = ++per_area[{pg, ar}];
    EXPECT_EQ(b.key % kRecycleAreaLen, entry) << b.key << ": entries count from 01 within an area";
    ++per_page[pg];
    // Only the three boxes 30101 to 30103 are bound to a job; every other box has job 0.
    EXPECT_EQ(b.job != 0, b.key >= 30101 && b.key <= 30103) << b.key;
    EXPECT_EQ(b.gradeSection.size(), 2u) << b.key;
  }
  EXPECT_EQ(page_runs, (std::vector<int32_t>{1, 2, 3, 4, 5, 6})) << "each page's rows stand together";
  EXPECT_EQ(per_page, (std::map<int32_t, int32_t>{{1, 24}, {2, 12}, {3, 23}, {4, 6}, {5, 5}, {6, 22}}));
  // Each box of a page takes one bit of a 64-bit word, so a page with more boxes could not be
  // stored in one.
  for (const auto& [pg, n] : per_page) EXPECT_LE(n, kRecycleBoxesPerWord);
  EXPECT_EQ(per_area, (std::map<std::pair<int32_t, int32_t>, int32_t>{
                          {{1, 1}, 18}, {{1, 2}, 4}, {{1, 3}, 2}, {{2, 1}, 6}, {{2, 2}, 6}, {{3, 1}, 3}, {{3, 2}, 5},
                          {{3, 3}, 5}, {{3, 4}, 5}, {{3, 5}, 5}, {{4, 1}, 6}, {{5, 1}, 5}, {{6, 1}, 12}, {{6, 2}, 10}}));

  // Boxes as the screen lists them.
  struct Box {
    int32_t key;
    const char* name;
    // lo and hi are the inclusive grade range. The sign boxes use 0 and 0 and are told apart by
    // sign instead.
    int32_t lo, hi, job;
    std::optional<int32_t> sign;
  } boxes[] = {
      {10101, "1-10阶装备", 1, 10, 0, {}},   {10102, "11-20阶装备", 11, 20, 0, {}},
      {10103, "GM0-1星", 21, 21, 0, {}},      {10105, "GM0-3星", 23, 23, 0, {}},
      {10107, "GM1-1星", 26, 26, 0, {}},      {10118, "GM3-4星", 39, 39, 0, {}},
      {10201, "GM0-5星", 25, 25, 0, {}},      {10204, "GM3-5星", 40, 40, 0, {}},
      {10302, "财运仓鼠", 1, 3, 0, {}},        {20101, "1-3阶白虎装备", 1, 3, 0, {}},
      {20106, "8阶白虎装备", 8, 8, 0, {}},     {20206, "6阶玄武装备", 6, 6, 0, {}},
      {30102, "所有法师装备", 1, 10, 2, {}},   {30201, "1-2阶群雄装备", 1, 2, 0, {}},
      {30302, "3阶吴国装备", 3, 3, 0, {}},     {30505, "6阶魏国装备", 6, 6, 0, {}},
      {40102, "4-6阶四象装备", 4, 6, 0, {}},   {40106, "10阶四象装备", 10, 10, 0, {}},
      {50105, "5阶终极神器", 5, 5, 0, {}},     {60101, "子鼠", 0, 0, 0, 300},
      {60108, "末羊", 0, 0, 0, 307},           {60112, "亥猪", 0, 0, 0, 311},
      {60203, "3阶生肖装备", 3, 3, 0, {}},     {60210, "10阶生肖装备", 10, 10, 0, {}},
  };
  for (const Box& want : boxes) {
    const RecycleBoxRow* b = nullptr;
    // The loop runs to the end and keeps the last match, which is the only one because the keys
    // were shown to be unique above.
    for (const RecycleBoxRow& r : s.SettingListCfg)
      if (r.key == want.key) b = &r;
    ASSERT_TRUE(b) << want.key;
    EXPECT_EQ(b->boxName, want.name) << want.key;
    EXPECT_EQ(b->gradeSection, (std::vector<int32_t>{want.lo, want.hi})) << want.key;
    EXPECT_EQ(b->job, want.job) << want.key;
    EXPECT_EQ(b->tDemonType, want.sign) << want.key;
  }
  // The sixteen single-grade boxes of area 1-1: "GMx-y星" covers grade 21 + 5x + (y − 1); the
  // twelve sign boxes carry the signs 300 to 311 in key order.
  auto box = [&](int32_t key) -> const RecycleBoxRow& {
    // Goes from key to position and back to the box, so these checks also exercise both readers.
    // The position is dereferenced unchecked, so pass only keys that exist, as 10103 to 10118 and
    // 60101 to 60112 do.
    return *RecycleBoxAtPosition(s, RecycleKeyPage(key), *RecycleBoxPosition(s, key)).box;
  };
  for (int32_t x = 0; x < 4; ++x)
    for (int32_t y = 1; y <= 4; ++y) {
      // Four keys per x: x = 3 and y = 4 give key 10118 and grade 21 + 15 + 3 = 39.
      const RecycleBoxRow& b = box(10103 + 4 * x + y - 1);
      EXPECT_EQ(b.boxName, Str("GM", x, "-", y, "星"));
      // The parentheses build two copies of the grade, since low and high are equal. Braces would
      // make a list of the number 2 and the grade.
      EXPECT_EQ(b.gradeSection, (std::vector<int32_t>(2, 21 + 5 * x + y - 1))) << b.key;
    }
  for (int32_t k = 0; k < 12; ++k) EXPECT_EQ(box(60101 + k).tDemonType, 300 + k);
}

TEST_F(EquipRecycleTablesTest, BoxPositionsBitsAndAreas) {
  LoadBoth();
  const EquipRecycleSetTable& s = *EquipRecycleSetConfig;
  // Positions count from 1 through all areas of a page, and the bit is the position less 1. Key
  // 10201 follows the 18 boxes of area 1-1, so it is at position 19 and bit 18; 30302 comes after
  // 3 + 5 boxes as the second of its area, at position 10.
  struct Case {
    int32_t key, page, area, position, bit;
  } cases[] = {
      {10105, 1, 1, 5, 4},  {10201, 1, 2, 19, 18}, {10302, 1, 3, 24, 23}, {30205, 3, 2, 8, 7},
      {30302, 3, 3, 10, 9}, {60106, 6, 1, 6, 5},   {60203, 6, 2, 15, 14}, {60210, 6, 2, 22, 21},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RecycleKeyPage(c.key), c.page) << c.key;
    EXPECT_EQ(RecycleKeyArea(c.key), c.area) << c.key;
    EXPECT_EQ(RecycleBoxPosition(s, c.key), c.position) << c.key;
    EXPECT_EQ(RecycleBoxBit(c.position), c.bit) << c.key;
    EXPECT_EQ(RecycleBoxMask(c.position), uint64_t{1} << c.bit) << c.key;
    // The reverse lookup must lead back to the same box, and to the area row that its key names.
    const RecycleBoxAt at = RecycleBoxAtPosition(s, c.page, c.position);
    ASSERT_TRUE(at.box && at.area) << c.key;
    EXPECT_EQ(at.box->key, c.key);
    EXPECT_EQ(at.area->area, c.area);
  }
  const RecycleBoxAt gm03 = RecycleBoxAtPosition(s, 1, 5);
  EXPECT_EQ(gm03.box->gradeSection, (std::vector<int32_t>{23, 23}));
  EXPECT_EQ(gm03.area->itemTypeList, (std::vector<int32_t>{1, 2, 3, 4}));

  // Area 1-1 ends at entry 18, so this key has no box and no position.
  EXPECT_EQ(RecycleBoxPosition(s, 10119), std::nullopt);
  EXPECT_FALSE(RecycleBoxAtPosition(s, 1, 25).box) << "past the page's boxes";
  EXPECT_FALSE(RecycleBoxAtPosition(s, 1, 0).box);
  EXPECT_FALSE(RecycleBoxAtPosition(s, 7, 1).box);
  // Positions run from 1 to 64. Outside that range there is no bit, and position 0 gives an empty
  // mask instead of a shift by a negative amount.
  EXPECT_EQ(RecycleBoxBit(65), std::nullopt);
  EXPECT_EQ(RecycleBoxMask(0), 0u);
  // The one being shifted must be 64 bits wide; a plain int cannot be shifted by 63.
  EXPECT_EQ(RecycleBoxMask(64), uint64_t{1} << 63);

  // A box whose area has no row is found at its position but selects nothing.
  EquipRecycleSetTable stray = s;
  stray.SettingListCfg.push_back({10401, "?", {1, 1}, 0, {}});
  const RecycleBoxAt at = RecycleBoxAtPosition(stray, 1, 25);
  ASSERT_TRUE(at.box);
  EXPECT_EQ(at.area, nullptr);
}

}  // namespace
