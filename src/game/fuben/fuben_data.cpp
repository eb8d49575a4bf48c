/*
 * Holds the state of the current dungeon and answers lookups in the dungeon tables. An entry
 * message fills the id, name and time, the scene logic gives the type, and type and id together
 * pick the row from the map that FubenCfg builds; InitFubenInfo undoes all this and also runs at
 * construction. Time left is never ticked down but worked out from the server clock at each call.
 * The side panel's record, the team lookups and the tower-defence lists stand apart from that
 * reset.
 */
#include "game/fuben/fuben_data.h"

#include "config/server/fuben_cfg_tables.h"
#include "game/common/alert.h"
#include "game/scene/scene_logic.h"
#include "game/time/time_ctrl.h"
#include "runtime/models/role_data.h"
#include "runtime/models/scene.h"
#include "runtime/ui/ui_instance_mgr.h"

FubenData::FubenData() : Singleton(this, "[FubenData]:Attempt to create singleton twice!") { InitFubenInfo(); }

FubenData::~FubenData() {
  if (task_alert_) task_alert_->DeleteMe();
  task_alert_.reset();
  ys_battle_info.reset();
  myTeamFuben_list.reset();
  ClearBattleBossInfo();
}

// Builds a new map of copied rows at each call, so hold the result while reading it. A table that
// is not loaded adds no key at all, which is why callers use find.
std::map<int, std::vector<FubenCfgRow>> FubenData::FubenCfg() {
  std::map<int, std::vector<FubenCfgRow>> m;
  {
    auto task_row = [](const FubenTaskRow& r) {
      FubenCfgRow row;
      row.fubenId = r.fubenId;
      row.award = r.award;
      row.Number = r.Number;
      if (r.doubleConsume) row.doubleConsume = r.doubleConsume->count;
      return row;
    };
    if (GameFubenCfg)
      for (const FubenTaskRow& r : GameFubenCfg->fubenList) m[FubenType::PersonalBoss].push_back(task_row(r));
    if (FubenAwardCfg)
      for (const FubenTaskRow& r : *FubenAwardCfg) m[FubenType::Material].push_back(task_row(r));
    if (challenge_fuben_cfg) {
      FubenCfgRow row;
      row.fubenId = challenge_fuben_cfg->fubenId;
      row.awardItemId = challenge_fuben_cfg->awardItemId;
      for (const ChallengeRound& r : challenge_fuben_cfg->RoundList) row.RoundList.emplace_back(r.monsterCount, r.awardItemCount);
      m[FubenType::Strength].push_back(std::move(row));
    }
    if (TafangFubenCfg) {
      FubenCfgRow row;
      row.fubenId = TafangFubenCfg->fubenId;
      row.totalExp = TafangFubenCfg->totalExp;
      row.finishTime = TafangFubenCfg->finishTime;
      m[FubenType::Tafang].push_back(std::move(row));
    }
  }
  return m;
}

void FubenData::InitFubenInfo() {
  fuben_type = -1;
  fuben_id = 0;
  fuben_name.clear();
  // With the set time at 0, GetFubenLeftTime gives -1 minus the whole server time, so a test for
  // time left above 0 fails after a reset.
  fuben_left_time = -1;
  fuben_set_time = 0;
  is_finish = false;
  cur_monster_num = 0;
  fuben_cfg.reset();
  fuben_other_info.clear();
  total_award_data.reset();
  remain_time = 0;
  // A challenge dungeon's leave that still waits belongs to the dungeon left; so does its clock.
  strength_leave_.Reset();
  if (UiInstanceMgr::Instance) UiInstanceMgr::Instance->RemoveCountdownView(kCornerCountdown);
  ClearBattleBossInfo();
}

void FubenData::SetFubenInfo(const SCEnterFubenInit& msg) {
  fuben_id = msg.fuben_id;
  fuben_name = msg.fuben_name;
  fuben_left_time = msg.fuben_left_time;
  fuben_set_time = TimeCtrl::GetServerTime();
  is_finish = false;
  for (const auto& [key, value] : msg.fuben_info) fuben_other_info[key] = value;
  // The type comes from the scene, not the message, so the dungeon's scene logic must already be
  // in place. It has to be set before the row lookup and the countdown test below.
  fuben_type = GetSceneLogic().GetFubenType();
  const auto cfg = FubenCfg();
  if (auto it = cfg.find(fuben_type); it != cfg.end())
    for (const FubenCfgRow& row : it->second)
      if (row.fubenId == fuben_id) {
        // Copied, because the map it comes from ends with this method. The first row with the id
        // wins.
        fuben_cfg = row;
        break;
      }
  // The cast drops the fraction: 0.6 seconds left becomes 0 and starts no countdown.
  const int left = static_cast<int>(GetFubenLeftTime());
  if (fuben_type == FubenType::Strength && left > 0) ShowStrengthCornerCountdown(left);
}

// Moves the id and the count only; the type and the configuration row stay as SetFubenInfo left
// them.
void FubenData::SetFubenMonsterNum(const SCFubenMonsterNum& msg) {
  fuben_id = msg.fuben_id;
  cur_monster_num = msg.cur_monster_num;
}

void FubenData::SetKillMonsterNum(int count) { fuben_other_info["kill_monster_num"] = LooseValue(count); }

void FubenData::SetCumulativeExp(double exp) { fuben_other_info["cumulative_exp"] = LooseValue(exp); }

// For example, 600 seconds received at server time 1000 leave 350 at 1250 and -100 at 1700.
double FubenData::GetFubenLeftTime() const { return fuben_left_time - (TimeCtrl::GetServerTime() - fuben_set_time); }

// killCount, flushCount and awardExp are not in the copy and start at 0.
std::shared_ptr<CommonLeftViewData> CommonLeftViewData::FromMessage(const MsgCommonLeftViewInfo& info, int64_t sc_time) {
  auto r = std::make_shared<CommonLeftViewData>();
  r->viewType = info.viewType;
  r->openState = info.openState;
  r->params = info.params;
  r->otherParam = info.otherParam;
  r->skillParam = info.skillParam;
  r->remainTime = info.remainTime;
  r->addImg = info.addImg;
  r->awardIndex = info.awardIndex;
  r->isShowGetAward = info.isShowGetAward;
  r->isShowFubenPass = info.isShowFubenPass;
  r->scTime = sc_time;
  return r;
}

const std::shared_ptr<CommonLeftViewData>& FubenData::GetCommonLeftViewData() {
  if (!common_left_view_data) common_left_view_data = std::make_shared<CommonLeftViewData>();
  return common_left_view_data;
}

bool FubenData::IsTeamFubenTeamCaptain() const {
  // A captainId of 0 means no captain; ruling it out first keeps it from matching a role id of 0.
  if (!myTeamFuben_list || myTeamFuben_list->captainId == 0 || !RoleData::Instance) return false;
  return myTeamFuben_list->captainId == RoleData::Instance->GetAttr(OBJ_ATTR::ENTITY_ID);
}

// An id that no row has gets the first row's price, as if none were given; of several rows with
// the id the last counts. The price is the first consume of the second entry in getAwardsType.
int FubenData::GetTeamFubenMultDrawNeedYB(std::optional<int> fuben_id) {
  if (!TeamFubenConfig || TeamFubenConfig->FubenList.empty()) return 0;
  const auto& list = TeamFubenConfig->FubenList;
  const TeamFubenRow* row = &list.front();
  if (fuben_id)
    for (const TeamFubenRow& r : list)
      if (r.fbid == *fuben_id) row = &r;
  if (row->getAwardsType.size() < 2 || row->getAwardsType[1].consumes.empty()) return 0;
  return row->getAwardsType[1].consumes.front().count;
}

const TeamFubenRow* FubenData::GetTeamFubenCfgByNpcId(int npc_id, int level) {
  if (!TeamFubenConfig) return nullptr;
  std::optional<int> hall;
  bool select_level = false;
  for (const TeamFubenHall& h : TeamFubenConfig->PrepareHall) {
    if (h.enterNpcId == npc_id) hall = h.index;
    // One hall with the choice turns level matching on for all halls. With the NPC at hall 2 and
    // level 3, the row must then have index 2 and fbLevel 3; otherwise the first row of hall 2 is
    // taken.
    if (h.showSeclect > 0) select_level = true;
  }
  if (!hall) return nullptr;
  for (const TeamFubenRow& r : TeamFubenConfig->FubenList)
    if (r.index == *hall && (!select_level || r.fbLevel == level)) return &r;
  return nullptr;
}

// Takes fresh copies, so using up entries leaves the table whole and each start begins with full
// lists. Without the table both lists become empty.
void FubenData::StartTafangScene() {
  tafang_guide_list = TafangFubenCfg ? TafangFubenCfg->guideList : std::vector<TafangGuideEntry>{};
  tafang_place_list = TafangFubenCfg ? TafangFubenCfg->placeList : std::vector<TafangPlace>{};
}
