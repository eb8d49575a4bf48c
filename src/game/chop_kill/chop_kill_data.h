#pragma once
// ChopKillData: the three chop-kill growth tracks as the server last reported them, and what the
// window and the reminders read of them through the tables.
//
// - Eliminate: one level, 0 up to the row count of EliminateConfig.LevelAttr; each level's
//   attributes and the price of reaching it (coins).
// - Star palace: one level, the sum of the per-chapter levels of the last SCXingGongInfo, placed
//   in the chapters of StarPalaceCfg.LevelAttrLib (getXGType); four skills with their own levels,
//   raised with items.
// - Inner demon: one level, 0 up to the row count of DemonCfg.LevelLib, each level costing one or
//   two currencies (coins, demon value); four skills active from fixed levels.
//
// Costs are read as {type, count}: `type` is the currency's award kind, held as
// ItemData::GetItemNumInBagById (0, type) and displayed as ItemData::GetItemConfig (0, type). A
// level without a next row answers the empty forms (no money type, (false, 0)) and no record.
// Every lookup reads the shipped tables as they are; without a table it answers as for a level
// without rows.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/singleton.h"
#include "config/server/server_rows.h"
#include "game/common/role_attr_format.h"
#include "game/guide/fun_open_checks.h"

struct DemonLinkRow;
struct DemonQuickBuy;
struct EliminateLink;
struct EliminateQuickBuy;
struct StarPalaceJumpRow;
struct StarPalaceQuickBuy;
struct StarPalaceShowRow;
struct StarPalaceTable;
struct SCXingGongInfo;

namespace RemindName {
// On while the next eliminate level's coins are held (and always at level 0).
inline constexpr const char* ChopKill = "ChopKill";
// On while a star palace skill's items or the next star palace level's price are held.
inline constexpr const char* StarPalace = "StarPalace";
// On while both currencies of the next inner demon level are held.
inline constexpr const char* InnerMonster = "InnerMonster";
}  // namespace RemindName
namespace RemindGroupName {
// The HUD icon's dot: the three tracks' reminders.
inline constexpr const char* EliminateGroup = "EliminateGroup";
}  // namespace RemindGroupName

// One display row as the tracks' lists take it.
struct ChopAttrItem {
  AttrShowRow attr;
};
using ChopAttrItems = std::vector<ChopAttrItem>;

// The price check of the eliminate and star palace tracks: whether the owned amount covers the
// next level's price, and that price (false, 0 without a next level).
struct ChopCostCheck {
  bool enough = false;
  int64_t needed = 0;
};
// The inner demon's two prices; the second is met by definition (needed 0) when not asked for.
struct ChopXMCostCheck {
  bool enough1 = false;
  bool enough2 = false;
  int64_t needed1 = 0;
  int64_t needed2 = 0;
};
// The currencies of the next inner demon level: the first cost's kind, the second's or 0.
struct ChopXMMoneyTypes {
  int32_t first = 0;
  int32_t second = 0;
};
// Where a star palace level stands: its chapter and its position inside it (both from 1).
struct ChopXGType {
  int32_t chapter = 1;
  int32_t position = 1;
  friend bool operator==(const ChopXGType&, const ChopXGType&) = default;
};
// A star palace skill level: its attributes, its display name and text, and the items that
// reaching it costs.
struct ChopStarSkillConfig {
  AttrList attr;
  std::string name;
  std::string desc;
  ConsumeList consumes;
  int32_t level = 0;
};
// An inner demon skill: its attributes, its name (Language.ChopKill.SkillName) and the track
// level that activates it.
struct ChopXMSkillConfig {
  AttrListF attr;
  std::string name;
  int32_t activeLevel = 0;
};

class ChopKillData : public Singleton<ChopKillData> {
 public:
  static constexpr int kSkillCount = 4;
  // The eliminate level count without the table: no level is the top one.
  static constexpr int kNoTableLength = 999999;

  ChopKillData();
  ~ChopKillData();
  ChopKillData(const ChopKillData&) = delete;
  ChopKillData& operator=(const ChopKillData&) = delete;

  // Grade ceil(level / 10) (at least 1) and star level mod 10 with 10 for 0; level 0: (1, 0).
  static std::pair<int32_t, int32_t> GetGradeAndStar(int32_t level);
  // The display rows grouped two by two; an odd last row stands alone.
  static std::vector<std::vector<AttrShowRow>> FormatCurAttrAgain(const AttrShowList& rows);

  // ---- eliminate
  void SetLevel(int32_t level) { curLevel = level; }
  int32_t GetLevel() const { return curLevel; }
  int32_t GetCFGLength() const;
  int64_t getPower(int32_t level) const;
  ChopAttrItems GetAttrShow(int32_t level) const;
  std::optional<int32_t> getNextLevelMoneyType(int32_t level) const;
  ChopCostCheck formatComsuseShow(int64_t owned, int32_t level) const;
  // The eliminate reminder's count.
  int isEnoughMoney() const;
  std::vector<EliminateQuickBuy> getQuickBuyDataList() const;
  std::vector<EliminateLink> getTiaoZhuanCfg() const;

  // ---- star palace
  void setXGInfo(const SCXingGongInfo& info);
  int32_t GetXGLevel() const { return xg_level; }
  void SetXGLevel(int32_t level) { xg_level = level; }
  // The chapter and position of a level (by default the current level + 1); past the last
  // chapter, chapter 1 with the remainder.
  ChopXGType getXGType(std::optional<int32_t> level = std::nullopt) const;
  int32_t getMaxXGLevel();
  // The shown grade (1 to 12: above 12 it is grade mod 12 + 1) and the star.
  static std::pair<int32_t, int32_t> GetXGGradeAndStar(int32_t level);
  int64_t getXGPower(int32_t level) const;
  ChopAttrItems GetXGAttrShow(int32_t level) const;
  std::optional<int32_t> getXGNextLevelMoneyType(int32_t level) const;
  ChopCostCheck formatXGComsuseShow(int64_t owned, int32_t level) const;
  // The first cost of star palace level `level` + 1 (by its chapter lookup); null without one.
  const ConsumeEntry* XGNextCost(int32_t level) const;
  // The four skill levels of the last star palace info (skill 1 first; a short list leaves the
  // missing skills unknown); null before the first info.
  const std::vector<int32_t>* GetSkillNetInfo() const;
  // The skill's level when the last info gave it.
  std::optional<int32_t> GetSkillLevel(int skill) const;
  std::optional<ChopStarSkillConfig> GetSkillConfig(int skill, int32_t level);
  const StarPalaceShowRow* GetShowSkill(int skill, int32_t level);
  bool IsStarSkillItemId(int item_id) const;
  int GetOneSkillRemind(int skill);
  int getStarPalaceRemind();
  std::vector<StarPalaceQuickBuy> getXGQuickBuyDataList() const;
  std::vector<StarPalaceJumpRow> getXGTiaoZhuanCfg() const;

  // ---- inner demon
  void setXMInfo(int32_t level) { xm_level = level; }
  int32_t GetXMLevel() const { return xm_level.value_or(0); }
  int64_t getXMPower(int32_t level) const;
  ChopAttrItems GetXMAttrShow(int32_t level) const;
  int32_t getMaxXMlevel() const;
  std::optional<ChopXMMoneyTypes> getXMNextLevelMoneyType(int32_t level) const;
  ChopXMCostCheck formatXMComsuseShow(int64_t owned1, int32_t level, int64_t owned2, bool has_second) const;
  bool IsXinMoSkillActive(int skill) const;
  std::optional<ChopXMSkillConfig> GetXMSkillConfig(int skill) const;
  ChopAttrItems GetXMSkillAttrShow(int skill) const;
  int GetChopXinMoRemind() const;
  std::vector<DemonQuickBuy> getXMQuickBuyDataList() const;
  std::vector<DemonLinkRow> getXMTiaoZhuanCfg() const;

 private:
  // The Show rows of the shipped table, by skill then level; rebuilt when the table changes.
  const StarPalaceShowRow* ShowRow(int skill, int32_t level);

  int32_t curLevel = 0;
  int32_t xg_level = 0;
  std::optional<std::vector<int32_t>> xg_skill_info;  // the skillInfo of the last star palace info
  std::optional<int32_t> xm_level;
  std::optional<int32_t> maxXGlevel;
  std::shared_ptr<const StarPalaceTable> max_for_;  // kept: a cache never outlives its table
  std::vector<std::unordered_map<int32_t, const StarPalaceShowRow*>> skillShowList;
  std::shared_ptr<const StarPalaceTable> show_for_;
  // The window's star palace and inner demon tabs follow their own function-opening rows.
  FunOpenCheck tab_gate_;
};
