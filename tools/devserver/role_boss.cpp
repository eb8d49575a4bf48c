/*
 * Answers boss requests with encoded frames built from the boss list, two config tables and the
 * role's State. Handle picks a branch by message name and opType and fills an Answer: frames to
 * send, a scene to place the role in, and frames that must follow the placing. Entering a ShanHai
 * area through Handle arms a countdown in State, which later calls to ShanHaiFight use up.
 * Reminders and fixed cross boss revival times also live in State, while the config tables are
 * cached in function statics shared by all roles.
 */
#include "role_boss.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <stdexcept>

#include "base/fields_json.h"
#include "boss_list.h"
#include "protocol/boss_msg.h"
#include "runtime/net/protocol_pool.h"

namespace {

template <class Msg>
std::string Frame(const Msg& msg) {
  std::string frame;
  ProtocolPool::EncodeFrame(msg, frame);
  return frame;
}

size_t CountOf(const char* kind) { return DevBossesOfKind(kind).size(); }

// Per list position of the kind, how many entries (areas or bosses) it has.
std::vector<int> EntriesPerPosition(const char* kind) {
  std::vector<int> out;
  for (const DevBoss& b : DevBossesOfKind(kind)) {
    // Positions count from 1, so anything lower would index before the start of the list.
    if (b.position < 1) continue;
    // The list grows to the highest position seen and a gap keeps 0: entries at positions 1, 1 and
    // 3 give {2, 0, 1}.
    if (static_cast<size_t>(b.position) > out.size()) out.resize(b.position, 0);
    ++out[b.position - 1];
  }
  return out;
}

// Turns the entry counts into one list of ones per position: counts {2, 1} become {{1, 1}, {1}}.
std::vector<std::vector<int32_t>> OnePerEntry(const char* kind) {
  std::vector<std::vector<int32_t>> out;
  for (int n : EntriesPerPosition(kind)) out.emplace_back(static_cast<size_t>(n), 1);
  return out;
}

std::string HistoryReminds(const RoleBoss::State& st) {
  SCHistoryBossInfo remind;
  remind.msgType = 2;
  remind.remindList = st.history_reminds;
  return Frame(remind);
}

}  // namespace

std::vector<MsgBossKillRecord> RoleBoss::KillRecords(const nlohmann::json& list) {
  if (!list.is_array()) throw std::runtime_error("boss_kill_records is not a list");
  std::vector<MsgBossKillRecord> out;
  for (size_t i = 0; i < list.size(); ++i) {
    MsgBossKillRecord r;
    // The path passed along, such as boss_kill_records[2], lets an error point at the row that
    // does not fit.
    refl::FromJson(list[i], r, "boss_kill_records[" + std::to_string(i) + "]");
    out.push_back(std::move(r));
  }
  return out;
}

std::vector<MsgBossKillRecord> RoleBoss::ScriptedKillRecords() {
  return {MsgBossKillRecord{1700000000, "{link;1;战神}", "上古遗迹", "上古魔龙", 46001},
          MsgBossKillRecord{1700003600, "路人", "远古战场", "远古巨兽", 46002}};
}

std::optional<std::string> RoleBoss::ShanHaiFight(State& st, int scene_id, double now) {
  // A role standing elsewhere gets nothing, and the fight's count and time stay as they are, so
  // coming back to the scene resumes it.
  if (st.shanhai_left <= 0 || scene_id != st.shanhai_scene || now < st.shanhai_next) return std::nullopt;
  SCShanHaiBossInfo info;
  info.msgType = 2;
  info.bossIndex = st.shanhai_boss;
  info.time = st.shanhai_time;
  // Lowered after the current value went into the message, so a fight from 30 with four messages
  // tells 30, 27, 24 and 21. It stops at 0 when there are more messages than steps.
  st.shanhai_time = std::max(0, st.shanhai_time - static_cast<int>(kShanHaiFightEvery));
  // Counted from this call and not from the time the message was due, so a late call does not set
  // off a burst of overdue messages.
  st.shanhai_next = now + kShanHaiFightEvery;
  --st.shanhai_left;
  return Frame(info);
}

std::string RoleBoss::ZhuanShengCounts(const State& st) {
  SCZhuanShengBossInfo info;
  info.kind = 1;
  info.killCount = st.zhuansheng_kills;
  info.buyCount = st.zhuansheng_bought;
  return Frame(info);
}

// Gives each monster once, in boss list order, even when several rows name it. Scene 0 matches
// nothing and rows with monster 0 are left out.
std::vector<int> RoleBoss::MonstersOfScene(int scene_id) {
  std::vector<int> out;
  for (const DevBoss& b : DevBosses())
    if (scene_id != 0 && b.scene == scene_id && b.monster != 0 &&
        std::find(out.begin(), out.end(), b.monster) == out.end())
      out.push_back(b.monster);
  return out;
}

std::string RoleBoss::PersonalBossReward(const std::string& assets_dir, int fuben_id) {
  static std::map<int, std::vector<MsgBossAward>> by_fuben;
  static bool read = false;
  // The table is read on the first call only, and the assets_dir of later calls is not looked at.
  // The flag is set before parsing, so an unreadable table is reported once and later calls work
  // with an empty map.
  if (!read) {
    read = true;
    std::ifstream in(assets_dir + "/scripts/config/server/config/boss/PersonBossConfig.json");
    // With exceptions turned off, bad or missing input parses to a discarded value, which the
    // is_object test below turns away.
    const nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    const nlohmann::json* list = j.is_object() && j.contains("PersonBossConfig") ? &j["PersonBossConfig"]["bossList"] : nullptr;
    if (list && list->is_array()) {
      for (const auto& row : *list) {
        if (!row.is_object() || !row.contains("award") || !row["award"].is_array()) continue;
        // Rows that share a fubenID add their awards to one list, and a row without one is filed
        // under 0.
        auto& awards = by_fuben[row.value("fubenID", 0)];
        for (const auto& a : row["award"])
          if (a.is_object()) awards.push_back({a.value("type", 0), a.value("id", 0), a.value("count", 0), a.value("bind", 0)});
      }
    } else {
      std::fprintf(stderr, "devserver: no personal boss table under %s\n", assets_dir.c_str());
    }
  }
  SCFuBenBossReward reward;
  reward.fubenId = fuben_id;
  // A dungeon the table does not name still gets its frame, with no awards filled in.
  if (auto it = by_fuben.find(fuben_id); it != by_fuben.end()) reward.rewardList = it->second;
  return Frame(reward);
}

std::optional<std::string> RoleBoss::WorldBossRanking(int scene_id, const std::string& role_name) {
  bool world = false;
  for (const DevBoss& b : DevBossesOfKind("world")) world = world || b.scene == scene_id;
  if (!world) return std::nullopt;
  SCWorldBossInfo info;
  info.msgType = 4;
  // myHurt and myRank must agree with the role's own row in rankList: 1200 stands second, between
  // 5000 and 300.
  info.myHurt = 1200;
  info.myRank = 2;
  info.rankList = {MsgBossHurtRow{"战神", 5000}, MsgBossHurtRow{role_name, 1200}, MsgBossHurtRow{"路人", 300}};
  return Frame(info);
}

bool RoleBoss::IsBossScene(int scene_id) {
  if (scene_id == 0) return false;
  for (const DevBoss& b : DevBosses())
    if (b.scene == scene_id) return true;
  return false;
}

// Caches the whole table by kind on the first call, in the same way as PersonalBossReward. A kind
// with no rows gives an empty list.
std::vector<int> RoleBoss::CrossBossesOfKind(const std::string& assets_dir, int kind) {
  static std::map<int, std::vector<int>> by_kind;
  static bool read = false;
  if (!read) {
    read = true;
    std::ifstream in(assets_dir + "/scripts/config/server/config/crossboss/CrossBossConfig.json");
    const nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    const nlohmann::json* list = j.is_object() && j.contains("CrossBossConfig") ? &j["CrossBossConfig"]["BossList"] : nullptr;
    if (list && list->is_array()) {
      for (const auto& row : *list)
        if (row.is_object()) by_kind[row.value("crossBossType", 0)].push_back(row.value("bossId", 0));
    } else {
      std::fprintf(stderr, "devserver: no cross boss table under %s\n", assets_dir.c_str());
    }
  }
  auto it = by_kind.find(kind);
  return it == by_kind.end() ? std::vector<int>{} : it->second;
}

std::optional<RoleBoss::Answer> RoleBoss::Handle(const std::string& name, const nlohmann::json& f, const std::string& assets_dir,
                                                 const Context& ctx) {
  static const char* kRequests[] = {"CSWildBossReq",    "CSPersonalBossReq", "CSShanHaiBossReq", "CSWorldBossReq",
                                    "CSShenShouBossReq", "CSTreasureBossReq", "CSCrossBossReq",   "CSHistoryBossReq",
                                    "CSZhuanShengBossReq"};
  bool boss = false;
  for (const char* r : kRequests) boss = boss || name == r;
  // Nothing means the name is no boss request. An Answer, even one with no frames, means the
  // request was taken.
  if (!boss) return std::nullopt;
  // The default covers a missing field only; a field of a wrong type makes value() throw.
  const int op = f.value("opType", 0);
  Answer a;
  if (name == "CSCrossBossReq" && op == 0) {
    SCCrossBossInfo info;
    info.crossBossType = f.value("param", 0);
    for (int id : CrossBossesOfKind(assets_dir, info.crossBossType)) {
      MsgCrossBossState s;
      s.bossId = id;
      s.refreshTime = 0;
      // try_emplace keeps the first revival worked out for this boss: asked at 1000 with 60
      // seconds configured it is 1060, and asked again at 1030 it is still 1060. A boss without a
      // configured revival keeps 0.
      if (ctx.cross_boss_refresh)
        if (auto it = ctx.cross_boss_refresh->find(id); it != ctx.cross_boss_refresh->end())
          s.refreshTime = ctx.state.cross_refresh.try_emplace(id, static_cast<double>(ctx.now_mini + it->second)).first->second;
      s.fightNum = 3;
      s.isRemind = ctx.state.cross_reminds.count(id) ? 1 : 0;
      info.bossList.push_back(s);
    }
    a.frames.push_back(Frame(info));
  } else if (name == "CSCrossBossReq" && op == 1) {
    const int boss = f.value("param", 0);
    // The loop does not stop at a match, so if several rows name the boss the last one decides the
    // scene. The other scene searches in this method that lack a break work the same way.
    for (const DevBoss& b : DevBossesOfKind("cross"))
      if (b.monster == boss) a.enter_scene = b.scene;
    if (!a.enter_scene) std::fprintf(stderr, "devserver: no cross boss %d\n", boss);
  } else if (name == "CSCrossBossReq" && op == 2) {
    const int boss = f.value("param", 0);
    // Only 1 stores the reminder; every other value, or a missing param2, drops it.
    if (f.value("param2", 0) == 1) ctx.state.cross_reminds.insert(boss);
    else ctx.state.cross_reminds.erase(boss);
  } else if (name == "CSTreasureBossReq" && op == 1) {
    SCTreasureBossInfo info;
    info.bossList.assign(CountOf("treasure"), MsgTreasureBossState{1, 0});
    a.frames.push_back(Frame(info));
  } else if (name == "CSTreasureBossReq" && op == 2) {
    SCTreasureBossKillRecord records;
    records.killBossRecord = ctx.kill_records ? *ctx.kill_records : ScriptedKillRecords();
    a.frames.push_back(Frame(records));
  } else if (name == "CSTreasureBossReq" && op == 3) {
    const int scene = f.value("param", 0);
    for (const DevBoss& b : DevBossesOfKind("treasure"))
      if (b.scene == scene) a.enter_scene = scene;
    if (!a.enter_scene) std::fprintf(stderr, "devserver: no treasure boss in scene %d\n", scene);
  } else if (name == "CSPersonalBossReq" && op == 1) {
    a.frames.push_back(Frame(SCPersonalBossInfo{}));
    SCPersonalBossRefreshInfo refresh;
    refresh.refreshTimestamp.assign(CountOf("personal"), 0);
    a.frames.push_back(Frame(refresh));
    SCPersonalBossFirstEnterInfo first;
    first.flagList.assign(CountOf("personal"), 0);
    a.frames.push_back(Frame(first));
  } else if (name == "CSWorldBossReq" && op == 1) {
    // Refresh times and counts travel in the same message type, told apart by msgType, so they
    // need two frames.
    SCWorldBossInfo times;
    times.msgType = 1;
    times.bossRefreshTimeList.assign(CountOf("world"), 0);
    a.frames.push_back(Frame(times));
    SCWorldBossInfo counts;
    counts.msgType = 2;
    a.frames.push_back(Frame(counts));
  } else if (name == "CSWorldBossReq" && op == 2) {
    const int index = f.value("param1", 0);
    for (const DevBoss& b : DevBossesOfKind("world"))
      if (b.position == index) a.enter_scene = b.scene;
    if (!a.enter_scene) std::fprintf(stderr, "devserver: no world boss %d\n", index);
  } else if (name == "CSShanHaiBossReq" && op == 1) {
    SCShanHaiBossCountInfo counts;
    counts.bossCountList = OnePerEntry("shanhai");
    a.frames.push_back(Frame(counts));
    SCShanHaiBossInfo info;
    info.msgType = 1;
    a.frames.push_back(Frame(info));
  } else if (name == "CSShenShouBossReq" && op == 2) {
    SCShenShouBossInfo remind;
    remind.msgType = 1;
    remind.remindBossList = ctx.state.shenshou_reminds;
    a.frames.push_back(Frame(remind));
    SCShenShouBossInfo times;
    times.msgType = 2;
    // The times are nested like the boss list, with one zero for each entry at each position.
    for (int n : EntriesPerPosition("shenshou")) times.refreshTimeList.emplace_back(static_cast<size_t>(n), 0.0);
    a.frames.push_back(Frame(times));
    SCShenShouBossInfo counts;
    counts.msgType = 5;
    a.frames.push_back(Frame(counts));
  } else if (name == "CSShenShouBossReq" && op == 3) {
    const int boss = f.value("param1", 0);
    if (f.value("param2", 0) == 1) ctx.state.shenshou_reminds[boss] = 1;
    else ctx.state.shenshou_reminds.erase(boss);
    SCShenShouBossInfo remind;
    remind.msgType = 1;
    remind.remindBossList = ctx.state.shenshou_reminds;
    a.frames.push_back(Frame(remind));
  } else if (name == "CSShenShouBossReq" && op == 5) {
    SCShenShouBossInfo records;
    records.msgType = 7;
    records.killBossRecord = ctx.kill_records ? *ctx.kill_records : ScriptedKillRecords();
    a.frames.push_back(Frame(records));
  } else if (name == "CSShenShouBossReq" && op == 4) {
    const int kind = f.value("param1", 0);
    SCShenShouBossInfo rank;
    rank.msgType = 6;
    rank.myRank = 2;
    // All hurts scale with the kind, so kind 2 gives 24000, 10000 and 1600. This value must stay
    // equal to the role's row in rankList.
    rank.myHurt = 5000 * kind;
    rank.rankList = {{"神兽猎手", 12000 * kind}, {"你", 5000 * kind}, {"路人", 800 * kind}};
    a.frames.push_back(Frame(rank));
  } else if (name == "CSShenShouBossReq" && op == 1) {
    const std::vector<DevBoss> areas = DevBossesOfKind("shenshou");
    const int area = f.value("param1", 0);
    for (const DevBoss& b : areas)
      if (b.position == area) a.enter_scene = b.scene;
    // Unlike the other placing requests, an unknown area falls back to the first one listed, and
    // only an empty list leaves the role where it is.
    if (!a.enter_scene && !areas.empty()) a.enter_scene = areas.front().scene;
  } else if (name == "CSZhuanShengBossReq" && op == 1) {
    const std::vector<DevBoss> rows = DevBossesOfKind("zhuansheng");
    const int position = f.value("param1", 0);
    for (const DevBoss& b : rows)
      if (b.position == position) a.enter_scene = b.scene;
    if (!a.enter_scene) {
      std::fprintf(stderr, "devserver: no rebirth boss row %d\n", position);
      // Returns before the floor's message is built, since after_entry frames make sense only once
      // a scene is chosen.
      return a;
    }
    SCZhuanShengBossInfo info;
    info.kind = 2;
    // Several rows can share a floor, so every boss of the chosen scene is listed and not just the
    // one asked for.
    for (const DevBoss& b : rows)
      if (b.scene == *a.enter_scene) info.boss_info.push_back({b.monster, 0});
    a.after_entry.push_back(Frame(info));
  } else if (name == "CSWildBossReq" && op == 1) {
    SCWildBossBossCountInfo counts;
    counts.bossCountList = OnePerEntry("wild");
    a.frames.push_back(Frame(counts));
  } else if (name == "CSWildBossReq" && op == 2) {
    const int group = f.value("param1", 0), area = f.value("param2", 0);
    int place = 0;
    // place counts only the rows of the asked group, because the increment runs after the position
    // test has passed. With rows of groups 1, 1, 2 and 2, group 2 area 2 is the fourth row. An
    // area below 1 matches nothing.
    for (const DevBoss& b : DevBossesOfKind("wild"))
      if (b.position == group && ++place == area) a.enter_scene = b.scene;
    if (!a.enter_scene) std::fprintf(stderr, "devserver: no wild area %d of group %d\n", area, group);
  } else if (name == "CSHistoryBossReq" && op == 2) {
    SCHistoryBossInfo times;
    times.msgType = 1;
    int k = 0;
    for (const DevBoss& b : DevBossesOfKind("history")) {
      (void)b;
      ++k;
      // Position 1 revives at now + 300, position 2 is up with 0, and position 3 revives at now +
      // 900, so a client sees both states.
      times.bossRefreshTimeList.push_back(k % 2 == 1 ? static_cast<double>(ctx.now_mini + 300 * k) : 0.0);
    }
    a.frames.push_back(Frame(times));
    a.frames.push_back(HistoryReminds(ctx.state));
  } else if (name == "CSHistoryBossReq" && op == 1) {
    const int position = f.value("param1", 0);
    for (const DevBoss& b : DevBossesOfKind("history"))
      if (b.position == position) a.enter_scene = b.scene;
    if (!a.enter_scene) {
      std::fprintf(stderr, "devserver: no history boss %d\n", position);
      return a;
    }
    SCHistoryBossInfo find;
    find.msgType = 5;
    find.needFindBossIndex = position;
    // Kept out of frames because it names a boss in the scene the role is only about to enter.
    a.after_entry.push_back(Frame(find));
  } else if (name == "CSHistoryBossReq" && op == 3) {
    const int boss = f.value("param1", 0);
    auto& list = ctx.state.history_reminds;
    // Removing the id first keeps the list free of duplicates when a reminder is switched on
    // twice; the boss then moves to the end.
    std::erase(list, boss);
    if (f.value("param2", 0) == 1) list.push_back(boss);
    a.frames.push_back(HistoryReminds(ctx.state));
  } else if (name == "CSHistoryBossReq" && op == 4) {
    SCHistoryBossInfo records;
    records.msgType = 4;
    records.killBossRecord = ctx.kill_records ? *ctx.kill_records : ScriptedKillRecords();
    a.frames.push_back(Frame(records));
  } else if (name == "CSShanHaiBossReq" && op == 2) {
    const int boss = f.value("param1", 0), area = f.value("param2", 0);
    int place = 0;
    // Areas are counted within the boss's own rows, as for the wild groups above.
    for (const DevBoss& b : DevBossesOfKind("shanhai"))
      if (b.position == boss && ++place == area) a.enter_scene = b.scene;
    if (!a.enter_scene) {
      std::fprintf(stderr, "devserver: no ShanHai area %d of boss %d\n", area, boss);
      return a;
    }
    State& st = ctx.state;
    // Arms the countdown for ShanHaiFight and overwrites any fight still under way. Since
    // shanhai_next is the current time, the first message is due as soon as ShanHaiFight is called
    // for this scene.
    st.shanhai_boss = boss;
    st.shanhai_scene = *a.enter_scene;
    st.shanhai_left = ctx.shanhai_fight_messages;
    st.shanhai_time = kShanHaiFightFrom;
    st.shanhai_next = ctx.now;
  } else if (name == "CSShanHaiBossReq" && op == 3) {
    SCShanHaiBossKillRecord records;
    records.killBossRecord = ctx.kill_records ? *ctx.kill_records : ScriptedKillRecords();
    a.frames.push_back(Frame(records));
  } else {
    // Known request names with an opType that has no branch end here and return an empty Answer.
    std::fprintf(stderr, "devserver: boss request %s (opType %d) accepted\n", name.c_str(), op);
  }
  return a;
}
