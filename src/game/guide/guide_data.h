#pragma once
// GuideData: the tutorial guide rows of the server configuration "guide/FunctionGuide", read
// once when the model is made and indexed by id, and the enumerations guide rows and stories
// use. The generated client table function_guide_auto (four-field steps, ParseGuideSteps) is a
// different table with no reader here; the guide controller does not use it.
//
// A row without steps, or with a step that names no window, is logged when the rows are read
// and left out of the index, so that guide never starts.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "base/singleton.h"
#include "config/server/guide_tables.h"

namespace FuncGuideTriggerType {
inline constexpr int AddTask = 1;
inline constexpr int CompleteTask = 2;
inline constexpr int FinishTask = 3;
inline constexpr int UpLevel = 4;
inline constexpr int HasTask = 5;
inline constexpr int PASSIVE = 6;
inline constexpr int OpenView = 7;
}  // namespace FuncGuideTriggerType

namespace StartGuideType {
inline constexpr int ShowNavigation = 1;
inline constexpr int ShowSubNav = 2;
inline constexpr int CloseAllView = 3;
inline constexpr int FightAuto = 4;
inline constexpr int NoShowNavigation = 5;
}  // namespace StartGuideType

namespace GuideMolelType {
inline constexpr int Sequence = 1;
inline constexpr int Together = 2;
}  // namespace GuideMolelType

// Story actors' vocabulary.
namespace ActorId {
inline constexpr int MainRole = 999;
}  // namespace ActorId

namespace ActorAction {
inline constexpr const char* Appear = "appear";
inline constexpr const char* Born = "born";
inline constexpr const char* ChangeAppearance = "change_appearance";
inline constexpr const char* ChangeBlood = "change_blood";
inline constexpr const char* CloneMainRole = "clone_mainrole";
inline constexpr const char* CreateScene = "create_scene";
inline constexpr const char* Dialog = "dialog";
inline constexpr const char* Disappear = "disappear";
inline constexpr const char* DoNothing = "donothing";
inline constexpr const char* Fly = "fly";
inline constexpr const char* FlyBack = "flyback";
inline constexpr const char* Flying = "flying";
inline constexpr const char* Gathering = "gathering";
inline constexpr const char* Move = "move";
inline constexpr const char* MoveBack = "moveback";
inline constexpr const char* ResetPos = "reset_pos";
inline constexpr const char* Scale = "scale";
inline constexpr const char* Shake = "shake";
inline constexpr const char* Talk = "talk";
inline constexpr const char* TurnRound = "turn_round";
}  // namespace ActorAction

class GuideData : public Singleton<GuideData> {
 public:
  // Reads the rows through ConfigManager::Instance (none: no rows) at the first read of them, so
  // the boot does not read the table.
  GuideData();
  // The given rows instead of the shipped ones (tests).
  explicit GuideData(std::shared_ptr<const FunctionGuideConfig> rows);
  ~GuideData();
  GuideData(const GuideData&) = delete;
  GuideData& operator=(const GuideData&) = delete;

  // Every usable row by id.
  const std::unordered_map<int, const FunctionGuideCfg*>& GetGuideCfg() const {
    EnsureRows();
    return by_id_;
  }
  const FunctionGuideCfg* GetGuideCfgById(int id) const;
  // The first usable row, in table order, whose needOpenView is the window.
  const FunctionGuideCfg* GetGuideCfgByViewName(const std::string& view_name) const;
  // Every usable row in table order.
  const std::vector<const FunctionGuideCfg*>& GetGuideRows() const {
    EnsureRows();
    return ordered_;
  }

 private:
  void EnsureRows() const {
    if (rows_pending_) ReadShippedRows();
  }
  void ReadShippedRows() const;
  void Index() const;
  mutable bool rows_pending_ = false;  // the shipped rows are still to be read
  mutable std::shared_ptr<const FunctionGuideConfig> rows_;  // kept: the loader may drop its copy
  mutable std::unordered_map<int, const FunctionGuideCfg*> by_id_;
  mutable std::vector<const FunctionGuideCfg*> ordered_;
};
