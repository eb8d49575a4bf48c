#pragma once
// CoolChatData: the chat cosmetics' model. The server holds the state (worn head frame and
// bubble, their levels, the emoji level and unlocked groups, the entrance effects) and pushes
// it; this model keeps it, answers the configuration lookups of the windows, pickers and chat
// renders, counts three red-dot reminders and keeps the queue of login banners the HUD plays.
//
// Red dots: a head frame or bubble row is red when the bag holds what its next level costs and
// it is below its top level, whatever its activeType. Item changes update only the row that an
// item names (when two rows share an item the later row holds it); SetCoolChatRedList
// recomputes every row. Entrance flags follow item changes only after the entrance cost index
// was first built (by the first entrance message or the first count of CoolChatDLTX).
//
// An emoji's group is its id divided by 1000; the server's bit set (bit g - 1 for group g) says
// which groups the player may send in private chat. A login banner is queued for each player
// with an entrance effect who comes online (and once per run for the own role); the HUD plays
// them one after another.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/singleton.h"
#include "config/server/cool_chat_table.h"
#include "config/tables/login_effect_table.h"
#include "game/common/role_attr_format.h"
#include "runtime/timer_quest.h"

struct SCCoolChatInfo;
struct SCLoginEffectInfo;

// One login banner. battle: the power to show; isGetBt: show the own role's current power
// instead; isSelf: chooses the banner's frame; nActorId, nActorJob, nActorSex: the portrait.
struct LoginEffectInfo {
  std::string name;
  int effectid = 0;
  int64_t battle = 0;
  bool isGetBt = false;
  bool isSelf = false;
  int64_t nActorId = 0;
  int nActorJob = 0;
  int nActorSex = 0;
};

// An entrance effect as the cosmetics window lists it: a copy of its EffectList row with the
// level from the server and the cost of its next level (the last level's at the top).
struct LoginEffectEntry {
  LoginEffectRow row;
  int curLv = 0;
  bool isMaxLv = false;
  std::optional<ConsumeEntry> consumes;
};

// The current level's rows and the next level's (empty at the top).
struct AttrShowPair {
  AttrShowList cur;
  AttrShowList next;
};

namespace RemindName {
inline constexpr const char* CoolChatHeadIcon = "CoolChatHeadIcon";
inline constexpr const char* CoolChatBuddle = "CoolChatBuddle";
inline constexpr const char* CoolChatDLTX = "CoolChatDLTX";
}  // namespace RemindName

class CoolChatData : public Singleton<CoolChatData> {
 public:
  // Seconds between queueing a banner and asking the HUD to play.
  static constexpr double kShowDelay = 2;
  // The level key of LevelConfig: 1000 x effect type + level.
  static constexpr int kLevelKey = 1000;
  // What the HUD offers the banner queue; empty until the HUD installs it.
  struct LoginEffectHud {
    std::function<bool()> IsOpen;
    std::function<void()> ShowLoginEffect;
  };
  static inline LoginEffectHud hud;

  CoolChatData();
  ~CoolChatData();
  CoolChatData(const CoolChatData&) = delete;
  CoolChatData& operator=(const CoolChatData&) = delete;

  // ---- storing
  void SetCoolChatData(const SCCoolChatInfo& msg);
  void SetLoginEffectData(const SCLoginEffectInfo& msg);
  // The cost items' rows and the login effects' levels, from the tables; built by the first
  // message or bag change that needs them, so the boot does not read the tables.
  void InitConsumesIdList();
  void ResetLEConsumesIdList();

  // ---- head frames (rows from 1)
  int getCoodChatHeadIndex() const { return nCoodChatHeadIndex; }
  int getHeadIconLevel(int row) const;
  static const std::vector<CoolChatEntry>& getHeadIconConfig();
  static const CoolChatEntry* getHeadIconConfigByIndex(int row);
  static CoolChatAttrList getHeadIconAttr(int row, int level);
  static const ConsumeList* getHeadIconLevelCost(int row, int level);
  static int getHeadIconMaxLevel(int row);
  AttrShowPair getHeadIconAttrShow(int row, int level) const;
  static int getHeadIconActiveType(int row);

  // ---- bubbles
  int getCoolChatBubbleIndex() const { return nCoodChatBubbleIndex; }
  int getBubbleLevel(int row) const;
  static const std::vector<CoolChatEntry>& getBubbleConfig();
  static const CoolChatEntry* getBubbleConfigByIndex(int row);
  static CoolChatAttrList getBubbleAttr(int row, int level);
  static const ConsumeList* getBubbleLevelCost(int row, int level);
  static int getBubbleMaxLevel(int row);
  AttrShowPair getBubbleAttrShow(int row, int level) const;
  static int getBubbleActiveType(int row);

  // ---- emoji
  int getEmojiLevel() const { return nCoodChatEmojiLevel; }
  // 1 when the server counts the group unlocked, else 0.
  int getEmojiGroupActiveValue(int group) const;
  static const std::vector<EmojiGroup>& getEmojiConfigGroup();
  static const EmojiGroup* getEmojiConfigGroupByIndex(int group);
  static int getEmojiConfigGroupNum() { return static_cast<int>(getEmojiConfigGroup().size()); }
  // The number of emojis in group 1: the pickers' column count for every group.
  static int getEmojiConfigGroupCol();
  static int getEmojiId(int group, int k) { return group * 1000 + k; }
  static int getEmojiInGroup(int emoji_id) { return emoji_id / 1000; }
  // The display scale of an emoji; 1 for an emoji the table does not list (or before it loaded).
  static double getEmojiScale(int emoji_id);
  static CoolChatAttrList getEmojiAttr(int level);
  static const ConsumeList* getEmojiLevelCost(int level);
  static int getEmojiMaxLevel();
  // No zeroed preview at level 0: the current rows are empty there.
  AttrShowPair getEmojiAttrShow(int level) const;

  // ---- entrance effects
  std::optional<int> getCoolChatDLTXIndex() const { return nEffectWearIndex; }
  const std::vector<LoginEffectEntry>& GetLoginEffectData() const { return loginEffectInfo; }
  static int GetLoginEffectIdByIndex(int effect_type);
  static std::vector<AttrEntryF> getDLTXAttr(int effect_type, int level);
  // For the entry at that position (from 1) of the sorted list.
  AttrShowPair getDLTXAttrShow(int position) const;

  // ---- red dots
  int GetRemindNum(const std::string& remind_name);
  // kind 1 head frame row n, 2 bubble row n, 3 entrance effect type n; off when never set.
  bool GetRedByIndex(int kind, int n) const;
  // Computed now: kind 1 head frames, any other kind bubbles.
  bool GetCoolChatRedByIndex(int kind, int row) const;
  // Recomputes every head frame and bubble row, then recounts both reminders.
  void SetCoolChatRedList();
  // The item-change callback.
  void CheckRemindNum(int change_type, std::optional<int> item_id);

  // ---- banners
  // Appends the record; when the HUD is open, asks it to play 2 s later. Every record starts
  // its own delay: the HUD plays one banner at a time and ignores a call while one plays.
  void SaveLoginEffectInfo(const LoginEffectInfo& record);
  // Removes and returns the oldest record; nothing when the queue is empty.
  std::optional<LoginEffectInfo> GaveLoginEffectInfo();
  void ClearLoginEffectInfo() { LoginEffectInfoList.clear(); }
  size_t LoginEffectCount() const { return LoginEffectInfoList.size(); }

  // ---- items
  // Level 1's attributes of the head frame row whose level-1 cost item it is, else of such a
  // bubble row; nothing for another item.
  static std::optional<CoolChatAttrList> GetHeadIconAndBubbleAttr(int item_id);

  // Kept for callers that set the state without a message (tests of other features).
  void SetEmojiGroupBits(uint32_t bits) { nCoodChatEmojiGroupData = bits; }
  void SetEmojiLevel(int level) { nCoodChatEmojiLevel = level; }
  void SetHeadLevel(int row, int level) { tCoodChatHeadLevels[row] = level; }
  void SetBubbleLevel(int row, int level) { tCoodChatBubbleLevels[row] = level; }
  bool HeadRed(int row) const { return GetRedByIndex(1, row); }
  bool BubbleRed(int row) const { return GetRedByIndex(2, row); }

 private:
  static int CountOn(const std::map<int, bool>& flags);
  AttrShowPair RowAttrShow(const CoolChatEntry* row, int level) const;

  int nCoodChatHeadIndex = 0;
  int nCoodChatBubbleIndex = 0;
  std::map<int, int> tCoodChatHeadLevels;
  std::map<int, int> tCoodChatBubbleLevels;
  int nCoodChatEmojiLevel = 0;
  uint32_t nCoodChatEmojiGroupData = 0;
  std::optional<int> nEffectWearIndex;
  std::vector<LoginEffectEntry> loginEffectInfo;
  bool consumes_indexed_ = false;
  std::map<int, int> nConsHeadIdList, nConsBuddleIdList;  // item id -> row
  std::map<int, bool> nHeadRedList, nBuddleRedList;
  std::map<int, const LoginEffectLevelRow*> nLoginEffectLvCfg;
  struct DLTXCost {
    int index = 0;  // effect type
    int64_t count = 0;
  };
  std::optional<std::map<int, DLTXCost>> nDLTXConsIdList;
  std::map<int, bool> nLoginEffectRedList;
  std::deque<LoginEffectInfo> LoginEffectInfoList;
  std::vector<ScopedQuest> show_timers_;
  // Holds the level table the lookups point into.
  std::shared_ptr<const LoginEffectTable> login_effect_cfg_;
  std::shared_ptr<std::function<void(int, std::optional<int>, std::optional<int>, std::optional<int64_t>,
                                     std::optional<int>)>>
      item_change_;
  uint64_t item_change_handle_ = 0;
};
