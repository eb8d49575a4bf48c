/*
 * Assembles the table that festival code consults for everything that depends on a page type. The
 * registration functions run one after another on a single registry, each contributing partial
 * rows, and FestivalPageKind::Fill offers a part to the stored row column by column. Shipped runs
 * that sequence once and then hands out the finished table as const.
 */
#include "game/common_new_activity/festival_page_kinds.h"


// A column added to FestivalPageKind needs its own line here, since a part's value travels to the
// stored row through these calls. The text names the column and has to match the member beside it.
void FestivalPageKind::Fill(const FestivalPageKind& part, KindColumnFill& f) {
  f.Column("record", record, part.record);
  f.Column("config", config, part.config);
  f.Column("decode", decode, part.decode);
  f.Column("read_config", read_config, part.read_config);
  f.Column("build", build, part.build);
  f.Column("count", count, part.count);
  f.Column("spin", spin, part.spin);
  f.Column("spin_goes_on", spin_goes_on, part.spin_goes_on);
  f.Column("popup", popup, part.popup);
  f.Column("after_store", after_store, part.after_store);
  f.Column("page_class", page_class, part.page_class);
  f.Column("make_page", make_page, part.make_page);
  f.Column("takes_trun_table", takes_trun_table, part.takes_trun_table);
  f.Column("takes_open_turn_table", takes_open_turn_table, part.takes_open_turn_table);
  f.Column("tab_request", tab_request, part.tab_request);
}

void RegisterFestivalPageKinds(FestivalPageKinds& kinds) {
  RegisterRechargeTargetKinds(kinds);
  RegisterLoginTaskKinds(kinds);
  RegisterLevelKinds(kinds);
  // Has to stay after RegisterLevelKinds.
  RegisterAchievementKind(kinds);
  RegisterShopEventKinds(kinds);
  RegisterWheelKinds(kinds);
  RegisterMarbleBoardPage(kinds);
  RegisterFishingKinds(kinds);
  RegisterHuntKinds(kinds);
  RegisterRebateWheelKinds(kinds);
  RegisterTreasureArrivalKinds(kinds);
  RegisterDiceKinds(kinds);
  RegisterDragonBoatKinds(kinds);
  RegisterRedEnvelopeKinds(kinds);
  RegisterRechargeRebateKinds(kinds);
  RegisterFlipEggTreeKinds(kinds);
  RegisterCloudPurchaseKinds(kinds);
  RegisterChristmasHalloweenKinds(kinds);
  RegisterCompeteKinds(kinds);
  RegisterRankKinds(kinds);
  RegisterShopPageKinds(kinds);
  RegisterFireworksKinds(kinds);
  RegisterEventKinds(kinds);
  RegisterRechargeTargetPages(kinds);
  RegisterConsumeTargetPages(kinds);
  RegisterLoginPages(kinds);
  RegisterCompetePages(kinds);
  RegisterRankPages(kinds);
  RegisterShopPages(kinds);
  RegisterFireworksPages(kinds);
  RegisterLevelPages(kinds);
  RegisterTaskPages(kinds);
  RegisterInvasionPages(kinds);
  RegisterInstancePages(kinds);
  RegisterPageClasses(kinds);
  RegisterShopShowKinds(kinds);
  RegisterEnvelopeRebatePages(kinds);
  RegisterDragonBoatPage(kinds);
  RegisterCloudPurchasePages(kinds);
}

const FestivalPageKinds& FestivalPageKinds::Shipped() {
  // A function-local static is initialised once, on the first call, even when threads race for it,
  // and the reference stays valid until the program ends.
  static const FestivalPageKinds kinds = [] {
    FestivalPageKinds k;
    RegisterFestivalPageKinds(k);
    return k;
  }();
  return kinds;
}
