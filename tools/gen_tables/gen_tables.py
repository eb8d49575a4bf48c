#!/usr/bin/env python3
"""Writes the generated and hand-kept client tables under assets/ as JSON.

Each table module `scripts/config/...` becomes `assets/scripts/config/....json`. The values the
game fixes (first and last HUD icon rows, effect ids, limits, sound keys, ...) stand here as
they ship; long content (names, dialog texts, news) is written from small word lists with a
fixed seed, so the output is the same on every run.

Blank numeric cells: the exporting sheets write "" for an empty number (`open_day`,
`merge_day`, `fly_id`, the monster sounds). The client reads typed rows, so a column keeps one
JSON kind: a blank number is written as an absent key, which the readers treat as "no value".

Run from the repository root:  python3 tools/gen_tables/gen_tables.py
With --check nothing is written; the run fails when a shipped file differs from what the script
would write (the tests run it this way).
"""
import json
import os
import random
import sys
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from gen_common import write_or_check  # noqa: E402
from item_tables import gen_items  # noqa: E402
from festival_tables import gen_festival  # noqa: E402
from ot_activity_cfg import gen_ot_activity_cfg  # noqa: E402
from stand_in_captions import gen_stand_in_captions, icon_name  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
ASSETS = os.path.join(ROOT, "assets")


def blank_to_absent(row):
    """Drops the keys whose value is the sheets' blank number ""."""
    return {k: v for k, v in row.items() if v != "" or k in TEXT_COLUMNS}


# Columns that are texts, where "" is a real value and stays.
TEXT_COLUMNS = {"index", "name", "open_view", "title", "btn_name", "content", "explain", "foreshow",
                "spid", "game_name", "spec_id", "spec_contect", "spec_contect_2", "contect",
                "contect_2", "view_name", "step_list", "time1", "type_name"}


CHECK_ONLY = False
STALE = []


def write(module, value):
    path = os.path.join(ASSETS, module + ".json")
    text = json.dumps(value, ensure_ascii=False, indent=1, sort_keys=False) + "\n"
    write_or_check(path, text, CHECK_ONLY, STALE, module)


# --------------------------------------------------------------------------------------------
# HUD icon rows (config_mainui_icon)

FIRST_ICONS = [
    ("06", "Mars", None, "MarsView"),
    ("11", "PetsView", None, "PetsView"),
    ("123", "EquipSysView", "equip_sys_strengthen", "EquipSysStrengthGroup"),
    ("163", "LunHui", None, None),
    ("36", "GodEquip", None, None),
    ("09", "Achieve", None, "Achieve"),
    ("10", "WingNew", None, "WingView"),
    ("256", "ZQMountView", None, "ZQMountGroup"),
    ("98", "GhostEquipment", "ghost_equipment_one", "GhostEquip"),
    ("35", "Society", None, "Society"),
]

LAST_ICONS = [
    ("174", "top2", 2, "OpenServerGiftView", None, "OpenServerGiftView"),
    # The operation host views 28 to 31 (rows of ours, shaped as those of 32 to 35).
    ("314", "top2", 2, "CommonNewActivityView28", None, "CommonNewActivityView28"),
    ("315", "top2", 2, "CommonNewActivityView29", None, "CommonNewActivityView29"),
    ("316", "top2", 2, "CommonNewActivityView30", None, "CommonNewActivityView30"),
    ("317", "top2", 2, "CommonNewActivityView31", None, "CommonNewActivityView31"),
    ("31", "top2", 2, "CommonNewActivityView32", None, "CommonNewActivityView32"),
    ("284", "top2", 2, "CommonNewActivityView33", None, "CommonNewActivityView33"),
    ("301", "top2", 2, "CommonNewActivityView34", None, "CommonNewActivityView34"),
    ("292", "top2", 3, "BaiPiaoGift", None, "BaiPiaoGiftGroup"),
    ("300", "top2", 3, "ChangeNameGift", None, "ChangeNameGiftGroup"),
    ("289", "top1", 3, "ShapeShiftView", None, "ShapeShiftGroup"),
    ("304", "top2", 3, "CrossRanKingView", None, "CrossRanKingGroup"),
    ("295", "top1", 3, "YueLingView", None, "YueLingGroup"),
    ("296", "top2", 3, "GodDomainTemporalView", None, "GodDomainTemporalGroup"),
    ("297", "top1", 3, "WraithEquipView", None, "WraithEquipGroup"),
    ("299", "top2", 3, "WeekendActivityView", None, "WeekendActivityView"),
    ("302", "top1", 3, "MedalView", None, "MedalGroup"),
    ("165", "top1", 1, "CrossKingBattle", None, "CrossKingBattleGroup"),
    ("303", "top2", 3, "CommonNewActivityView35", None, "CommonNewActivityView35"),
    ("161", "top2", 3, "CelebrateLanternView", None, "CelebrateLanternView"),
    ("306", "top2", 3, "ZhanLing", None, "ZhanLingGroup"),
    ("307", "top1", 3, "MythView", None, "MythGroup"),
    ("305", "top2", 3, "GodDomainTemporalView2", None, "GodDomainTemporalGroup2"),
    ("308", "top1", 3, "ReincarnationView", "reincarnation_sys", "ReincarnationGroup"),
    ("309", "top2", 3, "MartialConventionView", "martial_convention_sys", "MartialConventionGroup"),
    # The boss card manual (a row of ours); its group holds the manual's red dots.
    ("470", "top1", 3, "BossIllustratedView", None, "BossIllustratedGroup"),
    # The gold-bought packs (rows of ours): the magic-key, ascension and blood packs, no red dot.
    ("650", "top2", 3, "FaBaoGift", None, None),
    ("651", "top2", 3, "FeiShengGift", None, None),
    ("652", "top2", 3, "BloodPackageView", None, None),
]

# The rows between: (res, area, line, view_name, view_index, remind_group, extra fields).
MIDDLE_ICONS = [
    # the function grid
    ("12", "top1", None, "Skill", None, "SkillView", {}),
    ("13", "top1", None, "Guild", None, "GuildGroup", {}),
    # The old mount window at its general tab (its strengthen tab waits for the ride equipment).
    ("14", "top1", None, "MountsView", None, "MountsGroup", {}),
    ("15", "top1", None, "EquipmentCompose", None, "ComposeGroup", {}),
    ("17", "top1", None, "Forge", None, "ForgeGroup", {}),
    ("18", "top1", 2, "Shop", None, None, {}),
    ("19", "top1", None, "Rank", None, None, {}),
    ("20", "top1", None, "ZhuanSheng", "role_zhuansheng", "ZhuanShengGroup", {}),
    ("21", "top1", None, "HolyAwakenView", None, "HolyAwakenGroup", {}),
    ("24", "top1", None, "HandBookView", None, "HandBookGroup", {}),
    # The element avatar: its window is there only while its controller is made (no reminder).
    ("25", "top1", None, "HuanShenView", None, None, {}),
    ("26", "top1", None, "HolyClothesView", None, "HolyClothesGroup", {}),
    ("27", "top1", None, "FourInagesView", None, "FourSymbolsGroup", {}),
    ("28", "top1", None, "GoldenBody", None, "GoldenBodyGroup", {}),
    # The official post window at its upgrade tab.
    ("29", "top1", None, "GuanWeiView", None, "OfficialGroup", {}),
    ("32", "top1", None, "ArtifactView", None, "ArtifactGroup", {}),
    # The magic-key treasure window at its tower tab.
    ("33", "top1", None, "MagicWeapon", None, "MagicKeyGroup", {}),
    ("34", "top1", None, "CollectionView", None, "CollectSuitGroup", {}),
    # The chop-kill tracks' window at its default tab (the star palace); its star palace and
    # inner demon pages are tabs of it, so they have no icons of their own.
    ("37", "top1", None, "ChopKillView", None, "EliminateGroup", {}),
    # The auction house at its world market.
    ("38", "top1", None, "AuctionCompanyView", "auction_company_world", "AuctionCompany", {}),
    ("39", "top1", None, "DefendSwordView", None, "FlyingSwordGroup", {}),
    ("40", "top1", None, "SealView", None, "SealGroup", {}),
    ("41", "top1", None, "RuneView", None, "RuneGroup", {}),
    ("42", "top1", None, "TitleView", None, "TitleGroup", {}),
    ("43", "top1", None, "FashionView", None, "FashionGroup", {}),
    ("114", "top1", None, "EquipStarView", None, None, {}),
    ("116", "top1", None, "EqCompose", None, "EqComposeGroup", {}),
    ("117", "top1", None, "Hallow", None, "HallowGroup", {}),
    # the activity area
    ("50", "top2", 1, "Activity", None, "ActivityGroup", {"special": True}),
    ("51", "top2", 1, "Liveness", None, "LivenessGroup", {"special": True}),
    ("44", "top2", 1, "ChargeFirst", None, "ChargeFirstView", {}),
    # The must-buy gift's icon, at which its tips hang; its group holds the five must-buy reminders.
    ("283", "top2", 1, "MustBuyView", None, "GMMustBuyOutSideGroup", {}),
    # The break-shield gift, open while a stage is for sale.
    ("291", "top2", 1, "BreakShieldGift", None, None, {}),
    # The luxury gift window, open while a luxury gift is left to buy (no reminder of its own).
    ("290", "top2", 1, "GodRichView", None, None, {}),
    ("45", "top2", 1, "Welfare", None, "WelfareGroup", {}),
    ("46", "top2", 1, "Boss", "boss_personal", "BossGroup", {"remind_group2": "BossTip"}),
    ("47", "top2", 1, "Fuben", None, "FubenGroup", {}),
    ("48", "top2", 1, "ChargeEveryDay", None, "ChargeEveryDayView", {}),
    ("49", "top2", 1, "OpenServerActivity", None, "OpenServerActivityGroup", {}),
    ("52", "top2", 2, "Explore", None, "Explore", {}),
    ("241", "top2", 2, "ExploreRune", None, "ExploreRuneGroup", {}),
    # The two library hunts, shown while their state says they run and their server-wide cap is
    # not reached.
    ("54", "top2", 2, "LingLongExplore", None, "LingLongExploreGroup", {}),
    ("1603", "top2", 2, "LingLongExploreTwo", None, "LingLongExploreTwoGroup", {}),
    # The heaven-treasure draw, shown while its state says it runs.
    ("1602", "top2", 2, "HeavenTreasureView", None, "HeavenTreasureGroup", {}),
    ("55", "top2", 2, "GiftPackView", None, "GiftPackGroup", {}),
    ("56", "top2", 2, "FundView", None, "FundGroup", {}),
    # The month cards, whose window this icon opens; its group holds their reminder.
    ("57", "top2", 2, "MonthCard", None, "MonthCardGroup", {}),
    ("58", "top2", 2, "LoginRewardView", None, "LoginRewardGroup", {}),
    ("59", "top2", 2, "FestivalView", None, "FestivalGroup", {}),
    ("60", "top2", 2, "OperateActivityView", None, "OperateActivityGroup", {}),
    ("61", "top2", 3, "CrossArenaView", None, "CrossArenaGroup", {}),
    ("62", "top2", 3, "CrossBattleView", None, "CrossBattleGroup", {}),
    ("63", "top2", 3, "CrossExpeditionView", None, "CrossExpeditionGroup", {}),
    ("64", "top2", 3, "TournamentView", None, "TournamentGroup", {}),
    ("65", "top2", 3, "HundRedActivityView", None, "HundRedActivityGroup", {}),
    ("66", "top2", 3, "MergeServerView", None, "MergeServerGroup", {}),
    ("67", "top2", 3, "ChargeRankView", None, "ChargeRankGroup", {}),
    # The open-server limited offers; the offers' own state never closes their window.
    ("3391", "top2", 3, "KFHDSpecialView", None, None, {}),
    ("68", "top2", 4, "EscortView", None, "EscortGroup", {}),
    ("69", "top2", 4, "TimeTaskView", None, "TimeTaskGroup", {}),
    ("70", "top2", 4, "RoadTaskView", None, "RoadTaskGroup", {}),
    ("71", "top2", 4, "IdleView", None, "IdleGroup", {}),
    # The experience trial at its one page; its group holds the full-accrual reminder.
    ("72", "top2", 4, "LiLianView", "lilian", "LilianGroup", {}),
    # The multi-player idle maps; the feature has no red dot.
    ("75", "top2", 4, "MultiGuaJiView", None, None, {}),
    ("76", "top2", 4, "GuildBossView", None, "GuildBossGroup", {}),
    ("77", "top2", 4, "GuildHelpView", None, "GuildHelpGroup", {}),
    ("78", "top2", 5, "VipFreeView", None, "VipFreeGroup", {}),
    ("79", "top2", 2, "GiftDirectPurchase", None, "GiftDirectPurchase", {}),
    ("80", "top2", 5, "ConsumeRankView", None, "ConsumeRankGroup", {}),
    ("81", "top2", 5, "HandBookInvestView", None, "HandBookInvestGroup", {}),
    ("82", "top2", 5, "SevenChallengeView", None, "SevenChallengeGroup", {}),
    ("83", "top2", 5, "GroupInvestView", None, "GroupInvestGroup", {}),
    ("84", "top2", 5, "LuckyTurntableView", None, "LuckyTurntableGroup", {}),
    # members of the welfare pop-up group
    ("85", "Welfare", None, "SignInView", None, "SignInGroup", {}),
    ("86", "Welfare", None, "OnlineRewardView", None, "OnlineRewardGroup", {}),
    ("87", "Welfare", None, "LevelRewardView", None, "LevelRewardGroup", {}),
    ("88", "Welfare", None, "DownloadRewardView", None, "DownloadRewardGroup", {}),
    # the small icons at the top right
    ("89", "top3", None, "Mail", None, "MailGroup", {}),
    ("90", "top3", None, "Friend", None, "FriendGroup", {}),
    ("91", "top3", None, "Setting", None, None, {}),
    ("92", "top3", None, "Notice", None, "NoticeGroup", {"remind": True}),
    ("93", "top3", None, "GmContact", None, None, {}),
    ("94", "top3", None, "Help", None, None, {}),
    ("95", "top3", None, "Calendar", None, "CalendarGroup", {}),
    # the top-left area
    ("96", "top4", None, "Vip", None, "VipGroup", {}),
    ("97", "top4", None, "RoleHeadView", None, None, {}),
    ("99", "top4", None, "BuffView", None, None, {}),
    # icons shown under another icon
    ("100", "top2", 2, "ChargeFirstSecond", None, "ChargeFirstView", {"parent": "ChargeFirst"}),
    ("101", "top2", 3, "CrossArenaShop", None, None, {"parent": "CrossArenaView"}),
    ("102", "top1", None, "ExpJadeView", None, "ExpJadeGroup", {}),
    ("103", "top1", None, "RecycleView", None, "RecycleGroup", {}),
    ("104", "top1", None, "StorageView", None, None, {}),
    ("105", "top1", None, "TradeView", None, None, {}),
    ("106", "top1", None, "ProfessionTransferView", None, "ProfessionTransferGroup", {}),
    # the treasure-map dig window
    ("107", "top2", 5, "DigGoldView", None, None, {}),
    ("108", "top2", 5, "BountyView", None, "BountyGroup", {}),
    # the growth gift's first-kill and first-drop pages
    ("109", "top2", 5, "OpenserviceGrowUpGift", None, None, {}),
    ("110", "top2", 4, "TowerView", None, "TowerGroup", {}),
    ("111", "top2", 4, "WorldBossView", None, "WorldBossGroup", {}),
    ("112", "top2", 4, "AnswerView", None, "AnswerGroup", {}),
    # the material dungeons' entry window
    ("113", "top2", 1, "MaterialFbView", None, None, {}),
    # the god-shield dungeons' and the trial dungeons' entry windows
    ("310", "top2", 1, "GodShield", None, "GodShieldGroup", {}),
    ("311", "top2", 1, "TrialFbView", None, None, {}),
    # the appearance event and the New-Year fireworks, shown while their gate allows them
    ("370", "top2", 3, "BeGodClothView", None, "BeGodClothGroup", {}),
    ("371", "top2", 3, "BrightFireworkView", None, None, {}),
    # The tower treasure's purchase offer (a row of ours): shown while the gate allows its window.
    ("500", "top1", None, "MagicWeaponBuy", None, None, {}),
    # The merged-server special-offer shop, shown while its gate allows it (no reminder of its own).
    ("1601", "top2", 3, "MergeServerTeHuiView", None, None, {}),
    # The continuous recharge activity (a row of ours): shown while it runs with a day unclaimed.
    ("570", "top2", 3, "ContinuRechargeView", None, "ContinuRechargeGroup", {}),
]
# The festival host views 1 to 27 (rows of ours, shaped as those of the operation views): the
# red-dot group of each is the view's own, declared by the festival controller with its pages'
# red-dot names.
MIDDLE_ICONS += [(str(319 + n), "top2", 2, "CommonNewActivityView%d" % n, None, "CommonNewActivityView%d" % n, {})
                 for n in range(1, 28)]


def icon_row(res, area, line, view_name, view_index, remind_group, extra=None):
    row = {"res": res, "area": area}
    if line is not None:
        row["line"] = line
    row["view_name"] = view_name
    # The short name the icon's picture carries (its stand-in shows it while there is no art).
    row["name"] = icon_name(view_name)
    if view_index is not None:
        row["view_index"] = view_index
    if remind_group is not None:
        row["remind_group"] = remind_group
    row.update(extra or {})
    return row


def gen_mainui_icon():
    rows = [icon_row(r, "top1", None, v, i, g) for r, v, i, g in FIRST_ICONS]
    rows += [icon_row(*m[:6], m[6]) for m in MIDDLE_ICONS]
    last = [icon_row(*m) for m in LAST_ICONS]
    last[0]["create_func"] = "RefreshCrossSeverGiftIcon"
    rows += last
    top2 = [r["view_name"] for r in rows if r["area"] == "top2" and not r.get("special")]
    order = {name: 100 - i for i, name in enumerate(top2[:24])}
    write("scripts/config/config_mainui_icon", {
        "FunIconCfgList": rows,
        "MainViewAreaInfo": {
            # The panel's first column and the layout switch above it (both placed from this
            # offset) stay inside the screen's right edge: the 90-wide icons centred 60 in, the
            # 60-wide switch starting 60 in; the column starts 25 lower so its top icon ends
            # below the switch.
            "top1": {"lineWidth": 78, "lineHeight": 82, "line": 4, "Top1ShowOffsetX": 60,
                     "Top1ShowOffsetY": 25},
            "top2": {"lineWidth": 72, "lineHeight": 76, "Top2ShowOffsetX": 90},
        },
        "MainUiIconOrder": order,
        "MainViewTop2AreaHideShowList": ["ChargeFirst", "MustBuyView", "Welfare"],
        "MainViewTop2AreaOnlyHideShowList": ["WeekendActivityView"],
        "GetGiftTipRemind": {
            "SignIn": {"name": "签到", "ViewName": "SignInView", "TabIndex": "welfare_sign_in"},
            "OnlineReward": {"name": "在线奖励", "ViewName": "OnlineRewardView",
                             "TabIndex": "welfare_online"},
            "LevelReward": {"name": "等级礼包", "ViewName": "LevelRewardView",
                            "TabIndex": "welfare_level", "need_flush": True, "selectIndex": 2},
            "ChargeFirst": {"name": "首充礼包", "ViewName": "ChargeFirst", "TabIndex": ""},
        },
        "MainuiViewHideType": {"All": 0, "OnlyTask": 1},
    })
    return rows


# --------------------------------------------------------------------------------------------
# Function opening (funopen_auto, function_guide_auto)

FUNOPEN_FIRST = [
    # key, view_name, ui_type, index, tab_param, trigger_param, open_day, open_day_click, click level
    ("Equipment", "Equipment", 1, "", 1, 9999, 0, 0, 9999),
    ("equipment_qianghua", "Equipment", 2, "equipment_qianghua", 2, 150, 0, None, 150),
    ("equipment_wraithstone", "Equipment", 2, "equipment_wraithstone", 2, 9999, 0, None, 9999),
    ("role_zhuansheng", "Role", 2, "role_zhuansheng", 3, 9999, 999, None, 9999),
]

# Further rows: key -> (view_name, trigger_param, open_day, trigger_click_level, extra).
FUNOPEN_MORE = {
    "Achieve": ("Achieve", 60, 0, 70, {}),
    "ChopXingGongSkillView": ("ChopXingGongSkillView", 2080, 3, 2080, {}),
    "ChopXinMoView": ("ChopXinMoView", 3001, 5, 3001, {}),
    "EquipmentCompose": ("EquipmentCompose", 120, 0, 120, {}),
    "HolyAwakenView": ("HolyAwakenView", 1050, "", 1100, {}),
    "VipFreeView": ("VipFreeView", 45, 0, 45, {}),
    "mounts_qianghua_view": ("MountsView", 80, 0, 80,
                             {"ui_type": 2, "index": "mounts_qianghua_view", "tab_param": 3}),
    "mounts_decompose_view": ("MountsView", 100, 0, 100,
                              {"ui_type": 2, "index": "mounts_decompose_view", "tab_param": 1}),
    "MountsView": ("MountsView", 70, 0, 70, {}),
    "Mars": ("Mars", 55, 0, 55, {}),
    "PetsView": ("PetsView", 40, 0, 40, {}),
    "EquipSysView": ("EquipSysView", 65, 0, 65, {"open_day_click": 2}),
    "EqCompose": ("EqCompose", 70, 0, 70, {}),
    # The hallow window and its four tabs open one after another with the level.
    "Hallow": ("Hallow", 75, 0, 75, {}),
    "hallow_god_epuip": ("Hallow", 75, 0, 75, {"ui_type": 2, "index": "hallow_god_epuip", "tab_param": 1}),
    "hallow_god_armer": ("Hallow", 76, 0, 76, {"ui_type": 2, "index": "hallow_god_armer", "tab_param": 1}),
    "hallow_accessory": ("Hallow", 77, 0, 77, {"ui_type": 2, "index": "hallow_accessory", "tab_param": 1}),
    "hallow_bamboo_hat": ("Hallow", 78, 0, 78, {"ui_type": 2, "index": "hallow_bamboo_hat", "tab_param": 1}),
    "EquipStarView": ("EquipStarView", 65, 0, 65, {}),
    "LunHui": ("LunHui", 2001, 4, 2001, {}),
    "GodEquip": ("GodEquip", 1080, 3, 1080, {}),
    "WingNew": ("WingNew", 50, 0, 50, {}),
    "ZQMountView": ("ZQMountView", 90, 2, 90, {}),
    "GhostEquipment": ("GhostEquipment", 1001, 3, 1001, {}),
    "Society": ("Society", 30, 0, 30, {}),
    "Guild": ("Guild", 35, 0, 35, {}),
    "Skill": ("Skill", 1, 0, 1, {}),
    "Boss": ("Boss", 50, 0, 50, {}),
    "boss_personal": ("Boss", 60, 0, 60, {"ui_type": 2, "index": "boss_personal", "tab_param": 3}),
    # The boss window's other tabs open one after another with the level; the three-countries
    # window (groups 30 of the boss window) with them.
    "boss_wild": ("Boss", 50, 0, 50, {"ui_type": 2, "index": "boss_wild", "tab_param": 3}),
    "boss_world": ("Boss", 55, 0, 55, {"ui_type": 2, "index": "boss_world", "tab_param": 3}),
    "boss_wing": ("Boss", 62, 0, 62, {"ui_type": 2, "index": "boss_wing", "tab_param": 3}),
    "boss_yueling": ("Boss", 65, 0, 65, {"ui_type": 2, "index": "boss_yueling", "tab_param": 3}),
    "boss_shenxiao": ("Boss", 68, 0, 68, {"ui_type": 2, "index": "boss_shenxiao", "tab_param": 3}),
    "boss_shanhai": ("Boss", 70, 0, 70, {"ui_type": 2, "index": "boss_shanhai", "tab_param": 3}),
    "boss_shenshou": ("Boss", 72, 0, 72, {"ui_type": 2, "index": "boss_shenshou", "tab_param": 3}),
    "boss_treasure": ("Boss", 75, 0, 75, {"ui_type": 2, "index": "boss_treasure", "tab_param": 3}),
    "boss_history": ("Boss", 78, 0, 78, {"ui_type": 2, "index": "boss_history", "tab_param": 3}),
    "boss_zhuansheng": ("Boss", 80, 0, 80, {"ui_type": 2, "index": "boss_zhuansheng", "tab_param": 3}),
    "boss_qunxiong": ("Boss", 82, 0, 82, {"ui_type": 2, "index": "boss_qunxiong", "tab_param": 3}),
    "boss_daqian": ("Boss", 84, 0, 84, {"ui_type": 2, "index": "boss_daqian", "tab_param": 3}),
    "boss_mohua": ("Boss", 86, 0, 86, {"ui_type": 2, "index": "boss_mohua", "tab_param": 3}),
    "boss_xianyu": ("Boss", 88, 0, 88, {"ui_type": 2, "index": "boss_xianyu", "tab_param": 3}),
    "boss_xianjin": ("Boss", 90, 0, 90, {"ui_type": 2, "index": "boss_xianjin", "tab_param": 3}),
    "ThreeCountriesView": ("ThreeCountriesView", 80, 0, 80, {}),
    # The boss offer opens with the first level; its own state decides the rest.
    "BossOffer": ("BossOffer", 1, 0, 1, {}),
    "Fuben": ("Fuben", 25, 0, 25, {}),
    "Explore": ("Explore", 70, 2, 70, {"merge_day": ""}),
    # The rune hunt opens with the treasure hunt, so a new role meets both together.
    "ExploreRune": ("ExploreRune", 70, 2, 70, {"merge_day": ""}),
    "CrossArenaView": ("CrossArenaView", 1001, 7, 1001, {"merge_day": 3}),
    "WeekendActivityView": ("WeekendActivityView", 80, 0, 80, {"open_week": [0, 6]}),
    "DirectBuyView": ("DirectBuyView", 60, "", 60, {"totalCharge": 98}),
    "ShapeShiftView": ("ShapeShiftView", 2001, 8, 2001, {}),
    "YueLingView": ("YueLingView", 3001, 10, 3001, {}),
    "WraithEquipView": ("WraithEquipView", 3050, 12, 3050, {}),
    "MedalView": ("MedalView", 1001, 5, 1001, {}),
    "CrossKingBattle": ("CrossKingBattle", 2001, 15, 2001, {"merge_day": 0}),
    "MythView": ("MythView", 4001, 20, 4001, {}),
    "ReincarnationView": ("ReincarnationView", 5001, 30, 5001, {}),
    "reincarnation_sys": ("ReincarnationView", 5001, 30, 5001,
                          {"ui_type": 2, "index": "reincarnation_sys", "tab_param": 3}),
    "MartialConventionView": ("MartialConventionView", 3001, 14, 3001, {}),
    "OpenServerGiftView": ("OpenServerGiftView", 20, 0, 20, {}),
    "ZhanLing": ("ZhanLing", 60, 3, 60, {}),
    "HuanShenView": ("HuanShenView", 2050, 6, 2050, {}),
    "HandBookView": ("HandBookView", 1060, 4, 1060, {}),
    "AuctionCompanyView": ("AuctionCompanyView", 80, 2, 80, {}),
    # The experience trial opens at level 30 (its dungeon's level): the open-server day's opening
    # does not cover a new role's first scene.
    "LiLianView": ("LiLianView", 30, 0, 30, {}),
    "TradeView": ("TradeView", 100, 3, 100, {"open_age": 18}),
    # The war-spirit recycle panel, opened by a main-city NPC through open link 5: open from the
    # first level, the NPC and the life stones in the bag decide the rest.
    "CommonRecycle": ("CommonRecycle", 1, 0, 1, {}),
    # The dungeon entry windows and the dig window open below their dungeons' own levels.
    "GodShield": ("GodShield", 55, 0, 55, {}),
    "TrialFbView": ("TrialFbView", 50, 0, 50, {}),
    "DigGoldView": ("DigGoldView", 30, 0, 30, {}),
}

OPEN_LIMITS = {
    "XianYuEquipLimitOpenLimit": {"open_day": 0, "merge_day": 9},
    "DuJieOpenLimit": {"open_day": 0, "merge_day": 9},
    "FeiShengOpenLimit": {"open_day": 0, "merge_day": 12},
    "ChengXianOpenLimit": {"open_day": 0, "merge_day": 15},
    "CrossExpeditionCrossBossLimit": {"open_day": 4, "merge_day": 0},
    "GMEquipSoulAttachOpenLimit": {"open_day": 4, "merge_day": 0, "open_level": 500},
    "ReincarnationMixOpenLimit": {"open_day": 7},
}

NAMES = {
    "Equipment": "锻造", "Role": "角色", "Achieve": "成就", "Mars": "战神", "PetsView": "宠物",
    "Boss": "首领", "Fuben": "副本", "Guild": "行会", "Skill": "技能", "CommonRecycle": "命石回收",
    "GodShield": "神盾副本", "TrialFbView": "试炼副本", "DigGoldView": "挖宝", "LiLianView": "历练",
}


def gen_funopen():
    rows = {}
    for key, view, ui_type, index, tab_param, trig, day, day_click, click in FUNOPEN_FIRST:
        row = {"name": NAMES.get(key, key), "view_name": view, "ui_type": ui_type, "index": index,
               "tab_param": tab_param, "trigger_type": 1, "trigger_param": trig, "open_day": day}
        if day_click is not None:
            row["open_day_click"] = day_click
        row["trigger_click_level"] = click
        rows[key] = row
    for key, (view, trig, day, click, extra) in FUNOPEN_MORE.items():
        row = {"name": NAMES.get(key, key), "view_name": view, "ui_type": 1, "index": "",
               "tab_param": 1, "trigger_type": 1, "trigger_param": trig, "open_day": day,
               "trigger_click_level": click}
        row.update(extra)
        rows[key] = blank_to_absent(row)
    write("scripts/config/auto_new/funopen_auto",
          {"funopen_list": rows, "open_limit_list": OPEN_LIMITS})
    steps = ["MainuiView|btn_role|up|1", "RoleView|tab_role_skill|left|1",
             "RoleView|btn_skill_upgrade|down|1"]
    write("scripts/config/auto_new/function_guide_auto", {"guide_list": {"1": {
        "id": 1, "trigger_type": 3, "trigger_param": 10, "step_list": "#".join(steps)}}})


# --------------------------------------------------------------------------------------------
# Story, help and random names

def line(actor, action, **kw):
    row = {}
    if actor is not None:
        row["actor"] = actor
    row["action"] = action
    row.update(kw)
    return row


def speech(name, text, colour="ffd700"):
    return ("{wordcolor;%s;%s}\n{wordcolor;ffffff;%s}"
            % (colour, name, text))


def gen_story():
    talks = {
        1: [("-1##1", "我", "这里是哪里？我怎么会在这里？"),
            ("1##2", "村长", "年轻人，你终于醒了。妖兽袭村，快拿起武器吧！")],
        2: [("2##2", "守卫", "前方就是比奇城，城外怪物横行，务必小心。"),
            ("-1##1", "我", "放心，我会清理干净的。")],
        3: [("3##2", "灵宠", "主人，我在这里等你很久了。")],
        4: [("-1##1", "我", "从今以后，你就跟着我一起闯荡吧！"),
            ("3##2", "灵宠", "嗯！我会守护主人的。")],
        5: [("4##2", "妖王", "区区凡人，也敢闯我洞府？"),
            ("-1##1", "我", "今日便是你的死期！")],
        15: [("5##2", "神秘人", "你的力量还远远不够……")],
        16: [("1##2", "村长", "多谢少侠出手相助，村子得救了！")],
        17: [("2##2", "守卫", "城主有请，请随我来。")],
        18: [("-1##1", "我", "这股气息……是魔族！")],
        19: [("4##2", "妖王", "我还会回来的！")],
        20: [("5##2", "神秘人", "去吧，去寻找属于你的命运。")],
        21: [("1##2", "村长", "天色已晚，早些歇息吧。")],
    }
    stories = {}
    for sid, rows in talks.items():
        lines = [line(a, speech(n, t)) for a, n, t in rows]
        stories[str(sid)] = {"lines": lines}
    # A line that names its speaker, one with its own pace and one with an effect.
    stories["1"]["lines"][1]["cd_time"] = 3
    stories["2"]["lines"][0]["name"] = "比奇守卫"
    stories["2"]["lines"][0]["action"] = "{wordcolor;ffffff;前方就是比奇城，城外怪物横行，务必小心。}"
    stories["5"]["lines"][0]["effectId"] = 301
    stories["13"] = {
        "isMovies": True,
        "target": [
            {"monster_id": 2001, "dir": 4, "x": 32, "y": 41, "visible": True},
            {"monster_id": 2002, "dir": 0, "x": 36, "y": 38, "visible": False},
        ],
        "lines": [
            line("-1##1", speech("我", "那是……传说中的魔龙？"), camera_tag=-1),
            line("4##2", speech("魔龙", "千年了，终于有人来唤醒我。"), camera_tag=1, cd_time=4),
            line(None, "{wordcolor;ffffff;一阵狂风卷过山谷。}", camera_tag=2),
        ],
    }
    write("scripts/config/auto_new/story_auto", {"STORY_LIST": stories})


def gen_helper():
    types = [(1, "我要升级"), (2, "我要装备"), (3, "我要变强"), (4, "我要赚钱"), (5, "我要材料")]
    entries = [
        (1, "主线任务", "前往", 5, "", 1),
        (1, "日常任务", "前往", 4, "Activity", ""),
        (1, "经验副本", "前往", 4, "Fuben#fuben_exp", ""),
        (1, "挂机地图", "前往", 3, "", 9),
        (2, "个人首领", "前往", 5, "Boss#boss_personal", ""),
        (2, "野外首领", "前往", 4, "Boss#boss_field", ""),
        (2, "装备合成", "查看", 3, "EquipmentCompose", ""),
        (3, "装备强化", "查看", 5, "Equipment#equipment_qianghua", ""),
        (3, "宠物培养", "查看", 4, "PetsView", ""),
        (3, "翅膀进阶", "查看", 3, "WingNew", ""),
        (4, "拍卖行", "查看", 4, "AuctionCompanyView", ""),
        (4, "寻宝", "前往", 3, "Explore", ""),
        (4, "积分兑换", "前往", 3, "JiFenEquipment", ""),
        (4, "矿洞挖矿", "前往", 3, "", 12),
        (5, "材料副本", "前往", 5, "Fuben#fuben_material", ""),
        (5, "行会商店", "查看", 3, "Guild#guild_shop", ""),
    ]
    write("scripts/config/auto_new/helper_auto", {
        "helper_type": [{"type": t, "type_name": n} for t, n in types],
        "helper_list": [blank_to_absent({"type": t, "title": ti, "btn_name": b, "star": s,
                                         "open_view": v, "fly_id": f})
                        for t, ti, b, s, v, f in entries],
    })


SURNAMES = ("李王张刘陈杨赵黄周吴徐孙胡朱高林何郭马罗梁宋郑谢韩唐冯于董萧程曹袁邓许傅沈曾彭吕"
            "苏卢蒋蔡贾丁魏薛叶阎余潘杜戴夏钟汪田任姜范方石姚谭廖邹熊金陆郝孔白崔康毛邱秦")
GIVEN = ("婉清雪柔梦瑶诗涵静怡雨欣紫萱若曦冰凝月婵芷若语嫣灵儿素心晓彤莫愁思琪可馨依然"
         "采薇芳菲丹青如烟清影秋水书瑶晴岚念慈云裳碧瑶红袖香凝映雪听荷")


def gen_randname():
    rng = random.Random(20240611)
    names = []
    given_pairs = [GIVEN[i:i + 2] for i in range(0, len(GIVEN) - 1, 2)]
    for s in SURNAMES:
        for g in given_pairs:
            names.append(s + g)
    # A handful of longer names: compound surnames, and a few of six characters that the draw
    # must pass over (18 bytes).
    names += ["欧阳婉清", "上官雪柔", "司马梦瑶", "慕容紫萱", "东方若曦"]
    names += ["欧阳婉清雪柔", "上官梦瑶诗涵"]
    rng.shuffle(names)
    write("scripts/config/auto_new/randname_auto", {"random_name": [{
        "common_first": [], "male_first": [], "female_first": names,
        "common_middle": [], "common_last": [], "male_last": [], "female_last": [],
        "reserve": []}]})


# --------------------------------------------------------------------------------------------
# Effect ids and decorations

def runs(pairs):
    out = {}
    for lo, hi, value in pairs:
        for k in range(lo, hi + 1):
            out[str(k)] = value
    return out


def gen_effect():
    boss = runs([(128, 131, 505), (132, 135, 506), (136, 139, 507), (140, 143, 508),
                 (144, 147, 509), (148, 151, 510), (152, 155, 511), (156, 159, 512),
                 (160, 163, 513), (258, 268, 514), (1529, 1549, 524), (1850, 1853, 526),
                 (1854, 1857, 525)])
    write("scripts/config/config_effect", {
        "MainuiEffect": {"ActIconEffect": 73},
        "ViewEffectUI": {"BtnCommonEffect": 24, "VipMonthCard": 715, "AdvanceFailure": 753,
                         "AdvanceSuccess": 754, "ActiveSucc": 901, "UpLevelSucc2": 902,
                         "ComposeSucc": 903, "UpLevelSucc": 904},
        "SceneObjEffect": {"RoleBeHurt": 70, "MonsterBeHurt": 74},
        "RoleEffectScale": 0.8,
        "BossTitleEffect": {k: {"effect_id": v, "scale": 0.8} for k, v in boss.items()},
        "RoleFlipEffect": {str(k): 1 for k in (110000, 120000, 130000, 140000, 150000, 160000)},
        "ItemShowEffect": {"1": 118, "2": 119, "3": 120, "4": 121, "5": 122, "6": 45, "7": 121,
                           "8": 254, "9": 727, "10": 728},
        "FallItemEffectCfg": {
            "effectQuality": {"117": 1, "116": 2, "115": 3, "114": 4, "113": 5, "142": 6,
                              "136": 7, "131": 8, "141": 9},
            "showEffByQua": [],
            "defauletQua": 1,
            "effectOffsetY": {"113": 550, "114": 550, "115": 550, "116": 550, "117": 550,
                              "142": 6, "136": 7, "131": 8, "141": 9},
        },
        "ShendunBigEffect": runs([(2346, 2348, 1), (2349, 2351, 2), (2352, 2354, 3),
                                  (7206, 7210, 4), (7226, 7230, 5), (7246, 7250, 6)]),
    })
    names = ["安全区边界线", "闭关修炼光环（绿）", "闭关修炼光环（蓝）", "闭关修炼光环（紫）",
             "闭关修炼光环（橙）", "闭关修炼光环（红）"]
    write("scripts/config/config_decoration", {"decoration": {
        str(i + 1): {"id": i + 1, "name": n} for i, n in enumerate(names)}})


# --------------------------------------------------------------------------------------------
# NPC dialogs

def gold(type_, count):
    return {"type": type_, "count": count}


def world_boss_dialog():
    items = []
    for job, ids in ((1, (11001, 11002, 11003)), (2, (12001, 12002, 12003)),
                     (3, (13001, 13002, 13003))):
        items += [{"id": i, "job": job, "effect": 41} for i in ids]
    items += [{"id": 28150, "effect": 41}, {"id": 28151, "effect": 41}]
    rules = ["1.等级达到{wordcolor;00ff00;[#2]}级可参与",
             "2.每日{wordcolor;00ff00;12:00-12:30}、{wordcolor;00ff00;20:00-20:30}开启",
             "3.按伤害排名发放奖励，奖励通过邮件发放",
             "4.最后一击可获得额外奖励",
             "5.活动期间不可使用回城卷轴"]
    return {"describe": "{wordcolor;ffd700;世界首领降临，众勇士合力讨伐！}",
            "illustration": "\n".join(rules),
            "item_show": items,
            "btn_show": [{"btn_txt": "进入地图", "funcName": "[#1]"}],
            "txt_transmit": [],
            "layout_view": {"describe": {"y": 415, "img": 1}, "illustration": {"y": 330, "img": 3},
                            "texture_img": [{"img": 5, "y": 410}], "item_show": {"y": 170},
                            "btn_show": {"y": 40}}}


def power_tower_dialog():
    return {"illustration": "挑战镇妖塔，每层均有丰厚奖励。\n当前层数：[#1]\n剩余次数：[#2]",
            "item_show": [{"id": 28160, "effect": 41}, {"id": 28161}],
            "btn_show": [{"btn_txt": "扫荡", "funcName": "[#3]", "need_gold": gold(2, 100),
                          "alert_txt": "元宝不足，是否前往充值？"},
                         {"btn_txt": "挑战", "funcName": "[#4]"}],
            "layout_view": {"illustration": {"y": 380, "font_size": 20},
                            "item_show": {"y": 200, "ntype": 2}, "btn_show": {"y": 40},
                            "list_show": {"y": 300}, "progress_bar": {"y": 260},
                            "mid_other_info": {"y": 230}},
            "mid_other_info": "已通关：[#1]/[#5]"}


ACTIVITY_NPCS = [
    (31, "行会首领", "行会成员齐心协力，共同击败行会首领。"),
    (32, "押镖使者", "护送镖车抵达目的地，即可获得丰厚奖励。"),
    (33, "答题官", "回答问题赢取经验与元宝。"),
    (34, "藏宝阁主", "持藏宝图前来，可挖掘宝藏。"),
    (35, "夺宝使者", "夺宝秘境开启，击败守卫夺取宝箱。"),
    (36, "修炼导师", "闭关修炼可获得大量经验。"),
    (37, "战场传送员", "跨服战场即将开启，勇士们整装待发。"),
    (38, "竞技场主持", "挑战其他勇士，赢取竞技积分。"),
    (39, "试炼守卫", "通过试炼之塔，证明你的实力。"),
    (40, "魔域引路人", "魔域入口已开启，危险与机遇并存。"),
    (41, "神殿祭司", "献上祭品，可获得神殿祝福。"),
    (42, "天梯使者", "攀登天梯，获取丰厚奖励。"),
    (43, "猎魔人", "猎杀魔物，收集魔核换取奖励。"),
    (44, "远征统领", "跨服远征集结，勇士们随我出征。"),
    (45, "秘境守护者", "秘境中藏有珍稀材料。"),
    (46, "矿洞监工", "进入矿洞挖掘矿石。"),
    (47, "灯会主持", "元宵灯会，猜灯谜赢好礼。"),
    (48, "比武裁判", "武林大会开启报名，胜者名扬天下。"),
    (49, "血战使者", "血战到底，坚持越久奖励越多。"),
    (50, "巡城将军", "巡城驱除妖邪，保一方平安。"),
    (51, "天降宝箱", "宝箱即将降落，眼疾手快者得。"),
    (52, "幻境使者", "进入幻境挑战心魔。"),
]


# The main-city NPC whose dialog links to the war-spirit recycle panel.
RECYCLE_NPC = 20


def gen_npc_dialog():
    dialogs = {"30": {"1": world_boss_dialog()}, "153": {"1": power_tower_dialog()}}
    for npc, title, desc in ACTIVITY_NPCS:
        rec = {"describe": "{wordcolor;ffd700;%s}" % desc,
               "illustration": "1.等级达到[#2]级可参与\n2.活动时间：[#3]\n3.奖励通过邮件发放",
               "item_show": [{"id": 28150 + npc % 7, "effect": 41}],
               "btn_show": [{"btn_txt": "进入", "funcName": "[#1]"}],
               "layout_view": {"describe": {"y": 415, "img": 1},
                               "illustration": {"y": 330, "img": 3},
                               "texture_img": [{"img": 5, "y": 410}], "item_show": {"y": 170},
                               "btn_show": {"y": 40}}}
        if npc % 3 == 0:
            rec["btn_show"][0]["need_gold"] = gold(2, 20)
            rec["btn_show"][0]["alert_txt"] = "元宝不足，无法进入%s" % title
        if npc % 4 == 0:
            rec["txt_transmit"] = [{"txt": "前往%s" % title, "fly_id": npc}]
            rec["layout_view"]["txt_transmit"] = {"x": 20, "y": 120, "font_size": 18, "space": 6,
                                                  "vip": [1, 2, 3], "level": 60, "zhuan": 1,
                                                  "w": 400, "h": 60}
        if npc % 5 == 0:
            rec["remain_time"] = {"txt": "剩余时间：[#4]"}
            rec["layout_view"]["remain_time"] = {"y": 100}
        dialogs[str(npc)] = {"1": rec}
    # The main city's jeweller (scene 2) takes spare life stones: its link line opens the recycle
    # panel through open link 5.
    dialogs[str(RECYCLE_NPC)] = {"1": {
        "describe": "{wordcolor;ffd700;多余的命石可在我这里回收，换取战灵积分。}",
        "txt_transmit": [{"txt": "命石回收", "open_view": "OpenView,5"}],
        "layout_view": {"describe": {"y": 415, "img": 1},
                        "txt_transmit": {"x": 20, "y": 120, "font_size": 18, "space": 6, "w": 400, "h": 60}}}}
    write("scripts/config/config_npc_dialog", {
        "NpcDialogState": {"normal": 1},
        "Texture_Img": ["img_dec_1", "img_dec_2", "img_ill_1", "img_ill_2", "img_fen_ge_line"],
        "Btn_Img": ["067"],
        "NpcDialog": dialogs,
    })


# --------------------------------------------------------------------------------------------
# Further generated tables

MONSTER_KINDS = "稻草人 鸡 鹿 狼 毒蜘蛛 骷髅 僵尸 蛤蟆 钳虫 半兽人 沃玛战士 祖玛卫士 赤月恶魔 魔龙教主".split()
MONSTER_TITLES = "精英 头目 狂暴 远古 嗜血".split()


def gen_monster():
    rows = {}
    for i in range(1, 756):
        kind = MONSTER_KINDS[(i - 1) % len(MONSTER_KINDS)]
        tier = (i - 1) // len(MONSTER_KINDS)
        name = kind if tier == 0 else MONSTER_TITLES[tier % len(MONSTER_TITLES)] + kind
        row = {"id": i, "type": 1 if i % 10 == 0 else 0, "name": name,
               "monsterai": 2 if i % 10 == 0 else 0, "level": 2 + (i * 58) // 755,
               "scale": 1, "resid": 1000 + (i - 1) % 120, "hp_show_bar": 0, "is_attacked": 1,
               "attack_sound": "", "dead_sound": 1104, "is_show_world_level": "",
               "hit_sound": "", "dietype": 3}
        if i == 755:
            row.update(level=60, scale=1.1)
        rows[str(i)] = blank_to_absent(row)
    # The camp flag battle's three flags (CampFlagBattleConfig's flagId), which stand and are
    # captured, never struck down.
    for flag in (2201, 2202, 2203):
        rows[str(flag)] = {"id": flag, "type": 0, "name": "战旗", "monsterai": 0, "level": 1, "scale": 1,
                           "resid": 1000, "hp_show_bar": 0, "is_attacked": 0, "dietype": 0}
    write("scripts/config/auto_new/monster_auto", {"monster_list": rows})


def gen_audio():
    rng = random.Random(7)
    ids = sorted(rng.sample(range(1, 132), 98))
    music = [1004] * 45 + [1006] * 22 + [1005] * 17 + [1000] * 10 + [1003] * 2 + [1001, 1002]
    rng.shuffle(music)
    sounds = {"Register": "register", "ChooseRole": "choose_role", "OpenCloseUi": "open_close_ui",
              "OpenShop": "open_shop", "CloseShop": "close_shop", "AcceptTask": "accept_task",
              "CompleteTask": "complete_task", "MountUp": "mount_up", "MateDead": "mate_dead",
              "FemaleDead": "female_dead", "MateHit": "mate_hit", "FemaleHit": "female_hit",
              "Gathering": "juqing_fly"}
    write("scripts/config/auto_new/audio_auto", {
        "scene": {str(s): {"scene_id": s, "audio_id": m} for s, m in zip(ids, music)},
        "other": [sounds]})


def gen_small_tables():
    write("scripts/config/auto_new/show_news_auto", {"show_cfg": {
        "1": {"show_id": 1, "open_day": 1, "close_day": 900, "week_day": 0, "time1": "17:50",
              "continueTime": 1, "content": "沙城争霸将于18:00开启，请各位勇士做好准备！"},
        "2": {"show_id": 2, "open_day": 1, "close_day": 900, "week_day": 0, "time1": "17:48",
              "continueTime": 1, "content": "行会首领即将刷新，行会成员请前往行会领地集合。"}}})
    write("scripts/config/auto_new/updatenotice_auto", {"other": [{
        "is_reward_item": 1, "reward_item": {"item_id": 28150, "num": 1, "is_bind": 1},
        "explain": "<font color='#ffffff' size='20'>暂无更新公告，敬请期待。</font>",
        "foreshow": ""}]})
    rows = []
    for i in range(30):
        spid = "dev" if i == 0 else "ch%03d" % i
        row = {"spid": spid, "game_name": "热血传奇手游" if i % 2 == 0 else "传奇世界",
               "spec_id": "", "spec_contect": "", "spec_contect_2": "",
               "contect": "玩家交流群：%d" % (600000000 + i * 137),
               "contect_2": "客服电话：400-800-%04d" % (1000 + i)}
        if i == 7:
            row.update(spec_id="10086#10087", spec_contect="专属客服QQ：800012345",
                       spec_contect_2="专属客服QQ：800012346")
        rows.append(row)
    write("scripts/config/auto_new/agent_adapt_auto", {"agent_adapt": rows})
    write("scripts/config/auto_new/_auto", {})



# The open links that table commands name by id ("OpenView,<id>" in the daily activity
# schedule, "OpenView,<id>" in an NPC's link lines): the window and its tab. Link 5 opens the
# war-spirit recycle panel, which takes its only kind, "zhanling", without a parameter.
OPEN_LINKS = [(1, "Fuben", 1), (2, "Boss", 2), (3, "WeekendActivityView", 0), (4, "Guild", 1), (5, "CommonRecycle", 0)]


def gen_open_link():
    write("scripts/config/config_openlink", {"open_link": {
        str(i): {"view_name": view, "view_index": tab} for i, view, tab in OPEN_LINKS}})


# The map's quick teleports. Kinds: 1 to an NPC, 2 to an activity, 3 a random-teleport item, 4 a
# teleport item. Other features name rows 1, 6, 9, 12, 15, 18, 23 and 25 of the first list and
# row 1 of the second by number: their targets stay where they are. NPC rows use the default
# transmit type (7, to an NPC of a scene); activity rows name transmit type 12 with the
# activity's id and its scene.
QUICK_TRANSMISSION = [
    # (kind, npc_id, scene_id, user_item_id, TransmissionType, button title or None)
    (1, 10, 2, None, None, "龙城"),
    (1, 55, 3, None, None, "苍云城"),
    (1, 1, 1, None, None, "青石原野"),
    (4, None, None, 34, None, "回城"),
    (3, None, None, 602, None, "随机传送"),
    (1, 53, 2, None, None, None),      # 6: the guild keeper of the main city
    (1, 65, 2, None, None, None),
    (1, 92, 2, None, None, None),      # the escort master
    (1, 78, 10, None, None, None),     # 9: the idle map
    (1, 72, 4, None, None, "矿洞"),
    (1, 37, 7, None, None, "幽林"),
    (1, 74, 4, None, None, None),      # 12: the mine's overseer
    (1, 84, 11, None, None, None),
    (1, 90, 13, None, None, None),
    (1, 101, 16, None, None, None),    # 15: the fire mountain
    (1, 210, 346, None, None, None),
    (1, 212, 346, None, None, None),
    (1, 68, 3, None, None, None),      # 18: the activity envoy of the second city
    (1, 70, 3, None, None, None),
    (2, 1, 35, None, 12, None),        # the world boss
    (2, 2, 34, None, 12, None),        # the treasure-map realm
    (2, 3, 121, None, 12, None),       # the lucky dungeon
    (1, 12, 2, None, None, None),      # 23: the main city's storage keeper
    (4, None, None, 34, None, None),
    (1, 14, 2, 555, None, None),       # 25: the main city's smith (the festival transfer scroll)
    (1, 234, 565, None, None, "转生神殿"),  # 26: the rebirth temple's hall, by its first tier's envoy
]
# Row 1 names the festival invasions' transfer scroll, which their go buttons use.
QUICK_TRANSMISSION_TWO = [(1, 10, 2, 555, None, None), (3, None, None, 602, None, None)]


# How the scene map draws some NPCs of the main city (scene, [(npc id, style)]), and the name
# colours of a few bosses on it.
MAP_NPC_SHOW = [(2, [(12, 2), (14, 1), (16, 3), (18, 0)])]
MAP_BOSS_NAME_COLOR = {"140": "ff00ff", "141": "ffd700"}


def gen_map_config():
    def rows(table, with_button):
        out = []
        for kind, npc, scene, item_id, tt, title in table:
            row = {"transmi_type": kind}
            if tt is not None:
                row["TransmissionType"] = tt
            if npc is not None:
                row.update(npc_id=npc, scene_id=scene)
            if item_id is not None:
                row["user_item_id"] = item_id
            row["is_visible_map_view"] = title is not None
            if with_button and title is not None:
                row["btn_name"] = title
            out.append(row)
        return out
    write("scripts/config/map_config", {"TransmissionType": 7,
                                         "QuickTransmission": rows(QUICK_TRANSMISSION, True),
                                         "QuickTransmissionTwo": rows(QUICK_TRANSMISSION_TWO, False),
                                         "MapNpcShowCfg": {str(scene): {"npc_id": {str(n): {"style": st} for n, st in npcs}}
                                                           for scene, npcs in MAP_NPC_SHOW},
                                         "MapBossNameColor": MAP_BOSS_NAME_COLOR})

def gen_client_ride():
    # The look of every mount shape: the twelve stage mounts (shapes 1 to 12), the eight skins
    # (21 to 28) and the three double-ride mounts: 31 carries two riders and has a look per
    # rider's sex (ids 31 and 32), 33 draws from the big animation sheets at its own scale.
    rows = {str(s): {"id": s, "isTwoRole": False} for s in list(range(1, 13)) + list(range(21, 29))}
    rows["31"] = {"id": 31, "isTwoRole": True, "isBigAnimPath": False, "nIsNeedScale": False}
    rows["33"] = {"id": 33, "isTwoRole": True, "isBigAnimPath": True, "nIsNeedScale": True}
    rows["34"] = {"id": 34, "isTwoRole": False}
    write("scripts/config/config_ride", {"ClientRideConfig": rows})


def gen_open_server_show_role():
    # The figure the merged-server celebration's imperial-city page shows: body and weapon by sex
    # (male first), the wings and the title over it.
    write("scripts/config/config_open_server_show_role", {"OpenServerShowRole": {"showRole": {
        "role": [1001, 1002], "wuqi": [2001, 2002], "chiabng": 3001, "title": 16}}})


def main():
    global CHECK_ONLY
    CHECK_ONLY = "--check" in sys.argv[1:]
    gen_mainui_icon()
    gen_funopen()
    gen_story()
    gen_helper()
    gen_randname()
    gen_effect()
    gen_npc_dialog()
    gen_monster()
    gen_audio()
    gen_small_tables()
    gen_open_link()
    gen_map_config()
    gen_client_ride()
    gen_open_server_show_role()
    gen_items(write)
    gen_festival(write)
    gen_ot_activity_cfg(write)
    gen_stand_in_captions(write)
    for module in STALE:
        print("out of date: assets/%s.json (run tools/gen_tables/gen_tables.py)" % module)
    return 1 if STALE else 0


if __name__ == "__main__":
    sys.exit(main())
