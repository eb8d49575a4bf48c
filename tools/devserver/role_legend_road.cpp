/*
 * Keeps a role's legend road chapters and judges its reward claims against the targets read from
 * the shipped table. ReadTargets gives the task targets by chapter, Starting builds the chapter
 * records, and Apply checks a claim against both before it changes a record. An accepted claim is
 * answered with the changed chapter alone, while InfoFrame sends all of them. A refused claim is
 * logged, changes nothing and returns no frame.
 */
#include "role_legend_road.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "runtime/net/protocol_pool.h"

namespace {

std::string Frame(const std::vector<MsgLegendRoadChapter>& records) {
  SCLegendRoadInfo info;
  info.map = records;
  std::string frame;
  ProtocolPool::EncodeFrame(info, frame);
  return frame;
}

void Refuse(const char* why, int op, int chapter, int index) {
  std::fprintf(stderr, "devserver: legend road request {%d, %d, %d} refused: %s\n", op, chapter, index, why);
}

}  // namespace

RoleLegendRoad::Targets RoleLegendRoad::ReadTargets(const std::string& assets_dir) {
  Targets out;
  const std::string path = assets_dir + "/scripts/config/server/config/LegendaryRoad/LegendaryRoadConfig.json";
  std::ifstream in(path);
  if (!in) {
    std::fprintf(stderr, "devserver: no table %s\n", path.c_str());
    return out;
  }
  // With exceptions turned off, broken JSON parses to a discarded value, which is not an object,
  // so the next check returns empty targets.
  const nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
  if (!j.is_object() || !j.contains("LegendaryRoadConfig")) return out;
  const nlohmann::json& chapters = j["LegendaryRoadConfig"].value("allTaskConfig", nlohmann::json::array());
  for (size_t c = 0; c < chapters.size(); ++c) {
    // Chapters are numbered by their place in the table, from 1, and tasks keep their order, so
    // task n has its target at element n - 1.
    std::vector<int>& targets = out[static_cast<int>(c) + 1];
    for (const auto& task : chapters[c].value("taskConfig", nlohmann::json::array())) targets.push_back(task.value("value", 0));
  }
  return out;
}

RoleLegendRoad RoleLegendRoad::Starting(const Targets& targets, const std::optional<nlohmann::json>& scenario_records) {
  RoleLegendRoad road;
  if (scenario_records && scenario_records->is_array()) {
    for (const auto& r : *scenario_records) {
      MsgLegendRoadChapter rec;
      rec.chapter = r.value("chapter", 0);
      rec.isGetReward = r.value("isGetReward", 0);
      rec.doTaskNum = r.value("doTaskNum", 0);
      for (const auto& t : r.value("taskList", nlohmann::json::array()))
        rec.taskList.push_back({t.value("value", 0), t.value("isGetReward", 0)});
      // A later record of the same chapter replaces the earlier one.
      road.chapters[*rec.chapter] = rec;
    }
    // The scenario's list stands alone: chapter 1 is not added to it, and an empty list leaves a
    // role whose claims are all refused.
    return road;
  }
  MsgLegendRoadChapter first;
  first.chapter = 1;
  auto it = targets.find(1);
  const std::vector<int> aims = it == targets.end() ? std::vector<int>(4, 1) : it->second;
  // The first task is reached and claimed, the second reached but unclaimed, the rest at 0.
  // Targets of 5, 3 and 2 give the values 5, 3 and 0.
  for (size_t i = 0; i < aims.size(); ++i) first.taskList.push_back({i < 2 ? aims[i] : 0, i == 0 ? 1 : 0});
  first.doTaskNum = 1;
  road.chapters[1] = first;
  return road;
}

std::string RoleLegendRoad::InfoFrame() const {
  std::vector<MsgLegendRoadChapter> all;
  for (const auto& [chapter, rec] : chapters) all.push_back(rec);
  return Frame(all);
}

std::vector<std::string> RoleLegendRoad::Apply(const nlohmann::json& fields, const Targets& targets) {
  const int op = fields.value("opType", 0);
  const int chapter = fields.value("chapter", 0);
  const int index = fields.value("taskIndex", 0);
  auto it = chapters.find(chapter);
  if (it == chapters.end()) {
    Refuse("no record of the chapter", op, chapter, index);
    return {};
  }
  MsgLegendRoadChapter& rec = it->second;
  if (op == 1) {
    auto t = targets.find(chapter);
    // The index must fit both the record and the table, whose lengths can differ when a scenario
    // gives the records. Both are indexed below with index - 1.
    if (index < 1 || index > static_cast<int>(rec.taskList.size()) || t == targets.end() ||
        index > static_cast<int>(t->second.size())) {
      Refuse("no such task", op, chapter, index);
      return {};
    }
    MsgLegendRoadTask& task = rec.taskList[static_cast<size_t>(index - 1)];
    if (task.isGetReward != 0 || task.value < t->second[static_cast<size_t>(index - 1)]) {
      Refuse("the task is claimed or not reached", op, chapter, index);
      return {};
    }
    task.isGetReward = 1;
    // Counted afresh rather than raised by one, so the number agrees with the flags even if a
    // scenario's record started with another.
    rec.doTaskNum = static_cast<int32_t>(
        std::count_if(rec.taskList.begin(), rec.taskList.end(), [](const MsgLegendRoadTask& x) { return x.isGetReward != 0; }));
  } else if (op == 2 && index == 0) {
    const bool all = std::all_of(rec.taskList.begin(), rec.taskList.end(), [](const MsgLegendRoadTask& x) { return x.isGetReward != 0; });
    // The chapter reward needs every task claimed and can be taken once; chapter 3 is refused
    // whatever its tasks say.
    if (chapter == 3 || rec.isGetReward != 0 || !all) {
      Refuse("the chapter reward cannot be taken", op, chapter, index);
      return {};
    }
    rec.isGetReward = 1;
  } else {
    Refuse("unknown claim", op, chapter, index);
    return {};
  }
  return {Frame({rec})};
}
