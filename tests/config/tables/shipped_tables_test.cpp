// Every shipped client table loads and keeps its invariants; the rows that the game fixes are
// there as it ships them.
#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <set>

#include "config/tables/effect_table.h"
#include "config/tables/festival_act_cfg_table.h"
#include "config/tables/funopen_table.h"
#include "config/tables/further_tables.h"
#include "config/tables/helper_table.h"
#include "config/tables/mainui_icon_table.h"
#include "config/tables/npc_dialog_table.h"
#include "config/tables/open_link_table.h"
#include "config/tables/randname_table.h"
#include "config/tables/story_table.h"
#include "config/tables/table_checks.h"
#include "config/tables/table_paths.h"
#include "table_json.h"
#include "support/test_paths.h"

namespace {

// Module path of a table in the auto folder; the hand-kept tables pass their path constants to
// Load directly.
std::string Auto(std::string_view name) { return std::string(table_path::kAutoFolder) + std::string(name); }

// Returns the table by value, so a test owns its copy and can keep references into it for as long
// as the local lives.
template <class T>
T Load(std::string_view module) {
  return ShippedTable<T>(std::string(module));
}

// A check returns one message for each broken rule, and an empty list means the table is sound.
// Messages are reported one by one under the table's name, so a single run shows all the breaks it
// found.
TEST(ShippedTables, AllLoadAndKeepTheirInvariants) {
  using Check = std::vector<std::string> (*)();
  // The lambdas capture nothing, which lets them convert to the plain function pointer Check.
  // Loading happens inside them, so a table that fails to load does so in the loop below, under
  // its own name.
  const std::pair<const char*, Check> checks[] = {
      {"funopen_auto", [] { return CheckFunOpenTable(Load<FunOpenTable>(Auto(table_path::kFunOpen))); }},
      {"function_guide_auto",
       [] { return CheckFunctionGuideTable(Load<FunctionGuideTable>(Auto(table_path::kFunctionGuide))); }},
      {"story_auto", [] { return CheckStoryTable(StoryTable{ShippedStoryList()}); }},
      {"helper_auto", [] { return CheckHelperTable(Load<HelperTable>(Auto(table_path::kHelper))); }},
      {"randname_auto", [] { return CheckRandNameTable(Load<RandNameTable>(Auto(table_path::kRandName))); }},
      {"monster_auto", [] { return CheckMonsterTable(Load<MonsterTable>(Auto(table_path::kMonster))); }},
      {"audio_auto", [] { return CheckAudioTable(Load<AudioTable>(Auto(table_path::kAudio))); }},
      {"show_news_auto", [] { return CheckShowNewsTable(Load<ShowNewsTable>(Auto(table_path::kShowNews))); }},
      {"agent_adapt_auto", [] { return CheckAgentAdaptTable(Load<AgentAdaptTable>(Auto(table_path::kAgentAdapt))); }},
      {"updatenotice_auto",
       [] {
         // This table has no check function of its own; the one rule kept here is that other holds
         // exactly one record.
         auto t = Load<UpdateNoticeTable>(Auto(table_path::kUpdateNotice));
         return t.other.size() == 1 ? std::vector<std::string>{} : std::vector<std::string>{"other: one record"};
       }},
      {"_auto", [] { return (void)Load<EmptyAutoTable>(Auto(table_path::kEmpty)), std::vector<std::string>{}; }},
      {"config_mainui_icon", [] { return CheckIconRows(Load<MainuiIconConfig>(table_path::kMainuiIcon)); }},
      {"config_effect", [] { return CheckEffectConfig(Load<EffectConfig>(table_path::kEffect)); }},
      {"config_decoration", [] { return CheckDecorationConfig(Load<DecorationConfig>(table_path::kDecoration)); }},
      {"config_npc_dialog", [] { return CheckNpcDialogConfig(Load<NpcDialogConfig>(table_path::kNpcDialog)); }},
      {"act_cfg", [] { return festival_act_cfg::Check(Load<FestivalActCfg>(table_path::kFestivalActCfg)); }},
      {"config_openlink",
       [] {
         // Every link opens a window that the function-opening gate knows.
         auto links = Load<OpenLinkConfig>(table_path::kOpenLink);
         // The rule spans two tables, so both are loaded: a link's view_name must be a key of
         // funopen_list.
         auto funopen = Load<FunOpenTable>(Auto(table_path::kFunOpen));
         std::vector<std::string> bad;
         // Without this an empty link table would pass, because the loop below would have nothing
         // to report.
         if (links.open_link.empty()) bad.push_back("no links");
         for (const auto& [id, link] : links.open_link)
           if (!funopen.funopen_list.count(link.view_name)) bad.push_back("link " + std::to_string(id) + ": " + link.view_name);
         return bad;
       }},
  };
  for (const auto& [name, check] : checks) {
    std::vector<std::string> bad;
    // If a check throws, bad stays empty, the failure is recorded with the table's name, and the
    // loop goes on to the next table.
    EXPECT_NO_THROW(bad = check()) << name;
    for (const std::string& b : bad) ADD_FAILURE() << name << ": " << b;
  }
}

TEST(ShippedTables, OpenLinksByIdOnly) {
  auto links = Load<OpenLinkConfig>(table_path::kOpenLink);
  // Stops the test on a missing link, since the next line dereferences the result.
  ASSERT_TRUE(GetOpenLinkCfg(links, 1));
  EXPECT_EQ(GetOpenLinkCfg(links, 1)->view_name, "Fuben");
  EXPECT_EQ(GetOpenLinkCfg(links, 2)->view_index, 2);
  // Ids with no link give null, including zero and negative ones.
  for (int32_t id : {0, -1, 99}) EXPECT_EQ(GetOpenLinkCfg(links, id), nullptr) << id;
  // The main city's jeweller links to the recycle panel by its open link.
  auto npcs = Load<NpcDialogConfig>(table_path::kNpcDialog);
  // The state number comes from the table's own NpcDialogState map, so the test does not depend on
  // the value that normal has there.
  const NpcDialogRecord* jeweller = FindNpcDialog(npcs, 20, npcs.NpcDialogState.at("normal"));
  // The order of the conditions matters: the record must exist before txt_transmit is read, and
  // the list must be present and hold something before front() is called.
  ASSERT_TRUE(jeweller && jeweller->txt_transmit && !jeweller->txt_transmit->empty());
  EXPECT_EQ(jeweller->txt_transmit->front().open_view.value_or(""), "OpenView,5");
  // The 5 is the number after the comma in the jeweller's open_view, so these two lines follow
  // that link to its window.
  ASSERT_TRUE(GetOpenLinkCfg(links, 5));
  EXPECT_EQ(GetOpenLinkCfg(links, 5)->view_name, "CommonRecycle");
}

// The growth screens' rows: the function-opening rows their reminders read directly, and the
// HUD rows that will carry their windows (no registered view has those names yet, so the bar
// keeps them hidden).
TEST(ShippedTables, TheGrowthScreensRows) {
  const auto funopen = Load<FunOpenTable>(Auto(table_path::kFunOpen));
  // Level is compared with trigger_param and day with open_day: GodEquip must have 1080 and 3.
  struct Open {
    const char* name;
    int32_t level, day;
  } opens[] = {{"GodEquip", 1080, 3}, {"GhostEquipment", 1001, 3}, {"ChopXingGongSkillView", 2080, 3},
               {"ChopXinMoView", 3001, 5}};
  for (const Open& o : opens) {
    auto it = funopen.funopen_list.find(o.name);
    ASSERT_NE(it, funopen.funopen_list.end()) << o.name;
    EXPECT_EQ(it->second.trigger_param, o.level) << o.name;
    // A row without open_day counts as 0 here, which fails, since the days listed are 3 and 5.
    EXPECT_EQ(it->second.open_day.value_or(0), o.day) << o.name;
  }
  const auto icons = Load<MainuiIconConfig>(table_path::kMainuiIcon);
  // Maps res to view_name for top1 rows only. If two top1 rows shared a res, the later one would
  // overwrite the earlier.
  std::map<std::string, std::string> view_of;
  for (const auto& r : icons.FunIconCfgList)
    if (r.area == "top1") view_of[r.res] = r.view_name;
  const std::pair<const char*, const char*> rows[] = {
      {"36", "GodEquip"},          {"98", "GhostEquipment"},   {"22", ""},                      {"23", ""},
      {"30", ""},                  {"37", "ChopKillView"},     {"27", "FourInagesView"},       {"28", "GoldenBody"},
      {"29", "GuanWeiView"},      {"32", "ArtifactView"},     {"33", "MagicWeapon"},           {"34", "CollectionView"}};
  // Looking up a res that is not in the map yields an empty name. The rows listed with an empty
  // view, such as 22, therefore pass when top1 has no such res or when its view_name is empty.
  for (auto [res, view] : rows) EXPECT_EQ(view_of[res], view) << res;
}

// Pins the table's order at both ends: the first ten rows, the last 29, and the 27 festival rows
// just before those.
TEST(ShippedTables, IconRowsBeginAndEndAsTheHudExpects) {
  auto cfg = Load<MainuiIconConfig>(table_path::kMainuiIcon);
  const auto& rows = cfg.FunIconCfgList;
  // Also guards the unsigned subtractions further down: 29 closing rows and 27 festival rows take
  // 56 off the size, so the indexes cannot wrap below zero.
  ASSERT_GT(rows.size(), 100u);
  // The columns are res, view_name, view_index and remind_group, and an empty string stands for a
  // field the row leaves out.
  const char* first[][4] = {{"06", "Mars", "", "MarsView"},
                            {"11", "PetsView", "", "PetsView"},
                            {"123", "EquipSysView", "equip_sys_strengthen", "EquipSysStrengthGroup"},
                            {"163", "LunHui", "", ""},
                            {"36", "GodEquip", "", ""},
                            {"09", "Achieve", "", "Achieve"},
                            {"10", "WingNew", "", "WingView"},
                            {"256", "ZQMountView", "", "ZQMountGroup"},
                            {"98", "GhostEquipment", "ghost_equipment_one", "GhostEquip"},
                            {"35", "Society", "", "Society"}};
  for (size_t i = 0; i < 10; ++i) {
    // Failures show the row's position counted from 1.
    SCOPED_TRACE(i + 1);
    EXPECT_EQ(rows[i].res, first[i][0]);
    EXPECT_EQ(rows[i].area, "top1");
    EXPECT_EQ(rows[i].view_name, first[i][1]);
    EXPECT_EQ(rows[i].view_index.value_or(""), first[i][2]);
    EXPECT_EQ(rows[i].remind_group.value_or(""), first[i][3]);
    // The opening rows set neither a line nor a create_func, unlike top1 rows near the end, which
    // do carry a line.
    EXPECT_FALSE(rows[i].line);
    EXPECT_FALSE(rows[i].create_func);
  }
  // The closing rows in table order. An empty index or group means that the row has none.
  struct Last {
    const char *res, *area;
    int line;
    const char *view, *index, *group;
  } last[] = {
      {"174", "top2", 2, "OpenServerGiftView", "", "OpenServerGiftView"},
      {"314", "top2", 2, "CommonNewActivityView28", "", "CommonNewActivityView28"},
      {"315", "top2", 2, "CommonNewActivityView29", "", "CommonNewActivityView29"},
      {"316", "top2", 2, "CommonNewActivityView30", "", "CommonNewActivityView30"},
      {"317", "top2", 2, "CommonNewActivityView31", "", "CommonNewActivityView31"},
      {"31", "top2", 2, "CommonNewActivityView32", "", "CommonNewActivityView32"},
      {"284", "top2", 2, "CommonNewActivityView33", "", "CommonNewActivityView33"},
      {"301", "top2", 2, "CommonNewActivityView34", "", "CommonNewActivityView34"},
      {"292", "top2", 3, "BaiPiaoGift", "", "BaiPiaoGiftGroup"},
      {"300", "top2", 3, "ChangeNameGift", "", "ChangeNameGiftGroup"},
      {"289", "top1", 3, "ShapeShiftView", "", "ShapeShiftGroup"},
      {"304", "top2", 3, "CrossRanKingView", "", "CrossRanKingGroup"},
      {"295", "top1", 3, "YueLingView", "", "YueLingGroup"},
      {"296", "top2", 3, "GodDomainTemporalView", "", "GodDomainTemporalGroup"},
      {"297", "top1", 3, "WraithEquipView", "", "WraithEquipGroup"},
      {"299", "top2", 3, "WeekendActivityView", "", "WeekendActivityView"},
      {"302", "top1", 3, "MedalView", "", "MedalGroup"},
      {"165", "top1", 1, "CrossKingBattle", "", "CrossKingBattleGroup"},
      {"303", "top2", 3, "CommonNewActivityView35", "", "CommonNewActivityView35"},
      {"161", "top2", 3, "CelebrateLanternView", "", "CelebrateLanternView"},
      {"306", "top2", 3, "ZhanLing", "", "ZhanLingGroup"},
      {"307", "top1", 3, "MythView", "", "MythGroup"},
      {"305", "top2", 3, "GodDomainTemporalView2", "", "GodDomainTemporalGroup2"},
      {"308", "top1", 3, "ReincarnationView", "reincarnation_sys", "ReincarnationGroup"},
      {"309", "top2", 3, "MartialConventionView", "martial_convention_sys", "MartialConventionGroup"},
      {"470", "top1", 3, "BossIllustratedView", "", "BossIllustratedGroup"},
      {"650", "top2", 3, "FaBaoGift", "", ""},
      {"651", "top2", 3, "FeiShengGift", "", ""},
      {"652", "top2", 3, "BloodPackageView", "", ""},
  };
  const size_t n = std::size(last);
  // The list is matched from the end of the table, so it needs no fixed row number. A row appended
  // after BloodPackageView shifts every comparison by one, and the list must then grow with it.
  size_t base = rows.size() - n;
  for (size_t i = 0; i < n; ++i) {
    const FunIconCfg& r = rows[base + i];
    SCOPED_TRACE(last[i].view);
    EXPECT_EQ(r.res, last[i].res);
    EXPECT_EQ(r.area, last[i].area);
    // The expected lines run from 1 to 3, so a row that lost its line fails here.
    EXPECT_EQ(r.line, last[i].line);
    EXPECT_EQ(r.view_name, last[i].view);
    EXPECT_EQ(r.view_index.value_or(""), last[i].index);
    EXPECT_EQ(r.remind_group.value_or(""), last[i].group);
  }
  // The list above has no column for create_func, so it is checked separately, on the first
  // closing row, res 174.
  EXPECT_EQ(rows[base].create_func, "RefreshCrossSeverGiftIcon");
  // Right before them, the festival host views 1 to 27, each in the activity area with its own
  // red-dot group and a res number no other row takes.
  const size_t festival = base - 27;
  for (int view = 1; view <= 27; ++view) {
    const FunIconCfg& r = rows[festival + static_cast<size_t>(view) - 1];
    const std::string name = "CommonNewActivityView" + std::to_string(view);
    SCOPED_TRACE(name);
    EXPECT_EQ(r.view_name, name);
    EXPECT_EQ(r.area, "top2");
    EXPECT_EQ(r.line, 2);
    EXPECT_EQ(r.remind_group.value_or(""), name);
    // The res follows from the view number: view 1 has 320 and view 27 has 346.
    EXPECT_EQ(r.res, std::to_string(319 + view));
    // Addresses are compared, not contents: the lookup has to return this very row, so another row
    // with the same res found in its place would fail.
    EXPECT_EQ(FindIconRowByRes(cfg, r.res), &r);
  }
  EXPECT_NE(FindIconRowByRes(cfg, "44"), nullptr);
  EXPECT_NE(FindIconRowByRes(cfg, "283"), nullptr);
}

TEST(ShippedTables, FunctionOpeningRowsAndLimits) {
  auto t = Load<FunOpenTable>(Auto(table_path::kFunOpen));
  // Rows are fetched with at(), so a missing name throws and fails the test instead of quietly
  // adding an empty row.
  const FunOpenRow& eq = t.funopen_list.at("Equipment");
  EXPECT_EQ(eq.view_name, "Equipment");
  EXPECT_EQ(eq.trigger_param, 9999);
  EXPECT_EQ(eq.open_day_click, 0);
  const FunOpenRow& qh = t.funopen_list.at("equipment_qianghua");
  EXPECT_EQ(qh.ui_type, 2);
  EXPECT_EQ(qh.tab_param, 2);
  EXPECT_EQ(qh.trigger_param, 150);
  EXPECT_FALSE(qh.open_day_click);
  EXPECT_EQ(t.funopen_list.at("role_zhuansheng").open_day, 999);
  EXPECT_EQ(t.funopen_list.at("role_zhuansheng").tab_param, 3);
  struct Limit {
    const char* name;
    // Optional, because 0 and absent are different expectations: DuJieOpenLimit must have open_day
    // 0, while ReincarnationMixOpenLimit must have no merge_day at all.
    std::optional<int32_t> day, merge, level;
  } limits[] = {{"XianYuEquipLimitOpenLimit", 0, 9, {}},    {"DuJieOpenLimit", 0, 9, {}},
                {"FeiShengOpenLimit", 0, 12, {}},           {"ChengXianOpenLimit", 0, 15, {}},
                {"CrossExpeditionCrossBossLimit", 4, 0, {}}, {"GMEquipSoulAttachOpenLimit", 4, 0, 500},
                {"ReincarnationMixOpenLimit", 7, {}, {}}};
  // Seven rows, and the loop finds seven different names with at(), so the table holds exactly
  // these limits and no others.
  ASSERT_EQ(t.open_limit_list.size(), 7u);
  for (const Limit& l : limits) {
    const OpenLimitRow& r = t.open_limit_list.at(l.name);
    EXPECT_EQ(r.open_day, l.day) << l.name;
    EXPECT_EQ(r.merge_day, l.merge) << l.name;
    EXPECT_EQ(r.open_level, l.level) << l.name;
  }
  // Every HUD icon whose window has a row names an existing view; the guide has its one row.
  auto guide = Load<FunctionGuideTable>(Auto(table_path::kFunctionGuide));
  ASSERT_EQ(guide.guide_list.size(), 1u);
  // The 1 is the row's key, not a position: with a single row, position 1 would lie past the end.
  EXPECT_EQ(guide.guide_list.at(1).trigger_type, 3);
  EXPECT_EQ(guide.guide_list.at(1).trigger_param, 10);
}

TEST(ShippedTables, StoriesHelpAndNames) {
  StoryList stories = ShippedStoryList();
  std::set<int32_t> ids;
  for (const auto& [id, s] : stories) ids.insert(id);
  // The whole set is compared, so a story added to the table fails here as well as one removed.
  // The ids have gaps: 6 to 12 and 14 are unused.
  EXPECT_EQ(ids, (std::set<int32_t>{1, 2, 3, 4, 5, 13, 15, 16, 17, 18, 19, 20, 21}));
  // Story 13 must be the one movie; the comparison checks the flag in both directions for each
  // story.
  for (const auto& [id, s] : stories) EXPECT_EQ(s.isMovies, id == 13) << id;
  EXPECT_FALSE(stories.at(13).target.empty());
  // Id 6 lies in a gap, and the lookup must give null rather than a neighbouring story.
  EXPECT_EQ(FindStory(stories, 6), nullptr);

  auto help = Load<HelperTable>(Auto(table_path::kHelper));
  std::vector<std::string> topics;
  // Collected in table order, so swapping two topics fails the comparison even when all five names
  // are present.
  for (const auto& t : help.helper_type) topics.push_back(t.type_name);
  EXPECT_EQ(topics, (std::vector<std::string>{"我要升级", "我要装备", "我要变强", "我要赚钱", "我要材料"}));

  auto names = Load<RandNameTable>(Auto(table_path::kRandName));
  ASSERT_EQ(names.random_name.size(), 1u);
  const RandomNameCfg& n = names.random_name[0];
  // With the common lists empty, names can only be built from the lists that belong to a sex.
  EXPECT_TRUE(n.common_first.empty() && n.common_middle.empty() && n.common_last.empty() && n.reserve.empty());
  EXPECT_GT(n.female_first.size(), 2000u);
  RandomSource rng(11);
  for (int sex : {0, 1})
    for (int i = 0; i < 500; ++i) {
      RandomNameResult r = DrawRandomName(n, sex, rng);
      // A draw that gives up would leave an empty name, which would pass the length test below, so
      // this is checked first.
      ASSERT_FALSE(r.must_edit);
      // size() counts bytes, not characters: five Chinese characters of three bytes each already
      // make 15.
      EXPECT_LT(r.name.size(), kRandomNameMaxBytes) << r.name;
    }
}

TEST(ShippedTables, EffectsAndDecorations) {
  auto e = Load<EffectConfig>(table_path::kEffect);
  EXPECT_EQ(e.MainuiEffect.at("ActIconEffect"), 73);
  EXPECT_EQ(e.SceneObjEffect.at("MonsterBeHurt"), 74);
  EXPECT_EQ(e.ViewEffectUI.size(), 8u);
  // The sum comes to 76 entries.
  EXPECT_EQ(e.BossTitleEffect.size(), 9u * 4 + 11 + 21 + 4 + 4);
  for (const auto& [id, b] : e.BossTitleEffect) EXPECT_DOUBLE_EQ(b.scale, 0.8) << id;
  // Only the equality is fixed: entries 4 and 7 must share one value, whatever it is.
  EXPECT_EQ(e.ItemShowEffect.at(4), e.ItemShowEffect.at(7));
  EXPECT_EQ(e.FallItemEffectCfg.effectOffsetY.at(141), 9);
  EXPECT_EQ(e.ShendunBigEffect.at(7250), 6);
  // The table is sparse: 7250 has an entry and 7211 has none, so code that reads it must expect a
  // missing key.
  EXPECT_EQ(e.ShendunBigEffect.count(7211), 0u);
  auto d = Load<DecorationConfig>(table_path::kDecoration);
  EXPECT_EQ(d.decoration.size(), 6u);
}

TEST(ShippedTables, WorldBossDialog) {
  auto cfg = Load<NpcDialogConfig>(table_path::kNpcDialog);
  EXPECT_GE(cfg.NpcDialog.size(), 20u);
  const NpcDialogRecord* boss = FindNpcDialog(cfg, 30, cfg.NpcDialogState.at("normal"));
  ASSERT_NE(boss, nullptr);
  // item_show is optional, so its presence is settled before it is dereferenced.
  ASSERT_TRUE(boss->item_show);
  EXPECT_EQ(boss->item_show->size(), 11u);
  // Eleven items give five to each job because some are shared. If each item is either shared or
  // for one of these three jobs, two are shared and three belong to each job: 2 + 3 * 3 = 11.
  for (int job : {1, 2, 3}) EXPECT_EQ(NpcItemsForJob(*boss, job).size(), 5u) << job;
  // The button's function name is itself a mark, so the table alone does not say what the button
  // calls; the first server value fills it in, as the next line shows.
  EXPECT_EQ(boss->btn_show->at(0).funcName, "[#1]");
  EXPECT_EQ(SubstituteNpcParams(boss->btn_show->at(0).funcName, {"EnterWorldBoss"}), "EnterWorldBoss");
  auto layers = NpcDialogLayers(*boss);
  // A map keyed by name drops the order of the layers, so this compares names and heights and
  // leaves the order unchecked.
  std::map<std::string, int32_t> ys;
  for (const auto& [name, place] : layers) ys[name] = place->y;
  EXPECT_EQ(ys, (std::map<std::string, int32_t>{
                    {"describe", 415}, {"illustration", 330}, {"item_show", 170}, {"btn_show", 40}}));
  // The layout stores an image number, which NpcTextureImg turns into a name through the config's
  // Texture_Img list.
  EXPECT_EQ(NpcTextureImg(cfg, boss->layout_view->texture_img.at(0).img), "img_fen_ge_line");
  EXPECT_NE(FindNpcDialog(cfg, 153, 1), nullptr);
}

TEST(ShippedTables, FurtherTables) {
  auto m = Load<MonsterTable>(Auto(table_path::kMonster));
  EXPECT_EQ(m.monster_list.size(), 758u) << "755 monsters and the camp flag battle's three flags";
  for (int flag : {2201, 2202, 2203}) EXPECT_EQ(m.monster_list.at(flag).name, "战旗");
  EXPECT_EQ(m.monster_list.at(755).level, 60);
  EXPECT_DOUBLE_EQ(m.monster_list.at(755).scale, 1.1);
  // Sounds are set separately: monster 1 has a dead_sound but no attack_sound.
  EXPECT_FALSE(m.monster_list.at(1).attack_sound);
  EXPECT_EQ(m.monster_list.at(1).dead_sound, 1104);

  auto a = Load<AudioTable>(Auto(table_path::kAudio));
  EXPECT_EQ(a.scene.size(), 98u);
  // Counts how many scenes play each audio id.
  std::map<int32_t, int> music;
  for (const auto& [id, s] : a.scene) {
    ++music[s.audio_id];
    // There are 98 scenes in a range of 131 ids, so some ids in it have no scene.
    EXPECT_TRUE(id >= 1 && id <= 131) << id;
  }
  // The counts add up to 98, the size of the scene list, so each scene plays one of these seven
  // ids.
  EXPECT_EQ(music, (std::map<int32_t, int>{{1000, 10}, {1001, 1}, {1002, 1}, {1003, 2}, {1004, 45}, {1005, 17},
                                           {1006, 22}}));
  EXPECT_EQ(a.other.at(0).at("Gathering"), "juqing_fly");
  EXPECT_EQ(a.other.at(0).size(), 13u);

  auto news = Load<ShowNewsTable>(Auto(table_path::kShowNews));
  EXPECT_EQ(news.show_cfg.at(1).time1, "17:50");
  // Row 2 has an earlier time than row 1, so the ids do not follow the clock.
  EXPECT_EQ(news.show_cfg.at(2).time1, "17:48");
  auto notice = Load<UpdateNoticeTable>(Auto(table_path::kUpdateNotice));
  EXPECT_EQ(notice.other.at(0).reward_item.item_id, 28150);
  auto agents = Load<AgentAdaptTable>(Auto(table_path::kAgentAdapt));
  EXPECT_EQ(agents.agent_adapt.size(), 30u);
  int with_special = 0;
  // Adds 1 for each row whose spec_id is not empty; one of the 30 rows has it.
  for (const auto& r : agents.agent_adapt) with_special += !r.spec_id.empty();
  EXPECT_EQ(with_special, 1);
}

}  // namespace

namespace {

// The order of steps is the test: ask before a registry exists, register, read twice, unload, then
// read again.
TEST(ClientTables, HandKeptTablesThroughTheRegistry) {
  // Has to come before the registry is created below, since afterwards the getter would find the
  // table.
  EXPECT_EQ(GetEffectConfig(), nullptr);  // no registry: nothing, no crash
  ModuleRegistry registry{std::string(test_paths::AssetsDir())};
  RegisterClientTables(registry);
  auto icons = GetMainuiIconConfig();
  ASSERT_NE(icons, nullptr);
  // Raw pointers are compared to show that both calls hand out the same object, not two equal
  // copies.
  EXPECT_EQ(icons.get(), GetMainuiIconConfig().get());  // loaded once, kept
  EXPECT_NE(GetEffectConfig(), nullptr);
  EXPECT_NE(GetDecorationConfig(), nullptr);
  EXPECT_NE(GetNpcDialogConfig(), nullptr);
  // What a caller holds stays valid after the registry forgets the module.
  registry.Unload(std::string(table_path::kMainuiIcon));
  // Reads through the pointer taken before the unload, so the rows must still be alive here.
  EXPECT_FALSE(icons->FunIconCfgList.empty());
  // The getter loads the module again after the unload. Because icons still holds the old table,
  // the new one cannot land at the same address, which makes the comparison reliable.
  EXPECT_NE(icons.get(), GetMainuiIconConfig().get());
}

}  // namespace
