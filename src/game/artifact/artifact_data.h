#pragma once
// ArtifactData: the artifact model, one instance made by ArtifactCtrl for the run. It keeps what
// the server last told: which artifacts are active, when the next online award of artifact 1 can
// be taken and how many were taken, and the three-kingdoms treasure levels by page; and it
// answers what the artifact window and the reminders ask (the activation test, the award's state,
// the treasures' rows and which treasures can be raised now).
//
// Until the first SCArtifactInfo no artifact is known to be active or inactive and no award can be
// taken. The treasure level table is indexed on its first use.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/singleton.h"
#include "config/server/artifact_tables.h"
#include "config/server/server_rows.h"

namespace RemindName {
// Artifacts that can be activated now, plus the online award when it can be taken.
inline constexpr const char* Artifact = "Artifact";
// On while a three-kingdoms treasure can be raised.
inline constexpr const char* ArtifactSanGuo = "ArtifactSanGuo";
}  // namespace RemindName

namespace RemindGroupName {
// The HUD icon of the artifact window: both reminders.
inline constexpr const char* ArtifactGroup = "ArtifactGroup";
}  // namespace RemindGroupName

// The online award's state: `known` false before the first artifact message (no answer).
struct ArtifactOnlineAward {
  bool known = false;
  bool can_take = false;
  std::string remain;     // the waiting text while it cannot be taken yet
  bool none_left = false;  // every award has been taken
};

// A treasure attribute row with the next level's value beside it.
struct SgFaBaoAttrRow {
  AttrEntry attr;
  std::string value_str;
  std::string nextValueStr;
};

class ArtifactData : public Singleton<ArtifactData> {
 public:
  static constexpr int kPages = 4;
  // What the count of awards taken reads as when the message leaves it out: none are left.
  static constexpr int kAwardCountAbsent = 999;

  ArtifactData();
  ArtifactData(const ArtifactData&) = delete;
  ArtifactData& operator=(const ArtifactData&) = delete;

  // ---- artifacts
  // The active flags of every artifact row from the server's bits (bit i - 1 is artifact i).
  void SetArtifactData(uint32_t bits);
  const std::map<int, bool>& getArtifactData() const { return isActiveArtifact; }
  static const ArtifactTable* GetArtifactCfg() { return ArtifactConfig.get(); }
  static const ArtifactRow* getOneConfig(int index);
  bool isCanJiHuo(int index) const;
  int64_t getPower(int index) const;
  int getWelfareNum(int index) const;
  ArtifactOnlineAward isCanGetOnlineAward() const;
  std::string getOnlineDes() const;
  int GetAwardCount() const;
  void setAwardTime(int64_t time) { timeChuo = time; }
  void setAwardCount(int count) { awardCount = count; }
  int getAwardRemindCount() const { return awardCount.value_or(0); }
  // Known inactive (false flag) and activatable.
  bool IsKnownInactive(int index) const;
  void SetRedForFreeVip(int count) { artifactRedNum = count; }
  int GetRedNumForFreeVip() const { return artifactRedNum; }

  // ---- three-kingdoms treasures
  // Merges page -> levels by treasure; pages and treasures the map does not name keep theirs.
  void UpdateSgLevelInfo(const std::map<int32_t, std::vector<int32_t>>& levels);
  int GetSgFaBaoLevel(int page, int treasure) const;
  const FabaoLevelRow* GetSanGuoLevelCfg(int page, int treasure, int level);
  // treasure -> level -> row of a page; empty without the table or the page.
  const KeyedRows<int32_t, KeyedRows<int32_t, FabaoLevelRow>>* GetSanGuoFaBaoList(int page);
  // Level 0: level 1's kinds with value 0; nothing when the row is missing.
  std::optional<std::vector<SgFaBaoAttrRow>> GetSgFaBaoAttr(int page, int treasure, int level);
  static std::vector<SgFaBaoAttrRow> ComposeAttr(std::vector<SgFaBaoAttrRow> rows, const std::vector<SgFaBaoAttrRow>& next_rows);
  // Recounts the four pages' bit sets (bit t - 1 for treasure t) and returns their sum.
  int GetSanGuoRemindNum();
  bool GetSanGuoHasRemind() const;
  uint32_t GetSanGuoPageHasRemind(int page) const;
  int GetSanGuoItemHasRemind(int page, int treasure) const;

 private:
  const FabaoMap& FabaoIndex();

  std::map<int, bool> isActiveArtifact;
  std::optional<int64_t> timeChuo;
  std::optional<int> awardCount;
  int artifactRedNum = 0;
  std::map<int, std::map<int, int>> sgLevelMap;
  std::map<int, uint32_t> sgRemindMap;
  std::optional<FabaoMap> sgFaBaoLevelMap;
};
