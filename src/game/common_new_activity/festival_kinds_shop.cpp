// The shop, ranking and event pages (gift packs, limited shops, rankings, monster invasions,
// showcases, fireworks, the treasure competition), and the two pages without a record of their
// own: the custom title and the festival trailer.
#include "game/common_new_activity/common_new_activity_data.h"
#include "game/common_new_activity/festival_page_kinds_typed.h"

void RegisterShopEventKinds(FestivalPageKinds& kinds) {
  using T = CommonNewActivityData::CommonTabType;
  using Form = FestivalTabRequest::Form;
  FESTIVAL_PAGE_TYPE(kinds, CollectWord);
  FESTIVAL_PAGE_TYPE(kinds, GiftDiscount);
  FESTIVAL_PAGE_TYPE(kinds, ShopDiscount);
  FESTIVAL_PAGE_TYPE(kinds, ModelShow);
  FESTIVAL_PAGE_TYPE(kinds, MonsterComeTwo);
  FESTIVAL_PAGE_TYPE(kinds, FarmPest);
  FESTIVAL_PAGE_TYPE(kinds, MidAutumnFoodBox);
  FESTIVAL_PAGE_TYPE(kinds, MonsterCome);
  FESTIVAL_PAGE_TYPE(kinds, ShopDiscountTwo);
  FESTIVAL_PAGE_TYPE(kinds, TotalRechargeRank);
  FESTIVAL_PAGE_TYPE(kinds, Fireworks);
  FESTIVAL_PAGE_TYPE(kinds, ConsumeRank);
  FESTIVAL_PAGE_TYPE(kinds, FireworksCeremony);
  FESTIVAL_PAGE_TYPE(kinds, VeryManyMonster);
  FESTIVAL_PAGE_TYPE(kinds, GiveFlower);
  FESTIVAL_PAGE_TYPE(kinds, ShopDiscountThree);
  FESTIVAL_PAGE_TYPE(kinds, Coldness);
  FESTIVAL_PAGE_TYPE(kinds, RiverLamp);
  FESTIVAL_PAGE_TYPE(kinds, VeryQmlwMonster);
  FESTIVAL_PAGE_TYPE(kinds, TeacherDayFlag);
  FESTIVAL_PAGE_TYPE(kinds, ShowChi);
  FESTIVAL_PAGE_TYPE(kinds, JingJi_sp);
  FESTIVAL_PAGE_TYPE(kinds, JingJi_sp_tz);
  FESTIVAL_PAGE_TYPE(kinds, JingJi_mj);
  FESTIVAL_PAGE_TYPE(kinds, JingJi_mj_tz);
  FESTIVAL_PAGE_TYPE(kinds, GiftBuy);
  FESTIVAL_PAGE_TYPE(kinds, Xuehua);
  FESTIVAL_PAGE_TYPE(kinds, NewYearShopping);
  FESTIVAL_PAGE_TYPE(kinds, CustomTitle);
  FESTIVAL_PAGE_TYPE(kinds, Trailer);

  // The monster invasions ask for their own sub-activity whenever their tab is selected; the
  // consumption ranking of host window 6 asks for the whole window, naming itself.
  kinds.Fill(T::MonsterComeTwo, {.tab_request = FestivalTabRequest{.form = Form::OwnType}});
  kinds.Fill(T::FarmPest, {.tab_request = FestivalTabRequest{.form = Form::OwnType}});
  kinds.Fill(T::ConsumeRank, {.tab_request = FestivalTabRequest{.form = Form::WholeViewNaming, .only_view = 6}});
}
