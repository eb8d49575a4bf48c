#pragma once
// The invariants of the shipped client tables: ids equal to their keys, references that resolve,
// the rows that readers need. Each check returns one text per break; empty means sound.
#include <string>
#include <vector>

struct FunOpenTable;
struct FunctionGuideTable;
struct StoryTable;
struct HelperTable;
struct RandNameTable;
struct EffectConfig;
struct DecorationConfig;
struct NpcDialogConfig;
struct MonsterTable;
struct AudioTable;
struct ShowNewsTable;
struct AgentAdaptTable;

std::vector<std::string> CheckFunOpenTable(const FunOpenTable& t);
std::vector<std::string> CheckFunctionGuideTable(const FunctionGuideTable& t);
std::vector<std::string> CheckStoryTable(const StoryTable& t);
std::vector<std::string> CheckHelperTable(const HelperTable& t);
std::vector<std::string> CheckRandNameTable(const RandNameTable& t);
std::vector<std::string> CheckEffectConfig(const EffectConfig& t);
std::vector<std::string> CheckDecorationConfig(const DecorationConfig& t);
std::vector<std::string> CheckNpcDialogConfig(const NpcDialogConfig& t);
std::vector<std::string> CheckMonsterTable(const MonsterTable& t);
std::vector<std::string> CheckAudioTable(const AudioTable& t);
std::vector<std::string> CheckShowNewsTable(const ShowNewsTable& t);
std::vector<std::string> CheckAgentAdaptTable(const AgentAdaptTable& t);
