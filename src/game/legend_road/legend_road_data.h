#pragma once
// LegendRoadData: the legend road as the server reports it, chapter by chapter, and the rules
// read from it: which chapters are complete and unlocked, the current chapter, whether the HUD
// shows the road's entry, the red dots, a task's description and where a task's "go" leads.
//
// The road has twelve chapters of four tasks (LegendaryRoadConfig). Chapter 3 is the profession
// transfer: its chapter reward is the transfer itself, so the road passes it once the role's
// transfer job is above 0. Chapters 10 to 12 show from Config.LegendRoadFiveOpenDay on.
//
// Records: the last record received for each chapter (SetInfo); a message replaces the records
// of the chapters it carries and leaves the others. A chapter without a record has progress 0
// in every task and nothing claimed, except that IsOpen and GetCurChapter look only at recorded
// chapters. Records of chapters outside the table are kept and read by nothing.
//
// Red dots: GetRemindNum rebuilds remindMap, chapter number -> mask: bit p + 1 for a reached and
// unclaimed task at position p (from 1) of the chapter's rows, bit 1 for a chapter reward ready
// (for chapter 3 only before the transfer); 0 for a locked chapter. Bit n is the value 2^(n-1).
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/singleton.h"
#include "config/server/legend_road_table.h"
#include "protocol/activity_msg.h"

// A chapter row as the window's chapter cards carry it: with its chapter number.
struct LegendRoadChapterEntry {
  int32_t index = 0;
  LegendRoadChapterRow row;
};

// One row of the jump table: opType 1 opens `view` at `tab` and then closes the legend road;
// opType 3 teleports to NPC `npc` in scene `scene`; a row with judgeType n runs JudgeViewToJump (n).
struct LegendRoadJumpRow {
  int opType = 0;
  const char* view = "";
  std::optional<int> tab;
  int npc = 0;
  int scene = 0;
  int judgeType = 0;
};

class LegendRoadData : public Singleton<LegendRoadData> {
 public:
  static constexpr int kChapterCount = 12;
  // The profession transfer chapter.
  static constexpr int kTransferChapter = 3;
  // The claim kinds, sent as opType.
  struct GetRewardType {
    static constexpr int TaskReward = 1;
    static constexpr int ChapterReward = 2;
  };

  LegendRoadData();
  ~LegendRoadData();
  LegendRoadData(const LegendRoadData&) = delete;
  LegendRoadData& operator=(const LegendRoadData&) = delete;

  // Stores the message's records; false (nothing changed) when it carries no list. A record
  // without a chapter number is dropped with a log line.
  bool SetInfo(const SCLegendRoadInfo& msg);

  // The number of chapters: the table's, or twelve before the table has loaded.
  int GetChapterCount() const;
  const LegendRoadChapterRow* GetChapterCfg(int chapter) const;
  const MsgLegendRoadChapter* GetChapterInfo(int chapter) const;
  // Entry `index` (from 1) of the stored record's task list.
  const MsgLegendRoadTask* GetTaskInfo(int chapter, int index) const;
  // Chapters 4 to 9, and 10 to the last, each with its number.
  std::vector<LegendRoadChapterEntry> GetSpecialChapterList() const;
  std::vector<LegendRoadChapterEntry> GetSkillList() const;
  // The window's tab of a chapter: 4 for chapters 4 to 9, 5 for 10 to 12, else the chapter.
  static int GetTabIndex(int chapter);
  int GetCompleteTaskNum(int chapter) const;
  bool IsCompleteChapter(int chapter) const;
  bool IsUnlock(int chapter) const;
  int GetCurChapter() const;
  bool IsOpen() const;
  bool IsShowFive() const;
  int GetRemindNum();
  // A tab's red-dot value: 0 before the first count; tab 4 sums chapters 4 to 9, tab 5 chapters
  // 10 to the last, tabs 1 to 3 their chapter's mask.
  int GetChapterRemindNum(int tab) const;

  // The template of a task type, or DefaultDesc.
  static std::string GetTaskDesc(int task_type);
  // The task's description: its type's template filled with its values (see FillTaskDesc).
  std::string ParseTaskDesc(const LegendRoadTaskRow& row, const MsgLegendRoadTask* record) const;
  // Fills the template in one pass: each placeholder p1, p2, ... becomes the value at that
  // position; a p4 with no fourth value becomes `colour`; the inserted texts are not scanned
  // again. A placeholder without a value stays as written.
  static std::string FillTaskDesc(const std::string& tmpl, const std::vector<std::string>& values,
                                  const std::string& colour);

  // The jump rows by "chapter-index", and the judged jumps' candidate lists (1 to 5).
  static const std::map<std::string, LegendRoadJumpRow>& JumpCfg();
  struct JudgeCandidate {
    const char* view = "";
    std::optional<int> tab;
    // The extra test; none: the gate's answer alone.
    bool (*test)() = nullptr;
    // The role window's page: sent as {defaultView = page}.
    std::optional<int> default_view;
  };
  static const std::vector<JudgeCandidate>& JudgeHandleList(int judge_type);
  // Opens the first candidate of the list that the gate allows, whose test holds and whose
  // window exists in this client; returns its view name, or "" when none was taken.
  static std::string JudgeViewToJump(int judge_type);
  // Carries out the task's jump row; true when the legend road window should close (a window
  // was opened by an opType 1 row).
  static bool RunJump(int chapter, int index);

  std::map<int, MsgLegendRoadChapter> info;
  std::optional<std::map<int, int64_t>> remindMap;

 private:
  static int64_t TransferJob();
};
