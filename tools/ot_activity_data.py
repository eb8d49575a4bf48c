"""The operation activities' host views as the table generators write them: each view's server
table with its act-type keys (numbered 1, 2, ... in the order the client dispatches them), and
its tab rows of the page configuration. gen_server_tables writes the server tables (every
act-type key, and every list key a tab row names, as an empty list until its page kind ships
content); gen_tables writes the page configuration `CommonOTActivityCfg`."""

# Page kind ids: those with a builder or a red-dot counter are fixed; the others are ours, from
# 101 up (the client's kinds table, src/game/common_ot_activity/ot_page_kinds.cpp, registers
# the same ids).
OWN_KINDS = {
    "OTSevenDayLogin": 101, "OTIntegralGift": 102, "OTTeJieGift": 103, "OTMaterialsGift": 104,
    "BOSSFirstKillAct": 105, "OTBossView": 106, "OTXunBaoActView": 107, "MonsterComeView": 108,
    "OtCustomTitleView": 109, "OtShowRewardView": 110, "OTSecretEquipView": 111, "TeHuiGiftView": 112,
}

# The layout entry of each page class in the pages' layout table (ours, until each page
# ships its layout records): its order in the page list, after the host window's own entry 1.
PAGE_CLASS_ORDER = [
    "LoginAwardsView", "CondTurntableRender", "OTTouZiView", "OTLiBaoView", "LoginChargeAwardsView",
    "TotalRechargeView", "Recharge3DayView", "DialView", "DialRYView", "MagicPasswordView", "ShopEverydayView",
    "OTBossView", "OTXunBaoActView", "AthleticsRankView", "OtSingleRechargeView", "OtRechargeRankView",
    "OtTehuiGiftView", "OtDiscountLimit", "OtLuckTreasureView", "OtOnlineView", "TotalConsumeView",
    "OtLuckFuDaiView", "OtActivityYbRebateView", "TeHuiGiftView", "WishSkyView", "HappyAchievementView",
    "PlantingTreesGiftView", "MonsterComeView", "ContinueChargeView", "OtCustomTitleView", "OtShowRewardView",
    "KoiSendBlessView", "TreasureGiftView", "CollectWordView", "FestitalTurnTableView", "OTTotalRank",
    "OTOnlineRedPacketView", "OTSevenDayLogin", "OTTeJieGift", "OTIntegralGift", "OTMaterialsGift",
    "BOSSFirstKillAct", "BOSSKillAct", "OTGoFishingRender", "OTSecretEquipView", "MultiStageCharge",
    "MarbleRender", "RichLuckyManRender", "OtLanternRender", "OtDailyChargeRender",
]

# The page class of each kind with a builder or counter (the target lists take one of two).
KIND_CLASS = {
    1: "LoginAwardsView", 2: "TotalRechargeView", 3: "Recharge3DayView", 4: "DialView", 5: "MagicPasswordView",
    6: "ShopEverydayView", 9: "LoginChargeAwardsView", 10: "OTTouZiView", 11: "OTLiBaoView",
    12: "OTOnlineRedPacketView", 13: "AthleticsRankView", 14: "OtSingleRechargeView", 15: "TotalConsumeView",
    17: "WishSkyView", 18: "OtRechargeRankView", 19: "OtTehuiGiftView", 20: "OtDiscountLimit",
    21: "OtLuckTreasureView", 23: "OtOnlineView", 24: "TotalConsumeView", 25: "OtLuckFuDaiView",
    26: "OtActivityYbRebateView", 27: "PlantingTreesGiftView", 28: "HappyAchievementView", 30: "ContinueChargeView",
    33: "KoiSendBlessView", 34: "TreasureGiftView", 35: "CollectWordView", 36: "DialRYView", 37: "OTTotalRank",
    38: "OTTotalRank", 39: "TotalRechargeView", 40: "CondTurntableRender", 41: "TotalConsumeView",
    42: "FestitalTurnTableView", 47: "BOSSKillAct", 49: "OTGoFishingRender", 51: "MarbleRender",
    52: "RichLuckyManRender", 53: "OtLanternRender", 54: "OtDailyChargeRender", 55: "MultiStageCharge",
}
KIND_CLASS.update({v: k for k, v in OWN_KINDS.items()})

# (view number, server table, act-type keys in dispatch order). Views 28 and 30 read the landed
# typed tables BackstageAct4Config and BackstageAct1Config, which gen_server_tables writes
# elsewhere; their keys are listed here for the tab rows.
SERVER_TABLES = [
    (28, "BackstageAct4Config", ["DayLoginType", "CumulativeRechargeType", "RechargeRankType",
                                 "CumulativeConsumeType", "ConsumeRankType", "LimitedBuyShopType"]),
    (29, "OSFestivalCelConfig", ["DayLoginType", "CumulativeRechargeType", "DayRechargeType", "RechargeRankType",
                                 "CumulativeConsumeType", "ConsumeRankType", "DayRechargeAwardType", "CelInvestType",
                                 "TreasureGiftType", "RedPacketType", "DayConsumeType", "TurntableType",
                                 "BossInvadeType", "HappyMarbleType", "DiamondRepayType", "LuckyRichManType",
                                 "FlowerLanternLibType"]),
    (30, "BackstageAct1Config", ["OnlineAwardType", "TimelimitDiscountType", "DiscountGiftType", "YBRebateType",
                                 "CondTurntableType"]),
    (31, "gatheringGiftConfig", ["OnlineAwardType", "dailyRechargeType", "CumulativeConsumeType",
                                 "CondTurntableType", "flushMonType"]),
    (32, "OSCelActivityConfig", ["CumulativeRechargeType", "DayRechargeType", "RechargeRankType", "RedPacketType",
                                 "BossInvadeType"]),
    (33, "CombineServerActConfig", ["DayLoginType", "CumulativeRechargeType", "DayRechargeType",
                                    "RechargeRankType", "CumulativeConsumeType", "ConsumeRankType",
                                    "BossInvadeType", "SecretEquipType", "RechargeTurntableType",
                                    "TreasureGiftType", "lianxuReType", "RechargeTurnTable2Type"]),
    (34, "NewYearActConfig", ["dayLoginType", "dayReType", "jiZhiType", "leijiReType", "leijiCoType",
                              "flushMonType", "buyFireworkType", "fireworkRankType"]),
    (35, "ServerRevelryConfig", ["DayLoginType", "CumulativeRechargeType", "CumulativeConsumeType",
                                 "DayRechargeAwardType", "LuckyRichManType", "FlowerLanternLibType"]),
]
TYPED_TABLE_LISTS = {
    "BackstageAct4Config": {"DayLoginCfg", "CumulativeRechargeCfg", "RechargeRankCfg", "CumulativeConsumeCfg",
                            "ConsumeRankCfg", "LimitedBuyShopCfg"},
    "BackstageAct1Config": {"OnlineAwardCfg", "TimelimitDiscountCfg", "DiscountGiftCfg", "YBRebateCfg",
                            "CondTurntableCfg"},
}


def table_of(view):
    for number, table, keys in SERVER_TABLES:
        if number == view:
            return table, keys
    raise KeyError(view)


def list_key(view, act_key):
    """The list a tab row of that act type names: its key with "Cfg" for "Type" (a typed table
    names only the lists it has)."""
    key = act_key[:-len("Type")] + "Cfg"
    table, _ = table_of(view)
    if table in TYPED_TABLE_LISTS and key not in TYPED_TABLE_LISTS[table]:
        return None
    return key


def kind(k):
    return OWN_KINDS.get(k, k) if isinstance(k, str) else k


# Tab rows: (act-type key or None, page kind, extra fields). Rows with an act type stand in the
# view's dispatch order where the view needs it (view 29: act type k on tab k).
TAB_ROWS = {
    28: [("DayLoginType", 1, {}), ("CumulativeRechargeType", 2, {}), ("RechargeRankType", 37, {}),
         ("CumulativeConsumeType", 24, {}), ("ConsumeRankType", 38, {}), ("LimitedBuyShopType", 6, {}),
         (None, "OTBossView", {"topBgID": 0}), (None, "OTXunBaoActView", {"topBgID": 0})],
    29: [("DayLoginType", 1, {}), ("CumulativeRechargeType", 39, {}), ("DayRechargeType", 41, {}),
         ("RechargeRankType", 18, {}), ("CumulativeConsumeType", 24, {}), ("ConsumeRankType", 38, {}),
         ("DayRechargeAwardType", 9, {}), ("CelInvestType", 10, {}), ("TreasureGiftType", 34, {}),
         ("RedPacketType", 12, {}), ("DayConsumeType", 41, {}), ("TurntableType", 42, {"showType": 1}),
         ("BossInvadeType", 47, {}), ("HappyMarbleType", 51, {"topBgID": 0}), ("DiamondRepayType", 21, {}),
         ("LuckyRichManType", 52, {"topBgID": 0}), ("FlowerLanternLibType", 53, {})],
    30: [("OnlineAwardType", 23, {}), ("TimelimitDiscountType", 20, {}), ("DiscountGiftType", 19, {}),
         ("YBRebateType", 26, {}), ("CondTurntableType", 40, {})],
    31: [("OnlineAwardType", 28, {}), ("dailyRechargeType", 54, {}), ("CumulativeConsumeType", 27, {}),
         ("CondTurntableType", 36, {}), ("flushMonType", "MonsterComeView", {})],
    32: [("CumulativeRechargeType", 39, {}), ("DayRechargeType", 39, {}), ("RechargeRankType", 37, {}),
         ("RedPacketType", 25, {}), ("BossInvadeType", 47, {}),
         (None, "OTIntegralGift", {"spActType": 1, "isOpenFunc": "CelGiftLeft1"}),
         (None, "OTTeJieGift", {"spActType": 2, "isOpenFunc": "CelGiftLeft2"}),
         (None, "OTMaterialsGift", {"spActType": 3, "isOpenFunc": "CelGiftLeft3"}),
         (None, "BOSSFirstKillAct", {"remindName": "BossFirstKill", "isOpenFunc": "FirstKillLeft"}),
         (None, "OTSevenDayLogin", {"remindName": "LoginReward", "isOpenFunc": "LoginRewardLeft"})],
    33: [("DayLoginType", 1, {}), ("CumulativeRechargeType", 39, {}), ("DayRechargeType", 55, {}),
         ("RechargeRankType", 17, {}), ("CumulativeConsumeType", 3, {}), ("ConsumeRankType", 33, {}),
         ("BossInvadeType", 47, {}), ("SecretEquipType", "OTSecretEquipView", {}),
         ("RechargeTurntableType", 42, {"showType": 2}), ("TreasureGiftType", 34, {}), ("lianxuReType", 30, {}),
         ("RechargeTurnTable2Type", 49, {}), (None, "TeHuiGiftView", {})],
    34: [("dayLoginType", 1, {}), ("dayReType", 54, {}), ("jiZhiType", 35, {}), ("leijiReType", 11, {}),
         ("leijiCoType", 4, {}), ("flushMonType", 47, {}), ("buyFireworkType", 47, {}),
         ("fireworkRankType", 13, {}), (None, "OtCustomTitleView", {}), (None, "OtShowRewardView", {})],
    35: [("DayLoginType", 1, {}), ("CumulativeRechargeType", 14, {}), ("CumulativeConsumeType", 5, {}),
         ("DayRechargeAwardType", 9, {}), ("LuckyRichManType", 52, {"topBgID": 0}),
         ("FlowerLanternLibType", 53, {})],
}

# The multi-draw kinds (ours): the dial with a show list, the lucky bag, the wish draw; with the
# member of the tab's config that holds the drawn rows, when the rows are not the list itself.
MULTI_DRAWS = [
    (1, 31, "CondTurntableType", "awardsCfg"),
    (2, 32, "RedPacketType", None),
    (3, 33, "RechargeRankType", None),
]


def multi_draw_key(view, act_key, member):
    key = list_key(view, act_key)
    return key + "." + member if member else key


def list_keys_of(view):
    """Every list a tab row or a multi-draw of the view names."""
    keys = []
    for act_key, _, _ in TAB_ROWS[view]:
        if act_key:
            k = list_key(view, act_key)
            if k and k not in keys:
                keys.append(k)
    for _, v, act_key, _ in MULTI_DRAWS:
        if v == view:
            k = list_key(view, act_key)
            if k not in keys:
                keys.append(k)
    return keys


# How the reward lists of each view read their config (the client's host-views table,
# src/game/common_ot_activity/ot_host_views.cpp, holds the same): the kinds per gear, the act
# types per gear and day, the kinds whose config is the award list, the kinds of one flat row.
GEARED_KINDS = {29: {1, 9, 24, 39, 41, 37, 38}, 32: {39, 37}, 33: {1, 24, 39, 37, 38}}
GEAR_DAY_KEYS = {29: {"DayRechargeType", "DayConsumeType"}, 32: {"DayRechargeType"}, 33: {"DayRechargeType"}}
AWARD_LIST_KINDS = {35: {1, 9}}
FIRST_ROW_KINDS = {34: {54}}
GEARS = 2
DAYS = 3

# Items of the shipped item table for the awards of the lists.
_ITEMS = [502, 112, 158, 352, 100, 406]


def _awards(n, seed):
    return [{"type": 0, "id": _ITEMS[(seed + i) % len(_ITEMS)], "count": 1 + (seed + i) % 5, "bind": 1}
            for i in range(n)]


def _targets(values, seed=0, **extra):
    return [dict({"index": i, "targetVal": v, "awards": _awards(3, seed + i)}, **extra)
            for i, v in enumerate(values, start=1)]


def _per_gear(make):
    return [make(g) for g in range(1, GEARS + 1)]


def list_content(view, act_key, kind):
    """The config list of a reward-list or ranking tab of the view, in the shape its builder
    reads; None for a kind this data does not fill."""
    geared = kind in GEARED_KINDS.get(view, set())
    gear_day = geared and act_key in GEAR_DAY_KEYS.get(view, set())
    if kind in (1, 9):
        if kind in AWARD_LIST_KINDS.get(view, set()):
            return _awards(4, kind)
        # Seven days of five down to one awards (then five again).
        days = lambda g: [{"index": d, "awards": _awards(5 - (d - 1) % 5, d + g)} for d in range(1, 8)]
        return _per_gear(days) if geared else days(0)
    if kind in (2, 24, 39, 41):
        rows = lambda g: _targets([600 * g, 3000 * g, 9800 * g], g)
        if gear_day:
            return _per_gear(lambda g: [rows(g) for _ in range(DAYS)])
        return _per_gear(rows) if geared else rows(1)
    if kind in (13, 14, 15):
        # Keyed by rank type (1).
        return [_targets([9800, 3000, 600], kind, openDayInfo=[1, 7])]
    if kind == 18:
        return [_targets([9800, 3000, 600], kind), 1]
    if kind in (37, 38):
        rows = lambda g: _targets([9800, 3000, 600], kind + g)
        return _per_gear(rows) if geared else rows(1)
    if kind == 3:
        # Two targets a day, numbered through the days (the claim flags go by number).
        return [dict(r, index=2 * (d - 1) + r["index"], targetDay=d, openDayInfo=[1, 7]) for d in range(1, DAYS + 1)
                for r in _targets([100 * d, 300 * d], d)]
    if kind == 30:
        # The three amounts of the page's tabs, for each of the sub-activity's days.
        rows = []
        for d in range(1, DAYS + 1):
            for amount in (10000, 50000, 100000):
                rows.append({"index": len(rows) + 1, "targetVal": amount, "targetDay": d, "awards": _awards(2, d)})
        return rows
    if kind == 33:
        return _targets([680], kind)
    if kind == 34:
        return _targets([10, 50, 100, 200, 500], kind)
    if kind == 54:
        if kind in FIRST_ROW_KINDS.get(view, set()):
            return [dict(_targets([300], kind)[0], limit=888)]
        return _per_gear(lambda g: [[dict(_targets([300 * d], d)[0], limit=888)] for d in range(1, DAYS + 1)])
    if kind == 10:
        # The investment plan per gear: five days at 30 and seven days at 68 (real-money units).
        plan = lambda days, price, g: {"rmbPrice": price, "list": [
            {"index": d, "actAwards": _awards(3, d + g), "showAwards": _awards(1, d + g), "freeAwards": _awards(1, d)}
            for d in range(1, days + 1)]}
        return [plan(5, 30, 1), plan(7, 68, 2)]
    if kind == 11:
        # Per gear and day three gifts bought in turn, each dearer than the one before.
        return _per_gear(lambda g: [[{"index": i, "price": 68 * i * g, "oldPrice": 198 * i * g,
                                      "awards": _awards(3 + i % 2, d + i + g)} for i in range(1, 4)]
                                    for d in range(1, DAYS + 1)])
    if kind == 55:
        # Amounts in hundredths of the shown unit.
        return _per_gear(lambda g: [dict(r, targetDay=r["index"]) for r in _targets([6800, 12800, 32800], g)])
    return draw_content(view, kind)


# ---- the draws: the award libraries of the turntables, fishing, the marble board and the lantern
# (per gear on a view with gears, one table on view 35), and each draw kind's own tables.

# The client's host-views table holds the same (draw_configs_per_gear).
VIEWS_WITHOUT_GEARS = {35}
GEARED_DRAW_KINDS = {26, 40, 42, 49, 51, 52, 53}


def _slot(lib, pos, index, seed, sex=None):
    slot = {"LibID": lib, "pos": pos, "index": index, "type": 0, "id": _ITEMS[seed % len(_ITEMS)],
            "count": 1 + seed % 5, "bind": 1, "effect": 44 + seed % 3}
    if sex is not None:
        slot["sex"] = sex
    return slot


def draw_library(g, slots, server=False):
    """A gear's award library: `slots` slots over two personal libraries (ids 10g+1 and 10g+2),
    the third slot for female roles only; with `server`, the same slots as the shown server
    library (id 10g+3)."""
    first = (slots + 1) // 2
    personal = [[_slot(10 * g + 1, p, p, p + g, sex=1 if p == 3 else None) for p in range(1, first + 1)],
                [_slot(10 * g + 2, p - first, p, p + g) for p in range(first + 1, slots + 1)]]
    table = {"onceValue": 600 * g, "clientShowAward": _awards(4, g), "personal": {"lib": personal}}
    if server:
        table["server"] = {"lib": [[_slot(10 * g + 3, p, p, p + g, sex=1 if p == 3 else None)
                                    for p in range(1, slots + 1)]]}
    return table


def _geared(view, kind, make):
    if kind in GEARED_DRAW_KINDS and view not in VIEWS_WITHOUT_GEARS:
        return _per_gear(make)
    return make(1)


def draw_content(view, kind):
    """The config list of a draw kind (and of the counted kinds 12 and 28); None for others."""
    if kind == 4:
        # A dial with three costs: 10, 20 and 30 points for the day's first, second, third draw.
        return {"awardsCfg": [{"openDay": [1, 7], "awards": _awards(1, i)} for i in range(1, 9)],
                "consumeCfg": [{"score": s} for s in (10, 20, 30)], "RefreshTimes": 1}
    if kind == 5:
        # Seven tiers of three awards, each tier's draws costing one and then two keys.
        return {"MagicPasswordCfg": [{"index": i, "tier": t, "openDay": [1, 7], "awards": _awards(1, t + i)}
                                     for t in range(1, 8) for i in range(1, 4)],
                "MagicPasswordConsume": [{"tier": t, "openDay": [1, 7], "consumes": [{"type": 0, "id": 399, "count": n}]}
                                         for t in range(1, 8) for n in (1, 2)]}
    if kind == 17:
        return {"item": [v for i in range(3) for v in (0, _ITEMS[i], 1 + i)],
                "proItem": _targets([10, 50, 100]), "jifen": 100}
    if kind in (21, 25):
        rows = [{"isShow": 1 if i <= 6 else 0, "Showid": i if i <= 6 else 0, "openDay": [1, 7],
                 "awards": [dict(a, effect=44 + i % 3) for a in _awards(1, i)]} for i in range(1, 9)]
        return [rows, 100]
    if kind == 26:
        # Four grades, each a gold cost and the texts of its wheel's awards.
        # Each grade's eight slots carry their multipliers as the slots show them ("1.5" 倍).
        return _geared(view, kind, lambda g: {"config": [
            {"consume": [{"type": 3, "id": 0, "count": c}],
             "drawAward": [{"desc": r} for r in ("1.1", "1.2", "1.5", "2", "1.1", "1.3", "1.8", "3")]}
            for c in (100 * g, 300 * g, 800 * g, 2000 * g)]})
    if kind == 36:
        awards = [{"awards": [dict(a, effect=44 + i % 3) for a in _awards(1, i)]} for i in range(1, 9)]
        return {"ShowItem": [a["awards"][0]["id"] for a in awards], "awardsCfg": awards}
    if kind in (40, 49):
        return _geared(view, kind, lambda g: draw_library(g, 8, server=True))
    if kind == 51:
        return _geared(view, kind, lambda g: draw_library(g, 11))
    if kind == 42:
        # View 33's wheel is the gold one: a draw costs gold.
        consume = [{"type": 3, "id": 0, "count": 188}] if view == 33 else [{"type": 0, "id": 399, "count": 1}]
        return _geared(view, kind, lambda g: {
            "drawList": [{"awards": [dict(a, effect=44 + i % 3) for a in _awards(1, i + g)]} for i in range(1, 9)],
            "consumeScore": [100 * i for i in range(1, 9)], "consume": consume})
    if kind == 52:
        # A ring of 24 cells (right along the top to 9, down to 12, left to 20, up to 24) and four
        # lap awards; the die 399 pays for a roll.
        board = lambda g: {"awardItems": [{"index": i, "type": 1 if i % 5 else 2, "awards": _awards(1, i + g)}
                                          for i in range(1, 25)],
                           "cyclesAwards": [{"index": i, "awards": _awards(2, 3 * i + g)} for i in range(1, 5)]}
        return {"gearCfg": _geared(view, kind, board), "consume": [{"type": 0, "id": 399, "count": 1}]}
    if kind == 53:
        # A lantern: nine shown awards, a draw for 100 joy, three ways of gathering joy.
        return _geared(view, kind, lambda g: {
            "onceValue": 100, "clientShowAward": _awards(9, g),
            "JoyfulValueInfo": [{"onceAddValCond": c, "onceAddVal": v} for c, v in ((60, 10), (300, 60), (680, 150))]})
    if kind == 12:
        # Five packets of gold, and the rate shown for three VIP ranges.
        return _per_gear(lambda g: {
            "drawList": [{"awards": [{"type": 3, "id": 0, "count": c * g, "bind": 1}]} for c in (88, 188, 288, 588, 888)],
            "vipRate": [{"range": [0, 3], "rate": 100}, {"range": [4, 7], "rate": 120}, {"range": [8, 15], "rate": 150}]})
    if kind == 28:
        return {"needAchCnt": 5}
    if kind == 47:
        # The boss invasion's rewards shown on its tab.
        return [{"showAward": _awards(4, 47 + view)}]
    return None
