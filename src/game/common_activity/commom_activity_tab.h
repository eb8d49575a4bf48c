/*
 * Gathers the data models of several activity windows, and of the realm window, under one shared
 * module object. Each model is created together with that object and destroyed with it, so a raw
 * pointer taken from a member must not outlive the singleton. The code here does no work on the
 * models; callers reach them through the public members.
 */
#pragma once
#include <memory>

#include "game/common/module_object.h"
#include "game/operate_activity/operate_activity_data.h"
#include "game/celebrate/celebrate_data.h"
#include "game/limit_time_shop/limit_time_shop_data.h"
#include "game/turn_table/turn_table_data.h"
#include "game/one_day_recharge/one_day_recharge_data.h"
#include "game/fathers_day/fathers_day_data.h"
#include "game/dragon_boat_festival/dragon_boat_festival_data.h"
#include "game/activity_recharge/activity_recharge_data.h"
#include "game/jing_jie/jing_jie_data.h"

class CommomActivityTab : public ModuleObject, public Singleton<CommomActivityTab> {
 public:
  CommomActivityTab();

  // The availability models of activity windows that have no controller of their own.
  std::unique_ptr<OperateActivityData> operate_activity_data = std::make_unique<OperateActivityData>();
  // The initializers run in declaration order, after both base classes are constructed, and each
  // needs its model's full type, hence the data headers included above.
  std::unique_ptr<CelebrateData> celebrate_data = std::make_unique<CelebrateData>();
  std::unique_ptr<LimitTimeShopData> limit_time_shop_data = std::make_unique<LimitTimeShopData>();
  std::unique_ptr<TurnTableData> turn_table_data = std::make_unique<TurnTableData>();
  std::unique_ptr<OneDayRechargeData> one_day_recharge_data = std::make_unique<OneDayRechargeData>();
  std::unique_ptr<FathersDayData> fathers_day_data = std::make_unique<FathersDayData>();
  std::unique_ptr<DragonBoatFestivalData> dragon_boat_festival_data = std::make_unique<DragonBoatFestivalData>();
  std::unique_ptr<Activity_rechargeData> activity_recharge_data = std::make_unique<Activity_rechargeData>();
  // The realm window's tab model, which has no controller either.
  std::unique_ptr<JingJieData> jing_jie_data = std::make_unique<JingJieData>();
};
