/*
 * Answers three questions for the director gifts: which stages are bought, what a stage costs and
 * awards, and whether the entry to a gift's window may show. The bought state is held once, in
 * GodRichData's map of words by gift type; BreakShieldGiftData and KFMustBuyData keep no copy and
 * read it through GodRichData::Instance. Awards, prices and model pairs come from config tables
 * that may not be loaded, so lookups test the table before the row. Stages and tabs count from 1.
 * KFMustBuyData also keeps small per-role marks on the device for its first tip and its tab dots.
 */
#include "game/god_rich/god_rich_data.h"

#include <algorithm>

#include "base/bits.h"
#include "config/core/table_list.h"
#include "game/charge_first/charge_first_ctrl.h"
#include "game/common/function_icon_flag.h"
#include "game/common/res_path_anim.h"
#include "game/god_rich/break_shield_gift_data.h"
#include "game/god_rich/kf_must_buy_data.h"
#include "game/god_rich/kf_must_buy_view.h"
#include "game/login/agent_adapter.h"
#include "platform/device/platform_adapter.h"
#include "protocol/charge_msg.h"
#include "runtime/models/game_vo_manager.h"
#include "runtime/models/other_data.h"
#include "runtime/view/view_manager.h"
#include "config/core/config_global.h"
#include "game/mainui/mainui_task.h"
#include "platform/device/device_store.h"
#include "runtime/remind/remind_manager.h"

// ---- GodRichData ----

GodRichData::GodRichData() : Singleton(this, "[GodRichData]:Attempt to create singleton twice!") {}

// The loops below search these rows by tab, and IsOpen asks them in this order. A row holds the
// address of the table global, not of the table itself, so each lookup asks the global for its
// current table. A further luxury gift needs a row here and a matching kTabs.
const std::vector<GodRichData::GodRichCfgInfoRow>& GodRichData::GodRichCfgInfo() {
  static const std::vector<GodRichCfgInfoRow> rows = {{1, &GodLuxuryGiftCfg, DirectGiftType::GodLuxury},
                                                      {2, &GodLuxuryGiftCfg2, DirectGiftType::GodLuxury2}};
  return rows;
}

bool GodRichData::UpdateGiftInfo(int32_t nType, int64_t buy_state) {
  auto it = gift_info.find(nType);
  if (it == gift_info.end()) return false;
  it->second = buy_state;
  return true;
}

// The word is cut to its low 32 bits before the bit is picked, and the index is checked first, so
// an index outside 1 to bit::kWordBits gives nothing instead of a stray bit. With word 5 (binary
// 101), stages 1 and 3 read 1 and stage 2 reads 0.
std::optional<int> GodRichData::GetGiftFlag(int32_t type, int index) const {
  auto it = gift_info.find(type);
  if (it == gift_info.end() || index < 1 || index > bit::kWordBits) return std::nullopt;
  return bit::GetBitByIndex(static_cast<uint32_t>(it->second), index);
}

bool GodRichData::IsOpen() const {
  if (!ChargeFirstCtrl::Instance || ChargeFirstCtrl::Instance->GetData().GetChargeFlags() == 0) return false;
  // One unbought gift is enough. An empty flag does not equal 0, so a gift whose word has not
  // arrived cannot open the entry.
  for (const GodRichCfgInfoRow& row : GodRichCfgInfo())
    if (GetGiftFlag(row.type, 1) == 0) return true;
  return false;
}

const GodLuxuryGiftTable* GodRichData::GetGodRichCfg(int tab) const {
  for (const GodRichCfgInfoRow& row : GodRichCfgInfo())
    if (row.tab == tab) return row.cfg->get();
  return nullptr;
}

int32_t GodRichData::GetGodRichType(int tab) const {
  for (const GodRichCfgInfoRow& row : GodRichCfgInfo())
    if (row.tab == tab) return row.type;
  return 0;
}

// Points into the loaded table without copying, so the result must not be kept beyond that table's
// life. A loaded table without rows gives a pointer to an empty list, which is why callers test
// for null and for empty.
const std::vector<GodLuxuryGiftRow>* GodRichData::GetCFG(int tab) const {
  const GodLuxuryGiftTable* t = GetGodRichCfg(tab);
  return t ? &t->gift : nullptr;
}

// Uses the first row alone, in step with IsOpen and the window, which read stage 1 of the gift's
// flags.
AwardList GodRichData::GetGodRichAwardCfg(int tab) const {
  const std::vector<GodLuxuryGiftRow>* rows = GetCFG(tab);
  return rows && !rows->empty() ? rows->front().awards : AwardList{};
}

std::vector<int32_t> GodRichData::getRightFashionId(int tab) const {
  const GodLuxuryGiftTable* t = GetGodRichCfg(tab);
  return t ? t->rightFashionId : std::vector<int32_t>{};
}

std::vector<int32_t> GodRichData::getLeftFashionId(int tab) const {
  const GodLuxuryGiftTable* t = GetGodRichCfg(tab);
  return t ? t->leftFashionId : std::vector<int32_t>{};
}

ModelAnimate::PathFunc EffectToPath(int kind) {
  using R = std::pair<std::string, std::string>;
  // Fits a five-argument ResPath builder to the three-argument PathFunc by fixing the last two
  // arguments at 0 and false. The pointer is captured by value because the returned function
  // outlives this call.
  auto model = [](ResPath::ModelPathFunc fn) -> ModelAnimate::PathFunc {
    return [fn](int id, const std::string& action, int dir) {
      const AnimRes r = fn(id, action, dir, 0, false);
      return R{r.path, r.name};
    };
  };
  switch (kind) {
    case 1: return model(&ResPath::GetChibangBigAnimPath);
    case 2: return model(&ResPath::GetWuqiBigAnimPath);
    case 3: return model(&ResPath::GetMountAnimPath);
    // The effect builders take an id alone, so the action and direction are accepted to fit the
    // signature and then ignored.
    case 4:
      return [](int id, const std::string&, int) {
        const AnimRes r = ResPath::GetEffectUiAnimPath(id);
        return R{r.path, r.name};
      };
    case 5: return model(&ResPath::GetRoleBigAnimPath);
    case 6:
      return [](int id, const std::string&, int) {
        const AnimRes r = ResPath::GetEffectAnimPath(id);
        return R{r.path, r.name};
      };
    case 7: return model(&ResPath::GetMonsterBigAnimPath);
    default: return {};
  }
}

// ---- BreakShieldGiftData ----

BreakShieldGiftData::BreakShieldGiftData() : Singleton(this, "[BreakShieldGiftData]:Attempt to create singleton twice!") {}

int32_t BreakShieldGiftData::GetDirectType() const { return DirectGiftType::BreakShield; }

// An unloaded table counts as 0 stages, so the search in GetCurChargeState ends at once.
int BreakShieldGiftData::GetStageLong() const {
  return BreakShieldGiftCfg ? static_cast<int>(BreakShieldGiftCfg->gift.size()) : 0;
}

// True means for sale. A missing flag does not equal 0 and so reads as not for sale, unlike in
// KFMustBuyData::IsOpen, where a missing flag counts as unbought.
bool BreakShieldGiftData::GetCurChargeState(int index) const {
  return GodRichData::Instance && GodRichData::Instance->GetGiftFlag(GetDirectType(), index) == 0;
}

// Finds the lowest stage for sale; the bool tells a real find from the default stage 1. With three
// rows and word 1, stage 1 reads 1 and stage 2 reads 0, giving {2, true}; with word 7 nothing is
// for sale, giving {1, false}.
std::pair<int, bool> BreakShieldGiftData::GetCurChargeState() const {
  for (int stage = 1; stage <= GetStageLong(); ++stage)
    if (GetCurChargeState(stage)) return {stage, true};
  return {1, false};
}

AwardList BreakShieldGiftData::GetBreakShieldAwardCfg(std::optional<int> stage) const {
  // Without a stage the current one is used; when nothing is for sale that is stage 1, so the
  // first row's awards are still returned.
  const int s = stage.value_or(GetCurChargeState().first);
  const BreakShieldGiftRow* row = BreakShieldGiftCfg ? Nth(BreakShieldGiftCfg->gift, s) : nullptr;
  return row ? row->awards : AwardList{};
}

std::optional<int64_t> BreakShieldGiftData::GetBreakShieldRmb(int stage) const {
  const BreakShieldGiftRow* row = BreakShieldGiftCfg ? Nth(BreakShieldGiftCfg->gift, stage) : nullptr;
  if (!row) return std::nullopt;
  return row->payRmb;
}

std::vector<int32_t> BreakShieldGiftData::getRightFashionId(int stage) const {
  const BreakShieldGiftRow* row = BreakShieldGiftCfg ? Nth(BreakShieldGiftCfg->gift, stage) : nullptr;
  return row ? row->rightFashionId : std::vector<int32_t>{};
}

std::vector<int32_t> BreakShieldGiftData::getLeftFashionId(int stage) const {
  const BreakShieldGiftRow* row = BreakShieldGiftCfg ? Nth(BreakShieldGiftCfg->gift, stage) : nullptr;
  return row ? row->leftFashionId : std::vector<int32_t>{};
}

// An unbought stage is required first; after that either the server's icon bit or the configured
// limits open the entry. If the limits were level 50 and day 3, a level 60 role on day 2 would be
// refused, as both must be met. Missing role or server data counts as 0.
bool BreakShieldGiftData::IsOpen() const {
  if (!GetCurChargeState().second) return false;
  if (IsFunctionIconOpen(FunctionIconFlag::BreakShield)) return true;
  auto limit = Config.FunctionIconLimit.find(static_cast<int32_t>(FunctionIconFlag::BreakShield));
  if (limit == Config.FunctionIconLimit.end()) return false;
  const int64_t level = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) : 0;
  const int open_day = OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0;
  return level >= limit->second.level && open_day >= limit->second.openDay;
}

// ---- KFMustBuyData ----

KFMustBuyData::KFMustBuyData() : Singleton(this, "[KFMustBuyData]:Attempt to create singleton twice!") {}

int32_t KFMustBuyData::GetDirectType() const { return DirectGiftType::OpenGift; }

std::string KFMustBuyData::OpenFlagKey() {
  const AgentAdapter& agent = AgentAdapter::Get();
  // GetPlatName is a callable that may be unset, so it is tested before the call. The finished key
  // is what finds the stored flag again: a change to any part of it makes roles that have seen the
  // tip count as new.
  const std::string plat = agent.GetPlatName ? agent.GetPlatName() : "";
  const int64_t id = GameVoManager::Instance ? GameVoManager::Instance->GetMainRoleVo()[OBJ_ATTR::ENTITY_ID] : 0;
  return plat + "gmmust_open_flag" + std::to_string(id);
}

std::string KFMustBuyData::TabKey(int n) {
  const int64_t role = GameVoManager::Instance ? GameVoManager::Instance->GetUserVo().GetNowRole() : 0;
  if (role == 0) return "";
  return std::to_string(role) + "must_buy_tabbar" + std::to_string(n);
}

bool KFMustBuyData::FirstTipShown() {
  const ShareValue flag = PlatformAdapter::GetShareValueByKey(OpenFlagKey());
  const int64_t* set = std::get_if<int64_t>(&flag);
  return set && *set == 1;
}

int KFMustBuyData::GetStageCount() const {
  return OpenServerGiftCfg ? static_cast<int>(OpenServerGiftCfg->gift.size()) : 0;
}

// Asking has a side effect: with the icon bit on and the tip not yet shown, each call arms the tip
// again, before the stages are looked at.
bool KFMustBuyData::IsOpen() {
  const bool bit = IsFunctionIconOpen(FunctionIconFlag::GmGift);
  if (bit && !FirstTipShown()) ArmMustBuyFirstTip(kFirstTipDelay);
  if (!bit) return false;
  const GodRichData* gifts = GodRichData::Instance;
  for (int stage = 1; stage <= GetStageCount(); ++stage) {
    const std::optional<int> flag = gifts ? gifts->GetGiftFlag(GetDirectType(), stage) : std::nullopt;
    // A missing flag differs from 1, so the entry shows before the word arrives. With three rows
    // and word 7 each flag is 1 and the result is false; with no rows the loop does not run and
    // the result is false too.
    if (flag != 1) return true;
  }
  return false;
}

int KFMustBuyData::GetChargeState(int index) const {
  const std::optional<int> flag =
      GodRichData::Instance ? GodRichData::Instance->GetGiftFlag(GetDirectType(), index) : std::nullopt;
  // Reading a missing flag as bought keeps the window from offering a purchase before the server
  // has told the state.
  return flag.value_or(1);
}

// The fallback to row 1 serves the awards. GetMustBuyRmb has no such fallback, so an index without
// a row never takes row 1's price.
const BreakShieldGiftRow* KFMustBuyData::GetCurCfg(int index) const {
  if (!OpenServerGiftCfg) return nullptr;
  if (const BreakShieldGiftRow* row = Nth(OpenServerGiftCfg->gift, index)) return row;
  return Nth(OpenServerGiftCfg->gift, 1);
}

std::optional<int64_t> KFMustBuyData::GetMustBuyRmb(int index) const {
  const BreakShieldGiftRow* row = OpenServerGiftCfg ? Nth(OpenServerGiftCfg->gift, index) : nullptr;
  if (!row) return std::nullopt;
  return row->payRmb;
}

std::vector<int32_t> KFMustBuyData::GetRightFashionId(int index) const {
  const BreakShieldGiftRow* row = OpenServerGiftCfg ? Nth(OpenServerGiftCfg->gift, index) : nullptr;
  return row ? row->rightFashionId : std::vector<int32_t>{};
}

// Writes to the store only when the mark is not there yet. red_list is left as it was until the
// next GetMustBuyRed.
void KFMustBuyData::IsClickTabbar(int index) {
  const std::string key = TabKey(index);
  if (key.empty() || !DeviceStore::Instance) return;
  if (DeviceStore::Instance->GetData(key) == std::optional<std::string>("1")) return;
  DeviceStore::Instance->SetData(key, "1");
}

// Clearing first means that without a role GetRedList gives 0 for each tab. With a role and only
// tab 2 seen the list becomes 1, 0, 1; without a device store each tab gets 1.
void KFMustBuyData::GetMustBuyRed() {
  red_list.clear();
  if (TabKey(1).empty()) return;
  for (int i = 1; i <= kTabs; ++i) {
    const std::optional<std::string> seen = DeviceStore::Instance ? DeviceStore::Instance->GetData(TabKey(i)) : std::nullopt;
    red_list.push_back(seen == std::optional<std::string>("1") ? 0 : 1);
  }
}

int KFMustBuyData::GetRedList(int i) const {
  // Index 0 has to be refused before the subtraction: it would pass the size test and then wrap to
  // a huge index.
  return i >= 1 && static_cast<size_t>(i) <= red_list.size() ? red_list[static_cast<size_t>(i - 1)] : 0;
}

void KFMustBuyData::SetIsFirstLogin(int state) {
  // Stored before the reminder runs, so whatever reads GetIsFirstLogin in answer gets the new
  // state.
  isLogin = state;
  if (RemindManager::Instance) RemindManager::Instance->DoRemind("KFMustBuyOutSide");
}

std::optional<int> KFMustBuyData::GetCurMainTaskId() const {
  const MainuiTask* task = MainuiTask::Instance;
  const TaskList* list = task ? task->GetTaskList() : nullptr;
  if (!list) return std::nullopt;
  // Emptiness is tested before front(), which needs an element. A null first entry also reads as
  // 0.
  if (list->empty() || !list->front()) return 0;
  return list->front()->task_id;
}
