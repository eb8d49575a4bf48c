#include "game/military_turntable/military_turntable_data.h"

#include <algorithm>

#include "config/text/text_tables.h"
#include "runtime/models/role_data.h"

MilitaryTurntableData::MilitaryTurntableData()
    : Singleton(this, "[MilitaryTurntableData] attempt to create singleton twice!") {}

std::vector<TurntableLibRow> MilitaryTurntableData::GetTurnTableReward() {
  std::vector<TurntableLibRow> out;
  const BattleTurntableTable* cfg = GetConfig();
  if (!cfg || cfg->personal.lib.empty()) return out;
  const int64_t sex = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_SEX) : 0;
  const int64_t job = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_PROF) : 0;
  for (const TurntableLibRow& row : cfg->personal.lib.front()) {
    const bool sex_fits = !row.sex || *row.sex == 0 || *row.sex == sex;
    const bool job_fits = !row.job || *row.job == 0 || *row.job == job;
    if (sex_fits && job_fits) out.push_back(row);
  }
  return out;
}

const std::vector<TurntableQuestRow>* MilitaryTurntableData::GetMilitaryTaskConfig() {
  const BattleTurntableTable* cfg = GetConfig();
  return cfg ? &cfg->questTarget : nullptr;
}

const std::vector<TurntableDrawRow>* MilitaryTurntableData::GetTotalGiftConfig() {
  const BattleTurntableTable* cfg = GetConfig();
  return cfg ? &cfg->drawAwards : nullptr;
}

int64_t MilitaryTurntableData::GetOnceTurnConsume() {
  const BattleTurntableTable* cfg = GetConfig();
  return cfg ? cfg->onceMilitaryVal : 0;
}

int32_t MilitaryTurntableData::GetDailyTurnTimes() {
  const BattleTurntableTable* cfg = GetConfig();
  return cfg ? cfg->maxCnt : 0;
}

void MilitaryTurntableData::SetMilitaryInfo(const SCMilitaryTurntableInfo& msg) {
  has_state = true;
  nRemineTimes = GetDailyTurnTimes() - std::max(0, msg.nTurnTimes.value_or(0));
  nTotalTimes = msg.nTotalTimes.value_or(0);
  nMilitaryPoints = msg.nMilitaryPoints.value_or(0);
  tMilitaryTaskList = msg.tMilitaryTaskList.value_or(std::vector<MsgMilitaryTurntableTask>{});
  RebuildTaskRows();
  tTotalGiftList = msg.tTotalGiftList.value_or(std::vector<MsgMilitaryTurntableGift>{});
  RebuildGiftRows();
  tRewardList = msg.tRewardList.value_or(std::vector<MsgMilitaryTurntableReward>{});
}

void MilitaryTurntableData::RebuildTaskRows() {
  tSortMilitaryTaskList.clear();
  const std::vector<TurntableQuestRow>* quests = GetMilitaryTaskConfig();
  const std::vector<std::string> texts =
      Language::Instance ? Language::Instance->List("MilitaryTurntable", "TaskList") : std::vector<std::string>{};
  const size_t rows = quests ? std::min(tMilitaryTaskList.size(), quests->size()) : 0;
  for (size_t k = 0; k < rows; ++k) {
    const TurntableQuestRow& quest = (*quests)[k];
    MilitaryTurntableTaskRow row;
    row.nCurFinish = tMilitaryTaskList[k].nCurFinish;
    row.nStatus = tMilitaryTaskList[k].nStatus;
    if (!quest.awards.empty()) row.tReward = quest.awards.front();
    row.nTargetVal = quest.questVal;
    if (k < texts.size()) row.sDesc = texts[k];
    tSortMilitaryTaskList.push_back(std::move(row));
  }
}

void MilitaryTurntableData::RebuildGiftRows() {
  tSortGitList.clear();
  const std::vector<TurntableDrawRow>* gifts = GetTotalGiftConfig();
  if (!gifts) return;
  for (size_t k = 0; k < gifts->size(); ++k) {
    MilitaryTurntableGift row;
    row.count = (*gifts)[k].count;
    row.awards = (*gifts)[k].awards;
    row.index = static_cast<int32_t>(k) + 1;
    row.status = k < tTotalGiftList.size() ? tTotalGiftList[k].nFlag : 0;
    tSortGitList.push_back(std::move(row));
  }
}
