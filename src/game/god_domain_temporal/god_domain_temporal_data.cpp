/*
 * Keeps the last state of each event and answers queries from it and from the config tables.
 * GodViewCfg maps a view name to an index and a typed send function, and the lookups here go
 * through that mapping. SetGodInfoData derives the display rows once, when a message arrives, so
 * readers get finished lists.
 */
#include "game/god_domain_temporal/god_domain_temporal_data.h"

#include "base/log.h"
#include "runtime/net/protocol_pool.h"

namespace {

template <class Req>
void SendReq(int32_t opType, int32_t index) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<Req>();
  req.opType = opType;
  req.index = index;
  req.EncodeAndSend();
}

ContributionState StateOf(const GodDomainStateFields& msg) {
  ContributionState s;
  // Only 1 counts as open; a value such as 2 becomes false.
  s.isOpen = msg.isOpen == 1;
  s.taskList = msg.taskList;
  s.rankList = msg.rankList;
  s.mineGx = msg.mineGx;
  s.getFlagValue = msg.getFlagValue;
  return s;
}

// The table getters return references, so their fallback must outlive the call. Replacing one of
// these with a temporary in the conditional would leave the caller with a dangling reference.
const std::vector<ContributionTask> kNoTasks;
const std::vector<std::string> kNoTexts;
const std::vector<AwardList> kNoRanks;
const AwardList kNoAwards;
const std::vector<ContributionStep> kNoSteps;

}  // namespace

// The rows are built on the first call and live until the program ends, so pointers from
// GodViewCfgOf can be kept.
const std::vector<GodViewCfgRow>& GodViewCfg() {
  static const std::vector<GodViewCfgRow> rows = {
      {ViewName::GodDomainTemporalView, 1, &SendReq<CSGodFieldActReq>},
      {ViewName::GodDomainTemporalView2, 2, &SendReq<CSMythEraReq>},
  };
  return rows;
}

const GodViewCfgRow* GodViewCfgOf(const std::string& view_name) {
  for (const GodViewCfgRow& row : GodViewCfg())
    if (view_name == row.view_name) return &row;
  return nullptr;
}

void GodDomainTemporalData::SetGodInfoData(const GodDomainStateFields& msg, const std::string& view_name) {
  const GodViewCfgRow* row = GodViewCfgOf(view_name);
  if (!row) {
    DebugLog("[GodDomainTemporalData] state of ", view_name, " dropped: no event has that view");
    return;
  }
  GodInfoData record;
  record.msg = msg;
  const ContributionTable* table = row->Table();
  // If the table is not there yet, an open message is still stored, but with empty rows; they are
  // derived only when another message arrives.
  if (msg.isOpen == 1 && table) {
    ContributionRows rows = BuildContributionRows(*table, StateOf(msg), msg.mineGx);
    record.taskList = std::move(rows.taskList);
    record.rankList = std::move(rows.rankList);
    record.gxAwardList = std::move(rows.gxAwardList);
  }
  GodInfoDataList[view_name] = std::move(record);
}

bool GodDomainTemporalData::IsOpen(const std::string& view_name) const {
  auto it = GodInfoDataList.find(view_name);
  return it != GodInfoDataList.end() && it->second.msg.isOpen == 1;
}

// The pointer leads into the map. A later message for the same view name assigns into that entry,
// so the address holds but the lists behind it are replaced; do not keep pointers to single rows.
const GodInfoData* GodDomainTemporalData::GetGodInfoDataByViewName(const std::string& view_name) const {
  auto it = GodInfoDataList.find(view_name);
  return it == GodInfoDataList.end() ? nullptr : &it->second;
}

int GodDomainTemporalData::GetCanGetTaskNum() const {
  // The optionals own the converted states while the pointers to them are in use. Index 1 fills
  // slot 0 and index 2 slot 1; an event without a record is passed as null.
  std::optional<ContributionState> states[2];
  for (const GodViewCfgRow& row : GodViewCfg())
    if (const GodInfoData* record = GetGodInfoDataByViewName(row.view_name); record && row.index >= 1 && row.index <= 2)
      states[row.index - 1] = StateOf(record->msg);
  return GodDomainRemindNum(states[0] ? &*states[0] : nullptr, states[1] ? &*states[1] : nullptr);
}

const ContributionTable* GodDomainTemporalData::TableOf(const std::string& view_name) const {
  const GodViewCfgRow* row = GodViewCfgOf(view_name);
  return row ? row->Table() : nullptr;
}

const std::vector<ContributionTask>& GodDomainTemporalData::GetTaskList(const std::string& view_name) const {
  const ContributionTable* t = TableOf(view_name);
  return t ? t->TaskList : kNoTasks;
}

const std::vector<std::string>& GodDomainTemporalData::GetTaskDescList(const std::string& view_name) const {
  const ContributionTable* t = TableOf(view_name);
  return t ? t->TaskDesc : kNoTexts;
}

const std::vector<AwardList>& GodDomainTemporalData::GetRankAwards(const std::string& view_name) const {
  const ContributionTable* t = TableOf(view_name);
  return t ? t->RankAwards : kNoRanks;
}

int GodDomainTemporalData::GetRankAwardsNum(const std::string& view_name) const {
  return static_cast<int>(GetRankAwards(view_name).size());
}

const AwardList& GodDomainTemporalData::GetRankAwardsByRank(int rank, const std::string& view_name) const {
  const std::vector<AwardList>& ranks = GetRankAwards(view_name);
  // Ranks count from 1: with 10 ranks, rank 1 reads element 0, while 0 and 11 give the empty list.
  if (rank < 1 || rank > static_cast<int>(ranks.size())) return kNoAwards;
  return ranks[static_cast<size_t>(rank - 1)];
}

const std::vector<ContributionStep>& GodDomainTemporalData::GetGxAwardList(const std::string& view_name) const {
  const ContributionTable* t = TableOf(view_name);
  return t ? t->GxAwardList : kNoSteps;
}
