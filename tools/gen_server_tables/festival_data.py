"""The festival host windows' server tables (host windows 1 to 27; 28 reads the landed
BackstageAct4Config): per table, its type keys in the order the window's page rows name them
(numbered 1, 2, ... by the generator) and its list keys. The client's host-views table names the
same keys; a test loads every table and checks each row's keys against it."""

# table -> (type keys, list keys), in row order.
TABLES = {
    # host window 1
    "BackStageActTenConfig": (["contRechargeType", "TurnTableType", "dayconsumeType", "cheapGiftType", "onlineAwardType", "dailyRechargeType", "BossJizi", "xuanbaoAward"],
        ["contRechargeCfg", "RechargeTurntableCfg", "totalConsume", "cheapGiftCfg", "onlineGift", "dailyRechargeCfg", "bossJizi", "xunBaoClintShow", "clientShow"]),
    # host window 2
    "MidAutumnConfig": (["loginAwardType", "dailyRechargeType", "totalConsumeType", "killMoonTreeType", "cheapGiftTwoType", "flushMonType"],
        ["loginGiftCfg", "dailyRechargeCfg", "totalConsume", "KillMoonTreeCfg", "cheapGiftTwoCfg", "monsterInvade", "clientShow", "xunBaoClintShow"]),
    # host window 3
    "HundredSerActConfig": (["loginAwardType", "leijiRechargeType", "FlashsaleShopType", "flushMonType", "lotteryType"],
        ["loginGiftCfg", "totalRechargeCfg", "flashSaleCfg", "monsterInvade", "lotteryCfg"]),
    # host window 4
    "BackstageActSixteenConfig": (["accumulateLoginType", "dailyLotteryType", "leijiRechargeType", "rechargeTurnType", "FlashsaleShopType", "fireworksType", "fubenType"],
        ["accumulateLoginCfg", "dayRedpack", "contRechargeCfg", "RechargeTurntableCfg", "flashSaleCfg", "fireworksCfg", "ShenLongTreasure", "bossJizi", "xunBaoClintShow", "clientShow"]),
    # host window 5
    "BackStageNineTeenConfig": (["yBRebateTwoType", "totalConsumeType", "flopCfgType", "cheapGiftType", "onlineAwardType", "YBRebateType1", "YBRebateType2"],
        ["YBRebateTwoCfg", "totalConsume", "flopCfg", "cheapGiftCfg", "onlineGift"]),
    # host window 6
    "BackstageActTwentyConfig": (["loginAwardType", "dailyRechargeType", "consumeRankType", "rechargeTurnType", "flashsaleShopType", "totalConsumeType", "YBRebateType", "cheapGiftType"],
        ["loginGiftCfg", "dailyRechargeCfg", "consumeRankCfg", "RechargeTurntableCfg", "flashSaleCfg", "totalConsumeCfg", "YBRebateCfg", "cheapGiftCfg", "clientShow"]),
    # host window 7
    "BackSatgeTwentyOneConfig": (["loginAwardType", "turnTableType", "totalConsumeType", "jinLiType", "xunbaoActType", "bossJiziType"],
        ["loginGiftCfg", "RechargeTurntableCfg", "totalConsumeCfg", "jinLiAward", "xunbaoAward", "bossJizi", "xunBaoClintShow", "clientShow"]),
    # host window 8
    "YunJinRepayConfig": (["totalConsumeType", "yunJinShopType", "activityType"],
        ["totalConsume", "yunJinShop", "activityCf"]),
    # host window 9
    "ChrismasActConfig": (["loginAwardType", "dailyRechargeType", "chrismaType", "leijiRechargeType", "FlushMonsterType", "blessType"],
        ["loginGiftCfg", "dailyRechargeCfg", "chrismaCfg", "totalRechargeCfg", "ghostsNightCfg", "chrismasBlessCfg", "clientShow", "bossJizi"]),
    # host window 10
    "YuanDanActConfig": (["loginAwardType", "dailyRechargeType", "fireWorkType", "leijiRechargeType", "breakEggsType", "redBagType", "flushMonType"],
        ["loginGiftCfg", "dailyRechargeCfg", "fireWorkCfg", "totalRechargeCfg", "breakEggsCfg", "dayRedpack", "monsterInvade", "clientShow"]),
    # host window 11
    "NewYearCelebrationCfg": (["loginAwardType", "redPackType", "sevenDayReType", "sevenDayConType", "yunJinShopType", "activityType", "flushMonType", "LimitBuyType"],
        ["loginGiftCfg.awards", "dayPackCfg", "contRechargeCfg", "sevenDayConCfg", "yunJinShop", "activityCf", "monsterInvade", "LimitBuyConfig", "clientShow"]),
    # host window 12
    "LanternFestivalConfig": (["loginAwardType", "cheapGiftType", "flashsaleShopType", "leijiRechargeType", "TurnTableType", "yunJinShopType"],
        ["loginGiftCfg", "cheapGiftCfg", "flashSaleCfg", "totalRechargeCfg", "RechargeTurntableCfg", "yunJinShop", "clientShow"]),
    # host window 13
    "TombDayConfig": (["loginAward", "dailyRecharge", "totalConsumeType", "leijiRechargeType", "ghostsNightType", "bossExchangeType"],
        ["loginGiftCfg", "dailyRechargeCfg", "totalConsume", "totalRechargeCfg", "ghostsNightCfg", "bossExchangeCfg", "clientShow"]),
    # host window 14
    "MotherDayConfig": (["questAwardType", "turnTableType", "cheapGiftType"],
        ["questAwardCfg", "rechargeTurntableCfg", "cheapGiftCfg"]),
    # host window 15
    "ChildDayActConfig": (["OnlineReward", "DailyRecharge", "HappyChess", "FlashSaleShop", "MonsterInvade", "MissionType"],
        ["onlineGift", "singleRecharge", "happyChessCfg", "flashSaleCfg", "monsterInvade", "activityCf"]),
    # host window 16
    "TwentyNineActConfig": (["dailyRechargeType", "onlineAwardType", "leijiRechargeType", "dragonCityType", "cheapGiftType", "flushMonType", "bossjiziType"],
        ["dailyRechargeCfg", "onlineGift", "totalRechargeCfg", "dragonCityCfg", "cheapGiftCfg", "monsterInvade", "clientShow", "bossJizi"]),
    # host window 17
    "DuanWuFesConfig": (["loginAward", "dailyRecharge", "leijiRechargeType", "cheapGiftType", "dragonBoatType", "exchangeType"],
        ["loginGiftCfg", "dailyRechargeCfg", "totalRechargeCfg", "cheapGiftCfg", "dragonBoatCfg", "exchangeCfg"]),
    # host window 18
    "ElementActConfig": (["totalConsumeType", "leijiConsumeType", "elementMonsType", "elementMissionType", "totalAvatarType", "flushMonType", "cheapGiftType"],
        ["totalConsumeCfg", "totalConsume", "elementMonsCfg", "elementMissionCfg", "totalAvatarCfg", "monsterInvade", "cheapGiftCfg"]),
    # host window 19
    "BackstageActThirtyConfig": (["dayRechargeType", "activityType", "turnTableType"],
        ["TotalRechargeConfig", "ActivityCf", "TurnTableConfig"]),
    # host window 20
    "QixiFestivaConfig": (["LoginAwardType", "DailyReType", "TotalConsumeType", "QixiTreasureType", "QixiCharmType", "FireworksType"],
        ["loginGiftCfg", "dailyRechargeCfg", "totalConsume", "QixiTreasureCfg", "QixiCharmCfg", "QixiFireworksCfg"]),
    # host window 21
    "BackstageActThirtyOneConfig": (["dayRechargeType", "totalRechargeBuyType", "shenLongTreasureType"],
        ["TotalRechargeConfig", "TotalRechargeBuy", "ShenLongTreasure"]),
    # host window 22
    "GhostFestivalConfig": (["totalConsumeType", "buyGiftType", "consumeTurntable", "onlineAward", "ghostNight"],
        ["totalConsumeCfg", "buyGiftCfg", "consumeTurntableCfg", "onlineGiftCfg", "ghostNightCfg"]),
    # host window 23
    "TeacherDayConfig": (["teacherDayTask", "totalRecharge", "exciseLib", "bossJizi", "monsterInvade", "activity"],
        ["teacherTaskCfg", "totalRechargeCfg", "rechargeTurntableCfg", "bossJiziCfg", "monsterInvadeCfg", "activityCf"]),
    # host window 25
    "BabyActConfig": (["totalRecharge", "totalRechargeBuyType", "babyLevel", "babyZiZhi", "babyAchieve", "babyHuanJing", "cheapGift"],
        ["totalRechargeCfg", "TotalRechargeBuy", "BabyLevelAwardCfg", "BabyZiZhiAwardCfg", "BabyAchieveCfg", "BabyHuanJingKillMonCfg", "cheapGiftCfg"]),
    # host window 26
    "HalloweenActConfig": (["loginAward", "dailyRecharge", "totalRechargeType", "cheapGiftType", "secretTreasureType", "FlushMonsterType"],
        ["loginGiftCfg", "dailyRechargeCfg", "totalRechargeCfg", "cheapGiftTwoCfg", "SecretTreasureFubenCfg", "ghostsNightCfg", "clientShow"]),
    # host window 27
    "XianBaoCompeteConfig": (["SuPeiCompete", "SuPeiConsume", "MianJiaCompete", "MianJiaConsume", "CheapGift", "RuneDraw", "TotalRecharge", "OneYuanBuy", "KillBabyMonster"],
        ["SuPeiCompeteCfg", "SuPeiConsumeCfg", "MianJiaCompeteCfg", "MianJiaConsumeCfg", "CheapGiftCfg", "RuneDrawCfg", "TotalRechargeCfg", "TotalRechargeBuyCfg", "KillBabyMonsterCfg"]),
}

# The cross-server charge ranking's activity set: the window asks for its activity type.
EXTRA_TABLES = {"BackstageActTwentySixConfig": {"activityType": 1}}


# The wheel configs the festival draw pages ship: eight slots over two libraries (the shown
# server library, id 1, and the personal one, id 2, that a draw answer may name as well); slot 8
# is one item per profession; the strip of possible rewards. Items of the shipped item table.
def _slot(lib, pos, index, item, count, prob, job=None):
    e = {"index": index, "pos": pos, "LibID": lib, "type": 0, "id": item, "count": count, "prob": prob}
    if job:
        e["job"] = job
    return e


_SLOTS = [(23, 1, 5), (33, 5, 20), (30, 10, 30), (301, 1, 10), (24, 1, 5), (600, 2, 15), (303, 1, 5)]
_SLOT8 = [(2552, 1), (2551, 2), (672, 3)]


def _library(lib):
    out = [_slot(lib, k + 1, k + 1, item, count, prob) for k, (item, count, prob) in enumerate(_SLOTS)]
    out += [_slot(lib, 8 + k, 8, item, 1, 5, job) for k, (item, job) in enumerate(_SLOT8)]
    return out


def wheel_cfg(once_value, joy=None):
    cfg = {"onceValue": once_value,
           "clientShowAward": [{"type": 0, "id": i, "count": 1} for i in (2552, 303, 24, 23, 310, 600, 301, 308)],
           "server": {"lib": [_library(1)]},
           "personal": {"lib": [_library(2)]}}
    if joy:
        cfg["JoyfulValueInfo"] = [{"onceAddValCond": c, "onceAddVal": v} for c, v in joy]
    return cfg


def marble_cfg():
    # The board's holes 1 to 11 come from the personal library; 10 and 11 are its big prize.
    holes = [_slot(2, k, k, item, count, 10) for k, (item, count) in
             enumerate([(23, 1), (33, 5), (30, 10), (301, 1), (24, 1), (600, 2), (303, 1), (308, 1), (310, 1),
                        (2552, 1), (2552, 1)], start=1)]
    return {"onceValue": 100, "clientShowAward": [{"type": 0, "id": 2552, "count": 1}],
            "server": {"lib": [holes]}, "personal": {"lib": [holes]}}


def consume_cfg():
    return {"needValue": 200, "AwardList": [_library(1)],
            "clientShowAwards": [{"type": 0, "id": i, "count": 1} for i in (2552, 303, 24, 23)]}


def _award(item, count=1):
    return {"type": 0, "id": item, "count": count}


# The hunt milestones of views 7 and 27: five counts (the page's bar knows five steps).
def milestones_cfg():
    return [{"count": c, "awards": [_award(item, n)]} for c, item, n in
            [(10, 23, 2), (50, 33, 10), (100, 301, 1), (200, 600, 5), (500, 2552, 1)]]


# The Qixi hunt: four count gifts, three draw buttons, twelve showcase items.
def qixi_hunt_cfg():
    return {"drawAwards": [{"count": c, "awards": [_award(item, n)]} for c, item, n in
                           [(10, 23, 2), (30, 33, 10), (60, 301, 1), (100, 2552, 1)]],
            "drawCost": [{"needYB": 20, "count": 1}, {"needYB": 180, "count": 10}, {"needYB": 850, "count": 50}],
            "clientShowLib": [_award(i) for i in (2552, 303, 24, 23, 310, 600, 301, 308, 33, 30, 2551, 672)]}


# The limited hunt wheel: eight slots, three board resets, 88 gold a draw.
def limit_hunt_cfg():
    return {"AwardTableLib": [_award(i, n) for i, n in
                              [(2552, 1), (23, 2), (33, 5), (301, 1), (24, 1), (600, 2), (303, 1), (30, 10)]],
            "turnTableLoop": 3, "consumes": [{"type": 10, "id": 0, "count": 88}]}


# The dragon treasure: a ring of 28 cells (every seventh a box), a roll for 50 gold, three laps
# of big rewards. The happy chessboard: a ring of 20 cells.
_RING_ITEMS = [(23, 1), (33, 5), (30, 10), (301, 1), (24, 1), (600, 2)]


def dragon_cfg():
    cells = []
    for c in range(1, 29):
        item, n = _RING_ITEMS[c % len(_RING_ITEMS)]
        cells.append({"awards": _award(0, 1) if c % 7 == 0 else _award(item, n)})
    laps = [[{"index": k, "awards": _award(item, 1)} for k, item in enumerate(lap, start=1)]
            for lap in ([2552, 303], [2551, 310], [672, 308])]
    return {"consumeOnce": 50, "awardItems": cells, "bigItems": laps}


def chess_cfg():
    cells = [{"awards": [_award(*_RING_ITEMS[c % len(_RING_ITEMS)])]} for c in range(1, 21)]
    return {"consumeOnce": 0, "awardItems": cells}


# The hundred-server activity's own sections in the same table: its nine sub-activity type ids
# (apart from the festival window's five keys), the login and surprise gifts, three grades of
# seven recharge days, ten ranking places by falling consumption, the fashion shop, five bundles
# of two or three steps, the boss collection's exchanges and the two showcases. Items of the
# shipped item table, bound, with the reward cells' effects.
def _gift(item, count=1, effect=41):
    return {"type": 0, "id": item, "count": count, "bind": 1, "effect": effect}


def hundred_cfg():
    rank_need = [50000, 30000, 20000, 15000, 10000, 8000, 6000, 4000, 3000, 2000]
    return {
        "LoginGiftType": 11, "SurprisedGiftType": 12, "ConRechargeType": 13, "ConsumeRankType": 14,
        "FashionShopType": 15, "GiftShopType": 16, "BossJiziType": 17, "XunbaoType": 18, "FlushMonsterType": 19,
        "loginGift": [_gift(2552), _gift(30, 20, 42), _gift(600, 2, 43)],
        "surprisedGift": {"onceValue": 100, "showList": [_gift(2551), _gift(33, 3, 42), _gift(308, 1, 43)],
                          "awards": [_gift(310, 1, 43)]},
        "conRecharge": [{"needRecharge": need, "awards": [[_gift(30, 10 * day * g, 42), _gift(600, g, 43)]
                                                          for day in range(1, 8)]}
                        for g, need in enumerate([100, 500, 1000], start=1)],
        "consumeRank": {"rankAward": [{"needYb": n, "award": [_gift(310, max(1, 4 - k // 3), 43)]}
                                      for k, n in enumerate(rank_need)],
                        "awards": {"needYb": 1000, "award": [_gift(308, 1, 43)]}},
        "fashionShop": [{"item": [_gift(i)], "needYb": yb, "index": k}
                        for k, (i, yb) in enumerate([(2552, 1888), (2551, 2888), (33, 388)], start=1)],
        "giftShop": [[{"originalYb": o * (s + 1), "needYb": n * (s + 1), "awards": [_gift(i, s + 1)]}
                      for s in range(steps)]
                     for i, o, n, steps in [(30, 300, 98, 3), (600, 600, 198, 2), (308, 900, 298, 3),
                                            (310, 1500, 498, 2), (33, 3000, 988, 3)]],
        "bossJizi": [{"index": k, "needItems": [{"type": 0, "id": i, "count": c} for i, c in need],
                      "awardItem": [_gift(*a)]}
                     for k, (need, a) in enumerate([([(23, 1), (24, 1)], (2552, 1, 41)),
                                                    ([(301, 2)], (30, 50, 42)),
                                                    ([(23, 1), (303, 3)], (310, 1, 43))], start=1)],
        "treasureShowCfg": [_gift(i, 1, e) for i, e in [(310, 43), (308, 43), (2552, 41), (2551, 41), (33, 42),
                                                        (600, 43), (30, 42), (23, 41)]],
        "flushMonCfg": {"award": [_gift(30, 30, 42), _gift(600, 3, 43), _gift(310, 1, 43)]},
    }


# The recharge and consumption target pages' configs: target rows of awards from the shipped
# item table; windows that count activity days (view 1) give one list per day.
def _targets(key, needs):
    items = [23, 33, 30, 301, 24, 600, 303, 310]
    return [{key: n, "awards": [_award(items[(k + j) % len(items)], 1 + j) for j in range(1 + k % 3)]}
            for k, n in enumerate(needs)]


def daily_recharge_cfg():
    return [{"limitCount": n, "yaunbao": w, "awards": [_award(i, c) for i, c in a]}
            for n, w, a in [(60, 600, [(23, 2), (33, 5), (301, 1)]), (100, 1000, [(24, 1), (600, 2), (303, 1)]),
                            (300, 3000, [(2552, 1), (310, 1), (30, 10)])]]


def buy_gift_cfg():
    return [{"needYb": need, "showYb": old, "buyneedYb": new, "limit": limit, "awards": [_award(i) for i in items]}
            for need, old, new, limit, items in [(500, 1000, 600, 2, (2552, 301, 600, 24)),
                                                  (1000, 2000, 1200, 1, (310, 308, 303)),
                                                  (2000, 3000, 1800, 1, (2551, 23, 33, 30, 24, 600))]]


def continue_recharge_cfg():
    # Two tiers over seven days; the tier's awards grow with the day.
    return [{"needRecharge": 100, "awards": [[_award(23, d), _award(33, d)] for d in range(1, 8)]},
            {"needRecharge": 300, "awards": [[_award(301), _award(600, d), _award(24)] for d in range(1, 8)]}]


# The login, online and baby achievement pages' configs: five login-day targets, four online
# targets (seconds), today's login gift and two baby task lists (adventures and hunts).
def continue_login_cfg():
    items = [23, 33, 30, 301, 24, 600, 303, 310]
    return [{"awardItem": [_award(items[(k + j) % len(items)], 1 + j) for j in range(1 + k % 3)]} for k in range(5)]


def online_cfg():
    return [{"onlineTime": t, "award": [_award(i, c) for i, c in a]}
            for t, a in [(300, [(23, 1), (33, 2)]), (600, [(301, 1), (30, 5)]), (1800, [(24, 1), (600, 2)]),
                         (3600, [(2552, 1), (303, 1), (310, 1)])]]


def baby_achieve_cfg():
    return {"TaskListCfg": [
        {"title": "宝宝历练", "type": 1,
         "taskList": [{"desc": "宝宝历练%d次" % n, "cond": n, "awards": [_award(23, k + 1), _award(33, 2)]}
                      for k, n in enumerate((10, 50, 100))]},
        {"title": "宝宝狩猎", "type": 2,
         "taskList": [{"desc": "宝宝狩猎%d次" % n, "cond": n, "awards": [_award(301), _award(600, k + 1)]}
                      for k, n in enumerate((5, 20))]}]}


def login_gift_cfg():
    return {"awards": [_award(2552), _award(23, 2), _award(33, 5)]}


# The task target pages' configs: the liveness aims and reward, the task reward's batch and cap,
# the daily task's two aims, the happy achievement's three aims and points, the thanking quests.
def liveness_cfg():
    return {"Cons": [3, 5, 1], "ActivityReward": [_award(2552), _award(30, 10)]}


def happy_achievement_cfg():
    # The first reward's effect is the title on show.
    return {"Cons": [100, 300, 10], "MaxPoint": 100, "ActivityReward": [dict(_award(2551), effect=22), _award(33, 5)]}


TARGET_CONTENT = {
    "BackStageActTenConfig": {"contRechargeCfg": continue_recharge_cfg(), "dailyRechargeCfg": daily_recharge_cfg(),
                              "totalConsume": [_targets("needYb", (100, 300, 600)), _targets("needYb", (200, 500, 800)),
                                               _targets("needYb", (300, 800, 1500))]},
    "TwentyNineActConfig": {"dailyRechargeCfg": daily_recharge_cfg(), "onlineGift": online_cfg(),
                            "totalRechargeCfg": _targets("needYB", (100, 300, 600, 1000, 2000))},
    "BackSatgeTwentyOneConfig": {"jinLiAward": {"singleRe": 100, "awards": [_award(2552), _award(23, 5), _award(301)]},
                                 "totalConsumeCfg": _targets("needYb", (100, 300, 600))},
    "ElementActConfig": {"totalConsume": buy_gift_cfg(), "totalConsumeCfg": _targets("needYb", (100, 300, 600))},
    "QixiFestivaConfig": {"dailyRechargeCfg": {"selfReCfg": {"yaunbao": 100, "awards": [_award(i) for i in (2552, 301, 600, 24)]},
                                               "marryReCfg": {"yaunbao": 100, "awards": [_award(i) for i in (310, 308)]}},
                          "totalConsume": _targets("needYb", (100, 300, 600))},
    "BackstageActThirtyOneConfig": {"TotalRechargeBuy": buy_gift_cfg()},
    "BackstageActSixteenConfig": {"contRechargeCfg": continue_recharge_cfg(), "accumulateLoginCfg": continue_login_cfg()},
    "BabyActConfig": {"TotalRechargeBuy": buy_gift_cfg()[:1], "BabyAchieveCfg": baby_achieve_cfg()},
    "TombDayConfig": {"loginGiftCfg": login_gift_cfg()},
    "XianBaoCompeteConfig": {"TotalRechargeBuyCfg": buy_gift_cfg()},
    "ChildDayActConfig": {"singleRecharge": [{"yuanbao": n, "cangettimes": t, "awards": [_award(i) for i in items]}
                                             for n, t, items in [(98, 2, (2552, 301, 600, 24)), (328, 1, (310, 308, 303)),
                                                                 (648, 1, (2551, 23, 33, 30, 24))]]},
    "NewYearCelebrationCfg": {"sevenDayConCfg": [{"needRecharge": 100, "awards": [[_award(23, d)] for d in range(1, 8)]},
                                                 {"needRecharge": 300, "awards": [[_award(301), _award(33, d)] for d in range(1, 8)]}]},
}


# table -> {list key: content}, written over the empty lists.
CONTENT = {
    "BackStageActTenConfig": {"RechargeTurntableCfg": wheel_cfg(100)},
    "BackstageActSixteenConfig": {"RechargeTurntableCfg": wheel_cfg(200)},
    "BackstageActTwentyConfig": {"RechargeTurntableCfg": marble_cfg()},
    "LanternFestivalConfig": {"RechargeTurntableCfg": wheel_cfg(100, [(98, 100), (328, 350), (648, 700)])},
    "MotherDayConfig": {"rechargeTurntableCfg": wheel_cfg(60)},
    "GhostFestivalConfig": {"consumeTurntableCfg": consume_cfg()},
    "BackSatgeTwentyOneConfig": {"xunbaoAward": milestones_cfg()},
    "XianBaoCompeteConfig": {"RuneDrawCfg": milestones_cfg()},
    "QixiFestivaConfig": {"QixiTreasureCfg": qixi_hunt_cfg()},
    "BackstageActThirtyConfig": {"TurnTableConfig": limit_hunt_cfg()},
    "TwentyNineActConfig": {"dragonCityCfg": dragon_cfg()},
    "ChildDayActConfig": {"happyChessCfg": chess_cfg()},
    "HundredSerActConfig": hundred_cfg(),
}


# The hunt showcase every FindTreasure page shows: the prizes of each treasure-hunt library, by
# library index from 1 (the first library shows six, the second four).
EXTRA_TABLES["XunBaoTotalShowConfig"] = {
    "xunBaoClintShow": [[_award(i) for i in (2552, 2551, 672, 303, 310, 308)],
                        [_award(i) for i in (2552, 301, 600, 24)]]}


# The card flip (view 5: six cards, three paid flips, two reward lists), the egg smashing (view
# 10) and the moon tree (view 2).
def flop_cfg():
    lib = [[{"index": k, "type": 0, "id": i, "count": c, "bind": 1, "effectui": e}
            for k, (i, c, e) in enumerate(rows, start=start)]
           for start, rows in [(1, [(2552, 1, 41), (23, 2, 0), (33, 5, 0)]), (4, [(301, 1, 42), (600, 2, 0), (30, 10, 0)])]]
    return {"YBConsume": [20, 50, 100], "MaxGrid": 6, "ClientShow": [_award(i) for i in (2552, 301, 600, 23)],
            "Awardlib": lib}


def break_eggs_cfg():
    return {"needYB": 100, "needGoldTimes": 10, "needRedTimes": 50,
            "clientShowLib": [_award(i) for i in (2552, 2551, 310, 308, 303)]}


def moon_tree_cfg():
    return {"drawCost": [{"needYB": 50}, {"needYB": 450}], "treeHp": 10000, "award_eff": 41,
            "BigAwardLib": [_award(i) for i in (2552, 2551, 310, 308, 303, 301, 600, 24)]}


# The login, online and task target pages' configs in the other windows that carry them.
LOGIN_CONTENT = {
    "MidAutumnConfig": {"loginGiftCfg": login_gift_cfg()},
    "BackstageActTwentyConfig": {"loginGiftCfg": login_gift_cfg()},
    "BackSatgeTwentyOneConfig": {"loginGiftCfg": login_gift_cfg()},
    "ChrismasActConfig": {"loginGiftCfg": login_gift_cfg()},
    "YuanDanActConfig": {"loginGiftCfg": login_gift_cfg()},
    "LanternFestivalConfig": {"loginGiftCfg": login_gift_cfg()},
    "DuanWuFesConfig": {"loginGiftCfg": login_gift_cfg()},
    "QixiFestivaConfig": {"loginGiftCfg": login_gift_cfg()},
    "HalloweenActConfig": {"loginGiftCfg": login_gift_cfg()},
    "BackStageNineTeenConfig": {"onlineGift": online_cfg()},
    "GhostFestivalConfig": {"onlineGiftCfg": online_cfg()},
    "YunJinRepayConfig": {"activityCf": liveness_cfg()},
    "BackstageActThirtyConfig": {"ActivityCf": liveness_cfg()},
    "TeacherDayConfig": {"activityCf": happy_achievement_cfg()},
    "MotherDayConfig": {"questAwardCfg": {"questInfo": [{"questVal": 3}, {"questVal": 5}],
                                          "awards": [_award(2552), _award(301)]}},
    "ElementActConfig": {"elementMonsCfg": {"needMons": 3, "limit": 2, "awards": [_award(2552), _award(30, 5)]},
                         "elementMissionCfg": {"needMons": 50, "needYb": 200, "awards": [[_award(23, 2)], [_award(301), _award(33, 2)]]}},
    "NewYearCelebrationCfg": {"loginGiftCfg": {"awards": continue_login_cfg()}, "activityCf": liveness_cfg()},
    "ChildDayActConfig": {"activityCf": happy_achievement_cfg(), "onlineGift": online_cfg()},
    "BackStageActTenConfig": {"onlineGift": online_cfg()},
}


DRAW_CONTENT = {
    "BackStageNineTeenConfig": {"flopCfg": flop_cfg()},
    "YuanDanActConfig": {"breakEggsCfg": break_eggs_cfg()},
    "MidAutumnConfig": {"KillMoonTreeCfg": moon_tree_cfg()},
}


# The treasure competition (view 27): per material a ranking of ten ranks (the least total each
# names falls with the rank) and three consumption targets.
def compete_rank_cfg(first_item):
    needs = [5000, 3000, 2000, 1500, 1200, 1000, 800, 600, 500, 400]
    return [{"rank": k + 1, "needConsume": n, "award": [_award(first_item, 3 if k < 3 else 1), _award(33, 10 - k)]}
            for k, n in enumerate(needs)]


# The consumption ranking of view 6: four ranks at 1000, 500, 200 and 100, a participation
# reward from 50 and a player ranked from 100.
def consume_rank_cfg():
    return {"rankAward": [{"needYb": n, "award": [_award(i, c) for i, c in a]}
                          for n, a in [(1000, [(2552, 2), (301, 2), (33, 20)]), (500, [(2552, 1), (301, 1)]),
                                       (200, [(301, 1), (33, 5)]), (100, [(33, 5)])]],
            "partakeAwards": {"needYb": 50, "award": [_award(600, 2)]}, "rankNeedYb": 100}


COMPETE_CONTENT = {
    "BackstageActTwentyConfig": {"consumeRankCfg": consume_rank_cfg()},
    "XianBaoCompeteConfig": {"SuPeiCompeteCfg": compete_rank_cfg(2552), "SuPeiConsumeCfg": _targets("needYB", (500, 1000, 2000)),
                             "MianJiaCompeteCfg": compete_rank_cfg(301), "MianJiaConsumeCfg": _targets("needYB", (300, 800, 1500))},
}


# The level rewards (view 18's transformation level by "nLevel", view 25's baby level and aptitude
# by "needLevel"), the baby fairyland's kill milestones (views 25 and 27) and the Qixi charm
# milestones (view 20).
def _levels(key, levels):
    return [{key: n, "awards": [_award(i) for i in items]} for n, items in zip(levels, [(23,), (301, 33), (2552,), (310, 308)])]


def _kills(kills):
    return [{"killMon": n, "awards": [_award(i) for i in items]} for n, items in zip(kills, [(23, 33), (301,), (2552, 600)])]


LEVEL_CONTENT = {
    "ElementActConfig": {"totalAvatarCfg": _levels("nLevel", (10, 20, 30, 40))},
    "BabyActConfig": {"BabyLevelAwardCfg": _levels("needLevel", (10, 30, 50)), "BabyZiZhiAwardCfg": _levels("needLevel", (100, 300, 600)),
                      "BabyHuanJingKillMonCfg": _kills((10, 20, 30))},
    "XianBaoCompeteConfig": {"KillBabyMonsterCfg": _kills((20, 50, 100))},
    "QixiFestivaConfig": {"QixiCharmCfg": [{"count": n, "awards": [_award(i)]} for n, i in ((100, 23), (300, 301), (600, 2552))]},
}


# The gold rebate wheel of view 6: three grades of eight multiplier slots, staking 100, 500 and
# 1000 gold. The fishing page of view 7 casts on a wheel config (one cast per 100 recharged).
def yb_rebate_cfg():
    bers = [0.5, 0.8, 1, 1.1, 1.2, 1.5, 2, 3]
    return {"grade": [{"consume": [{"type": 10, "id": 0, "count": stake}],
                       "drawAward": [{"index": k, "desc": b} for k, b in enumerate(bers, start=1)]}
                      for stake in (100, 500, 1000)]}


# The Christmas search of view 9: six milestones (10 to 1000 searches), three packs and nine
# showcase items; the Halloween dungeon of view 26: an entry per 100 gold consumed, three clears
# for the reward, a display model per sex.
def christmas_cfg():
    return {"drawAwards": [{"count": c, "awards": [_award(i, n)]} for c, i, n in
                           [(10, 23, 2), (50, 33, 10), (100, 301, 1), (200, 600, 5), (500, 2552, 1), (1000, 2551, 1)]],
            "drawCost": [{"needYB": 20, "count": 1}, {"needYB": 180, "count": 10}, {"needYB": 850, "count": 50}],
            "clientShowLib": [_award(i) for i in (2552, 2551, 672, 303, 310, 308, 301, 600, 24)]}


def halloween_cfg():
    return {"consumeYbAdd": 100, "passTime": 3, "showAwards": [_award(i) for i in (2552, 310, 308, 301)],
            "clientEffect": {"role": [1, 2]}}


DRAW4_CONTENT = {
    "ChrismasActConfig": {"chrismaCfg": christmas_cfg()},
    "HalloweenActConfig": {"SecretTreasureFubenCfg": halloween_cfg()},
    "BackstageActTwentyConfig": {"YBRebateCfg": yb_rebate_cfg()},
    "BackSatgeTwentyOneConfig": {"RechargeTurntableCfg": wheel_cfg(100)},
}


# The fireworks count (views 4 and 20): four rewards on show out of six; the ceremony of view 10:
# a purchase at 100, the wing model and title shown, six show items and twenty ranks whose least
# counts fall with the rank; the river lamp of view 22: six rewards at 88 and ten ranks.
def fireworks_cfg():
    return {"showAward": [_award(i) for i in (2552, 301, 33, 23)], "awards": [_award(i) for i in (2552, 301, 33, 23, 600, 24)]}


def ceremony_cfg():
    needs = [100, 40, 20, 10] + [10] * 16
    return {"needYB": 100, "GiftID": 99999, "WingModleId": 3001, "TitleId": 12,
            "clientShowLib": [_award(i) for i in (2552, 301, 33, 23, 600, 24)],
            "rankAward": [{"needNum": n, "award": [_award(2552 if k < 3 else 33, 3 if k < 3 else 1)]} for k, n in enumerate(needs)]}


def river_lamp_cfg():
    needs = [50, 30, 20, 10, 8, 6, 5, 4, 3, 2]
    return {"awards": [_award(i) for i in (2552, 301, 33, 23, 600, 24)], "consumes": [{"type": 0, "id": 2, "count": 88}],
            "rankAwards": [{"needTime": n, "awards": [_award(301 if k < 3 else 33, 2 if k < 3 else 1)]} for k, n in enumerate(needs)]}


FIREWORKS_CONTENT = {
    "BackstageActSixteenConfig": {"fireworksCfg": fireworks_cfg()},
    "QixiFestivaConfig": {"QixiFireworksCfg": fireworks_cfg()},
    "YuanDanActConfig": {"fireWorkCfg": ceremony_cfg()},
    "GhostFestivalConfig": {"buyGiftCfg": river_lamp_cfg()},
}


for _table, _lists in (list(TARGET_CONTENT.items()) + list(LOGIN_CONTENT.items()) + list(DRAW_CONTENT.items())
                       + list(COMPETE_CONTENT.items()) + list(LEVEL_CONTENT.items()) + list(FIREWORKS_CONTENT.items())
                       + list(DRAW4_CONTENT.items())):
    CONTENT.setdefault(_table, {}).update(_lists)


# The shop pages' configs. The flash sale: a pool of six offers (one without a full price, one in
# money type 1, one without a limit) and a refresh for 50 gold. The points exchange: points rows
# (limited, unlimited), a gold row and one at the same price as the second. The staged packs:
# three packs of three stages; the daily pack: per activity day three levels. The New-Year
# shopping: seven days, each a featured item and three goods.
def flash_sale_cfg():
    pool = [(23, 100, 60, 2, -1), (33, -1, 30, 3, -1), (301, 500, 288, 1, 1), (600, 200, 120, None, -1),
            (24, 300, 150, 5, -1), (303, 800, 488, 1, -1)]
    rows = []
    for item, old, price, limit, money in pool:
        row = {"item": _award(item), "oldPrice": old, "price": price, "type": money}
        if limit is not None:
            row["limitCount"] = limit
        rows.append(row)
    return {"list": rows, "refreshYb": 50}


def exchange_cfg():
    return [{"item": _award(i, c), "needPoint": p, "isYB": yb, "limitCount": lim}
            for i, c, p, yb, lim in [(23, 1, 10, False, 5), (33, 5, 10, False, 0), (2552, 1, 10, True, 0), (301, 1, 30, False, 2)]]


def gift_packs_cfg():
    return [[{"awards": [_award(first, s + 1), _award(33, 5 * (s + 1))], "yb": yb * (s + 1)} for s in range(3)]
            for first, yb in [(30, 98), (600, 198), (308, 298)]]


def gift_buy_cfg():
    return [[{"awards": [_award(i, lvl), _award(33, 10 * lvl)], "clientYb": 300 * lvl, "yb": 98 * lvl} for lvl in (1, 2, 3)]
            for i in (30, 600, 308, 310, 2552, 301, 24)]


def new_year_cfg():
    days = [23, 33, 301, 600, 24, 303, 2552]
    return [{"item": _award(days[d]), "ItemList": [{"item": _award(i), "personLimit": lim, "oldPrice": old, "newPrice": new,
                                                    "discountCount": dc}
                                                   for i, lim, old, new, dc in [(30, 5, 100, 50, 3), (600, 2, 300, 150, 1),
                                                                                (308, 1, 800, 388, 1)]]}
            for d in range(7)]


SHOP_CONTENT = {
    "BackstageActSixteenConfig": {"flashSaleCfg": flash_sale_cfg()},
    "BackstageActTwentyConfig": {"flashSaleCfg": flash_sale_cfg(), "cheapGiftCfg": gift_packs_cfg()},
    "LanternFestivalConfig": {"flashSaleCfg": flash_sale_cfg()},
    "ChildDayActConfig": {"flashSaleCfg": flash_sale_cfg()},
    "DuanWuFesConfig": {"exchangeCfg": exchange_cfg()},
    "BackStageActTenConfig": {"cheapGiftCfg": gift_packs_cfg()},
    "BackStageNineTeenConfig": {"cheapGiftCfg": gift_packs_cfg()},
    "TwentyNineActConfig": {"cheapGiftCfg": gift_packs_cfg()},
    "ElementActConfig": {"cheapGiftCfg": gift_packs_cfg()},
    "BabyActConfig": {"cheapGiftCfg": gift_packs_cfg()},
    "MotherDayConfig": {"cheapGiftCfg": gift_packs_cfg()},
    "XianBaoCompeteConfig": {"CheapGiftCfg": gift_buy_cfg()},
    "NewYearCelebrationCfg": {"LimitBuyConfig": new_year_cfg()},
}

for _table, _lists in SHOP_CONTENT.items():
    CONTENT.setdefault(_table, {}).update(_lists)


# The lantern celebration's own lists in host window 12's table: its end (entries 7 to 12 of
# actTime: year, month, day, hour, minute, second in the server's zone) and the cumulative
# recharge rows that its red dot reads, and its brocade shop's rows with their positions (its
# showcase is the host windows' one below, which carries the lantern tab's spelling and scale).
LANTERN_CONTENT = {
    "LanternFestivalConfig": {"actTime": [2027, 1, 1, 0, 0, 0, 2037, 2, 15, 23, 59, 59],
                              "totalRechargeCfg": _targets("needYB", [100, 300, 500]),
                              "yunJinShop": [{"item": _award(item), "consume": [_award(33, price)], "limitCount": limit,
                                              "index": k + 1}
                                             for k, (item, price, limit) in enumerate([(301, 30, 5), (24, 20, 999),
                                                                                       (600, 10, 3), (303, 50, 1)])]},
}

# The word collection (views 1, 4, 7, 9, 16 and 23): three exchanges of word items a new role
# does not hold. The showcase of the twelve views that show one: the player's own figure (model
# and weapon 0) with the ceremony's wing and a title, four prizes below. The brocade shops
# (views 8, 11, 12 and 13): offers paid in tokens (item 303) at their points, one unlimited. The
# food boxes (views 2, 12, 17 and 26): the discount packs. The event pages: the invasion entry
# (ten kills an entry, three entries), the city invasions' rewards on show, the ghost night (ten
# kills an award, five awards), the cold dungeon (an entry costs one 2552, a value of 15 at
# most), the snowflakes (item 23 toward three milestones) and the Teachers' Day targets.
def word_cfg():
    return [{"index": k, "needItems": [{"type": 0, "id": i, "count": c} for i, c in need], "awardItem": [_award(a, n)]}
            for k, (need, a, n) in enumerate([([(23, 1), (24, 1)], 2552, 1), ([(301, 2)], 30, 50),
                                               ([(23, 1), (303, 3)], 310, 1)], start=1)]


def showcase_cfg():
    return {"role": [0, 0], "wuqi": [0, 0], "chibang": 3001, "title": 12, "mount": 0, "titlePos": {"x": 0, "y": 20},
            "pos": {"x": 0, "y": 0}, "roleClintShow": [_award(i) for i in (2552, 301, 33, 23)]}


def brocade_cfg():
    return [{"item": _award(i, c), "consume": [{"type": 0, "id": 303, "count": p}], "needPoint": p, "limitCount": lim,
             "serverLimit": srv}
            for i, c, p, lim, srv in [(2552, 1, 30, 2, False), (301, 1, 10, 5, False), (33, 5, 5, 0, False), (310, 1, 60, 1, True)]]


def invasion_cfg():
    return {"showAward": [_award(i) for i in (2552, 301, 33, 23)], "needMons": 10, "maxMon": 3}


def siege_cfg(key):
    return {key: [_award(i) for i in (301, 33, 23)]}


SHOW_CONTENT = {
    "BackStageActTenConfig": {"bossJizi": word_cfg(), "clientShow": showcase_cfg()},
    "MidAutumnConfig": {"clientShow": showcase_cfg(), "cheapGiftTwoCfg": gift_packs_cfg(), "monsterInvade": invasion_cfg()},
    "BackstageActSixteenConfig": {"bossJizi": word_cfg(), "clientShow": showcase_cfg(),
                                  "ShenLongTreasure": {"consumes": [{"type": 0, "id": 2552, "count": 1}], "maxValue": 15}},
    "BackstageActTwentyConfig": {"clientShow": showcase_cfg()},
    "BackSatgeTwentyOneConfig": {"bossJizi": word_cfg(), "clientShow": showcase_cfg()},
    "YunJinRepayConfig": {"yunJinShop": brocade_cfg()},
    "ChrismasActConfig": {"bossJizi": word_cfg(), "clientShow": showcase_cfg(), "ghostsNightCfg": siege_cfg("clientShowAward"),
                          "chrismasBlessCfg": {"itemId": 23, "AwardsCfg": [{"needCount": n, "awards": [_award(i)]}
                                                                           for n, i in ((10, 301), (30, 2552), (60, 310))]}},
    "YuanDanActConfig": {"clientShow": showcase_cfg(), "monsterInvade": siege_cfg("clientShowAward")},
    "NewYearCelebrationCfg": {"clientShow": showcase_cfg(), "yunJinShop": brocade_cfg(), "monsterInvade": invasion_cfg()},
    "LanternFestivalConfig": {"clientShow": showcase_cfg(), "yunJinShop": brocade_cfg(), "cheapGiftCfg": gift_packs_cfg()},
    "TombDayConfig": {"clientShow": showcase_cfg(), "bossExchangeCfg": brocade_cfg(), "ghostsNightCfg": siege_cfg("clinetShow")},
    "ChildDayActConfig": {"monsterInvade": siege_cfg("clientShowAward")},
    "TwentyNineActConfig": {"bossJizi": word_cfg(), "clientShow": showcase_cfg(), "monsterInvade": invasion_cfg()},
    "DuanWuFesConfig": {"cheapGiftCfg": gift_packs_cfg()},
    "ElementActConfig": {"monsterInvade": invasion_cfg()},
    "BackstageActThirtyOneConfig": {"ShenLongTreasure": {"consumes": [{"type": 0, "id": 2552, "count": 1}], "maxValue": 15}},
    "GhostFestivalConfig": {"ghostNightCfg": {"awards": [_award(i) for i in (301, 33)], "killNum": 10, "maxAward": 5}},
    "TeacherDayConfig": {"bossJiziCfg": word_cfg(), "monsterInvadeCfg": siege_cfg("clientShowAward"),
                         "teacherTaskCfg": {"Cons": [10, 3], "Awards": [_award(i) for i in (2552, 301)], "showModel": [0, 0]}},
    "HalloweenActConfig": {"clientShow": showcase_cfg(), "cheapGiftTwoCfg": gift_packs_cfg(), "ghostsNightCfg": siege_cfg("clientShowAward")},
}

for _table, _lists in SHOW_CONTENT.items():
    CONTENT.setdefault(_table, {}).update(_lists)


# The daily red envelopes of views 4 and 10: five envelopes unlocked by the day's recharge, each
# paying a range of percents of its threshold. The envelope per day of view 11: seven days,
# each a recharge and three rewards. The question bank of view 23: a draw per 100 recharged and
# six rewards on show. The recharge rebate wheel of view 5: a spin per 100 recharged from VIP 1,
# ten slots of rebate ratios in the second award library.
def red_envelope_cfg():
    return {"rechargeRand": [10, 100, 300, 1000, 3000],
            "YBBackPercent": [[10, 20], [10, 30], [15, 30], [20, 40], [20, 50]]}


def day_pack_cfg():
    items = [23, 33, 301, 600, 24, 303, 2552]
    return {"PackAward": [{"needYB": 100 * d, "award": [_award(items[d - 1], d), _award(33, 5 * d), _award(30, 10)]}
                          for d in range(1, 8)]}


def question_bank_cfg():
    return {"onceValue": 100, "clientShowAward": [_award(i) for i in (2552, 2551, 310, 308, 301, 600)]}


def charge_rebate_cfg():
    ratios = [0.5, 0.8, 1, 1.2, 1.5, 2, 0.5, 0.8, 1.2, 3]
    return {"needVip": 1, "needYB": 100,
            "Awardlib": [{"lib": [[{"index": k, "desc": 1} for k in range(1, 11)]]},
                         {"lib": [[{"index": k, "desc": r} for k, r in enumerate(ratios, start=1)]]}]}


DRAW5_CONTENT = {
    "BackstageActSixteenConfig": {"dayRedpack": red_envelope_cfg()},
    "YuanDanActConfig": {"dayRedpack": red_envelope_cfg()},
    "NewYearCelebrationCfg": {"dayPackCfg": day_pack_cfg()},
    "TeacherDayConfig": {"rechargeTurntableCfg": question_bank_cfg()},
    "BackStageNineTeenConfig": {"YBRebateTwoCfg": charge_rebate_cfg()},
}

for _table, _lists in DRAW5_CONTENT.items():
    CONTENT.setdefault(_table, {}).update(_lists)


# The dragon-boat staking of view 17: four races a day, a stake of 10 at most, the course on
# scene 317 at a spot by its gate.
DRAGON_CONTENT = {
    "DuanWuFesConfig": {"dragonBoatCfg": {"timeTip": [[10, 0], [14, 0], [18, 0], [21, 30]], "maxInput": 10, "sceneId": 317,
                                          "coordition": [52, 40]}},
}

for _table, _lists in DRAGON_CONTENT.items():
    CONTENT.setdefault(_table, {}).update(_lists)
# The showcases of the host windows that carry one (the figure by the role's sex value, a list of
# the male's and the female's,
# its wing, title and offsets, the second display's model, the prize row); host window 15's
# holds a second figure, and the lantern window's also the lantern tab's spelling and scale.
def client_show(role, wuqi, chibang, title, mount, prizes, pos=None, title_pos=None):
    out = {"role": [role[0], role[1]], "wuqi": [wuqi[0], wuqi[1]], "chibang": chibang,
           "title": title, "titlePos": title_pos or {"x": 0, "y": 20}, "mount": mount,
           "roleClintShow": [_award(i) for i in prizes]}
    if pos:
        out["pos"] = pos
    return out


SHOWCASE_CONTENT = {
    "BackStageActTenConfig": {"clientShow": client_show((5101, 5102), (6101, 6102), 3001, 12, 4001, (2552, 301, 33, 23))},
    "MidAutumnConfig": {"clientShow": client_show((5103, 5104), (6103, 6104), 3002, 13, 4002, (2552, 303, 24), {"x": -20, "y": 0})},
    "BackstageActSixteenConfig": {"clientShow": client_show((5105, 5106), (6105, 6106), 3003, 12, 4003, (2552, 310, 308, 33))},
    "BackstageActTwentyConfig": {"clientShow": client_show((5107, 5108), (6107, 6108), 3001, 14, 0, (301, 600, 24), {"x": 10, "y": -10})},
    "BackSatgeTwentyOneConfig": {"clientShow": client_show((5101, 5102), (6101, 6102), 3004, 15, 0, (2552, 23, 301), {"x": 0, "y": 10})},
    "ChrismasActConfig": {"clientShow": client_show((5109, 5110), (6109, 6110), 3002, 16, 7001, (2552, 303, 33, 30))},
    "YuanDanActConfig": {"clientShow": client_show((0, 0), (6111, 6112), 3001, 12, 0, (2552, 301, 600))},
    "NewYearCelebrationCfg": {"clientShow": client_show((5111, 5112), (6111, 6112), 3003, 13, 4001, (2552, 24, 33), {"x": -30, "y": 0})},
    "LanternFestivalConfig": {"clientShow": dict(client_show((5113, 5114), (6113, 6114), 3004, 14, 4004, (2552, 310, 308), {"x": 0, "y": -20}),
                                                 roleClientShow=[_award(i) for i in (2552, 310, 308)], model_scale=0.8)},
    "TombDayConfig": {"clientShow": client_show((5115, 5116), (6115, 6116), 3002, 15, 4002, (2552, 301, 23), {"x": 20, "y": 0})},
    "TwentyNineActConfig": {"clientShow": client_show((5101, 5102), (6101, 6102), 3001, 16, 4005, (2552, 33, 600), {"x": 0, "y": 0})},
    "HalloweenActConfig": {"clientShow": client_show((5117, 5118), (6117, 6118), 3003, 12, 0, (2552, 303, 30), {"x": -10, "y": 10})},
    "ChildDayActConfig": {"clientShow": dict(client_show((5119, 5120), (6119, 6120), 0, 13, 0, (2552, 24)),
                                             role2=[5121, 5122], wuqi2=[6121, 6122], title2=14)},
}

for _table, _lists in SHOWCASE_CONTENT.items():
    CONTENT.setdefault(_table, {}).update(_lists)


# The recharge and consumption targets of the other host windows that carry those pages: the
# daily recharge days, the accumulated recharge rows and the consumption rows, flat (these
# windows count no activity days).
TARGET_FILL = {
    "MidAutumnConfig": {"dailyRechargeCfg": daily_recharge_cfg(), "totalConsume": _targets("needYb", (100, 300, 600))},
    "BackstageActTwentyConfig": {"dailyRechargeCfg": daily_recharge_cfg(), "totalConsumeCfg": _targets("needYb", (200, 500, 1000))},
    "BackStageNineTeenConfig": {"totalConsume": _targets("needYb", (100, 300, 600, 1000))},
    "YunJinRepayConfig": {"totalConsume": _targets("needYb", (100, 300, 600))},
    "ChrismasActConfig": {"dailyRechargeCfg": daily_recharge_cfg(), "totalRechargeCfg": _targets("needYB", (100, 300, 600, 1000))},
    "YuanDanActConfig": {"dailyRechargeCfg": daily_recharge_cfg(), "totalRechargeCfg": _targets("needYB", (100, 300, 600, 1000))},
    "TombDayConfig": {"dailyRechargeCfg": daily_recharge_cfg(), "totalRechargeCfg": _targets("needYB", (100, 500, 1000)),
                      "totalConsume": _targets("needYb", (100, 300, 600))},
    "DuanWuFesConfig": {"dailyRechargeCfg": daily_recharge_cfg(), "totalRechargeCfg": _targets("needYB", (100, 300, 600, 1000))},
    "BackstageActThirtyConfig": {"TotalRechargeConfig": _targets("needYB", (100, 300, 600, 1000, 2000))},
    "BackstageActThirtyOneConfig": {"TotalRechargeConfig": _targets("needYB", (100, 300, 600, 1000))},
    "GhostFestivalConfig": {"totalConsumeCfg": _targets("needYb", (100, 300, 600))},
    "TeacherDayConfig": {"totalRechargeCfg": _targets("needYB", (100, 300, 600))},
    "BabyActConfig": {"totalRechargeCfg": _targets("needYB", (100, 300, 600, 1000))},
    "HalloweenActConfig": {"dailyRechargeCfg": daily_recharge_cfg(), "totalRechargeCfg": _targets("needYB", (100, 300, 600))},
    "XianBaoCompeteConfig": {"TotalRechargeCfg": _targets("needYB", (100, 300, 600, 1000))},
}

for _table, _lists in TARGET_FILL.items():
    for _key, _rows in _lists.items():
        CONTENT.setdefault(_table, {}).setdefault(_key, _rows)


# The monster invasions: the rewards each invasion page shows, the kills per entry and the most
# entries of the transformation festival's, and the ghost night's kill reward.
def _invasion_show(*items):
    return [_award(i, c) for i, c in items]


INVASION_CONTENT = {
    "MidAutumnConfig": {"monsterInvade": {"showAward": _invasion_show((2552, 1), (301, 1), (33, 5))}},
    "TwentyNineActConfig": {"monsterInvade": {"showAward": _invasion_show((301, 1), (600, 2), (23, 3))}},
    "NewYearCelebrationCfg": {"monsterInvade": {"showAward": _invasion_show((2552, 1), (303, 1), (33, 5))}},
    "ElementActConfig": {"monsterInvade": {"showAward": _invasion_show((2551, 1), (310, 1), (30, 10)), "needMons": 10, "maxMon": 3}},
    "YuanDanActConfig": {"monsterInvade": {"clientShowAward": _invasion_show((2552, 1), (301, 1), (33, 5), (24, 2))}},
    "ChildDayActConfig": {"monsterInvade": {"clientShowAward": _invasion_show((301, 1), (600, 2), (23, 3))}},
    "TeacherDayConfig": {"monsterInvadeCfg": {"clientShowAward": _invasion_show((2552, 1), (30, 5), (24, 1))}},
    "ChrismasActConfig": {"ghostsNightCfg": {"clientShowAward": _invasion_show((2552, 1), (303, 1), (33, 5), (30, 10))}},
    "TombDayConfig": {"ghostsNightCfg": {"clinetShow": _invasion_show((301, 1), (24, 2), (600, 1))}},
    "HalloweenActConfig": {"ghostsNightCfg": {"clientShowAward": _invasion_show((2552, 1), (310, 1), (33, 5))}},
    "GhostFestivalConfig": {"ghostNightCfg": {"awards": _invasion_show((2552, 1), (301, 1), (30, 5)), "killNum": 10, "maxAward": 5}},
}

for _table, _lists in INVASION_CONTENT.items():
    for _key, _rows in _lists.items():
        CONTENT.setdefault(_table, {}).setdefault(_key, _rows)


# The cloud purchase of view 3: five purchases a day at 100 gold, four purchase gifts, three prize
# tiers of 1, 2 and 3 winners, the draw two hours before the event's end.
CLOUD_CONTENT = {
    "HundredSerActConfig": {"lotteryCfg": {
        "dayMaxBuyCount": 5, "buyNeedYB": 100, "remSecOpenAward": 7200, "peopleNum": [1, 2, 3],
        "buyAward": [_award(i, c) for i, c in ((33, 2), (30, 5), (600, 1), (24, 1))],
        "lotteryAwards": [[_award(2552), _award(310, 2)], [_award(2551), _award(308)], [_award(301, 3), _award(23, 2)]]}},
}

for _table, _lists in CLOUD_CONTENT.items():
    CONTENT.setdefault(_table, {}).update(_lists)
# The snowflakes of Christmas (four tiers, two rewards each below the highest, one there) and the
# festival instance's entry: an item cost in host window 4, a value cost in 21.
def _snow_tier(need, *items):
    return {"needCount": need, "awards": _invasion_show(*items)}


INSTANCE_CONTENT = {
    "ChrismasActConfig": {"chrismasBlessCfg": {"itemId": 556, "AwardsCfg": [
        _snow_tier(100, (23, 2), (24, 1)), _snow_tier(300, (30, 5), (301, 1)),
        _snow_tier(600, (303, 1), (600, 1)), _snow_tier(1000, (2552, 1))]}},
    "BackstageActSixteenConfig": {"ShenLongTreasure": {"consumes": [_award(557, 3)],
                                                       "showAwards": _invasion_show((2552, 1), (301, 1), (30, 5))}},
    "BackstageActThirtyOneConfig": {"ShenLongTreasure": {"enterConsume": 15, "maxValue": 15, "consumeYbAdd": 100,
                                                         "showAwards": _invasion_show((2552, 1), (303, 1), (33, 5))}},
}

# They replace the plainer snowflake and cold-dungeon lists of the showcase content above: the
# snowflake and instance pages are drawn from these.
for _table, _lists in INSTANCE_CONTENT.items():
    CONTENT.setdefault(_table, {}).update(_lists)

# The lantern celebration's lists go last: its window reads its showcase and brocade rows (with
# their positions) from the same table as host view 12's pages.
for _table, _lists in LANTERN_CONTENT.items():
    CONTENT.setdefault(_table, {}).update(_lists)
