// The monster invasions, the cold dungeon, the Teachers' Day flag and the snowflakes: their page
// records and red dots.
#include "game/bag/item_data.h"
#include "game/common_new_activity/common_new_activity_data.h"
#include "game/common_new_activity/festival_event_records.h"
#include "game/common_new_activity/festival_page_kinds_typed.h"

namespace festival_events {

// Rewards and flag are filled only when both record and config are there; otherwise the page gets
// the defaults.
FestivalPageRecord MonsterCome(const FestivalCall&, const FestivalMonsterComeRecord* r, const MonsterComeConfig* c) {
  MonsterComePageRecord out;
  if (r && c) {
    out.tRewardList = c->showAward;
    out.nFlag = r->nFlag;
    // The kill count is optional. The kills per entry and the limit are set only along with it, so
    // a record without a count leaves all three at their defaults.
    if (r->nKillCount) {
      out.nKillCount = *r->nKillCount;
      out.nNeedMons = c->needMons;
      out.nMaxMon = c->maxMon;
    }
  }
  return KindValuePtr::Make(std::move(out));
}

int MonsterComeCount(const FestivalCall&, const FestivalMonsterComeRecord* r, const MonsterComeConfig* c) {
  // Entries earned: one per `needMons` kills; a config of 0 kills per entry earns none.
  if (!r || !c || !r->nKillCount || c->needMons <= 0) return 0;
  // Whole division drops the unfinished entry: 120 kills at 50 each earn 2. With nFlag at 1 the
  // dot can light, at 2 it cannot.
  const int64_t earned = *r->nKillCount / c->needMons;
  return r->nFlag < earned && earned <= c->maxMon ? 1 : 0;
}

// One builder serves three tabs, all with the same record and config types.
FestivalPageRecord MonsterSiege(const FestivalCall& call, const FestivalMonsterDustRecord* r, const MonsterSiegeConfig* c) {
  MonsterSiegePageRecord out;
  if (r && c) {
    // VeryManyMonster takes its reward list from a config field of its own; the other tabs share
    // clientShowAward.
    out.tShaChengAward = call.page_type == CommonNewActivityData::CommonTabType::VeryManyMonster ? c->clinetShow : c->clientShowAward;
    out.nDustNum = r->nDustNum;
  }
  return KindValuePtr::Make(std::move(out));
}

FestivalPageRecord QmlwMonster(const FestivalCall&, const FestivalQmlwMonsterRecord* r, const QmlwMonsterConfig* c) {
  QmlwMonsterPageRecord out;
  // The config goes to the page even without a record, but the rewards and the player's data below
  // need both.
  if (c) out.config = *c;
  if (r && c) {
    out.tShaChengAward = c->awards;
    out.actData = *r;
  }
  return KindValuePtr::Make(std::move(out));
}

// Compares the kills held with the price of one award, so the result is 1 or 0 however many awards
// they would cover.
int QmlwMonsterCount(const FestivalCall&, const FestivalQmlwMonsterRecord* r, const QmlwMonsterConfig* c) {
  // A config of 0 kills per award has no award to claim.
  return r && c && c->killNum > 0 && r->nKillNum >= c->killNum ? 1 : 0;
}

// Record and config are copied independently, so the page may have either one without the other.
FestivalPageRecord Coldness(const FestivalCall&, const FestivalColdnessRecord* r, const ColdnessConfig* c) {
  ColdnessPageRecord out;
  if (r) out.actData = *r;
  if (c) out.config = *c;
  return KindValuePtr::Make(std::move(out));
}

// The rule depends on the view that asks. The bag view looks at the cost item held, the others at
// the value the server sent.
int ColdnessCount(const FestivalCall& call, const FestivalColdnessRecord* r, const ColdnessConfig* c) {
  if (!c) return 0;
  // This branch comes before the record test because the bag's answer needs only the config and
  // the bag.
  if (call.view_name == kBagColdnessView) {
    if (c->consumes.empty() || !ItemData::Instance) return 0;
    // Only the first cost entry is checked; holding exactly its count is enough.
    const FestivalConsume& cost = c->consumes.front();
    return ItemData::Instance->GetItemNumInBagById(cost.id) >= cost.count ? 1 : 0;
  }
  if (!r) return 0;
  // A missing value counts as 0, and a config without a maximum falls back to kColdnessMax.
  return r->ly_val.value_or(0) >= c->maxValue.value_or(kColdnessMax) ? 1 : 0;
}

FestivalPageRecord TeacherDay(const FestivalCall&, const FestivalTeacherDayRecord* r, const TeacherDayConfig* c) {
  // No record at all while the server has sent none.
  if (!r) return {};
  TeacherDayPageRecord out;
  if (c) out.config = *c;
  out.actData = *r;
  return KindValuePtr::Make(std::move(out));
}

int TeacherDayCount(const FestivalCall&, const FestivalTeacherDayRecord* r, const TeacherDayConfig* c) {
  if (!r || !c) return 0;
  // The first cost is flowers and the second treasures; a missing one asks for 0. With costs 10
  // and 5, the dot needs at least 10 flowers and 5 treasures while the award state is still 0.
  const int64_t flowers = c->Cons.size() > 0 ? c->Cons[0] : 0;
  const int64_t treasures = c->Cons.size() > 1 ? c->Cons[1] : 0;
  return r->awards_state == 0 && r->flower_num >= flowers && r->treasure_num >= treasures ? 1 : 0;
}

FestivalPageRecord Xuehua(const FestivalCall&, const FestivalXuehuaRecord* r, const XuehuaConfig* c) {
  XuehuaPageRecord out;
  // A record without a count shows 0, the same as no record.
  if (r) out.nXuehuaCount = r->nXuehuaCount.value_or(0);
  if (c) out.config = *c;
  return KindValuePtr::Make(std::move(out));
}

}  // namespace festival_events

void RegisterEventKinds(FestivalPageKinds& kinds) {
  using T = CommonNewActivityData::CommonTabType;
  namespace fe = festival_events;
  FillFestivalKind<FestivalMonsterComeRecord, MonsterComeConfig>(kinds, T::MonsterCome,
                                                                 {.build = &fe::MonsterCome, .count = &fe::MonsterComeCount});
  // These three tabs get no count function, as does the snowflake tab below: they have a page
  // record but no red dot.
  for (int type : {T::MonsterComeTwo, T::FarmPest, T::VeryManyMonster})
    FillFestivalKind<FestivalMonsterDustRecord, MonsterSiegeConfig>(kinds, type, {.build = &fe::MonsterSiege});
  FillFestivalKind<FestivalQmlwMonsterRecord, QmlwMonsterConfig>(kinds, T::VeryQmlwMonster,
                                                                 {.build = &fe::QmlwMonster, .count = &fe::QmlwMonsterCount});
  FillFestivalKind<FestivalColdnessRecord, ColdnessConfig>(kinds, T::Coldness, {.build = &fe::Coldness, .count = &fe::ColdnessCount});
  FillFestivalKind<FestivalTeacherDayRecord, TeacherDayConfig>(kinds, T::TeacherDayFlag,
                                                               {.build = &fe::TeacherDay, .count = &fe::TeacherDayCount});
  FillFestivalKind<FestivalXuehuaRecord, XuehuaConfig>(kinds, T::Xuehua, {.build = &fe::Xuehua});
}
