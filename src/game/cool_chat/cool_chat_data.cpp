/*
 * Turns two server messages into per-row levels, a sorted entrance list and cached red flags, and
 * answers table lookups from the loaded configuration. SetCoolChatData and SetLoginEffectData
 * replace the stored state and then recompute the flags, so levels are written before any flag is
 * read. Between messages, bag changes arrive at CheckRemindNum, which goes from item id to row
 * through the indexes of InitConsumesIdList and ResetLEConsumesIdList. RemindManager pulls the
 * result back through GetRemindNum. Rows, levels, groups and list positions count from 1 here,
 * while the vectors behind them count from 0.
 */
#include "game/cool_chat/cool_chat_data.h"

#include <algorithm>
#include <cmath>

#include "base/format.h"
#include "base/log.h"
#include "config/core/table_list.h"
#include "config/text/text_tables.h"
#include "game/bag/item_data.h"
#include "game/chat/chat_view.h"
#include "game/common/item_num_hook.h"
#include "game/common/role_attr_format.h"
#include "protocol/cool_chat_msg.h"
#include "runtime/models/game_vo_manager.h"
#include "runtime/models/role_data.h"
#include "runtime/models/scene.h"
#include "runtime/remind/remind_manager.h"

namespace {

// The empty list is static because the getters return a reference, which has to stay valid after
// the call when no table is loaded.
const std::vector<CoolChatEntry>& NoRows() {
  static const std::vector<CoolChatEntry> none;
  return none;
}

// Row 1 is element 0. The test for row < 1 comes before the cast, since a negative int would
// become a huge size_t. The pointer leads into the given vector and lives no longer than it.
const CoolChatEntry* RowOf(const std::vector<CoolChatEntry>& rows, int row) {
  if (row < 1 || static_cast<size_t>(row) > rows.size()) return nullptr;
  return &rows[static_cast<size_t>(row - 1)];
}

// A row without a stored level counts as level 0, so a server list shorter than the table leaves
// its last rows at 0.
int LevelOf(const std::map<int, int>& levels, int row) {
  auto it = levels.find(row);
  return it == levels.end() ? 0 : it->second;
}

// Returns a copy, empty for a null row or a level without an entry, so callers need no null check.
CoolChatAttrList AttrOf(const CoolChatEntry* row, int level) {
  if (!row) return {};
  const CoolChatAttrList* a = Nth(row->attr, level);
  return a ? *a : CoolChatAttrList{};
}

const ConsumeList* CostOf(const CoolChatEntry* row, int level) { return row ? Nth(row->consumes, level) : nullptr; }

int64_t BagCount(int item_id) { return ItemNumInBag(item_id); }

// Reads as 0 until the role data exists, so the attribute formatters then get job 0.
int64_t CoolChatDataRoleAttr(OBJ_ATTR key) { return RoleData::Instance ? RoleData::Instance->GetAttr(key) : 0; }

}  // namespace

CoolChatData::CoolChatData() : Singleton(this, "[CoolChatData] Attemp to create a singleton twice !") {
  // Each registered lambda captures this, so the destructor has to remove every one of them. A
  // manager that does not exist yet is skipped and not tried again, so both managers have to be
  // built before this object.
  if (RemindManager::Instance) {
    for (const char* name : {RemindName::CoolChatHeadIcon, RemindName::CoolChatBuddle, RemindName::CoolChatDLTX})
      RemindManager::Instance->RegisterCheckRemind([this](const std::string& n) { return GetRemindNum(n); }, name);
    // The chat window's cosmetics button glows while any of the three counts.
    RemindManager::Instance->SetRemindGroup(
        RemindGroupName::CoolChatGroup, {RemindName::CoolChatHeadIcon, RemindName::CoolChatBuddle, RemindName::CoolChatDLTX});
  }
  // The callback is kept in a member because the destructor hands the same pointer back to
  // unsubscribe. Of the five arguments only the change type and the item id are passed on.
  item_change_ = std::make_shared<ItemData::ChangeFn>(
      [this](int type, std::optional<int> id, std::optional<int>, std::optional<int64_t>, std::optional<int>) {
        CheckRemindNum(type, id);
      });
  if (ItemData::Instance) item_change_handle_ = ItemData::Instance->NotifyDataChangeCallBack(item_change_);
}

// Both singletons are tested again because either may already be gone at shutdown. The callbacks
// hold this, so they must not stay registered past this point.
CoolChatData::~CoolChatData() {
  if (ItemData::Instance) ItemData::Instance->UnNotifyDataChangeCallBack(item_change_);
  if (!RemindManager::Instance) return;
  for (const char* name : {RemindName::CoolChatHeadIcon, RemindName::CoolChatBuddle, RemindName::CoolChatDLTX})
    RemindManager::Instance->UnRegisterCheckRemind(name);
}

// Builds the item-to-row indexes and the lookup from level key to level row. A second call starts
// from cleared maps, so it can be used to index again after the tables change.
void CoolChatData::InitConsumesIdList() {
  consumes_indexed_ = true;
  nConsHeadIdList.clear();
  nConsBuddleIdList.clear();
  // Every row with costs names its level-1 item; a later row sharing the item takes it over.
  auto index = [](const std::vector<CoolChatEntry>& rows, std::map<int, int>& out) {
    for (size_t i = 0; i < rows.size(); ++i) {
      // Only the first item of the level-1 cost is indexed. A change of a second cost item, or of
      // an item that only higher levels need, finds no row in CheckRemindNum.
      const ConsumeList* c = Nth(rows[i].consumes, 1);
      if (c && !c->empty()) out[c->front().id] = static_cast<int>(i) + 1;
    }
  };
  index(getHeadIconConfig(), nConsHeadIdList);
  index(getBubbleConfig(), nConsBuddleIdList);
  // The map holds raw pointers into the table, so it is emptied before the shared pointer that
  // keeps the old table alive is replaced. Of two level rows with the same key, emplace keeps the
  // first.
  nLoginEffectLvCfg.clear();
  login_effect_cfg_ = LoginEffectConfig;
  if (login_effect_cfg_)
    for (const LoginEffectLevelRow& r : login_effect_cfg_->LevelConfig) nLoginEffectLvCfg.emplace(r.index, &r);
}

// ---- storing

void CoolChatData::SetCoolChatData(const SCCoolChatInfo& msg) {
  nCoodChatHeadIndex = msg.nCoodChatHeadIndex;
  nCoodChatBubbleIndex = msg.nCoodChatBubbleIndex;
  // The message carries complete lists, so old levels are dropped first; otherwise a shorter list
  // would leave stale levels behind.
  tCoodChatHeadLevels.clear();
  tCoodChatBubbleLevels.clear();
  // Element 0 of the message is the level of row 1, and the same holds for the bubbles below.
  for (size_t i = 0; i < msg.tCoodChatHeadLevels.size(); ++i)
    tCoodChatHeadLevels[static_cast<int>(i) + 1] = msg.tCoodChatHeadLevels[i];
  for (size_t i = 0; i < msg.tCoodChatBubbleLevels.size(); ++i)
    tCoodChatBubbleLevels[static_cast<int>(i) + 1] = msg.tCoodChatBubbleLevels[i];
  nCoodChatEmojiLevel = msg.nCoodChatEmojiLevel;
  nCoodChatEmojiGroupData = msg.nCoodChatEmojiGroupData;
  // Comes last because the flags are computed from the levels stored above.
  SetCoolChatRedList();
}

// Joins the server's levels with the effect table by position, adds the price of the next level,
// sorts the result for display and rebuilds the entrance flags. The table index has to exist
// first, as both the rows and the costs are read from it.
void CoolChatData::SetLoginEffectData(const SCLoginEffectInfo& msg) {
  if (!consumes_indexed_) InitConsumesIdList();
  nEffectWearIndex = msg.nEffectWearIndex;
  loginEffectInfo.clear();
  const std::vector<LoginEffectRow> none;
  const std::vector<LoginEffectRow>& rows = login_effect_cfg_ ? login_effect_cfg_->EffectList : none;
  // Stops at the shorter of the two lists, so a level without a table row, or a row without a
  // level, gives no entry.
  for (size_t i = 0; i < msg.tEffectLevelList.size() && i < rows.size(); ++i) {
    LoginEffectEntry e;
    e.row = rows[i];
    e.curLv = msg.tEffectLevelList[i];
    e.isMaxLv = e.row.maxLevel <= e.curLv;
    // Capped at the top level so that the key always names a level within the range. With type 3,
    // level 4 and maximum 10 the key is 3005; at level 10 it stays 3010, which leaves the last
    // level's cost in the entry.
    const int level = std::min(e.curLv + 1, e.row.maxLevel);
    auto it = nLoginEffectLvCfg.find(kLevelKey * e.row.effectType + level);
    // Only the first cost item is kept. Without a matching level row, consumes stays empty and the
    // entry can never turn red.
    if (it != nLoginEffectLvCfg.end() && !it->second->consumes.empty()) {
      const LoginEffectCost& c = it->second->consumes.front();
      e.consumes = ConsumeEntry{c.type, c.id, c.count, {}};
    }
    loginEffectInfo.push_back(std::move(e));
  }
  const int worn = *nEffectWearIndex;
  // Order: the worn effect, then higher levels, then lower types. With type 2 worn and levels 3,
  // 1, 3 for types 1, 2, 3 the list becomes 2, 1, 3. A worn index of 0 puts no entry in front. A
  // position in this list is therefore not an effect type.
  std::stable_sort(loginEffectInfo.begin(), loginEffectInfo.end(), [worn](const LoginEffectEntry& a, const LoginEffectEntry& b) {
    const bool aw = worn > 0 && a.row.effectType == worn, bw = worn > 0 && b.row.effectType == worn;
    if (aw != bw) return aw;
    if (a.curLv != b.curLv) return a.curLv > b.curLv;
    return a.row.effectType < b.row.effectType;
  });
  ResetLEConsumesIdList();
}

// Rebuilds the map from cost item to effect and the entrance flags out of loginEffectInfo and the
// current bag. When two effects cost the same item both get a flag here, but the map keeps the
// later one, so a bag change updates just that one.
void CoolChatData::ResetLEConsumesIdList() {
  // Replaces the map with an empty one even when there are no effects; from then on CheckRemindNum
  // acts on item changes.
  nDLTXConsIdList.emplace();
  nLoginEffectRedList.clear();
  for (const LoginEffectEntry& e : loginEffectInfo) {
    // Effects at the top level, or without a known cost, get no flag at all, which GetRedByIndex
    // reads as off.
    if (e.isMaxLv || !e.consumes) continue;
    (*nDLTXConsIdList)[e.consumes->id] = {e.row.effectType, e.consumes->count};
    nLoginEffectRedList[e.row.effectType] = BagCount(e.consumes->id) >= e.consumes->count;
  }
}

// ---- head frames and bubbles

const std::vector<CoolChatEntry>& CoolChatData::getHeadIconConfig() {
  return CoolChatConfig ? CoolChatConfig->HeadIconConfig : NoRows();
}
const std::vector<CoolChatEntry>& CoolChatData::getBubbleConfig() {
  return CoolChatConfig ? CoolChatConfig->BubbleConfig : NoRows();
}
const CoolChatEntry* CoolChatData::getHeadIconConfigByIndex(int row) { return RowOf(getHeadIconConfig(), row); }
const CoolChatEntry* CoolChatData::getBubbleConfigByIndex(int row) { return RowOf(getBubbleConfig(), row); }
int CoolChatData::getHeadIconLevel(int row) const { return LevelOf(tCoodChatHeadLevels, row); }
int CoolChatData::getBubbleLevel(int row) const { return LevelOf(tCoodChatBubbleLevels, row); }
CoolChatAttrList CoolChatData::getHeadIconAttr(int row, int level) { return AttrOf(getHeadIconConfigByIndex(row), level); }
CoolChatAttrList CoolChatData::getBubbleAttr(int row, int level) { return AttrOf(getBubbleConfigByIndex(row), level); }
const ConsumeList* CoolChatData::getHeadIconLevelCost(int row, int level) {
  return CostOf(getHeadIconConfigByIndex(row), level);
}
const ConsumeList* CoolChatData::getBubbleLevelCost(int row, int level) { return CostOf(getBubbleConfigByIndex(row), level); }
// The top level is the number of attribute entries, not of cost entries; the emoji level below is
// counted by its costs instead.
int CoolChatData::getHeadIconMaxLevel(int row) {
  const CoolChatEntry* r = getHeadIconConfigByIndex(row);
  return r ? static_cast<int>(r->attr.size()) : 0;
}
int CoolChatData::getBubbleMaxLevel(int row) {
  const CoolChatEntry* r = getBubbleConfigByIndex(row);
  return r ? static_cast<int>(r->attr.size()) : 0;
}
int CoolChatData::getHeadIconActiveType(int row) {
  const CoolChatEntry* r = getHeadIconConfigByIndex(row);
  return r ? r->activeType : 0;
}
int CoolChatData::getBubbleActiveType(int row) {
  const CoolChatEntry* r = getBubbleConfigByIndex(row);
  return r ? r->activeType : 0;
}

// Formats a level and the one after it for the role's job. With 10 attribute entries, level 9
// fills both halves, while level 10 fails the test 11 <= 10 and leaves next empty, which tells the
// caller that the top is reached.
AttrShowPair CoolChatData::RowAttrShow(const CoolChatEntry* row, int level) const {
  AttrShowPair out;
  if (!row) return out;
  const int64_t job = CoolChatDataRoleAttr(OBJ_ATTR::ACTOR_TRANFER_JOB);
  const auto [cur, next] = CoolChatLevelAttrs(*row, level);
  out.cur = RoleAttrFormat::FormatRoleAttrStr(cur, job);
  if (level + 1 <= static_cast<int>(row->attr.size())) out.next = RoleAttrFormat::FormatRoleAttrStr(next, job);
  return out;
}

AttrShowPair CoolChatData::getHeadIconAttrShow(int row, int level) const {
  return RowAttrShow(getHeadIconConfigByIndex(row), level);
}
AttrShowPair CoolChatData::getBubbleAttrShow(int row, int level) const {
  return RowAttrShow(getBubbleConfigByIndex(row), level);
}

// ---- emoji

int CoolChatData::getEmojiGroupActiveValue(int group) const {
  if (group < 1 || group > 32) return 0;
  return static_cast<int>((nCoodChatEmojiGroupData >> (group - 1)) & 1u);
}

const std::vector<EmojiGroup>& CoolChatData::getEmojiConfigGroup() {
  static const std::vector<EmojiGroup> none;
  return CoolChatConfig ? CoolChatConfig->EmojiConfig.Group : none;
}

const EmojiGroup* CoolChatData::getEmojiConfigGroupByIndex(int group) { return Nth(getEmojiConfigGroup(), group); }

int CoolChatData::getEmojiConfigGroupCol() {
  const EmojiGroup* first = getEmojiConfigGroupByIndex(1);
  return first ? static_cast<int>(first->emojiIds.size()) : 0;
}

// The group comes from the id itself: emoji 2003 is looked up in group 2. An unknown group and an
// emoji missing from its group both give scale 1.
double CoolChatData::getEmojiScale(int emoji_id) {
  const EmojiGroup* g = getEmojiConfigGroupByIndex(getEmojiInGroup(emoji_id));
  if (!g) return 1;
  auto it = g->emojiIds.find(emoji_id);
  return it == g->emojiIds.end() ? 1 : it->second;
}

CoolChatAttrList CoolChatData::getEmojiAttr(int level) {
  const CoolChatAttrList* a = CoolChatConfig ? Nth(CoolChatConfig->EmojiConfig.attr, level) : nullptr;
  return a ? *a : CoolChatAttrList{};
}

const ConsumeList* CoolChatData::getEmojiLevelCost(int level) {
  return CoolChatConfig ? Nth(CoolChatConfig->EmojiConfig.consumes, level) : nullptr;
}

int CoolChatData::getEmojiMaxLevel() {
  return CoolChatConfig ? static_cast<int>(CoolChatConfig->EmojiConfig.consumes.size()) : 0;
}

// At level 0 just the next half is filled, with level 1; at the top just the current half.
AttrShowPair CoolChatData::getEmojiAttrShow(int level) const {
  AttrShowPair out;
  const int64_t job = CoolChatDataRoleAttr(OBJ_ATTR::ACTOR_TRANFER_JOB);
  if (level > 0) out.cur = RoleAttrFormat::FormatRoleAttrStr(getEmojiAttr(level), job);
  if (level + 1 <= getEmojiMaxLevel()) out.next = RoleAttrFormat::FormatRoleAttrStr(getEmojiAttr(level + 1), job);
  return out;
}

// ---- entrance effects

int CoolChatData::GetLoginEffectIdByIndex(int effect_type) {
  if (!LoginEffectConfig) return 0;
  const LoginEffectRow* r = Nth(LoginEffectConfig->EffectList, effect_type);
  return r ? r->effectId : 0;
}

// Searches the loaded table directly, not the member index, so it works without an instance and
// before any message. Type 2 at level 3 is found under key 2003; a key that is not there gives an
// empty list.
std::vector<AttrEntryF> CoolChatData::getDLTXAttr(int effect_type, int level) {
  if (!LoginEffectConfig) return {};
  for (const LoginEffectLevelRow& r : LoginEffectConfig->LevelConfig)
    if (r.index == kLevelKey * effect_type + level) {
      std::vector<AttrEntryF> out;
      for (const LoginEffectAttr& a : r.attr) out.push_back(AttrEntryF{a.type, a.value, {}});
      return out;
    }
  return {};
}

AttrShowPair CoolChatData::getDLTXAttrShow(int position) const {
  AttrShowPair out;
  const LoginEffectEntry* e = Nth(loginEffectInfo, position);
  if (!e) return out;
  const int64_t job = CoolChatDataRoleAttr(OBJ_ATTR::ACTOR_TRANFER_JOB);
  const int type = e->row.effectType;
  // An effect not yet owned has no level row of its own, so level 1's attributes are shown with
  // their values set to zero.
  out.cur = RoleAttrFormat::FormatRoleAttrStr(
      e->curLv <= 0 ? RoleAttrFormat::SetZeroAttrList(getDLTXAttr(type, 1)) : getDLTXAttr(type, e->curLv), job);
  if (e->curLv + 1 <= e->row.maxLevel) out.next = RoleAttrFormat::FormatRoleAttrStr(getDLTXAttr(type, e->curLv + 1), job);
  return out;
}

// ---- red dots

int CoolChatData::CountOn(const std::map<int, bool>& flags) {
  for (const auto& [k, on] : flags)
    if (on) return 1;
  return 0;
}

int CoolChatData::GetRemindNum(const std::string& remind_name) {
  if (remind_name == RemindName::CoolChatHeadIcon) return CountOn(nHeadRedList);
  if (remind_name == RemindName::CoolChatBuddle) return CountOn(nBuddleRedList);
  if (remind_name == RemindName::CoolChatDLTX) {
    // The entrance flags are rebuilt before they are counted, so this query also changes state.
    // Head frames and bubbles are answered from their cached flags.
    ResetLEConsumesIdList();
    return CountOn(nLoginEffectRedList);
  }
  return 0;
}

bool CoolChatData::GetRedByIndex(int kind, int n) const {
  // Any kind other than 1 and 2 picks the entrance flags here; the range test on the next line
  // then rejects everything but 3.
  const std::map<int, bool>& flags = kind == 1 ? nHeadRedList : kind == 2 ? nBuddleRedList : nLoginEffectRedList;
  if (kind < 1 || kind > 3) return false;
  auto it = flags.find(n);
  return it != flags.end() && it->second;
}

// Works from the current level and bag and stores nothing. SetCoolChatRedList and CheckRemindNum
// write its result into the flags that GetRedByIndex reads.
bool CoolChatData::GetCoolChatRedByIndex(int kind, int row) const {
  const CoolChatEntry* r = kind == 1 ? getHeadIconConfigByIndex(row) : getBubbleConfigByIndex(row);
  if (!r) return false;
  return CoolChatEntryRemind(*r, kind == 1 ? getHeadIconLevel(row) : getBubbleLevel(row), BagCount);
}

void CoolChatData::SetCoolChatRedList() {
  for (size_t i = 1; i <= getHeadIconConfig().size(); ++i)
    nHeadRedList[static_cast<int>(i)] = GetCoolChatRedByIndex(1, static_cast<int>(i));
  for (size_t i = 1; i <= getBubbleConfig().size(); ++i)
    nBuddleRedList[static_cast<int>(i)] = GetCoolChatRedByIndex(2, static_cast<int>(i));
  // The flags are stored even without a reminder manager. When there is one it is told last,
  // because DoRemind leads back to GetRemindNum, which reads them.
  if (!RemindManager::Instance) return;
  RemindManager::Instance->DoRemind(RemindName::CoolChatHeadIcon);
  RemindManager::Instance->DoRemind(RemindName::CoolChatBuddle);
}

void CoolChatData::CheckRemindNum(int /*change_type*/, std::optional<int> item_id) {
  // Until ResetLEConsumesIdList has run once, every item change is dropped here, those for head
  // frames and bubbles included. A change that names no item is dropped as well.
  if (!nDLTXConsIdList || !item_id) return;
  if (!consumes_indexed_) InitConsumesIdList();
  // The three lookups are independent, since one item may pay for a head frame, a bubble and an
  // entrance effect. Only the reminders whose item matched are raised.
  if (auto it = nConsHeadIdList.find(*item_id); it != nConsHeadIdList.end()) {
    nHeadRedList[it->second] = GetCoolChatRedByIndex(1, it->second);
    if (RemindManager::Instance) RemindManager::Instance->DoRemind(RemindName::CoolChatHeadIcon);
  }
  if (auto it = nConsBuddleIdList.find(*item_id); it != nConsBuddleIdList.end()) {
    nBuddleRedList[it->second] = GetCoolChatRedByIndex(2, it->second);
    if (RemindManager::Instance) RemindManager::Instance->DoRemind(RemindName::CoolChatBuddle);
  }
  if (auto it = nDLTXConsIdList->find(*item_id); it != nDLTXConsIdList->end()) {
    nLoginEffectRedList[it->second.index] = BagCount(*item_id) >= it->second.count;
    if (RemindManager::Instance) RemindManager::Instance->DoRemind(RemindName::CoolChatDLTX);
  }
}

// ---- banners

void CoolChatData::SaveLoginEffectInfo(const LoginEffectInfo& record) {
  LoginEffectInfoList.push_back(record);
  // With the HUD closed or no timer service the record just stays in the queue, and no delay is
  // started for it.
  if (!hud.IsOpen || !hud.IsOpen() || !GlobalTimerQuest::Instance) return;
  // Finished timers are removed on each call, so the list does not grow with every banner.
  std::erase_if(show_timers_, [](const ScopedQuest& q) { return !q.pending(); });
  show_timers_.emplace_back(GlobalTimerQuest::AddDelayTimer(
      [] {
        // Tested again when the delay ends, because the HUD may have withdrawn its function in the
        // meantime. The lambda captures nothing, as hud is static.
        if (hud.ShowLoginEffect) hud.ShowLoginEffect();
      },
      kShowDelay));
}

std::optional<LoginEffectInfo> CoolChatData::GaveLoginEffectInfo() {
  if (LoginEffectInfoList.empty()) return std::nullopt;
  LoginEffectInfo r = std::move(LoginEffectInfoList.front());
  LoginEffectInfoList.pop_front();
  return r;
}

// ---- items

std::optional<CoolChatAttrList> CoolChatData::GetHeadIconAndBubbleAttr(int item_id) {
  for (const std::vector<CoolChatEntry>* rows : {&getHeadIconConfig(), &getBubbleConfig()}) {
    std::optional<int> found;
    for (size_t i = 0; i < rows->size(); ++i) {
      const ConsumeList* c = Nth((*rows)[i].consumes, 1);
      // The loop runs on after a match, so the last row wins, as in InitConsumesIdList: if rows 2
      // and 5 share the item, row 5 answers.
      if (c && !c->empty() && c->front().id == item_id) found = static_cast<int>(i) + 1;
    }
    if (found) return AttrOf(RowOf(*rows, *found), 1);
  }
  return std::nullopt;
}
