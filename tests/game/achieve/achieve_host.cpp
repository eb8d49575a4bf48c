// The achievement host's set-up, tables and row helpers, compiled once for every test file that
// uses them (see achieve_host.h).
#include "achieve_host.h"

#include <algorithm>

namespace achieve_test {

// An achievement-window row (showPos 0) of a group.
AchieveRow Ach(int id, int group, int event, int count) {
  AchieveRow r;
  r.id = id;
  r.name = "成就" + std::to_string(id);
  // Set explicitly, because the model leaves out a row whose isDelete has no value, even if
  // nothing else is wrong with it.
  r.isDelete = false;
  r.showPos = 0;
  r.groupId = group;
  r.conds = std::vector<AchieveCond>{{event, count, {}}};
  return r;
}
// A liveness task (showPos 2, group 0).
AchieveRow Task(int id, bool multi) {
  AchieveRow r = Ach(id, 0, 84, 1);
  // Group 0 is also a group of the achievement window; showPos is what keeps a task out of that
  // group's list.
  r.showPos = 2;
  r.isMultiGuaji = multi;
  return r;
}
// A liveness prize reached at `points` (its event row, 113 + n, carries them).
AchieveRow Prize(int id, int event) {
  // Group 1 together with showPos 2 tells a prize from a task, which has group 0. The count stays
  // 0 because the points needed are read from the event's row.
  AchieveRow r = Ach(id, 1, event, 0);
  r.showPos = 2;
  return r;
}
uint32_t Pack(std::vector<std::pair<int, int>> four) {
  // Pair j puts its finished bit at 2j and its claimed bit at 2j + 1, so {1, 0}, {0, 1} gives 1 +
  // 8 = 9. Pass at most four pairs of 0 or 1: a 2 would spill into the neighbouring bit.
  uint32_t v = 0;
  for (size_t j = 0; j < four.size(); ++j)
    v |= static_cast<uint32_t>(four[j].first) << (2 * j) | static_cast<uint32_t>(four[j].second) << (2 * j + 1);
  return v;
}

}  // namespace achieve_test

AchieveHost::AchieveHost() {
  remind_ = std::make_unique<RemindManager>();
  // A fixed time, late enough that a claim 30,000,000 seconds earlier still has a positive stamp.
  TimeService::Instance->SyncServerTime(1'700'000'000);
  AchieveGroups = std::make_shared<const AchieveGroupsTable>(
      AchieveGroupsTable{{{"传奇"}, {"登录"}, {"成长"}, {"降妖"}, {"副本"}}});
  ChalFBCondType = std::make_shared<const ChalFBCondTypeTable>(ChalFBCondTypeTable{4, 5, 6, 7, 8, 9, 10});
  BadgeConfigTable medal;
  medal.starToLvl = 1;  // three levels of one star: steps 1, 2, 3
  medal.openLvl = 1060;
  medal.leveldetail = {{100, 1000, {}}, {200, 2000, {}}, {300, 3000, {}}};
  // Level 1 alone has a name, which leaves the other levels to test the empty answer.
  medal.medal[1] = {"青铜", "1"};
  BadgeConfig = std::make_shared<const BadgeConfigTable>(std::move(medal));
  ChallengeFubenConfigTable ch;
  ch.oneRewardTime = 300;
  // The odd half hour separates a cap on whole hours (96 rewards) from one on the raw limit (102).
  ch.maxTime = 8 * 3600 + 1800;
  ch.maxLevel = 1000;
  for (int n = 1; n <= 1000; ++n) {
    ChallengeLevelRow row;
    // Each row covers the single level n, so a row's position equals its level. The first award of
    // 100 * n tells which row was read: 500 means level 5.
    row.levelInte = {n, n};
    row.timesAwards = {AwardEntry{4, 0, 100 * n}, AwardEntry{0, 46001, 2}};
    ch.levelCfg.push_back(row);
  }
  ch.multipleInfo = {{{1, 100}, 20}, {{101, 200}, 40}};
  ChallengeFubenConfig = std::make_shared<const ChallengeFubenConfigTable>(std::move(ch));
}
AchieveHost::~AchieveHost() {
  // Users go before what they use: the controller, the model, the reminder manager, then the
  // tables. The tables are globals that outlive the fixture, so they must be emptied here or the
  // next test would inherit them.
  ctrl_.reset();
  model_.reset();
  remind_.reset();
  AchieveGroups.reset();
  AchieveParam.reset();
  BadgeConfig.reset();
  ChalFBCondType.reset();
  ChallengeFubenConfig.reset();
}

void AchieveHost::Tables(std::vector<AchieveRow> rows, std::vector<int> prize_points) {
  // Starting at 0 means that even an empty list yields module 0. Ids must not be negative, since
  // they index the vector below; of two rows with one id the later wins.
  int max_id = 0;
  for (const AchieveRow& r : rows) max_id = std::max(max_id, r.id);
  AchieveParam = std::make_shared<const AchieveParamTable>(AchieveParamTable{max_id});
  std::vector<std::shared_ptr<AchieveTable>> tables(static_cast<size_t>(max_id + 1));
  for (AchieveRow& r : rows) {
    auto t = std::make_shared<AchieveTable>();
    t->rows.push_back(std::move(r));
    // The id is read from the stored row because r has just been moved from.
    tables[static_cast<size_t>(t->rows.front().id)] = t;
  }
  for (int id = 0; id <= max_id; ++id) {
    std::shared_ptr<const AchieveTable> t = tables[static_cast<size_t>(id)];
    // The ids run without gaps up to the maximum, so a hole is filled with a row marked deleted.
    // With tasks 2 and 4 alone, modules 0, 1 and 3 are made this way.
    if (!t) {
      AchieveRow retired = achieve_test::Ach(id, 0);
      retired.isDelete = true;
      auto made = std::make_shared<AchieveTable>();
      made->rows.push_back(retired);
      t = made;
    }
    // Cleared before registering anew, so that a second Tables() call in one test is not answered
    // with the previous rows.
    ConfigManager::Instance->ClearConfigByLoad(ServerModule(AchievePath(id)));
    registry().Register(ServerModule(AchievePath(id)), [t](const ModuleSource&, std::string&) { return ModuleValue::Table<AchieveTable>(t); },
                        true);
  }
  auto events = std::make_shared<AchieveEventTable>();
  // A row's index is its event id: 0 to 112 come first, and the prize events follow from 113. The
  // default points put 20 at 113 and 40 at 114.
  for (int e = 0; e < kAtomEvents; ++e) events->rows.push_back({{{e, 0, {}}}});
  for (size_t n = 0; n < prize_points.size(); ++n)
    events->rows.push_back({{{kAtomEvents + static_cast<int>(n), 0, {prize_points[n]}}}});
  std::shared_ptr<const AchieveEventTable> ev = events;
  ConfigManager::Instance->ClearConfigByLoad(ServerModule(server_path::kAchieveEvent));
  registry().Register(ServerModule(server_path::kAchieveEvent),
                      [ev](const ModuleSource&, std::string&) { return ModuleValue::Table<AchieveEventTable>(ev); }, true);
}

SCAchieveInfo AchieveHost::Info(std::vector<uint32_t> flags, std::vector<MsgAchieveEventCount> counts) {
  SCAchieveInfo m;
  // Both lists are assigned even when empty, so the message counts as a full state and is not
  // refused as one without lists.
  m.reward_flag_t = std::move(flags);
  m.type_flag_t = std::move(counts);
  return m;
}
std::vector<int> AchieveHost::Ids(const std::vector<AchieveRecord>& list) {
  std::vector<int> out;
  for (const AchieveRecord& r : list) out.push_back(r.index_id);
  return out;
}
std::vector<int> AchieveHost::Ids(const std::vector<const AchieveRow*>& list) {
  std::vector<int> out;
  for (const AchieveRow* r : list) out.push_back(r->id);
  return out;
}
