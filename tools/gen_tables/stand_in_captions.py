"""The words of the images the tables name (assets/stand_in_captions_tables.json): while an image
has no art, its stand-in shows them. The hand-kept words of the layouts' images stand in
assets/stand_in_captions.json; these follow the tables themselves, so that a host view's title
and its tab faces say what they stand for wherever the tables put them:

- a festival host view's title ("res/xui/title/<theme>_title.png"): the festival's name, and its
  pages' tab faces ("res/xui/tabbar/<TabRes>_normal.png", "_select"): the page's short name;
- an operation host view's title ("res/xui/ot_activity/ot_title_<view>.png"): the view's name,
  and its tab faces ("ot_tab_<view>_<i>_normal.png", "_select"): the tab's short name, from its
  act type or, for a tab without one, its page kind.

The HUD icon rows carry the short names of their windows (`name`, icon_name below): an icon's
picture is shared by more than one HUD button, so its words go with the row, not the image.
"""
import festival_tables as fest
import ot_activity_data as ot

# Short names of the windows HUD icons open (four characters at most: they share a small icon).
WINDOW_NAMES = {
    "Mars": "战神", "PetsView": "宠物", "EquipSysView": "装备", "LunHui": "轮回", "GodEquip": "神装",
    "Achieve": "成就", "WingNew": "翅膀", "ZQMountView": "坐骑", "GhostEquipment": "鬼装", "Society": "社交",
    "Skill": "技能", "Guild": "行会", "MountsView": "坐骑", "EquipmentCompose": "合成", "Forge": "锻造",
    "Shop": "商城", "Rank": "排行", "ZhuanSheng": "转生", "HolyAwakenView": "圣觉", "ChopXingGongSkillView": "星宫",
    "ChopXinMoView": "心魔", "HandBookView": "图鉴", "HuanShenView": "元素", "HolyClothesView": "心法",
    "FourInagesView": "四象", "GoldenBody": "金身", "OfficialView": "官职", "GuanWeiView": "官职", "StarPalaceView": "星殿",
    "ArtifactView": "神器", "MagicKeyView": "法宝", "MagicWeapon": "法宝", "CollectionView": "套装", "ChopKillView": "斩杀",
    "AuctionView": "拍卖", "AuctionCompanyView": "拍卖", "DefendSwordView": "飞剑", "SealView": "封印", "RuneView": "符文", "TitleView": "称号",
    "FashionView": "时装", "EquipStarView": "升星", "EqCompose": "装备合成", "Hallow": "圣器", "Activity": "活动",
    "Liveness": "活跃", "ChargeFirst": "首充", "GodRichView": "豪礼", "MustBuyView": "必买", "BreakShieldGift": "破盾礼包", "ChargeEveryDay": "每日充值", "GiftDirectPurchase": "直购", "Welfare": "福利", "Boss": "首领",
    "Fuben": "副本", "DailyRecharge": "每日充值", "OpenServerActivity": "开服活动", "Explore": "寻宝",
    "ExploreRune": "符文寻宝", "LingLongExplore": "玲珑探宝", "LingLongExploreTwo": "玲珑秘宝", "HeavenTreasureView": "天降宝藏", "GiftPackView": "礼包", "FundView": "基金",
    "MonthCard": "月卡", "LoginRewardView": "登录奖励", "FestivalView": "节日", "OperateActivityView": "运营活动",
    "CrossArenaView": "跨服竞技", "CrossBattleView": "跨服战场", "CrossExpeditionView": "跨服远征",
    "TournamentView": "争霸赛", "HundRedActivityView": "百服", "MergeServerView": "合服", "ChargeRankView": "充值排行",
    "EscortView": "押镖", "TimeTaskView": "限时任务", "RoadTaskView": "历练", "IdleView": "挂机",
    "LiLianView": "试炼", "MultiGuaJiView": "多人挂机", "GuildBossView": "行会首领", "GuildHelpView": "行会协助",
    "VipFreeView": "免费特权", "DirectBuyView": "直购", "ConsumeRankView": "消费排行", "HandBookInvestView": "投资",
    "SevenChallengeView": "七日挑战", "GroupInvestView": "团购", "TurntableView": "转盘", "SignInView": "签到",
    "OnlineRewardView": "在线奖励", "LevelRewardView": "等级礼包", "DownloadRewardView": "下载奖励", "Mail": "邮件",
    "Friend": "好友", "Setting": "设置", "Notice": "公告", "GmContact": "客服", "Help": "帮助", "Calendar": "日历",
    "Vip": "VIP", "RoleHeadView": "头像", "BuffView": "状态", "ChargeFirstSecond": "再充", "CrossArenaShop": "商店",
    "ExpJadeView": "经验玉", "RecycleView": "回收", "StorageView": "仓库", "TradeView": "交易",
    "ProfessionTransferView": "转职", "DigGoldView": "挖宝", "BountyView": "悬赏", "OpenserviceGrowUpGift": "成长礼",
    "TowerView": "爬塔", "WorldBossView": "世界首领", "AnswerView": "答题", "MaterialFbView": "材料副本",
    "GodShield": "神盾", "TrialFbView": "试炼", "OpenServerGiftView": "开服礼包", "BaiPiaoGift": "免费礼包",
    "ChangeNameGift": "改名礼包", "ShapeShiftView": "变身", "CrossRanKingView": "跨服排行", "YueLingView": "月灵",
    "GodDomainTemporalView": "神域", "WraithEquipView": "幽冥装", "WeekendActivityView": "周末活动",
    "MedalView": "勋章", "CrossKingBattle": "王者争霸", "CelebrateLanternView": "花灯", "BeGodClothView": "封神", "BrightFireworkView": "烟花", "ZhanLing": "战令",
    "MythView": "神话", "GodDomainTemporalView2": "神域", "ReincarnationView": "转世",
    "MartialConventionView": "武林大会", "KFHDSpecialView": "开服特惠",
    "LuckyTurntableView": "幸运转盘",
    "MagicWeaponBuy": "法宝礼包",
    "BossIllustratedView": "首领图鉴",
    "MergeServerTeHuiView": "合服特惠",
    "ContinuRechargeView": "连续充值",
    "FaBaoGift": "法宝特惠", "FeiShengGift": "飞升礼包", "BloodPackageView": "血刃礼包",
}

# The operation host views' names (their titles and HUD icons).
OT_VIEW_NAMES = {28: "节日庆典", 29: "开服庆典", 30: "限时特惠", 31: "聚宝有礼", 32: "开服狂欢", 33: "合服庆典",
                 34: "新年活动", 35: "全服狂欢"}
for _view, _name in OT_VIEW_NAMES.items():
    WINDOW_NAMES["CommonNewActivityView%d" % _view] = _name

# The festival host views' names, by the theme of their title image.
FESTIVAL_NAMES = {
    "backstage_ten": "十全活动", "mid_autumn": "中秋活动", "hundred_server": "百服活动", "national_day": "国庆活动",
    "dragon_gift": "龙腾好礼", "good_gift": "好礼相送", "lucky_koi": "幸运锦鲤", "yunjin_repay": "云锦回馈",
    "christmas": "圣诞活动", "new_year_day": "元旦活动", "spring_festival": "春节活动",
    "lantern_festival": "元宵活动", "qing_ming": "清明活动", "mother_day": "母亲节", "children_day": "儿童节",
    "dragon_treasure": "龙城寻宝", "dragon_boat": "端午活动", "hua_shen": "化神活动", "single_day": "双十一",
    "qixi": "七夕活动", "backstage_thirty_one": "月末狂欢", "ghost_festival": "中元活动", "teacher_day": "教师节",
    "festival_trailer": "节日预告", "baby": "宝宝活动", "halloween": "万圣节", "xianbao_compete": "仙宝竞技",
}
for _view, (_theme, _) in fest.VIEWS.items():
    WINDOW_NAMES.setdefault("CommonNewActivityView%d" % _view, FESTIVAL_NAMES[_theme])

# The festival pages' short names, by the TabRes member their tab face is.
FESTIVAL_TAB_NAMES = {
    "DailyRecharge": "每日充值", "ContinueCharge": "连续充值", "OnlineAward": "在线奖励", "TotalRechargeRank": "充值排行",
    "TotalConsume": "累计消费", "ShopDiscount": "折扣商店", "CollectWord": "集字兑换", "FindTreasure": "寻宝",
    "ZhenBaoCome": "珍宝降临", "DailyTotalRecharge": "累计充值", "ModelShow": "外观展示", "MonsterComeTwo": "怪物入侵",
    "ChargeTurnTable": "充值转盘", "MidAutumnFoodBox": "限时礼盒", "MonsterCome": "怪物攻城", "LoginAward": "登录有礼",
    "RedEnvelopeTwo": "新春红包", "CloudPurchase": "云购", "ShopDiscountTwo": "兑换商店", "Flop": "翻牌",
    "Fireworks": "烟花", "ChargeRebate": "充值返利", "CloudPurchaseTwo": "云购", "ConsumeRank": "消费排行",
    "Marble": "弹珠", "CustomTitle": "定制称号", "YuanbaoRebate": "元宝返利", "FireworksCeremony": "烟花盛典",
    "KoiSendBless": "锦鲤送福", "GoFishing": "垂钓", "AllXunbao": "全民寻宝", "Liveness": "活跃有礼",
    "Christmas": "圣诞寻宝", "VeryManyMonster": "百鬼夜行", "SmashedTgg": "砸金蛋", "RedEnvelope": "红包",
    "ContinueLogin": "累计登录", "ContinueConsume": "连续消费", "NewYearShopping": "新年限购", "Lantern": "花灯",
    "GiveFlower": "鲜花特惠", "ThankMother": "感恩任务", "LoveBento": "爱心便当", "TotalConsumeBuyGift": "消费礼包",
    "HappyChessboard": "欢乐棋盘", "SingleRecharge": "单笔充值", "TeacherDayFlag": "尊师任务",
    "QuestionBankLucky": "答题抽奖", "DragonTreasure": "龙城宝藏", "DragonBattle": "龙舟竞渡",
    "ShopDiscountThree": "端午兑换", "TotalRechargeBuyGift": "充值礼包", "TaskReward": "化神任务",
    "HuaShenLevelReward": "化神等级", "DailyTask": "每日任务", "FarmPest": "农场除虫", "RechargeGift": "充值好礼",
    "QiXiXunbao": "七夕寻宝", "QiXiCharming": "魅力排行", "Coldness": "神龙宝藏", "babyAchievement": "宝宝成就",
    "RiverLamp": "河灯", "ConsumeTurnTable": "消费转盘", "VeryQmlwMonster": "中元夜行", "LimitXunbao": "限时寻宝",
    "HappyAchievement": "欢乐成就", "HewTree": "砍月桂", "Trailer": "活动预告", "ShowChi": "美食展示",
    "babyLevel": "宝宝等级", "babyZiZhi": "宝宝资质", "GiftDiscount": "特惠礼包", "babyFairyland": "幻境历练",
    "Halloween": "万圣秘宝", "JingJi_sp": "饰品竞技", "JingJi_sp_tz": "饰品挑战", "JingJi_mj": "面甲竞技",
    "JingJi_mj_tz": "面甲挑战", "GiftBuy": "特惠礼包", "Xuehua": "收集雪花",
}

# The operation tabs' short names: by act-type key, and by page kind for a tab without one.
OT_ACT_NAMES = {
    "DayLoginType": "每日登录", "dayLoginType": "每日登录", "CumulativeRechargeType": "累计充值",
    "leijiReType": "累计充值", "DayRechargeType": "每日充值", "dayReType": "每日充值", "dailyRechargeType": "每日充值",
    "RechargeRankType": "充值排行", "CumulativeConsumeType": "累计消费", "leijiCoType": "累计消费",
    "ConsumeRankType": "消费排行", "LimitedBuyShopType": "限购商店", "DayRechargeAwardType": "充值好礼",
    "CelInvestType": "庆典投资", "TreasureGiftType": "寻宝好礼", "RedPacketType": "红包", "DayConsumeType": "每日消费",
    "TurntableType": "转盘", "BossInvadeType": "首领入侵", "HappyMarbleType": "欢乐弹珠", "DiamondRepayType": "钻石回馈",
    "LuckyRichManType": "大富翁", "FlowerLanternLibType": "花灯", "OnlineAwardType": "在线奖励",
    "TimelimitDiscountType": "限时折扣", "DiscountGiftType": "特惠礼包", "YBRebateType": "元宝返利",
    "CondTurntableType": "幸运转盘", "flushMonType": "怪物来袭", "SecretEquipType": "秘境装备",
    "RechargeTurntableType": "充值转盘", "lianxuReType": "连续充值", "RechargeTurnTable2Type": "充值垂钓",
    "jiZhiType": "集字", "buyFireworkType": "购买烟花", "fireworkRankType": "烟花排行",
}
OT_KIND_NAMES = {
    "OTBossView": "首领", "OTXunBaoActView": "寻宝", "OTIntegralGift": "积分礼包", "OTTeJieGift": "特戒礼包",
    "OTMaterialsGift": "材料礼包", "BOSSFirstKillAct": "首杀", "OTSevenDayLogin": "七日登录",
    "TeHuiGiftView": "特惠礼包", "OtCustomTitleView": "定制称号", "OtShowRewardView": "奖励展示",
}


def icon_name(view_name):
    """The short name a HUD icon row carries for the window it opens."""
    if view_name not in WINDOW_NAMES:
        raise KeyError("the HUD icon of %s has no short name" % view_name)
    return WINDOW_NAMES[view_name]


def festival_captions():
    out = {}
    for theme, _ in fest.VIEWS.values():
        out["res/xui/title/%s_title.png" % theme] = FESTIVAL_NAMES[theme]
    for name, _, res in fest.PAGE_TYPES:
        member = res or name
        for state in ("normal", "select"):
            out["res/xui/tabbar/%s_%s.png" % (fest.tab_res(member), state)] = FESTIVAL_TAB_NAMES[member]
    return out


def ot_captions():
    out = {}
    for view, rows in ot.TAB_ROWS.items():
        out["res/xui/ot_activity/ot_title_%d.png" % view] = OT_VIEW_NAMES[view]
        for i, (act_key, kind, _) in enumerate(rows, start=1):
            name = OT_ACT_NAMES[act_key] if act_key else OT_KIND_NAMES[kind]
            for state in ("normal", "select"):
                out["res/xui/ot_activity/ot_tab_%d_%d_%s.png" % (view, i, state)] = name
    return out


def gen_stand_in_captions(write):
    captions = {}
    for part in (festival_captions(), ot_captions()):
        captions.update(part)
    write("stand_in_captions_tables", dict(sorted(captions.items())))
