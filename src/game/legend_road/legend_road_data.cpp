/*
 * Joins the chapter table with the server's records and derives every rule from the pair. Chapters
 * and tasks are numbered from 1 while the table and task lists are indexed from 0, so the lookups
 * subtract 1 and give null when out of range. Tasks are matched to their rows purely by position.
 * SetInfo changes the records only; the red-dot masks stay as they were until GetRemindNum runs
 * again, and GetChapterRemindNum reads those masks without recounting.
 */
#include "game/legend_road/legend_road_data.h"

#include <algorithm>
#include <string_view>

#include "base/log.h"
#include "config/core/config_global.h"
#include "config/text/text_tables.h"
#include "game/common/color_tables.h"
#include "game/common/function_icon_flag.h"
#include "runtime/models/other_data.h"
#include "runtime/models/role_data.h"

namespace {

// n counts from 1: WithBit(0, 3) is 4. The 1 is 64 bits wide so that the shift is not done in int.
int64_t WithBit(int64_t flags, int n) { return flags | (int64_t{1} << (n - 1)); }

// The name of a task type number in the table's taskType; "" when the table has none.
std::string TypeName(int32_t type) {
  // The table maps names to numbers, so the reverse lookup walks it and takes the first match.
  if (!LegendaryRoadConfig) return {};
  for (const auto& [name, value] : LegendaryRoadConfig->taskType)
    if (value == type) return name;
  return {};
}

// An entry of a name list of Language.LegendRoad (or of another group); "" when there is none.
std::string NameAt(std::string_view group, std::string_view list, int64_t key) {
  return Language::Instance ? Language::Instance->TextAt({group, list, key}) : std::string();
}

}  // namespace

LegendRoadData::LegendRoadData() : Singleton(this, "[LegendRoadData]:Attempt to create singleton twice!") {}
LegendRoadData::~LegendRoadData() = default;

int64_t LegendRoadData::TransferJob() {
  // Without a role model the job reads as 0, the same as not transferred.
  return RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_TRANFER_JOB) : 0;
}

bool LegendRoadData::SetInfo(const SCLegendRoadInfo& msg) {
  if (!msg.map) return false;
  for (const MsgLegendRoadChapter& rec : *msg.map) {
    if (!rec.chapter) {
      DebugLog("[LegendRoadData] a chapter record without its chapter number dropped");
      continue;
    }
    // The chapter's record is replaced whole, task list included; nothing is merged with the
    // earlier one. A chapter sent twice in one message keeps its last record.
    info[*rec.chapter] = rec;
  }
  return true;
}

int LegendRoadData::GetChapterCount() const {
  // An empty table is treated like one not loaded.
  if (LegendaryRoadConfig && !LegendaryRoadConfig->allTaskConfig.empty())
    return static_cast<int>(LegendaryRoadConfig->allTaskConfig.size());
  return kChapterCount;
}

const LegendRoadChapterRow* LegendRoadData::GetChapterCfg(int chapter) const {
  if (!LegendaryRoadConfig || chapter < 1 || chapter > static_cast<int>(LegendaryRoadConfig->allTaskConfig.size()))
    return nullptr;
  return &LegendaryRoadConfig->allTaskConfig[static_cast<size_t>(chapter - 1)];
}

const MsgLegendRoadChapter* LegendRoadData::GetChapterInfo(int chapter) const {
  auto it = info.find(chapter);
  return it == info.end() ? nullptr : &it->second;
}

const MsgLegendRoadTask* LegendRoadData::GetTaskInfo(int chapter, int index) const {
  const MsgLegendRoadChapter* rec = GetChapterInfo(chapter);
  if (!rec || index < 1 || index > static_cast<int>(rec->taskList.size())) return nullptr;
  return &rec->taskList[static_cast<size_t>(index - 1)];
}

namespace {
// Chapters the table lacks are skipped: with a table of six, the range 4 to 9 yields 4, 5 and 6.
// Each entry holds a copy of its row.
std::vector<LegendRoadChapterEntry> ChapterRange(const LegendRoadData& d, int first, int last) {
  std::vector<LegendRoadChapterEntry> out;
  for (int c = first; c <= last; ++c)
    if (const LegendRoadChapterRow* row = d.GetChapterCfg(c)) out.push_back({c, *row});
  return out;
}
}  // namespace

std::vector<LegendRoadChapterEntry> LegendRoadData::GetSpecialChapterList() const { return ChapterRange(*this, 4, 9); }

std::vector<LegendRoadChapterEntry> LegendRoadData::GetSkillList() const {
  return ChapterRange(*this, 10, GetChapterCount());
}

int LegendRoadData::GetTabIndex(int chapter) {
  if (chapter >= 4 && chapter <= 9) return 4;
  if (chapter >= 10 && chapter <= 12) return 5;
  return chapter;
}

// Counts the tasks whose reward is claimed, not those merely reached.
int LegendRoadData::GetCompleteTaskNum(int chapter) const {
  const MsgLegendRoadChapter* rec = GetChapterInfo(chapter);
  if (!rec) return 0;
  return static_cast<int>(std::count_if(rec->taskList.begin(), rec->taskList.end(),
                                        [](const MsgLegendRoadTask& t) { return t.isGetReward != 0; }));
}

bool LegendRoadData::IsCompleteChapter(int chapter) const {
  // Once the late chapters show, chapter 9 counts as complete even without a record.
  if (chapter == 9 && IsShowFive()) return true;
  const MsgLegendRoadChapter* rec = GetChapterInfo(chapter);
  if (!rec) return false;
  // Judged on the server's task list, not on the table's rows.
  return std::all_of(rec->taskList.begin(), rec->taskList.end(), [](const MsgLegendRoadTask& t) { return t.isGetReward != 0; });
}

// Each chapter depends on the one before it. Chapter 5 needs all of chapter 4's recorded tasks
// claimed and its chapter reward taken; chapter 4 needs chapter 3's tasks claimed and, in place of
// the reward flag, a transfer job above 0. Chapter 1 is always unlocked, and chapter 10 skips the
// chain once the late chapters show.
bool LegendRoadData::IsUnlock(int chapter) const {
  if (chapter == 1) return true;
  if (chapter == 10 && IsShowFive()) return true;
  const int prev = chapter - 1;
  if (!IsCompleteChapter(prev)) return false;
  if (prev == kTransferChapter) return TransferJob() > 0;
  const MsgLegendRoadChapter* rec = GetChapterInfo(prev);
  return rec && rec->isGetReward != 0;
}

// Walks from chapter 1 and stops at the first one not passed, so a later chapter's claimed reward
// does not count across a gap. With all twelve passed cur reaches 13, and the final min brings it
// back to 12.
int LegendRoadData::GetCurChapter() const {
  const int count = GetChapterCount();
  int cur = 1;
  for (int c = 1; c <= count; ++c) {
    const MsgLegendRoadChapter* rec = GetChapterInfo(c);
    const bool passed = (rec && rec->isGetReward == 1) || (c == kTransferChapter && TransferJob() > 0);
    if (!passed) break;
    ++cur;
  }
  return std::min(cur, count);
}

// Open while some recorded chapter still has its reward unclaimed. The transfer chapter is left
// out because its flag does not decide whether it is passed, and with no records the answer is
// false.
bool LegendRoadData::IsOpen() const {
  if (!IsFunctionIconOpen(FunctionIconFlag::LegendaryRoad)) return false;
  const int count = GetChapterCount();
  for (const auto& [chapter, rec] : info)
    if (chapter >= 1 && chapter <= count && chapter != kTransferChapter && rec.isGetReward == 0) return true;
  return false;
}

// Before the day count is available days is 0, so a configured day above 0 keeps the late chapters
// hidden.
bool LegendRoadData::IsShowFive() const {
  const int days = OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0;
  return Config.LegendRoadFiveOpenDay <= days;
}

int LegendRoadData::GetRemindNum() {
  std::map<int, int64_t> masks;
  int64_t sum = 0;
  // Taken from the table itself, not from GetChapterCount, whose fallback of twelve would index a
  // table that is not there.
  const int count = LegendaryRoadConfig ? static_cast<int>(LegendaryRoadConfig->allTaskConfig.size()) : 0;
  for (int c = 1; c <= count; ++c) {
    const LegendRoadChapterRow& cfg = LegendaryRoadConfig->allTaskConfig[static_cast<size_t>(c - 1)];
    const MsgLegendRoadChapter* rec = GetChapterInfo(c);
    int64_t mask = 0;
    for (size_t p = 0; p < cfg.taskConfig.size(); ++p) {
      // A missing record or a short task list gives progress 0 and unclaimed, so a row whose
      // target is 0 still counts as reached.
      const MsgLegendRoadTask* task = rec && p < rec->taskList.size() ? &rec->taskList[p] : nullptr;
      const int32_t progress = task ? task->value : 0;
      const int32_t claimed = task ? task->isGetReward : 0;
      // p starts at 0 and bit 1 belongs to the chapter reward, hence the 2. With the first and
      // third tasks claimable, bits 2 and 4 are set and the mask is 2 + 8 = 10.
      if (claimed == 0 && cfg.taskConfig[p].value <= progress) mask = WithBit(mask, static_cast<int>(p) + 2);
    }
    // Measured against the table's row count, so a record with fewer tasks than the table cannot
    // make the chapter reward ready.
    if (rec && rec->isGetReward == 0 && GetCompleteTaskNum(c) >= static_cast<int>(cfg.taskConfig.size()) &&
        (c != kTransferChapter || TransferJob() == 0))
      mask = WithBit(mask, 1);
    // Tasks can be reached in a chapter that is still locked; clearing the mask keeps them from
    // lighting a dot.
    if (!IsUnlock(c)) mask = 0;
    masks[c] = mask;
    sum += mask;
  }
  remindMap = std::move(masks);
  // The result is a sum of masks, so it tells zero from non-zero but is not a number of dots.
  // Capping it before the cast keeps a large sum from turning negative.
  return static_cast<int>(std::min<int64_t>(sum, INT32_MAX));
}

int LegendRoadData::GetChapterRemindNum(int tab) const {
  if (!remindMap) return 0;
  auto mask = [this](int c) {
    auto it = remindMap->find(c);
    return it == remindMap->end() ? int64_t{0} : it->second;
  };
  int64_t sum = 0;
  if (tab == 4) {
    for (int c = 4; c <= 9; ++c) sum += mask(c);
  } else if (tab == 5) {
    for (int c = 10; c <= GetChapterCount(); ++c) sum += mask(c);
  } else {
    sum = mask(tab);
  }
  return static_cast<int>(std::min<int64_t>(sum, INT32_MAX));
}

std::string LegendRoadData::GetTaskDesc(int task_type) {
  if (!Language::Instance) return {};
  if (TextNode::Ptr t = Language::Instance->FindAt({"LegendRoad", "Task", task_type}); t && t->IsText()) return t->text();
  return Language::Instance->TextAt({"LegendRoad", "DefaultDesc"});
}

std::string LegendRoadData::FillTaskDesc(const std::string& tmpl, const std::vector<std::string>& values,
                                         const std::string& colour) {
  std::string out;
  out.reserve(tmpl.size() + 32);
  for (size_t i = 0; i < tmpl.size(); ++i) {
    const char ch = tmpl[i];
    // A placeholder has a single digit from 1 to 9: with "5" as the first value, "p12" becomes
    // "52", and "p0" is plain text.
    if (ch == 'p' && i + 1 < tmpl.size() && tmpl[i + 1] >= '1' && tmpl[i + 1] <= '9') {
      const size_t n = static_cast<size_t>(tmpl[i + 1] - '0');
      if (n <= values.size()) {
        out += values[n - 1];
        ++i;
        continue;
      }
      // Reached only when fewer than four values were given; types that pass a fourth value put
      // the colour there themselves.
      if (n == 4) {
        out += colour;
        ++i;
        continue;
      }
    }
    out += ch;
  }
  return out;
}

// Progress and target are p1 and p2 for every type; the branches append what the type needs from
// p3 on, so the order of the push_back calls must match the templates.
std::string LegendRoadData::ParseTaskDesc(const LegendRoadTaskRow& row, const MsgLegendRoadTask* record) const {
  std::string tmpl = GetTaskDesc(row.type);
  const int32_t progress = record ? record->value : 0;
  const int32_t target = row.value;
  const std::string colour = C3b2Str(target <= progress ? COLOR3B.GREEN : COLOR3B.RED);
  const int32_t c = row.cond;
  std::vector<std::string> values = {std::to_string(progress), std::to_string(target)};
  const std::string type = TypeName(row.type);
  if (type == "finishTask") {
    // An unlisted title still gives readable text, made from the condition's number.
    const bool titled = Language::Instance && Language::Instance->FindAt({"LegendRoad", "TaskTitle", c});
    values.push_back(titled ? NameAt("LegendRoad", "TaskTitle", c) : "未知任务" + std::to_string(c) + " ");
  } else if (type == "killBoss") {
    values.push_back(NameAt("LegendRoad", "BossType", c));
    // This one condition swaps the template for another type's; the values stay the same.
    if (c == 10001) tmpl = GetTaskDesc(1500);
  } else if (type == "consumeTreasureProp") {
    values.push_back(NameAt("LegendRoad", "MoHeType", c));
  } else if (type == "systemLv") {
    values.push_back(NameAt("LegendRoad", "SysType", c));
  } else if (type == "fourImageLv") {
    values.push_back(NameAt("LegendRoad", "SX", c));
  } else if (type == "consumeType") {
    values.push_back(NameAt("LegendRoad", "GoldType", c));
  } else if (type == "useItem") {
    values.push_back(NameAt("LegendRoad", "Active", c));
  } else if (type == "bossReward") {
    values.push_back(NameAt("LegendRoad", "BossName", c));
  } else if (type == "takeOnEquip") {
    // The condition packs two numbers: 12003 gives "12" as p3, the colour as p4 and the name of
    // equipment type 3 as p5.
    values.push_back(std::to_string(c / 1000));
    values.push_back(colour);
    values.push_back(NameAt("LegendRoad", "EquipType", c % 1000));
  } else if (type == "joinKillBoss") {
    values.push_back(NameAt("LegendRoad", "BossType", c));
  } else if (type == "takeOnTcEquip") {
    // Three numbers are packed here: 5203 gives "5" as p3, the colour as p4, country name 2 as p5
    // and equipment type 3 as p6.
    values.push_back(std::to_string(c / 1000));
    values.push_back(colour);
    values.push_back(NameAt("Boss", "QunXiongCountry", (c / 100) % 10));
    values.push_back(NameAt("LegendRoad", "SanGuoEquipType", c % 100));
  } else if (type == "equipGrade") {
    values.push_back(NameAt("LegendRoad", "EquipType", c));
  } else {
    // A type without a branch, or one missing from the table, passes its own number as p3.
    values.push_back(std::to_string(row.type));
  }
  return FillTaskDesc(tmpl, values, colour);
}
