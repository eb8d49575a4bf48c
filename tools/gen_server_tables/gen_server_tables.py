#!/usr/bin/env python3
"""Writes the tables that the game server exports for the client, under assets/ as JSON.

A module `scripts/config/server/config/<folder>/<Module>` becomes
`assets/scripts/config/server/config/<folder>/<Module>.json`. A global-table module is an
object keyed by the globals it defines; a returned-table module is the table itself.

The values the game fixes stand here as they ship. Where the export's rows between fixed rows
are not known, they are filled by the rule the fixed rows follow, so the output is the same on
every run.

Texts that a module takes from the server text sections while it loads are written as
references {"Lang": section, "index": n}; the client's loader puts the text in their place.

Run from the repository root:  python3 tools/gen_server_tables/gen_server_tables.py
With --check nothing is written; the run fails when a shipped file differs from what the script
would write (the tests run it this way).
"""
import json
import os
import sys
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from gen_common import write_or_check  # noqa: E402
import ot_activity_data  # noqa: E402
import festival_data  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
ASSETS = os.path.join(ROOT, "assets")
SERVER = "scripts/config/server/config/"

CHECK_ONLY = False
STALE = []


def write(module, value, rows_per_line=False):
    """rows_per_line: a long list of rows, written one row to a line."""
    path = os.path.join(ASSETS, SERVER + module + ".json")
    if rows_per_line:
        text = "[\n" + ",\n".join(json.dumps(r, ensure_ascii=False, separators=(",", ":")) for r in value) + "\n]\n"
    else:
        text = json.dumps(value, ensure_ascii=False, indent=1, sort_keys=False) + "\n"
    write_or_check(path, text, CHECK_ONLY, STALE, module)


def enum(pairs):
    """An enumeration as the export writes it: a name given twice keeps its later value."""
    out = {}
    for name, value in pairs:
        out.pop(name, None)
        out[name] = value
    return out


def item(id_, count, **kw):
    return dict(type=0, id=id_, count=count, **kw)


def res(type_, count, **kw):
    return dict(type=type_, id=0, count=count, **kw)


def lang(section, index):
    return {"Lang": section, "index": index}


def lang_key(section, key):
    return {"Lang": section, "key": key}


# --------------------------------------------------------------------------------------------
# Shared definitions and the charge tables

def gen_common_def():
    write("CommonDef", {
        "NOT_ENOUGH": 0,
        "CAN_AWARD": 1,
        "HAD_GET_AWARD": 2,
        "RMB_TO_ZS_RATE": 100,
        "MAX_LINE": 2,
        "ONE_DAY_SECONDS": 24 * 60 * 60,
        "OpTypeResult": enum([
            ("WingActive", 1), ("WingUpLevel", 2), ("DiamondUpLevel", 3), ("CircleUpLevel", 4),
            ("CircleUpGrade", 5), ("DragonVeinUpLevel", 6), ("EquipStoveActive", 7),
            ("EquipStoveUpLevel", 8), ("EquipStoveUpGrade", 9), ("SliceUpLevel", 10),
            ("LootPetActive", 11), ("SpecialRingUpLevel", 12), ("NotEnoughType", 13),
            ("UseAttributeElixir", 14), ("OfficialPostUpLevel", 15), ("EliminateUpLevel", 16),
            ("ArtifactActive", 17), ("DemonizeEquip", 18), ("PosStrongEquip", 19),
            ("GuildForbAreaState", 20), ("GuildForbAreaFlushMon", 21), ("CrossGoldRankWishTree", 22),
            ("EquipPosFuMo", 23), ("SHEquipPosMoHua", 24), ("ShenHuaXianJian", 25),
            ("CircleStrong", 26), ("CircleInterface", 27), ("CircleUpLevel", 28), ("CircleMix", 29),
            ("Cross1v1Eliminate", 30),
        ]),
        "RewardOpType": enum([("GetInfo", 1), ("FlushStar", 2), ("AcceptTask", 3), ("OneKeyFinish", 4),
                              ("GetTaskAward", 5), ("OpenDialog", 6), ("GetTotalAward", 7)]),
        "OSCompetReqType": enum([("RankInfo", 1), ("CompetAward", 2), ("CompetShop", 3)]),
        "OSCompetResultType": enum([("TotalTime", 1), ("RankInfo", 2), ("CompetData", 3), ("ShopInfo", 4)]),
        "GetWayNoStditemId": enum([("Zs", 1), ("Yb", 2)]),
        "ZhuanShengToVipLevel": {"0": 0, "1": 7, "2": 13, "3": 17},
        "PersonBossType": enum([("Normal", 0), ("WingBoss", 1), ("YueLingBoss", 2)]),
        "WorldBossType": enum([("Normal", 0), ("CircleBoss", 1), ("CrossCircleBoss", 2)]),
    })


# The build's channel (SDK_CHANNEL of the start-up configuration) and the default channel's folder
# (the build setting charge_default_channel).
BUILD_CHANNEL = "morvash"
DEFAULT_CHANNEL = "10001"


def charge_rows(prices, first_double):
    return [dict(id=i + 1, money=m, yb=m * 100, **({"first_double": 1} if first_double else {}))
            for i, m in enumerate(prices)]


def gen_charge():
    write("vip/%s/ChargeConfig" % DEFAULT_CHANNEL,
          {"ChargeConfig": charge_rows([6, 30, 68, 128, 328, 648], False)})
    write("vip/%s/ChargeConfig" % BUILD_CHANNEL,
          {"ChargeConfig": charge_rows([6, 30, 98, 198, 328, 648], True)})


# --------------------------------------------------------------------------------------------
# ActorEvent: quest chain, exchanges, experience bead, timed mails

def gen_actor_event():
    chains = [  # dungeon, first quest of the three, scene, position
        (28, 44, 68, [27, 39]),
        (5, 58, 64, [47, 45]),
        (6, 69, 65, [44, 59]),
        (9, 72, 6, [29, 28]),
    ]
    write("ActorEvent/AcceptQuestCfg", {"AcceptQuestCfg": {
        str(fb): {"FatherQuestID": q, "CurQuestID": q + 1, "SonQuestID": q + 2, "FubenID": fb,
                  "SceneID": scene, "Pos": pos}
        for fb, q, scene, pos in chains}})

    write("ActorEvent/ExChangeCircle", {"ExChangeCircle": [
        {"discount": 1, "consume": [{"type": t, "count": c}]}
        for t, c in [(6, 120000), (15, 100), (5, 120000)]]})

    write("ActorEvent/ExChangeStarBeads", {"ExchangeAward": {
        "consume": [item(i, 1) for i in range(690, 697)],
        "award": [res(2, 500000000), res(5, 8000000), item(639, 220), item(528, 2), item(529, 2),
                  item(688, 1), item(689, 1)],
    }})

    write("ActorEvent/ItemConvertExpCfg", {"ItemConvertExpCfg": {
        "EpxBeadCfg": {
            "itemid": 482, "baseRate": 30, "baseExp": 5000000,
            "growUp": [{"viplv": v, "speed": s} for v, s in [(1, 30), (2, 60), (3, 100), (4, 150), (5, 200), (6, 300)]],
            "awards": [{"viplv": v, "expRate": r} for v, r in [(0, 1), (1, 2), (3, 5), (5, 8)]],
        },
        "changeNameCard": {"itemid": 499},
    }})

    def mail(id_, opendays, hour, minute, interval, times, title, desc, rewards):
        return {"id": id_, "sender": "系统", "opendays": opendays, "mergedays": 0, "level": 0, "cricle": 0,
                "sendtime": {"hour": hour, "minute": minute}, "interval": interval, "times": times,
                "title": lang("MailTitle", title), "desc": lang("MailDesc", desc), "rewards": rewards}

    write("ActorEvent/MailInfoCfg", {"mailInfoCfg": [
        mail(1, 3, 11, 4, 2, 0, 7, 10, [res(15, 160), item(470, 10), item(1, 1)]),
        mail(2, 0, 18, 30, 8, 10, 8, 11, []),
    ]})


# --------------------------------------------------------------------------------------------
# ActorEvent: hero and pets

# Rows of the hero's upgrade line that the game fixes (row, value); the rows between follow the
# geometric rise between their neighbours, rounded to hundreds, and the last 35 rows are at the
# ceiling that the server keeps within a signed 32-bit integer.
HERO_VALUE_ANCHORS = [(1, 100000), (2, 200000), (3, 400000), (10, 4600000), (20, 24600000),
                      (50, 277600000), (100, 1942700000)]
HERO_VALUE_CEILING = 2000000000
HERO_ROWS = 135
HERO_FIRST_FORM = 260


def hero_values():
    values = {}
    for (r0, v0), (r1, v1) in zip(HERO_VALUE_ANCHORS, HERO_VALUE_ANCHORS[1:]):
        for r in range(r0, r1 + 1):
            values[r] = v0 if r == r0 else v1 if r == r1 else \
                int(round(v0 * (v1 / v0) ** ((r - r0) / (r1 - r0)) / 100.0)) * 100
    for r in range(HERO_VALUE_ANCHORS[-1][0] + 1, HERO_ROWS + 1):
        values[r] = HERO_VALUE_CEILING
    return [values[r] for r in range(1, HERO_ROWS + 1)]


def exercise_rows(levels):
    """Runs of ten levels: in run k (from 1) each level adds to the one before 10000 (k + 1) mana,
    2k of kind 143 and 500k of kind 144."""
    rows = []
    mana, a143, a144 = 120000, 98, 9500
    for leve in range(1, levels + 1):
        k = (leve - 1) // 10 + 1
        mana += 10000 * (k + 1)
        a143 += 2 * k
        a144 += 500 * k
        rows.append({"leve": leve, "mana": mana,
                     "Attrs": [{"type": 143, "value": a143}, {"type": 144, "value": a144}]})
    return rows


PET_ATTR_KINDS = [9, 11, 13, 15, 17, 19]


def gen_hero_pet():
    values = hero_values()
    write("ActorEvent/HeroEventCfg", {"HeroListConfig": {
        "maxlev": HERO_ROWS, "actorLV": 35, "mergeid": 472,
        "upgradecfg": [{"currid": HERO_FIRST_FORM + i,
                        "nextid": HERO_FIRST_FORM + i + 1 if i + 1 < HERO_ROWS else 0,
                        "ai": 6, "value": values[i]} for i in range(HERO_ROWS)],
    }})

    write("ActorEvent/HeroExerciseCfg", {"HeroExerciseCfg": {"maxlev": 200, "upgradecfg": exercise_rows(200)}})

    pets = [  # id, petId, modelId, petAi, coinMaxNum, price, vipLevel, SuperpositionDay, attributes
        (1, 257, 724, 261, -1, 100000, 0, 0, [511, 1022]),
        (2, 258, 725, 262, 10, 150000, 0, 7, [818, 1635]),
        (3, 256, 723, 260, 5, 200000, 2, 0, [1022, 2044]),
    ]
    buy = {"giftLevel": 62, "openLevel": 57}
    for id_, pet, model, ai, coin_max, price, vip, days, (low, high) in pets:
        buy[str(id_)] = {
            "id": id_, "petId": pet, "modelId": model, "petAi": ai, "coinMaxNum": coin_max,
            "consume": res(5, price), "vipLevel": vip, "SuperpositionDay": days,
            "attrCalc": [{"type": t, "value": low if i % 2 == 0 else high} for i, t in enumerate(PET_ATTR_KINDS)],
        }
    write("ActorEvent/PetEventCfg", {"PetCofig": {
        "buyPet": buy,
        "StrengthenAttr": {"PetId": [256, 257, 258], "times": 1800,
                           "attrType": [9, 11, 13, 15, 17, 19, 21, 23, 25, 27],
                           "multipleConfig": [{"multiple": m} for m in [2, 3, 4, 6]]},
    }})


# --------------------------------------------------------------------------------------------
# ActorEvent: castle siege awards, treasure points exchange, storage cell prices

# The first id of the points exchange's pieces (tools/gen_tables/item_tables.py).
EXCHANGE_FIRST = 3200

def gen_castle_treasure_depot():
    def siege(rows):
        return [[item(517, c) if k == 0 else res(k, c) for k, c in row] for row in rows]

    write("ActorEvent/TvkAwardConfig", {"TvkAward": {
        "VirtualIcon": [{"index": [1], "headtitleItemId": 1737}, {"index": [2, 3, 4], "headtitleItemId": 1736}],
        "guildAward": {
            "firstAward": siege([[(15, 4000), (7, 2888), (0, 5)], [(15, 2000), (7, 1888), (0, 3)],
                                 [(15, 1000), (7, 1088), (0, 2)], [(7, 888), (5, 8000000)],
                                 [(7, 688), (5, 6000000)]]),
            "normalAward": siege([[(15, 2000), (7, 1888), (0, 3)], [(15, 1000), (7, 1088), (0, 2)],
                                  [(15, 500), (7, 888), (0, 1)], [(7, 688), (5, 4000000)],
                                  [(7, 488), (5, 3000000)]]),
        },
        "LeaderPrivilege": {"tvkWeapon": {"id": 1, "award": []}, "tvkTitle": {"id": 2, "Titleid": 30},
                            "tvkStore": {"id": 3, "store": []}},
    }})

    def exchange(id_, score, job, give, get, sex=None):
        row = {"id": id_, "needScore": score, "job": job}
        if sex is not None:
            row["sex"] = sex
        row["consume"] = [item(give, 1, bind=0)]
        row["award"] = [item(get, 1, bind=0)]
        return row

    def by_job(tiers):
        """Tiers of (points, first item given, first item received), one row per profession."""
        rows = []
        for score, give, get in tiers:
            for job in (1, 2, 3):
                rows.append(exchange(len(rows) + 1, score, job, give + job - 1, get + job - 1))
        return rows

    def by_job_sex(tiers):
        rows = []
        for score, give, get in tiers:
            for k in range(6):
                rows.append(exchange(len(rows) + 1, score, k // 2 + 1, give + k, get + k, sex=k % 2))
        return rows

    # The pieces and materials are items of tools/gen_tables/item_tables.py (EXCHANGE_FIRST): a
    # row hands in one level's piece and gives the next level's.
    w, c, h, n = EXCHANGE_FIRST + 1, EXCHANGE_FIRST + 21, EXCHANGE_FIRST + 41, EXCHANGE_FIRST + 51
    materials = [(20, 573), (180, 574), (20, 538), (180, 539), (180, 486), (2, 507), (4, 508), (6, 509)]
    write("ActorEvent/TreasureIntegralCfg", {"TreasureIntegral": [
        {"type": 1, "name": "兑换武器",
         "ExChangeData": by_job([(50, w, w + 3), (100, w + 3, w + 6), (200, w + 6, w + 9), (300, w + 9, w + 12)])},
        {"type": 2, "name": "兑换衣服", "ExChangeData": by_job_sex([(40, c, c + 6), (80, c + 6, c + 12)])},
        {"type": 3, "name": "兑换头盔", "ExChangeData": by_job([(40, h, h + 3), (80, h + 3, h + 6)])},
        {"type": 4, "name": "兑换项链", "ExChangeData": by_job([(40, n, n + 3), (80, n + 3, n + 6)])},
        {"type": 5, "name": "兑换材料", "ExChangeData": [
            {"id": i + 1, "needScore": score, "job": 0, "consume": [{}], "award": [item(got, 1, bind=1)]}
            for i, (score, got) in enumerate(materials)]},
    ]})

    # 25 x m gold for m = 1..18, in runs of 12 and 13 cells by turns.
    prices = []
    for m in range(1, 19):
        prices += [25 * m] * (12 if m % 2 else 13)
    write("ActorEvent/UserDepotCfg", {"UserDepotCfg": {"ActivateGridsNeedYb": prices}})


# --------------------------------------------------------------------------------------------
# AllRoundTowerSystem

def placement(monster, num, range_, transport=None):
    p = {"monsterId": monster, "num": num, "range": range_, "liveTime": 0}
    if transport is not None:
        p["transportPos"] = transport
    return p


# The flying-sword pieces (tools/gen_tables/item_tables.py): their first id and first position.
YUJIAN_FIRST, YUJIAN_POS = 9101, 200
# The joint-skill pieces (tools/gen_tables/item_tables.py): the first id.
HEJI_FIRST = 15501
# The seals (tools/gen_tables/item_tables.py): the first id, three per slot from slot 35, and the
# seal groups' names.
SEAL_FIRST, SEAL_SLOT = 4001, 35
SEAL_GROUPS = ["文渊", "武英", "凌霄", "紫宸", "太和"]


# The element avatar's suit type (RoleRuleTipsView::EquipSuit).
ELEMENT_AVATAR_SUIT_TYPE = 520
# The collection suit's pieces (tools/gen_tables/item_tables.py) and its suit type and first suit id.
COLLECTION_FIRST, COLLECTION_SUIT_START, COLLECTION_SUIT_TYPE = 7700, 234, 231


def gen_suits():
    # the suit table: the five flying-sword tiers (suit types 26 to 30), eight pieces each
    rows = [{"suitId": 2600 + t, "suitType": 26 + t, "name": "%s阶御剑套装" % "一二三四五"[t],
             "items": [YUJIAN_FIRST + t * 8 + s for s in range(8)],
             "attrs": [{"type": 5, "value": 800 * (t + 1), "job": 0}, {"type": 21, "value": 60 * (t + 1), "job": 0},
                       {"type": 23, "value": 90 * (t + 1), "job": 0}]}
            for t in range(5)]
    # the joint-skill suits (suit type 191): three grades of the eight seal positions
    # (tools/gen_tables/item_tables.py); each attribute's job is the number of active pieces it needs
    rows += [{"suitId": 19101 + g, "suitType": 191, "name": "%s阶合击套装" % "一二三"[g],
              "items": [HEJI_FIRST + g * 8 + p for p in range(8)],
              "attrs": [{"type": 5, "value": 1000 * (g + 1), "job": 2}, {"type": 21, "value": 50 * (g + 1), "job": 2},
                        {"type": 9, "value": 40 * (g + 1), "job": 4}, {"type": 11, "value": 80 * (g + 1), "job": 4},
                        {"type": 5, "value": 4000 * (g + 1), "job": 8}]}
             for g in range(3)]
    # the seal groups' suits (suit types 6 to 10, group 1 first): the group's five seals of its
    # lower stage (tools/gen_tables/item_tables.py)
    rows += [{"suitId": 600 + g, "suitType": 6 + g, "name": "%s印套装" % SEAL_GROUPS[g],
              "items": [SEAL_FIRST + (g * 5 + b) * 3 for b in range(5)],
              "attrs": [{"type": 5, "value": 3000 * (g + 1), "job": 0}, {"type": 9, "value": 150 * (g + 1), "job": 0},
                        {"type": 21, "value": 200 * (g + 1), "job": 0}]}
             for g in range(5)]
    # the collection suit (suit type 231): suit levels 1 to 10 are suit ids 234 to 243; levels 1 to 3
    # have pieces (tools/gen_tables/item_tables.py); each level grants skill 90 with condVal 100 x level
    rows += [{"suitId": COLLECTION_SUIT_START + lv - 1, "suitType": COLLECTION_SUIT_TYPE, "name": "%s阶收藏套装" % "一二三四五六七八九十"[lv - 1],
              "items": [COLLECTION_FIRST + 10 * lv + p for p in range(1, 9)] if lv <= 3 else [],
              "attrs": [{"type": 5, "value": 2000 * lv, "job": 8}],
              "skillInfo": {"skillID": 90, "condVal": 100 * lv}}
             for lv in range(1, 11)]
    # the myth season suits (suit types 141 to 143, one per season, family 1): three grades of the
    # season's ten suit positions
    rows += [{"suitId": 14000 + 10 * s + g, "suitType": MYTH_SUIT_TYPE + s - 1,
              "name": "%s阶赛季%s" % ("一二三"[g - 1], "一二三"[s - 1]),
              "items": [myth_season_equip(s, g, k) for k in range(1, 11)],
              "attrs": [{"type": 5, "value": 2000 * g * s, "job": 0}, {"type": 21, "value": 120 * g * s, "job": 0}]}
             for s in range(1, MYTH_SEASONS + 1) for g in (1, 2, 3)]
    # the element avatar's equipment suits (suit type ELEMENT_AVATAR_SUIT_TYPE), suit ids 1 to 3:
    # the eight plain pieces of grade g (tools/gen_tables/item_tables.py, id 11000 + 10 g + pos)
    # and the first-circle bracelet and ring of that grade, ten items each
    rows += [{"suitId": g, "suitType": ELEMENT_AVATAR_SUIT_TYPE, "name": "%s阶化神套装" % "一二三"[g - 1],
              "items": [11000 + 10 * g + p for p in range(1, 9)] + [12000 + 10 * g + 5, 12000 + 10 * g + 6],
              "attrs": [{"type": 5, "value": 1500 * g, "job": 10}, {"type": 9, "value": 60 * g, "job": 10}]}
             for g in range(1, 4)]
    write("item/SuitConfig", {"SuitConfig": {"Suit": rows}})
    write("item/YuJianConfig", {"YuJianConfig": {
        "nameDown": ["集齐{wordcolor;ffdf3c;八件%s阶御剑}可御剑飞行" % "一二三四五"[t] for t in range(5)],
        "rideConfigId": [501 + t for t in range(5)]}})


def gen_all_round_tower():
    task_type = enum([("WeekTotalRecharge", 1), ("WeekTotalConsume", 2), ("PassLayer", 3), ("TotalLoginDay", 4),
                      ("Xunbao", 5), ("KillPlayers", 6), ("ContributeEquip", 7), ("Wabao", 8),
                      ("GetExpFubenAwards", 9), ("MaxType", 10)])
    tasks = []
    for kind, rows in [
            (4, [(1, 50), (3, 100), (5, 150)]),
            (5, [(50, 50), (100, 100), (200, 300), (300, 500)]),
            (7, [(100, 50), (300, 100), (500, 150)]),
            (8, [(10, 50), (20, 100), (30, 150)]),
            (9, [(1, 50), (4, 100), (7, 200)]),
            (3, [(1, 100), (2, 200), (3, 300)]),
            (1, [(50000, 50), (100000, 100), (500000, 500), (1000000, 1000)]),
            (2, [(50000, 50), (100000, 100), (500000, 500), (1000000, 1000)])]:
        for cond, add in rows:
            row = {"taskType": kind, "cond": cond, "addValue": add}
            if kind == task_type["PassLayer"]:
                row["nParam"] = 7
            tasks.append(row)

    layers = [{"needValue": need, "monsterConfig": [placement(monster, 1, [31, 66, 31, 66])]}
              for need, monster in zip([100, 300, 500, 800, 1200, 1600, 2000, 3000],
                                       [1181, 1181, 1182, 1183, 1184, 1185, 1186, 1187])]

    top_monsters = [(1189, 63, 136), (1191, 30, 122), (1192, 21, 82), (1193, 32, 41), (1194, 63, 28),
                    (1195, 96, 40), (1196, 106, 82), (1197, 95, 122)]
    ranks = [(1, 1, [(3994, 10), (3995, 10), (3922, 5)]), (2, 2, [(3994, 8), (3995, 8), (3922, 4)]),
             (3, 3, [(3994, 7), (3995, 7), (3922, 3)]), (4, 4, [(3994, 6), (3995, 6), (3922, 2)]),
             (5, 5, [(3994, 5), (3995, 5), (3922, 1)]), (6, 10, [(3994, 3), (3995, 3), (3921, 3)]),
             (11, 20, [(3994, 2), (3995, 2), (3921, 2)]), (21, 99999, [(3994, 1), (3995, 1), (3921, 1)])]
    write("AllRoundTowerSystem/AllRoundTowerConfig", {"AllRoundTowerConfig": {
        "AllRoundTowerRank": "AllRoundTowerRank",
        "AllRoundTowerRankFile": "AllRoundTowerRank.txt",
        "AllRoundBossDamageRank": "AllRoundBossDamageRank",
        "AllRoundBossDamageRankFile": "AllRoundBossDamageRank.txt",
        "AllRoundTaskType": task_type,
        "TaskBeginInRank": 2,
        "OpensLimit": [12, 80, 8],
        "AllRoundTitle": 174,
        "titleDeadLineDay": 7,
        "titleDeadLineTime": [21, 0, 0],
        "crossActTime": 1800,
        "PowerTargetValue": 3000,
        "sceneId": 317,
        "fubenId": 87,
        "enterPos": [25, 58],
        "teleportPos": [31, 77],
        "fubenTime": 600,
        "passTime": 30,
        "AllRoundTask": tasks,
        "LocalServerLayerConfig": layers,
        "CommonServerLayerConfig": {
            "sceneId": 318,
            "fubenId": 0,
            "enterPos": [63, 82],
            "monsterConfig": [placement(m, 1, [x, y, x, y], [x, y]) for m, x, y in top_monsters],
            "AllRoundBossConfig": placement(1190, 1, [63, 82, 63, 82], [63, 82]),
            "damageRankShowNum": 3,
            # The export writes these entries {id, type, count}.
            "RankAwards": [{"beginRank": b, "endRank": e,
                            "Awards": [{"id": i, "type": 0, "count": c} for i, c in awards]}
                           for b, e, awards in ranks],
        },
    }})


# --------------------------------------------------------------------------------------------
# Artifact

def green(text):
    return "{wordcolor;00ff00;%s}" % text


ARTIFACT_ATTR_KINDS = [5, 9, 11, 21, 23]

# index, name, limitTip, skillName, resId, VIP level, attributes, skill (kind, value), hurtNum, effect words
ARTIFACTS = [
    (1, "恍惚之境", "vip1激活", "无限传送", 720, 1, [7000, 320, 700, 175, 350], None, 10,
     "可%s，不受次数限制" % green("无限免费传送")),
    (2, "阿穆特封印", "vip2激活", "石化", 721, 2, [9800, 490, 980, 145, 490], (248, 100), 10,
     "攻击时有几率使敌人%s" % green("石化")),
    (3, "致命审判", "vip4激活", "愤怒", 724, 4, [7000, 350, 700, 175, 350], (249, 100), 10,
     "攻击时有%s几率使伤害提高%s，持续%s" % (green("5%"), green("10%"), green("5秒"))),
    (4, "守护真理", "vip5激活", "抵抗", 722, 5, [11200, 560, 1120, 280, 560], (247, 100), 5,
     "受到攻击时有%s几率使受到的伤害降低%s，持续%s" % (green("5%"), green("10%"), green("5秒"))),
    (5, "黎明之期", "vip7激活", "重生", 723, 7, [11200, 560, 1120, 280, 560], (246, 100), 5,
     "死亡后可%s一次，复活血量%s，冷却%s" % (green("原地复活"), green("20%"), green("3分钟"))),
    (6, "破灭星辰", "vip8激活", "幸运爆率", 725, 8, [9800, 490, 980, 145, 490], (181, 500), 50,
     "击杀怪物时掉落提高%s" % green("5%")),
    (7, "胜利之剑", "vip10激活", "疾风之力", 726, 10, [14000, 700, 1400, 350, 700], (51, -24), 12,
     "攻击速度提升至%s" % green("150%")),
]

FABAO_PAGES = 4
FABAO_TREASURES = 3   # per page
FABAO_LEVELS = 8
# Level-1 attributes of the first treasure of the first page, kinds 5, 9, 11, 21, 23; every other
# treasure scales them by its place.
FABAO_BASE = [286000, 12100, 24200, 5500, 11100]


def fabao_page(page):
    rows = {}
    for treasure in range(1, FABAO_TREASURES + 1):
        scale = (page - 1) * FABAO_TREASURES + treasure
        base = [v * scale for v in FABAO_BASE]
        for level in range(1, FABAO_LEVELS + 1):
            key = treasure * 10000 + level
            row = {"index": key, "cond": 1}
            if level == 1:
                row["value"] = 15000 * scale
            else:
                row["consume"] = [item(179 + page, treasure, bind=0)]
            row["attr"] = [{"type": t, "value": v * level} for t, v in zip(ARTIFACT_ATTR_KINDS, base)]
            row.update({"sceneId": [487, 488, 489, 490], "skillType": 1, "skillValue": 2000})
            rows[str(key)] = row
    return rows


def gen_artifact():
    rows = []
    for index, name, limit, skill_name, res_id, vip, attrs, skill, hurt, words in ARTIFACTS:
        row = {"index": index, "name": name, "limitTip": limit, "skillTip": "激活%s后，%s" % (name, words),
               "skillName": skill_name, "resId": res_id, "condition": [{"type": 2, "value": vip}], "needYb": 0,
               "attr": [{"type": t, "value": v} for t, v in zip(ARTIFACT_ATTR_KINDS, attrs)],
               "skill": [{"type": skill[0], "value": skill[1]}] if skill else [],
               "hurtNum": hurt}
        if index == 1:
            row.update({"intervalTime": 300, "getAwardCount": 100, "awards": res(4, 68888),
                        "onlineDes": "领取68888元宝"})
        if index == 5:
            row["isRelive"] = True
        rows.append(row)
    write("Artifact/ArtifactConfig", {"ArtifactConfig": {
        "openLevel": 32,
        "reliveBuff": 368,
        "reliveBuffTip": "{wordcolor;00ff00;(已激活)}\n复活已激活，复活血量:20%",
        "reliveCdBuff": 369,
        "reliveBuffCdTip": "{wordcolor;ff0000;(冷却中)}\n复活已激活，复活血量:20%",
        "activable": "可激活",
        "artifact": rows,
    }})

    cfg = {"openLevel": 100, "indexToFb": ["fabaoCfg%d" % p for p in range(1, FABAO_PAGES + 1)]}
    for p in range(1, FABAO_PAGES + 1):
        cfg["fabaoCfg%d" % p] = fabao_page(p)
    write("Artifact/ThreeCountriesFabaoCfg", {"ThreeCountriesFabaoCfg": cfg})


# --------------------------------------------------------------------------------------------
# MagicKey: the three magic-key treasures (tower, light, third), ten levels each

MAGIC_ACT_ITEM = 5601       # the tower's activation before its open-server day
MAGIC_TOWER_ITEM = 5602     # the tower's upgrade item
MAGIC_LIGHT_ITEM = 5603
MAGIC_THREE_ITEM = 5604
DOUBLE_DROP_RATE = 182      # the tower's double-drop rate, in hundredths of a percent
MAGIC_THREE_BUFF = 184      # the third treasure's buff, in hundredths of a percent
MAGIC_LEVELS = 10


def magic_tower_rows():
    rows = []
    for lv in range(1, MAGIC_LEVELS + 1):
        row = {"attr": [{"type": 5, "value": 2000 * lv}, {"type": 9, "value": 100 * lv},
                        {"type": DOUBLE_DROP_RATE, "value": 500 * lv}],
               "maxExp": 100 * lv, "newDayCostExp": 0 if lv == 1 else 10 * lv}
        # The top level takes nothing to advance: it has no next level.
        if lv < MAGIC_LEVELS:
            row["consumes"] = [item(MAGIC_TOWER_ITEM, lv)]
        rows.append(row)
    return rows


def gen_magic_key():
    write("MagicKey/MagicKeySysConfig", {"MagicKeySysConfig": {
        "openLv": [0, 60],
        "needOpenSerDay": 3,
        "needConsume": [item(MAGIC_ACT_ITEM, 1)],
        "upgadeNeedItem": MAGIC_TOWER_ITEM,
        "LevelAttrs": magic_tower_rows(),
        "Awards": [item(MAGIC_TOWER_ITEM, 20), item(MAGIC_LIGHT_ITEM, 10), res(10, 888)],
        "needMoney": 98,
    }})
    # prob: the debuff chance in hundredths of a percent; level 1 has the smallest (5, 0.05%).
    light = []
    for lv in range(1, MAGIC_LEVELS + 1):
        light.append({"attr": [{"type": 5, "value": 3000 * lv}, {"type": 21, "value": 80 * lv}],
                      "maxExp": 120 * lv, "prob": 5 if lv == 1 else 250 * lv, "LastTime": 2 + lv // 2})
    write("MagicKey/IceLampSysConfig", {"IceLampSysConfig": {
        "openLv": [0, 70],
        "magickeyLevel": 3,
        "upgadeNeedItem": MAGIC_LIGHT_ITEM,
        "ClientShow": 2,
        "LevelAttrs": light,
    }})
    three = [{"attr": [{"type": 9, "value": 150 * lv}, {"type": MAGIC_THREE_BUFF, "value": 100 * lv}],
              "maxExp": 150 * lv} for lv in range(1, MAGIC_LEVELS + 1)]
    write("MagicKey/MagicThreeSysConfig", {"MagicThreeSysConfig": {
        "openLv": [0, 80],
        "magickeyLevel": 3,
        "upgadeNeedItem": MAGIC_THREE_ITEM,
        "ClientShow": 3,
        "LevelAttrs": three,
    }})


# --------------------------------------------------------------------------------------------
# AscensionSystem

ASCENSION_PROP_KINDS = [5, 7, 141, 142, 21, 23, 25, 27]
# Level-11 values of the three slots; every level n has round(v11 × n / 11) (halves up), which
# gives the exported rows of levels 1 and 11 exactly.
ASCENSION_PROP_AT_11 = [
    [1925, 96, 22, 55, 13, 33, 9, 22],
    [527, 685, 22, 55, 9, 22, 13, 33],
    [722, 578, 22, 55, 11, 28, 11, 28],
]
ASCENSION_MAX_LEVEL = 500


def gen_ascension():
    upgrade = [{"minLevel": lo, "maxLevel": lo + 99, "consumes": [item(i, 1)]}
               for lo, i in [(0, 3615), (100, 3616), (200, 3617), (300, 7672), (400, 7673)]]
    floors = [{"minLevel": lo, "maxLevel": 500, "sceneId": scene, "enterPos": [52, 137], "sceneName": name}
              for lo, scene, name in [(0, 235, "飞升秘境一层"), (100, 236, "飞升秘境二层"), (200, 237, "飞升秘境三层"),
                                      (300, 286, "飞升秘境四层"), (400, 287, "飞升秘境五层")]]
    points = [0, 0, 0, 0, 0, 0, 200, 600, 1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 9000, 10000]
    money = [2000, 3000, 4000, 5000, 6000, 8000, 10000, 12000, 14000, 20000, 30000, 40000, 50000, 60000,
             70000, 80000, 90000, 100000]
    goods = [(10001, 2500, 5, 1957, 42), (10002, 500, 50, 1074, 43), (10003, 5000, -1, 965, 42),
             (10004, 5000, -1, 968, 42), (10005, 5000, -1, 971, 42), (10006, 5000, -1, 974, 42),
             (10007, 5000, -1, 1027, 42), (10008, 5000, -1, 1030, 42)]
    write("AscensionSystem/AscensionSysConfig", {"AscensionSysConfig": {
        "openLevel": 80,
        "needOpenSerDay": 8,
        "maxLevel": ASCENSION_MAX_LEVEL,
        "UpgradeCfg": upgrade,
        "AscensionAddProp": [[], [], []],
        "MapNpcId": 105,
        "MapSceneId": 3,
        "AscensionMap": floors,
        "MaxEquipGrade": 20,
        "RecycleNpcId": 120,
        "RecycleMoneyType": 0,
        "RecycleCfg": {"38": [{"addPoint": p, "addExp": 0, "addMoney": m} for p, m in zip(points, money)]},
        "RecycleBtn": [[1, 3], [4, 6], [7, 9], [10, 12], [13, 15], [16, 18]],
        "ItemMarket": [[{"index": i, "needPoint": need, "limit": limit,
                         "award": [item(got, 1, bind=1, effect=effect)]}
                        for i, need, limit, got, effect in goods]],
    }})
    for slot, at11 in enumerate(ASCENSION_PROP_AT_11, start=1):
        rows = [[{"type": t, "value": (v * n * 2 + 11) // 22} for t, v in zip(ASCENSION_PROP_KINDS, at11)]
                for n in range(1, ASCENSION_MAX_LEVEL + 1)]
        write("AscensionSystem/AscensionAddProp/prop%d" % slot, rows, rows_per_line=True)


# --------------------------------------------------------------------------------------------
# AttriPlus and AvatarMedalSystem

# (level, A for kinds 9, 13, 17, B for kinds 11, 15, 19, kind 21, 23, 25, 27)
SLOT_PLUS = [
    (60, 27, 43, 11, 17, 8, 12), (90, 36, 58, 14, 23, 10, 16), (120, 49, 79, 20, 32, 14, 22),
    (150, 67, 107, 27, 43, 19, 30), (180, 91, 145, 36, 58, 25, 40), (210, 123, 196, 49, 78, 34, 54),
    (240, 166, 266, 66, 106, 45, 73), (270, 225, 360, 90, 144, 62, 99), (300, 305, 488, 122, 195, 84, 134),
    (330, 413, 661, 165, 264, 114, 182), (360, 560, 896, 224, 358, 154, 246),
    (390, 759, 1214, 304, 486, 209, 334), (420, 1028, 1645, 411, 658, 283, 453),
    (450, 1393, 2229, 558, 892, 384, 614), (480, 1888, 3020, 755, 1208, 519, 831),
]
STONE_PLUS = [
    (1, 33, 52, 13, 21, 9, 14), (2, 45, 72, 18, 29, 12, 20), (3, 62, 99, 25, 40, 17, 28),
    (4, 86, 137, 34, 55, 23, 38), (5, 118, 189, 48, 76, 33, 52), (6, 163, 261, 65, 104, 45, 72),
    (7, 225, 360, 90, 144, 62, 99), (8, 311, 497, 124, 199, 85, 137), (9, 429, 686, 171, 274, 118, 189),
    (10, 592, 947, 237, 379, 163, 261),
]


def plus_rows(rows, key_letter, count):
    out = []
    for n, (level, a, b, k21, k23, k25, k27) in enumerate(rows, start=1):
        values = [a, b, a, b, a, b, k21, k23, k25, k27]
        out.append({"name": lang_key("Item", "%s%d" % (key_letter, n)), "level": level, "count": count,
                    "attrs": [{"type": t, "value": v} for t, v in zip(range(9, 28, 2), values)]})
    return out


def gen_attri_medal():
    write("AttriPlus/SlotPlusConfig", {"SlotPlusCfg": plus_rows(SLOT_PLUS, "u", 1)})
    write("AttriPlus/StonePlusConfig", {"StonePlusCfg": plus_rows(STONE_PLUS, "v", 10)})

    growth = []
    for i, value in enumerate([10, 30, 50, 100, 150, 200, 250, 300], start=1):
        awards = [res(68, 500 * value), item(8137, 5 * i)]
        if i >= 5:
            awards.append(item(3939, i - 4))
        growth.append({"id": i, "type": 1, "cond": 0, "value": value, "desc": "化身等级达到%d级 " % value,
                       "awards": awards})
    hunt = []
    extra = {5: 3933, 6: 3934, 7: 3936, 8: 3936, 9: 3937}
    for i, value in enumerate([100, 500, 1000, 2000, 5000, 10000, 30000, 50000, 100000], start=1):
        awards = [res(68, 2 * value)]
        if i in extra:
            awards.append(item(extra[i], 1))
        hunt.append({"id": i, "type": 2, "cond": 0, "value": value, "desc": "击杀%d个元素怪物" % value,
                     "awards": awards})
    awake = [{"id": i, "type": 3, "cond": 0, "value": value, "desc": "元素觉醒达到%d级" % value,
              "awards": [res(68, 1000 * value), item(8137, 5 * i)]}
             for i, value in enumerate([1, 3, 5, 8, 10], start=1)]
    write("AvatarMedalSystem/AvatarMedalConfig", {"AvatarMedalConfig": {
        "nNeedElementLv": 151,
        "TaskType": enum([("AvatarLv", 1), ("KillEleMon", 2), ("EleAwakeLv", 3), ("EleDisillusionLv", 4),
                          ("RuneIdent", 5), ("RuneDecompose", 6), ("RebirthLv", 7), ("HunterStampLv", 8),
                          ("SaintSwordLv", 9), ("DragonBallLv", 10), ("maxType", 10)]),
        "TaskCfg": [{"title": "化身成长", "taskList": growth}, {"title": "降妖除魔", "taskList": hunt},
                    {"title": "元素觉醒", "taskList": awake}],
    }})


# --------------------------------------------------------------------------------------------
# BackstageAct

def gifts(text):
    """Award lists written "id×count/effect, ...": bound items with a display effect."""
    out = []
    for part in text.split(", "):
        ids, effect = part.split("/")
        id_, count = ids.split("×")
        out.append(item(int(id_), int(count), bind=1, effect=int(effect)))
    return out


def threshold_rows(rows, rank=False):
    out = []
    for i, (target, awards) in enumerate(rows, start=1):
        row = {"index": i, "targetVal": target, "limit": 1, "awards": gifts(awards)}
        if rank:
            row["maxRankCnt"] = 1
        out.append(row)
    return out


LOGIN_GIFTS = [
    "502×1/44, 112×2/45, 158×2/45, 352×10/45, 100×5/46",
    "502×1/44, 352×10/45, 37×20/46, 120×10/45, 100×5/46",
    "406×5/44, 502×1/44, 352×10/45, 408×20/45, 100×5/46",
    "166×2/44, 502×1/44, 352×10/45, 105×5/45, 100×5/46",
    "354×5/44, 502×1/44, 352×10/45, 114×10/45, 100×5/46",
    "354×5/44, 502×1/44, 352×10/45, 118×2/45, 100×5/46",
    "354×5/44, 502×1/44, 352×10/45, 37×30/45, 100×5/46",
]


# The daily shop's condition codes (ours): OpenServerAloneDiscountCfg.condType numbers them in
# this order from 1.
DAILY_SHOP_COND_KEYS = ["actorLevel", "wingLevel", "strengLevel", "rideLevel", "tianshuLevel", "huanyinLevel",
                        "diamondLevel"]
# A condition value of each code: circle 3 level 80, wing level 25, strengthening 30, mount
# level 12, heavenly book 15, phantom seal 21, gems 40.
DAILY_SHOP_COND_VALUES = [3 * 10000 + 80, 25, 30, 12, 15, 21, 40]


def daily_shop_lists():
    """Three days of goods: each day a free row, priced rows with discounts, and one row with
    each condition over the days."""
    goods = ["502×1/44", "107×5/44", "29×2/44", "703×1/45", "33×10/46", "180×1/44", "605×2/44"]
    days = {}
    for day in range(1, 4):
        rows = [{"index": 1, "price": 0, "oldPrice": 50, "limitCount": 1, "item": gifts(goods[(day - 1) % len(goods)])}]
        for k in range(2, 6):
            row = {"index": k, "price": 100 * k * day, "oldPrice": 200 * k * day, "limitCount": k,
                   "item": gifts(goods[(day + k) % len(goods)])}
            if k % 2 == 0:
                row["discount"] = 10 - k
            code = (day - 1) * 3 + k - 2  # codes 1 to 7 over the three days
            if k <= 4 and code <= len(DAILY_SHOP_COND_KEYS):
                row["condCfg"] = {"codeIdx": code, "needVal": DAILY_SHOP_COND_VALUES[code - 1]}
            rows.append(row)
        days["list%d" % day] = rows
    return days


def gen_backstage():
    discount_items = ["502×1/44", "502×1/44", "406×5/44", "166×2/44"] * 2
    write("BackstageAct/BackstageAct1Config", {"BackstageAct1Config": {
        "OnlineAwardType": 1, "TimelimitDiscountType": 2, "DiscountGiftType": 3, "YBRebateType": 4,
        "CondTurntableType": 5,
        "OnlineAwardCfg": threshold_rows(list(zip([1800, 3600, 7200, 14400], LOGIN_GIFTS[:4]))),
        "TimelimitDiscountCfg": {
            "refreshTime": 7200, "refreshYb": 88, "limitCount": 3,
            "list": [{"index": i, "type": 3, "price": 4999 + i, "oldPrice": 14999 + i, "prob": 10,
                      "limitCount": 7 + i, "discount": i, "item": gifts(discount_items[i - 1])}
                     for i in range(1, 9)],
        },
        # Three gifts, each bought in turn at its tiers (the first two in three, the last in two).
        "DiscountGiftCfg": [{"index": g, "subIndex": t, "originalPrice": p * 3,
                             "consumes": [{"type": 0, "id": 0, "count": p}], "awards": gifts(a)}
                            for g, tiers in enumerate([[(68, "502×1/44, 352×10/45"), (128, "502×2/44, 352×20/45"),
                                                        (198, "502×3/44, 352×30/45")],
                                                       [(128, "406×5/44, 352×20/45"), (198, "406×8/44, 352×30/45"),
                                                        (328, "406×12/44, 352×50/45")],
                                                       [(328, "166×2/44, 100×10/46"), (648, "166×4/44, 100×20/46")]],
                                                      start=1)
                            for t, (p, a) in enumerate(tiers, start=1)],
        # The rebate wheel's grades and the conditional turntable's award library, per gear.
        "YBRebateCfg": ot_activity_data.draw_content(30, 26),
        "CondTurntableCfg": ot_activity_data.draw_content(30, 40),
        "payScore": 100,
    }})

    recharge = [(600, "360×10/45, 703×2/45, 704×3/45, 705×3/45, 44×5/45"),
                (3000, "360×20/45, 703×5/45, 704×5/45, 705×5/45, 44×10/45"),
                (9800, "93×1/44, 107×20/44, 117×20/45, 37×88/45, 29×10/45"),
                (12800, "700×1/44, 107×10/45, 117×20/45, 37×88/45, 44×10/45"),
                (32800, "701×1/44, 107×10/45, 117×20/45, 37×88/45, 44×10/45"),
                (64800, "913×1/44, 107×10/45, 117×20/45, 37×88/45, 44×10/45"),
                (100000, "3101×1/44, 702×1/44, 38×10/45, 360×199/45, 353×10/45")]
    consume = [(600, "360×10/45, 703×2/45, 704×3/45, 705×3/45, 44×5/45"),
               (3000, "360×20/45, 703×5/45, 704×5/45, 705×5/45, 44×10/45"),
               (10000, "93×1/44, 107×20/45, 117×20/45, 37×88/45, 29×10/45"),
               (20000, "700×1/44, 107×10/45, 117×20/45, 37×88/45, 44×10/45"),
               (30000, "701×1/44, 107×10/45, 117×20/45, 37×88/45, 44×10/45"),
               (50000, "913×1/44, 107×10/45, 117×20/45, 37×88/45, 44×10/45"),
               (100000, "3151×1/44, 1782×1/44, 38×10/45, 360×199/45, 353×10/45")]
    recharge_rank = ["1340×1/44, 2610×1/44, 2506×1/44, 168×1/44", "1340×1/44, 168×1/44, 107×30/45, 38×10/45",
                     "1341×1/44, 168×1/44, 107×20/45, 38×5/45"]
    consume_rank = ["3866×1/44, 2507×1/44, 2611×1/44, 169×1/44", "3866×1/44, 169×1/44, 360×300/45, 44×10/45",
                    "3866×1/44, 169×1/44, 360×100/45, 44×10/45"]
    write("BackstageAct/BackstageAct4Config", {"BackstageAct4Config": {
        "DayLoginType": 1, "CumulativeRechargeType": 2, "RechargeRankType": 3, "CumulativeConsumeType": 4,
        "ConsumeRankType": 5, "LimitedBuyShopType": 6,
        "DayLoginCfg": threshold_rows([(0, g) for g in LOGIN_GIFTS]),
        "CumulativeRechargeCfg": threshold_rows(recharge),
        "RechargeRankCfg": threshold_rows([(64800, a) for a in recharge_rank], rank=True),
        "CumulativeConsumeCfg": threshold_rows(consume),
        "ConsumeRankCfg": threshold_rows([(64800, a) for a in consume_rank], rank=True),
        "SubActOpenDay": [0, 7, 1, 2, 1, 2, 3, 4, 3, 4],
        "LimitedBuyShopCfg": daily_shop_lists(),
    }})
    write("BackstageAct/OpenServerAloneDiscountCfg", {"OpenServerAloneDiscountCfg": {
        "condType": {key: code for code, key in enumerate(DAILY_SHOP_COND_KEYS, start=1)}}})


# --------------------------------------------------------------------------------------------
# OTActivity: the server tables of the operation host views 29 and 31 to 35 (views 28 and 30 read
# the BackstageAct tables above), read by the client's generic activity-table loader: every
# act-type key its dispatch list names, numbered 1, 2, ... in dispatch order, and every list a
# tab row names: the reward lists' and rankings' with rows of ours, the others empty until their
# page kinds ship content.

OT_TABLE_EXTRAS = {
    "gatheringGiftConfig": {"payScore": 100},  # points per draw of the view's turntable
    # The open-server carnival's extras: three gift packs of two to four gears, bought one gear
    # after another with diamonds, and a reward for the first kill of each of five bosses (two
    # of them naming the wild-boss entry their go button selects).
    "OSCelActivityConfig": {
        "GiftList": [
            [{"needZs": z, "awards": ot_activity_data._awards(2, g * 4 + k)} for k, z in enumerate(prices)]
            for g, prices in enumerate([[98, 198], [168, 328, 648], [88, 188, 388, 888]])],
        "BossFirstKill": [
            dict({"index": i, "bossId": boss, "awards": ot_activity_data._awards(2, 20 + i)}, **extra)
            for i, (boss, extra) in enumerate([(10, {}), (40, {"tabIndex": 2}), (70, {}), (120, {"tabIndex": 3}),
                                               (140, {})], start=1)],
    },
}


def ot_activity_table(view):
    table, keys = ot_activity_data.table_of(view)
    out = {k: n for n, k in enumerate(keys, start=1)}
    out.update(OT_TABLE_EXTRAS.get(table, {}))
    for k in ot_activity_data.list_keys_of(view):
        out[k] = []
    # The lists of the kinds that ship content: the reward lists and rankings.
    for act_key, kind, _ in ot_activity_data.TAB_ROWS[view]:
        key = act_key and ot_activity_data.list_key(view, act_key)
        content = key and ot_activity_data.list_content(view, act_key, ot_activity_data.kind(kind))
        if content is not None and not out.get(key):
            out[key] = content
    return table, out


# The New-Year fireworks window reads the purchase's first row (a firework's price in diamonds and
# the item shown as the firework) and the ranking's tiers with the places each covers.
FIREWORK_TIER_PLACES = [(1, 1), (2, 3), (4, 10)]


def new_year_fireworks(content):
    content["buyFireworkCfg"] = [{"consumes": [{"type": 0, "id": 0, "count": 100}],
                                  "awards": [item(11041, 1, bind=1)]}]
    for ranking in content["fireworkRankCfg"]:
        for row, (lo, hi) in zip(ranking, FIREWORK_TIER_PLACES):
            row["minRank"], row["maxRank"] = lo, hi


def gen_ot_activity():
    for view in (29, 31, 32, 33, 34, 35):
        table, content = ot_activity_table(view)
        # NewYearActConfig is read by the spring-festival pages too: their fireworks lists are
        # buyFireworkCfg and fireworkRankCfg, which its tab rows name here as well.
        if table == "NewYearActConfig":
            new_year_fireworks(content)
        write("OTActivity/" + table, {table: content})
    # The tree-planting page's milestones and its points per draw.
    write("OTActivity/LabourDayActConfig", {"LabourDayActConfig": {
        "gashponDrawScroe": 100, "gashaponTargetCfg": []}})


# --------------------------------------------------------------------------------------------
# Festival: the server tables of the festival host windows 1 to 27, read by the client's generic
# activity-table loader: every type key the window's page rows name, numbered 1, 2, ... in row
# order, and every config list they name, empty until its page kind ships content (an empty list
# reads as the kind's empty config). A list key "a.b" names member b inside list a.

def festival_table(type_keys, list_keys):
    out = {k: n for n, k in enumerate(type_keys, start=1)}
    for key in list_keys:
        outer, _, member = key.partition(".")
        if member:
            out.setdefault(outer, {})[member] = []
        else:
            out[key] = []
    return out


def gen_festival():
    for table, (type_keys, list_keys) in festival_data.TABLES.items():
        content = festival_table(type_keys, list_keys)
        content.update(festival_data.CONTENT.get(table, {}))
        write("Festival/" + table, {table: content})
    for table, content in festival_data.EXTRA_TABLES.items():
        write("Festival/" + table, {table: content})


# --------------------------------------------------------------------------------------------
# BackstageAct: the cross-server gold ranking carnival

def gen_cross_gold_rank():
    continue_days = ["2472×1/44, 2552×1/45, 29×30/45, 118×1/45, 361×1/46",
                     "716×1/44, 2552×1/45, 29×30/46, 118×1/45, 361×1/46",
                     "717×1/44, 2552×1/45, 29×30/46, 118×1/45, 361×1/46",
                     "718×1/44, 2551×1/45, 29×30/46, 118×1/45, 361×1/46",
                     "719×1/44, 2551×1/45, 29×30/46, 118×1/45, 361×1/46"]
    total = [(6000, "360×10/45, 29×10/45"), (30000, "360×30/45, 118×1/45"), (98000, "2552×1/44, 361×2/46"),
             (198000, "716×1/44, 37×199/45")]
    ranks = [(300000, 1, 1, "3866×1/44, 2507×1/44, 169×2/44"), (200000, 2, 2, "3866×1/44, 169×1/44"),
             (150000, 3, 3, "3866×1/44, 360×300/45"), (100000, 4, 10, "169×1/44, 360×100/45"),
             (50000, 11, 20, "360×100/45, 44×10/45")]
    milestones = [(10, "360×10/45"), (50, "29×20/45"), (100, "118×2/45"), (200, "2552×1/44"), (500, "716×1/44")]
    shop = [(1, "2551×1/44", 1880, 2, 2), (2, "118×1/45", 288, 10, 2), (3, "29×10/45", 98, 20, 1),
            (4, "361×1/46", 5000, None, 0)]

    def tiers(prices, awards):
        return [{"price": p, "awards": gifts(a)} for p, a in zip(prices, awards)]

    surprise = [
        {"minDay": 1, "maxDay": 3, "giftCfg": [tiers([6, 30, 68], ["29×5/45", "29×20/45", "118×2/45"]),
                                               tiers([98, 198], ["360×50/45", "2552×1/44"])]},
        {"minDay": 4, "maxDay": 7, "giftCfg": [tiers([30, 98, 198], ["118×1/45", "2551×1/44", "716×1/44"])]},
    ]
    write("BackstageAct/CrossGoldRankActConfig", {"CrossGoldRankActConfig": {
        "limitOpenDay": 1,
        "LoginType": 1, "FirstChargeType": 2, "ContinueChargeType": 3, "TotalChargeType": 4,
        "CrossChargeRankType": 5, "WishingTreeType": 6, "ShenMiShopType": 7, "DailySurprisedType": 8,
        "HuoYueDaLiType": 9,
        "LoginCfg": gifts("355×1/44, 875×2/45, 200×2/45, 188×2/45, 115×1/46, 112×1/46"),
        "FirstChargeCfg": gifts("698×1/44, 214×20/45, 121×1/45, 37×199/45, 50×5/46, 29×5/46"),
        "ContinueChargeCfg": [{"index": i, "zs": 3000, "awards": gifts(a)} for i, a in enumerate(continue_days, start=1)],
        "TotalChargeCfg": [{"index": i, "zs": zs, "awards": gifts(a)} for i, (zs, a) in enumerate(total, start=1)],
        "CrossChargeRankCfg": {
            "rankList": [{"targetVal": t, "minRank": lo, "maxRank": hi, "awards": gifts(a)} for t, lo, hi, a in ranks],
            "personCharge": 3000,
            "personAward": gifts("360×20/45, 29×10/45"),
        },
        "WishingTreeCfg": {
            "drawAwards": [{"count": c, "awards": gifts(a)} for c, a in milestones],
            "clientShowLib": gifts("2552×1/44, 716×1/44, 118×1/45, 29×10/45, 360×10/45"),
            "drawCost": [res(3, 100), res(3, 900)],
            "addDrawCnt": {"consumeCnt": 600},
        },
        # A row without a limit leaves limitCount out.
        "ShenMiShopCfg": [{k: v for k, v in (("index", i), ("item", gifts(a)), ("price", p), ("limitCount", n), ("type", t))
                           if v is not None}
                          for i, a, p, n, t in shop],
        "DailySurprisedCfg": surprise,
        "HuoYueDaLiCfg": {"list": [{"value": v, "awards": gifts(a)}
                                   for v, a in [(30, "29×5/45"), (60, "360×10/45"), (100, "118×1/45"),
                                                (150, "2552×1/44")]]},
    }})


# --------------------------------------------------------------------------------------------
# BagSortTable

BAG_SORT_RUNS = [
    (1318, 1318), (2109, 2124), (1309, 1316), (1748, 1779), (2125, 2166), (2044, 2106), (1712, 1738),
    (1685, 1711), (1658, 1684), (1631, 1657), (1604, 1630), (1586, 1603), (1577, 1585), (1550, 1576),
    (1523, 1549), (1496, 1522), (1469, 1495), (336, 362), (309, 335), (282, 308), (255, 281), (228, 254),
    (201, 227), (174, 200), (147, 173), (120, 146), (93, 119), (66, 92), (39, 65), (12, 28), (1, 3),
    (1007, 1018), (1261, 1280), (1291, 1291), (2014, 2014), (2024, 2024), (2034, 2034), (1863, 1863),
    (1292, 1308), (1259, 1260), (1319, 1328), (1465, 1468), (1741, 1747),
]


def gen_bag_sort():
    ids = [i for a, b in BAG_SORT_RUNS for i in range(a, b + 1)]
    write("BagSortTable", {"BagSortTable": ids})


# --------------------------------------------------------------------------------------------
# BloodVessel and Bossillustrate

BLOOD_COST_COUNTS = [90, 210, 350, 500, 890, 1450, 2100, 2900, 4200, 6000, 7100, 8400, 9900, 12000, 12500]
BLOOD_VESSELS = 7
BLOOD_SUIT_LEVELS = 8


def gen_blood_boss():
    consumes = [[{"consume": [item(7463 + v, c)]} for c in BLOOD_COST_COUNTS] for v in range(1, BLOOD_VESSELS + 1)]
    # Vessel v at level L: life for everyone, and one attack kind per profession.
    attrs = [[[{"type": 5, "value": 800 * v * level},
               {"type": 9, "value": 40 * v * level, "job": 1},
               {"type": 13, "value": 40 * v * level, "job": 2},
               {"type": 17, "value": 40 * v * level, "job": 3}]
              for level in range(1, len(BLOOD_COST_COUNTS) + 1)] for v in range(1, BLOOD_VESSELS + 1)]
    suit = [[{"type": 5, "value": 5000 * s}, {"type": 21, "value": 200 * s}] for s in range(1, BLOOD_SUIT_LEVELS + 1)]
    write("BloodVessel/BloodVesselConfig", {"BloodVesselConfig": {
        "openLv": 100,
        "needCircle": 0,
        "nOpenDay": 3,
        "NeedLevelList": [[1, 100], [1, 120], [2, 3], [2, 5], [3, 7], [3, 21], [3, 35]],
        "activeIndex": [1, 2, 3, 4],
        "activeIndexTwo": [1, 2, 3, 4, 5, 6],
        "needAllLevel": [1, 2, 4, 6, 10, 15],
        "bloodEquipItemList": list(range(7471, 7479)),
        "bloodEffectIDList": list(range(234, 241)),
        "BloodVesselConsumes": consumes,
        "BloodVesselAttrCfg": attrs,
        "BloodVesselSuitAttrCfg": suit,
        "BloodVesselMap": {"1": {"needBloodType": 0}, "2": {"needBloodType": 3}, "3": {"needBloodType": 5}},
    }})

    def card_rows(card_item):
        rows = []
        for r in range(1, 18):
            money = 1000 + 200 * (r - 1) if r <= 10 else 3200 + 400 * (r - 11)
            rows.append({"consume": [item(card_item, 1 if r <= 10 else 2), res(52, money)]})
        return rows

    items = list(range(7516, 7534))
    write("Bossillustrate/BossillustrateConfig", {"BossillustrateConfig": {
        "openLv": 100,
        "needCircle": 0,
        "openServer": 5,
        "npcId": 142,
        "maxKillCnt": 30,
        "kickSceneTime": 10,
        "monList": list(range(1009, 1027)),
        "itemList": items,
        "sceneInfo": [{"needLevel": [c, 80], "sceneId": scene, "posX": x, "posY": y}
                      for c, scene, x, y in [(0, 283, 75, 99), (5, 284, 30, 30), (7, 285, 30, 30)]],
        # One group holding the raising costs of each card in card order.
        "BossillustrateConsumes": [[card_rows(i) for i in items]],
    }})


# --------------------------------------------------------------------------------------------
# CombineAct: the merged-server celebration

COMBINE_LOGIN_GIFT = [(966, 1, 41), (969, 1, 41), (7748, 3, 42), (1073, 50, 42), (977, 5, 43), (978, 1, 43),
                      (999, 1, 43)]
COMBINE_DAYS = 5


def combine_lib(lib):
    """Library `lib`: the same login gifts in all four; the rest grows with the merged count."""
    k = lib
    login = [item(i, c, bind=1, effect=e, importantLevel=1) for i, c, e in COMBINE_LOGIN_GIFT]
    return {
        "ActDayCount": COMBINE_DAYS,
        "loginGift": [login for _ in range(COMBINE_DAYS)],
        "dailyRecharge": [{"czCount": 600 * day * k, "yb": 1880 * day * k,
                           "award": gifts("966×%d/41, 1073×%d/42" % (day, 10 * day))}
                          for day in range(1, COMBINE_DAYS + 1)],
        "limitShop": [{"index": i, "item": item(g, 1, bind=1), "price": p * k, "oldPrice": o * k if o > 0 else -1,
                       "limitCount": n}
                      for i, (g, p, o, n) in enumerate([(966, 500, 1000, 2), (969, 500, 1000, 2),
                                                        (7748, 200, -1, 5), (977, 100, 300, 10)], start=1)],
        "refreshYb": 50 * k,
        "rechargeRankAward": [{"limitCount": lc * k, "award": gifts(a)}
                              for lc, a in [(50000, "999×3/43, 978×3/43"), (30000, "999×2/43, 978×2/43"),
                                            (20000, "999×1/43, 978×1/43"), (10000, "977×5/43")]],
        # A stage's old price is three times its price.
        "TeHuiGiftCfg": [[{"yb": yb * k, "name": name, "res_id": {"offestX": 0, "offestY": 10},
                           "awards": gifts(a), "originalYb": 3 * yb * k} for yb, name, a in tiers]
                         for tiers in [[(68, "超值礼包", "966×1/41, 1073×20/42"), (128, "豪华礼包", "969×1/41, 1073×40/42")],
                                       [(328, "至尊礼包", "7748×3/42, 999×1/43")],
                                       [(98, "进阶礼包", "977×2/43, 1073×10/42"), (198, "精英礼包", "977×4/43, 1073×20/42"),
                                        (388, "传说礼包", "978×2/43, 999×1/43")]]],
        "teHuiShop": [{"award": gifts(a), "oldPrice": o * k, "price": p * k}
                      for a, o, p in [("966×1/41", 1000, 300), ("969×1/41", 2000, 600), ("999×1/43", 5000, 1500)]],
        "bossJizi": [{"index": i, "needItems": [item(n, c) for n, c in need], "awardItem": gifts(a)}
                     for i, (need, a) in enumerate([([(7750, 1), (7751, 1)], "966×1/41"),
                                                    ([(7752, 2)], "1073×50/42"),
                                                    ([(7750, 1), (7753, 3)], "999×1/43")], start=1)],
        "talvaskAward": gifts("977×5/43, 978×1/43"),
        "hcCityAward": gifts("999×1/43, 7748×3/42"),
    }


def gen_combine_act():
    write("CombineAct/CombineActConfig", {"CombineActConfig": {
        "LoginGift": 1, "DailyRecharge": 2, "GiftShop": 3, "LimitShop": 5, "RechargeRank": 6, "TeHuiGift": 7,
        "BossJizi": 8, "FlushMon": 9, "TeHuiShop": 100,
        "loginGiftRank": "loginGiftRank", "loginGiftRankFile": "loginGiftRank.txt",
        "dailyRhgRank": "dailyRhgRank", "dailyRhgRankFile": "dailyRhgRank.txt",
        "giftShopRank": "giftShopRank", "giftShopRankFile": "giftShopRank.txt",
        "rechargeRank": "rechargeRank", "rechargeRankFile": "rechargeRank.txt",
        "rechargeRankFileO": "rechargeRankO.txt",
        "limintTimeRank": "CbLimintShop", "limintTimeShopRankFile": "CbLimintShop.txt",
        "cbTeHuiShopRank": "cbTeHuiShop", "cbTeHuiShopFile": "cbTeHuiShop.txt",
        "cbTeHuiGiftRank": "cbTeHuiGift", "cbTeHuiGiftFile": "cbTeHuiGift.txt",
        "ConfigAll": {},
        "LibIndex": [{"minCount": lo, "maxCount": hi, "Lib": lib} for lo, hi, lib in [(1, 1, 1), (2, 2, 2), (3, 3, 3),
                                                                                       (4, 999, 4)]],
    }})
    for lib in range(1, 5):
        write("CombineAct/CombineActConfigLib%03d" % lib, [combine_lib(lib)])


# --------------------------------------------------------------------------------------------
# ContinueRecharge and CumulativeCharge

def preview(text):
    """Preview entries {type 0, id, count, effect}: no bind."""
    out = []
    for part in text.split(", "):
        ids, effect = part.split("/")
        id_, count = ids.split("×")
        out.append({"type": 0, "id": int(id_), "count": int(count), "effect": int(effect)})
    return out


CONTINUE_DAYS = 7


def continue_day(day, first, second):
    awards = gifts("%s, 1026×1/43, 999×1/43, 1850×1/43" % second)
    awards.insert(0, dict(item(first, 1, bind=1, effect=41), superscript=11))
    return {"needDay": day, "awards": awards}


def gen_recharge_rewards():
    # Grade 1's first two days as the game ships them; the later days and the other grades
    # follow their form with growing rewards.
    grades = []
    for grade, need in enumerate([1000, 3000, 6000], start=1):
        days = []
        for day in range(1, CONTINUE_DAYS + 1):
            second = "1004×1/42" if (grade, day) == (1, 1) else "976×%d/42" % (50 * (day - 1) * grade)
            days.append(continue_day(day, 1005 if grade == 1 else 1005 + grade, second))
        grades.append({"needYB": need, "condition": days})
    write("ContinueRecharge/ContinueRechargeConfig", {
        "ContinueRechargeDrawType": enum([("NotDraw", 0), ("CanDraw", 1), ("AlreadyDraw", 2)]),
        "ContinueRechargeCfg": {
            "ActivityContinueDay": 10,
            "onlinePlayDay": 3,
            "NeedLevel": 1,
            "ItemShow": [preview("1830×1/45, 1005×1/45, 1004×1/45, 1850×1/45, 1241×1/45"),
                         preview("1852×1/44, 4601×1/44, 5374×1/44, 1006×1/44, 3385×1/44"),
                         preview("3024×1/44, 2214×1/44, 5374×1/44, 1844×1/44, 1794×1/44")],
            "RechargeGuft": grades,
        },
    })

    lib = [(5000, "49×1/44, 25×10/45, 46×1/45, 353×1/46, 29×5/46, 44×10/46"),
           (10000, "800×1/44, 882×1/45, 25×30/45, 353×2/46, 29×10/46, 44×20/46"),
           (20000, "2801×1/44, 962×1/45, 25×50/45, 353×3/46, 29×20/46, 44×30/46"),
           (50000, "2501×1/44, 887×1/45, 26×20/45, 353×4/46, 29×30/46, 44×40/46"),
           (100000, "2601×1/44, 686×1/45, 26×20/45, 353×5/46, 29×50/46, 44×50/46"),
           (150000, "2901×1/44, 892×1/45, 854×1/45, 353×6/46, 29×100/46, 44×60/46"),
           (200000, "867×1/44, 3151×1/45, 136×1/45, 137×1/46, 29×150/46, 44×80/46"),
           (300000, "3004×1/44, 3101×1/45, 132×1/45, 133×1/46, 29×200/46, 44×100/46"),
           (500000, "1793×1/44, 1821×1/45, 848×1/45, 47×10/46, 29×300/46, 44×200/46"),
           (1000000, "2029×1/44, 1822×1/45, 849×1/45, 47×20/46, 29×500/46, 44×300/46"),
           (2000000, "2027×1/44, 826×1/45, 132×3/45, 133×3/46, 29×1000/46, 44×350/46"),
           (5000000, "2030×1/44, 827×1/45, 132×4/45, 133×4/46, 29×2000/46, 44×400/46")]
    write("CumulativeCharge/CumulativeChargeCfg", {"CumulativeChargeCfg": {
        "awardLib": [{"index": i, "needYB": need, "awards": gifts(a)} for i, (need, a) in enumerate(lib, start=1)]}})


# --------------------------------------------------------------------------------------------
# FirstCharge: the first recharge's three day awards, the two further gears and each day's showcase

# The showcase kinds (the client's ChargeFirstData::SHOW_TYPE).
SHOW_EFFECT, SHOW_MONSTER, SHOW_PIC, SHOW_HEAD, SHOW_BUBBLE, SHOW_WEAPON, SHOW_CLOTH = range(1, 8)


def bound(text):
    """Award lists written "id×count, ...": bound items."""
    out = []
    for part in text.split(", "):
        id_, count = part.split("×")
        out.append(item(int(id_), int(count), bind=1))
    return out


def gen_first_charge():
    days = ["11041×1, 701×5, 107×10, 600×2",
            "11042×1, 711×5, 605×5, 634×3, 30×5",
            "11043×1, 702×2, 712×2, 610×1, 632×10, 23×2"]
    # Further gear 1 opens at 30 yuan recharged, gear 2 at 98 (charge_count counts gold units).
    gears = [(3000, ["701×10, 107×20, 600×3", "711×10, 605×10, 30×10", "702×3, 712×3, 610×1"]),
             (9800, ["703×1, 107×50, 600×5", "713×1, 605×20, 634×10", "11051×1, 11052×1, 610×2"])]
    # Each day's showcase: the left side's [id, kind], then the right side's.
    show = [[[6101, SHOW_CLOTH], [6, SHOW_HEAD]],
            [[20001, SHOW_MONSTER], [6102, SHOW_CLOTH]],
            [[532, SHOW_EFFECT], [20002, SHOW_MONSTER]]]
    write("FirstCharge/FirstChargeConfig", {"FirstChargeConfig": {
        "awards": [bound(d) for d in days],
        "rechargeAwards": [[{"needValue": need, "awards": bound(d)} for d in gear_days] for need, gear_days in gears],
        "show_effect": show,
    }})


# --------------------------------------------------------------------------------------------
# FengShenFashion: the appearance event's five rewards (foot print, wing, fashion, weapon, mount),
# the tasks that earn each, the appearance each tab previews and the window's title

def gen_feng_shen_fashion():
    tasks = [
        ("首次充值", "完成任意金额的首次充值"),
        ("必买礼包", "购买任意一档必买礼包"),
        ("开通月卡", "开通月卡即可完成"),
        ("购买30元必买礼包", "购买30元档必买礼包"),
        ("开通月卡", "开通月卡即可完成"),
        ("购买破盾礼包", "购买任意一档破盾礼包"),
        ("开通月卡", "开通月卡即可完成"),
        ("提升特权", "达到任意特权等级"),
        ("开服狂欢", "完成开服狂欢的首领首杀"),
        ("开服礼包", "购买一档开服狂欢礼包"),
        ("购买58元必买礼包", "购买58元档必买礼包"),
    ]
    rewards = [("炫彩足迹", "行走时留下绚丽的足迹"), ("封神之翼", "展开双翼，属性大幅提升"),
               ("封神时装", "限时时装，永久拥有"), ("封神神兵", "神兵外观，光芒四射"),
               ("封神坐骑", "踏云而行，移动速度提升")]
    task_lists = [[1, 2], [3, 4], [5, 6], [7, 8], [9, 10, 11]]
    items = [11041, 11042, 11043, 11051, 11052]
    write("FengShenFashion/FengShenFashionCfg", {"FengShenFashionCfg": {
        "List": [{"task": t, "awards": [item(i, 1, bind=1)], "awardName": n, "awardDesc": d}
                 for t, i, (n, d) in zip(task_lists, items, rewards)],
        "TaskConfig": [{"index": i, "taskName": n, "taskDesc": d} for i, (n, d) in enumerate(tasks, start=1)],
        # The foot print's UI effect, the wing, the fashion's role model, the weapon and the mount.
        "FashionCfg": [532, 1, 6101, 11041, 1],
        "TitleId": 1,
    }})


# --------------------------------------------------------------------------------------------
# activity/RuneCfg: the rune hunt's draw costs, target rewards, open weekdays and prize shows

RUNE_KEY = 1241


def gen_rune():
    # Draw kinds 1 to 3: one rune, ten, fifty; the rune keys pay for a draw instead of the gold.
    cost = [{"gold": g, "num": n, "item": {"id": RUNE_KEY, "count": n}} for g, n in ((200, 1), (1800, 10), (8000, 50))]

    def times_award(times, id_, count):
        return {"times": times, "awards": [item(id_, count, bind=1)]}

    def lib_show(rare):
        out = []
        for first in (11041, 11042, 11043):  # warrior, mage, Taoist
            prizes = [first, 12041, 703, 713, 610, 634, 632, 702, 712, 605, 600]
            out += [prizes, [rare if i < 3 else 0 for i in range(11)]]
        return out

    write("activity/RuneCfg", {"RuneCfg": {
        "cost": cost,
        "timesAwardCfg": [times_award(10, 4801, 5), times_award(50, 605, 5), times_award(100, 610, 1),
                          times_award(200, 634, 3)],
        # Closed on Wednesdays and Sundays.
        "openWeekList": [1, 2, 4, 5, 6],
        "clientShow": [lib_show(33), lib_show(34)],
    }})


# --------------------------------------------------------------------------------------------
# activity/HeavenTreasureConfig: the heaven-treasure draw's costs in draw items, prize show,
# reward rows by total draws and the draw item's quick buy

HEAVEN_DRAW_ITEM = 146


def gen_heaven_treasure():
    cost = [{"needItem": {"id": HEAVEN_DRAW_ITEM, "count": n}} for n in (1, 5, 10)]
    # Eight of the nine show cells: the ninth stays empty.
    show = [item(i, c, bind=1) for i, c in ((11041, 1), (12041, 1), (703, 1), (713, 1), (610, 2), (634, 3),
                                             (632, 5), (605, 10))]

    def row(count, prize, num):
        # The first award is each profession's own weapon, then a shared prize.
        per_job = [item(w, 1, bind=1, job=j) for j, w in ((1, 11041), (2, 11042), (3, 11043))]
        return {"count": count, "awards": per_job + [item(prize, num, bind=1)]}

    write("activity/HeavenTreasureConfig", {"HeavenTreasureConfig": {
        "drawCost": cost,
        "clientShowLib": show,
        "drawAwards": [row(5, 605, 5), row(10, 610, 1), row(20, 634, 3), row(50, 703, 1), row(100, 713, 1),
                       row(200, 12041, 1)],
        "QuicklyBuy": [{"materials": {"id": HEAVEN_DRAW_ITEM, "count": 1}, "money": 100},
                       {"materials": {"id": HEAVEN_DRAW_ITEM, "count": 10}, "money": 900}],
    }})


# --------------------------------------------------------------------------------------------
# activity/LuckyTurntableActConfig: the lucky turntable's eight cells per term, the score price
# of each draw of a wheel (its length is the draws per wheel) and each term's open-server days
# (the second number is the term's last day)


def gen_lucky_turntable():
    def term(prizes):
        return [{"awards": [item(i, c, bind=1)]} for i, c in prizes]

    write("activity/LuckyTurntableActConfig", {"LuckyTurntableActConfig": {
        "turntableCfg": [
            term(((703, 1), (610, 2), (634, 3), (713, 1), (605, 10), (632, 5), (12041, 1), (11041, 1))),
            term(((713, 2), (605, 20), (610, 3), (703, 2), (634, 5), (632, 8), (12042, 1), (11042, 1))),
        ],
        "consumeScore": [50, 80, 120, 160, 200, 260, 320, 400],
        "actTimeCfg": [[1, 7], [8, 14]],
    }})


# --------------------------------------------------------------------------------------------
# activity/LingLongTreasureConfig and activity/LingLongTreasureSecConfig: the two library hunts'
# keys, draw costs, server-wide cap, cumulative awards, prize libraries and recycle rows

LING_LONG_KEYS = (1242, 1243)


def ling_long_lib(first):
    """12 prizes in three groups of four; the first row of the first two groups picks its item by
    profession, and the last two rows share a sort (their table order stands)."""
    ids = [first, 12041, 703, 713, 610, 634, 632, 702, 712, 605, 600, 701]
    groups = []
    for g in range(3):
        rows = []
        for k in range(4):
            n = g * 4 + k
            row = item(ids[n], 1, bind=1)
            if k == 0 and g < 2:
                row["jobSelectId"] = [11041, 11042, 11043] if g == 0 else [12041, 12042, 12043]
            row["maxCount"] = (5, 10, 20, 50)[k]
            row["sort"] = 11 if n == 11 else n + 1
            rows.append(row)
        groups.append(rows)
    return groups


def ling_long_act(key, libs):
    act = {
        "Itemid": key,
        "needConsume1": [{"count": n} for n in (10, 20, 50)],
        "needConsume2": [{"count": g} for g in (500, 980, 2400)],
        "serverMaxCount": 5000,
        "xunbaoAward": [{"count": c, "awards": [item(i, n, bind=1)]}
                        for c, i, n in ((10, 605, 5), (30, 610, 1), (60, 634, 3), (100, 703, 1), (200, 713, 1))],
    }
    act.update(libs)
    return act


def ling_long_recycle():
    return [{"needItem": item(i, 1, bind=1), "yb": yb} for i, yb in ((702, 50), (712, 80), (703, 120), (713, 200))]


def gen_ling_long():
    write("activity/LingLongTreasureConfig", {"LingLongTreasureConfig": {
        "xunbaoAct": ling_long_act(LING_LONG_KEYS[0], {"treasureLib": ling_long_lib(11041)}),
        "recoveryYb": ling_long_recycle(),
    }})
    write("activity/LingLongTreasureSecConfig", {"LingLongTreasureSecConfig": {
        "xunbaoAct": ling_long_act(LING_LONG_KEYS[1], {"Libs": [{"treasureLib": ling_long_lib(11041)},
                                                                 {"treasureLib": ling_long_lib(13041)}]}),
        "recoveryYb": ling_long_recycle(),
    }})


# --------------------------------------------------------------------------------------------
# activity/DmkjCfg: the treasure hunt's draw costs, prize boards, count awards, HUD icons and
# points shop

TREASURE_KEY = 29


def gen_dmkj():
    # Draw kinds 1 to 3: one prize, ten, fifty; the keys pay for a draw instead of the gold.
    cost = [{"gold": g, "num": n, "item": {"id": TREASURE_KEY, "count": n}} for g, n in ((100, 1), (900, 10), (4000, 50))]

    def board(first, rare):
        """A profession's 20 prizes (its own piece first) and the effects behind the rare ones."""
        prizes = [first, 12041, 703, 713, 610, 634, 632, 702, 712, 605,
                  600, 701, 711, 4802, 4801, 33, 30, 24, 23, 561]
        effects = [rare if i < 4 else 0 for i in range(20)]
        return [prizes, effects]

    def lib_show(rare):
        out = []
        for first in (11041, 11042, 11043):  # warrior, mage, Taoist
            out += board(first, rare)
        return out

    def award(need, id_, count):
        return {"needCount": need, "awards": [item(id_, count, bind=1)]}

    count_award = [
        [award(10, 4801, 5), award(50, 605, 5), award(100, 610, 1), award(200, 634, 3), award(500, 632, 10)],
        [award(20, 4802, 5), award(100, 634, 2), award(300, 610, 2), award(600, 632, 20)],
    ]

    def shop_row(id_, point, tab=None, job=None, sex=None, day=None, need=None, bind=1):
        row = {"id": id_, "type": 0, "bind": bind, "point": point}
        if need:
            row["needItem"] = {"id": need[0], "count": need[1], "type": 0, "bind": 0}
        for key, value in (("tabIndex", tab), ("job", job), ("sex", sex), ("openServerDay", day)):
            if value is not None:
                row[key] = value
        return row

    shop = [
        shop_row(4801, 10, tab=1), shop_row(605, 30, tab=1), shop_row(610, 200, tab=1, day=5),
        shop_row(11041, 500, tab=1, job=1), shop_row(11042, 500, tab=1, job=2), shop_row(11043, 500, tab=1, job=3),
        shop_row(634, 80, tab=2, sex=0), shop_row(632, 80, tab=2, sex=1),
        shop_row(146, 0, tab=2), shop_row(1241, 300, tab=2, need=(TREASURE_KEY, 3)),
        shop_row(12041, 800, need=(4802, 2)), shop_row(33, 20),
    ]
    write("activity/DmkjCfg", {"DmkjCfg": {
        "cost": cost,
        "clientShow": [lib_show(33), lib_show(34)],
        "countAward": count_award,
        "showIconCfg": ["xunbao_1", "xunbao_2"],
        "shop": shop,
    }})


# --------------------------------------------------------------------------------------------
# CoolChat

COOL_CHAT_LEVELS = 10


def attr_list(pairs):
    return [{"type": t, "value": v} for t, v in pairs]


def cool_chat_levels(first, last):
    """Levels 1..10: level 1 and 10 as given; the levels between carry level 10's kinds, rising
    evenly from level 1's values (0 for a kind level 1 lacks)."""
    start = dict(first)
    levels = [attr_list(first)]
    for level in range(2, COOL_CHAT_LEVELS):
        f = (level - 1) / (COOL_CHAT_LEVELS - 1)
        levels.append(attr_list([(t, int(round(start.get(t, 0) + (v - start.get(t, 0)) * f))) for t, v in last]))
    levels.append(attr_list(last))
    return levels


def cool_chat_entry(id_key, id_, active_type, cost_item, first, last, active_cond=None):
    row = {"activeType": active_type, id_key: id_}
    if active_cond is not None:
        row["activeCond"] = active_cond
    row["consumes"] = [[item(cost_item, 1)] for _ in range(COOL_CHAT_LEVELS)]
    row["attr"] = cool_chat_levels(first, last)
    return row


def gen_cool_chat():
    heads = [
        cool_chat_entry("headId", 2, 1, 5622, [(5, 40000), (9, 1), (11, 450), (21, 1), (23, 450)],
                        [(5, 300000), (9, 3000), (11, 9000), (21, 5000), (23, 15500)]),
        cool_chat_entry("headId", 3, 1, 5623,
                        [(5, 88888), (9, 888), (11, 888), (21, 888), (23, 888), (158, 50), (147, 0.005), (148, 0.005)],
                        [(5, 34132992), (9, 852992), (11, 1876992), (21, 84992), (23, 187392), (158, 600)]),
        cool_chat_entry("headId", 4, 2, 5624, [(5, 60000), (9, 300)], [(5, 600000), (9, 3000)], active_cond=6),
    ]
    bubbles = [
        cool_chat_entry("bubbleId", 1, 1, 5630, [(5, 30000), (11, 300)], [(5, 300000), (11, 3000)]),
        cool_chat_entry("bubbleId", 2, 2, 5631, [(5, 50000), (23, 500)], [(5, 500000), (23, 5000)], active_cond=4),
    ]
    emoji = {
        "Group": [{"activeCond": cond, "emojiIds": {str(g * 1000 + n): scale for n in range(1, count + 1)}}
                  for g, (cond, count, scale) in enumerate([(0, 10, 1.0), (2, 8, 0.8), (4, 6, 0.8)], start=1)],
        "attr": [attr_list([(5, 20000 * lv), (21, 100 * lv)]) for lv in range(1, 6)],
        "consumes": [[item(5640, lv)] for lv in range(1, 6)],
    }
    write("CoolChat/CoolChatConfig", {"CoolChatConfig": {
        "ActiveType": enum([("item", 1), ("Vip", 2), ("CurrentVip", 3), ("LevelActive", 4)]),
        "HeadIconConfig": heads,
        "BubbleConfig": bubbles,
        "EmojiConfig": emoji,
    }})


# --------------------------------------------------------------------------------------------
# CreationLotus

# Stage 1's first four levels by profession: kinds 5, 141, 142, 241.
LOTUS_FIRST_LEVELS = [
    (50, [[580, 20, 50, 50], [365, 20, 50, 50], [393, 20, 50, 50]]),
    (70, [[618, 21, 53, 57], [389, 22, 54, 57], [419, 22, 54, 57]]),
    (90, [[660, 22, 56, 64], [415, 24, 58, 64], [447, 24, 58, 64]]),
    (110, [[705, 24, 59, 72], [443, 26, 63, 72], [478, 26, 63, 72]]),
]
LOTUS_KINDS = [5, 141, 142, 241]
LOTUS_LEVELS = 10
LOTUS_STAGES = 3


def lotus_stage(stage):
    """Stage 1 starts with the fixed levels; later levels rise by 7% a level and each stage starts
    where the one before ended, at half again the value needed."""
    levels = []
    need, jobs = LOTUS_FIRST_LEVELS[0]
    for level in range(1, LOTUS_LEVELS + 1):
        if stage == 1 and level <= len(LOTUS_FIRST_LEVELS):
            need, jobs = LOTUS_FIRST_LEVELS[level - 1]
        else:
            need = need + 20
            jobs = [[int(round(v * 1.07)) for v in values] for values in jobs]
        scale = 1.5 ** (stage - 1)
        levels.append({"level": level, "needVal": int(need * scale),
                       "attr": [{"type": t, "value": int(round(v * scale)), "job": job}
                                for job, values in enumerate(jobs, start=1) for t, v in zip(LOTUS_KINDS, values)]})
    return {"consume": [item(1965, 5 * stage)], "LevelCfg": levels}


def gen_creation_lotus():
    write("CreationLotus/CreationLotusConfig", {"CreationLotusConfig": {
        "openserver": 35, "circle": 10, "level": 80,
        "CreLotusBattleRank": "CreLotusBattleRank", "CreLotusBattleRankFile": "CreLotusBattleRank.txt",
        "StageCfg": [lotus_stage(s) for s in range(1, LOTUS_STAGES + 1)],
    }})
    floors = []
    for n, (need, monster, counts) in enumerate([((1, 1), 1305, (1, 1, 1, 1)), ((3, 1), 1306, (2, 2, 2, 2)),
                                                 ((5, 1), 1307, (3, 3, 3, 3))], start=1):
        awards = [item(1966, 1, bind=1, effect=45)] + [item(i, c, bind=1, effect=e) for (i, e), c in
                                                      zip([(1962, 41), (965, 42), (968, 42), (999, 43)], counts)]
        floors.append({"needLevel": list(need),
                       "monsterInfo": [placement(monster, 1, [31, 66, 31, 66])],
                       "firstAward": awards, "clientShowAward": awards})
    write("CreationLotus/CreationLotusFubenConfig", {"CreationLotusFubenConfig": {
        "fubenId": 93, "sceneId": 358, "enterPos": [35, 63], "fubenInfo": floors}})


# --------------------------------------------------------------------------------------------
# DailyPrayer

def gen_daily_prayer():
    # (first prayer, last prayer, cost, bound gold)
    runs = [(1, 1, 0, 20), (2, 2, 20, 20), (3, 3, 50, 50), (4, 9, 100, 100), (10, 12, 500, 500),
            (13, 15, 1000, 1000), (16, 18, 5000, 5000), (19, 30, 10000, 10000)]
    rows = []
    for first, last, cost, gold in runs:
        for _ in range(first, last + 1):
            rows.append({"consume": res(10, cost), "awardBindYb": res(5, gold), "awardBindCoin": res(3, gold * 1000)})
    write("DailyPrayer/DailyPrayerConfig", {"DailyPrayerConfig": {
        "normalPrayerMaxTime": 3,
        "vipPrayerMaxTime": [6, 9, 12, 15, 18, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30],
        "freePrayerTime": 1,
        "Crit": 10,
        "CritAwardRate": 2,
        "CritAwardTime": 5,
        "Time": rows,
    }})


# --------------------------------------------------------------------------------------------
# DemonCfg

# The first eleven levels: kinds 5, 9, 11, 117 (and 102 from level 10), coins, demon value.
DEMON_FIRST_LEVELS = [
    (13200, 290, 580, 100, 100000, 1000), (22000, 480, 970, 100, 100000, 1200),
    (30800, 680, 1350, 200, 100000, 1400), (39600, 870, 1740, 200, 100000, 1600),
    (48400, 1060, 2130, 300, 100000, 1800), (57100, 1260, 2510, 300, 100000, 2000),
    (65900, 1450, 2900, 400, 100000, 2200), (74700, 1640, 3290, 400, 100000, 2400),
    (83500, 1840, 3670, 500, 100000, 2600), (92300, 2030, 4060, 500, 100000, 2800),
    (102200, 2250, 4490, 600, 400000, 3000),
]
DEMON_LEVELS = 200


def gen_demon():
    rows = []
    life, atk, defence, k117, coins, demon = DEMON_FIRST_LEVELS[0]
    for level in range(1, DEMON_LEVELS + 1):
        if level <= len(DEMON_FIRST_LEVELS):
            life, atk, defence, k117, coins, demon = DEMON_FIRST_LEVELS[level - 1]
        else:
            # Later levels keep level 11's steps; the coin cost rises every ten levels.
            life, atk, defence = life + 9900, atk + 220, defence + 430
            k117 = 100 * ((level + 1) // 2)
            coins = 400000 + 100000 * ((level - 11) // 10)
            demon += 200
        attrs = [(5, life), (9, atk), (11, defence), (117, k117)]
        if level >= 10:
            attrs.append((102, 100 * (level // 10)))
        rows.append({"level": level, "attrs": attr_list(attrs), "consume": [res(4, coins), res(74, demon)],
                     "model": 112})
    write("DemonCfg/DemonCfg", {"DemonCfg": {
        "LevelLib": rows,
        "SkillLib": [{"skillId": i, "demonLevel": lv, "attrs": attr_list([(t, v)])}
                     for i, (lv, t, v) in enumerate([(40, 196, 500), (80, 195, 500), (120, 147, 0.05), (160, 66, 0.05)],
                                                    start=1)],
        "QuicklyBuy": [{"materials": [item(i, 1)]} for i in (39, 360, 361)],
        "LinkCfg": [{"tid": 1, "name": "商城-积分", "des": "可在积分商城中购买", "fly": 1},
                    {"tid": 2, "name": "商城-公会", "des": "可在公会商城中购买", "fly": 2}],
    }})


# --------------------------------------------------------------------------------------------
# GuanWei/OfficialPostConfig and FourInages/FourImagesConfig: modules of ours for the official
# post and the four symbols

OFFICIAL_POST_LEVELS = 20
OFFICIAL_POST_VALUE = 203   # tagAwardType of the official post value
DROP_BONUS = 181            # GAME_ATTRIBUTE_COUNT: the equipment drop bonus, in ten-thousandths
# One title a level: the nine ranks, each in its lower and upper grade, then the two highest posts.
OFFICIAL_POST_TITLES = ["%s品%s" % (rank, post) for rank, posts in (
    ("从九", ("巡检",)), ("正九", ("主簿",)), ("从八", ("训导",)), ("正八", ("县丞",)), ("从七", ("州判",)),
    ("正七", ("知县",)), ("从六", ("州同",)), ("正六", ("通判",)), ("从五", ("知州",)), ("正五", ("同知",)),
    ("从四", ("道员",)), ("正四", ("知府",)), ("从三", ("盐运使",)), ("正三", ("按察使",)), ("从二", ("布政使",)),
    ("正二", ("侍郎",)), ("从一", ("都统",)), ("正一", ("尚书",))) for post in posts] + ["内阁大学士", "太师"]


def gen_official_post():
    def level(n):
        return {"attr": attr_list([(5, 2000 * n), (9, 80 * n), (21, 100 * n), (DROP_BONUS, 50 * n)]),
                "consume": [res(OFFICIAL_POST_VALUE, 500 * n)]}
    write("GuanWei/OfficialPostConfig", {"OfficialPostConfig": {
        "LevelAttr": [level(n) for n in range(1, OFFICIAL_POST_LEVELS + 1)],
        "Desc": OFFICIAL_POST_TITLES,
        "NameDesc": SEAL_GROUPS,
        "QuicklyBuy": [{"materials": [item(i, 1)]} for i in (4191, 4192, 4193)],
        # two stages per slot: group g accepts stages 2g - 1 and 2g
        "EquipLimit": {str(slot): {"limit": [2 * ((slot - SEAL_SLOT) // 5) + 1, 2 * ((slot - SEAL_SLOT) // 5) + 2]}
                       for slot in range(SEAL_SLOT, SEAL_SLOT + 25)},
        "LevelLimit": [1, 3, 6, 10, 15],
        "FightCount": 2,
        "SuitCfg": [6 + g for g in range(5)],
        "tiaozhan": [{"tid": 1, "name": "野外首领", "des": "击杀野外首领获得官职值"},
                     {"tid": 2, "name": "装备回收", "des": "回收装备获得官职值"},
                     {"tid": 3, "name": "敬请期待", "des": "更多途径即将开放"}],
        "ApperanceId": 1101,
    }})


FOUR_SYMBOL_MATERIALS = 4181   # each system's own material, then the stone all of them take
FOUR_SYMBOL_LEVELS = 8


def gen_four_images():
    # Level n's condition code cycles through the five codes; its threshold grows with the level
    # (level 1 asks for nothing). Every level costs the system's material and, from level 2, the
    # shared stone; level 1 has the single cost row.
    def row(sys_, n):
        code = (n - 1) % 5 + 1
        value = 0 if n == 1 else {1: 2 * n, 2: 5 * n, 3: 2 * n, 4: 10 * n, 5: n}[code]
        consumes = [{"type": 0, "id": FOUR_SYMBOL_MATERIALS + sys_ - 1, "count": 2 * n}]
        if n > 1:
            consumes.append({"type": 0, "id": FOUR_SYMBOL_MATERIALS + 4, "count": n - 1})
        return {"attrs": attr_list([(5, 1500 * n * sys_), (9, 60 * n), (21, 80 * n)]),
                "LimitCond": {"type": code, "value": value}, "consumes": consumes,
                "desc": "{wordcolor;ffdf3c;第%d重}：生命提升%d%%" % (n, n)}
    write("FourInages/FourImagesConfig", {"FourImagesConfig": {
        "LevelCfg": [[row(s, n) for n in range(1, FOUR_SYMBOL_LEVELS + 1)] for s in range(1, 5)],
        "MaterialsItemID": [FOUR_SYMBOL_MATERIALS + k for k in range(5)],
    }})


# --------------------------------------------------------------------------------------------
# GoldenBody/GoldBodySysConfig: a module of ours for the golden body

GOLDEN_BODY_LEVELS = 10


def gen_golden_body():
    # Level n needs 125 n circle soul (level 4: 500), lets pieces ask for circle n at most
    # (equipMaxLevel n * 1000 + 50: level 3's 3050 is circle 3) and counts 25 + 4 n percent of the
    # worn pieces' attributes (level 2: 33).
    def row(n):
        return {"needVal": 125 * n, "equipMaxLevel": n * 1000 + 50, "attrRatio": 25 + 4 * n,
                "attr": attr_list([(5, 3000 * n), (9, 120 * n), (21, 100 * n)])}
    write("GoldenBody/GoldBodySysConfig", {"GoldBodySysConfig": {
        "upgrade": [row(n) for n in range(1, GOLDEN_BODY_LEVELS + 1)],
        "openLevel": [2],
    }})


# --------------------------------------------------------------------------------------------
# BossImageCard/BossImageCardConfig: a module of ours for the card book

HAND_BOOK_CARDS = 9401      # card i of type t: HAND_BOOK_CARDS + (t - 1) * 10 + i - 1 (item_tables.py)
HAND_BOOK_TYPES = 7
HAND_BOOK_LOCKS = [5, 10, 15]
# The suits of every type: cards 1-3 give flat attributes, 4-5 percentages on their cards, 6-9
# flat attributes again.
HAND_BOOK_SUITS = ([1, 2, 3], [4, 5], [6, 7, 8, 9])


def gen_hand_book():
    # Level n of a card costs the card's own item (1 to activate, then n // 2 + 1) and 500 n
    # coin; it gives 200 n t life, 10 n attack and 8 n defence (t the type). From level 5, 10
    # and 15 the rows carry one, two and three 5 % bonuses (life, attack, defence), 10 % from
    # level 20. Cards top at level 20, the last card of a type at 30.
    def suit_of(i):
        return next(k for k, s in enumerate(HAND_BOOK_SUITS, 1) if i in s)

    def row(t, i, n):
        bonus = 10 if n >= 20 else 5
        kinds = [5, 9, 21][:sum(1 for lv in HAND_BOOK_LOCKS if n >= lv)]
        r = {"consume": [{"type": 0, "id": HAND_BOOK_CARDS + (t - 1) * 10 + i - 1, "count": 1 if n == 1 else n // 2 + 1},
                         {"type": 4, "id": 0, "count": 500 * n}],
             "attr": attr_list([(5, 200 * n * t), (9, 10 * n), (21, 8 * n)]),
             "suitIndex": suit_of(i), "indexList": HAND_BOOK_SUITS[suit_of(i) - 1]}
        if kinds:
            r["attrAdd"] = attr_list([(k, bonus) for k in kinds])
        return r

    cfg = {}
    for t in range(1, HAND_BOOK_TYPES + 1):
        cards = {}
        for i in range(1, 10):
            top = 30 if i == 9 else 20
            for n in range(1, top + 1):
                cards[str(i * 10000 + n)] = row(t, i, n)
        cfg["imageCard%d" % t] = cards
        cfg["suitCfg%d" % t] = [
            {"indexList": HAND_BOOK_SUITS[0], "attr": attr_list([(5, 1000 * t), (9, 100 * t)]), "suitIndex": 1},
            {"indexList": HAND_BOOK_SUITS[1], "attrAdd": attr_list([(5, 10), (9, 10)]), "suitIndex": 2},
            {"indexList": HAND_BOOK_SUITS[2], "attr": attr_list([(5, 3000 * t), (21, 300 * t)]), "suitIndex": 3},
        ]
    cfg["lockLevel"] = HAND_BOOK_LOCKS
    cfg["indexToCard"] = list(range(1, HAND_BOOK_TYPES + 1))
    write("BossImageCard/BossImageCardConfig", {"BossImageCardConfig": cfg})


# --------------------------------------------------------------------------------------------
# GodSoul/GodSoulAwakeCfg and GodSoul/EquipRecoveryTaskConfig: modules of ours for the soul gear

SOUL_GEAR_ATTACK, SOUL_GEAR_DEFENCE = 9481, 9491   # the chains' first items (item_tables.py)


def gen_soul_gear():
    # Every profession and sex walks the same six-step chain of a kind: stage 1, stars 0 to 5,
    # the next upgrade costing 100 (k + 1) soul points (step 3's written as a text, as the
    # exported sheets sometimes do); the last step names no cost.
    def chain(first):
        steps = []
        for k in range(6):
            s = {"nowId": first + k, "order": 1, "star": k}
            if k == 0:
                s["firstID"] = first
            if k < 5:
                s["nextLevelId"] = first + k + 1
                s["consume"] = [{"count": str(100 * (k + 1)) if k == 2 else 100 * (k + 1)}]
            steps.append(s)
        return steps

    def by_prof_sex(first):
        return [[chain(first) for _sex in range(2)] for _prof in range(3)]

    write("GodSoul/GodSoulAwakeCfg", {"GodSoulAwakeCfg": {
        "WuSoul": by_prof_sex(SOUL_GEAR_ATTACK),
        "DefenseSoul": by_prof_sex(SOUL_GEAR_DEFENCE),
        "activationConfig": [{"needItemID": 1463, "needNum": 1}, {"needItemID": 1464, "needNum": 1},
                             {"needItemID": 1325, "needNum": 1}, {"needItemID": 1326, "needNum": 5}],
        "TaskInfo": [
            {"index": 1, "desc": "上交20级装备", "consumeLevel": [0, 20], "consumeType": [1], "consumeNum": 2,
             "award": [{"type": 0, "id": 0, "count": 100}]},
            {"index": 2, "desc": "上交一转装备", "consumeLevel": [1, 0], "consumeType": ["2"], "consumeNum": 2,
             "award": [{"type": 0, "id": 0, "count": 200}]},
            {"index": 3, "desc": "上交40级装备", "consumeLevel": [0, 40], "consumeType": [1], "consumeNum": 3,
             "award": [{"type": 0, "id": 0, "count": 300}]},
        ],
    }})
    # The task NPC: the main city's NPC 92 in scene 2, offered from level 50.
    write("GodSoul/EquipRecoveryTaskConfig", {"EquipRecoveryTaskConfig": {"openLevel": 50, "npcId": 92, "sceneId": 2}})


# ElementAvatar/ElementAvatarConfig and ElementAvatar/WordrobeConfig: modules of ours for the
# element avatar. Five levels; level n gives the role hp 1000 n and attack 50 n and the avatar
# hp 2000 n and defence 80 n. Levels 1 to 3 cost n advance stones (107) a step, 4 and 5 cost
# 5 each; level 3 is a breakthrough level with two rows (the first, an empty cost, decides).
# The inheritance ratio is 10% to level 2, then 20%. Skin kinds 1 and 2 need wardrobe level 0,
# kind 3 level 2. The avatar is drawn as monster 1001.
ELEMENT_AVATAR_LEVELS = 5
ELEMENT_AVATAR_STONE = 107
ELEMENT_AVATAR_MONSTER = 1001


def gen_element_avatar():
    write("ElementAvatar/ElementAvatarConfig", {"ElementAvatarConfig": {
        "avatarMonId": ELEMENT_AVATAR_MONSTER,
        "maxAvatarLevel": ELEMENT_AVATAR_LEVELS,
        "avatarActorAttr": [attr_list([(5, 1000 * n), (9, 50 * n)]) for n in range(1, ELEMENT_AVATAR_LEVELS + 1)],
        "avatarSelfAttr": [attr_list([(5, 2000 * n), (21, 80 * n)]) for n in range(1, ELEMENT_AVATAR_LEVELS + 1)],
        "upLevelCfg": [{"max": 1, "upConsume": [{"id": ELEMENT_AVATAR_STONE, "count": 1}]},
                       {"max": 2, "upConsume": [{"id": ELEMENT_AVATAR_STONE, "count": 2}]},
                       {"max": 3, "upConsume": [{"id": ELEMENT_AVATAR_STONE, "count": 3}]},
                       {"max": ELEMENT_AVATAR_LEVELS, "upConsume": [{"id": ELEMENT_AVATAR_STONE, "count": 5}]}],
        "breakthCfg": [{"maxCanUpLv": 2, "upConsume": [{"id": ELEMENT_AVATAR_STONE, "count": 4}]},
                       {"maxCanUpLv": 3, "upConsume": []},
                       {"maxCanUpLv": 3, "upConsume": [{"id": ELEMENT_AVATAR_STONE, "count": 9}]}],
        "InherPropInfo": [{"bigRuneLv": 2, "inherVal": 1000}, {"bigRuneLv": ELEMENT_AVATAR_LEVELS, "inherVal": 2000}],
    }})
    write("ElementAvatar/WordrobeConfig", {"WordrobeConfig": {
        "ElAvatarWordrobe": [{"nType": 1, "nLevel": 0}, {"nType": 2, "nLevel": 0}, {"nType": 3, "nLevel": 2}],
    }})


# --------------------------------------------------------------------------------------------
# StarPalace/StarPalaceCfg and Equip/EquipValuation: modules of ours for the growth tracks' star
# palace and for the battle power of attribute lists

STAR_PALACE_CHAPTERS = (30, 50)     # levels per chapter
STAR_PALACE_SKILL_LEVELS = 5
STAR_PALACE_SKILL_ITEMS = (5501, 5502, 5503, 5504)  # the item each skill costs
STAR_PALACE_VALUE = 205             # tagAwardType of the star palace value
STAR_PALACE_SKILL_NAMES = ("天枢", "天璇", "天玑", "天权")
STEPS_CN = ("一", "二", "三", "四", "五", "六", "七", "八", "九", "十")
# Per skill: the attribute kind it raises and its value at skill level 1.
STAR_PALACE_SKILL_ATTRS = ((5, 2000), (9, 150), (21, 120), (204, 100))


def gen_star_palace():
    def level_attrs(n):  # n: the level over all chapters, from 1
        return attr_list([(5, 600 * n), (9, 30 * n), (11, 60 * n), (21, 25 * n), (23, 50 * n)])

    def level_cost(n):
        return [res(STAR_PALACE_VALUE, 200 + 20 * n + 200 * ((n - 1) // 10))]  # dearer every ten levels

    attr_lib, cost_lib, first = [], [], 1
    for length in STAR_PALACE_CHAPTERS:
        attr_lib.append([level_attrs(first + p) for p in range(length)])
        cost_lib.append([level_cost(first + p) for p in range(length)])
        first += length
    skill_attrs = [[attr_list([(t, v * lv)]) for lv in range(1, STAR_PALACE_SKILL_LEVELS + 1)]
                   for t, v in STAR_PALACE_SKILL_ATTRS]
    skill_costs = [[[item(i, lv)] for lv in range(1, STAR_PALACE_SKILL_LEVELS + 1)] for i in STAR_PALACE_SKILL_ITEMS]
    show = [{"index": s, "Level": lv, "name": "%s·%s重" % (STAR_PALACE_SKILL_NAMES[s - 1], STEPS_CN[lv - 1]),
             "desc": "星宫技能%s提升至%d级" % (STAR_PALACE_SKILL_NAMES[s - 1], lv)}
            for s in range(1, 5) for lv in range(1, STAR_PALACE_SKILL_LEVELS + 1)]
    write("StarPalace/StarPalaceCfg", {"StarPalaceCfg": {
        "LevelAttrLib": attr_lib,
        "LevelConsumeLib": cost_lib,
        "SkillAttrLib": skill_attrs,
        "SkillConsumeLib": skill_costs,
        "Show": show,
        "QuicklyBuy": [{"materials": [item(i, 1)]} for i in STAR_PALACE_SKILL_ITEMS[:2]],
        "Tiaozhuan": [{"name": "商城-星宫", "des": "可在商城中购买星宫石"},
                      {"name": "日常-星宫", "des": "完成日常活动获得星宫值"}],
    }})


# lilian/ExperienceConfig: the experience trial's 30 layers. Layer L yields coin (and from layer
# 2 on experience beads) per award period, pays coin and beads (every third layer an advance
# stone too) for its pass, and asks one condition by L mod 5: level, fighting power, equipment
# grade, wing level, realm (rank and star packed as one number). Every fifth layer has a box.
# wing/Wounts: the wing levels the wing condition names; vip/MembershipConfig: the members'
# extra experience share of the trial's yield.
LILIAN_LAYERS = 30
LILIAN_CONDS = {1: lambda n: [1, 30 + n], 2: lambda n: [5, 1000 * n], 3: lambda n: [7, n],
                4: lambda n: [4, n // 5 + 1], 0: lambda n: [2, n]}


def gen_lilian():
    layers = []
    for n in range(1, LILIAN_LAYERS + 1):
        yield_ = [res(4, 100 * n)] + ([item(33, n)] if n >= 2 else [])
        awards = [res(4, 5000 * n), item(33, n)] + ([item(107, 1)] if n % 3 == 0 else [])
        layers.append({"hangupAward": yield_, "awards": awards, "challengeCond": LILIAN_CONDS[n % 5](n),
                       "monsterId": 700 + n, "showBox": 1 if n % 5 == 0 else 0})
    write("lilian/ExperienceConfig", {"ExperienceConfig": {
        "LayerConfig": layers,
        "awardGetTime": 60,
        "hangUpTime": 8 * 3600,
        "ChallengeCondTips": [
            {"type": 1, "text": "等级达到%d级"},
            {"type": 2, "text": "境界达到%d阶%d星"},
            {"type": 4, "texts": ["翅膀达到%s", "翅膀达到%s%d星"]},
            {"type": 5, "text": "战力达到%d"},
            {"type": 7, "text": "装备总阶数达到%d"}],
        "ChallengeCondType": {"levelCond": 1, "wingCond": 4, "equipGradeCond": 7},
        "fubenId": LILIAN_FUBEN}})
    write("wing/Wounts", {"Wounts": {"Levels": [
        {"wingname": "%d阶翅膀" % ((lv - 1) // 3 + 1), "star": (lv - 1) % 3} for lv in range(1, 13)]}})
    write("vip/MembershipConfig", {"MembershipConfig": {"exerciseExpRate": 20}})


# shenhua: the myth's growth tables. The season equipment (tools/gen_tables/item_tables.py): id
# 100041 + 15 (3 (season - 1) + grade - 1) + position - 1; the position numbers of season s lie at
# MYTH_MOON_ELF_SPE_POS + 15 (s - 1) + k (k 1 to 15; 11 to 15 the special ones, awakened). The
# materials: awakening stones 3127 to 3129 by season, the attach-soul stone 3130 and the swords'
# essences 3131 to 3133 by season.
MYTH_SEASONS = 3
MYTH_MOON_ELF_SPE_POS = 213
MYTH_SUIT_TYPE = 141  # the suit type of season 1 (RoleRuleTipsView's MythEraSeason1Suit1); 2 and 3 follow


def myth_season_equip(season, grade, pos):
    return 100041 + 15 * (3 * (season - 1) + grade - 1) + pos - 1


def myth_pos(season, k):
    return MYTH_MOON_ELF_SPE_POS + 15 * (season - 1) + k


def gen_myth():
    swords = [(s, i, (s - 1) * 4 + i) for s in range(1, MYTH_SEASONS + 1) for i in range(1, 5)]
    sword_names = ["青冥", "赤霄", "紫电", "白虹"]
    active = {}
    for s, i, n in swords:
        if i == 1:
            active[str(n)] = {"activeCond": {"season": s, "towerLayer": 10 * s}}
        elif i == 2:
            active[str(n)] = {"activeCond": {"season": s, "shEquipPoint": 20 * s}}
    write("shenhua/ShenHuaXianJianConfig", {"ShenHuaXianJianConfig": {
        "ModelSkillCfg": [{"index": n, "season": s, "name": "赛季%s·%s" % ("一二三"[s - 1], sword_names[i - 1]),
                           "modelId": 9300 + n} for s, i, n in swords],
        # ten levels each; the first row is the sword's essence, from level 6 on the attach-soul stone too
        "ConsumesList": [[[item(3130 + s, 2 * lv)] + ([item(3130, lv - 5)] if lv > 5 else []) for lv in range(1, 11)]
                         for s, _i, _n in swords],
        "AttrList": [[[{"type": 5, "value": 400 * lv * s + 100 * i}, {"type": 21, "value": 15 * lv * s}] +
                      ([{"type": 23, "value": 20 * lv}] if lv > 3 else []) for lv in range(1, 11)]
                     for s, i, _n in swords],
        "ActiveCfg": active}})
    write("shenhua/GodStoryEquipAwakeCfg", {"GodStoryEquipAwakeCfg": dict(
        [("equipPos", [[myth_pos(s, k) for k in range(11, 16)] for s in range(1, MYTH_SEASONS + 1)])] +
        [("awakenConsume%d" % s, [[[item(3126 + s, lv)] + ([item(3130, lv - 2)] if lv > 2 else []) for lv in range(1, 6)]
                                  for _key in range(1, 6)]) for s in range(1, MYTH_SEASONS + 1)] +
        [("awakenAttr%d" % s, [[{"attr": [{"type": 5, "value": 300 * lv * s + 50 * key}], "score": 6 * lv * s,
                                 "baseRateZi": "基础属性", "pointZi": "评分"} for lv in range(1, 6)]
                               for key in range(1, 6)]) for s in range(1, MYTH_SEASONS + 1)])})
    write("shenhua/ShenHuaPosMoHuaConfig", {"ShenHuaPosMoHuaConfig": dict(
        [("Consumes%d" % p, [[[item(3130, lv * p)] for lv in range(1, 11)] for _k in range(1, 16)])
         for p in range(1, MYTH_SEASONS + 1)] +
        [("AttrCfg%d" % p, [[[{"type": 5, "value": 100 * lv * p + 10 * k}, {"type": 21, "value": 8 * lv * p}]
                             for lv in range(1, 11)] for k in range(1, 16)]) for p in range(1, MYTH_SEASONS + 1)])})


# Consign/ConsignmentConfig and Consign/ConsignmentType: modules of ours for the auction house:
# the filters of its markets and watch settings (equipment positions, tiers), how near the end
# of a list a touch fetches the next page, and the item kinds' search groups.

# Equipment positions {index, name}: the watch setting packs one bit per row, so 16 at most.
CONSIGN_EQUIP_POS = [(1, "武器"), (2, "衣服"), (3, "头盔"), (4, "项链"), (5, "手镯"), (6, "戒指"), (7, "腰带"), (8, "鞋子")]
# Equipment tiers {name, zhuan}: zhuan is what a market query sends as its grade.
CONSIGN_TIERS = [("一转", 1), ("二转", 2), ("三转", 3)]


def gen_consignment():
    write("Consign/ConsignmentConfig", {"ConsignmentConfig": {
        "EquipPosType": [{"index": i, "name": n} for i, n in CONSIGN_EQUIP_POS],
        "ZhuanList": [{"name": n, "zhuan": z} for n, z in CONSIGN_TIERS],
        "pageCount": 10,
    }})
    write("Consign/ConsignmentType", {"ConsignmentType": {
        "typeList": [
            {"name": "装备", "value": 1, "types": [1, 2, 3, 4, 5, 6, 7, 8]},
            {"name": "宝石", "value": 2, "types": [9, 10]},
            {"name": "符文", "value": 3, "types": [11, 12]},
        ],
        "levels": [{"name": "全部", "value": 0}, {"name": "60级", "value": 60}, {"name": "80级", "value": 80},
                   {"name": "100级", "value": 100}],
        "circles": [{"name": "全部", "value": 0}] + [{"name": n, "value": z} for n, z in CONSIGN_TIERS],
        "jobs": [{"name": "全部", "value": 0}, {"name": "战士", "value": 1}, {"name": "法师", "value": 2},
                 {"name": "道士", "value": 3}],
    }})


# The battle power of one unit of each attribute kind the growth tracks' tables give, the same
# for every profession but the attacks: each profession counts its own attack kinds.
VALUATION_COMMON = [(2, 1), (5, 0.5), (7, 0.5), (21, 4), (23, 4), (25, 4), (27, 4), (51, 2), (66, 10), (102, 8),
                    (117, 3), (147, 5000), (195, 6), (196, 6), (204, 20), (205, 20), (246, 15), (247, 15),
                    (248, 15), (249, 15)]
VALUATION_ATTACKS = {1: (9, 11), 2: (13, 15), 3: (17, 19)}


def gen_equip_valuation():
    write("Equip/EquipValuation", {"EquipValuation": [
        [{"attrId": a, "unitVal": 10} for a in VALUATION_ATTACKS[prof]] +
        [{"attrId": a, "unitVal": v} for a, v in VALUATION_COMMON]
        for prof in (1, 2, 3)]})


# --------------------------------------------------------------------------------------------
# DragonBallSystem

DRAGON_BALL_JOB_ATTRS = {  # ball 1, level 1
    1: [(5, 3478), (9, 100), (11, 240), (213, 400), (219, 600)],
    2: [(5, 2188), (13, 100), (15, 240), (213, 400), (219, 600)],
    3: [(5, 2356), (17, 100), (19, 240), (213, 400), (219, 600)],
}
DRAGON_BALL_ANNEX = [(5, 5000), (141, 100), (142, 100), (213, 500), (219, 500)]
DRAGON_BALL_COUNTS = [1, 2, 3, 5, 10]


def gen_dragon_ball():
    # Ball b's level n is n times its level-1 row; ball b's level-1 row is ball 1's grown by a
    # fifth for each ball before it.
    def ball_rows(ball):
        scale = 1 + 0.2 * (ball - 1)
        rows = []
        for n in range(1, 6):
            attr = [{"type": t, "value": int(round(v * scale)) * n, "job": job}
                    for job, pairs in DRAGON_BALL_JOB_ATTRS.items() for t, v in pairs]
            annex = [{"type": t, "value": int(round(v * scale)) * n} for t, v in DRAGON_BALL_ANNEX]
            rows.append({"attr": attr, "annexAttr": annex})
        return rows

    write("DragonBallSystem/DragonBallSystemConfig", {"DragonBallSystemConfig": {
        "nNeedElementLv": 21,
        "Consumes": [[[item(4017 + b, c)] for c in DRAGON_BALL_COUNTS] for b in range(1, 8)],
        "LevelAttr": [ball_rows(b) for b in range(1, 8)],
        "SuitEffect": [{"needLv": lv, "modelId": [3010, 3011] if lv == 1 else [3012, 3013],
                        "skillDescCfg": [{"skillName": "龙灵", "icon": "skil_big_10001",
                                          "desc": "化身附体时间增加%d秒" % lv}],
                        "attr": [{"type": 231, "value": lv}]} for lv in range(1, 6)],
    }})


# --------------------------------------------------------------------------------------------
# DragonEquip

DRAGON_POSITIONS = 6
DRAGON_STEPS = 10


def gen_dragon_equip():
    def material(p):
        return 5306 + p

    consume = [[{"consume": [item(5300 + p, 1) if s == 1 else item(material(p), 50 * (s - 1))]}
                for s in range(1, DRAGON_STEPS + 1)] for p in range(1, DRAGON_POSITIONS + 1)]
    # Position p at level n: life and the profession's attack kind, rising with both.
    attack = {1: 9, 2: 13, 3: 17}
    attr_cfg = []
    for p in range(1, DRAGON_POSITIONS + 1):
        rows = []
        for n in range(1, DRAGON_STEPS + 1):
            row = {"attr": [dict(type=t, value=v, job=job) for job in (1, 2, 3)
                            for t, v in [(5, 1000 * p * n), (attack[job], 50 * p * n)]]}
            if n == 1 and p in (1, 2):
                row["male"], row["fmale"] = (6101, 6102) if p == 1 else (6201, 6202)
            rows.append(row)
        attr_cfg.append(rows)
    skills = [{"job": job, "suitlevel": lv, "value": 100 * lv + 50 * (job - 1)}
              for job in (1, 2, 3) for lv in range(1, DRAGON_STEPS + 1)]
    write("DragonEquip/DragonSoulEquipCfg", {
        "DragonEquipModelEnum": enum([("WeaponIndex", 1), ("ClothIndex", 2)]),
        "DragonSoulEquipCfg": {
            "DragonEquip": {"5301": 1, "5302": 2},
            "MaterialsItemID": list(range(5307, 5313)),
            "ItemIDList": {str(i): 1 for i in range(5301, 5307)},
            "Consume": consume,
            "AttrCfg": attr_cfg,
            "SkillInfo": skills,
        },
    })
    offers = [(1, 5303, 5309, 30), (2, 5304, 5310, 30), (3, 5305, 5311, 30), (4, 5306, 5312, 30),
              (5, 5301, 5307, 60), (6, 5302, 5308, 60)]
    write("DragonEquip/DragonShopCfg", {"DragonShopCfg": {
        "openDay": 2,
        "materialsItemID": [5309, 5310, 5311, 5312, 5307, 5308],
        "itemList": [{"posIdx": p, "maxCount": 1, "awards": [item(got, 1, bind=1, quality=0, strong=0)],
                      "consumes": [item(cost, n)]} for p, got, cost, n in offers],
    }})


# --------------------------------------------------------------------------------------------
# DragonSoul: the dragon-soul tower

# floor: wave monster and its first, paired values; boss and its values; CD, exp, pass award
# (type 44, type 3), double price, combat.
DRAGON_TOWER_FLOORS = [
    (488, (22500, 6340, 9510), 473, (2400000, 6647, 9970), 10800, 50000, (1000, 300000), 100, 50000),
    (489, (38200, 10708, 16062), 474, (4080000, 10740, 16110), 14400, 60000, (1500, 350000), 150, 85000),
    (490, (47200, 13204, 19806), 475, (5040000, 13079, 19618), 18000, 70000, (2000, 400000), 200, 105000),
    (491, (54000, 15076, 22614), 476, (5760000, 14833, 22250), 21600, 80000, (2500, 450000), 250, 120000),
    (492, (67500, 18820, 28230), 477, (7200000, 18341, 27512), 28800, 90000, (3000, 500000), 300, 150000),
]


def gen_dragon_tower():
    def spawn(monster, area, count, values):
        first, a, b = values
        return {"monsterId": monster, "posX1": area[0], "posY1": area[1], "posX2": area[2], "posY2": area[3],
                "count": count, "nLiveTime": 1200, "attr": [first] + [a, b] * 3}

    floors = []
    for n, (mon, mon_attr, boss, boss_attr, cd, exp, (k44, k3), double, combat) in enumerate(DRAGON_TOWER_FLOORS,
                                                                                             start=1):
        floors.append({
            "monsters": [[spawn(mon, (9, 14, 15, 14), 10, mon_attr)], [spawn(boss, (12, 14, 12, 14), 1, boss_attr)]],
            "consumes": [item(2980, n)],
            "CDTime": cd, "nLimitTime": 900, "nAddExp": exp, "bBossFloor": 0,
            "passAward": [res(44, k44, bind=1), res(3, k3, bind=1)],
            "doubleNeedYb": double, "combat": combat,
        })
    write("DragonSoul/DragonSoulTowerConfig", {"DragonSoulTowerConfig": {
        "needLv": 80,
        "needLvEach": [[f, 80] for f in range(2, 7)],
        "fbId": [37, 39, 40, 41, 42],
        "sceneId": [132, 133, 134, 135, 136],
        "enterPos": [{"posX": 12, "posY": 14} for _ in range(5)],
        "questId": 8508,
        "exitSceneId": 3,
        "exitPos": {"posX": 71, "posY": 93},
        "FloorConfig": floors,
    }})


# --------------------------------------------------------------------------------------------
# Equip: advance, demonize, eliminate

ADVANCE_LEVEL_FACTORS = [1, 3, 6, 9, 12, 15]  # levels 1..6 as multiples of level 1
ADVANCE_STONE = 107


def gen_equip_growth():
    def slot_rows(slot, kinds, first):
        return {str(slot * 10000 + lv): {"key": slot * 10000 + lv,
                                         "attr": [{"type": t, "value": v} for t, v in zip(kinds, values)]}
                for lv, values in enumerate(first, start=1)}

    even = [[560 * f, 28 * f, 56 * f] for f in ADVANCE_LEVEL_FACTORS]
    odd = [[560, 16, 32], [1680, 48, 95], [3360, 95, 189], [5040, 142, 284], [6720, 189, 378], [8400, 237, 473]]
    circle1 = {}
    circle1.update(slot_rows(0, [5, 9, 11], even))
    circle1.update(slot_rows(1, [5, 21, 23], odd))
    circle1.update(slot_rows(2, [5, 9, 11], even))
    circle1.update(slot_rows(3, [5, 9, 11], even[:3]))
    circle2 = slot_rows(4, [5, 9, 11], [[v * 2 for v in row] for row in even])
    # Every group pays its advance with item 107, the advance stone whose bag changes recount the
    # advance reminder.
    consume = {str(t * 10000 + lv): {"consume": [item(ADVANCE_STONE, lv)]} for t in range(1, 5) for lv in range(1, 7)}
    write("Equip/AdvanceEquipConfig", {"AdvanceEquipConfig": {
        "circle1": circle1, "circle2": circle2, "circle3": {}, "circle4": {},
        "Consume": consume,
        "soulAttr": {str(s): {"attr": [{"type": 5, "value": 1000 * (s + 1)}, {"type": 21, "value": 50 * (s + 1)}]}
                     for s in range(0, 4)},
        "basicRate": [[100, 90, 80, 70, 60, 50, 40], [90, 80, 70, 60, 50, 40, 30], [80, 70, 60, 50, 40, 30, 20],
                      [70, 60, 50, 40, 30, 20, 10]],
        "extraRate": {str(g): {"rate1": [5 * k, 4 * k, 3 * k], "rate2": [4 * k, 3 * k, 2 * k],
                               "rate3": [3 * k, 2 * k, k], "rate4": [2 * k, k]}
                      for g, k in [(21, 3), (22, 4), (23, 5)]},
    }})

    def demonize_level(level):
        if level <= 5:
            values = (110 * level, 220 * level, 15 * level)
        elif level <= 10:
            values = (682 + 132 * (level - 6), 1364 + 264 * (level - 6), 15 * level)
        else:
            values = (1210 + 160 * (level - 10), 2420 + 320 * (level - 10), 15 * level)
        cost = [item(188, min(level, 10))] + ([item(189, level - 10)] if level > 10 else [])
        return values, cost

    pos = {}
    for country in range(1, 5):
        for slot in list(range(1, 11)) + [11, 12]:
            for level in range(1, 15):
                (a, b, c), cost = demonize_level(level)
                key = country * 100000 + slot * 1000 + level
                pos[str(key)] = {"key": key, "attr": [{"type": 9, "value": a}, {"type": 11, "value": b},
                                                      {"type": 310, "value": c}], "consume": cost}

    def suits(names):
        return [{"type": country, "level": lv, "leftdesc": "%s%d级" % (names, lv), "attrDesc": ["攻击", "防御"],
                 "attrNum": 100 * lv * country, "attrNum2": 50 * lv * country}
                for country in range(1, 5) for lv in (5, 10, 14)]

    write("Equip/DemonizeEquipCfg", {"DemonizeEquipCfg": {
        "posAttr": pos,
        "qunxiongPos": list(range(1, 11)),
        "shenbingPos": [11, 12],
        "normalSuit": suits("群雄套装"),
        "shenbingSuit": suits("神兵套装"),
    }})

    rows = [(692, 38, 76, 19, 38, 3000, 7500, 0), (724, 39, 78, 20, 39, 3000, 12500, 500000),
            (768, 41, 80, 20, 40, 3000, 20000, 500000), (824, 44, 84, 21, 42, 3000, 25000, 500000),
            (893, 48, 90, 23, 45, 3000, 32500, 500000), (975, 53, 98, 25, 49, 3000, 37500, 500000),
            (1071, 59, 108, 27, 54, 3000, 45000, 500000), (1181, 66, 120, 30, 60, 3000, 50000, 500000),
            (1298, 74, 148, 37, 74, 3000, 57500, 500000), (1442, 83, 166, 42, 83, 3000, 62500, 500000)]
    # Grades 2 to 4 continue the tenth level's steps.
    steps = (150, 9, 18, 5, 9, 0, 5000)
    while len(rows) < 40:
        prev = rows[-1]
        cost = 500000 + 250000 * (len(rows) // 10)
        rows.append(tuple(v + d for v, d in zip(prev, steps)) + (cost,))
    kinds = [5, 9, 11, 21, 23, 204, 205]
    write("Equip/EliminateConfig", {"EliminateConfig": {
        "LevelAttr": [{"level": i, "attr": [{"type": t, "value": v} for t, v in zip(kinds, r[:7])],
                       "consume": res(4, r[7])} for i, r in enumerate(rows, start=1)],
        "QuicklyBuy": [{"money": res(10, price), "materials": item(got, 1)}
                       for price, got in [(100, 351), (200, 352), (1000, 353)]],
        "ApperanceId": [1000, 1000, 1000, 1000],
        "tiaozhan": [{"tid": 1, "name": "挑战BOSS", "des": "击杀BOSS掉落大量元宝", "fly": 1}],
    }})


# --------------------------------------------------------------------------------------------
# Equip: compose recipes

COMPOSITE_TYPES = [
    "NormalEquipComposite", "NormalEquipAdvance", "NormalEquipAdvanceSheng", "GodEquipComposite",
    "MaterialsComposite", "DiamondComposite", "SkillBookComposite", "TianqiEquipComposite",
    "ImpressComposite", "ShenDunComposite", "SoulComposite", "MountsComposite", "ZodiacEquipComposite",
    "WingEquipComposite", "ZhuXianEquipComposite", "ShenMoEquipComposite", "LunHuiEquipComposite",
    "FeiShenEquipComposite", "CollectionEquipComp", "FashionShowComp", "ElementRuneComp", "AvatarLevelDan",
    "RightsEquipComp", "BabyEquipComp", "BabyDiamondComp", "FightGodEquipComp", "HeavenLordEquipComp",
    "LingDanComp", "TCDongWuEquip1", "TCDongWuEquip2", "TCDongWuEquip3", "fuwenEquipComp", "TCshuhanEquip1",
    "TCshuhanEquip2", "TCshuhanEquip3", "TCweijingEquip1", "TCweijingEquip2", "TCweijingEquip3",
    "SecretEquipComp", "ShenQiEquipComp", "LieHuoEquipComp", "HanBingEquipComp", "LeiDianEquipComp",
    "DaDiEquipComp", "GMEquipComp", "GodFieldEquipComp1", "GodFieldEquipComp2", "GodFieldEquipComp3",
    "GodFieldEquipComp4", "YueLingEquipComp", "GodFieldEquipComp5", "GoodNightBaby", "GoodByeBaby",
    "WantFuckYou", "Fuckthisworld", "showyoulooksomething", "idontknowthis", "zhuanshengaaa",
    "shenxiaosuipianhecheng", "Forestequitment", "Mizhangthreeequitment",
]


def recipe(pos, consumes, awards, remind=1, **kw):
    r = {}
    if consumes is not None:
        r["consumes"] = consumes
    r.update({"awards": awards, "remind": remind, "posIndex": pos})
    r.update(kw)
    return r


def gen_compose():
    types = [[] for _ in COMPOSITE_TYPES]
    # The first group of type 1 as it ships.
    types[0].append({"titleName": "34阶首饰", "suitIndex": 1, "items": [
        recipe(i + 1, [item(1322 + i, 5)], [item(1332 + i, 1, bind=0)]) for i in range(8)]})
    # The next jewellery grade: coin beside the pieces, a bag-equipment range, a list of ids.
    types[0].append({"titleName": "35阶首饰", "suitIndex": 2, "clientShowIcon": 1341, "items": [
        recipe(1, [item(1332, 3), res(4, 500000)], [item(1342, 1, bind=0)], itemLvl=[5001, 5080, 3]),
        recipe(2, [item(1333, 3)], [item(1343, 1, bind=0)], equipIdList=[1332, 1333, 1334], needEquipCount=2),
        recipe(3, None, [item(1344, 1, bind=0)], itemLvl=[6001, 6080, 2]),
        recipe(4, None, [item(1345, 1, bind=0)], equipIdList=[1335, 1336], needEquipCount=1),
    ]})
    # Advance pieces per profession and sex: the job-transfer attribute picks the entries.
    types[1].append({"titleName": "战神装备", "suitIndex": 1, "items": [
        recipe(1, [item(2001, 1, job=1), item(2002, 1, job=2), item(2003, 1, job=3), res(5, 100)],
               [item(2101, 1, bind=0, job=1, sex=0), item(2102, 1, bind=0, job=1, sex=1),
                item(2103, 1, bind=0, job=2, sex=0), item(2104, 1, bind=0, job=2, sex=1),
                item(2105, 1, bind=0, job=3, sex=0), item(2106, 1, bind=0, job=3, sex=1)]),
    ]})
    # Materials: one offered by the quick-compose popup, one kept out of the reminders.
    types[4].append({"titleName": "强化材料", "suitIndex": 1, "items": [
        recipe(1, [item(350, 10)], [item(351, 1, bind=1)], isShow=1),
        recipe(2, [item(351, 10)], [item(352, 1, bind=1)], remind=0),
        # Offered by the quick-compose popup once five stones are held; no reminder of its own.
        recipe(3, [item(500, 5)], [item(501, 1, bind=1)], remind=0, isShow=1),
    ]})
    # Ghost equipment: a recipe asking only for pieces of one suit and quality.
    types[7].append({"titleName": "天启装备", "suitIndex": 1, "items": [
        recipe(1, None, [item(3101, 1, bind=0)], godDemConsumes={"suitIdx": 1, "quality": 4, "count": 3},
               clientShowIcon=3001),
        recipe(2, [item(3001, 2)], [item(3102, 1, bind=0)], isShow=1),
    ]})
    # A type that no compose tab shows.
    types[56].append({"titleName": "未开放", "suitIndex": 1, "items": [
        recipe(1, [item(5700, 1)], [item(5701, 1, bind=0)])]})
    # Rebirth pieces in three grades; the limit table opens the second at level 80, the third at 60.
    for g in range(3):
        types[16].append({"titleName": "轮回装备%d阶" % (g + 1), "suitIndex": g + 1, "items": [
            recipe(1, [item(1710 + g, 3)], [item(1720 + g, 1, bind=0)])]})
    # Fly-heaven pieces: only after a job transfer.
    types[17].append({"titleName": "飞升装备", "suitIndex": 1, "items": [
        recipe(1, [item(1810, 3)], [item(1820, 1, bind=0)])]})
    # Eastern Wu pieces: shown while the three-countries tab of Wu is open.
    types[28].append({"titleName": "东吴装备", "suitIndex": 1, "items": [
        recipe(1, [item(2910, 3)], [item(2920, 1, bind=0)])]})
    write("Equip/EquipComposite", {
        "CompositeObjType": {name: i + 1 for i, name in enumerate(COMPOSITE_TYPES)},
        "CommonCompositeCfg": types,
        "CompositeLimitCfg": {
            17: {"groups": {2: {"openLevel": 80}, 3: {"openLevel": 60}}},
            18: {"hasChangeJob": 1},
            29: {"openLevel": 1},
        },
    })


# --------------------------------------------------------------------------------------------
# Equip: foundry and equipment soul

FOUNDRY_KINDS = [5, 141, 142, 133, 152, 151]
FOUNDRY_FIRST = {  # level -> values by profession 1, 2, 3
    1: ([67, 1, 1, 40, 2, 5], [40, 1, 1, 25, 2, 5], [44, 1, 1, 27, 2, 5]),
    2: ([100, 2, 2, 60, 3, 7], [60, 2, 2, 38, 3, 7], [67, 2, 2, 40, 3, 7]),
    3: ([200, 3, 3, 120, 5, 14], [120, 3, 3, 75, 5, 14], [133, 3, 3, 80, 5, 14]),
}
# Chips by level; past level 3 each step asks more than the one before.
FOUNDRY_NEED = [10, 30, 50, 80, 120, 170, 230, 300, 380, 470]


def gen_foundry_soul():
    levels = []
    for lv, need in enumerate(FOUNDRY_NEED, start=1):
        # Past the third level each level is the third one's values × (level − 1) / 2.
        by_job = FOUNDRY_FIRST.get(lv) or tuple([v * (lv - 1) // 2 for v in vals] for vals in FOUNDRY_FIRST[3])
        attr = [{"type": t, "value": v, "job": job}
                for job, vals in enumerate(by_job, start=1) for t, v in zip(FOUNDRY_KINDS, vals)]
        levels.append({"level": lv, "NeedExp": need, "attr": attr})
    chips = [(5000, 150), (6000, 75), (7000, 500), (8000, 250), (9000, 1600), (10000, 800)]
    write("Equip/EquipFoundryConfig", {"EquipFoundryConfig": {
        "openlevel": [6, 80],
        "ChipexpTable": [[i, c] for i, c in chips],
        "CircleChoose": [[i] for i, _ in chips],
        "maxRecycleCount": 127,
        "LevelAttrs": levels,
    }})

    add_type = [9, 11, 13, 15, 17, 19, 21, 23, 25, 27, 141, 142]
    stones = []
    for first, rate, effect in [(3824, 2000, 68), (3832, 3000, 69), (3840, 5000, 40), (3848, 7000, 39),
                                (3856, 10000, 38)]:
        stones += [{"itemId": first + k, "addRate": rate, "effect": effect, "addType": add_type} for k in range(8)]
    # Paired positions: each side of a pair has its own row, its attributes by its stone level.
    chains = []
    for pos, partner in [(0, 1), (1, 0), (2, 3), (3, 2), (4, 5), (5, 4)]:
        chains.append({"needPos": [pos, partner], "LevelAttrs": [
            {"level": lv, "attrs": [{"type": 5, "value": 500 * lv}, {"type": 9 + 2 * (pos % 2), "value": 25 * lv}]}
            for lv in range(1, 6)]})
    write("Equip/EquipmentSoulConfig", {"EquipmentSoulConfig": {"BasicAddRate": stones, "ChainAttrCfg": chains}})


# --------------------------------------------------------------------------------------------
# Equip: equipment recycle and its settings

NOR_EQUIP_HIGH = [2000, 3000, 4500, 6750, 11700, 17600, 26400, 39600, 59500, 89200, 115323, 172984, 259476,
                  389414, 583821, 875731, 1313596, 1970394, 2955591, 4433386]  # grades 21..40

ZODIAC_SIGNS = ["子鼠", "丑牛", "寅虎", "卯兔", "辰龙", "巳蛇", "午马", "末羊", "申猴", "酉鸡", "戌狗", "亥猪"]


def grade_rows(keys_grades, award_type, count_of, id_=0):
    return {str(key): {"grade": g, "awardType": award_type, "awardCount": count_of(g), "id": id_}
            for key, g in keys_grades}


def gen_recycle():
    write("Equip/EquipRecycle", {"EquipRecycleConfig": {
        "openLvl": 30,
        "maxRecycleCount": 999,
        "expTable": [
            [10, 1, {str(k): 1000 * k for k in range(1, 11)}, lang_key("Script", "EquipRecyName001"), 0, 0],
            [20, 11, {str(k): 2000 for k in range(1, 5)}, lang_key("Script", "EquipRecyName002"), 0, 0],
            [30, 21, {str(k): 3000 for k in range(1, 5)}, lang_key("Script", "EquipRecyName002"), 0, 0],
            [22, 1, {"144": 1000}, lang_key("Script", "EquipRecyName001"), 0, 0],
            [22, 2, {"144": 2000}, lang_key("Script", "EquipRecyName002"), 0, 0],
        ],
    }})

    plain = [(g, g) for g in range(1, 41)]
    nor = grade_rows(plain, 4, lambda g: 50 * g if g <= 20 else NOR_EQUIP_HIGH[g - 21])
    write("Equip/EquipRecycleConfig", {"EquipRecycleConfig": {
        "maxRecycleCount": 999,
        "RecycleList": [
            {"equipTypeList": [1, 2, 3, 4], "tabName": "NorEquipGradeList"},
            {"equipTypeList": [142], "tabName": "ZodiacEquipGradeList"},
            {"equipTypeList": [119], "tabName": "sanguo"},
            {"equipTypeList": [144], "tabName": "XuanwuEquipGradeList"},
            {"equipTypeList": [5], "tabName": "FourImagesEquipGradeList"},
            {"equipTypeList": [8], "tabName": "CongzhuangEquipGradeList"},
            {"equipTypeList": [156], "tabName": "ZjArtifactEquipGradeList"},
            {"equipTypeList": [171], "tabName": "SxEquipGradeList"},
        ],
        "NorEquipGradeList": nor,
        # White-tiger pieces pay heavenly-way coin by grade.
        "ZodiacEquipGradeList": grade_rows([(g, g) for g in range(1, 9)], 22, lambda g: 10 * g),
        # Three-countries pieces by country × 1000 + grade, in coin.
        "sanguo": grade_rows([(c * 1000 + g, g) for c in range(1, 5) for g in range(1, 7)], 4, lambda g: 20000 * g),
        # Black-tortoise pieces give back their refining stone.
        "XuanwuEquipGradeList": grade_rows([(g, g) for g in range(1, 7)], 0, lambda g: g, 4401),
        "FourImagesEquipGradeList": grade_rows([(g, g) for g in range(1, 11)], 22, lambda g: 20 * g),
        "CongzhuangEquipGradeList": grade_rows([(g, g) for g in range(1, 4)], 4, lambda g: 10000 * g),
        "ZjArtifactEquipGradeList": grade_rows([(g, g) for g in range(1, 6)], 0, lambda g: 2 * g, 4501),
        # Zodiac pieces by sign × 100 + grade.
        "SxEquipGradeList": grade_rows([(s * 100 + g, g) for s in range(300, 312) for g in range(1, 11)], 22,
                                       lambda g: 5 * g),
        "TaskList": [
            {"needCount": 10, "grade": 21, "luckyCfgIndex": 1},
            {"needCount": 20, "grade": 25, "luckyCfgIndex": 2},
            {"needCount": 30, "grade": 30, "luckyCfgIndex": 3},
        ],
    }})

    def area(page, area_, name, types=None, ids=None, **extra):
        row = {"page": page, "area": area_, "areaName": name}
        if types is not None:
            row["itemTypeList"] = types
        if ids is not None:
            row["itemIdList"] = ids
        row.update(extra)
        return row

    areas = [
        area(1, 1, "自动选中以下装备", [1, 2, 3, 4]),
        area(1, 2, "自动选中以下套装", [1, 2, 3, 4]),
        area(1, 3, "自动选中以下宠装", ids=[1780, 1781, 1760, 1761, 1764, 1765]),
        area(2, 1, "自动选中以下白虎装备", [142]),
        area(2, 2, "自动选中以下玄武装备", [144]),
        area(3, 1, "自动选择以下三国装备", [119]),
        area(3, 2, "自动选中以下群雄装备", [119], tType=1),
        area(4, 1, "自动选中以下四象装备", [5]),
        area(3, 3, "自动选中以下东吴装备", [119], tType=2),
        area(3, 4, "自动选择以下蜀国装备", [119], tType=3),
        area(3, 5, "自动选择以下魏国装备", [119], tType=4),
        area(5, 1, "自动选择以下终极神器", [156]),
        area(6, 1, "自动选择以下生肖装备", [171]),
        area(6, 2, "自动选择以下生肖装备", [171], tDemonTypeList=list(range(300, 312))),
    ]

    boxes = []

    def box_area(page, area_, entries):
        for n, (name, section, *rest) in enumerate(entries, start=1):
            row = {"key": page * 10000 + area_ * 100 + n, "boxName": name, "gradeSection": section,
                   "job": rest[0] if rest else 0}
            if len(rest) > 1:
                row["tDemonType"] = rest[1]
            boxes.append(row)

    def singles(fmt, grades):
        return [(fmt % g, [g, g]) for g in grades]

    box_area(1, 1, [("1-10阶装备", [1, 10]), ("11-20阶装备", [11, 20])]
             + [("GM%d-%d星" % (x, y), [21 + 5 * x + y - 1] * 2) for x in range(4) for y in range(1, 5)])
    box_area(1, 2, [("GM%d-5星" % x, [25 + 5 * x] * 2) for x in range(4)])
    box_area(1, 3, [("浪漫蓝猫", [1, 3]), ("财运仓鼠", [1, 3])])
    box_area(2, 1, [("1-3阶白虎装备", [1, 3])] + singles("%d阶白虎装备", range(4, 9)))
    box_area(2, 2, singles("%d阶玄武装备", range(1, 7)))
    box_area(3, 1, [("所有战士装备", [1, 10], 1), ("所有法师装备", [1, 10], 2), ("所有道士装备", [1, 10], 3)])
    for a, country in [(2, "群雄"), (3, "吴国"), (4, "蜀国"), (5, "魏国")]:
        box_area(3, a, [("1-2阶%s装备" % country, [1, 2])] + singles("%%d阶%s装备" % country, range(3, 7)))
    box_area(4, 1, [("1-3阶四象装备", [1, 3]), ("4-6阶四象装备", [4, 6])] + singles("%d阶四象装备", range(7, 11)))
    box_area(5, 1, singles("%d阶终极神器", range(1, 6)))
    box_area(6, 1, [(name, [0, 0], 0, 300 + k) for k, name in enumerate(ZODIAC_SIGNS)])
    box_area(6, 2, singles("%d阶生肖装备", range(1, 11)))
    write("Equip/EquipRecycleSetConfig", {"EquipRecycleSetConfig": {
        "SettingAreaCfg": areas, "SettingListCfg": boxes}})


# --------------------------------------------------------------------------------------------
# Equip: star bonus and GM growth equipment

STAR_KINDS = [5, 9, 11, 21, 23, 120, 151, 39]
STAR_CYCLES = [  # type 5; types 9, 11, 21, 23; types 120, 151; type 39
    (1600, 50, 120, 800), (1920, 60, 144, 960), (2496, 78, 187, 1248), (3494, 109, 262, 1747),
    (5241, 164, 393, 2621), (8386, 262, 629, 4194), (14256, 445, 1069, 7130), (25661, 801, 1924, 12834),
]


def gen_star():
    rows = []
    for a, b, c, d in STAR_CYCLES:
        for kind, value in zip(STAR_KINDS, [a, b, b, b, b, c, c, d]):
            rows.append({"star": 5 * (len(rows) + 1), "attr": [{"type": kind, "value": value}]})

    skills = []
    low, high = [5, 10, 15, 20], [10, 20, 30, 40]
    rates = [10, 20, 30, 30]
    for skill, stars, rate, positions, attr in [
            (36, low, rates, [1, 9, 12, 20, 22, 30, 32, 40], {4: [(148, 0.05)]}),
            (37, low, rates, [2, 8, 13, 19, 23, 29, 33, 39], {4: [(211, 500)]}),
            (38, high, [0, 0, 0, 0], [p for p in range(41) if p != 10],
             {lv: [(6, round(0.05 * lv, 2))] for lv in range(1, 5)}),
            (39, high, rates, [4, 5, 6, 7, 15, 16, 17, 18, 25, 26, 27, 28, 35, 36, 37, 38], {4: [(184, 500)]}),
            (40, low, rates, [0, 3, 11, 14, 21, 24, 31, 34], {4: [(66, 0.05)]})]:
        for lv in range(1, 5):
            row = {"skillId": skill, "skillLevel": lv, "totalStar": stars[lv - 1], "baseAttrRate": rate[lv - 1],
                   "posList": positions}
            if lv in attr:
                row["attr"] = [{"type": t, "value": v} for t, v in attr[lv]]
            skills.append(row)
    write("Equip/EquipStarAttrConfig", {"EquipStarAttrConfig": {"StarAttr": rows, "EquipBaseAddCfg": skills}})

    further = {
        1: [(158, 10)],
        3: [(158, 10), (147, 0.001)],
        5: [(158, 10), (147, 0.001), (148, 0.001)],
        7: [(158, 10), (147, 0.001), (148, 0.001), (184, 10)],
        10: [(158, 10), (147, 0.001), (148, 0.001), (184, 10), (211, 10)],
        12: [(158, 20), (147, 0.001), (148, 0.001), (184, 10), (211, 10)],
        15: [(158, 20), (147, 0.002), (148, 0.001), (184, 10), (211, 10)],
        20: [(158, 20), (147, 0.002), (148, 0.002), (184, 10), (211, 10)],
        25: [(158, 20), (147, 0.002), (148, 0.002), (184, 20), (211, 10)],
    }
    days = []
    for day, extra in further.items():
        base = zip([5, 9, 11, 21, 23, 120], [10000, 100, 200, 50, 100, 1000])
        days.append({"day": day, "attr": [{"type": t, "value": day * f} for t, f in base]
                     + [{"type": t, "value": v} for t, v in extra]})
    write("Equip/GmTuLongEquipCfg", {"GmTuLongEquipCfg": {"equipAttr1": days}})


# --------------------------------------------------------------------------------------------
# Equip: god equipment and god cast

def cost(id_, count, need_yb=0):
    return {"type": 0, "id": id_, "count": count, "bind": -1, "quality": 0, "strong": 0, "needYb": need_yb}


def bind_coin(count):
    return {"type": 3, "id": 0, "count": count, "bind": -1, "quality": 0, "strong": 0, "needYb": 0}


GOD_STRONG_MAIN = [8, 10, 12, 14, 16, 20, 24, 28, 32, 36]  # levels 1..10; the second item from level 4
GOD_STRONG_SECOND = [0, 0, 0, 1, 1, 1, 2, 2, 3, 3]
GOD_ADVANCE_TOP = [5, 5, 5, 5, 5, 5, 5, 5, 3, 3]  # the top advance level by position


# Ghost equipment: eight slot groups of ten ghost levels, three wash kinds (items 6401 to 6403;
# an infuse costs more of the kind's stone than a wash), four prefixes of wash ranges by worn
# position, seven beast souls of five levels raised with the stones 5220 and 5221 (soul 3 after
# soul 2 reaches level 2), a points market of four rows and the recycling of the beast-soul
# pieces (types 68 to 75) of levels 1 to 8.
GHOST_GROUPS = 8
GHOST_LEVELS = 10
GHOST_WASH_TYPES = (5, 9, 13, 17, 21)


def gen_ghost_equip():
    write("GhostEquip/godDemonConfig", {"godDemonConfig": {"godDemonBasicInfo": [
        {"upgradeConsumes": [100 * g * lv for lv in range(1, GHOST_LEVELS + 1)],
         "BasicAttr": [[{"type": 5, "value": 200 * g * lv}, {"type": 9, "value": 10 * g * lv, "job": 1},
                        {"type": 13, "value": 10 * g * lv, "job": 2}, {"type": 17, "value": 10 * g * lv, "job": 3}]
                       for lv in range(1, GHOST_LEVELS + 1)]}
        for g in range(1, GHOST_GROUPS + 1)]}})
    write("GhostEquip/godDemonWashConfig", {"godDemonWashConfig": {
        "washCfg": [{"washConsumes": [item(6401 + k, 1 + k)], "zhulinConsumes": [item(6401 + k, 3 + 2 * k)]}
                    for k in range(3)],
        "prefixLib": [[[{"attrType": t, "min": 10 * prefix * pos, "max": 10 * prefix * pos + 100 * prefix}
                        for t in GHOST_WASH_TYPES] for pos in range(1, 9)] for prefix in range(1, 5)],
    }})

    def soul_levels(soul):
        stone = 5220 if soul <= 4 else 5221
        return [{"attrs": [{"type": 5, "value": 300 * soul * lv}, {"type": 21, "value": 5 * soul * lv}],
                 "consumes": [item(stone, lv + soul)]} for lv in range(1, 6)]

    write("GhostEquip/MonsterSoulSysConfig", {"MonsterSoulSysConfig": {
        "UpgradeList": [{"needMonType": 2 if soul == 3 else 0, "needMonLevel": 2 if soul == 3 else 0,
                         "levelAttrs": soul_levels(soul)} for soul in range(1, 8)],
        "MonsterSoulMap": {"1": {"needSoulType": 0}, "2": {"needSoulType": 3}},
        "ItemMarket": [
            {"index": 1, "award": [item(5220, 5)], "needPoint": 100, "limit": 3},
            {"index": 2, "award": [item(5221, 2)], "needPoint": 300, "limit": 0},
            {"index": 3, "award": [item(6401, 10)], "needPoint": 200, "limit": 5},
            {"index": 4, "award": [item(7464, 1)], "needPoint": 500, "limit": 1},
        ],
        "MonSoulEquipRe": {str(lv): {str(t): {"awards": [res(3, 1000 * lv + 100 * (t - 68))], "addPoint": 10 * lv}
                                      for t in range(68, 76)} for lv in range(1, 9)},
    }})


def gen_god_equip():
    def strong_costs(pos):
        levels = []
        for lv in range(1, 11):
            main = GOD_STRONG_MAIN[lv - 1] + (pos - 1) // 3 * 2
            entries = [cost(5040, main)]
            if GOD_STRONG_SECOND[lv - 1]:
                entries.append(cost(5126, GOD_STRONG_SECOND[lv - 1]))
            if pos >= 9:  # the tiger tally and the robe also take bound coin
                entries.append(bind_coin(20000 * lv))
            levels.append(entries)
        return levels

    def strong_attrs(pos, lv):
        k = lv * (10 + pos)
        return [{"type": 5, "value": 30 * k}, {"type": 9, "value": 2 * k, "job": 1},
                {"type": 13, "value": 2 * k, "job": 2}, {"type": 17, "value": 2 * k, "job": 3},
                {"type": 21, "value": k}]

    def advance_rows(pos):
        return [{"consumes": [cost(5200 + pos, lv), bind_coin(100000 * lv)],
                 "awards": {"id": 5300 + pos * 10 + lv}} for lv in range(1, GOD_ADVANCE_TOP[pos - 1] + 1)]

    names = ["神器", "神甲", "头盔", "项链", "戒指", "护腕", "腰带", "鞋子", "虎符", "战袍"]
    write("Equip/GodEquipConfig", {
        "GodEquipPosConfig": {str(e): {"posX": 0, "posY": 40 if e == 206 else 0}
                              for e in [201, 202, 230, 232, 231, 205, 204, 206]},
        "GodEquipModelEnum": {"GodWeaponIndex": 1, "GodClothIndex": 2},
        "GodEquipEffectID": [201, 202, 206, 230, 232, 231, 205, 204],
        "GodEquipNotShowModelID": [],
        "GodEquipConfig": {
            "GodEquipNumber": 10,
            "GodEquiPosName": names,
            "GodEquipIndexCorrespondPos": [19, 20, 21, 22, 23, 24, 25, 26, 124, 125],
            "GodEquipPosStrongConfig": {
                "openLv": [0, 1],
                "BroadcastStrengtherLV1": 10,
                "BroadcastStrengtherLV2": 100,
                "GodEquipPosStrongConsumes": [strong_costs(p) for p in range(1, 11)],
                "GodEquipPosStrongAttrCfg": [[strong_attrs(p, lv) for lv in range(1, 11)] for p in range(1, 11)],
                "GodEquiPosStrongSuitAttrCfg": [
                    {"strengLv": lv, "attr": [{"type": 5, "value": 1000 * lv}, {"type": 21, "value": 50 * lv}]}
                    for lv in (3, 5, 8, 10)],
            },
            "GodEquipAdvancedConfig": {
                "GodEquipPosAdvancedConsumeAndAward": [advance_rows(p) for p in range(1, 11)],
                "GodEquiPosAdvancedSuitAttrCfg": [
                    {"suitLv": lv, "attr": [{"type": 5, "value": 3000 * lv}, {"type": 9, "value": 150 * lv}]}
                    for lv in (1, 3, 5)],
            },
        },
    })

    def cast_costs(pos):
        levels = []
        for lv in range(1, 11):
            entries = [cost(3653, GOD_STRONG_MAIN[lv - 1] + (pos - 1) * 2)]
            if GOD_STRONG_SECOND[lv - 1]:
                entries.append(cost(3654, GOD_STRONG_SECOND[lv - 1]))
            levels.append({"consumes": entries})
        return levels

    write("Equip/GodEquipGodCastConfig", {"GodEquipGodCastConfig": {
        "openLv": 80,
        "advancedLevel": 3,
        "isNoticeLv": 1,
        "GodEquipNumber": 8,
        "GodEquiPosName": ["神器", "神甲", "护肩", "护膝", "护腰", "面甲", "耳坠", "护心"],
        "GodEquipPromotePercentageCfg": [[0, i, 6, 8, 9, 10, 12, 14, 15, 20, 30] for i in range(1, 9)],
        "GodEquipPosGodCastConsumes": [cast_costs(p) for p in range(1, 9)],
        "GodEquipPosGodCastAttrCfg": [[[{"type": 5, "value": 800 * lv * p}, {"type": 21, "value": 40 * lv * p}]
                                       for lv in range(1, 11)] for p in range(1, 9)],
    }})


# --------------------------------------------------------------------------------------------
# NpcMiscCfg: the matchmaker, the temple entry, the idle maps by VIP level, the rebirth temple

def gen_npc_misc():
    write("NpcMiscCfg/HongNiangCfg", {"HongNiangCfg": {
        "needLevel": 75,
        "hongNiangNPCPos": [6, 72],
        "itemId": 855,
        "conditionDesc": "结婚条件: {color;ff00ff00;%d级、男女双方同在队伍里}\n"
                         "结婚消耗: {color;ff00ff00;1000万绑金(申请结婚一方出)}",
        "okBtn": "{btn;0;确定;%s;}",
        "buyBtn": "{btn;0;购买烟花;%s;}",
        "radios": [{"btnName": n, "moneyType": t, "money": m} for n, t, m in [
            ("进行结婚(费用1000万绑金)", 0, 10000000), ("发放100元宝庆祝", 3, 100),
            ("进行离婚(费用100万绑金)", 0, 1000000), ("发放1000元宝庆祝", 3, 1000),
            ("发征婚广告(费用1万绑金)", 0, 10000), ("发放10000元宝庆祝", 3, 10000)]],
    }})
    write("NpcMiscCfg/MayaShenDianCfg", {"MayaShenDianCfg": {
        "needLevel": 70,
        "sceneId": 36,
        "juanzhouItemId": 460,
        "juanzhouItemYb": 200,
        "juanzhouItemBindCoin": 2000000,
        "conditionDesc": "进入条件: {color;ff00ff00;%d级以上}\n进入消耗: {color;ffff0000;200万绑金}或者"
                         "{color;ffff0000;玛雅传送卷x1} {color;ffffff00;(拥有%d个)}",
        "droptDesc": "{flag;0}怪物掉落: {color;ffff0000;升级材料、转生装备}",
        "enterBtn": "{btn;0;进入地图;%s;}",
        "buyBtn": "{btn;0;购买卷轴;%s;}",
    }})
    write("NpcMiscCfg/XiuXianGuaJiCfg", {"XiuXianGuaJiCfg": {
        "minPlv": 40,
        "conditionDesc": "进入条件: {color;ff00ff00;40级以上}\n进入消耗: {color;ff00ff00;无}",
        "droptDesc": "{flag;0}怪物掉落: {color;ff00ff00;玉佩碎片、绑金}",
        "enterBtnName": "{btn;0;进入地图;%s;%s}",
        "vipUpBtnName": "{btn;0;提升VIP;%s;%s}",
        "vip": [{"vipLevel": v, "sceneId": s, "btnName": n} for v, s, n in [
            (0, 100, "安全挂机"), (1, 101, "会员挂机①(VIP1以上)"), (4, 102, "会员挂机②(VIP4以上)"),
            (7, 103, "会员挂机③(VIP7以上)"), (10, 104, "会员挂机④(VIP10以上)")]],
    }})
    # The temple's six floors are the scenes 60 and 52-56 (their scene tables carry the names).
    floors = [(c1, c2, s, n, r) for (c1, c2, n, r), s in zip(
        [(0, 0, "一", "1转以下"), (1, 2, "二", "1转-2转"), (3, 4, "三", "3转-4转"),
         (5, 6, "四", "5转-6转"), (7, 8, "五", "7转-8转"), (9, 1000, "六", "9转以上")], TEMPLE_FLOORS)]
    write("NpcMiscCfg/ZhuanShengShenDianCfg", {"ZhuanShengShenDianCfg": {
        "needLevel": 60,
        "juanzhouItemId": 459,
        "juanzhouItemYb": 200,
        "conditionDesc": "进入条件: {color;ff00ff00;%d级以上}\n进入消耗: {color;ffff0000;200元宝}或者"
                         "{color;ffff0000;转生传送卷x1} {color;ffffff00;(拥有%d个)}",
        "droptDesc": "{flag;0}怪物掉落: {color;ffff0000;战将装备、转生装备、升级材料}",
        "enterBtn": "{btn;0;进入地图;%s;}",
        "buyBtn": "{btn;0;购买卷轴;%s;}",
        "Scenes": [{"circle1": c1, "circle2": c2, "sceneId": s, "sceneName": "转生神殿%s层" % n,
                    "btnName": "转生神殿%s层(%s)" % (n, r)} for c1, c2, s, n, r in floors],
    }})


# --------------------------------------------------------------------------------------------
# activity: the daily activity schedule and the two in-scene activity panels

# The activities that have an in-activity guide; their ids are the kind numbers the client uses.
BI_GUAN, JU_MO, YA_SONG, SHUANG_BEI, MO_BAI, WULIN_ZHENG_BA = 1, 3, 4, 5, 6, 7
YUAN_BAO, ZHEN_YING, WANG_CHENG, HANG_HUI, GONG_CHENG = 9, 10, 11, 12, 13

ESCORT_NPC = 92  # stands in scene 2 (the scene generator places it)


def window(sh, sm, eh, em):
    return [sh, sm, eh, em]


def rule_desc(npc, cond, time, intro):
    label = "{wordcolor;FFD700;%s}"
    return "".join([label % "活动NPC：", "{wordcolor;36FF00;%s}" % npc, "{newline}",
                    label % "参加条件：", "{wordcolor;36FF00;%s}" % cond, "{newline}",
                    label % "活动时间：", "{wordcolor;36FF00;%s}" % time, "{newline}",
                    label % "活动简介：", intro])


def activity(id_, name, windows, delivery, rule, icons, **kw):
    """windows: {"weekTime": {...}, "openTime": {...}, "combineTime": {...}} with number keys."""
    first = next(iter(next(iter(next(iter(windows.values())).values()))))
    row = {"id": id_, "name": name, "timeDesc": ":".join(first), "ruleDesc": rule}
    for key in ("limitLevel", "limitCircle"):
        if key in kw:
            row[key] = kw.pop(key)
    row["Delivery"] = delivery
    row.update({k: kw.pop(k) for k in ("isShowCloseTime", "isNotShowOpenInfo") if k in kw})
    row["awardIcons"] = icons
    row["tOpenTime"] = {table: {str(k): v for k, v in days.items()} for table, days in windows.items()}
    row.update(kw)
    return row


def gen_activity():
    escort = window("11", "30", "12", "00"), window("20", "30", "21", "00")
    rows = [
        activity(BI_GUAN, "闭关修炼", {"weekTime": {0: [window("10", "00", "10", "30")]}}, "moveto,65,2",
                 rule_desc("活动使者(龙城)", "等级达到60级", "每天10:00-10:30", "闭关期间持续获得经验与修炼材料"),
                 [item(37, 0, bind=1, effect=41), item(164, 0, bind=1, effect=41)],
                 limitLevel=60, second=10),
        activity(JU_MO, "聚魔之地", {"weekTime": {1: [window("15", "00", "15", "30")], 3: [window("15", "00", "15", "30")],
                                              5: [window("15", "00", "15", "30")]}},
                 "activityMove,3,1",
                 rule_desc("活动使者(龙城)", "等级达到80级", "每周一、三、五15:00-15:30", "击杀聚魔之地的魔物，掉落大量材料"),
                 [item(852, 1, effect=42), item(908, 1, effect=42), item(2217, 1)], limitLevel=80),
        activity(YA_SONG, "运送镖车", {"weekTime": {0: list(escort)}}, "moveto,%d,2" % ESCORT_NPC,
                 rule_desc("镖师(龙城)", "等级达到300级", "每天11:30-12:00、20:30-21:00",
                           "活动期间运送镖车，押镖奖励翻倍"),
                 [res(4, 0, effect=42) for _ in range(6)], limitLevel=300, isShowCloseTime=True),
        activity(SHUANG_BEI, "双倍经验", {"weekTime": {0: [window("12", "00", "12", "30")],
                                                  3: [window("18", "00", "18", "30")]}},
                 "OpenView,1",
                 rule_desc("无", "无", "每天12:00-12:30", "活动期间击杀怪物获得双倍经验"),
                 [item(37, 1)], isNotShowOpenInfo=True),
        activity(MO_BAI, "膜拜城主", {"weekTime": {0: [window("19", "00", "19", "15")]}}, "moveto,27,2",
                 rule_desc("城主卫兵(龙城)", "一转", "每天19:00-19:15", "膜拜城主雕像，获得大量经验"),
                 [item(37, 5)], limitCircle=1, interval=15),
        activity(WULIN_ZHENG_BA, "武林争霸", {"weekTime": {2: [window("20", "00", "20", "30")]}}, "activityMove,7,1",
                 rule_desc("竞技使者(龙城)", "二转且等级达到80级", "每周二20:00-20:30", "全服高手同台竞技，胜者获得武林盟主称号"),
                 [item(2826, 1, effect=45), item(2485, 2)], limitLevel=80, limitCircle=2, isShowAll=1,
                 awardsMasterTitle=[item(1737, 1, bind=1, effect=45)],
                 awardsMaster=[item(2826, 1, bind=1), item(2485, 5, bind=1)],
                 awardsSignUp=[item(2485, 1, bind=1), res(3, 500000)]),
        activity(YUAN_BAO, "元宝嘉年华", {"openTime": {2: [window("20", "00", "20", "20")], 4: [window("20", "00", "20", "20")],
                                                  6: [window("20", "00", "20", "20")]},
                                      "weekTime": {6: [window("20", "00", "20", "20")], 7: [window("20", "00", "20", "20")]}},
                 "activityMove,9,1",
                 rule_desc("活动使者(龙城)", "等级达到70级", "开服第2、4、6天及每周末20:00-20:20", "击杀元宝怪获得大量元宝"),
                 [res(10, 0, effect=42)], limitLevel=70, OpenServerDay=[2, 7]),
        activity(ZHEN_YING, "阵营战", {"openTime": {5: [window("21", "00", "21", "30")], 10: [window("21", "00", "21", "30")]},
                                    "weekTime": {2: [window("21", "00", "21", "30")], 4: [window("21", "00", "21", "30")]}},
                 "activityMove,10,1",
                 rule_desc("活动使者(龙城)", "等级达到100级", "开服第5、10天及每周二、四21:00-21:30", "两大阵营对战，击杀敌方获得积分"),
                 [item(2485, 1), item(6399, 1)], limitLevel=100, OpenServerDay=[5, -1],
                 activityCfg="{wordcolor;FFD700;阵营战规则}{newline}1.击杀敌方阵营玩家获得积分{newline}"
                             "2.活动结束按积分排名发放奖励"),
        activity(WANG_CHENG, "王城守卫战", {"combineTime": {1: [window("20", "00", "20", "40")], 2: [window("20", "00", "20", "40")],
                                                       3: [window("20", "00", "20", "40")]},
                                        "weekTime": {7: [window("20", "00", "20", "40")]}},
                 "activityMove,11,1",
                 rule_desc("城主卫兵(龙城)", "三转", "合服前三天及每周日20:00-20:40", "守卫王城，抵御一波波来袭的魔物"),
                 [item(852, 1), item(908, 1), item(2217, 1), item(913, 1)], limitCircle=3, CombineServerDay=[1, 3],
                 activityCfg="{wordcolor;FFD700;王城守卫战规则}{newline}1.每波魔物间隔20秒{newline}2.魔物掉落大量材料"),
        activity(HANG_HUI, "行会狂欢", {"weekTime": {0: [window("21", "30", "22", "00")]}}, "jumpFunc,GuildActivity",
                 rule_desc("帮会管理员(龙城)", "加入帮会", "每天21:30-22:00", "按行会等级发放狂欢奖励"),
                 [item(2508, 1)],
                 awards={str(lv): [item(2508, lv), res(3, 100000 * lv)] for lv in range(1, 6)}),
        activity(GONG_CHENG, "攻城战", {"combineTime": {2: [window("20", "00", "21", "00")]},
                                     "weekTime": {6: [window("20", "00", "21", "00")]}},
                 "activityMove,13,1",
                 rule_desc("城主卫兵(龙城)", "加入帮会", "每周六20:00-21:00", "攻占王城，成为城主行会"),
                 [item(2826, 1, effect=45)], CombineServerDay=[2, -1],
                 activityCfg="{wordcolor;FFD700;攻城战规则}{newline}1.占领王城皇宫即可成为城主{newline}"
                             "2.活动结束时占领者获胜"),
        activity(14, "夜战比奇", {"weekTime": {0: [window("22", "00", "24", "00")]}}, "OpenView,2,1",
                 rule_desc("活动使者(龙城)", "开服第3天起", "每天22:00-24:00", "夜间野外首领刷新，击杀获得丰厚奖励"),
                 [item(2931, 1)], limitOpenServerDay=3, isShowCloseTime=True),
        activity(9001, "经验副本", {"weekTime": {0: [window("0", "00", "24", "00")]}}, "enterFuben,51",
                 rule_desc("副本使者(龙城)", "等级达到60级", "全天", "挑战经验副本，获得海量经验"),
                 [item(37, 10)], limitLevel=60),
        activity(10001, "周末狂欢", {"weekTime": {6: [window("12", "00", "13", "00"), window("19", "00", "20", "00")],
                                               7: [window("12", "00", "13", "00"), window("19", "00", "20", "00")]}},
                 "OpenView,3",
                 rule_desc("无", "无", "每周末12:00-13:00、19:00-20:00", "周末限时狂欢，参与即可领取奖励"),
                 [item(2929, 1)], sViewName="WeekendActivityView", NewRes=320, OldRes=319,
                 ViewName="WeekendActivityView"),
    ]
    write("activity/StdActivityCfg", {"StdActivityCfg": {str(r["id"]): r for r in rows}})

    steps = "{wordcolor;ff2828;活动步骤:}\n%s"
    write("activity/ActivityPanelCfg", {"ActivityPanel": {
        "63": {"Id": 1, "DescriptionStr": steps % "1.找到活动使者领取空瓶\n2.击杀怪物收集灵气\n3.装满后交还领取奖励",
               "LeftTime": 900, "Consume": {"type": 3, "count": 1200}, "MaxFreeBottle": 6,
               "ButtonParam": [974, 2],
               "ButtonInfo": ["{btn;1;领取奖励;activityAward;1}", "{btn;1;双倍领取;activityAward;2}(需要1200)"]},
        "64": {"Id": 2, "DescriptionStr": steps % "1.进入活动场景\n2.坚持到活动结束领取奖励",
               "LeftTime": 900, "Consume": {"type": 3, "count": 500},
               "ButtonParam": [2],
               "ButtonInfo": ["{btn;1;双倍领取;activityAward;2}(需要500)"]},
    }})


# --------------------------------------------------------------------------------------------
# awaken, activityconfig, shenhua: the three contribution events

def contribution_rank_awards(ranks):
    return [[item(i, c, bind=0, superscript=4, effect=45) for i, c in rank] for rank in ranks]


def contribution_steps(steps):
    return [{"gx": gx, "awards": [item(i, c)]} for gx, i, c in steps]


def contribution_tasks(rows):
    tasks, descs = [], []
    for n, (type_, cond, gx, need, day, save, desc) in enumerate(rows, start=1):
        t = {"index": n, "type": type_, "cond": cond, "gx": gx, "needValue": need, "dayCount": day}
        if save is not None:
            t["saveIdx"] = save
        tasks.append(t)
        descs.append(desc)
    return tasks, descs


# The myth event's 22 tasks; the god-domain event has the same without rows 11 and 17.
MYTH_TASKS = [
    (1, 0, 5, 0, 0, None, "进行一次寻宝             (+%d贡献)"),
    (2, 0, 100, 2, 1, None, "击杀(%d/2)只主宰BOSS     (+%d贡献)"),
    (3, 1, 150, 10, 1, 0, "击杀(%d/10)只大千世界boss(+%d贡献)"),
    (3, 2, 200, 10, 1, 0, "击杀(%d/10)只魔化boss   (+%d贡献)"),
    (5, 6, 10, 1, -1, 1, "累积充值(%d/1)6元       (+%d贡献)"),
    (5, 30, 30, 1, -1, 2, "累积充值(%d/1)30元      (+%d贡献)"),
    (5, 98, 50, 1, -1, 3, "累积充值(%d/1)98元      (+%d贡献)"),
    (5, 128, 100, 1, -1, 4, "累积充值(%d/1)128元     (+%d贡献)"),
    (5, 328, 300, 1, -1, 5, "累积充值(%d/1)328元     (+%d贡献)"),
    (5, 648, 500, 1, -1, 6, "累积充值(%d/1)648元     (+%d贡献)"),
    (5, 1000, 1000, 1, -1, 7, "累积充值(%d/1)1000元     (+%d贡献)"),
    (4, 30, 30, 1, -1, 1, "累积消费(%d/1)30元      (+%d贡献)"),
    (4, 98, 50, 1, -1, 2, "累积消费(%d/1)98元      (+%d贡献)"),
    (4, 128, 100, 1, -1, 3, "累积消费(%d/1)128元     (+%d贡献)"),
    (4, 328, 300, 1, -1, 4, "累积消费(%d/1)328元     (+%d贡献)"),
    (4, 648, 500, 1, -1, 5, "累积消费(%d/1)648元     (+%d贡献)"),
    (4, 1000, 1000, 1, -1, 6, "累积消费(%d/1)1000元     (+%d贡献)"),
    (6, 30, 30, 1, -1, 1, "购买(%d/1) 30元每日直购 (+%d贡献)"),
    (6, 98, 50, 1, -1, 2, "购买(%d/1) 98元每日直购 (+%d贡献)"),
    (7, 198, 100, 1, -1, 3, "购买(%d/1)198元每周直购 (+%d贡献)"),
    (7, 328, 300, 1, -1, 4, "购买(%d/1)328元每周直购 (+%d贡献)"),
    (7, 648, 500, 1, -1, 5, "购买(%d/1)648元每周直购 (+%d贡献)"),
]

HOLY_TASKS = [
    (1, 0, 5, 0, 0, None, "进行一次寻宝 （+%d贡献）"),
    (2, 0, 50, 20, 1, None, "击杀(%d/20)只盘古BOSS（+%d贡献）"),
    (3, 0, 80, 4, 1, 0, "击杀(%d/4)只星级boss （+%d贡献）"),
    (4, 0, 100, 2, 1, 1, "击杀(%d/2)只主宰级boss（+%d贡献）"),
    (9, 6, 10, 1, 1, 2, "每日累积充值(%d/1)次6元（+%d贡献）"),
    (9, 30, 30, 1, 1, 3, "每日累积充值(%d/1)次30元（+%d贡献）"),
    (9, 98, 50, 1, 1, 4, "每日累积充值(%d/1)次98元（+%d贡献）"),
    (9, 128, 100, 1, 1, 5, "每日累积充值(%d/1)次128元（+%d贡献）"),
    (6, 1, 100, 1, -1, None, "购买(%d/1)次月卡（+%d贡献）"),
    (6, 2, 150, 1, -1, None, "购买(%d/1)次季卡（+%d贡献）"),
    (6, 3, 300, 1, -1, None, "购买(%d/1)次永久卡（+%d贡献）"),
    (5, 30, 100, 1, -1, None, "购买(%d/1)次30元每日直购（+%d贡献）"),
    (5, 98, 200, 1, -1, None, "购买(%d/1)次98元每日直购（+%d贡献）"),
    (14, 198, 300, 1, -1, None, "购买(%d/1)次198元每周直购（+%d贡献）"),
    (14, 328, 400, 1, -1, None, "购买(%d/1)次328元每周直购（+%d贡献）"),
    (14, 648, 500, 1, -1, None, "购买(%d/1)次648元每周直购（+%d贡献）"),
]

GOD_TASK_TYPES = [("XunBao", 1), ("ZhuZaiBoss", 2), ("TCBoss", 3), ("dayConsume", 4), ("dayCharge", 5),
                  ("RmbBuy", 6), ("RmbBuyWeek", 7), ("Max", 7)]


def gen_contribution():
    tasks, descs = contribution_tasks(HOLY_TASKS)
    write("awaken/OpenAwakenConfig", {"OpenAwakenConfig": {
        "minOpenDay": 2, "maxOpenDay": 2, "showTitleId": 384, "totalAwakenGx": 30000000,
        "RankAwards": contribution_rank_awards([[(2809, 1), (847, 3), (699, 2)], [(847, 2), (1821, 1), (830, 1)],
                                                [(847, 1), (1822, 1), (830, 1)]]),
        "GxAwardList": contribution_steps([(100, 37, 88), (200, 164, 1), (400, 852, 1), (600, 908, 1), (800, 2217, 1),
                                           (1000, 847, 1), (2000, 2612, 1), (3000, 913, 1), (4000, 2508, 1)]),
        "TaskType": enum([("XunBao", 1), ("PanGuBoss", 2), ("StarBoss", 3), ("ZhuZaiBoss", 4), ("RmbBuy", 5),
                          ("MonthCard", 6), ("BuyGift1", 7), ("BuyGift2", 8), ("dayCharge", 9), ("BuyGift3", 10),
                          ("BuyGift4", 11), ("BuyGift5", 12), ("BuyGift6", 13), ("RmbBuyWeek", 14), ("Max", 14)]),
        "TaskList": tasks,
        "TaskDesc": descs,
    }})

    god_rows = [r for n, r in enumerate(MYTH_TASKS, start=1) if n not in (11, 17)]
    tasks, descs = contribution_tasks(god_rows)
    write("activityconfig/GodFieldActConfig", {"GodFieldActConfig": {
        "actTime": [8, 8], "showTitleId": 7004,
        "RankAwards": contribution_rank_awards([[(2826, 1), (2485, 2), (6399, 2)], [(2485, 1), (6399, 2), (254, 1)],
                                                [(2484, 1), (6399, 1), (253, 1)]]),
        "GxAwardList": contribution_steps([(100, 316, 30), (200, 781, 1), (400, 852, 1), (600, 697, 1), (800, 6400, 1),
                                           (1500, 6402, 1), (2000, 918, 1), (3000, 720, 1), (4000, 3010, 1)]),
        "TaskType": enum(GOD_TASK_TYPES),
        "TaskList": tasks,
        "TaskDesc": descs,
    }})

    tasks, descs = contribution_tasks(MYTH_TASKS)
    write("shenhua/OpenSHAwakenConfig", {"OpenSHAwakenConfig": {
        "actTime": [17, 17], "showTitleId": 389,
        "RankAwards": contribution_rank_awards([[(2798, 1), (7278, 1), (2930, 1)], [(7278, 1), (2930, 2), (2931, 1)],
                                                [(7277, 1), (2930, 1), (2931, 1)]]),
        "GxAwardList": contribution_steps([(300, 216, 1), (500, 2931, 1), (1000, 2929, 1), (1500, 713, 1), (2000, 2565, 1),
                                           (3000, 720, 1), (4000, 2899, 1), (5000, 3182, 1), (6000, 2369, 1)]),
        "TaskType": enum(GOD_TASK_TYPES),
        "TaskList": tasks,
        "TaskDesc": descs,
    }})


# --------------------------------------------------------------------------------------------
# item: the spirit levels of the equipment slots

# Slot: the attribute kinds it raises and each kind's amount per spirit level. Slot 4 takes no
# part; its position holds an empty list so that the later slots keep their positions.
YU_LING_SLOT_ATTRS = {
    0: [(9, 60), (11, 120), (13, 60), (15, 120), (17, 60), (19, 120)],
    1: [(5, 1500), (21, 40), (23, 80)],
    2: [(5, 1000), (25, 40), (27, 80)],
    3: [(9, 30), (11, 60), (13, 30), (15, 60), (17, 30), (19, 60)],
    5: [(21, 30), (23, 60), (25, 30), (27, 60)],
    6: [(21, 30), (23, 60), (25, 30), (27, 60)],
    7: [(9, 40), (11, 80), (13, 40), (15, 80), (17, 40), (19, 80)],
    8: [(9, 40), (11, 80), (13, 40), (15, 80), (17, 40), (19, 80)],
    9: [(5, 1200), (21, 30), (23, 60)],
    10: [(5, 1200), (25, 30), (27, 60)],
}
YU_LING_LEVELS = 10
YU_LING_STONES = (4901, 4902)  # spirit stones: levels 1 to 5, then 6 to 10


def gen_yu_ling():
    attrs, costs = [], []
    for slot in range(0, 11):
        kinds = YU_LING_SLOT_ATTRS.get(slot)
        if kinds is None:
            attrs.append([])
            costs.append([])
            continue
        attrs.append([attr_list([(t, v * lv) for t, v in kinds]) for lv in range(1, YU_LING_LEVELS + 1)])
        costs.append([{"consumes": {"type": 0, "id": YU_LING_STONES[(lv - 1) // 5], "count": (lv - 1) % 5 + 1}}
                      for lv in range(1, YU_LING_LEVELS + 1)])
    tip_effects = [700, 701, 702, 703, 704, 704, 704, 704, 704, 704]
    names = {0: "武器", 1: "衣服", 2: "头盔", 3: "项链", 5: "手镯", 6: "手镯", 7: "戒指", 8: "戒指", 9: "腰带", 10: "鞋子"}
    write("item/YuLingEquipConfig", {"YuLingEquipConfig": {
        "openlevel": [6, 80],
        "MailCircle": 6,
        "MailAward": [],
        "EquipTipEffectId": tip_effects,
        "ItemTipEffectId": tip_effects,
        "WhiteTigerEffectId": tip_effects,
        "CellEffectId": [46, 45, 44, 44, 44, 44, 44, 44, 44, 44],
        "ActiveLabel": {str(lv): min(lv, 3) for lv in range(1, YU_LING_LEVELS + 1)},
        "EquiPosName": {str(k): v for k, v in names.items()},
        "YuLingEquipAttrCfg": attrs,
        "YuLingEquipconsumes": costs,
    }})


# --------------------------------------------------------------------------------------------
# item: the appraisal tables. Row 1 is the common appraisal item (gold may stand in for it), row 2
# the higher one (no gold), row 3 an old row that costs only gold and names no item. The stones
# are the two wash stones; the higher one's row leaves its count to the default of 1.

APPRAISAL_ITEMS = (4911, 4912)
APPRAISAL_STONES = (4913, 4914)
APPRAISAL_SHIFT_ITEM = 4915
# Line -> the attribute kinds it can take with their top values (lowest top, highest top).
APPRAISAL_LINES = {
    1: [(5, 2000, 5000), (9, 100, 300), (11, 200, 600)],
    2: [(21, 100, 300), (23, 200, 600), (25, 100, 300)],
    3: [(27, 200, 600), (141, 50, 150), (142, 100, 300)],
    4: [(151, 1500, 3000), (152, 800, 1500)],
}
# Equipment type -> circle and level an equipment of it needs to take lines (circle 0 never does).
APPRAISAL_EQUIP_TYPES = [(1, 0, 1), (2, 1, 1), (3, 2, 40), (4, 3, 70)]


def gen_appraisal():
    cfg = {
        "1": {"consume": [item(APPRAISAL_ITEMS[0], 1, needYb=20)], "isCanUseYBReplace": True},
        "2": {"consume": [item(APPRAISAL_ITEMS[1], 1)], "isCanUseYBReplace": False},
        "3": {"consume": [res(10, 100)]},
        "AppraisalItemType": {"elementaryApprIndex": 1, "seniorApprIndex": 2},
        "AppraisalItemCfg": [{"consume": [item(APPRAISAL_STONES[0], 1, needYb=10)]},
                             {"consume": [{"type": 0, "id": APPRAISAL_STONES[1], "needYb": 30}]}],
        "AppraisalAttrCfg": [{"AttrCfg": [{"type": t, "finalAttr": [lo, hi]} for t, lo, hi in APPRAISAL_LINES[line]]}
                             for line in sorted(APPRAISAL_LINES)],
        "EquipTypeCfg": [{"ItemType": t, "EquipNeedLevel": c * 10000 + lv, "RoleNeedLevel": c * 10000 + lv}
                         for t, c, lv in APPRAISAL_EQUIP_TYPES],
        "AppraisalShiftConsumeCfg": {"consume": [item(APPRAISAL_SHIFT_ITEM, 1, needYb=50)]},
    }
    write("item/AppraisalEquipCfg", {"AppraisalEquipCfg": cfg})
    # The added-attack kinds are kept in ten-thousandths and shown as fractions.
    kinds = sorted({t for rows in APPRAISAL_LINES.values() for t, _, _ in rows})
    table = {}
    for t in kinds:
        tops = [(lo, hi) for rows in APPRAISAL_LINES.values() for k, lo, hi in rows if k == t][0]
        table[str(t)] = {"is_need_change": t in (141, 142), "is_symbol": t in (141, 142),
                         "min": tops[0] // 2, "max": tops[1]}
    write("item/AppraisalAttrTable", {"AppraisalAttrTable": table})


# --------------------------------------------------------------------------------------------
# item: the transformation line. Six positions of ten levels; level l of position p gives its
# kinds times l and costs l pieces of the first stone (levels 1 to 5) or l - 5 of the second;
# levels 6 to 10 ask 2, 3, 4, 5 and 6 active imbue positions. Suit level s adds life 1000 s.

HUA_SHEN_STONES = (4921, 4922)
HUA_SHEN_POS_ATTRS = {1: [(5, 300), (9, 20)], 2: [(5, 300), (11, 20)], 3: [(21, 15), (23, 30)],
                      4: [(25, 15), (27, 30)], 5: [(5, 500)], 6: [(9, 15), (11, 30)]}
HUA_SHEN_OPEN_DAY = 3


def gen_hua_shen():
    levels = range(1, 11)
    attrs = [[attr_list([(t, v * lv) for t, v in HUA_SHEN_POS_ATTRS[p]]) for lv in levels] for p in range(1, 7)]
    costs = [[{"consumes": [{"id": HUA_SHEN_STONES[0], "count": lv} if lv <= 5 else {"id": HUA_SHEN_STONES[1], "count": lv - 5}],
               "cond": 0 if lv <= 5 else lv - 4} for lv in levels] for _ in range(1, 7)]
    suits = [{"level": s, "attrs": attr_list([(5, 1000 * s)])} for s in levels]
    write("item/YuLingHuaShenConfig", {"YuLingHuaShenConfig": {
        "openDay": HUA_SHEN_OPEN_DAY, "levelConfig": attrs, "upgradeConfig": costs, "suitConfig": suits}})


# --------------------------------------------------------------------------------------------
# item: the equipment decomposition table. Two rebirth ranges overlap at levels 2 and 3; the
# item-keyed tables write some values as rows with `awards` and some as the list itself.

def decompose_award(id_, type_, lo, hi, **kw):
    return dict(id=id_, type=type_, minCount=lo, maxCount=hi, **kw)


# --------------------------------------------------------------------------------------------
# Cross: the military rank track. Ten slots; per profession p a block of 40 items from
# 7540 + 40 (p - 1): the eight pieces of advance level l (1..5) at block + 8 (l - 1) + k, where
# k is the piece of the slot (slots 5 and 6 wear one piece, 7 and 8 another). The level-1 pieces
# are the slots' placeholders. Materials, currencies and the four command tokens around them.

MILITARY_SLOT_PIECE = (0, 1, 2, 3, 5, 5, 4, 4, 6, 7)  # by slot - 1
MILITARY_ADVANCE_STONE, MILITARY_ADVANCE_ESSENCE = 7663, 7665
MILITARY_AMPLIFY_STONE, MILITARY_PROTECT = 7666, 7664
MILITARY_SERVICE, MILITARY_GRADE2_COINS = 7539, (7660, 7661, 7662)
JUN_LING_TOKENS = (7535, 7536, 7537, 7538)
JUN_LING_MATERIALS = (7667, 7668, 7669)
MILITARY_TOP_AMPLIFY, MILITARY_LIMIT_LEVEL, JUN_LING_TOP = 30, 5, 10


def military_piece(prof, level, k):
    return 7540 + 40 * (prof - 1) + 8 * (level - 1) + k


def gen_military():
    slots, levels = range(1, 11), range(1, 6)
    level_up = [[[{"consume": [{"id": MILITARY_ADVANCE_STONE, "count": 5 * lv}] +
                   ([{"id": MILITARY_ADVANCE_ESSENCE, "count": lv - 2}] if lv >= 3 else []),
                   "award": {"id": military_piece(prof, lv, MILITARY_SLOT_PIECE[slot - 1])}}
                  for lv in levels] for slot in slots] for prof in (1, 2, 3)]
    strong_consumes = [[{"prob": max(100 - 3 * (lv - 1), 20),
                         "consumes": [{"id": MILITARY_AMPLIFY_STONE, "count": 1 + lv // 3}],
                         "proconsume": [{"id": MILITARY_PROTECT, "count": 1 + lv // 10}] if lv >= MILITARY_LIMIT_LEVEL else []}
                        for lv in range(1, MILITARY_TOP_AMPLIFY + 1)] for _ in slots]
    # The rank shop: four rows a grade. Grade 1 is paid in service points (their item 7539) and
    # gives one award; grade 2 is paid in the three supplies and gives one award per profession.
    # Limits of 10 and below buy one a tap, above 10 through the number pad; the ranks needed
    # climb from 0, so a role of a low rank sees rows it cannot buy yet.
    shop = []
    goods = [MILITARY_ADVANCE_STONE, MILITARY_AMPLIFY_STONE, MILITARY_PROTECT, JUN_LING_MATERIALS[0]]
    for grade in (1, 2):
        for k in range(1, 5):
            pos = (grade - 1) * 4 + k
            if grade == 1:
                price = [{"type": 0, "id": MILITARY_SERVICE, "count": 50 * k}]
                awards = [item(goods[k - 1], k)]
            else:
                price = [{"type": 0, "id": MILITARY_GRADE2_COINS[(k - 1) % 3], "count": 10 * k}]
                awards = [dict(item([goods[k - 1], MILITARY_ADVANCE_ESSENCE, JUN_LING_MATERIALS[1]][prof - 1], k), job=prof)
                          for prof in (1, 2, 3)]
            shop.append({"posIdx": pos, "LayOut": grade, "awards": awards, "consumes": price,
                         "maxCount": (20, 5, 30, 10)[k - 1], "NeedLevel": (grade - 1) * 3 + k - 1})
    write("Cross/CrossMilitaryConfig", {"CrossMilitaryConfig": {
        "LevelCfg": [{"level": lv, "value": 100 * lv * lv} for lv in range(1, 11)],
        "ShopitemList": shop,
        "MilitaryEqLvCfg": [[[military_piece(prof, lv, k) for k in range(8)] for lv in levels] for prof in (1, 2, 3)],
        "LevelUpCfg": level_up,
        "MilitaryStrong": {
            "StrongAttrCfg": [[attr_list([(5, 100 * lv * slot), (9, 5 * lv)]) for lv in range(1, MILITARY_TOP_AMPLIFY + 1)]
                              for slot in slots],
            "Strongconsumes": strong_consumes,
            "StrongSuitAttr": [{"level": t, "attrs": attr_list([(5, 50 * t)])} for t in (10, 30, 60, 100, 200, 300)]},
        "JinJieEffectId": [1100 + lv for lv in levels],
        "LimitLevel": MILITARY_LIMIT_LEVEL}})
    mats = JUN_LING_MATERIALS
    write("Cross/JungLingEquipCfg", {"JungLingEquipCfg": {
        "ItemIDList": list(JUN_LING_TOKENS),
        "AttrCfg": [[attr_list([(5, 200 * lv * t), (21, 10 * lv)]) for lv in range(1, JUN_LING_TOP + 1)] for t in range(1, 5)],
        # one material up to level 3, two up to 7, three from 8
        "Consume": [[{"consume": [{"id": mats[0], "count": lv * t}] + ([{"id": mats[1], "count": lv}] if lv >= 4 else []) +
                      ([{"id": mats[2], "count": lv - 7}] if lv >= 8 else [])} for lv in range(1, JUN_LING_TOP + 1)]
                    for t in range(1, 5)],
        "SuitAttrCfg": [{"level": lv, "titleId": 300 + lv} for lv in (1, 3, 5, 8, 10)],
        "EffIDList": [[1200 + lv for lv in range(1, JUN_LING_TOP + 1)] for _ in range(4)]}})
    # The attributes of the titles the command-token suit gives, by title id.
    write("title/TitleAttrCfg", {"TitleAttrCfg": [
        {"titleId": 300 + lv, "attrs": attr_list([(5, 500 * lv), (21, 20 * lv)])} for lv in (1, 3, 5, 8, 10)]})


# Cross: the military points wheel. Library 1 holds what the wheel shows: seven rows for every
# player and, at the wheel's position 7, one row per profession, so each player sees eight. Seven
# military tasks (positions 1, 3, 6 and 7 of the texts take their targets) and four total-spin
# gifts.
def gen_battle_turntable():
    common = [item(MILITARY_ADVANCE_STONE, 5), res(3, 20000), item(MILITARY_AMPLIFY_STONE, 3), item(MILITARY_PROTECT, 1),
              item(JUN_LING_MATERIALS[0], 5), res(5, 100), item(MILITARY_ADVANCE_ESSENCE, 2)]
    rows = [dict(r, prob=10 + 5 * k) for k, r in enumerate(common[:6])]
    rows += [dict(item(JUN_LING_MATERIALS[1], 1), job=prof, prob=5) for prof in (1, 2, 3)]
    rows += [dict(common[6], prob=8)]
    quests = [(3, item(MILITARY_ADVANCE_STONE, 2)), (1, item(MILITARY_AMPLIFY_STONE, 1)), (5, res(3, 10000)),
              (1, item(MILITARY_PROTECT, 1)), (1, res(5, 20)), (100, item(JUN_LING_MATERIALS[0], 3)),
              (3, item(MILITARY_ADVANCE_ESSENCE, 1))]
    gifts = [(5, item(MILITARY_ADVANCE_STONE, 10)), (10, item(MILITARY_AMPLIFY_STONE, 5)),
             (20, item(MILITARY_PROTECT, 3)), (40, item(JUN_LING_MATERIALS[2], 2))]
    write("Cross/BattleTurntableConfig", {"BattleTurntableConfig": {
        "maxCnt": 10, "onceMilitaryVal": 50,
        "personal": {"lib": [rows]},
        "questTarget": [{"questVal": v, "awards": [a]} for v, a in quests],
        "drawAwards": [{"count": c, "awards": [a]} for c, a in gifts]}})


def gen_decompose():
    black_iron, soul_bead = 604, 605
    write("item/DecomposeItemConfig", {"DecomposeItemConfig": {
        "RebirthDecomposeCfg": {
            "1": {"equipDecomMinLevel": 1, "equipDecomMaxLevel": 3,
                  "awards": [decompose_award(black_iron, 0, 2, 5, bind=1), decompose_award(0, 4, 1000, 2000)]},
            "2": {"equipDecomMinLevel": 2, "equipDecomMaxLevel": 5,
                  "awards": [decompose_award(black_iron, 0, 1, 1, bind=1), decompose_award(soul_bead, 0, 2, 2)]},
        },
        "WingEquipDecomposeCfg": {"2476": {"awards": [decompose_award(soul_bead, 0, 1, 3)]}},
        "MilitatyDecomposeCfg": dict([("2479", [decompose_award(black_iron, 0, 3, 3), decompose_award(0, 3, 500, 800)])] + [
            (str(military_piece(prof, lv, k)), [decompose_award(MILITARY_ADVANCE_STONE, 0, lv, lv, job=prof),
                                                decompose_award(0, 3, 200 * lv, 300 * lv)])
            for prof in (1, 2, 3) for lv in range(1, 6) for k in range(8)]),
        "ElementRuneDecomposeCfg": {
            "801": {"awards": [decompose_award(0, 4, 100, 100)]},
            "821": [decompose_award(soul_bead, 0, 1, 2)],
        },
        "GodEquipItemDecomposeCfg": {"2416": {"awards": [decompose_award(black_iron, 0, 10, 12, bind=1),
                                                         decompose_award(soul_bead, 0, 4, 4)]}},
        # Ghost equipment by slot group: what one item of quality q yields, at entry q + 1 (the
        # lists stop at quality 4, so quality 5 yields nothing).
        "GodDemonEquipDecomposeCfg": {str(g): [{"awardsVal": 10 * q * g} for q in range(0, 5)]
                                      for g in range(1, GHOST_GROUPS + 1)},
    }})


# --------------------------------------------------------------------------------------------
# Equip/EquipPosStrongConfig: the workshop's slot strengthening (eleven slots, 30 levels) and the
# slot upgrade rows

EQUIP_STRONG_LEVELS = 30
EQUIP_STRONG_STONE = 4801  # the strengthen stone of the item tables
# Attribute kinds and their gain per level, by strengthen slot 0 .. 10.
EQUIP_STRONG_SLOT_ATTRS = {
    0: [(9, 12), (11, 12)], 1: [(5, 120), (13, 6)], 2: [(5, 90), (15, 6)], 3: [(9, 8), (17, 5)],
    4: [(5, 60), (19, 4)], 5: [(9, 7), (11, 7)], 6: [(9, 7), (11, 7)], 7: [(13, 7), (15, 7), (21, 3)],
    8: [(13, 7), (15, 7), (21, 3)], 9: [(5, 80), (17, 4)], 10: [(5, 70), (19, 4)],
}
EQUIP_STRONG_NAMES = ["武器", "衣服", "头盔", "项链", "勋章", "左手镯", "右手镯", "左戒指", "右戒指", "腰带", "鞋子"]


def gen_equip_pos_strong():
    attrs, costs = [], []
    for slot in range(0, 11):
        kinds = EQUIP_STRONG_SLOT_ATTRS[slot]
        attrs.append([attr_list([(t, v * lv) for t, v in kinds]) for lv in range(1, EQUIP_STRONG_LEVELS + 1)])
        costs.append([[{"type": 0, "id": EQUIP_STRONG_STONE, "count": 1 + (lv - 1) // 3, "needYb": 10 + 2 * lv},
                       {"type": 3, "id": 0, "count": 2000 * lv}] for lv in range(1, EQUIP_STRONG_LEVELS + 1)])
    rates = [max(100 - 3 * (lv - 1), 15) for lv in range(1, EQUIP_STRONG_LEVELS + 1)]
    suits = [{"type": 1, "strengLv": lv, "attr": attr_list([(5, 500 * lv), (9, 20 * lv)])} for lv in (3, 6, 10, 15, 20)]
    suits += [{"type": g, "strengLv": lv, "attr": attr_list([(5, 600 * g * lv), (9, 25 * g * lv)])}
              for g in range(2, 5) for lv in (5, 10, 15)]
    for s in suits:
        s.update(refine_suit_texts(s["type"], s["strengLv"]))
    slots = [{"upgradeCfgs": [{"level": lv, "attr": attr_list([(5, 100 * lv)])} for lv in range(1, 4)]}
             for _ in range(0, 11)]
    write("Equip/EquipPosStrongConfig", {
        "EquipPosStrongConfig": {
            "EquipPosStrongAttrCfg": attrs,
            "EquipPosStrongConsumes": costs,
            "EquiPosStrongSuitAttrCfg": suits,
            "EquiPosName": EQUIP_STRONG_NAMES,
            "PropList": rates,
            **refine_pos_strong(),
        },
        "EquipSlotStrongCfg": {"slotList": slots},
    })


# The refinement's position strengthening in the same table: four groups of ten positions (the
# worn slots of each set, weapon to shoes) with ten levels each, costs in two materials and a
# third from level 6, the god-field group 5, and an appearance per group. Each group's cost and
# attribute tables stand under the names indexToCon and indexToAttr give.
REFINE_STRONG_LEVELS = 10
REFINE_STRONG_MATERIALS = (4801, 4802, 4803)  # strengthen stone, essence, crystal
REFINE_GOD_FIELD_POS = list(range(70, 80))     # EquipIndex itGodField1Pos1 .. Pos10
# The worn positions of the four plain sets: set 1 at 0 .. 9, sets 2 to 4 from 30 on, clear of
# the god positions 19 .. 26 (EquipIndex Weapon, Weapon1, Weapon2, Weapon3).
PLAIN_SET_FIRST = (0, 30, 40, 50)


def plain_set_positions(z):
    return list(range(PLAIN_SET_FIRST[z - 1], PLAIN_SET_FIRST[z - 1] + 10))


def refine_suit_texts(group, lv):
    return {"leftDes": "强化+%d套装" % lv, "strengthNum": 10,
            "desc": ["全身强化+%d" % lv] + (["激活强化外观"] if lv >= 10 else []), "baseAttrNum": 2}


def refine_pos_strong():
    stone, essence, crystal = REFINE_STRONG_MATERIALS

    def cost(lv):
        c = [item(stone, lv), item(essence, 1 + lv // 3)]
        if lv >= 6:
            c.append(item(crystal, lv - 5))
        return c

    out = {
        "EquipPos": [plain_set_positions(g) for g in range(1, 5)] + [REFINE_GOD_FIELD_POS],
        "SpecialFive": {str(70 + 10 * t + k): k + 1 for t in range(3) for k in range(10)},
        "indexToCon": ["QiangHuaConsumes%d" % g for g in range(1, 5)],
        "indexToAttr": ["QiangHuaAttr%d" % g for g in range(1, 5)],
        "AppearanceCfg": [{"appearId": 7200 + g, "strengLv": 5 * g} for g in range(1, 5)],
    }
    for g in range(1, 5):
        out["QiangHuaConsumes%d" % g] = [[cost(lv) for lv in range(1, REFINE_STRONG_LEVELS + 1)] for _ in range(10)]
        out["QiangHuaAttr%d" % g] = [[attr_list([(5, 100 * g * lv + 10 * k), (9, 5 * g * lv + k)])
                                      for lv in range(1, REFINE_STRONG_LEVELS + 1)] for k in range(10)]
    return out


# --------------------------------------------------------------------------------------------
# Equip: awakening of the three-countries pieces, attaching soul of the worn positions

AWAKEN_LEVELS = 6
AWAKEN_STONES = (3561, 3562, 3563, 3564)  # one per country
AWAKEN_ESSENCE = 3565                     # the second cost from level 4
FUMO_LEVELS = 5
FUMO_STONES = (2929, 2930, 2931)


def gen_equip_refine():
    def awaken_cost(country, lv):
        c = [item(AWAKEN_STONES[country - 1], lv)]
        if lv >= 4:
            c.append(item(AWAKEN_ESSENCE, lv - 3))
        return c

    def awaken_bonus(country, key, lv):
        b = {"baseRate": 2 * lv + country, "baseRateZi": "基础属性"}
        if lv % 2 == 0:
            b.update(pointRate=lv + key, pointZi="强化属性")
        return b

    # Country 4 leaves out its fourth slot, so a piece worn there reads as the first key.
    equip_pos = [[1, 2, 3, 4], [1, 2, 3, 4], [1, 2, 3, 4], [1, 2, 3]]
    awaken = {
        "equipPos": equip_pos,
        "indexToCon": ["awakenConsumes%d" % c for c in range(1, 5)],
        "indexToEffect": ["awakenEffect%d" % c for c in range(1, 5)],
    }
    for c in range(1, 5):
        awaken["awakenConsumes%d" % c] = [[awaken_cost(c, lv) for lv in range(1, AWAKEN_LEVELS + 1)]
                                          for _ in equip_pos[c - 1]]
        awaken["awakenEffect%d" % c] = [[awaken_bonus(c, k, lv) for lv in range(1, AWAKEN_LEVELS + 1)]
                                        for k in range(1, len(equip_pos[c - 1]) + 1)]
    write("Equip/TCEquipAwakenConfig", {"TCEquipAwakenConfig": awaken})

    pages = [plain_set_positions(p) for p in range(1, 5)]
    fumo = {"EquipPos": pages}
    for p in range(1, 5):
        stone = FUMO_STONES[(p - 1) % 3]
        fumo["Consumes%d" % p] = [[[item(stone, lv * p)] + ([item(FUMO_STONES[2], lv - 2)] if lv > 2 else [])
                                   for lv in range(1, FUMO_LEVELS + 1)] for _ in pages[p - 1]]
        fumo["AttrCfg%d" % p] = [[attr_list([(5, 200 * p * lv + 20 * k), (21, 10 * p * lv + k)])
                                  for lv in range(1, FUMO_LEVELS + 1)] for k in range(10)]
    add_per = [{"key": pos * 1000 + lv, "addPer": 3 * lv + pos} for pos in (0, 1, 2) for lv in range(0, 6)]
    # The export repeats a key now and then; the later row is the one the screens read.
    add_per.append({"key": 1 * 1000 + 3, "addPer": 12})
    fumo["ItemStaticAddPerCfg"] = add_per
    fumo["EquipTipsEffectCfg"] = {str(pos): {"effectId": 1101 + pos} for pos in range(0, 10)}
    write("Equip/EquipPosFuMoConfig", {"EquipPosFuMoConfig": fumo})


# --------------------------------------------------------------------------------------------
# Equip/EquipPosInjectSoulCfg: the workshop's slot tempering (eleven slots, 30 levels, some asking
# a circle) and the soul injection rows

EQUIP_CUILIAN_LEVELS = 30
EQUIP_CUILIAN_STONE = 4802  # the temper stone of the item tables
EQUIP_INJECT_LEVELS = 10


# --------------------------------------------------------------------------------------------
# Equipment synthesis (Equip/EquipSynthesisConfig): seven tabs of entries with their recipes by
# profession. Tabs 1 to 4 are the synthesis window's, 5 to 7 the hallow screens'; tab 6 offers
# its entries by sex, tab 7's products carry a UI effect.

def synthesis_recipe(material, count, product, openday=1, bind=1, item_eff=None):
    row = {"openday": openday, "consume": [{"id": material, "count": count}],
           "award": {"id": product, "count": 1, "bind": bind}}
    if item_eff is not None:
        row["item_eff"] = item_eff
    return row


def synthesis_entry(type_, icon, name, by_prof, sex=None):
    row = {"type": type_, "id": icon, "name": name}
    if sex is not None:
        row["sex"] = sex
    row["synthesis"] = {str(p): recipes for p, recipes in by_prof.items()}
    return row


def every_prof(*recipes):
    return {p: list(recipes) for p in (1, 2, 3)}


def gen_equip_synthesis():
    r = synthesis_recipe
    # The circle weapons of each profession: circle c, profession j is 19000 + 10 c + j.
    circle = {j: [r(19050 + j, 3, 19060 + j), r(19060 + j, 3, 19070 + j, openday=3)] for j in (1, 2, 3)}
    equip = [
        synthesis_entry(1, 19061, "转生武器", circle),
        synthesis_entry(2, 11021, "基础武器", every_prof(r(4801, 5, 11021), r(11021, 3, 11031))),
        # numbered 5 in the third place: never offered
        synthesis_entry(5, 11031, "精钢武器", every_prof(r(11031, 3, 11041))),
        # no list for the Taoist
        synthesis_entry(4, 12021, "一转武器", {1: [r(12011, 3, 12021)], 2: [r(12011, 3, 12021)]}),
        # every recipe opens on day 5
        synthesis_entry(5, 12031, "一转精钢", every_prof(r(12021, 3, 12031, openday=5))),
    ]
    material = [
        synthesis_entry(1, 4802, "强化精华", every_prof(r(4801, 5, 4802, bind=0))),
        synthesis_entry(2, 4914, "高级洗炼石", every_prof(r(4913, 3, 4914, bind=0))),
    ]
    god = [
        synthesis_entry(1, 2410, "神兵", every_prof(r(2409, 2, 2410))),
        synthesis_entry(2, 2414, "神盾", every_prof(r(2413, 2, 2414, openday=2))),
    ]
    war = [
        synthesis_entry(1, 2418, "屠龙", every_prof(r(26196, 10, 2418))),
        synthesis_entry(2, 2535, "军令", {1: [r(2446, 3, 2535)], 3: [r(2446, 3, 2535)]}),
    ]
    god_weapon = [
        synthesis_entry(1, 2411, "神兵·三", every_prof(r(2410, 2, 2411))),
        synthesis_entry(2, 2412, "神兵·四", every_prof(r(2411, 2, 2412), r(2411, 5, 2412, openday=4))),
        synthesis_entry(4, 2412, "神兵·残", every_prof(r(2409, 5, 2411))),
    ]
    god_armour = [
        synthesis_entry(1, 2467, "神袍", every_prof(r(2421, 2, 2467)), sex=0),
        synthesis_entry(2, 2466, "神披", every_prof(r(2421, 2, 2466)), sex=1),
        synthesis_entry(3, 2467, "神袍·极", every_prof(r(2467, 3, 2466, openday=9)), sex=0),
    ]
    accessory = [
        synthesis_entry(1, 2427, "神心镜", every_prof(r(2426, 2, 2427, item_eff=7001))),
        synthesis_entry(2, 2426, "神耳坠", every_prof(r(2427, 2, 2426, item_eff=7002, openday=3))),
    ]
    write("Equip/EquipSynthesisConfig", {"EquipSynthesisConfig": [
        equip, material, god, war, god_weapon, god_armour, accessory]})


def gen_equip_pos_inject_soul():
    attrs, costs = [], []
    for slot in range(0, 11):
        kinds = EQUIP_STRONG_SLOT_ATTRS[slot]
        attrs.append([attr_list([(t, 2 * v * lv) for t, v in kinds]) for lv in range(1, EQUIP_CUILIAN_LEVELS + 1)])
        row = []
        for lv in range(1, EQUIP_CUILIAN_LEVELS + 1):
            cost = {"consume": [{"type": 0, "id": EQUIP_CUILIAN_STONE, "count": 1 + (lv - 1) // 5, "needYb": 20 + 2 * lv},
                                {"type": 3, "id": 0, "count": 3000 * lv}]}
            # From level 11 every tenth level asks a circle: 11 asks 3, 21 asks 6.
            if lv > 10 and lv % 10 == 1:
                cost["circle"] = 3 * (lv // 10)
            row.append(cost)
        costs.append(row)
    rates = [max(100 - 3 * lv, 10) for lv in range(1, EQUIP_CUILIAN_LEVELS + 1)]
    suits = [{"cuilianLv": lv, "attr": attr_list([(5, 800 * lv), (21, 10 * lv)])} for lv in (5, 10, 15, 20, 30)]
    inject_attrs, inject_costs = [], []
    for slot in range(0, 11):
        # One attack row per profession: physical (9), magic (13) and Tao (17) attack.
        inject_attrs.append([[{"type": kind, "value": 30 * lv, "job": job} for job, kind in ((1, 9), (2, 13), (3, 17))]
                             for lv in range(1, EQUIP_INJECT_LEVELS + 1)])
        inject_costs.append([[{"type": 0, "id": EQUIP_CUILIAN_STONE, "count": lv, "needYb": 30},
                              {"type": 3, "id": 0, "count": 5000 * lv}] for lv in range(1, EQUIP_INJECT_LEVELS + 1)])
    write("Equip/EquipPosInjectSoulCfg", {"EquipPosInjectSoulCfg": {
        "EquipPosCuiLianAttrCfg": attrs,
        "EquipPosCuiLianConsumes": costs,
        "EquiPosCuiLianSuitAttrCfg": suits,
        "PropList": rates,
        "openLv": 200,
        "needCircle": [1 + lv // 3 for lv in range(0, EQUIP_INJECT_LEVELS + 1)],
        "attr": inject_attrs,
        "consumes": inject_costs,
        "suitAttr": [{"strengLv": lv, "attr": attr_list([(5, 1000 * lv)])} for lv in (3, 6, 10)],
    }})


# --------------------------------------------------------------------------------------------
# Equip/RebirthEquipStrongConfig: refining the ten rebirth-equipment positions (30 levels, one
# material and bound coin per level, a success rate per level)

REBIRTH_REFINE_POSITIONS = 10
REBIRTH_REFINE_LEVELS = 30
REBIRTH_REFINE_STONE = 4803  # the strengthen crystal of the item tables
# The attribute kinds of each refine position: weapon, dress, helmet, necklace, bracelets, rings,
# girdle, shoes.
REBIRTH_REFINE_ATTRS = [[(9, 15), (11, 15)], [(5, 150), (13, 8)], [(5, 110), (15, 8)], [(9, 10), (17, 6)],
                        [(9, 9), (11, 9)], [(9, 9), (11, 9)], [(13, 9), (15, 9)], [(13, 9), (15, 9)],
                        [(5, 100), (17, 5)], [(5, 90), (19, 5)]]


def gen_rebirth_equip_strong():
    attrs = [[attr_list([(t, v * lv) for t, v in REBIRTH_REFINE_ATTRS[p]]) for lv in range(1, REBIRTH_REFINE_LEVELS + 1)]
             for p in range(REBIRTH_REFINE_POSITIONS)]
    costs = [[[{"type": 0, "id": REBIRTH_REFINE_STONE, "count": 1 + (lv - 1) // 5, "needYb": 30 + 3 * lv},
               {"type": 3, "id": 0, "count": 5000 * lv}] for lv in range(1, REBIRTH_REFINE_LEVELS + 1)]
             for _ in range(REBIRTH_REFINE_POSITIONS)]
    write("Equip/RebirthEquipStrongConfig", {"RebirthEquipStrongConfig": {
        "PropList": [max(100 - 3 * lv, 10) for lv in range(0, REBIRTH_REFINE_LEVELS)],
        "EquipPosStrongAttrCfg": attrs,
        "EquipPosStrongConsumes": costs,
    }})


# --------------------------------------------------------------------------------------------
# The workshop's compose counts: equipment compose suits by profession, advance suits by
# profession and sex, material, soul-vessel and gem compose suits, and the reincarnation
# compose and advance suits (Equip/EquipComposeCountConfig: seven globals)

def gen_workshop_compose():
    def suit(title, recipes):
        return {"titleName": title, "items": recipes}

    def prod(id_):
        return [item(id_, 1)]

    equip_suits = []
    for prof in (1, 2, 3):
        base = 11010 + 10 * prof  # a tier of base equipment per profession
        equip_suits.append({"items": [{"items": [
            suit("装备合成", [
                {"job": prof, "itemLvl": [1, 1050, 3], "awards": prod(base + 1)},
                {"equipIdList": [11011, 11012, 11013], "needEquipCount": 2, "awards": prod(base + 2)},
                {"itemLvl": [1001, 2050, 2], "awards": prod(base + 3)},
            ]),
            suit("轮回合成", [{"job": prof, "equipIdList": [2457, 2458], "needEquipCount": 1, "awards": prod(2641)}]),
        ]}]})

    def advance(prof, sex):
        return [
            suit("进阶", [{"consume": [item(4801, 5 + prof), item(4802, 2 + sex)], "awards": prod(2642)},
                         {"job": prof, "consume": [item(4803, 3)], "awards": prod(2643)}]),
            # Shown without a red dot: its second recipe is marked so.
            suit("进阶(无提醒)", [{"consume": [item(4801, 1)], "awards": prod(2644)},
                               {"consume": [item(4802, 1)], "remind": 0, "awards": prod(2645)}]),
        ]

    def sheng(prof, sex):
        return [suit("圣装进阶", [{"consume": [item(4803, 2 + prof), res(4, 10000 * (1 + sex))], "awards": prod(2645)}])]

    materials = [suit("材料合成", [{"consume": [item(4801, 10)], "awards": prod(4802)},
                                  {"consume": [item(4802, 10)], "awards": prod(4803)}])]
    vessels = [suit("魂器合成", [{"consume": [item(604, 20), res(4, 50000)], "awards": prod(4803)}])]
    diamonds = [suit("宝石合成", [{"consume": [item(4240 + k, 3)], "awards": prod(4241 + k)} for k in range(4)])]

    def cost(id_, count, **kw):
        return dict(type=0, id=id_, count=count, **kw)

    composite = [
        {"operatorType": 1, "items": [
            {"consumes": [[cost(4803, 5)]], "needEquipCircle": 1, "needEquipType": 57},
            # By sex: entry 1 for sex 0, entry 2 for sex 1.
            {"consumes": [[cost(4803, 6)], [cost(4803, 7)]], "isSex": True,
             "needEquipCircle": 2, "needEquipType": 58},
        ]},
        {"operatorType": 1, "items": [
            {"consumes": [[cost(4803, 8)]], "needEquipCircle": 2, "needEquipType": 64},
        ]},
    ]
    advanced = [
        {"operatorType": 2, "items": [
            # By profession.
            {"consumes": {str(p): [[cost(4803, 10), cost(2641, 1, bind=0)]] for p in (1, 2, 3)}},
            {"consumes": {str(p): [[cost(4803, 12), cost(2642, 1, bind=0)], [cost(4803, 12), cost(2643, 1, bind=0)]]
                          for p in (1, 2)}, "isSex": True},
        ]},
    ]
    write("Equip/EquipComposeCountConfig", {
        "EquipCompositeNew": equip_suits,
        "EquipAdvanceClg": [[advance(p, s) for s in (0, 1)] for p in (1, 2, 3)],
        "EquipAdvanceShengClg": [[sheng(p, s) for s in (0, 1)] for p in (1, 2, 3)],
        "MaterialsCompositeCfg": materials,
        "SoulVesselCompositeCfg": vessels,
        "DiamondCompoundCfg": diamonds,
        "ReincarnationEquipConfig": {
            "Composite": composite,
            "Advanced": advanced,
            "NoCanComposeID": [2464],
            "EquipMinCircle": 1,
        },
    })


# --------------------------------------------------------------------------------------------
# Equip/DiamondConfig: gem inlay. Eight kinds, each of its own hole; six kinds of five levels
# (4240 ..) and two of eight (7674 ..); the upgrade rows; the hole and position openings; the
# chain rows per position and the whole-body suit rows.

# The kinds' attribute types in hole order 1 .. 8 (our numbers; WraithstoneData has the same).
GEM_KIND_ATTRS = [161, 162, 163, 164, 165, 166, 167, 168]
GEM_NAMES = ["防御", "物防", "魔防", "暴击", "韧性", "生命", "神威", "魔能"]


def gem_kinds():
    """(hole, first id, levels) of the eight kinds."""
    kinds = [(k + 1, 4240 + 5 * k, 5) for k in range(6)]
    return kinds + [(7, 7674, 8), (8, 7682, 8)]


def gem_conds(hole, lv):
    # Higher gems of the six kinds need a level or a circle; the two late kinds need a flight.
    if hole <= 6 and lv >= 4:
        return [{"cond": 1, "value": 60 + 10 * (lv - 4)}, {"cond": 7, "value": lv - 3}]
    if hole > 6 and lv >= 5:
        return [{"cond": 12, "value": lv - 4}]
    return None


GEM_UPGRADE_MATERIAL = 604  # the black iron of the item tables


def gen_diamond():
    gems, upgrades = {}, {}
    for hole, first, levels in gem_kinds():
        for lv in range(1, levels + 1):
            id_ = first + lv - 1
            gems[str(id_)] = {"level": lv, "staitcAttrs": attr_list([(GEM_KIND_ATTRS[hole - 1], 20 * lv)])}
            if lv == levels:
                continue  # a top gem has no upgrade
            consume = [{"id": id_, "count": 2, "needYb": 20 * lv}]
            if hole > 6:
                consume.append({"id": GEM_UPGRADE_MATERIAL, "count": 3 * lv, "needYb": 10})
            upgrades[str(id_)] = {"consume": consume, "canUseYB": hole <= 6}
    chain = [{"level": lv, "count": c} for lv, c in ((3, 200), (5, 400), (7, 700), (10, 1000), (13, 1500))]
    write("Equip/DiamondConfig", {
        "DiamondConfig": {
            # positions 1 .. 11; the two last open from tower floors 20 and 40
            "openHoleConds": [{"towerFloor": 20 if p == 10 else 40 if p == 11 else 0} for p in range(1, 12)],
            "openShenWeiStone": 20,
            "openMoNengStone": 30,
            "NewderiveConfig": [chain for _ in range(1, 12)],
            "deriveConfig": [{"level": lv, "count": c} for lv, c in ((2, 8), (3, 16), (4, 32), (5, 48))],
        },
        "DaimondList": gems,
        "DiamondUpgradeCfg": upgrades,
    })


# --------------------------------------------------------------------------------------------
# Equip/EquipInlayConfig: the stone panel's stones by kind and index. Kind 1 holds the three
# professions' blocks of 15 (4401 .. 4445); kinds 2 to 5 three stones each (the item tables'
# stone rows). Equip/SoulVesselConfig: the spirits of the eight fly-heaven positions, three
# levels each; level L's spirit item is 4300 + 10 p + L, asks a fly-heaven level of L and
# writes spirit level L.

def gen_stones():
    kinds = [list(range(4401, 4446))] + [[4451 + 50 * (k - 1) + i for i in range(3)] for k in range(1, 5)]
    write("Equip/EquipInlayConfig", {"EquipInlayCfg": kinds})
    tab = [[{"itemId": 4300 + 10 * p + lv, "flyLevel": lv, "index": lv} for lv in range(1, 4)] for p in range(1, 9)]
    write("Equip/SoulVesselConfig", {"SoulVesselConfig": {"ItemTab": tab}})


# --------------------------------------------------------------------------------------------
# misc: the boss labels of the scene map

def map_label(key, boss, x, y, **kw):
    return dict(name=lang_key("SceneName", "a" + key), size=12, color="FF0000", filterColor="000000",
                BossId=boss, x=x, y=y, **kw)


def gen_map_labels():
    entries = [
        (6, [map_label("00101", 75, 21, 30)]),
        (9, [map_label("00102", 76, 24, 37)]),
        (12, [map_label("00103", 77, 32, 39)]),
        (15, [map_label("00104", 78, 18, 39)]),
        (18, [map_label("00105", 79, 18, 27)]),
        (21, [map_label("00106", 80, 12, 27)]),
        (24, [map_label("00107", 81, 22, 31)]),
        (25, [map_label("00178", 85, 22, 117), map_label("00339", 891, 28, 56, monster="zhu_xian")]),
        (26, [map_label("00179", 86, 26, 105), map_label("00340", 892, 23, 59, monster="zhu_xian")]),
        (27, [map_label("00108", 82, 44, 62), map_label("00341", 893, 66, 87, monster="zhu_xian")]),
        # A boss that only appears in the first week after the opening.
        (28, [map_label("00109", 83, 30, 40, limitDay=[3, 7])]),
    ]
    write("misc/MapLabels", {"MapLabels": [{"sceneId": s, "labels": labels} for s, labels in entries]})


# --------------------------------------------------------------------------------------------
# pet: the fighting pet's three stages

def gen_pet_active():
    kinds = [9, 11, 13, 15, 17, 19, 21, 23, 25, 27]
    stages = [
        (0, "(1级)天武战士", [600, 1500, 600, 1500, 600, 1500, 450, 750, 450, 750], [11, 1, 4, 0, 0]),
        (3888, "(4级)圣武武士", [880, 2200, 880, 2200, 880, 2200, 660, 1100, 660, 1100], [21, 1, 5, 0, 4]),
        (9888, "(7级)真武战将", [1280, 3200, 1280, 3200, 1280, 3200, 960, 1600, 960, 1600], [27, 1, 6, 0, 5]),
    ]
    write("pet/PetActiveCfg", {"PetActiveCfg": [
        {"needYB": yb, "name": name, "property": attr_list(zip(kinds, values)), "appearance": look}
        for yb, name, values, look in stages]})


# --------------------------------------------------------------------------------------------
# rank/headTitle: one returned module per head title

HEAD_TITLES = [
    (0, "排行榜{color;FF00c0ff;(等级榜)}中最高等级的道士", [(9, 1), (11, 1), (13, 1), (15, 1), (17, 1), (19, 1)]),
    (1, "排行榜{color;FF00c0ff;(战神榜)}中最高等级的战士", [(9, 68), (11, 288)]),
    (2, "排行榜{color;FF00c0ff;(法神榜)}中最高等级的法师", [(13, 68), (15, 288)]),
    (3, "排行榜{color;FF00c0ff;(道尊榜)}中最高等级的道士", [(17, 68), (19, 288)]),
    (4, "排行榜{color;FF00c0ff;(战力榜)}中排行第一", [(9, 88), (11, 388), (13, 88), (15, 388), (17, 88), (19, 388)]),
    (9, "阵营战{color;FF00c0ff;(活动)}中累计击杀达到{color;FF00c0ff;$value$}人",
     [(9, 88), (11, 388), (13, 88), (15, 388), (17, 88), (19, 388)]),
    (26, "武林争霸{color;FF00c0ff;(活动)}中胜利的玩家", [(9, 88), (11, 388), (13, 88), (15, 388), (17, 88), (19, 388)]),
    (29, "王城大战{color;FF00c0ff;(活动)}中胜利的行会成员", [(9, 88), (11, 188), (13, 88), (15, 188), (17, 88), (19, 188)]),
    (30, "王城大战{color;FF00c0ff;(活动)}中胜利的行会会长", [(9, 188), (11, 588), (13, 188), (15, 588), (17, 188), (19, 588)]),
]


def gen_head_titles():
    for title, desc, attrs in HEAD_TITLES:
        counted = title == 9
        write("rank/headTitle/headTitle%d" % title, [{
            "titleType": 1 if counted else 0, "titleId": title, "rankId": 0, "minRank": 0, "maxRank": 0,
            "desc": desc, "paramType": 4 if counted else 0, "param1": 1000 if counted else 0, "param2": 0,
            "staitcAttrs": attr_list(attrs)}])


# --------------------------------------------------------------------------------------------
# vehicle: the teleport NPC's destinations, the main task's scenes, the NPC dungeons

MAIN_TASK_SCENE_IDS = [
    470, 444, 445, 361, 362, 311, 343, 368, 369, 370, 316, 371, 372, 373, 374, 346, 375, 376, 377, 449, 424, 410,
    414, 447, 448, 446, 428, 429, 430, 420, 363, 344, 365, 366, 421, 431, 432, 433, 425, 411, 415, 426, 412, 416,
    427, 413, 417, 434, 435, 436, 437, 438, 422, 423, 439, 440, 441, 442, 443, 478, 2, 2, 537, 538, 539, 540, 541,
    543, 544, 545, 546, 547, 548, 549, 550, 551, 552,
]

CIRCLE_NUMERALS = ["", "一", "二", "三", "四", "五", "六", "七", "八", "九", "十"]


def gen_npc_teleport():
    def dest(place, level, circle, sid, x, y, guild=False):
        need = "帮会" if guild else "%s转" % CIRCLE_NUMERALS[circle] if circle else "%d级" % level
        return {"level": level, "circle": circle, "title": "%s(%s)" % (place, need), "dest": {"sid": sid, "x": x, "y": y}}

    cities = [dest("青石原野", 1, 0, 1, 53, 28), dest("龙城", 10, 0, 2, 63, 78), dest("苍云城", 40, 0, 3, 136, 130),
              dest("天城", 1, 0, 30, 90, 22, guild=True)]
    hunting = [dest("荒石岭", 40, 0, 10, 40, 64), dest("风啸谷", 50, 0, 13, 36, 54), dest("赤焰山", 60, 0, 16, 37, 30),
               dest("寒冰窟", 70, 0, 19, 18, 24), dest("黑木林", 1, 1, 22, 36, 27), dest("沉沙地", 1, 2, 25, 20, 49),
               dest("雾隐泽", 1, 4, 28, 33, 106), dest("落日平原", 1, 6, 147, 83, 103), dest("苍狼原", 1, 8, 148, 58, 32),
               dest("碧波湖", 1, 8, 149, 13, 106), dest("太虚幻境", 1, 9, 163, 53, 53), dest("九幽幻境", 1, 10, 164, 22, 133)]
    write("vehicle/NpcTeleportConfig", {
        "NpcTeleportConfig": [{"scenes": cities}, {"scenes": hunting}],
        "MainTaskSceneIds": MAIN_TASK_SCENE_IDS,
        "NpcTeleSceneIdList": {"7": 107, "11": 108, "126": 109},
    })


# --------------------------------------------------------------------------------------------
# TreasureMap and AdvanceMonsterEquip (the HUD's treasure-map counts and the card books' bosses)

def gen_advance_monster_equip():
    # (monster id, name, reward item of the first profession; the other two follow it)
    bosses = [(1201, "魔化牛魔王", 46001), (1202, "赤月恶魔", 46011), (1203, "骷髅教主", 46021)]
    rows = []
    for mid, name, first in bosses:
        rows.append({"id": mid, "name": name,
                     "awards": [[item(first + prof, 1)] for prof in range(3)]})
    write("AdvanceMonsterEquip/AdvanceMonsterEquipCfg", {"AdvanceMonsterEquipCfg": rows})


# BossManual (the boss card manual): three groups of three slots, one boss of
# AdvanceMonsterEquipCfg per slot, each slot taking a card of four qualities (blue to red) whose
# ids come from BOSS_CARD_FIRST (tools/gen_tables/item_tables.py writes the cards).
BOSS_CARD_FIRST = 9500
BOSS_CARD_QUALITIES = (2, 3, 4, 5)
BOSS_CARD_BOSSES = (1201, 1202, 1203)
# Where a group's locked cards are obtained: the view ids the boss controller registers for its
# window's world, wild and personal boss tabs (BossCtrl's constructor).
BOSS_CARD_OPEN_IDS = (520, 521, 522)


def boss_card_id(group, index, quality):
    return BOSS_CARD_FIRST + (group - 1) * 100 + index * 10 + quality


# Medal/MedalBookConfig: a module of ours for the medal book. Page 1 holds six medals: medal 1
# costs n medal essences (MEDAL_ITEM) for level n, medal 2 1000 n coin, medal 3's first level
# costs nothing (a cost of count 0) and its next two 2 essences each, medals 4 to 6 a few
# essences a level. Page 2 holds two small medals. Level n of medal m gives life 300 n m and
# attack 20 n m.
MEDAL_ITEM = 520
MEDAL_COIN = 4  # the award type of coin


def gen_medal_book():
    def row(m, n, cost):
        return {"consume": [cost], "attr": attr_list([(5, 300 * n * m), (9, 20 * n * m)])}

    def item(count):
        return {"type": 0, "id": MEDAL_ITEM, "count": count}

    page1 = [
        [row(1, n, item(n)) for n in range(1, 6)],
        [row(2, n, {"type": MEDAL_COIN, "id": 0, "count": 1000 * n}) for n in range(1, 6)],
        [row(3, 1, item(0))] + [row(3, n, item(2)) for n in (2, 3)],
        [row(4, n, item(3)) for n in range(1, 4)],
        [row(5, n, item(n)) for n in range(1, 11)],
        [row(6, n, item(5)) for n in range(1, 3)],
    ]
    page2 = [[row(m, n, item(1)) for n in (1, 2)] for m in (1, 2)]
    write("Medal/MedalBookConfig", {"MedalBookConfig": {"maxPage": 2, "page1": page1, "page2": page2}})


def gen_boss_manual():
    slots = []
    for g in range(1, 4):
        for i in range(1, 4):
            ids = [boss_card_id(g, i, q) for q in BOSS_CARD_QUALITIES]
            slots.append({"Group": g, "index": i, "ActiveId": ids, "itemId": ids[0],
                          "bossId": BOSS_CARD_BOSSES[i - 1], "openId": BOSS_CARD_OPEN_IDS[g - 1], "selectIndex": i})
    max_level = {str(q): 10 * (q + 1) for q in range(6)}
    level_attr = {str(g): {str(lv): {"needExp": 50 * lv,
                                     "Attr": [{"type": 5, "value": 100 * lv * g}, {"type": 9, "value": 10 * lv * g},
                                              {"type": 21, "value": 8 * lv * g}]}
                           for lv in range(1, 61)} for g in range(1, 4)}
    change_exp = {str(g): {str(q): 50 * 2 ** (q - 2) for q in BOSS_CARD_QUALITIES} for g in range(1, 4)}
    total_level = {str(g): [{"needLevel": need, "Attr": [{"type": 5, "value": 50 * need * g}]} for need in (10, 20, 30)]
                   for g in range(1, 4)}
    quality_total = {str(g): [{"cond": [{"value": q, "count": c}], "Attr": [{"type": 9, "value": 40 * q * c * g}]}
                              for q, c in ((3, 2), (4, 3), (5, 3))] for g in range(1, 4)}
    write("BossManual/BossManualCfg", {"BossManualCfg": {
        "EveryDayExp": 2000, "ManualList": slots, "MaxLevel": max_level, "LevelStarAttr": level_attr,
        "ChangeExp": change_exp, "TotalLevelAttr": total_level, "QualityTotalAttr": quality_total}})



# The boss kinds: each kind's table, the boss areas with their entry conditions, and the
# devserver's boss list (tools/devserver/boss_list.inc) written from the same rows, so the two
# never disagree. BOSS_MONSTERS names every boss these rows hold (StdMonster is written from it).
BOSS_MONSTERS = {}

# The cross-server kinds (crossBossType) and the boss list's kind numbers.
CROSS_DAQIAN, CROSS_MOHUA, CROSS_XIANJIN, CROSS_YUELING, CROSS_MYTH, CROSS_SHENXIAO = 1, 2, 3, 4, 5, 6
BOSS_KINDS = ["wild", "personal", "wing", "world", "shanhai", "shenshou", "treasure", "qunxiong", "xianyu",
              "cross", "history", "zhuansheng"]

# The challenge items of the boss tables (rows of the shipped item table).
WORLD_BOSS_ITEM, SHENSHOU_ITEM, ZHUANSHENG_ITEM = 23, 24, 672
QUNXIONG_ITEM, XIANYU_ITEM = 301, 303
DIG_MAP_ITEM, DIG_MAP_ITEM2 = 308, 310

WILD_GROUPS = [[250, 251], [252, 253, 254], [255, 256, 257, 258]]
SHANHAI_GROUPS = [(621, [260, 261], 60), (622, [262, 263], 80)]
PERSONAL_BOSSES = [  # (type, boss, dungeon, limitId, enterPoint)
    (0, 601, 31, 0, 0), (0, 602, 32, 0, 0), (0, 603, 33, 2, 0), (1, 611, 34, 0, 0), (1, 612, 35, 0, 1200)]
# QunXiong types 1-4 and XianYu types 5-7, two bosses a type, one dungeon each.
QUNXIONG_BOSSES = [(t, k, 700 + 10 * t + k, 4 + 2 * (t - 1) + k) for t in range(1, 8) for k in (1, 2)]
FIRST_KILL_BOSSES = [(601, 1, 3), (602, 1, 3), (711, 1, 2)]  # (monster, scene, places)
FIRST_DROP_ITEMS = [(46001, 3), (46002, 2), (46003, 1)]  # (item, places)
HISTORY_BOSSES = [(1, 801, 390), (1, 802, 391), (2, 811, 392)]
ZS_LAYER_ROWS = 4   # rebirth boss rows on each temple floor
ZS_LEVELS = [0, 1, 2, 3, 4, 5]  # the rebirth level each floor asks
TREASURE_CALL_BOSS = 831


def cross_boss_rows():
    """(kind, boss, scene, page, countryType, dungeon, extra) of every cross-server boss."""
    rows = [(CROSS_DAQIAN, 200, 378, 1, 1, 73, {}), (CROSS_DAQIAN, 210, 378, 1, 1, 73, {}),
            (CROSS_DAQIAN, 220, 379, 2, 2, 73, {}), (CROSS_DAQIAN, 230, 380, 3, 3, 73, {"dayCount": -1})]
    # MoHua: a normal and a master group of eight bosses each; one boss takes items on entry,
    # one asks for an item held.
    for g, scene in enumerate((381, 382)):
        for k in range(8):
            extra = {}
            if g == 0 and k == 6:
                extra["enterConsume"] = [{"id": SHENSHOU_ITEM, "count": 2}]
            if g == 0 and k == 7:
                extra["enterHasItemId"] = WORLD_BOSS_ITEM
            rows.append((CROSS_MOHUA, 241 + 10 * g + k, scene, g + 1, 1, 74, extra))
    rows += [(CROSS_XIANJIN, 261, 383, 1, 1, 75, {}), (CROSS_XIANJIN, 262, 383, 2, 1, 75, {})]
    for g, scene in enumerate((384, 385, 386)):
        for k in range(3):
            rows.append((CROSS_YUELING, 271 + 3 * g + k, scene, g + 1, 1, 76, {"limitId": 1} if g == 2 else {}))
    for season, scene in ((1, 387), (2, 387)):
        for k in range(2):
            rows.append((CROSS_MYTH, 281 + 2 * (season - 1) + k, scene, 1, season, 77, {}))
    for g, scene in enumerate((388, 389)):
        for k in range(3):
            rows.append((CROSS_SHENXIAO, 291 + 3 * g + k, scene, g + 1, 1, 78, {}))
    return rows


def boss_award(i):
    return [item(46001 + i % 10, 1, bind=1), res(4, 20000 * (1 + i % 5))]


# The demon-boss instance's layer scenes, in layer order.
DEMON_BOSS_LAYERS = (410, 411, 412, 413)
# the ranks each award row of the demon-boss instance covers
DEMON_BOSS_BANDS = ((1, 1), (2, 2), (3, 3), (4, 10))


def boss_areas():
    """The boss areas of TeleportSceneConfig: scene -> enterCond. Together they use every key."""
    a = {}
    lv = [40, 55, 70]
    for g, scenes in enumerate(WILD_GROUPS):
        for k, scene in enumerate(scenes):
            cond = {"levelLimit": lv[g] + 5 * k}
            if k == 1:
                cond["vipLevel"] = g + 1
            if k == 2:
                cond["totalEquipStar"] = 10 * g
            if k == 3:
                cond["maxLevelLimit"] = 200
            a[scene] = cond
    a[35] = {"levelLimit": 50}
    a[143] = {"levelLimit": 60, "officialPostLv": 2}
    a[144] = {"levelLimit": 65, "wingLevel": 11}
    a[146] = {"levelLimit": 70, "dayChargeRmb": 6, "openServerDay": 3}
    a[100] = {"levelLimit": 60}
    a[101] = {"levelLimit": 70, "sBHSuitLv": 2}
    a[102] = {"levelLimit": 80, "sXWSuitLv": 2}
    a[378] = {"levelLimit": 70, "tcOtherPoint": 100}
    a[379] = {"levelLimit": 75, "tcWuPoint": 100, "tcShuPoint": 100, "tcWeiPoint": 100}
    a[381] = {"levelLimit": 80, "shEquipPoint": 300}
    # the demon-boss layers: the first open to every server's heroes, then one per country
    for scene, cond in zip(DEMON_BOSS_LAYERS, ({"openServerDay": 3, "tcOtherPoint": 200}, {"tcWuPoint": 300},
                                               {"tcShuPoint": 400}, {"tcWeiPoint": 500})):
        a[scene] = cond
    for g, scene in enumerate((384, 385, 386)):
        a[scene] = {"ymTowerFloor": 10 * g}
    a[388] = {"freeSVip": 0}
    a[389] = {"freeSVip": 2, "openday": 5, "levelLimit": 90}
    for scene, zs_lv in zip(TEMPLE_FLOORS, ZS_LEVELS):
        a[scene] = {"zhuanShengLv": zs_lv}
    return a


def gen_boss_scenes():
    named = BOSS_MONSTERS
    dev = []  # (kind, list position, monster, scene, dungeon)
    world = [(140, 35), (150, 143), (160, 144), (170, 146)]
    write("boss/NewWorldBossCfg", {"NewWorldBossCfg": {
        "bossList": [{"bossId": b, "sceneId": s, "showKillAwards": [item(46001 + i, 1, bind=1), res(4, 50000 * (i + 1))],
                      "showTakeAwards": [res(4, 10000 * (i + 1))]} for i, (b, s) in enumerate(world)],
        "buyItemId": WORLD_BOSS_ITEM, "recoverCount": 3,
        "awardLib": [{"awards": boss_award(i)} for i in range(4)], "enterCircleBossScene": [565]}})
    for i, (b, s) in enumerate(world):
        named[b] = ["世界首领·炎魔", "世界首领·冰魔", "世界首领·雷魔", "世界首领·暗魔"][i]
        dev.append(("world", i + 1, b, s, 0))
    # Each valley is an area with its boss kinds in order; bossIdCfg says where each stands and
    # what it shows as its reward.
    areas = [(100, [301, 302, 303]), (101, [311, 312, 313]), (102, [321, 322])]
    write("boss/GodBeastBossConfig", {"GodBeastBossConfig": {
        "sceneList": [{"sceneId": s, "bossIds": ids} for s, ids in areas],
        "bossIdCfg": {str(b): {"findPos": [20 + 8 * k, 30 + 6 * k], "showAwards": [item(46011 + k, 1), res(5, 100 * (k + 1))],
                               "bossId": b, "level": 2 * k + a, "skillId": 101 + k}
                      for a, (_, ids) in enumerate(areas) for k, b in enumerate(ids)},
        "awardLib": [{"awards": boss_award(i)} for i in range(3)], "dayKillCount": 5, "buyItemId": SHENSHOU_ITEM}})
    for a, (s, ids) in enumerate(areas):
        for b in ids:
            named[b] = "兽王%d" % b
            dev.append(("shenshou", a + 1, b, s, 0))
    treasure = [(180, 192, 20), (190, 239, 1500)]
    write("boss/XunBaoBossConfig", {"XunBaoBossConfig": {"bossList": [
        {"bossId": b, "bossSceneId": s, "award": boss_award(i), "xunBaoLimit": lim, "dropRate": ["30%", "10%"][i],
         **({"fubenID": 33} if b == 180 else {})}
        for i, (b, s, lim) in enumerate(treasure)]}})
    for i, (b, s, _) in enumerate(treasure):
        named[b] = ["寻宝首领·金甲", "寻宝首领·银甲"][i]
        dev.append(("treasure", i + 1, b, s, 0))
    cross = []
    for i, (kind, b, s, page, country, fb, extra) in enumerate(cross_boss_rows()):
        pos = {200: [40, 52], 210: [66, 30], 220: [38, 44], 230: [52, 60]}.get(b, [30 + 4 * (i % 8), 30 + 3 * (i % 6)])
        row = {"bossId": b, "sceneId": s, "pos": pos, "crossBossType": kind,
               "page": page, "countryType": country, "fubenID": fb, "limitId": extra.get("limitId", 0),
               "shwoAwards": boss_award(i), "enterConsume": extra.get("enterConsume", []),
               "enterHasItemId": extra.get("enterHasItemId", 0), "dayCount": extra.get("dayCount", 3),
               "buyAwards": [res(10, 50)], "isCrossBoss": 1 if kind in (CROSS_DAQIAN, CROSS_MOHUA) else 0}
        cross.append(row)
        named.setdefault(b, "跨服首领%d" % b)
        dev.append(("cross", i + 1, b, s, fb))
    for b, n in ((200, "秘窟首领·一"), (210, "秘窟首领·二"), (220, "秘窟首领·三"), (230, "秘窟首领·四")):
        named[b] = n
    write("crossboss/CrossBossConfig", {"CrossBossConfig": {"BossList": cross}})

    write("boss/WildBossConfig", {"WildBossConfig": {"bossList": [
        {"sceneIds": scenes, "showAwards": [item(46001 + k, 1) for k in range(7 if g == 1 else 4)]}
        for g, scenes in enumerate(WILD_GROUPS)]}})
    for g, scenes in enumerate(WILD_GROUPS):
        for k, scene in enumerate(scenes):
            dev.append(("wild", g + 1, 0, scene, 0))
    write("boss/PersonBossConfig", {"PersonBossConfig": {
        "bossList": [{"personBossType": t, "bossId": b, "fubenID": fb, "limitId": lim, "enterPoint": ep,
                      "award": boss_award(i), "bossSceneId": 8 + i, "combat": 100000 * (i + 1)}
                     for i, (t, b, fb, lim, ep) in enumerate(PERSONAL_BOSSES)],
        "dayEnterCount": 3, "SpeDayKillCount": [5]}})
    for i, (t, b, fb, _, _) in enumerate(PERSONAL_BOSSES):
        named[b] = ("个人首领%d" if t == 0 else "羽翼首领%d") % b
        dev.append(("personal" if t == 0 else "wing", i + 1, b, 8 + i, fb))
    write("boss/ShanhaiBossConfig", {"ShanhaiBossConfig": {
        "bossList": [{"bossId": b, "sceneIds": scenes, "showAwards": boss_award(i), "needLevel": lv}
                     for i, (b, scenes, lv) in enumerate(SHANHAI_GROUPS)],
        "dayKillCount": 5, "recoverCount": 2, "bossReHpTime": 90}})
    for i, (b, scenes, _) in enumerate(SHANHAI_GROUPS):
        named[b] = "山海首领%d" % b
        for scene in scenes:
            dev.append(("shanhai", i + 1, b, scene, 0))
    write("boss/QunXiongBossConfig", {"QunXiongBossConfig": {
        "bossList": [{"bossType": t, "index": k, "bossId": b, "fubenID": fb, "qunXiongScore": {"value": 1000 * t + 500 * k},
                      "award": boss_award(b)} for t, k, b, fb in QUNXIONG_BOSSES],
        "dayEnterCount": [2, 2, 2, 2, 3, 4, 5],
        "buyItemId": [QUNXIONG_ITEM] * 4 + [XIANYU_ITEM] * 3}})
    for t, k, b, fb in QUNXIONG_BOSSES:
        named[b] = ("群雄首领%d" if t <= 4 else "仙域首领%d") % b
        dev.append(("qunxiong" if t <= 4 else "xianyu", k, b, 0, fb))
    # The first-kill list: two personal bosses and a QunXiong boss; the first-drop list: three
    # boss drops, the last with a single place.
    write("boss/BossFirstKillConfig", {"BossFirstKillConfig": {
        "BossInfo": {str(b): {"index": i + 1, "sceneid": scene, "MaxCount": places, "Award": boss_award(b)}
                     for i, (b, scene, places) in enumerate(FIRST_KILL_BOSSES)},
        "FirstDrop": {str(it): {"index": i + 1, "MaxCount": places, "Award": boss_award(it)}
                      for i, (it, places) in enumerate(FIRST_DROP_ITEMS)}}})
    write("boss/HistoryBossConfig", {"HistoryBossConfig": {"bossList": [
        {"bossType": t, "bossId": b, "sceneId": s, "showAwards": boss_award(b)} for t, b, s in HISTORY_BOSSES]}})
    for i, (t, b, s) in enumerate(HISTORY_BOSSES):
        named[b] = "远古首领%d" % b
        dev.append(("history", i + 1, b, s, 0))
    # Four rebirth-boss rows on each temple floor, each boss inside its floor's map.
    zs = []
    for f, scene in enumerate(TEMPLE_FLOORS):
        for k in range(ZS_LAYER_ROWS):
            zs.append({"bossId": 501 + ZS_LAYER_ROWS * f + k, "sceneId": scene, "bossPosX": 20 + 10 * k,
                       "bossPosY": 24 + 6 * k, "showAwards": boss_award(f + k)})
    write("boss/ZhuanShengBossConfig", {"ZhuanShengBossConfig": {
        "bossList": zs, "mainTaskScene": TEMPLE_FLOORS[0], "mainTaskFuben": ZS_MAIN_TASK_FUBEN,
        "dayKillCount": 3, "buyItemId": ZHUANSHENG_ITEM}})
    for i, r in enumerate(zs):
        named[r["bossId"]] = "转生首领%d" % r["bossId"]
        dev.append(("zhuansheng", i + 1, r["bossId"], r["sceneId"], 0))
    # The bounty: group 1 hunts two bosses of the first scene, group 2 the first two world
    # bosses, the later groups two rebirth bosses each. Every group gives coin to everyone, an
    # item kept bound, and one item for each profession.
    bounty = [[(641, 1), (642, 1)], [(b, s) for b, s in world[:2]]]
    bounty += [[(zs[2 * g]["bossId"], zs[2 * g]["sceneId"]), (zs[2 * g + 1]["bossId"], zs[2 * g + 1]["sceneId"])]
               for g in range(len(zs) // 2 - 1)]
    named[641], named[642] = "悬赏首领·赤炎", "悬赏首领·玄冰"
    write("boss/BossRewardConfig", {"BossRewardConfig": {"bossList": [
        {"awards": [res(4, 20000 * (g + 1), job=0), item(46001 + g % 10, 1, bind=1)] +
                   [item(46004 + job, 1, bind=1, job=job) for job in (1, 2, 3)],
         "bossInfo": [{"bossId": b, "sceneId": s} for b, s in bosses]}
        for g, bosses in enumerate(bounty)]}})
    write("misc/TeleportSceneConfig", {"TeleportSceneConfig": {"sceneList": [
        {"sceneId": scene, "enterCond": cond} for scene, cond in sorted(boss_areas().items())]}})
    named[TREASURE_CALL_BOSS] = "藏宝首领"
    write("misc/GlobalConfig", {"GlobalConfig": {
        "ReliveLimitSceneList": {"188": True}, "nMailMaxCount": 100,
        "ShenHuaBossBreakDunCfg": [{"id": 281, "breakPoint": 3000}, {"id": 283, "breakPoint": 5000}],
        "MonsterIdToReboundDamageBuff": [{"id": 711, "tcHtSuitLv": 2}, {"id": 722, "tcHtSuitLv": 4}],
        "Cross1v1ContiueTime": CROSS_1V1_FIGHT, "Cross3v3ContiueTime": 300}})
    write_dev_boss_list(dev)


def write_dev_boss_list(rows):
    lines = ["// Written by tools/gen_server_tables/gen_server_tables.py from the boss tables; do not edit.",
             "// {kind, list position, monster id (0: an area), scene id (0: the dungeon's), dungeon id (0: none)}"]
    for kind, pos, mon, scene, fb in rows:
        lines.append('{"%s", %d, %d, %d, %d},' % (kind, pos, mon, scene, fb))
    path = os.path.join(ROOT, "tools/devserver/boss_list.inc")
    write_or_check(path, "\n".join(lines) + "\n", CHECK_ONLY, STALE, "../../../../tools/devserver/boss_list")

# --------------------------------------------------------------------------------------------
# FuBen: the dungeons and the tables of the dungeon layer. The devserver's dungeon list is
# written from the same rows (tools/devserver/dungeon_list.inc), so the two never disagree.

# The rebirth temple's floors, first to sixth (the hall 565 stands above them).
TEMPLE_FLOORS = [60, 52, 53, 54, 55, 56]

# FubenType of a dungeon row (fbType; 0 a dungeon of no kind).
FB_MAIN, FB_MATERIAL, FB_PERSONAL_BOSS, FB_GUILD, FB_STRENGTH, FB_TAFANG = 1, 2, 3, 4, 5, 6

GUILD_BOSS_FUBEN = 80        # the guild activity boss
GUILD_ACTIVITY_SCENE = 175   # the guild boss's and the pao-dian period's scene
GUILD_BOSS_MONSTER = 2101     # the guild boss itself
GUILD_FORB_MONSTER = 2102     # the forbidden area's boss, on its first floor
ZS_MAIN_TASK_FUBEN = 85      # the rebirth boss of the main task
MATERIAL_MAINS = [(21, [21, 22, 23], [44, 45, 46], [30, 45, 60]),
                  (24, [24, 25, 26], [47, 48, 44], [35, 50, 65])]
PERSONAL_BOSS = [31, 32, 33]
# The wing bosses' dungeons: their entry levels are what the boss window's wing tab shows.
WING_BOSS_FUBENS = [(34, "羽翼首领一", 100), (35, "羽翼首领二", 120)]
RIDE_STONE = 3441  # 马具强化石
STRENGTH_FUBEN, TAFANG_FUBEN = 40, 41
RIDE_FUBEN, GUARD_FUBEN = 71, 72
GOD_SHIELD_FUBEN = [47, 48, 49]
GOD_SHIELD_TICKET = 1076     # the god-shield dungeons' entry ticket
CAMP_FLAG_SCENE = 277        # the camp flag battle's scene
CAMP_FLAGS = [2201, 2202, 2203]
BUBBLE_SCENE = 278           # the experience bubble activity's scene
PRACTICE_FUBEN = 52          # the practice dungeon (its side panel buys monster waves)
PRACTICE_FREE_WAVES = 10
VIP_BOSS_FUBEN = 88
FENGMOTA_FUBEN = 77          # the demon-sealing tower, climbed with a dice
FENGMOTA_DICE = 3590
FENGMOTA_TOP_FLOOR = 20
LILIAN_FUBEN = 53            # the experience trial's dungeon (ExperienceConfig.fubenId)
LILIAN_OPEN_LEVEL = 30       # the level the trial opens at (its function-opening row)

# The view types of the server-driven side panels, numbered from 1; VipFreeBoss is 21 (the
# progress panel's VIP boss kind) and PreciousPlaceInfo 12 (the fight's treasure-place check).
# The list names 56 view types (the count given beside it says 62; the 56 are what the
# panels name).
VIEW_TYPE_NAMES = [
    "AllRoundCrossScene", "BabyHouseField", "BabyHouseField1", "CampWar", "ChallengeFubenInfo", "ChildDayFuben",
    "CollectItemTask", "DragonSoulTowerPass", "ElHunterFuben", "Escort", "ExpFB", "ExperienceFuben",
    "FatalIslandView", "FlyHeavenMap", "FuXiCreatorInfo", "GodDemonFubenInfo", "GodShieldOne", "GodShieldTwo",
    "GodShieldThree", "GrabTreasureActInfo", "GuardFubenInfo", "GuildBoss1", "GuildBoss2", "GuildDefense",
    "GuildSpeedInfo", "GuildSpeedTwoInfo", "GuildTreasure1", "GuildTreasure2", "HeavenLord", "HolyLandInfo",
    "HorseRaceReady", "HuaShenFuben", "MohunTower", "MohunTower2NextFloor", "MonsterTowerInfo", "NvWaCreatorInfo",
    "PreciousPlaceInfo", "ReincarnationMap", "RideEquipFuben2", "RuinsView", "ShenHuaTower", "ShenWeiHuanJing",
    "SkyCityInfo", "SkyCityInfoTwo", "SwornBoozeView", "TeamFubenBegin", "TeamFubenEnd", "TeamFubenFaBaoBegin",
    "TeamFubenFaBaoEnd", "TeamFubenPreparaeHall", "TryPracticeFuben", "VipFreeBoss", "WingGodFbInfo1",
    "WingGodFbInfo2", "XiLingHuanJing", "YueMoTower"]
VIEW_TYPE_FIXED = {"PreciousPlaceInfo": 12, "VipFreeBoss": 21}


def view_types():
    free = [n for n in range(1, len(VIEW_TYPE_NAMES) + 1) if n not in VIEW_TYPE_FIXED.values()]
    out, k = {}, 0
    for name in VIEW_TYPE_NAMES:
        if name in VIEW_TYPE_FIXED:
            out[name] = VIEW_TYPE_FIXED[name]
        else:
            out[name] = free[k]
            k += 1
    return dict(sorted(out.items(), key=lambda kv: kv[1]))


# Scenes of the plain dungeon rows: scenes with tables that are no boss, idle or temple scene.
PLAIN_SCENES = list(range(104, 143)) + list(range(147, 192)) + list(range(193, 239)) + list(range(240, 250))


def fuben_rows():
    """(id, row) for every dungeon id from 1 to 90."""
    special = {}

    def put(fid, name, scene, fb_type, **kw):
        special[fid] = (name, scene, fb_type, kw)

    for i, fid in enumerate([1, 2, 3]):
        put(fid, "主线副本%d" % (i + 1), 4 + i, FB_MAIN)
    put(4, "新手试炼", 7, 0)
    for main, ids, scenes, levels in MATERIAL_MAINS:
        for layer, (fid, scene, lv) in enumerate(zip(ids, scenes, levels)):
            put(fid, "材料副本%d-%d层" % (main, layer + 1), scene, FB_MATERIAL, minLevel=lv,
                openServer=2 if main == 24 else 0)
    for i, fid in enumerate(PERSONAL_BOSS):
        put(fid, "个人首领%d" % (i + 1), 8 + i, FB_PERSONAL_BOSS, minLevel=40 + 10 * i)
    for fid, name, lv in WING_BOSS_FUBENS:
        put(fid, name, PLAIN_SCENES[fid - 1], 0, minLevel=lv)
    put(STRENGTH_FUBEN, "挑战副本", 11, FB_STRENGTH, minLevel=45)
    put(TAFANG_FUBEN, "塔防副本", 12, FB_TAFANG, minLevel=50)
    for i, fid in enumerate([47, 48, 49]):
        put(fid, "神盾副本%d" % (i + 1), 13 + i, 0, minLevel=55 + 5 * i)
    put(50, "传奇之路", 16, 0, minLevel=60)
    put(PRACTICE_FUBEN, "练功副本", PLAIN_SCENES[PRACTICE_FUBEN - 1], 0)
    put(51, "经验副本", 17, 0, minLevel=30)
    put(LILIAN_FUBEN, "经验试炼", PLAIN_SCENES[LILIAN_FUBEN - 1], 0, minLevel=LILIAN_OPEN_LEVEL)
    put(69, "行会宝藏", 18, FB_GUILD)
    put(70, "行会守卫", 19, FB_GUILD)
    put(RIDE_FUBEN, "坐骑装备副本", 20, 0, minLevel=50)
    put(GUARD_FUBEN, "守护副本", 21, 0, minLevel=55, circle=1, openServer=3)
    put(GUILD_BOSS_FUBEN, "行会首领", 22, FB_GUILD)
    put(ZS_MAIN_TASK_FUBEN, "转生首领", TEMPLE_FLOORS[0], 0, minLevel=70)
    put(VIP_BOSS_FUBEN, "会员首领", 23, 0, fbTime=300)
    put(FENGMOTA_FUBEN, "封魔塔", PLAIN_SCENES[FENGMOTA_FUBEN - 1], 0, fbTime=1800)
    rows = []
    for fid in range(1, 91):
        name, scene, fb_type, kw = special.get(fid, ("副本%d" % fid, PLAIN_SCENES[fid - 1], 0, {}))
        row = {"name": name, "sceneID": scene, "fbType": fb_type}
        for k in ("minLevel", "circle", "openServer"):
            if kw.get(k):
                row[k] = kw[k]
        row["fbTime"] = kw.get("fbTime", 600)
        if fb_type == FB_MATERIAL:
            row["fbCompleteAddTime"] = 30
        row["enterCfg"] = {"freeTimes": 2, "consumes": [item(1076, 1)] if fid in (47, 48, 49) else []}
        # material dungeons pass at 5 kills, the VIP boss dungeon at its one boss
        conds = ([{"count": 5}] if fb_type == FB_MATERIAL else [{"count": 1}] if fid == VIP_BOSS_FUBEN
                 else [{"count": 10}, {"count": 20 + fid % 3 * 5}])
        row["passCfg"] = {"awards": [item(46001, 1, bind=1), res(4, 10000 * (1 + fid % 5))],
                          "passConds": conds,
                          "getAwardsType": [{"type": 1, "consumes": []},
                                            {"type": 2, "consumes": [res(10, 20 + fid % 4 * 10)]}]}
        rows.append((fid, row))
    return rows


def write_dev_dungeon_list(rows):
    """The devserver's dungeon list: id, scene, name, seconds of play, type, kill target."""
    lines = ["// Written by tools/gen_server_tables/gen_server_tables.py from the FuBen rows; do not edit.",
             "// {id, scene, name, seconds of play, FubenType, kills that pass it, main id (a material",
             "// layer's material dungeon; the id itself for every other)}"]
    main_of = {f: m for m, ids, _, _ in MATERIAL_MAINS for f in ids}
    for fid, r in rows:
        kills = max(c["count"] for c in r["passCfg"]["passConds"])
        lines.append('{%d, %d, "%s", %d, %d, %d, %d},' % (fid, r["sceneID"], r["name"], r["fbTime"], r["fbType"], kills,
                                                         main_of.get(fid, fid)))
    path = os.path.join(ROOT, "tools/devserver/dungeon_list.inc")
    write_or_check(path, "\n".join(lines) + "\n", CHECK_ONLY, STALE, "../../../../tools/devserver/dungeon_list")


def write_dev_challenge_rounds(rounds):
    """The devserver's challenge levels: the kills that pass each level and its award count."""
    lines = ["// Written by tools/gen_server_tables/gen_server_tables.py from challenge_fuben_cfg; do not edit.",
             "// {kills that pass the level, award items of the level} of the challenge dungeon, first level first."]
    lines += ["{%d, %d}," % (r["monsterCount"], r["awardItemCount"]) for r in rounds]
    path = os.path.join(ROOT, "tools/devserver/challenge_rounds.inc")
    write_or_check(path, "\n".join(lines) + "\n", CHECK_ONLY, STALE, "../../../../tools/devserver/challenge_rounds")


def write_dev_practice_waves(waves, view_type):
    """The devserver's practice dungeon: its dungeon id, side-panel view type, free waves and packages."""
    lines = ["// Written by tools/gen_server_tables/gen_server_tables.py from TryPracticeFubenConfig; do not edit.",
             "// The practice dungeon: its id, its side panel's view type, the waves that come free and the",
             "// waves of each package that can be bought, first package first."]
    lines.append("constexpr int kPracticeFuben = %d, kPracticeViewType = %d, kPracticeFreeWaves = %d;" %
                 (PRACTICE_FUBEN, view_type, PRACTICE_FREE_WAVES))
    lines.append("constexpr int kPracticeWaves[] = {%s};" % ", ".join(str(w) for w in waves))
    path = os.path.join(ROOT, "tools/devserver/practice_waves.inc")
    write_or_check(path, "\n".join(lines) + "\n", CHECK_ONLY, STALE, "../../../../tools/devserver/practice_waves")


def write_dev_side_panels(vt, free_throws):
    """The devserver's side panels it scripts: the demon-sealing tower (its dungeon id, view type,
    top floor and the free throws a visit starts with) and the view types of the creator battle
    and the god-demon dungeon."""
    lines = ["// Written by tools/gen_server_tables/gen_server_tables.py from the side-panel tables; do not edit.",
             "// The demon-sealing tower: its dungeon id, its side panel's view type, its top floor and the",
             "// free throws a visit starts with; the creator battle's and the god-demon dungeon's view types."]
    lines.append("constexpr int kFengMoTaFuben = %d, kFengMoTaViewType = %d, kFengMoTaTopFloor = %d, kFengMoTaFreeThrows = %d;" %
                 (FENGMOTA_FUBEN, vt["MonsterTowerInfo"], FENGMOTA_TOP_FLOOR, free_throws))
    lines.append("constexpr int kCreatorViewType = %d, kGodDemonViewType = %d;" % (vt["NvWaCreatorInfo"], vt["GodDemonFubenInfo"]))
    lines.append("// The experience trial's dungeon and its side panel's view type.")
    lines.append("constexpr int kLilianFuben = %d, kLilianViewType = %d;" % (LILIAN_FUBEN, vt["ExperienceFuben"]))
    path = os.path.join(ROOT, "tools/devserver/side_panels.inc")
    write_or_check(path, "\n".join(lines) + "\n", CHECK_ONLY, STALE, "../../../../tools/devserver/side_panels")


def monster(name, level, monster_type=2):
    return {"monsterType": monster_type, "name": name, "level": level}


def gen_fuben():
    rows = fuben_rows()
    write("FuBen/FuBenConfig", {"FuBen": {str(fid): r for fid, r in rows}})
    write_dev_dungeon_list(rows)
    write("FuBen/CommonLeftViewStatusType", {"CommonLeftViewStatusType": {
        "notOper": 0, "closeView": 1, "openView": 2, "flushView": 3}})
    vt = view_types()
    # the common panel's rows with a template of a name and a count, a remaining-time row and rules
    timed = {"descrite": "挑战者：%s\n击杀：{wordcolor;00ff00;%d}", "paramList": ["name", "count"],
             "isShowRemainTime": True, "tipStr": "击杀怪物获得奖励", "title": "副本规则"}
    # two buttons (the second opens the ranking dialog), pass awards and one skill button
    timed = dict(timed, btnName=["离开", "排行"], clickBtnClient={"2": ["openView", "CommonRank"]},
                 awards=[item(46001, 1, bind=1), res(4, 20000), res(5, 100)],
                 skillBtn=[{"skill_id": 1, "dec": "剩余%d次", "dec2": "神威技能"}])
    practice = {"isShowRemainTime": True, "btnName": ["离开", "下一波"],
                "skillBtn": [{"skill_id": 60, "dec": "购买需%d元宝", "dec2": "灭霸指令"}]}
    # the camp war's long panel: its camp and score, the walk to the boss and the leave button
    camp_war = {"descrite": "所属阵营：{wordcolor;00ff00;%s}\n个人积分：%d", "paramList": ["camp", "score"],
                "isShowRemainTime": True, "btnName": ["前往首领", "离开"],
                "clickBtnClient": {"1": ["findPath", -1, 30, 30, 0]},
                "awards": [item(46001, 1, bind=1), res(4, 50000)],
                "tipStr": "击杀敌对阵营玩家获得积分", "title": "阵营战规则"}
    TIMED_PANELS = {vt["ShenWeiHuanJing"]: timed, vt["CampWar"]: camp_war,
                    vt["CollectItemTask"]: {"isShowRemainTime": True, "isHideTipsBtn": True},
                    vt["TryPracticeFuben"]: practice}
    # the activity world-boss panel's guild and heaven-lords modes: descriptions with the
    # arguments each mode passes, in that order, and their rules
    def act_boss(descrite, tip):
        return {"descrite": descrite, "tipStr": tip, "title": "活动规则"}
    ACT_BOSS_PANELS = {
        vt["GuildSpeedInfo"]: act_boss("帮派排名：%d\n击杀数：%d\n剩余时间：%s", "最快击杀全部首领的帮派获胜"),
        vt["GuildSpeedTwoInfo"]: act_boss("剩余首领：%d\n剩余时间：%s\n击杀时间：%d", "最快击杀全部首领的帮派获胜"),
        vt["GuildTreasure1"]: act_boss("帮派积分：%d\n宝箱数：%d\n传送：%s\n阶段：%d\n采集：%d/%d",
                                       "采集宝箱获得帮派积分"),
        vt["GuildTreasure2"]: act_boss("帮派积分：%d\n宝箱数：%d\n传送：%s\n阶段：%d\n采集：%d/%d",
                                       "采集宝箱获得帮派积分"),
        vt["GuildDefense"]: act_boss("进度：%d%%\n已守：%d/%d\n波数：%d\n积分：%d\n击杀：%d\n剩余时间：%s",
                                     "守住帮派领地"),
        vt["HeavenLord"]: act_boss("积分：%d\n剩余时间：%s", "占领天域获得积分"),
    }
    # a common panel shown in the god-demon scene takes the god-demon description: the three
    # conditions (colour, count text, award text each), one award, one boss row, cut at "|"
    GOD_DEMON_COMMON = {vt["ChildDayFuben"]: {
        "descrite": "击杀1个首领：{wordcolor;%s;%s}%s\n击杀5个首领：{wordcolor;%s;%s}%s\n"
                    "击杀10个首领：{wordcolor;%s;%s}%s\n{taskLink;查看首领;3}"
                    "| {i;%d}×%d|{btn;%d;%s} Lv%d %s",
        "btnName": ["离开"]}}
    # the tabbed panel's rows: task titles cut at "|", one award, one boss row, the creator status
    tab_common = {"btnName": ["离开"], "isShowTab": True, "isShowExitBtn": True, "isShowRemainTime": True,
                  "itemdesc": "{i;%d}×%d", "tipStr": "完成任务获得奖励", "title": "活动规则"}
    creator = dict(tab_common, descrite="击杀敌人 %s|占领祭坛 %s|守护神像 %s",
                   content="我方积分：%d\n敌方积分：%d", sceneIdList=[171],
                   clickBtnClient={"1": ["findPath", -1, 20, 30, 0], "2": ["findPath", -1, 40, 26, 10021]})
    # the demon-sealing tower: floor and free throws in the description, one exit button, the rules
    TOWER_PANELS = {vt["MonsterTowerInfo"]: {
        "descrite": "当前层数：{wordcolor;00ff00;%d}\n免费次数：{wordcolor;00ff00;%d}", "paramList": ["floor", "free"],
        "btnName": ["离开"], "isShowRemainTime": True, "tipStr": "掷骰子前进，每5层有首领", "title": "封魔塔规则",
        "sceneIdList": [PLAIN_SCENES[FENGMOTA_FUBEN - 1]]}}
    TAB_PANELS = {
        vt["GodDemonFubenInfo"]: dict(tab_common, descrite="击杀1个首领 %s|击杀5个首领 %s|击杀10个首领 %s",
                                      linkdesc="{btn;%d;%s} Lv%d %s", sceneIdList=[172]),
        vt["NvWaCreatorInfo"]: creator, vt["FuXiCreatorInfo"]: creator,
        vt["AllRoundCrossScene"]: dict(tab_common, descrite="我的伤害：%d\n累计奖励：%s", linkdesc="%s %s"),
    }
    write("FuBen/CommonLeftViewConfig", {"CommonLeftViewConfig": {
        "ViewType": vt,
        # the experience dungeon plays in scene 103 (the HUD shows its buttons there)
        "ViewConfig": {str(n): dict({"descrite": "{color;ffe9b9;%s}" % "副本信息", "btnName": ["离开"] if n % 2 else []},
                                    **({"sceneIdList": [103]} if n == vt["ExpFB"] else {}),
                                    **TIMED_PANELS.get(n, {}), **ACT_BOSS_PANELS.get(n, {}),
                                    **GOD_DEMON_COMMON.get(n, {}), **TAB_PANELS.get(n, {}),
                                    **TOWER_PANELS.get(n, {}))
                       for n in vt.values()},
    }})
    # the treasure land's award sets of its dungeon and the gold its card costs
    write("FuBen/PreciousPlaceConfig", {"PreciousPlaceConfig": {
        "entryCfg": {"51": {"awards": [[res(4, 10000 * k)] for k in (1, 2, 3)]}}, "buyCardNeedYb": 98}})
    # The experience challenge: levels 1 to 1000, one to a row; every tenth level asks a circle, the
    # others a role level; the multiplied claim's price rises by hundreds of levels.
    def challenge_level(n):
        cond = {"type": 5, "needVal": n // 100} if n % 10 == 0 else {"type": 4, "needVal": min(1 + n // 4, 300)}
        return {"levelInte": [n, n], "enterCond": [cond], "timesAwards": [res(4, 100 * n), res(3, 10 * n)],
                "passAwards": [res(4, 8000 * n), item(46001, 1, bind=1)]}
    write("FuBen/ChallengeFubenConfig", {"ChallengeFubenConfig": {
        "oneRewardTime": 300, "maxTime": 28800, "maxLevel": 1000,
        "levelCfg": [challenge_level(n) for n in range(1, 1001)],
        "multipleInfo": [{"levelInte": [a, a + 99], "needYb": 20 + a // 5} for a in range(1, 1000, 100)]}})
    write("FuBen/MonsterTowerCfg", {"MonsterTowerCfg": {
        "normalDiceNeedItem": FENGMOTA_DICE, "diceConsumeCount": 20, "monsterTowerMaxFloor": FENGMOTA_TOP_FLOOR,
        "Store": [{"id": 901, "item_id": FENGMOTA_DICE, "num": 1, "is_bind": 1, "price": 20},
                  {"id": 902, "item_id": FENGMOTA_DICE, "num": 10, "is_bind": 1, "price": 180}]}})
    write_dev_side_panels(vt, 3)
    practice_waves = (5, 10, 20)
    write("FuBen/TryPracticeFubenConfig", {"TryPracticeFubenConfig": {
        "buyFLushWaves": [{"wavesCount": w, "consum": [res(10, 20 * w)]} for w in practice_waves],
        "freeFlushWaves": PRACTICE_FREE_WAVES, "maxBuyFlushWaves": 30, "flushMonsterCDTime": 15,
        "ThanosCmd": {"CDTime": 60, "NeedConsume": [res(10, 50)]}}})
    write_dev_practice_waves(practice_waves, vt["TryPracticeFuben"])
    write("activity/CampWarConfig", {"CampWarConfig": {
        "sceneId": 173, "reliveNeedYb": 20,
        "refreshBoss": {"bossList": [{"entityId": 401}, {"entityId": 402}]},
        "topTenAward": [[item(46001, 1, bind=1), res(4, 100000 - 8000 * r)] for r in range(10)]}})
    write("CrossExpedition/CrossExpeditionConfig", {"CrossExpeditionConfig": {
        "GenesisCfg": {"sceneId": 171, "bossList": [{"monsterId": 411}, {"monsterId": 412}],
                       "taskCfg": [{"targetVal": t, "taskCnt": 1, "awards": [res(4, 1000 * t)]} for t in (10, 30)],
                       "pointAwardCfg": [{"point": p, "awards": [res(4, 10 * p)]} for p in (100, 300, 600)],
                       "RankAwards": [item(46001, 1)], "loseAwards": [res(4, 20000)],
                       "winAwards": [item(46001, 2, bind=1), res(4, 50000)],
                       "clientShowKillCfg": [[res(4, 5000)], [res(4, 10000)]]},
        "SkyCityCfg": {"pointAwardCfg": [{"point": p, "awards": [res(5, p // 10)]} for p in (200, 500)],
                       "rankAwardCfg": [{"max": m, "awards": [res(5, 1000 // m)]} for m in (1, 3, 10)]},
        "HeavenLordConfig": {
            "GuildRankAwards": [{"min": a, "max": b, "awards": [res(5, 500 // b)]} for a, b in ((1, 1), (2, 5))],
            "PersonRankAwards": [{"min": a, "max": b, "awards": [res(4, 50000 // b)]} for a, b in ((1, 3), (4, 10))]},
        "HolyLandCfg": {"RankAwards": [{"min": a, "max": b, "type": 32, "awards": [res(4, 30000 // b)]}
                                        for a, b in ((1, 1), (2, 10))]},
        "CommonExitScene": {"sceneId": 114},
    }})
    write("FuBen/XiLingHuanJingConfig", {"XiLingHuanJingConfig": {
        "pointAward": [{"needPoint": p, "awards": [res(4, 20 * p)]} for p in (100, 300, 800)],
        "rankAward": [[res(5, 300 // r)] for r in (1, 2, 3)], "otherAward": [res(4, 5000)]}})
    write("FuBen/FreeVipBossCfg", {"FreeVipBossCfg": {"awardLib": [
        {"start": a, "last": b, "perfectAwards": [item(46001, 1, bind=1)], "normalAwards": [res(4, 10000 * b)]}
        for a, b in ((1, 3), (4, 6), (7, 10))]}})
    write("FuBen/FatalIslandConfig", {"FatalIslandConfig": {"SceneId": 181}})
    write("FuBen/GrabTreasureActivCfg", {"GrabTreasureActivCfg": {"nHoldingTime": 300, "sceneId": 182}})
    write("FuBen/GodDemonFubenCfg", {"GodDemonFubenCfg": {
        "sceneId": 172,
        "finishCondition": [[{"count": c, "award": [res(4, 1000 * c)]} for c in (1, 5, 10)]],
        "bossList": [{"id": 421, "sceneId": 172, "pos": [30, 40]}, {"id": 422, "sceneId": 172, "pos": [50, 22]}],
        "AwardsType": [[{"type": 1, "consumes": []}, {"type": 2, "consumes": [res(10, 30 * t)]}] for t in (1, 2, 3)]}})
    write("FuBen/TeamFubenConfig", {"TeamFubenConfig": {
        "FubenList": [{"fbid": f, "index": i, "fbLevel": lv,
                       "getAwardsType": [{"type": 1, "consumes": []}, {"type": 2, "consumes": [res(10, 40 * lv)]}]}
                      for f, i, lv in ((61, 1, 1), (62, 1, 2), (63, 2, 1))],
        "PrepareHall": [{"enterNpcId": 10021, "index": 1, "showSeclect": 1}, {"enterNpcId": 10022, "index": 2, "showSeclect": 0}]}})
    write("FuBen/TafangFubenCfg", {"TafangFubenCfg": {
        "fubenId": TAFANG_FUBEN, "totalExp": 2000000, "totalMonsterNum": 300, "finishTime": 900,
        "optItems": [{"item_id": 1076 + k, "icon": "tf_item_%d" % k} for k in (1, 2, 3)],
        "guideList": [{"item_id": 1077, "times": 2}, {"item_id": 1078, "times": 1}],
        "placeList": [{"x": 20, "y": 30}, {"x": 24, "y": 30}, {"x": 28, "y": 30}]}})
    write("FuBen/GuardFubenCfg", {"GuardFubenCfg": {"FubenId": GUARD_FUBEN, "extraCount": 2, "buyConsume": [res(10, 50)]}})
    # three throws, the first free; a hit of the chosen region pays more than a miss, in ride
    # equipment strengthen stones (an item of the shipped item table, whose name the board shows)
    write("FuBen/RideEquipFbConfig", {"RideEquipFbConfig": {
        "fubenId": RIDE_FUBEN,
        "consumes": [[], [res(10, 20)], [res(10, 50)]],
        "awards": {"correct": [[item(RIDE_STONE, 2 * k), res(4, 20000 * k)] for k in (1, 2, 3)],
                   "wrong": [[item(RIDE_STONE, k)] for k in (1, 2, 3)]},
        "ThrowRegion": [[1, 2], [3, 4], [5, 6]]}})
    write("FuBen/GodShieldFbConfig", {"GodShieldFbConfig": [
        {"fubenId": fid, "showConsumes": [item(GOD_SHIELD_TICKET, 1)],
         "showAwards": [dict(item_id=46001, num=k + 1), dict(item_id=46002, num=1)], "ticketsNeedYb": 50 * (k + 1)}
        for k, fid in enumerate(GOD_SHIELD_FUBEN)]})
    write("FuBen/SimpleFbCommConfig", {"SimpleFbCommConfig": {
        str(fid): {"recommendPower": 50000 * (k + 1)} for k, fid in enumerate(GOD_SHIELD_FUBEN)}})
    write("FuBen/MaterialFbIdCfg", {"MaterialFbIdCfg": [{"fbMainId": m, "fubenIds": ids} for m, ids, _, _ in MATERIAL_MAINS]})
    write("FuBen/GuildDemonCfg", {"GuildDemonCfg": {"sceneId": 173}})
    write("FuBen/GuildInvadeCfg", {"GuildInvadeCfg": {"sceneId": 174}})
    write("FuBen/GameFubenCfg", {"GameFubenCfg": {"fubenList": [
        {"fubenId": f, "award": [item(46001, 1, bind=1)], "Number": 1} for f in PERSONAL_BOSS]}})
    write("FuBen/FubenAwardCfg", {"FubenAwardCfg": [
        {"fubenId": f, "award": [res(4, 20000)], "Number": 5, "doubleConsume": {"count": 50}}
        for _, ids, _, _ in MATERIAL_MAINS for f in ids]})
    challenge_rounds = [{"monsterCount": 10 + 5 * r, "awardItemCount": r + 1} for r in range(5)]
    write("FuBen/challenge_fuben_cfg", {"challenge_fuben_cfg": {
        "fubenId": STRENGTH_FUBEN, "awardItemId": 1076, "RoundList": challenge_rounds}})
    write_dev_challenge_rounds(challenge_rounds)
    write("guild/GuildBossConfig", {"GuildBossConfig": {
        "fubenId": GUILD_BOSS_FUBEN, "limitLevel": 60, "openServerDay": 3,
        "actTimeRange": [[[12, 0], [12, 30]], [[20, 0], [20, 30]]], "sceneId": GUILD_ACTIVITY_SCENE,
        "monsterIdList": [GUILD_BOSS_MONSTER], "awardReview": [item(46001, 1, bind=1), res(4, 50000)],
        "guildPaoDian": {"openTime": [[[19, 30], [20, 0]]], "interval": 10}}})
    # The monsters the boss and panel rows name.
    named = dict(BOSS_MONSTERS)
    named.update({401: "阵营守卫·左", 402: "阵营守卫·右", 411: "创世守卫·甲", 412: "创世守卫·乙",
                  421: "神魔首领·甲", 422: "神魔首领·乙"})
    monsters = {"1": {"monsterType": 0, "name": "稻草人", "level": 1},
                "2001": {"monsterType": 2, "flags": {"CanAllLootItem": True}, "name": "沃玛教主", "level": 40},
                "2002": {"monsterType": 2, "name": "祖玛教主", "level": 50}}
    for mid in sorted(named):
        monsters[str(mid)] = monster(named[mid], 30 + mid % 50)
    monsters[str(GUILD_BOSS_MONSTER)] = monster("行会首领·血魔", 60)
    monsters[str(GUILD_FORB_MONSTER)] = monster("禁地首领·石魔", 65)
    for mid, name in MARS_MONSTERS:
        monsters[str(mid)] = dict(monster(name, 60, 0), race=MARS_RACE)
    write("misc/StdMonster", {"StdMonster": monsters})
    gen_fuben_activity()
    write("TreasureMap/TreasureMapCfg", {"TreasureMapCfg": {
        "treasureHuntTimes": 10,
        "vipAddHuntTimes": [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15],
        "boxMonsterId": [3101, 3102, 3103],
        "TreasureFuben": {"4001": {"keyConsume": {"id": 1077, "count": [1, 2, 3]}, "treasureLib": [
            {"item": [item(46001, 1), dict(item(46002, 1), cangbaoisdisplay=1), item(46003, 2)]}],
                                   "fubenId": 4}},
        "NormalFuben": {str(DIG_MAP_ITEM): {"fubenId": 86}, str(DIG_MAP_ITEM2): {"fubenId": 87}},
        "CallBoss": {"1": {"BossInfo": [{"BossId": TREASURE_CALL_BOSS}]}},
        "DropItem": {str(DIG_MAP_ITEM): {"itemGroup": [item(46001, 1), item(46002, 1), res(4, 5000)]},
                     str(DIG_MAP_ITEM2): {"itemGroup": [item(46003, 1), item(46004, 1), item(46005, 1), res(4, 20000)]}},
    }})


# --------------------------------------------------------------------------------------------
# guide: the tutorial guides. Trigger levels and task ids lie beyond what a new role meets on the
# first map, so the guides start when play gets there, by id, or from the console.

def gen_fuben_activity():
    """The activity scenes and special dungeons the dungeon model reads."""
    # the expedition hub's activities by type: demon boss, totem fight, weekend boss
    write("CrossExpedition/DemonBossConfig", {"DemonBossConfig": {
        "bossList": [{"sceneId": s} for s in DEMON_BOSS_LAYERS],
        "activeAwards": [[item(107, 3), item(605, 1), res(5, 200)], [item(600, 1), res(4, 50000)],
                         [item(188, 1), item(33, 2), res(5, 100)]],
        "opentime": ["每日 12:00-12:30", "周二、周四 20:00-20:30", "周六、周日 21:00-21:30"],
        # five gold inspires, three coin inspires
        "zsInspire": [{"needCount": 20 * k, "addHurt": 5 * k, "guildGx": 10 * k} for k in range(1, 6)],
        "ybInspire": [{"needCount": 50000 * k, "addHurt": 3 * k} for k in range(1, 4)],
        # by the server's place (awardIndex), then the player's (awardSubIndex)
        "serverConsignAwards": [[{"rankIdx": list(band), "awards": [item(107, 4 - g - r), item(605, 1),
                                                                      res(5, 300 // (g + 1) // (r + 1))]}
                                 for r, band in enumerate(DEMON_BOSS_BANDS)] for g in range(3)],
        # the rank popup's award tables: weekly stars, and damage by layer
        "actorStarAwards": [{"rankIdx": list(band), "awards": [item(107, 3 - r), res(5, 200 // (r + 1))]}
                            for r, band in enumerate(DEMON_BOSS_BANDS)],
        "serverStarAwards": [{"rankIdx": list(band), "awards": [res(5, 500 // (r + 1)), item(605, 3 - r)]}
                             for r, band in enumerate(DEMON_BOSS_BANDS)],
        "actorHurtAwards": [[{"rankIdx": list(band), "awards": [item(107, 4 - r), res(4, 20000 * (l + 1) // (r + 1))]}
                             for r, band in enumerate(DEMON_BOSS_BANDS)] for l in range(len(DEMON_BOSS_LAYERS))],
        "serverHurtAwards": [[{"rankIdx": list(band), "awards": [res(5, 300 * (l + 1) // (r + 1))]}
                              for r, band in enumerate(DEMON_BOSS_BANDS)] for l in range(len(DEMON_BOSS_LAYERS))]}})
    # the storm-city siege: its palace and castle scenes, and per city the holding guild's awards
    write("CrossExpedition/CrossGuildHcWarConfig", {"CrossGuildHcWarConfig": {
        "huangGongId": 498, "brakmoorId": 497, "openLevel": 70,
        "guildConsignAwards": [[res(5, 3000 // c), item(107, 4 - c)] for c in (1, 2, 3)],
        "guildLeaderAwards": [[res(5, 2000 // c), item(605, 4 - c)] for c in (1, 2, 3)],
        "guildMemberAwards": [[res(5, 1000 // c)] for c in (1, 2, 3)],
        "pointAwards": [{"targetVal": t, "awards": [res(4, 100 * t), item(600, k)]}
                        for k, t in ((1, 100), (2, 300), (3, 600))]}})
    write("activity/HcCityWarConfig", {"HcCityWarConfig": {"huangGongId": 180, "shachengId": 181}})
    write("activity/SwornBrotherConfig", {"SwornBrotherConfig": {"swornBoozeCfg": {"sendMailCfg": [
        {"needHeatVal": h, "mailAwards": [res(4, 100 * h)]} for h in (100, 500, 1000)]}}})
    write("boss/WorldBossConfig", {"WorldBossConfig": {
        "topThreeAward": [[res(5, 300 // p)] for p in (1, 2, 3)],
        "fourToTenAward": [res(5, 50)], "otherAward": [res(4, 10000)]}})
    write("guild/GuildSpeedCfg", {"GuildSpeedCfg": {"RankAwardList": [
        {"rankIndex": r, "awards": [res(5, 500 // r)]} for r in (1, 3, 10)],
        "BossMonster": [{"dieTime": t} for t in (60, 90, 120)]}})
    write("guild/GuildTreasureCfg", {"GuildTreasureCfg": {"TransmitToTreasure": 10}})
    # each row's end offers the free reward and two multiplied ones for gold
    write("FuBen/ElementFubenConfig", {"ElementFubenConfig": {"enterInfo": [
        {"awardInfo": [{"awards": [item(46001, k * m)], "consum": [res(10, price)], "multiples": m}
                       for m, price in ((1, 0), (2, 50), (3, 100))]} for k in (1, 2, 3)]}})
    write("FuBen/ElementBattleConfig", {"ElementBattleConfig": {"rankCfg": [
        {"min": a, "max": b, "awards": [res(5, 300 // a), item(46001, 1)]} for a, b in ((1, 1), (2, 3), (4, 10), (11, 9999))]}})
    write("FuBen/WingGodFbConfig", {"WingGodFbConfig": {"fubenId": 52}})
    write("FuBen/BabyFieldConfig", {"BabyFieldConfig": {
        "cropCfg": [{"type": 10, "count": 20 * k, "item_id": 46010 + k, "needFieldLv": k} for k in (1, 2)],
        "fodderCfg": [{"type": 4, "count": 1000 * k, "item_id": 46020 + k, "needFieldLv": 1} for k in (1, 2, 3)]}})
    # The myth tower's hundred floors, numbered from 1.
    write("FuBen/ShenHuaTowerConfig", {"ShenHuaTowerConfig": {"floor": [
        {"index": f, "awards": [res(4, 5000 * f)]} for f in range(1, 101)]}})
    write("FuBen/YueMoTowerConfig", {"YueMoTowerConfig": {"floor": [
        {"index": f, "awards": [res(4, 6000 * f), item(46001, f, bind=1)]} for f in (1, 2, 3)]}})


def gen_scene_activities():
    """The camp flag battle and the experience bubble activity."""
    write("activityconfig/CampFlagBattleConfig", {"CampFlagBattleConfig": {
        "activeSceneId": CAMP_FLAG_SCENE, "endScore": 1000, "flagScore": 100, "nActivityLastTime": 900,
        "campFlag": [{"flagId": f, "flagRange": [{"pos": [12 + 12 * k, 24 + 8 * k], "radius": 6}]}
                     for k, f in enumerate(CAMP_FLAGS)]}})
    write("activityconfig/AddExpActConfig", {"AddExpActConfig": {
        "activeSceneId": BUBBLE_SCENE,
        "activeRange": [{"pos": [10, 20], "radius": 5, "multiple": 1, "show": True},
                        {"pos": [24, 30], "radius": 4, "multiple": 2, "show": True},
                        {"pos": [38, 40], "radius": 3, "multiple": 3, "show": True}],
        "ClientShow": [31, 32, 33]}})


def guide_step(view, node, **kw):
    return dict(view_name=view, node_name=node, **kw)


def gen_guides():
    auto_btn = guide_step("MainUi", "AutoFightBtn", arrow="up", arrow_text="点击开启自动战斗")
    write("guide/FunctionGuide", [
        dict(id=1, trigger_type=4, trigger_param=10, start_state=1,
             step_list=[auto_btn]),
        dict(id=2, trigger_type=4, trigger_param=12, start_state=5, NextGuide=3,
             step_list=[guide_step("MainUi", "RoleIcon", arrow="left", arrow_text="点击查看角色")]),
        dict(id=3, trigger_type=6, trigger_param=0, EndShowTask=True, guideEndFunc=2,
             step_list=[guide_step("MainUi", "", widget="taskList", widget_param=2, arrow="down",
                                   arrow_text="点击前往任务")]),
        dict(id=4, trigger_type=1, trigger_param=9001, start_state=3,
             step_list=[guide_step("Bag", "btn_cleanup", is_modal=True, is_jump=True, jump_pos="left",
                                   arrow_text="点击整理背包", param=dict(view_name="Bag", index=2))]),
        dict(id=5, trigger_type=2, trigger_param=9002, start_state=4,
             step_list=[guide_step("MainUi", "AutoFightBtn", isAuto="2", CanWaitTime=1,
                                   CanWaitTimeText="请稍等片刻再点击")]),
        dict(id=6, trigger_type=3, trigger_param=9003, guideModel=2,
             step_list=[auto_btn]),
        dict(id=7, trigger_type=5, trigger_param=9004, needOpenView="Bag", start_state=2,
             step_list=[guide_step("Bag", "btn_storage", delay_time=3, saveGuideId=7)]),
        dict(id=8, trigger_type=7, trigger_param=0,
             step_list=[guide_step("Help", "layout_help", arrow="down")]),
        dict(id=9, trigger_type=6, trigger_param=0, guideEndFunc=1,
             step_list=[guide_step("MainUi", "SkillIcon", arrow="left")]),
        dict(id=23, trigger_type=6, trigger_param=0,
             step_list=[auto_btn]),
        dict(id=101, trigger_type=6, trigger_param=0,
             step_list=[guide_step("MainUi", "RoleIcon")]),
    ])


def main():
    global CHECK_ONLY
    CHECK_ONLY = "--check" in sys.argv[1:]
    gen_common_def()
    gen_charge()
    gen_actor_event()
    gen_hero_pet()
    gen_castle_treasure_depot()
    gen_all_round_tower()
    gen_suits()
    gen_artifact()
    gen_magic_key()
    gen_ascension()
    gen_attri_medal()
    gen_backstage()
    gen_ot_activity()
    gen_festival()
    gen_cross_gold_rank()
    gen_bag_sort()
    gen_blood_boss()
    gen_combine_act()
    gen_recharge_rewards()
    gen_first_charge()
    gen_feng_shen_fashion()
    gen_dmkj()
    gen_rune()
    gen_heaven_treasure()
    gen_lucky_turntable()
    gen_ling_long()
    gen_cool_chat()
    gen_creation_lotus()
    gen_daily_prayer()
    gen_demon()
    gen_dragon_ball()
    gen_dragon_equip()
    gen_dragon_tower()
    gen_equip_growth()
    gen_compose()
    gen_foundry_soul()
    gen_recycle()
    gen_star()
    gen_god_equip()
    gen_ghost_equip()
    gen_npc_misc()
    gen_activity()
    gen_contribution()
    gen_yu_ling()
    gen_appraisal()
    gen_hua_shen()
    gen_decompose()
    gen_military()
    gen_battle_turntable()
    gen_equip_pos_strong()
    gen_equip_refine()
    gen_equip_pos_inject_soul()
    gen_rebirth_equip_strong()
    gen_workshop_compose()
    gen_equip_synthesis()
    gen_diamond()
    gen_stones()
    gen_map_labels()
    gen_pet_active()
    gen_head_titles()
    gen_npc_teleport()
    gen_advance_monster_equip()
    gen_boss_manual()
    gen_medal_book()
    gen_boss_scenes()
    gen_fuben()
    gen_scene_activities()
    gen_guides()
    gen_func_open_award()
    gen_story_triggers()
    gen_guild()
    gen_legend_road()
    gen_transfer()
    gen_cross()
    gen_task()
    gen_achieve()
    gen_companion()
    gen_mounts()
    gen_xianjian()
    gen_star_palace()
    gen_equip_valuation()
    gen_official_post()
    gen_four_images()
    gen_golden_body()
    gen_hand_book()
    gen_soul_gear()
    gen_consignment()
    gen_element_avatar()
    gen_lilian()
    gen_myth()
    for module in STALE:
        print("out of date: assets/%s%s.json (run tools/gen_server_tables/gen_server_tables.py)"
              % (SERVER, module))
    return 1 if STALE else 0


# --------------------------------------------------------------------------------------------
# achieve: one returned module per achievement, the event table, the groups, the medal and the
# experience challenge

ACHIEVE_GROUPS = ["传奇之路", "登录", "成长", "降妖除魔", "副本", "强化", "宝玉", "宝石", "翅膀"]
# Per group: four achievements {name, event id, count}; ids run on from 0, four to a group.
ACHIEVE_ROWS = [
    [("初入江湖", 2, 10), ("小有名气", 2, 30), ("威震一方", 2, 50), ("名动天下", 2, 80)],
    [("初次登录", 1, 1), ("连续登录", 1, 7), ("常来常往", 1, 30), ("忠实玩家", 1, 100)],
    [("接取任务", 4, 10), ("完成任务", 5, 50), ("任务达人", 5, 200), ("任务大师", 5, 500)],
    [("小试牛刀", 6, 100), ("降妖能手", 6, 1000), ("除魔卫道", 97, 5000), ("斩妖王者", 111, 10)],
    [("初探副本", 14, 1), ("副本常客", 46, 20), ("副本精英", 85, 50), ("副本王者", 85, 200)],
    [("初次强化", 19, 1), ("强化有成", 51, 5), ("强化精通", 98, 50), ("强化宗师", 98, 100)],
    [("宝玉初成", 103, 1), ("宝玉有成", 103, 10), ("宝玉精通", 103, 30), ("宝玉宗师", 103, 60)],
    [("镶嵌宝石", 21, 1), ("宝石收集", 65, 10), ("宝石精通", 58, 20), ("宝石宗师", 58, 50)],
    [("翅膀初成", 106, 1), ("翅膀进阶", 106, 5), ("翅膀精通", 106, 10), ("翅膀宗师", 106, 20)],
]
# Liveness tasks {name, event id, count, points, operation kind or None}, then the five prizes.
# An operation is {kind, parames}: "view" opens "ViewName#tab"; "fly" teleports to "npc#scene".
LIVENESS_TASKS = [
    ("多人挂机", 17, 1, 10, ("view", "MultiGuaJi")),
    ("日常任务", 5, 10, 10, ("view", "TaskRun")),
    ("击杀首领", 111, 3, 15, ("view", "Boss#1")),
    ("参与副本", 14, 2, 10, ("view", "FuBen")),
    ("强化装备", 19, 5, 10, ("view", "Equipment#2")),
    ("寻宝", 24, 3, 10, ("view", "TreasureStoreView")),
    ("参加活动", 44, 2, 15, ("fly", "92#2")),
    ("每日登录", 1, 1, 5, None),
]
LIVENESS_PRIZES = [20, 40, 60, 80, 100]
# A task's first award is the liveness it gives (the award kind of activity score): the row
# shows its count, on the same scale as the prizes' thresholds.
AWARD_ACTIVITY_SCORE = 204
# The event rows past the atom events: one per liveness prize, its points first in params.
ATOM_EVENTS = 113


def gen_achieve():
    rows = []
    for group, achievements in enumerate(ACHIEVE_ROWS):
        for name, event, count in achievements:
            aid = len(rows)
            rows.append({"id": aid, "name": name, "isDelete": False, "showPos": 0, "groupId": group,
                         "conds": [{"eventId": event, "count": count, "params": []}],
                         "awards": [res(4, 1000 * (group + 1)), res(5, 5 * (group + 1))],
                         "isMultiGuaji": False})
    # One retired achievement and one shown elsewhere: the model leaves both out.
    rows[-1]["isDelete"] = True
    rows[-5]["showPos"] = 1
    for name, event, count, points, operation in LIVENESS_TASKS:
        aid = len(rows)
        row = {"id": aid, "name": name, "isDelete": False, "showPos": 2, "groupId": 0,
               "conds": [{"eventId": event, "count": count, "params": [points]}],
               "awards": [res(AWARD_ACTIVITY_SCORE, points)], "isMultiGuaji": name == "多人挂机"}
        if name == "寻宝":
            row["totalNum"] = 3
        if operation:
            row["operation"] = {"oType": operation[0], "parames": operation[1]}
        rows.append(row)
    for n, points in enumerate(LIVENESS_PRIZES):
        aid = len(rows)
        rows.append({"id": aid, "name": "活跃奖励%d" % (n + 1), "isDelete": False, "showPos": 2, "groupId": n + 1,
                     "conds": [{"eventId": ATOM_EVENTS + n, "count": points, "params": []}],
                     "awards": [res(4, 2000 * (n + 1)), item(46001, n + 1, bind=1)], "isMultiGuaji": False})
    for row in rows:
        write("achieve/achieves/achieve%d" % row["id"], [row])
    events = [{"conds": [{"eventId": e, "count": 0, "params": []}]} for e in range(ATOM_EVENTS)]
    events += [{"conds": [{"eventId": ATOM_EVENTS + n, "count": p, "params": [p]}]} for n, p in enumerate(LIVENESS_PRIZES)]
    write("achieve/achieves/achieveEvent1", events, rows_per_line=True)
    write("achieve/AchieveGroups", {"AchieveGroups": [{"name": g} for g in ACHIEVE_GROUPS]})
    write("achieve/AchieveParam", {"AchieveParam": {"max": len(rows) - 1}})
    # A medal of three levels of five stars: 15 steps, the last one without an upgrade.
    steps = [{"needexp": 50 * s, "needcoin": 10000 * s, "attr": attr_list([(9, 20 * s), (11, 40 * s)])}
             for s in range(1, 16)]
    write("achieve/BadgeConfig", {"BadgeConfig": {
        "starToLvl": 5, "openLvl": 1080, "leveldetail": steps,
        "medal": [["青铜勋章", "1"], ["白银勋章", "2"], ["黄金勋章", "3"]],
        # Ways to get achievement points: a name and the window it opens ("view#tab").
        "GotoGetStuff": [{"name": "完成成就", "open": "Achieve#1"}, {"name": "挑战首领", "open": "Boss"},
                         {"name": "活跃任务", "open": "Liveness#1"}, {"name": "装备锻造", "open": "Equipment"}]}})
    write("achieve/EquipStoveCfg", {"EquipStoveCfg": {
        "BadgeUpgrade": [{"award": item(46101 + n, 1)} for n in range(3)],
        "HatUpgrade": hat_upgrade_rows(),
        # The blood pack's price in gold.
        "XueRenGiftCfg": {"needMoney": 688}}})


# The bamboo hat's twelve levels: consecutive hat items from 24001 (level 12 is the top). Level 1
# is the hat as it comes; each further level costs hat essence (item 24100), five a level up to
# level 7 and ten after. The level effect changes with each group of six levels.
HAT_FIRST, HAT_LEVELS, HAT_ESSENCE = 24001, 12, 24100


def hat_upgrade_rows():
    rows = []
    for level in range(1, HAT_LEVELS + 1):
        row = {"award": item(HAT_FIRST + level - 1, 1)}
        if level > 1:
            row["consume"] = [item(HAT_ESSENCE, 5 if level <= 7 else 10)]
        row["effect"] = 920 + (level - 1) // 6
        rows.append(row)
    return rows
    write("FuBen/ChalFBCondType", {"ChalFBCondType": {
        "LevelType": 4, "CircleType": 5, "CapacityType": 6, "EquipQHType": 7, "WingLvType": 8,
        "DiamondLvType": 9, "RideLvType": 10}})


# --------------------------------------------------------------------------------------------
# Feature preview and story triggers

def gen_func_open_award():
    # Each feature's icon is the HUD icon of its window, so the preview tip flies to it.
    features = [
        (5, "坐骑", "14", 561), (8, "翅膀", "10", 562), (10, "灵宠", "06", 563),
        (12, "技能", "12", 601), (15, "行会", "13", 631), (18, "社交", "35", 608),
        (20, "锻造", "17", 604), (22, "合成", "15", 605), (25, "称号", "42", 633),
        (28, "神装", "36", 600), (30, "成就", "09", 634), (33, "时装", "43", 603),
        (36, "排行", "19", 33), (40, "转生", "20", 632), (45, "符文", "41", 635),
        (50, "神器", "32", 606), (55, "拍卖", "38", 607), (60, "飞剑", "39", 610),
        (65, "官职", "29", 602), (70, "星宫", "30", 565), (75, "金身", "28", 564),
        (80, "四象", "27", 620),
    ]
    rows = [{"needLevel": lv, "name": name, "icon": icon, "awards": [item(award, 1, bind=1)]}
            for lv, name, icon, award in features]
    write("FuncOpen/FuncOpenAwardCfg", {"FuncOpenAwardCfg": {"openLv": [0, 1], "funcList": rows}})


def gen_story_triggers():
    def row(story, path=None, **kw):
        r = {"story_index": story}
        if path:
            r["endFindPath"] = path
        r.update(kw)
        return r
    write("Story/StoryTriggerConfig", {
        # The first main task's story; the walk after it goes to the task's NPC in the novice village.
        "TaskStart_Stroy": {"2": row(1), "11": row(3, [1, 30, 30, 0], end_type=0)},
        "TaskEnd_Stroy": {"3": row(16), "12": row(4, [1, 40, 36, 10001])},
        "Monster_Die_Story": {"10010": row(19, [1, 42, 40, 10002], StartGuideId=5, openView=["Role", "1"])},
        "FubenEnd_Stroy": {"1": row(20), "2": {}},
        "Scene_story": {"3": row(13), "4": row(17, [4, 20, 20, 10003])},
        # the transformation story the server starts, with the guide that follows it
        "Attack_Mon_Story": {"1149": row(18, StartGuideId=9)},
    })
    # the city-war plot's entrance, outside the city
    write("CityWar/CityWarPlotConfig", {"CityWarPlotConfig": {"outsideSceneId": 2, "enterTeleport": [30, 40]}})


# --------------------------------------------------------------------------------------------
# Guild

def gen_guild():
    # Ten guild levels; the flag rises a level every five guild levels (three flag rows).
    levels = {str(lv): {"level": lv, "needExp": 1000 * lv * lv, "maxMember": 20 + 5 * lv,
                        "guildLevelWelfare": [{"type": 5, "value": 100 * lv}, {"type": 7, "value": 50 * lv}],
                        "maxDepotBagCount": 350} for lv in range(1, 11)}
    upgrade = {str(lv): {"level": lv, "needGuildCoin": 50000 * lv} for lv in range(1, 10)}
    flags = [{"attrs": [{"type": 5, "value": 300 * f}, {"type": 7, "value": 150 * f}],
              "nextAttrs": [{"type": 5, "value": 300 * (f + 1)}, {"type": 7, "value": 150 * (f + 1)}]}
             for f in range(1, 4)]
    write("guild/GuildConfig", {"GuildConfig": {
        "guildLevel": levels, "guildUpgrade": upgrade,
        "global": {"leftTimeLimit": 86400, "GuildFlagModelIdBegin": 6001, "bidCoin": 100000,
                   "createYBExchange": 500, "donateTimes": 10, "coinLimit": 10000, "ybLimit": 100},
        "GXAward": {"guildCion": 1000, "exp": 100, "gx": 10},
        "GuildFlagBufs": flags, "guildRelation": {"warMaxCount": 3},
        "guildDepot": guild_depot(),
        "guildDonate": {"donateZs": {"dayMaxCount": 1000, "guildGxRate": 10000, "guildCoinRate": 5000},
                        "donateYubao": {"dayMaxCount": 2000000, "guildGxRate": 10, "guildCoinRate": 20}},
        "guildRed": {"gold_limite": [100, 10000], "count_limite": [5, 50]}}})
    write("guild/GuildZhenFaSysConfig", {"GuildZhenFaSysConfig": guild_formation()})
    # The daily vitality: its tasks by key (the guild donations that count a day among them;
    # open_type 0 opens the window open_tag names, any other type travels to the NPC it names)
    # and its reward rows; and the quick-transport points with their NPCs, which the vitality's
    # NPC tasks travel by. The vitality NPC 10051 has no point: its task goes nowhere.
    write("activity/LivenessActivityCfg", {"LivenessActivityCfg": {
        "livenessTask": {
            "guildjx": {"id": 1, "score": 10, "limitTimes": 5, "open_type": 0, "open_tag": "Guild#guild_build"},
            "boss": {"id": 2, "score": 20, "limitTimes": 3, "open_type": 0, "open_tag": "Boss"},
            "escort": {"id": 3, "score": 20, "limitTimes": 3, "open_type": 1, "open_tag": 10050},
            "activity": {"id": 4, "score": 30, "limitTimes": 2, "open_type": 0, "open_tag": "Activity"}},
        "livenessLevels": [
            {"liveness": 20, "award": [item(501, 1, bind=1), item(900, 2, bind=1)]},
            {"liveness": 40, "award": [item(502, 1, bind=1), item(900, 3, bind=1)]},
            {"liveness": 60, "award": [item(503, 1, bind=1), item(900, 5, bind=1), item(2901, 1, bind=1)]}]}})
    write("misc/ChuansongPoint", {"ChuansongPoint": [{"id": 1, "ncpid": 10050}, {"id": 2, "ncpid": 10060}]})
    # The store classes: class 2 is the mall, paid in yuanbao (money kind 4); class 4 is the guild
    # shop, paid in guild contribution (kind 202); class 6 is the arena's score shop, paid in the
    # arena shop score (kind 207) and in yuanbao. The mall sells none of the items the quick-buy
    # lists look for (the back-home and random stones, the medicine).
    def goods(id_, item_id, once, price, item_type, limit=None, kind=202, old=None):
        cost = {"type": kind, "price": price, "bind": 1 if kind in (202, 207) else 0}
        if old is not None:
            cost["oldPrice"] = old
        row = {"id": id_, "item": item_id, "buyOnceCount": once, "price": [cost], "itemType": item_type}
        if limit is not None:
            row["singleBuyLimit"] = limit
        return row
    write("item/StoreConfig", {"StoreConfig": {
        "2": [goods(201, 4801, 1, 10, 1, kind=4), goods(202, 4802, 1, 20, 1, kind=4),
              goods(203, 561, 10, 5, 1, kind=4), goods(204, 562, 10, 10, 1, kind=4),
              goods(205, 563, 5, 20, 1, kind=4), goods(206, 564, 5, 40, 1, kind=4),
              goods(207, 602, 1, 8, 1, kind=4), goods(208, 600, 1, 50, 2, 5, kind=4),
              # The growth tracks' quick-buy materials: the eliminate's in yuanbao, the star
              # palace's and the inner demon's in coin (kind 2); 361 has no row.
              goods(209, 351, 1, 100, 1, kind=4), goods(210, 352, 1, 200, 1, kind=4),
              goods(211, 353, 1, 1000, 1, kind=4), goods(212, 5501, 1, 20000, 1, kind=2),
              goods(213, 5502, 1, 50000, 1, kind=2), goods(214, 39, 1, 10000, 1, kind=2),
              goods(215, 360, 1, 30000, 1, kind=2),
              # The official post's quick-buy tokens, in yuanbao; 4193 has no row.
              goods(216, 4191, 1, 50, 1, kind=4), goods(217, 4192, 1, 300, 1, kind=4)],
        "4": [goods(401, 561, 5, 20, 2, 10), goods(402, 603, 1, 50, 2, 5), goods(403, 604, 2, 80, 3, 3),
              goods(404, 605, 1, 120, 1), goods(405, 701, 1, 300, 2, 2), goods(406, 711, 1, 300, 2, 2)],
        # The arena's unlimited rows show their former price.
        "6": [goods(601, 561, 5, 100, 1, kind=207, old=150), goods(602, 603, 1, 200, 2, 5, kind=207),
              goods(603, 604, 2, 300, 2, 2, kind=207), goods(604, 605, 1, 50, 1, kind=4, old=80),
              goods(605, 701, 1, 500, 2, 1, kind=4)],
        # Class 430 (ours): the lucky-rich-man board's die, in yuanbao.
        "430": [goods(43001, 399, 1, 20, 1, kind=4), goods(43002, 399, 5, 100, 1, kind=4)]}})
    write("guild/GuildBossCfgNew", {"GuildBossCfgNew": {"TeamMaxNum": 5}})
    # The forbidden area: two floors, its boss first on the first one, one window after the
    # guild boss's evening window.
    write("guild/GuildForbAreaCfg", {"GuildForbAreaCfg": {
        "floor": [{"monster": [{"id": GUILD_FORB_MONSTER}, {"id": GUILD_BOSS_MONSTER}]},
                  {"monster": [{"id": GUILD_BOSS_MONSTER}]}],
        "actTimeRange": [[[21, 0], [21, 30]]],
        "clientShowAward": [item(46002, 1, bind=1), res(4, 80000)]}})
    # Guild help: the opening level, the dungeons that allow a call (the value is never read: the
    # tower-defence dungeon's 0 counts as much as the guild boss's 1), the reward a helper is shown
    # and the cap of the contribution line.
    write("guild/GuildAssistConfig", {"GuildAssistConfig": {
        "openlevel": 60, "CanAssistFb": {str(GUILD_BOSS_FUBEN): 1, str(TAFANG_FUBEN): 0},
        "defaultAssisGx": 20, "guildGxLimit": 500}})


GUILD_EQUIP_TYPES = (1, 2, 3, 4)   # the equipment item types the depot takes


def guild_depot():
    # Put-in and take-out bands: circle 0 in three level bands (the upper two open on server days 3
    # and 7 for the level lists), then circles 1 to 3 at any level. Taking out costs twice the gain.
    bands = [(0, 49, 1, 0, 10), (0, 69, 50, 3, 20), (0, 100, 70, 7, 40),
             (1, 999, 0, 0, 60), (2, 999, 0, 0, 80), (3, 999, 0, 0, 100)]

    def rows(scale):
        return [{"itemCircle": c, "itemLevel": [hi, lo], "addGX": {str(t): gx * scale for t in GUILD_EQUIP_TYPES},
                 "openDay": day} for c, hi, lo, day, gx in bands]

    def level_rows(ids):
        return [{"id": i, "name": "%d转" % (i // 1000) if i >= 1000 else "%d级" % i} for i in ids]
    return {"itemIputIn": rows(1), "itemGetOut": rows(2),
            "clearEquipLvList": level_rows((40, 50, 60, 70, 1000, 2000, 3000)),
            "EquipLvList": level_rows((30, 40, 50, 60, 70, 80, 1000, 2000, 3000)),
            "OccupationEquipList": [{"id": 0, "name": "全部职业"}, {"id": 1, "name": "战士"},
                                    {"id": 2, "name": "法师"}, {"id": 3, "name": "道士"}]}


def guild_formation():
    # Six positions of ten levels; odd levels cost guild contribution (type 55), even levels the
    # formation stone; three suit rows at levels 3, 6 and 10.
    attr_kinds = {1: (5, 7), 2: (9, 11), 3: (13, 15), 4: (5, 9), 5: (7, 11), 6: (13, 5)}
    levels = range(1, 11)
    attrs = {str(p): {str(lv): [{"type": t, "value": 40 * lv * (k + 1)} for k, t in enumerate(kinds)]
                      for lv in levels} for p, kinds in attr_kinds.items()}
    costs = {str(p): {str(lv): {"consume": [res(55, 500 * lv) if lv % 2 else item(GUILD_FORMATION_STONE, lv // 2)]}
                      for lv in levels} for p in attr_kinds}
    suits = [{"level": lv, "attrs": [{"type": 5, "value": 200 * lv}, {"type": 7, "value": 100 * lv}]}
             for lv in (3, 6, 10)]
    return {"ZhenFaAttrCfg": attrs, "ZhenFaConsumes": costs, "ZhenFaSuitAttrCfg": suits}


GUILD_FORMATION_STONE = 1076  # an item of the shipped item tables



# --------------------------------------------------------------------------------------------
# The fighting companion: companions, body refining with grades, illusions, special attributes
# and fight-god items, skills, the holy beast with its furnaces, divine power, the war spirit,
# life stones and the recycle and exchange panels.

# Monster ids of the two companions (StdMonster rows of race MARS_RACE) and the cost items of the
# item slice (tools/gen_tables/item_tables.py companion_rows).
MARS_MONSTERS = [(6801, "战将·赤炎"), (6802, "战将·玄冰")]
MARS_RACE = 5
COIN_ITEM = 65507  # the virtual coin item: refining costs coins
FIGHT_GOD_ITEMS = [8721, 8722, 8723]
SPECIAL_ITEMS = [8731, 8732, 8733]
ILLUSION_ITEMS = [8711, 8712, 8713, 8714]
ESSENCE_ITEMS = [8741, 8742, 8743]
SHEN_LI_ITEM, WARRIOR_SPIRIT_ITEM, LIFE_STONE_ITEM = 8751, 8752, 8753
LIFE_STONES = [8761, 8762, 8763, 8764, 8765, 8766]
DIZZY = 160  # the paralysis rate (aDizzyRateAdd), a fraction
MARS_LEVELS, MARS_GRADES = 30, 3


def gen_companion():
    pets = [
        {"id": 6801, "name": "战将·赤炎", "cond": [{"type": 3, "value": 60}, {"type": 1, "value": 3}],
         "fightTimes": 3, "moneyCount": 100, "modelid": 35, "tagValue": 1, "skill": [{"id": 5001, "level": 1}]},
        {"id": 6802, "name": "战将·玄冰", "cond": [{"type": 4, "value": 6801}, {"type": 3, "value": 70}],
         "condFlag": 1, "fightTimes": 3, "moneyCount": 200, "modelid": 36, "tagValue": 2,
         "skill": [{"id": 5002, "level": 1}]},
    ]
    write("Mars/PetConfig", {"PetConfig": pets})

    def level_row(lv):
        attrs = [{"type": 5, "value": 500 * lv}, {"type": 9, "value": 20 * lv}, {"type": 11, "value": 40 * lv}]
        if lv >= 5:
            attrs.append({"type": DIZZY, "value": round(0.01 * (1 + (lv - 5) // 10), 2)})
        return {"consumes": [{"type": 4, "id": COIN_ITEM, "count": 1000 * lv}], "petAttr": attrs,
                "nBattlePower": 300 * lv, "modelid": 35 + (lv - 1) // 10}

    def illusion(k, first_item, equip_star):
        rows = []
        for lv in range(1, 6):
            rows.append({"consumes": [item(first_item, lv)], "equipStar": equip_star if lv == 1 else 0,
                         "roleAttr": [{"type": 5, "value": 200 * lv * k}], "petAttr": [{"type": 9, "value": 30 * lv * k}],
                         "tagValue": 10 + k, "modelID": 40 + k, "modelName": "幻化·%s" % STEPS_CN[k - 1],
                         "huanhuaBat": 500 * k})
        return rows

    body = {
        "ExerBodyCfg": [level_row(lv) for lv in range(1, MARS_LEVELS + 1)],
        # the third illusion is unlocked by 30 equipment stars instead of its item
        "PetUnrealCfg": [illusion(k, ILLUSION_ITEMS[k - 1], 30 if k == 3 else 0) for k in range(1, 5)],
        "PetSpecialAttr": [
            {"itemId": SPECIAL_ITEMS[0], "txt": "5", "nBattlePower": 1000, "petAttr": [{"type": DIZZY, "value": 0.05}]},
            {"itemId": SPECIAL_ITEMS[1], "txt": "3", "nBattlePower": 800, "petAttr": [{"type": 9, "value": 3}]},
            {"itemId": SPECIAL_ITEMS[2], "txt": "4", "nBattlePower": 900, "petAttr": [{"type": 11, "value": 4}]}],
        "UseFightGodItem": [
            {"itemId": FIGHT_GOD_ITEMS[0], "txt": "1", "nBattlePower": 200, "attr": [{"type": DIZZY, "value": 0.01}]},
            {"itemId": FIGHT_GOD_ITEMS[1], "txt": "1", "nBattlePower": 150, "attr": [{"type": 9, "value": 1}]},
            {"itemId": FIGHT_GOD_ITEMS[2], "txt": "2", "nBattlePower": 150, "attr": [{"type": 11, "value": 2}]}],
        "petExerBodyTagInfo": [{"tagValue": g, "minLv": 10 * (g - 1) + 1, "modelid": 34 + g}
                               for g in range(1, MARS_GRADES + 1)],
        "petTagToModelInfo": [{"tagValue": g, "modelid": 34 + g, "swingid": 0, "titleid": 0, "weaponid": 17,
                               "roleid": 0, "name": "战将%s阶" % STEPS_CN[g - 1], "marsScale": 1}
                              for g in range(1, MARS_GRADES + 1)] +
                             [{"tagValue": 10 + k, "modelid": 40 + k, "swingid": 0, "titleid": 0, "weaponid": 0,
                               "roleid": 1 if k == 4 else 0, "name": "幻化·%s" % STEPS_CN[k - 1], "marsScale": 1}
                              for k in range(1, 5)],
        "petActiveLevel": 60,
        "itemMap": {str(i): k for k, i in enumerate(ILLUSION_ITEMS, start=1)},
        "buffDesc": {str(k): "幻化%s：{wordcolor;36ff00;战将属性提升%d%%}" % (STEPS_CN[k - 1], 5 * k) for k in range(1, 5)},
    }
    write("Mars/PetExerciseBodyConfig", {"PetExerciseBodyConfig": body})

    names = ["烈焰斩", "寒冰护体", "雷霆一击"]
    upgrades = []
    for t in range(1, 4):
        for lv in range(1, 6):
            upgrades.append({"skillType": t, "skillLv": lv, "petLv": 1 + (lv - 1) * 6 + (t - 1) * 2,
                             "activeSkillId": 5100 + t if lv == 1 else 0, "activeSkillLv": lv,
                             "petAttr": [{"type": 9, "value": 10 * lv * t}], "roleAttr": [{"type": 5, "value": 100 * lv * t}]})
    upgrades.append({"skillType": 0, "skillLv": 0, "petLv": 0, "activeSkillId": 0, "activeSkillLv": 0,
                     "petAttr": [], "roleAttr": []})
    write("Mars/PetSkillConfig", {"PetSkillConfig": {
        "SkillMaxType": 3,
        "ClienShow": [{"skillType": t, "skillName": names[t - 1], "icon": 5100 + t} for t in range(1, 4)],
        "UpgradeConfig": upgrades}})

    furnaces = [2, 2, 3, 3, 4, 4, 5, 5, 6, 6]
    write("Mars/HolyBeastSysConfig", {"HolyBeastSysConfig": {
        "holyBeastMaxLevel": 10,
        "HolyBeastBaseInfo": [{"needExp": 100 * lv, "furnaceNum": furnaces[lv - 1]} for lv in range(1, 11)],
        "HolyBeastLevelCfg": [[{"type": 5, "value": 1000 * lv}, {"type": 21, "value": 30 * lv}] for lv in range(1, 11)],
        "initFurnaceNum": 1,
        "FurnaceCfg": {
            "awardsLib": [{"lib": [{"posIndex": 1, "id": 600, "count": 1}, {"posIndex": 2, "id": ESSENCE_ITEMS[0], "count": 2}]},
                          {"lib": [{"posIndex": 3, "id": ESSENCE_ITEMS[1], "count": 1}, {"posIndex": 4, "id": 606, "count": 1}]}],
            "quickCompletion": {"onceTime": 600, "onceConsume": {"count": 10}},
            "buyConsume": {"count": 50}},
        "clientShowItemList": {str(ESSENCE_ITEMS[0]): 1, str(ESSENCE_ITEMS[1]): 2, str(ESSENCE_ITEMS[2]): 2}}})

    max_levels = [5] * 12
    write("Mars/DivineForceCfg", {"DivineForceCfg": {
        "typeCount": 12,
        "maxLevel": max_levels,
        "levelCfg": [[[{"type": 5, "value": 100 * lv * p, "job": 0}] for lv in range(1, 6)] for p in range(1, 13)],
        "consumesCfg": [[[{"id": SHEN_LI_ITEM, "count": lv + (p - 1) // 4}] for lv in range(1, 6)] for p in range(1, 13)]}})

    spirit_levels = {
        "consumes": [[dict(item(WARRIOR_SPIRIT_ITEM, lv))] for lv in range(1, 21)],
        "fightGodAttr": [[{"type": 9, "value": 15 * lv}] for lv in range(1, 21)],
        "actorAttr": [[{"type": 5, "value": 250 * lv}] for lv in range(1, 21)],
        "warriorSpiritAppendSkillLevels": [{"nLevel": lv} for lv in (1, 5, 10, 15, 20)]}
    stone_pos = [[{"attr": [{"type": 5, "value": 80 * lv * p}], "consumes": [item(LIFE_STONE_ITEM, lv)]}
                  for lv in range(1, 21)] for p in range(1, 7)]
    recycle_cfg = {str(kind): {str(lv): {"addMoney": 100 * lv, "addPoint": 5 * lv} for lv in range(1, 4)}
                   for kind in range(1, 7)}
    market = [{"index": 1, "award": [item(LIFE_STONES[0], 1)], "needPoint": 50, "limit": 2},
              {"index": 2, "award": [item(LIFE_STONE_ITEM, 5)], "needPoint": 20, "limit": 0},
              {"index": 3, "award": [item(600, 1)], "needPoint": 10, "limit": 5}]
    write("Mars/WarriorSpiritConfig", {"WarriorSpiritConfig": {
        "WarriorSpiritLevelConfig": spirit_levels,
        "LiftStonePosConfig": stone_pos,
        "LiftStonePosSuitConfig": [{"level": lv, "attr": [{"type": 5, "value": 500 * lv}]} for lv in (5, 10, 15, 20)],
        "LiftStoneEquipAttrConfig": [{"itemId": i, "attr": [{"type": 5, "value": 300 * k}]}
                                     for k, i in enumerate(LIFE_STONES, start=1)],
        "LifeStoneEquipRecycle": {"RecycleBtn": [[1, 1], [2, 2], [3, 3], [1, 3]], "RecycleCfg": recycle_cfg,
                                  "MaxEquipGrade": 3, "ItemMarket": market}}})


# --------------------------------------------------------------------------------------------
# Mounts: the general mount, skins and double ride, ride equipment and soul infusion

RIDE_UP_ITEM, RIDE_ADVANCE_ITEM = 3393, 3394
RIDE_STRENGTH_ITEM, RIDE_SOUL_ITEM = 3441, 3442
SPEED = 49  # the mounts' movement-speed attribute


def gen_mounts():
    # Twelve stages of five stars; the stage mount's id is its stage number. Stage 3 has a single
    # star entry: its bar fills to an image advance instead of stars.
    ranks = []
    for stage in range(1, 13):
        stars = 1 if stage == 3 else 5
        ranks.append({"id": stage, "needCount": 1 + stage // 4,
                      "starOrder": [{"basePropConfig": [{"type": 5, "value": 500 * stage + 100 * star},
                                                        {"type": 9, "value": 20 * stage + 5 * star},
                                                        {"type": SPEED, "value": -10 * stage}],
                                     "UpLevelOp": {"lickLimit": 100 * stage + 20 * star}}
                                    for star in range(1, stars + 1)],
                      "stateUp": {"consumes": [item(RIDE_ADVANCE_ITEM, stage)]}})
    write("Ride/RideGameConfig", {"RideGameConfig": {
        "rideRankConfig": ranks,
        "zeroRideAttrConfig": [{"type": 5, "value": 0}, {"type": 9, "value": 0}],
        "speedValue": -90,
        "MagicPosConfig": {"21": {"posX": 240, "posY": 200}, "31": {"posX": 260, "posY": 190}},
        "RideLevelUpItemCfg": {"itemId": RIDE_UP_ITEM}}})

    def levels(show_icon, count, base):
        # Level 1's consume is the skin's own item; later levels cost more of it.
        return [{"consumes": [item(show_icon, 1 + lv // 10)],
                 "attr": [{"type": 5, "value": base * lv}, {"type": SPEED, "value": -5 - lv}]}
                for lv in range(1, count + 1)]

    rows = [{"id": s, "name": "%s阶坐骑" % STEPS_CN[(s - 1) % 10] if s <= 10 else "%d阶坐骑" % s,
             "shape": s, "showIcon": 0, "isIllusion": False, "isDouble": False, "belongToLevel": 1, "Level": []}
            for s in range(1, 13)]
    # Skins 21 to 28: group 1 (21 to 24) and group 2 (25 to 28). Skin 23 has 31 levels (one past
    # the flag's 30), 24 only 30; 22 and 26 pay with items that the open day holds back (26's is
    # exempt). Skin 28 is time-limited in the devserver's records.
    for k in range(1, 9):
        sid = 20 + k
        count = {3: 31, 4: 30}.get(k, 10)
        rows.append({"id": sid, "name": "幻化坐骑%s" % STEPS_CN[k - 1], "shape": sid, "showIcon": 3400 + k,
                     "isIllusion": True, "isDouble": False, "belongToLevel": 1 if k <= 4 else 2,
                     "Level": levels(3400 + k, count, 100 * k)})
    # Double-ride mounts 31 to 33 (shapes 31 two riders, 33 big sheets, 34 plain).
    for k, shape in enumerate([31, 33, 34], start=1):
        rows.append({"id": 30 + k, "name": "双人坐骑%s" % STEPS_CN[k - 1], "shape": shape, "showIcon": 3410 + k,
                     "isIllusion": True, "isDouble": True, "belongToLevel": 1,
                     "Level": levels(3410 + k, 10, 150 * k)})
    write("Ride/RideConfig", {"RideConfig": rows})
    write("Ride/NeedShowRideAppear", {"NeedShowRideAppear": [21, 22, 23, 24, 25, 26, 27, 28]})

    # Four positions of 30 strengthen levels, item and coin materials; suits at 5, 10 and 15.
    holes = [[{"attr": [{"type": 5, "value": 50 * lv * p}, {"type": 21, "value": 3 * lv}],
               "materials": [item(RIDE_STRENGTH_ITEM, 1 + lv // 5), res(4, 1000 * lv)]}
              for lv in range(1, 31)] for p in range(1, 5)]
    write("Ride/RideHoleConfig", {"RideHoleConfig": {
        "OpenServerDays": 2, "CircleLevels": [0, 60], "HoleName": ["马铠", "缰绳", "马鞍", "马蹄铁"],
        "Holes": holes,
        "RideEquipSuitConfig": [{"level": lv, "attr": [{"type": 5, "value": 1000 * lv}]} for lv in (5, 10, 15)]}})
    write("Ride/RideSoulConfig", {"RideSoulConfig": {
        "levelCfg": [{"attr": [{"type": 5, "value": 80 * lv}, {"type": 9, "value": 4 * lv}],
                      "consumes": [item(RIDE_SOUL_ITEM, 1 + lv // 10)]} for lv in range(1, 51)],
        "needRideLevel": 20, "starChangeLevel": 10}})


STEPS_CN = ["一", "二", "三", "四", "五", "六", "七", "八", "九", "十"]


# --------------------------------------------------------------------------------------------
# The sword equipment: three grades of eight slots. A grade's suit names its mount (the stage
# mounts 10 to 12 of RideConfig), the place of that mount's model, two attribute lists (the
# whole suit's and the one of a part of it, worn from attr2NeedCount pieces; grade 2 leaves the
# count to the client's 4) and its skills. The pieces are items 3451 on (see the item tables);
# the last slot of grade 3 has no piece record.

XIANJIAN_FIRST_ITEM = 3451
XIANJIAN_SKILLS = {9101: ("剑气纵横", "攻击时有几率造成额外伤害"), 9102: ("御剑护体", "受到伤害时有几率减免"),
                   9103: ("万剑归宗", "攻击时有几率召唤剑阵"), 9104: ("剑心通明", "提升暴击伤害")}


def gen_xianjian():
    suits = []
    for g in range(1, 4):
        suit = {"rideId": 9 + g, "ridePos": {"x": 200 + 10 * g, "y": 150},
                "attr": [{"type": 5, "value": 3000 * g}, {"type": 9, "value": 120 * g}, {"type": 11, "value": 240 * g}],
                "attr2": [{"type": 5, "value": 1000 * g}, {"type": 9, "value": 40 * g}],
                "activeSkillList": [9100 + g, 9100 + g + 1]}
        if g != 2:
            suit["attr2NeedCount"] = {1: 8, 3: 6}[g]
        suits.append(suit)
    pieces = {}
    for g in range(1, 4):
        for slot in range(1, 9):
            if (g, slot) == (3, 8):
                continue
            pieces[str(g * 1000 + slot)] = {"openLoadId": 2 if slot <= 4 else 5,
                                            "activeItemId": XIANJIAN_FIRST_ITEM + (g - 1) * 8 + slot - 1}
    write("XianJian/XianJianConfig", {"XianJianConfig": {
        "maxGrade": 3,
        "SkillList": {str(k): {"name": n, "desc": d} for k, (n, d) in XIANJIAN_SKILLS.items()},
        "SuitAttrCfg": suits,
        "ItemCfg": pieces}})


# --------------------------------------------------------------------------------------------
# Legend road

LEGEND_TASK_TYPES = [
    ("finishTask", 1), ("killBoss", 2), ("consumeTreasureProp", 3), ("systemLv", 4), ("fourImageLv", 5),
    ("consumeType", 6), ("useItem", 7), ("bossReward", 8), ("takeOnEquip", 9), ("joinKillBoss", 10),
    ("takeOnTcEquip", 11), ("equipGrade", 12),
]


def gen_legend_road():
    t = dict(LEGEND_TASK_TYPES)

    def task(index, type_name, cond, value, award_id, count):
        return {"index": index, "type": t[type_name], "cond": cond, "value": value,
                "awards": [item(award_id, count, bind=1)]}

    def chapter(tasks, final=None):
        row = {"taskConfig": [task(n, *t) for n, t in enumerate(tasks, start=1)]}
        if final:
            row["finalAwards"] = [item(i, c, bind=1) for i, c in final]
        return row

    # Chapters 1 to 3 lead through the first systems; chapter 3's reward is the profession
    # transfer; chapters 4 to 9 repeat the daily round with rising targets and equipment grades;
    # chapters 10 to 12 (shown from an open-server day on) are the late systems.
    chapters = [
        chapter([("systemLv", 5, 3, 33, 2), ("consumeType", 1, 100, 30, 1), ("useItem", 1, 5, 606, 1),
                 ("useItem", 1, 20, 606, 2)], [(601, 1)]),
        chapter([("finishTask", 201, 1, 561, 5), ("finishTask", 202, 1, 33, 3), ("consumeType", 2, 200, 30, 2),
                 ("bossReward", 1, 1, 600, 1)], [(632, 1)]),
        chapter([("killBoss", 2, 3, 600, 1), ("finishTask", 301, 1, 33, 3), ("finishTask", 302, 1, 561, 5),
                 ("bossReward", 2, 1, 606, 2)]),
    ]
    for n in range(4, 10):
        step = n - 3
        equip = (step + 3) * 1000 + (step % 8) + 1 if n >= 5 else None
        third = ("takeOnEquip", equip, 2 + step // 2, 701, step) if equip else ("killBoss", 3, 5, 600, 1)
        chapters.append(chapter([("useItem", 2, 5 + 5 * step, 33, 2 + step), ("consumeTreasureProp", 1, 2 * step, 606, 1),
                                 third, ("bossReward", 3, step, 711, step)],
                                [(634, step), (1820 + step, 1)]))
    chapters.append(chapter([("systemLv", 1, 30, 634, 5), ("takeOnTcEquip", 3204, 2, 1831, 1),
                             ("joinKillBoss", 5, 3, 600, 2), ("consumeType", 1, 2000, 30, 10)], [(1841, 1)]))
    chapters.append(chapter([("fourImageLv", 1, 10, 1822, 1), ("killBoss", 10001, 5, 600, 3),
                             ("joinKillBoss", 6, 5, 606, 3), ("consumeType", 1, 5000, 30, 20)]))
    chapters.append(chapter([("equipGrade", 1, 5, 701, 5), ("killBoss", 7, 5, 600, 3),
                             ("killBoss", 8, 5, 606, 3), ("consumeType", 1, 10000, 30, 30)]))
    write("LegendaryRoad/LegendaryRoadConfig", {"LegendaryRoadConfig": {
        "allTaskConfig": chapters, "taskType": enum(LEGEND_TASK_TYPES)}})



# --------------------------------------------------------------------------------------------
# Cross-server play: the one-on-one arena and the elimination tournament

# The length of an arena fight (GlobalConfig, in the server's message time unit).
CROSS_1V1_FIGHT = 180


def gen_cross():
    # Three areas of rising battle power; area 1's rewarded ranks reach past 32, where the ranking
    # stops. Ranks from 1 earn more; only the first area's score limit is read.
    bands = [[(1, 1), (2, 3), (4, 10), (11, 50)], [(1, 1), (2, 10)], [(1, 3), (4, 20)]]
    rewards = [[{"minPost": a, "maxPost": b, "award": [item(46001, 4 - min(k, 3), bind=1), res(4, 100000 // b * (area + 1))]}
                for k, (a, b) in enumerate(area_bands)] for area, area_bands in enumerate(bands)]
    write("Cross/Cross1v1Cfg", {"Cross1v1Cfg": {
        "SceneId": 170,
        "battleList": [{"minCapacity": c, "rankLimitPoint": 1000} if i == 0 else {"minCapacity": c}
                       for i, c in enumerate((10000, 200000, 1000000))],
        "openMatchTime": [10, 0, 1, 22, 0],
        "rankPostReward": rewards,
        "CountDownTime": 10, "MaxFreeRewardTimes": 5, "maxMatchTime": 300}})
    # Five rounds of 32 players, played 20:00-20:30 on weekdays; a matched player waits a minute
    # for the opponent. Round rewards by matches won, entry 0 (out in the first round) first:
    # coin and gold rising to the champion's, with the tournament's chest from the last eight on.
    awards = [[res(4, 20000 * (w + 1)), res(10, 20 * (w + 1))] + ([item(46001, w - 1, bind=1)] if w >= 2 else [])
              for w in range(6)]
    write("Cross/Cross1V1EliminateConfig", {"Cross1V1EliminateConfig": {
        "maxRound": 5, "openTime": [20, 0], "closeTime": [20, 30], "readyTime": 1, "AwardList": awards}})
    # The score shop: daily rows, rows limited for good (they leave once bought out), a row of
    # the other limit kind, an unlimited row; priced in the tournament score (208) or an item. Every
    # good and price item is one the item tables ship, so the shop's cells and prices draw.
    shop = [
        {"index": 1, "daily": 1, "limitCnt": 5, "awards": [item(600, 1, bind=1)], "consume": [res(208, 100)]},
        {"index": 2, "daily": 1, "limitCnt": 0, "awards": [item(606, 1, bind=1)], "consume": [res(208, 20)]},
        {"index": 3, "daily": -1, "limitCnt": 1, "awards": [item(1841, 1, bind=1)], "consume": [res(208, 2000)]},
        {"index": 4, "daily": -1, "limitCnt": 3, "awards": [item(634, 5, bind=1)], "consume": [item(608, 2)]},
        {"index": 5, "daily": 7, "limitCnt": 10, "awards": [item(711, 2, bind=1)], "consume": [res(208, 300)]},
        {"index": 6, "daily": 0, "limitCnt": 0, "awards": [res(4, 50000)], "consume": [res(208, 50)]},
    ]
    write("Cross/WuDaoHuiShopConfig", {"WuDaoHuiShopConfig": shop})
    # The three-versus-three fight: invited from rebirth circle 2 at level 80; rewards for 1, 3
    # and 5 wins a day and 10, 20 and 30 a week; a queue of at most five minutes.
    write("Cross/Cross3v3Config", {"Cross3v3Config": {
        "openLevel": [2, 80],
        "dayWinAward": [{"count": c, "awards": [item(46001, k + 1, bind=1), res(4, 50000 * (k + 1))]}
                        for k, c in enumerate((1, 3, 5))],
        "weekWinAward": [{"count": c, "awards": [item(46001, 2 * (k + 2), bind=1), res(10, 50 * (k + 1))]}
                         for k, c in enumerate((10, 20, 30))],
        "maxMatchTime": 300}})


# --------------------------------------------------------------------------------------------
# Profession transfer

def gen_transfer():
    # Each profession adds five attributes (the warrior attack and defence, the mage magic, the
    # taoist its arts); the skills are the profession's three and the shared one.
    attrs = {1: [(5, 2000), (9, 120), (11, 240), (21, 80), (23, 160)],
             2: [(5, 1500), (13, 130), (15, 260), (25, 90), (27, 170)],
             3: [(5, 1800), (17, 125), (19, 250), (21, 85), (25, 85)]}
    rows = [{"type": t, "value": v, "job": job} for job in (1, 2, 3) for t, v in attrs[job]]
    write("ChangeProfession/TransferConfig", {"TransferConfig": {
        "mainTaskCount": 30, "attr": rows,
        "TransferSkill": [[101, 102, 103, 34], [201, 202, 203, 34], [301, 302, 303, 34]]}})


# --------------------------------------------------------------------------------------------
# Task tables: task clicks, special main tasks, the cart escort

def gen_task():
    # Carts by quality 1 to 5: the experience first (what the window shows and what a finished
    # run gives), then the escort box. A normal refresh takes one refresh token, the refresh to
    # the best cart 200 gold; the double-reward windows are 11:30-12:00 and 20:30-21:00.
    exp = [2000, 3500, 5000, 8000, 12000]
    carts = [{"Award": [res(201, e), item(608, q)]} for q, e in enumerate(exp, start=1)]
    write("task/TaskConfig", {
        "taskOpenConfig": {"6": {"opType": 1, "openViewName": "Boss", "param": "", "viewParam": "", "useOne": False}},
        "SpecialMainTaskCfg": {},
        "EscortConfig": {"EscortQuestId": 9001, "EscortList": carts,
                         "FlushEscortConsumes": [item(609, 1)], "FullFlushEscortConsumes": [res(10, 200)],
                         "DoubleEscortTime": [[11, 30, 12, 0], [20, 30, 21, 0]]}})


if __name__ == "__main__":
    sys.exit(main())
