// FubenData's activity rankings: the rankings the server pushes, the threshold and reward rows
// built from configuration, the mapping of a side-panel view type to its ranking view, and the
// rewards of a place.
#include <algorithm>

#include "config/server/all_round_tower_table.h"
#include "config/server/fuben_cfg_tables.h"
#include "config/text/text_tables.h"
#include "game/common/view_def.h"
#include "game/fuben/fuben_data.h"
#include "game/fuben/fuben_view/common_award_rank_view.h"
#include "game/wang_cheng_zheng_ba/wang_cheng_zheng_ba_data.h"
#include "game/xu_yuan/xu_yuan_data.h"

namespace {

using RV = CommonAwardRankView;

// Gives an empty text when the language table is absent, so rows can still be built without it.
std::string FubenText(std::string_view key) { return Language::Instance ? Language::Instance->Text("Fuben", key) : ""; }

template <class... A>
std::string FubenFormat(std::string_view key, const A&... args) {
  return Language::Instance ? Language::Instance->Format("Fuben", key, args...) : "";
}

// The side-panel view type of a name of ViewType; 0 when the table does not name it.
int ViewTypeNamed(std::string_view name) {
  if (!CommonLeftViewConfig) return 0;
  auto it = CommonLeftViewConfig->ViewType.find(std::string(name));
  return it == CommonLeftViewConfig->ViewType.end() ? 0 : it->second;
}

// The scene-panel view types by name and the ranking view each maps to (HeavenLord apart).
struct ViewToRank {
  std::string_view view_type;
  int rank_view;
};
// Several view types share one ranking. HeavenLord is left out because its ranking also depends on
// the condition passed to CommonBossChangeViewType.
constexpr ViewToRank kViewToRank[] = {
    {"GuildSpeedInfo", RV::GuildSpeed},        {"GuildSpeedTwoInfo", RV::GuildSpeed},
    {"GuildTreasure1", RV::GuildTreasure},     {"GuildTreasure2", RV::GuildTreasure},
    {"GuildDefense", RV::GuildDefense},        {"XiLingHuanJing", RV::XiLingHuanJing},
    {"SwornBoozeView", RV::JieBaiJiuYan},      {"NvWaCreatorInfo", RV::AncientCreatorBattle},
    {"FuXiCreatorInfo", RV::AncientCreatorBattle}, {"AllRoundCrossScene", RV::PowerCrossScene},
    {"SkyCityInfo", RV::SkyCityInfo},          {"SkyCityInfoTwo", RV::SkyCityInfoTwo},
};

// Null when the configuration is absent; otherwise the pointer refers into CrossExpeditionConfig
// and must not outlive it.
const GenesisCfgTable* Genesis() { return CrossExpeditionConfig ? &CrossExpeditionConfig->GenesisCfg : nullptr; }
const SkyCityCfgTable* SkyCity() { return CrossExpeditionConfig ? &CrossExpeditionConfig->SkyCityCfg : nullptr; }

// Places are 1-based: with three rows, place 3 gives rows[2], while 0 and 4 give null. The pointer
// refers into the vector, so the caller copies what it needs.
template <class Row>
const Row* At(const std::vector<Row>& rows, int place) {
  if (place < 1 || static_cast<size_t>(place) > rows.size()) return nullptr;
  return &rows[place - 1];
}

RankRow FromParticipantRow(const CreatorParticipant& p) {
  RankRow r;
  r.name = p.name;
  r.guild_name = p.guild_name;
  r.campID = p.campID;
  r.kill_count = p.kill_count;
  r.power = p.power;
  return r;
}

}  // namespace

// The condition matters only for HeavenLord: 1 selects the guild ranking, 2 the personal one, and
// another value or none the left panel. A view type that matches nothing falls back to the world
// boss ranking.
int FubenData::CommonBossChangeViewType(int view_type, std::optional<int> condition) {
  if (view_type > 0 && view_type == ViewTypeNamed("HeavenLord")) {
    if (condition == 1) return RV::TianYuLordsGuildRank;
    if (condition == 2) return RV::TianYuLordsPersonRank;
    return RV::TianYuLordsLeftInfo;
  }
  // ViewTypeNamed answers 0 for a missing name, so a view type of 0 must not get this far or it
  // would match the first name absent from the table.
  if (view_type > 0)
    for (const ViewToRank& m : kViewToRank)
      if (view_type == ViewTypeNamed(m.view_type)) return m.rank_view;
  return RV::WorldBoss;
}

// ---- setters ----

void FubenData::SetWorldBossHurtData(const SCWorldBossHurtInfo& msg) {
  world_boss_hurt_rank = msg.hurt_info;
  // The own record takes place, score, time left and server time in this order. The guild setters
  // below pass 0 for the time left.
  world_boss_info = RankOwnRecord{msg.myIndex, msg.myHurt, msg.remainTime, msg.scTime};
}

void FubenData::SetGuildSpeedRankData(const SCGuildSpeedRankInfo& msg) {
  guild_speed_rank = msg.all_rank_info;
  guild_speed_info = RankOwnRecord{msg.my_rank, msg.my_kill, 0, msg.scTime};
}

void FubenData::SetGuildTreasureRankData(const SCGuildtreasureInfo& msg) {
  guild_treasure_rank = msg.all_rank_info;
  guild_treasure_info = RankOwnRecord{msg.my_rank, msg.my_jifen, 0, msg.scTime};
}

void FubenData::SetGuildDefenseRankData(const SCGuildDefenseInfo& msg) {
  guild_defense_rank = msg.all_rank_info;
  guild_defense_info = RankOwnRecord{msg.my_rank, msg.my_jifen, 0, msg.scTime};
}

// Replaces the whole list with the pushed rows. Order is kept as received; the getters sort their
// own copies, so the stored list can serve both the kill ranking and the camp lists.
void FubenData::SetCreatorBattleRankInfo(const std::vector<MsgCreatorBattleRankRow>& rows) {
  creator_battle_rank.clear();
  for (const MsgCreatorBattleRankRow& row : rows) {
    CreatorParticipant p;
    p.row = row;
    p.name = row.sUserName;
    // The camp's name fills the guild column. A camp other than CAMP_1 is labelled as the second,
    // and the text is looked up now, so it keeps the language in use on arrival.
    p.guild_name = FubenText(row.nCampID == CREATOR_CAMP_ID::CAMP_1 ? "CreatorCamp1" : "CreatorCamp2");
    p.campID = row.nCampID;
    p.kill_count = row.nKillCount;
    p.power = row.nPower;
    creator_battle_rank.push_back(std::move(p));
  }
}

void FubenData::SetXuYuanHurtRankInfo(const std::vector<XuYuanRankIn>& rows) {
  xuyuan_rank.clear();
  for (const XuYuanRankIn& in : rows) {
    RankRow r;
    r.name = in.name;
    // This ranking shows a level where others show a guild, so the formatted level goes into
    // guild_name.
    r.guild_name = Language::Instance ? Language::Instance->Format("RuneView", "XuYuanLevel", in.xuYuanLevel) : "";
    r.kill_count = 0;
    xuyuan_rank.push_back(std::move(r));
  }
}

// ---- built rows and own records ----

std::vector<RankRow> FubenData::GetXiLingHuanJingAllRankData() const {
  std::vector<RankRow> out;
  if (!XiLingHuanJingConfig) return out;
  for (const NeedPointAward& p : XiLingHuanJingConfig->pointAward) {
    RankRow r;
    // Each row is a points threshold, not a player. Its 1-based position is the place
    // GetCommonBossAward expects for this view.
    r.txt_rank_1 = LooseValue(p.needPoint);
    out.push_back(std::move(r));
  }
  return out;
}

RankOwnRecord FubenData::GetXiLingHuanJingMyRankData() {
  // Place 0 is passed because this view measures progress against thresholds; only the score is
  // read from the left panel's parameters.
  return RankOwnRecord{0, ParamInt(GetCommonLeftViewData()->params, 1)};
}

std::vector<RankRow> FubenData::GetJieBaiJiuYanAllRankData() const {
  std::vector<RankRow> out;
  if (!SwornBrotherConfig) return out;
  for (const SwornMailRow& m : SwornBrotherConfig->swornBoozeCfg.sendMailCfg) {
    RankRow r;
    r.awards = m.mailAwards;
    // The threshold is worded through the language table, while the awards travel in the row
    // itself.
    r.txt_rank_1 = LooseValue(FubenFormat("JieBaiInfo", m.needHeatVal));
    out.push_back(std::move(r));
  }
  return out;
}

RankOwnRecord FubenData::GetJieBaiJiuYanMyRankData() {
  return RankOwnRecord{0, ParamInt(GetCommonLeftViewData()->params, 1)};
}

// GetCommonBossLeftViewInfo asks for type 1 for persons and 2 for guilds. A type not yet received
// gives a default own record and no rows.
std::pair<RankOwnRecord, std::vector<RankRow>> FubenData::GetTianYuLordsRankInfo(int rank_type) const {
  auto it = tianyu_lords_rank.find(rank_type);
  if (it == tianyu_lords_rank.end()) return {RankOwnRecord{}, {}};
  std::vector<RankRow> rows;
  for (const MsgTianYuLordsRankRow& in : it->second.tRankList) {
    RankRow r;
    r.name = in.name;
    // Name and points are stored twice, in the plain fields and in the text columns. The first
    // text column stays unset, so the place is not supplied here.
    r.txt_rank_2 = LooseValue(in.name);
    r.txt_rank_3 = LooseValue(in.point);
    r.point = LooseValue(in.point);
    rows.push_back(std::move(r));
  }
  return {RankOwnRecord{it->second.myRankInfo.myRank, it->second.myRankInfo.myPoint}, std::move(rows)};
}

// Participants without a kill are dropped, and the rest run from most kills to fewest: 3, 0 and 5
// become 5 and 3. The stable sort keeps equal scores in the order received.
std::vector<RankRow> FubenData::GetCreatorBattleAllRankData() const {
  std::vector<RankRow> out;
  for (const CreatorParticipant& p : creator_battle_rank)
    if (p.kill_count > 0) out.push_back(FromParticipantRow(p));
  std::stable_sort(out.begin(), out.end(), [](const RankRow& a, const RankRow& b) { return a.kill_count > b.kill_count; });
  return out;
}

std::vector<RankRow> FubenData::GetCreatorBattleAllJiFenData() const {
  std::vector<RankRow> out;
  if (const GenesisCfgTable* g = Genesis())
    for (const PointAwardRow& p : g->pointAwardCfg) {
      RankRow r;
      r.txt_rank_1 = LooseValue(p.point);
      out.push_back(std::move(r));
    }
  return out;
}

// Gives the 1-based number of the last threshold reached, or 0 for none. With 100, 200 and 300,
// 250 points give 2. The loop does not stop at the first match, so the thresholds must be
// configured in ascending order for the last match to be the highest.
int FubenData::GetCreatorBattleJiFenIndex(int64_t points) {
  const GenesisCfgTable* g = Genesis();
  if (!g) return 0;
  int index = 0;
  for (size_t i = 0; i < g->pointAwardCfg.size(); ++i)
    if (g->pointAwardCfg[i].point <= points) index = static_cast<int>(i) + 1;
  return index;
}

RankOwnRecord FubenData::GetCreatorBattleMyJiFenData() {
  const int64_t points = ParamInt(GetCommonLeftViewData()->params, 7);
  // The place slot holds the threshold number rather than a position among players. It fits the
  // 1-based place GetCommonBossAward uses for this view: 2 selects the second threshold's awards.
  return RankOwnRecord{GetCreatorBattleJiFenIndex(points), points};
}

std::vector<RankRow> FubenData::GetCreatorBattleResultAwardData() const {
  std::vector<RankRow> out;
  const GenesisCfgTable* g = Genesis();
  if (!g) return out;
  const std::vector<std::string> titles =
      Language::Instance ? Language::Instance->List("Fuben", "CreatorRewardTitle") : std::vector<std::string>{};
  // Titles are numbered from 1, and a number past the end of the list gives an empty title instead
  // of reading out of range.
  auto title = [&titles](size_t k) { return k >= 1 && k <= titles.size() ? titles[k - 1] : std::string(); };
  auto add = [&out](const AwardList& award, std::string name) {
    RankRow r;
    r.award = award;
    r.txt_name = LooseValue(std::move(name));
    out.push_back(std::move(r));
  };
  // Title numbers are fixed per award kind, so leaving out an empty award does not shift the
  // titles of those after it.
  if (!g->RankAwards.empty()) add(g->RankAwards, title(1));
  if (!g->loseAwards.empty()) add(g->loseAwards, title(2));
  // The first two titles are taken by the rank and lose awards, so kill award 0 uses title 3,
  // award 1 title 4, and so on.
  for (size_t k = 0; k < g->clientShowKillCfg.size(); ++k) add(g->clientShowKillCfg[k], title(k + 3));
  return out;
}

// Unlike the kill ranking, this keeps members without kills and orders them by power, highest
// first. The copies are whole participants, including the row as received.
std::vector<CreatorParticipant> FubenData::GetCreatorMenberListByCampID(int camp) const {
  std::vector<CreatorParticipant> out;
  for (const CreatorParticipant& p : creator_battle_rank)
    if (p.campID == camp) out.push_back(p);
  std::stable_sort(out.begin(), out.end(),
                   [](const CreatorParticipant& a, const CreatorParticipant& b) { return a.power > b.power; });
  return out;
}

std::vector<RankRow> FubenData::GetPowerCrossSceneAwardData() const {
  std::vector<RankRow> out;
  if (!AllRoundTowerConfig) return out;
  for (const TowerRankAward& row : AllRoundTowerConfig->CommonServerLayerConfig.RankAwards) {
    // Both bounds are dereferenced below, so a row lacking either one is skipped.
    if (!row.beginRank || !row.endRank) continue;
    RankRow r;
    r.award = row.Awards;
    // A single place shows its number, so 1 to 1 reads 1. A range such as 4 to 10 is worded with
    // both bounds, and one ending above 100 gets a fixed title without numbers. Equality is tested
    // first, so a single place above 100 still shows its number.
    if (*row.beginRank == *row.endRank) r.txt_name = LooseValue(*row.beginRank);
    else if (*row.endRank > 100) r.txt_name = LooseValue(FubenText("PowerCrossTitle2"));
    else r.txt_name = LooseValue(FubenFormat("PowerCrossTitle", *row.beginRank, *row.endRank));
    out.push_back(std::move(r));
  }
  return out;
}

RankOwnRecord FubenData::GetXuYuanHurtMyRankData() const {
  if (!XuYuanData::Instance) return {};
  // The score slot carries the role's own level, matching the level shown in the rows of this
  // ranking.
  return RankOwnRecord{XuYuanData::Instance->GetMyXuYuanRank(), XuYuanData::Instance->GetXuyuanLV()};
}

// The two views keep their values at different parameter positions: SkyCityInfo has the score at 3
// and the rank at 4, the other at 1 and 2. GetFkcMyRankData reads the rank with the same split, so
// both must change together.
RankOwnRecord FubenData::GetFkcMyRankJfData(int rank_view) {
  const LooseList& params = GetCommonLeftViewData()->params;
  return RankOwnRecord{0, ParamInt(params, rank_view == RV::SkyCityInfo ? 3 : 1)};
}

int FubenData::GetFkcMyRankData(int rank_view) {
  const LooseList& params = GetCommonLeftViewData()->params;
  return static_cast<int>(ParamInt(params, rank_view == RV::SkyCityInfo ? 4 : 2));
}

std::vector<RankRow> FubenData::GetFkcAllRankData() const {
  std::vector<RankRow> out;
  if (const SkyCityCfgTable* sky = SkyCity())
    for (const PointAwardRow& p : sky->pointAwardCfg) {
      RankRow r;
      r.txt_rank_1 = LooseValue(p.point);
      out.push_back(std::move(r));
    }
  return out;
}

std::vector<RankRow> FubenData::GetTianYuLordsLeftRows() {
  const LooseList& params = GetCommonLeftViewData()->params;
  std::vector<RankRow> out;
  // The pairs (2, 3), (4, 5), (6, 7); a missing first value leaves its row empty and the
  // following pairs start one position earlier.
  size_t pos = 2;
  for (int i = 1; i <= 3; ++i) {
    RankRow r;
    // HasParam counts from 1 and the list from 0, so params[pos - 1] is the value just tested and
    // params[pos] its partner. With pos 2 the row takes the second and third parameters.
    if (HasParam(params, pos)) {
      r.txt_rank_1 = LooseValue(i);
      r.txt_rank_2 = params[pos - 1];
      r.txt_rank_3 = HasParam(params, pos + 1) ? params[pos] : LooseValue();
      r.no_flag = true;
      pos += 2;
    } else {
      pos += 1;
    }
    // The row is added even when empty, so the panel gets three rows whatever the parameters hold.
    out.push_back(std::move(r));
  }
  return out;
}

// ---- the dialog's data ----

namespace {
std::vector<RankRow> ServerRows(const std::vector<MsgFubenRankRow>& rows) {
  std::vector<RankRow> out;
  for (const MsgFubenRankRow& in : rows) {
    RankRow r;
    r.txt_rank_1 = in.txt_rank_1;
    r.txt_rank_2 = in.txt_rank_2;
    r.txt_rank_3 = in.txt_rank_3;
    out.push_back(std::move(r));
  }
  return out;
}
}  // namespace

// Pairs the player's own record with the rows of one ranking, whether they come from server pushes
// or configuration. It returns nothing only when the creator battle gets a tab it has no list for;
// an unknown ranking view shows the world boss data.
std::optional<std::pair<RankOwnRecord, std::vector<RankRow>>> FubenData::GetCommonBossLeftViewInfo(
    int rank_view, std::optional<int> tab_index) {
  switch (rank_view) {
    case RV::GuildSpeed: return std::make_pair(GetGuildSpeedMyRankData(), ServerRows(guild_speed_rank));
    case RV::GuildTreasure: return std::make_pair(GetGuildTreasureMyRankData(), ServerRows(guild_treasure_rank));
    case RV::GuildDefense: return std::make_pair(GetGuildDefenseMyRankData(), ServerRows(guild_defense_rank));
    case RV::XiLingHuanJing: return std::make_pair(GetXiLingHuanJingMyRankData(), GetXiLingHuanJingAllRankData());
    case RV::HuangChengZhengBa: {
      std::pair<RankOwnRecord, std::vector<RankRow>> out;
      // This ranking is held by WangChengZhengBaData and copied on request. Without that instance
      // the dialog gets a default record and no rows rather than no value.
      if (WangChengZhengBaData::Instance) {
        const WangChengZhengBaData::RankInfo& info = WangChengZhengBaData::Instance->GetRankInfo();
        out.first = RankOwnRecord{info.my_rank, info.my_kill};
        for (const CityWarRankRow& in : info.rows) {
          RankRow r;
          r.name = in.name;
          r.guild_name = in.guild_name;
          r.kill_count = in.kill_count;
          out.second.push_back(std::move(r));
        }
      }
      return out;
    }
    case RV::JieBaiJiuYan: return std::make_pair(GetJieBaiJiuYanMyRankData(), GetJieBaiJiuYanAllRankData());
    case RV::AncientCreatorBattle:
      if (tab_index == TabIndex::common_rank_1)
        return std::make_pair(GetCreatorBattleMyRankData(), GetCreatorBattleAllRankData());
      if (tab_index == TabIndex::common_rank_2)
        return std::make_pair(GetCreatorBattleMyJiFenData(), GetCreatorBattleAllJiFenData());
      if (tab_index == TabIndex::common_config_3)
        return std::make_pair(RankOwnRecord{}, GetCreatorBattleResultAwardData());
      return std::nullopt;
    case RV::PowerCrossScene: return std::make_pair(RankOwnRecord{}, GetPowerCrossSceneAwardData());
    case RV::XuYuanHurtRank: return std::make_pair(GetXuYuanHurtMyRankData(), xuyuan_rank);
    case RV::SkyCityInfo:
    // Both views list the same thresholds; rank_view is passed on only because their own scores
    // sit at different parameter positions.
    case RV::SkyCityInfoTwo: return std::make_pair(GetFkcMyRankJfData(rank_view), GetFkcAllRankData());
    case RV::TianYuLordsGuildRank: return GetTianYuLordsRankInfo(2);
    case RV::TianYuLordsPersonRank: return GetTianYuLordsRankInfo(1);
    case RV::TianYuLordsLeftInfo: {
      // The panel reads the stored record itself (its score and time left); the own record
      // carries what the dialog shows of it.
      const CommonLeftViewData& rec = *GetCommonLeftViewData();
      // The server time is optional in the stored record and becomes 0 when unset.
      return std::make_pair(RankOwnRecord{0, ParamInt(rec.params, 1), rec.remainTime, rec.scTime ? double(*rec.scTime) : 0},
                            GetTianYuLordsLeftRows());
    }
    default: return std::make_pair(GetWorldBossMyInfo(), ServerRows(world_boss_hurt_rank));
  }
}

// For the threshold views the place is the 1-based number of a threshold; for the others it is a
// rank. Missing configuration or a place without an award gives an empty list, so the caller need
// not test for null.
AwardList FubenData::GetCommonBossAward(int place, int rank_view) const {
  switch (rank_view) {
    case RV::WorldBoss: {
      if (!WorldBossConfig || place <= 0) return {};
      // Places 1 to 3 have their own awards, 4 to 10 share one, and 11 onwards get the general
      // one. If fewer than three top awards are configured, the missing places give an empty list.
      if (place <= 3) {
        const AwardList* a = At(WorldBossConfig->topThreeAward, place);
        return a ? *a : AwardList{};
      }
      return place <= 10 ? WorldBossConfig->fourToTenAward : WorldBossConfig->otherAward;
    }
    case RV::GuildSpeed: {
      if (!GuildSpeedCfg || place <= 0) return {};
      for (const GuildSpeedAwardRow& r : GuildSpeedCfg->RankAwardList)
        if (r.rankIndex >= place) return r.awards;
      return {};
    }
    case RV::XiLingHuanJing: {
      if (!XiLingHuanJingConfig) return {};
      const NeedPointAward* r = At(XiLingHuanJingConfig->pointAward, place);
      return r ? r->awards : AwardList{};
    }
    case RV::JieBaiJiuYan: {
      if (!SwornBrotherConfig) return {};
      const SwornMailRow* r = At(SwornBrotherConfig->swornBoozeCfg.sendMailCfg, place);
      return r ? r->mailAwards : AwardList{};
    }
    case RV::AncientCreatorBattle: {
      const GenesisCfgTable* g = Genesis();
      const PointAwardRow* r = g ? At(g->pointAwardCfg, place) : nullptr;
      return r ? r->awards : AwardList{};
    }
    case RV::SkyCityInfo:
    case RV::SkyCityInfoTwo: {
      const SkyCityCfgTable* sky = SkyCity();
      const PointAwardRow* r = sky ? At(sky->pointAwardCfg, place) : nullptr;
      return r ? r->awards : AwardList{};
    }
    case RV::TianYuLordsGuildRank:
    case RV::TianYuLordsPersonRank: {
      if (!CrossExpeditionConfig) return {};
      const HeavenLordCfgTable& h = CrossExpeditionConfig->HeavenLordConfig;
      const auto& rows = rank_view == RV::TianYuLordsGuildRank ? h.GuildRankAwards : h.PersonRankAwards;
      for (const RankRangeAward& r : rows)
        if (r.min <= place && place <= r.max) return r.awards;
      return {};
    }
    // Views without a case here have no award by place; the PowerCrossScene rows, for one, already
    // carry their awards.
    default: return {};
  }
}
