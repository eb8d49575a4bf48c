"""The festival host views' page table (scripts/config/common_new_activity/act_cfg).

Per host view name: the pages at its tabs (their page type, layout, tab image and description),
the default tab, the title image of each tab, the tab order and the pages that end a running
draw when the window closes. Host view 28, the festival celebration, stands as the game gives it
(its window belongs to the operation windows): atlas and rows only.

A page type has one layout wherever it stands; the layouts named here are the records of the
shipped layout tables (common_activity_ui_cfg and its two siblings), placeholders until each page
ships its own. No page atlas ships, so views 1 to 27 list none.
"""
import re

# Page type -> (its tab's description, the TabRes member its tab image is, or None for the page
# type's own). Their order is the order of the layout records given to them below.
PAGE_TYPES = [
    ("DailyRecharge", "每日充值达到指定额度，即可领取奖励", None),
    ("ContinueCharge", "连续多日充值达标，领取累计奖励", None),
    ("OnlineAward", "活动期间在线时长达标，即可领取奖励", None),
    ("TotalRechargeRank", "活动期间累计充值排名，按名次发放奖励", None),
    ("DailyConsume", "活动期间累计消费达到额度，即可领取奖励", "TotalConsume"),
    ("ShopDiscount", "限时折扣商品，先到先得", None),
    ("CollectWord", "击败首领收集文字，兑换丰厚奖励", None),
    ("FindTreasure", "参与寻宝，有机会获得珍稀道具", None),
    ("ZhenBaoCome", "珍宝降临，寻宝即可获得珍宝", None),
    ("DailyTotalRecharge", "活动期间累计充值达到额度，即可领取奖励", None),
    ("ModelShow", "活动珍稀外观抢先展示", None),
    ("MonsterComeTwo", "怪物入侵，击败怪物获得奖励", None),
    ("ChargeTurnTable", "充值获得转盘次数，转动转盘赢取奖励", None),
    ("MidAutumnFoodBox", "限时礼盒特惠，每日限购", None),
    ("MonsterCome", "怪物攻城，击败怪物获得奖励", None),
    ("LoginAward", "活动期间每日登录，即可领取奖励", None),
    ("RedEnvelopeTwo", "每日登录领取新春红包", None),
    ("CloudPurchase", "参与云购，有机会赢得大奖", None),
    ("ShopDiscountTwo", "活动兑换商店，限量兑换", None),
    ("Flop", "翻开卡牌，赢取奖励", None),
    ("Fireworks", "燃放烟花，获得奖励", None),
    ("ChargeRebate", "充值参与返利转盘", None),
    ("CloudPurchaseTwo", "参与云购，有机会赢得大奖", None),
    ("ConsumeRank", "活动期间累计消费排名，按名次发放奖励", None),
    ("Marble", "弹珠落入奖池，赢取丰厚奖励", None),
    ("CustomTitle", "专属定制称号", None),
    ("YuanbaoRebate", "消费元宝参与返利转盘", None),
    ("FireworksCeremony", "烟花盛典，全服同庆", None),
    ("KoiSendBless", "锦鲤送福，好运连连", None),
    ("GoFishing", "垂钓锦鲤，赢取奖励", None),
    ("AllXunbao", "全民寻宝，累计寻宝次数领取奖励", None),
    ("Liveness", "活跃度达标，即可领取奖励", None),
    ("Christmas", "圣诞寻宝，惊喜不断", None),
    ("VeryManyMonster", "百鬼夜行，击败怪物获得奖励", None),
    ("SmashedTgg", "砸开金蛋，赢取奖励", None),
    ("RedEnvelope", "每日抽取红包", None),
    ("ContinueLogin", "累计登录天数，领取奖励", None),
    ("ContinueConsume", "连续消费达标，领取奖励", None),
    ("NewYearShopping", "新年限购，超值好礼", None),
    ("Lantern", "点亮花灯，赢取奖励", None),
    ("GiveFlower", "鲜花特惠，限时购买", None),
    ("ThankMother", "完成感恩任务，领取奖励", None),
    ("LoveBento", "爱心便当转盘，赢取奖励", None),
    ("TotalConsumeBuyGift", "累计消费达标，购买专属礼包", None),
    ("HappyChessboard", "掷出骰子前进，赢取棋盘奖励", None),
    ("SingleRecharge", "单笔充值达标，领取奖励", None),
    ("TeacherDayFlag", "完成尊师任务，领取奖励", None),
    ("QuestionBankLucky", "答题抽奖，赢取奖励", None),
    ("DragonTreasure", "探索龙城宝藏", None),
    ("DragonBattle", "龙舟竞渡，押注赢取奖励", None),
    ("ShopDiscountThree", "端午兑换，限量兑换", None),
    ("TotalRechargeBuyGift", "累计充值达标，购买专属礼包", None),
    ("TaskReward", "击败化神怪物，领取奖励", None),
    ("HuaShenLevelReward", "化神等级达标，领取奖励", None),
    ("DailyTask", "完成每日任务，领取奖励", None),
    ("FarmPest", "驱赶农场害虫，获得奖励", None),
    ("RechargeGift", "每日充值好礼", None),
    ("QiXiXunbao", "七夕寻宝，惊喜不断", None),
    ("QiXiCharming", "七夕魅力排行，按名次发放奖励", None),
    ("Coldness", "挑战神龙宝藏", None),
    ("babyAchievement", "宝宝成就达标，领取奖励", None),
    ("RiverLamp", "购买河灯礼包", None),
    ("ConsumeTurnTable", "消费获得转盘次数，赢取奖励", None),
    ("VeryQmlwMonster", "中元夜行，击败怪物获得奖励", None),
    ("LimitXunbao", "限时寻宝，赢取珍稀奖励", None),
    ("HappyAchievement", "完成欢乐成就，领取奖励", None),
    ("HewTree", "砍伐月桂，赢取奖励", None),
    ("Trailer", "节日活动即将开启，敬请期待", None),
    ("ShowChi", "节日美食展示", None),
    ("babyLevel", "宝宝等级达标，领取奖励", None),
    ("babyZiZhi", "宝宝资质达标，领取奖励", None),
    ("GiftDiscount", "每日特惠礼包，限时购买", None),
    ("babyFairyland", "幻境历练，击败怪物获得奖励", None),
    ("Halloween", "万圣节秘宝副本", None),
    ("JingJi_sp", "饰品竞技，排名领取奖励", None),
    ("JingJi_sp_tz", "饰品消费挑战，领取奖励", None),
    ("JingJi_mj", "面甲竞技，排名领取奖励", None),
    ("JingJi_mj_tz", "面甲消费挑战，领取奖励", None),
    ("GiftBuy", "特惠礼包，每日限购", None),
    ("Xuehua", "收集雪花，送出祝福", None),
]

# The tab images of the festival celebration's tabs keep the names the game gives them.
TAB_RES_NAMES = {"LoginAward": "festival_tab_login_award", "DailyTotalRecharge": "festival_tab_total_recharge",
                 "TotalRechargeRank": "festival_tab_recharge_rank", "TotalConsume": "festival_tab_total_consume",
                 "ConsumeRank": "festival_tab_consume_rank"}

# The layouts the festival celebration gives its pages; every other page type has the next free
# record of common_activity_ui_cfg (records 1 to 3 are the host window's).
FIXED_LAYOUTS = {"LoginAward": ("common_activity_2_ui_cfg", 4), "DailyTotalRecharge": ("common_activity_ui_cfg", 12),
                 "TotalRechargeRank": ("common_activity_ui_cfg", 13), "DailyConsume": ("common_activity_ui_cfg", 10),
                 "ConsumeRank": ("common_activity_3_ui_cfg", 1)}
FIRST_PAGE_LAYOUT = 4


# The pages that ship their own layout (festival_wheel_ui_cfg, _dice_, _hunt_, _target_, _rank_,
# _flip_, _shop_, _draw4_, _draw5_, _fireworks_, _level_, _task_, _invasion_; the marble board is the operation pages' board, with their
# _flip_, _shop_, _draw4_, _fireworks_, _level_, _task_, _invasion_, _instance_; the marble board is the operation pages' board, with their
# layout): they keep the record numbers the others are counted by and take theirs from this table.
OWN_LAYOUTS = {"ChargeTurnTable": ("festival_wheel_ui_cfg", 1), "LoveBento": ("festival_wheel_ui_cfg", 2),
               "ConsumeTurnTable": ("festival_wheel_ui_cfg", 3), "Lantern": ("festival_wheel_ui_cfg", 4),
               "DragonTreasure": ("festival_dice_ui_cfg", 1), "HappyChessboard": ("festival_dice_ui_cfg", 2),
               "LimitXunbao": ("festival_hunt_ui_cfg", 1), "QiXiXunbao": ("festival_hunt_ui_cfg", 2),
               "AllXunbao": ("festival_hunt_ui_cfg", 3), "FindTreasure": ("festival_hunt_ui_cfg", 4),
               "Marble": ("ot_activity_ui_cfg", 48),
               "DailyRecharge": ("festival_target_ui_cfg", 2), "RechargeGift": ("festival_target_ui_cfg", 3),
               "KoiSendBless": ("festival_target_ui_cfg", 4), "ContinueConsume": ("festival_target_ui_cfg", 6),
               "TotalConsumeBuyGift": ("festival_target_ui_cfg", 8), "TotalRechargeBuyGift": ("festival_target_ui_cfg", 8),
               "SingleRecharge": ("festival_target_ui_cfg", 10), "ContinueCharge": ("festival_target_ui_cfg", 12),
               "babyAchievement": ("festival_target_ui_cfg", 12), "ContinueLogin": ("festival_target_ui_cfg", 15),
               "OnlineAward": ("festival_target_ui_cfg", 17),
               "JingJi_sp": ("festival_rank_ui_cfg", 1), "JingJi_sp_tz": ("festival_rank_ui_cfg", 1),
               "JingJi_mj": ("festival_rank_ui_cfg", 1), "JingJi_mj_tz": ("festival_rank_ui_cfg", 1),
               "Flop": ("festival_flip_ui_cfg", 1), "SmashedTgg": ("festival_flip_ui_cfg", 3),
               "HewTree": ("festival_flip_ui_cfg", 6),
               "ShopDiscount": ("festival_shop_ui_cfg", 1), "ShopDiscountThree": ("festival_shop_ui_cfg", 3),
               "GiftDiscount": ("festival_shop_ui_cfg", 5), "GiveFlower": ("festival_shop_ui_cfg", 7),
               "GiftBuy": ("festival_shop_ui_cfg", 9), "NewYearShopping": ("festival_shop_ui_cfg", 10),
               "GoFishing": ("festival_draw4_ui_cfg", 1), "YuanbaoRebate": ("festival_draw4_ui_cfg", 2),
               "Christmas": ("festival_draw4_ui_cfg", 3), "Halloween": ("festival_draw4_ui_cfg", 5),
               "Fireworks": ("festival_fireworks_ui_cfg", 1), "FireworksCeremony": ("festival_fireworks_ui_cfg", 2),
               "RiverLamp": ("festival_fireworks_ui_cfg", 3),
               "ChargeRebate": ("festival_draw5_ui_cfg", 1), "RedEnvelope": ("festival_draw5_ui_cfg", 2),
               "RedEnvelopeTwo": ("festival_draw5_ui_cfg", 3), "QuestionBankLucky": ("festival_draw5_ui_cfg", 4),
               "DragonBattle": ("festival_draw5_ui_cfg", 5),
               "HuaShenLevelReward": ("festival_level_ui_cfg", 1), "babyLevel": ("festival_level_ui_cfg", 1),
               "babyZiZhi": ("festival_level_ui_cfg", 1), "QiXiCharming": ("festival_level_ui_cfg", 3),
               "babyFairyland": ("festival_level_ui_cfg", 5),
               "Liveness": ("festival_task_ui_cfg", 1), "DailyTask": ("festival_task_ui_cfg", 3),
               "HappyAchievement": ("festival_task_ui_cfg", 5), "TaskReward": ("festival_task_ui_cfg", 7),
               "MonsterCome": ("festival_invasion_ui_cfg", 1), "MonsterComeTwo": ("festival_invasion_ui_cfg", 2),
               "FarmPest": ("festival_invasion_ui_cfg", 3), "VeryManyMonster": ("festival_invasion_ui_cfg", 4),
               "VeryQmlwMonster": ("festival_invasion_ui_cfg", 5),
               "CloudPurchase": ("festival_cloud_ui_cfg", 1), "CloudPurchaseTwo": ("festival_cloud_ui_cfg", 2),
               "Coldness": ("festival_instance_ui_cfg", 1), "Xuehua": ("festival_instance_ui_cfg", 2)}


def snake(name):
    return re.sub(r"(?<=[a-z0-9])(?=[A-Z])", "_", name).lower()


def tab_res(member):
    return TAB_RES_NAMES.get(member, "festival_tab_" + snake(member))


def page_layouts():
    out, taken, nxt = {}, {v[1] for v in FIXED_LAYOUTS.values() if v[0] == "common_activity_ui_cfg"}, FIRST_PAGE_LAYOUT
    for name, _, _ in PAGE_TYPES:
        if name in FIXED_LAYOUTS:
            out[name] = FIXED_LAYOUTS[name]
            continue
        while nxt in taken:
            nxt += 1
        out[name] = ("common_activity_ui_cfg", nxt)
        taken.add(nxt)
    out.update(OWN_LAYOUTS)
    return out


# Host view -> (the title image's name, its pages in tab order). The pages are the view's page
# types in the order the view's handlers store them, but where a page must stand at a tab: view
# 6 tab 5 (the rebate wheel) and view 15 tab 4 (the chessboard, whose go-to link opens tab 7,
# where rolls are earned), view 17 tab 6 (the exchange the boat race links to), view 19 tab 3
# and view 22 tabs 2 and 3 (the lamp shop the consumption wheel's charge button opens).
VIEWS = {
    1: ("backstage_ten", ["ContinueCharge", "ChargeTurnTable", "DailyConsume", "GiftDiscount", "OnlineAward",
                          "DailyRecharge", "CollectWord", "FindTreasure", "ModelShow"]),
    2: ("mid_autumn", ["LoginAward", "DailyRecharge", "DailyConsume", "HewTree", "MidAutumnFoodBox", "MonsterCome",
                       "ShowChi", "ModelShow", "FindTreasure"]),
    3: ("hundred_server", ["LoginAward", "DailyTotalRecharge", "ShopDiscount", "MonsterCome", "CloudPurchase"]),
    4: ("national_day", ["ContinueLogin", "RedEnvelope", "ContinueCharge", "ChargeTurnTable", "ShopDiscount",
                         "Fireworks", "Coldness", "CollectWord", "FindTreasure", "ModelShow"]),
    5: ("dragon_gift", ["ChargeRebate", "DailyConsume", "Flop", "GiftDiscount", "OnlineAward", "FindTreasure"]),
    6: ("good_gift", ["LoginAward", "DailyRecharge", "ConsumeRank", "Marble", "YuanbaoRebate", "ShopDiscount",
                      "DailyConsume", "GiftDiscount", "FindTreasure", "ModelShow"]),
    7: ("lucky_koi", ["LoginAward", "GoFishing", "DailyConsume", "KoiSendBless", "AllXunbao", "CollectWord",
                      "FindTreasure", "ModelShow"]),
    8: ("yunjin_repay", ["DailyConsume", "ShopDiscountTwo", "Liveness"]),
    9: ("christmas", ["LoginAward", "DailyRecharge", "Christmas", "DailyTotalRecharge", "MonsterComeTwo", "Xuehua",
                      "ModelShow", "CollectWord"]),
    10: ("new_year_day", ["LoginAward", "DailyRecharge", "FireworksCeremony", "DailyTotalRecharge", "SmashedTgg",
                          "RedEnvelope", "MonsterComeTwo", "ModelShow"]),
    11: ("spring_festival", ["ContinueLogin", "RedEnvelopeTwo", "ContinueCharge", "ContinueConsume",
                             "ShopDiscountTwo", "Liveness", "MonsterCome", "NewYearShopping", "ModelShow"]),
    12: ("lantern_festival", ["LoginAward", "MidAutumnFoodBox", "ShopDiscount", "DailyTotalRecharge", "Lantern",
                              "ShopDiscountTwo", "ModelShow"]),
    13: ("qing_ming", ["LoginAward", "DailyRecharge", "DailyConsume", "DailyTotalRecharge", "VeryManyMonster",
                       "ShopDiscountTwo", "ModelShow"]),
    14: ("mother_day", ["ThankMother", "LoveBento", "GiveFlower"]),
    15: ("children_day", ["OnlineAward", "ShopDiscount", "FarmPest", "HappyChessboard", "HappyAchievement",
                          "Liveness", "SingleRecharge"]),
    16: ("dragon_treasure", ["DailyRecharge", "OnlineAward", "DailyTotalRecharge", "DragonTreasure", "GiftDiscount",
                             "MonsterCome", "ModelShow", "CollectWord", "FindTreasure"]),
    17: ("dragon_boat", ["LoginAward", "DailyRecharge", "DailyTotalRecharge", "MidAutumnFoodBox", "DragonBattle",
                         "ShopDiscountThree"]),
    18: ("hua_shen", ["DailyConsume", "TotalConsumeBuyGift", "TaskReward", "DailyTask", "HuaShenLevelReward",
                      "MonsterCome", "GiftDiscount"]),
    19: ("single_day", ["DailyTotalRecharge", "Liveness", "LimitXunbao"]),
    20: ("qixi", ["LoginAward", "RechargeGift", "DailyConsume", "QiXiXunbao", "QiXiCharming", "Fireworks"]),
    21: ("backstage_thirty_one", ["DailyTotalRecharge", "TotalRechargeBuyGift", "Coldness"]),
    22: ("ghost_festival", ["DailyConsume", "RiverLamp", "ConsumeTurnTable", "OnlineAward", "VeryQmlwMonster"]),
    23: ("teacher_day", ["TeacherDayFlag", "DailyTotalRecharge", "QuestionBankLucky", "CollectWord", "FarmPest",
                         "HappyAchievement"]),
    24: ("festival_trailer", ["Trailer"]),
    25: ("baby", ["DailyTotalRecharge", "TotalRechargeBuyGift", "babyLevel", "babyZiZhi", "babyAchievement",
                  "babyFairyland", "GiftDiscount"]),
    26: ("halloween", ["LoginAward", "DailyRecharge", "DailyTotalRecharge", "MidAutumnFoodBox", "Halloween",
                       "MonsterComeTwo", "ModelShow"]),
    27: ("xianbao_compete", ["JingJi_sp", "JingJi_sp_tz", "JingJi_mj", "JingJi_mj_tz", "GiftBuy", "AllXunbao",
                             "DailyTotalRecharge", "TotalRechargeBuyGift", "babyFairyland"]),
}

# The pages that end their running draw when the window closes on their tab.
CLOSE_STOPS = {6: [(5, "DirectStopTurn")], 15: [(4, "OnFlushRoleDice")], 19: [(3, "DirectStopTurn")],
               22: [(3, "DirectStopTurn")]}

# Host view 28, the festival celebration.
CELEBRATION = [("LoginAward", "LoginAward"), ("DailyTotalRecharge", "DailyTotalRecharge"),
               ("TotalRechargeRank", "TotalRechargeRank"), ("DailyConsume", "TotalConsume"),
               ("ConsumeRank", "ConsumeRank")]


# Pages taller than the page area under the window's top band hide the band (show_top,
# show_title_bg, title image): the marble board stands as high as on the operation windows.
TITLE_VIS = {"Marble": [0, 0, 0]}


DISCOUNT_IMAGE_SETS = [(30, 1), (600, 2), (308, 3), (310, 4), (2552, 5)]


def gen_festival(write):
    desc = {name: (dec, res or name) for name, dec, res in PAGE_TYPES}
    layouts = page_layouts()
    table = {}
    for view, (theme, pages) in VIEWS.items():
        rows = []
        for page in pages:
            dec, res = desc[page]
            row = {"ui": list(layouts[page]), "ActType": page, "TabRes": tab_res(res), "dec": dec}
            if page in TITLE_VIS:
                row["TitleVis"] = TITLE_VIS[page]
            rows.append(row)
        table["CommonNewActivityView%d" % view] = {
            "ui_cfg": rows,
            "def_tab": 1,
            "titles": {str(t): "res/xui/title/%s_title.png" % theme for t in range(1, len(pages) + 1)},
            "sort": [],
            "close_stop": [{"tab": tab, "call": call} for tab, call in CLOSE_STOPS.get(view, [])],
        }
    table["CommonNewActivityView28"] = {
        "xui": ["res/xui/f_gift_send.png"],
        "ui_cfg": [{"ui": list(FIXED_LAYOUTS[page]), "ActType": page, "TabRes": tab_res(res)} for page, res in CELEBRATION],
    }
    write("scripts/config/common_new_activity/act_cfg", table)
    # The discount packs' image sets by the item of a pack's first reward (the shipped packs' first
    # rewards; any other item shows set 1).
    write("scripts/config/common_new_activity/daily_discount_reward_resource",
          {"DailyDiscountRewardResource": {str(item): {"res": res} for item, res in DISCOUNT_IMAGE_SETS}})


def tab_res_members():
    """(member, value) of CommonNewActivityData::TabRes, for the C++ list."""
    members = [(res or name) for name, _, res in PAGE_TYPES]
    return [(m, tab_res(m)) for m in members]
