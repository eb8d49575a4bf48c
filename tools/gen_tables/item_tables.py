"""The item tables: StdItems (rows by item id), StdItems2 and StdItems3 (dense lists from their
first row's id), the award-type to virtual-item map, the identify-treasure groups, the generated
item tables under auto_new/item/ and the equipment forge rows.

The slice holds the ids the game fixes (the items sorted first, the transfer stones, the drug,
the gifts, the dragon-soul and transformation items, the blue-dragon levels, the virtual items),
the four equipment tiers over many grades, the recycle families, runes of all five series,
gems, drugs, consumables and one item of every kind the client tells apart. Names come from
short word lists, so the output is the same on every run.
"""

# Attribute kinds of the static attributes (the server's numbers): 5 hp, 7 mp, 9/11 physical
# attack, 13/15 magic attack, 17/19 Taoist attack, 21/23 physical defence, 25/27 magic defence.
HP, MP, ATK_MIN, ATK_MAX, DEF_MIN, DEF_MAX, MDEF_MIN, MDEF_MAX = 5, 7, 9, 11, 21, 23, 25, 27

POSITIONS = ["武器", "衣服", "头盔", "项链", "手镯", "戒指", "腰带", "靴子"]
GRADES = [(1, "布衣"), (10, "青铜"), (20, "精钢"), (25, "赤焰"), (26, "雷霆"), (30, "圣战"), (35, "天尊"),
          (40, "龙魂")]
TIERS = {1: "", 2: "一转", 3: "二转", 4: "三转"}
SERIES = ["金", "木", "水", "火", "土"]
STEPS = ["一", "二", "三", "四", "五", "六", "七", "八", "九", "十"]
# Light pillar effect of a drop by quality (FallItemEffectCfg's effect ids).
PILLAR = {3: 115, 4: 114, 5: 113, 6: 142}

# Award type (tagAwardType) -> its virtual item.
AWARD_ITEMS = {
    3: 65501,    # bound coin
    5: 65502,    # bound gold
    201: 65503,  # experience
    4: 65507,    # coin
    10: 65508,   # gold
    22: 65509,   # heavenly-way coin
    74: 65510,   # demon value
    202: 65511,  # guild contribution
    203: 65512,  # official post value
    204: 65513,  # activity score
    205: 65514,  # star palace value
    206: 65515,  # authority score
    207: 65516,  # honour points
    208: 65517,  # element points
}
VIRTUAL_NAMES = {65501: "绑定金币", 65502: "绑定元宝", 65503: "经验", 65504: "女娲石", 65505: "仙魂",
                 65506: "元力", 65507: "金币", 65508: "元宝", 65509: "天道币", 65510: "魔魂值",
                 65511: "行会贡献", 65512: "官职值", 65513: "活动积分", 65514: "星宫值", 65515: "权威积分",
                 65516: "荣誉点", 65517: "五行积分"}

# Types whose rows go to the equipment table, as the client's equipment test has them.
EQUIP_TYPES = set(range(1, 24)) | {105, 119, 135, 136, 139, 140, 141, 142, 143, 144, 146, 147, 149, 154, 155,
                                   156} | set(range(157, 172))
EXPENSE_TYPES = {103, 104, 106, 113, 114, 115, 116, 117, 118, 120, 121}
VIRTUAL_TYPE = 1000


# The flying-sword pieces: their first id, their first worn position and the slot names.
YUJIAN_FIRST, YUJIAN_POS = 9101, 200
YUJIAN_SLOTS = ("剑身", "剑柄", "剑穗", "剑鞘", "剑魂", "剑灵", "剑心", "剑意")


def item(id_, name, type_, quality=0, **kw):
    row = {"id": id_, "name": name, "type": type_, "showQuality": quality, "icon": id_}
    row.update(kw)
    return row


def equip_attrs(pos, power):
    if pos in (0, 3, 4, 5):  # weapon, necklace, bracelet, ring
        return [{"type": ATK_MIN, "value": power}, {"type": ATK_MAX, "value": power * 2}]
    return [{"type": HP, "value": power * 10}, {"type": DEF_MIN, "value": power},
            {"type": DEF_MAX, "value": power * 2}]


def base_equipment():
    rows = []
    for type_, tier in TIERS.items():
        for g, (grade, gname) in enumerate(GRADES):
            quality = [0, 1, 2, 3, 4, 5, 5, 6][g]
            for pos, pname in enumerate(POSITIONS):
                id_ = 10000 + type_ * 1000 + (g + 1) * 10 + pos + 1
                conds = [{"cond": 1, "value": min(grade * 2, 80)}]
                if type_ > 1:
                    conds.append({"cond": 7, "value": type_ - 1})
                if pos == 0:
                    conds.append({"cond": 3, "value": 1 + g % 3})
                power = (grade + 5) * type_
                row = item(id_, tier + gname + pname, type_, quality, grade=grade, nGodDemonType=pos + 1, dup=1,
                           conds=conds, staitcAttrs=equip_attrs(pos, power), sellprice=grade * 100,
                           recyclget=grade * 10 + type_)
                if quality in PILLAR:
                    row["dropEffect"] = PILLAR[quality]
                if grade >= 25:
                    row["breakId"] = 1
                    row["flags"] = {"canDeal": True}
                if id_ in AUCTION_EQUIP:
                    price, max_price, step = AUCTION_EQUIP[id_]
                    row.update(dealType=AUCTION_SCORE, dealPrice=price, dealMaxPrice=max_price, onceAddPrice=step)
                rows.append(row)
    return rows


# The four symbols' first worn slots (EquipIndex itQingLongPos1, itBaiHuPos1, itZhuQuePos1,
# itXuanWuPos1): a four-symbols piece's nGodDemonType is its worn slot.
FOUR_SYMBOL_FIRST_SLOTS = (358, 366, 350, 374)


def family_rows():
    rows = []
    # four images (type 5): three grades, a grade-30 piece among them, each worn in the first
    # slot of its system
    for i, grade in enumerate((10, 20, 30)):
        for pos in range(1, 5):
            rows.append(item(2000 + i * 4 + pos, "四象%s·%s" % (STEPS[i], ["青龙", "白虎", "朱雀", "玄武"][pos - 1]), 5,
                             2 + i, grade=grade, nGodDemonType=FOUR_SYMBOL_FIRST_SLOTS[pos - 1],
                             conds=[{"cond": 1, "value": 40}], staitcAttrs=equip_attrs(pos, grade * 3),
                             recyclget=grade))
    # pet equipment (type 8): the sub-type is the worn slot, from the first pet slot (61)
    for k in range(4):
        rows.append(item(2101 + k, "灵宠%s" % ["项圈", "铠甲", "护符", "利爪"][k], 8, 2 + k % 3, grade=10 * (k + 1),
                         nGodDemonType=61 + k, staitcAttrs=equip_attrs(k, 20 + k * 5)))
    # three-countries equipment (type 119): country * 1000 + position
    for country in range(1, 4):
        for pos in range(1, 5):
            rows.append(item(2200 + country * 10 + pos, "%s国%s" % (["魏", "蜀", "吴"][country - 1], POSITIONS[pos - 1]),
                             119, 3, grade=20, nGodDemonType=country * 1000 + pos,
                             staitcAttrs=equip_attrs(pos - 1, 60), recyclget=50))
    # white tiger (142), black tortoise (144), legend (156)
    for base, type_, name in ((2300, 142, "白虎"), (2310, 144, "玄武"), (2320, 156, "传世")):
        for pos in range(1, 5):
            rows.append(item(base + pos, "%s%s" % (name, POSITIONS[pos - 1]), type_, 4, grade=30, nGodDemonType=pos,
                             staitcAttrs=equip_attrs(pos - 1, 90), recyclget=80))
    # zodiac signs (type 171): the sub-type is the sign, 300 to 311
    for k, sign in enumerate("鼠牛虎兔龙蛇马羊猴鸡狗猪"):
        rows.append(item(2331 + k, "生肖·%s" % sign, 171, 4, grade=30, nGodDemonType=300 + k,
                         staitcAttrs=equip_attrs(k % 8, 70)))
    return rows


# One item of every kind the client tells apart that the slice has no family of: (type, name).
SINGLE_KINDS = [
    (6, "御剑"), (7, "婚戒"), (9, "神兵·一"), (10, "神兵·二"), (11, "神兵·三"), (12, "神兵·四"), (13, "神盾·一"),
    (14, "神盾·二"), (15, "神盾·三"), (16, "九品神装"), (17, "十品神装"), (18, "屠龙"), (19, "麻痹戒指"),
    (20, "秘藏"), (21, "神域甲"), (22, "神域肩"), (23, "神域膝"), (24, "神冠"), (25, "神肘"), (26, "神耳坠"),
    (27, "神心镜"), (29, "心攻"), (30, "心防"), (38, "飞升武器"), (39, "飞升衣服"), (40, "飞升头盔"),
    (41, "飞升项链"), (42, "飞升手镯"), (43, "飞升戒指"), (44, "飞升腰带"), (45, "飞升靴子"), (46, "战鼓"),
    (49, "鬼神武器"), (50, "鬼神衣服"), (51, "鬼神头盔"), (52, "鬼神项链"), (53, "鬼神手镯"), (54, "鬼神戒指"),
    (55, "鬼神腰带"), (56, "鬼神靴子"), (57, "轮回武器"), (58, "轮回衣服"), (59, "轮回头盔"), (60, "轮回项链"),
    (61, "轮回手镯"), (62, "轮回戒指"), (63, "轮回腰带"), (64, "轮回靴子"), (66, "神披"), (67, "神袍"),
    (68, "兽魂武器"), (69, "兽魂衣服"), (70, "兽魂头盔"), (71, "兽魂项链"), (72, "兽魂手镯"), (73, "兽魂戒指"),
    (74, "兽魂腰带"), (75, "兽魂靴子"), (76, "翎羽"), (77, "藏品"), (78, "龙印"), (79, "军魂"), (80, "星座"),
    (81, "诛仙"), (82, "朱雀印"), (84, "宝宝装备"), (85, "圣装·一"), (86, "圣装·二"), (87, "战灵石"),
    (88, "特殊戒指"), (90, "马铠"), (91, "缰绳"), (92, "马鞍"), (93, "马蹄铁"),
    (122, "时装武器"), (123, "时装衣服"), (124, "符文石"), (125, "足迹"), (126, "仙石"), (127, "魂器"),
    (128, "图鉴"), (129, "坐骑令"), (131, "皮肤"), (132, "名剑"), (133, "血脉套装"), (134, "灵宠装备"),
    (135, "军令"), (139, "特戒"), (140, "红魔"), (143, "朱雀"), (145, "天域领主"), (146, "仙剑"), (147, "器道"),
    (148, "仙战神"), (149, "观音"), (150, "青龙心法"), (151, "白虎心法"), (152, "朱雀心法"), (153, "玄武心法"),
    (154, "魔灵"), (155, "合击"),
]
REBIRTH_PIECES = [(57, "二转轮回武器", 2), (58, "二转轮回衣服", 2), (64, "二转轮回靴子", 2), (59, "四转轮回头盔", 4),
                  (60, "七转轮回项链", 7)]
# The inlay gems' kinds in hole order: first id, levels, name; the attribute type of each kind.
GEM_KINDS = [(4240, 5, "防御"), (4245, 5, "物防"), (4250, 5, "魔防"), (4255, 5, "暴击"), (4260, 5, "韧性"),
             (4265, 5, "生命"), (7674, 8, "神威"), (7682, 8, "魔能")]
GEM_KIND_ATTRS = [161, 162, 163, 164, 165, 166, 167, 168]
SPECIAL_KINDS = [(1345, "双剑"), (1399, "鉴定装备"), (1431, "宝宝宝石"), (1441, "双生剑")]


def refine_rows():
    """The items the refinement screens name: the advance stone, the demonizing stones (one per
    country), the attaching-soul stones, the awakening stones, the strengthening materials, the
    demonizing placeholder piece, base equipment of grades 21 to 23 (the advance's sacrifice
    candidates), the fourth country's pieces and god-field pieces of the three god-field types
    (their nGodDemonType is their god-field position)."""
    rows = [item(107, "进阶石", 102, 3, dup=999),
            item(3553, "神兵", 119, 3, grade=20, nGodDemonType=0)]
    rows += [item(188 + c, "%s魔化石" % ["群雄", "吴国", "魏国", "蜀国"][c], 102, 3 + c // 2, dup=999) for c in range(4)]
    rows += [item(2929 + k, "%s级附魂石" % STEPS[k], 102, 3 + k, dup=999) for k in range(3)]
    rows += [item(3561 + c, "%s觉醒石" % ["群雄", "吴国", "魏国", "蜀国"][c], 102, 4, dup=999) for c in range(4)]
    rows.append(item(3565, "觉醒精华", 102, 5, dup=999))
    rows += [item(4802, "强化精华", 102, 3, dup=999), item(4803, "强化晶石", 102, 4, dup=999)]
    for g, grade in enumerate((21, 22, 23)):
        for pos in range(2):
            rows.append(item(11901 + g * 10 + pos, "精钢%s阶%s" % (STEPS[g], POSITIONS[pos]), 1, 3, grade=grade,
                             nGodDemonType=pos + 1, shape=3000 + pos, conds=[{"cond": 1, "value": 40}],
                             staitcAttrs=equip_attrs(pos, grade + 5)))
    for pos in range(1, 5):
        rows.append(item(2240 + pos, "群雄%s" % POSITIONS[pos - 1], 119, 3, grade=20, nGodDemonType=4000 + pos,
                         staitcAttrs=equip_attrs(pos - 1, 60)))
    for t, first, count in ((21, 70, 3), (22, 80, 2), (23, 91, 1)):
        for k in range(count):
            rows.append(item(2940 + (t - 21) * 10 + k + 1, "神域%s·%s" % (STEPS[t - 21], STEPS[k]), t, 4, grade=30,
                             nGodDemonType=first + k, staitcAttrs=[{"type": HP, "value": 300 + t}]))
    return rows


# Souls (type 127): items 3824 to 3863 in five runs of eight, one run per grade (diamondlv 1 to
# 5); the k-th item of a run fits slot SOUL_RUN_SLOTS[k] (its ucSoul condition). The right
# bracelet and ring wear the left ones' souls, the decoration none.
SOUL_FIRST = 3824
SOUL_RUN_SLOTS = (1, 2, 3, 5, 7, 9, 0, 10)
SOUL_SLOT_NAMES = {0: "武器", 1: "衣服", 2: "头盔", 3: "项链", 5: "手镯", 7: "戒指", 9: "腰带", 10: "靴子"}
SOUL_GRADE_COLORS = ("1cf21c", "00b0ff", "d742ff", "ff9000", "ff2828")


def soul_rows():
    rows = []
    for run, color in enumerate(SOUL_GRADE_COLORS):
        for k, slot in enumerate(SOUL_RUN_SLOTS):
            rows.append(item(SOUL_FIRST + run * 8 + k, "%s阶%s魂" % (STEPS[run], SOUL_SLOT_NAMES[slot]), 127, 2 + run,
                             dup=1, diamondlv=run + 1, color=color, conds=[{"cond": 15, "value": slot}]))
    return rows


# Base equipment of circles 5 to 10 (the rebuild's commands gather them): a weapon of circle c
# for each profession j, id CIRCLE_PIECE_FIRST + 10 c + j, with circle, level and profession
# conditions; a piece for another profession is always recyclable.
CIRCLE_PIECE_FIRST = 19000


def circle_piece_rows():
    rows = []
    for circle in range(5, 11):
        for job in (1, 2, 3):
            rows.append(item(CIRCLE_PIECE_FIRST + 10 * circle + job, "%s转·%s系武器" % (STEPS[circle - 1], ["战", "法", "道"][job - 1]),
                             1, 3, grade=30, nGodDemonType=1, dup=1, staitcAttrs=equip_attrs(0, 5 * circle),
                             conds=[{"cond": 1, "value": 80}, {"cond": 7, "value": circle}, {"cond": 3, "value": job}]))
    return rows


STARRED_FIRST = 19500


def starred_rows():
    """Base and first-circle pieces that carry stars (the star bonus counts what is worn)."""
    rows = []
    # The last two with the first two and the two first-circle ones make 28 worn stars.
    for k, (type_, pos, star) in enumerate([(1, 0, 5), (1, 1, 3), (2, 0, 4), (2, 1, 2), (1, 2, 8), (1, 3, 6)]):
        id_ = STARRED_FIRST + k + 1
        conds = [{"cond": 1, "value": 40}] + ([{"cond": 7, "value": 1}] if type_ > 1 else [])
        rows.append(item(id_, "星辉" + POSITIONS[pos], type_, 4, grade=20, nGodDemonType=pos + 1, dup=1, star=star,
                         conds=conds, staitcAttrs=equip_attrs(pos, 25 * type_)))
    return rows


def bamboo_hat_rows():
    """The bamboo hat's twelve levels (item type 24, the god-hat slot): consecutive ids from 24001,
    the score rising with the level."""
    return [item(24000 + lv, "斗笠·%s" % (STEPS[(lv - 1) % 10] if lv <= 10 else "十" + STEPS[lv - 11]), 24,
                 min(2 + (lv - 1) // 3, 6), grade=20, nGodDemonType=1, shape=24000 + lv,
                 staitcAttrs=[{"type": HP, "value": 200 * lv}, {"type": DEF_MIN, "value": 10 * lv},
                              {"type": DEF_MAX, "value": 20 * lv}])
            for lv in range(1, 13)]


# God equipment: the item of each advance level of the ten god positions (Equip/GodEquipConfig's
# advance awards), id 5300 + 10 position + level; positions 1 to 8 are item types 20 to 27 and
# 9 and 10 the cloak (66) and the coat (67).
GOD_EQUIP_TYPES = (20, 21, 22, 23, 24, 25, 26, 27, 66, 67)
GOD_EQUIP_NAMES = ("神兵", "神甲", "神肩", "神膝", "神冠", "神肘", "神耳坠", "神心镜", "神披", "神袍")
GOD_EQUIP_TOP = (5, 5, 5, 5, 5, 5, 5, 5, 3, 3)


def god_equip_rows():
    return [item(5300 + 10 * pos + lv, "%s阶%s" % (STEPS[lv - 1], GOD_EQUIP_NAMES[pos - 1]), GOD_EQUIP_TYPES[pos - 1],
                 min(2 + lv, 6), grade=20 + 10 * lv, nGodDemonType=1, dup=1, conds=[{"cond": 1, "value": 80}],
                 staitcAttrs=[{"type": HP, "value": 500 * lv + 20 * pos}, {"type": DEF_MIN, "value": 20 * lv},
                              {"type": DEF_MAX, "value": 40 * lv}])
            for pos in range(1, 11) for lv in range(1, GOD_EQUIP_TOP[pos - 1] + 1)]


# Ghost equipment: for slot groups 1 to 3 the eight pieces (types 49 to 56, weapon first) in
# qualities 1 to 5, id 6000 + 100 g + 10 p + q, worn from level 60; beside them the beast-soul
# stones 5220 and 5221, the further pieces of the ghost bag 5316 to 5318 (5315 is the god
# weapon's fifth advance), the wash stones 6401 to 6403, the vessel materials 7464 to 7470, the
# vessel treasures 7471 to 7478 and the beast-soul equipment (types 68 to 75) of recycle levels
# 1 to 8, id 6500 + 10 lv + p.
GHOST_GROUP_NAMES = ("幽冥", "炼狱", "修罗")
GHOST_QUALITY_NAMES = ("白", "绿", "蓝", "紫", "橙")


def ghost_equip_rows():
    rows = [item(6000 + 100 * g + 10 * p + q, "%s%s%s" % (GHOST_GROUP_NAMES[g - 1], POSITIONS[p], GHOST_QUALITY_NAMES[q - 1]),
                 49 + p, q, grade=60, nGodDemonType=g, dup=1, conds=[{"cond": 1, "value": 60}],
                 staitcAttrs=equip_attrs(p, 40 * g * q))
            for g in range(1, 4) for p in range(8) for q in range(1, 6)]
    rows += [item(5220, "兽魂精魄", 102, 3, dup=999), item(5221, "高级兽魂精魄", 102, 4, dup=999)]
    rows += [item(5316 + k, name, 102, 4, dup=999) for k, name in enumerate(("鬼神之魂", "鬼神之骨", "鬼神之血"))]
    rows += [item(6401 + k, name, 102, 3 + k, dup=999) for k, name in enumerate(("注灵石", "高级注灵石", "至尊注灵石"))]
    rows += [item(7464 + v, "%s血脉精华" % STEPS[v], 102, 3, dup=999) for v in range(7)]
    rows += [item(7471 + lv, "%s阶血脉宝器" % STEPS[lv], 133, min(2 + lv // 2, 5), dup=1) for lv in range(8)]
    rows += [item(6500 + 10 * lv + p, "%s阶%s" % (STEPS[lv - 1], SINGLE_BEAST[p]), 68 + p, min(1 + lv // 2, 5),
                  diamondlv=lv, dup=1) for lv in range(1, 9) for p in range(8)]
    return rows


SINGLE_BEAST = ("兽魂武器", "兽魂衣服", "兽魂头盔", "兽魂项链", "兽魂手镯", "兽魂戒指", "兽魂腰带", "兽魂靴子")


# The military rank track (the server tables' generator writes its tables over these ids): per
# profession p a block of 40 pieces of type 79 from 7540 + 40 (p - 1), the eight pieces of
# advance level l at block + 8 (l - 1) + k; the level-1 pieces are the slots' placeholders. Beside
# them the track's currencies, materials and the four command tokens (type 135).
MILITARY_PIECES = ["军魂剑", "军魂甲", "军魂盔", "军魂链", "军魂戒", "军魂镯", "军魂带", "军魂靴"]
PROF_NAMES = ["战士", "法师", "道士"]


def military_rows():
    rows = []
    for p in range(1, 4):
        for lv in range(1, 6):
            for k, name in enumerate(MILITARY_PIECES):
                rows.append(item(7540 + 40 * (p - 1) + 8 * (lv - 1) + k, "%s·%s%s阶" % (name, PROF_NAMES[p - 1], STEPS[lv - 1]),
                                 79, min(lv + 1, 6), grade=20 * lv, nGodDemonType=k + 1,
                                 staitcAttrs=equip_attrs(k, 30 * lv + 5 * p)))
    rows += [item(7539, "军功", 102, 3, dup=9999), item(7660, "军资·铜", 102, 2, dup=9999),
             item(7661, "军资·银", 102, 3, dup=9999), item(7662, "军资·金", 102, 4, dup=9999),
             item(7663, "军魂石", 102, 3, dup=999), item(7664, "增幅保护符", 102, 4, dup=999),
             item(7665, "军魂精华", 102, 4, dup=999), item(7666, "增幅石", 102, 3, dup=999),
             item(7667, "令牌碎片", 102, 3, dup=999), item(7668, "令牌精华", 102, 4, dup=999),
             item(7669, "令牌魂晶", 102, 5, dup=999)]
    rows += [item(7535 + t, name, 135, 4, grade=30, nGodDemonType=t + 1, staitcAttrs=[{"type": HP, "value": 500 * (t + 1)}])
             for t, name in enumerate(["虎符", "兵符", "帅印", "将令"])]
    return rows


# The identify treasures (IdentyTreasureCfg): treasures, positions per treasure, levels per position.
TREASURES, TREASURE_POSITIONS, TREASURE_LEVELS = 3, 6, 5


def treasure_material(t, p):
    return 2716 if (t, p) == (3, 6) else 2700 + t * 10 + p


# The collection suit's pieces: the first id, the suit levels that have pieces, the suit id of
# level 1 and the slot names (weapon first, shoes last).
COLLECTION_FIRST, COLLECTION_SUIT_START = 7700, 234
COLLECTION_LEVELS = (1, 2, 3)
COLLECTION_NAMES = ["藏锋", "藏甲", "藏冠", "藏链", "藏镯", "藏戒", "藏带", "藏靴"]


def single_kind_rows():
    rows = [item(2400 + t if t < 100 else 2500 + t - 100, name, t, 3, grade=20, nGodDemonType=1,
                 staitcAttrs=[{"type": HP, "value": 100 + t}]) for t, name in SINGLE_KINDS]
    rows += [item(2601 + k, name, t, 3) for k, (t, name) in enumerate(SPECIAL_KINDS)]
    # rebirth pieces that the decomposition table ranges by their rebirth level (the value of the
    # last use condition): levels 2, 4 and 7
    for k, (t, name, lv) in enumerate(REBIRTH_PIECES):
        rows.append(item(2641 + k, name, t, 4, grade=30, nGodDemonType=1, staitcAttrs=[{"type": HP, "value": 200 + t}],
                         conds=[{"cond": 1, "value": 80}, {"cond": 14, "value": lv}]))
    # identify-treasure materials (type 136): treasure t's position p is 2700 + 10 t + p, for three
    # treasures of six positions; treasure 3's last position takes treasure 1's (2716), so no 2736
    rows += [item(2700 + t * 10 + p, "鉴宝·%s%s" % (STEPS[t - 1], STEPS[p - 1]), 136, 3, nGodDemonType=p)
             for t in range(1, TREASURES + 1) for p in range(1, TREASURE_POSITIONS + 1) if (t, p) != (3, 6)]
    # the collection suit's pieces (type 77): suit level l's piece at collection slot p is
    # 7700 + 10 l + p, with the suit id of its level (234 is level 1)
    rows += [item(COLLECTION_FIRST + 10 * lv + p, "%s阶%s" % (STEPS[lv - 1], COLLECTION_NAMES[p - 1]), 77,
                  min(2 + lv, 6), grade=40, nGodDemonType=p, suitId=COLLECTION_SUIT_START + lv - 1,
                  staitcAttrs=[{"type": HP, "value": 500 * lv}, {"type": ATK_MIN, "value": 20 * lv}])
             for lv in COLLECTION_LEVELS for p in range(1, 9)]
    return rows


def companion_rows():
    """The companion's items: the fight-god items (8721 the first), the special-attribute items,
    the illusion items, the holy-beast essences, the divine-power and war-spirit costs, the
    life stones of the six body positions (type 87, one kind each) at item levels 1 to 3 and the
    life-stone strengthening stone."""
    rows = [item(8721, "战神令·麻痹", 102, 4, dup=99), item(8722, "战神令·破甲", 102, 4, dup=99),
            item(8723, "战神令·暴击", 102, 4, dup=99)]
    rows += [item(8730 + k, "战神秘典·%s" % STEPS[k - 1], 102, 5) for k in range(1, 4)]
    rows += [item(8710 + k, "幻化丹·%s" % STEPS[k - 1], 102, 4, dup=99) for k in range(1, 5)]
    rows += [item(8740 + k, "%s级兽魂精华" % k, 102, 1 + k, dup=999) for k in range(1, 4)]
    rows += [item(8751, "神力石", 102, 4, dup=999), item(8752, "战灵精魄", 102, 4, dup=999),
             item(8753, "命石强化石", 102, 4, dup=999)]
    positions = ["首", "颈", "胸", "腰", "腿", "足"]
    rows += [item(8760 + k, "%s部命石" % positions[k - 1], 87, 4, grade=1, nGodDemonType=k,
                  conds=[{"cond": 1, "value": 1}], staitcAttrs=[{"type": HP, "value": 300 * k}])
             for k in range(1, 7)]
    # The same stones at item levels 2 and 3 (8767.. and 8773..), for the recycle ranges.
    rows += [item(8760 + 6 * (lv - 1) + k, "%s部命石·%s" % (positions[k - 1], STEPS[lv - 1]), 87, 4, grade=lv,
                  nGodDemonType=k, conds=[{"cond": 1, "value": lv}],
                  staitcAttrs=[{"type": HP, "value": 300 * k * lv}])
             for lv in (2, 3) for k in range(1, 7)]
    return rows


def mount_rows():
    """The mounts' items: the mount pill (3389, asks before use), the two experience pills (3390,
    3391, refused before the general mount is active), the star item and the advance stone, the
    items that stand for the eight skins and the three double-ride mounts, the ride-equipment
    pieces of the four positions (types 90 to 93) in three grades, the strengthen stone and the
    soul-infusion stone."""
    rows = [item(3389, "坐骑丹", 102, 3, dup=999), item(3390, "坐骑经验丹", 102, 2, dup=999),
            item(3391, "高级坐骑经验丹", 102, 3, dup=999), item(3393, "坐骑升星丹", 102, 2, dup=999),
            item(3394, "坐骑进阶石", 102, 3, dup=999)]
    rows += [item(3400 + k, "幻化坐骑·%s" % STEPS[k - 1], 129, 4) for k in range(1, 9)]
    rows += [item(3410 + k, "双人坐骑·%s" % STEPS[k - 1], 129, 5) for k in range(1, 4)]
    pieces = ["马铠", "缰绳", "马鞍", "马蹄铁"]
    rows += [item(3420 + g * 4 + p, "%s阶%s" % (STEPS[g], pieces[p]), 90 + p, 2 + g, grade=10 * (g + 1),
                  staitcAttrs=[{"type": HP, "value": 200 * (g + 1) + 10 * p}])
             for g in range(3) for p in range(4)]
    rows += [item(3441, "马具强化石", 102, 3, dup=999), item(3442, "注魂石", 102, 4, dup=999)]
    rows += xianjian_rows()
    rows += heji_rows()
    return rows


# The sword equipment's pieces (type 146): three grades of eight slots, item 3451 + (grade - 1)
# x 8 + slot - 1; the sword equipment table names them by grade and slot.
XIANJIAN_FIRST = 3451
XIANJIAN_SLOTS = ["剑柄", "剑格", "剑身", "剑锋", "剑穗", "剑鞘", "剑灵", "剑魄"]


# The joint-skill pieces (type 155): three suits of eight positions, item 15501 + (suit - 1) x 8 +
# position - 1, worn in the seal slots 117 to 124 (their nGodDemonType); the suit table lists
# them by suit. Their grade is the suit's.
HEJI_FIRST, HEJI_SLOT = 15501, 117
HEJI_POSITIONS = ["天罡", "地煞", "乾元", "坤灵", "震雷", "巽风", "离火", "坎水"]


def heji_rows():
    return [item(HEJI_FIRST + (g - 1) * 8 + p - 1, "%s阶合击·%s" % (STEPS[g - 1], HEJI_POSITIONS[p - 1]), 155,
                 2 + g, grade=g, nGodDemonType=HEJI_SLOT + p - 1, staitcAttrs=[{"type": HP, "value": 150 * g + 10 * p}])
            for g in range(1, 4) for p in range(1, 9)]


# The seals (type 149): for every seal slot 35 to 59 (five groups of five) three seals, items
# 4001 + (slot - 35) x 3 + k: the two stages the slot accepts (group g: 2g - 1 and 2g, the
# official post table's EquipLimit) and the stage above them, which the slot refuses. A seal's
# nGodDemonType is its slot.
SEAL_FIRST, SEAL_SLOT = 4001, 35
SEAL_GROUPS = ["文渊", "武英", "凌霄", "紫宸", "太和"]


def seal_rows():
    rows = []
    for slot in range(SEAL_SLOT, SEAL_SLOT + 25):
        g, b = (slot - SEAL_SLOT) // 5 + 1, (slot - SEAL_SLOT) % 5 + 1
        for k in range(3):
            stage = 2 * g - 1 + k
            rows.append(item(SEAL_FIRST + (slot - SEAL_SLOT) * 3 + k, "%s印·%d阶%d号" % (SEAL_GROUPS[g - 1], stage, b),
                             149, 1 + min(stage, 5), grade=10 * stage, nGodDemonType=slot, diamondlv=stage, dup=1,
                             staitcAttrs=[{"type": HP, "value": 300 * stage + 20 * b},
                                          {"type": ATK_MIN, "value": 20 * stage + b}]))
    return rows


# The four symbols' pieces (type 5) for each system's eight slots in two grades, items 4101 +
# (system - 1) x 16 + (slot - 1) x 2 + grade - 1 (systems by FourInagesData::SystemIndex: red
# bird, blue dragon, white tiger, black tortoise), their nGodDemonType the worn slot and their
# diamondlv the grade; and the level-up materials: each system's own, 4181 to 4184, and the
# stone all of them take, 4185.
FOUR_SYMBOL_PIECES = 4101
FOUR_SYMBOL_SYSTEM_SLOTS = (350, 358, 366, 374)   # by system index
FOUR_SYMBOL_NAMES = ("朱雀", "青龙", "白虎", "玄武")
FOUR_SYMBOL_SLOT_NAMES = ("翎", "冠", "甲", "佩", "环", "带", "魂", "魄")
FOUR_SYMBOL_MATERIALS = 4181


def four_symbol_rows():
    rows = []
    for sys_ in range(1, 5):
        for slot in range(1, 9):
            for grade in (1, 2):
                rows.append(item(FOUR_SYMBOL_PIECES + (sys_ - 1) * 16 + (slot - 1) * 2 + grade - 1,
                                 "%s阶%s%s" % (STEPS[grade - 1], FOUR_SYMBOL_NAMES[sys_ - 1], FOUR_SYMBOL_SLOT_NAMES[slot - 1]),
                                 5, 2 + grade, grade=10 * grade, nGodDemonType=FOUR_SYMBOL_SYSTEM_SLOTS[sys_ - 1] + slot - 1,
                                 diamondlv=grade, dup=1, staitcAttrs=equip_attrs(slot - 1, 15 * grade)))
    for sys_ in range(1, 5):
        rows.append(item(FOUR_SYMBOL_MATERIALS + sys_ - 1, "%s精魄" % FOUR_SYMBOL_NAMES[sys_ - 1], 102, 3, dup=999))
    rows.append(item(FOUR_SYMBOL_MATERIALS + 4, "四象灵石", 102, 4, dup=999))
    return rows


# Base pieces (type 1, after the plain set's own ids) for the golden body: a weapon for every profession, two helmets of
# different scores, three rings of rising scores, a necklace that asks for circle 4, girdles of
# each sex and shoes of profession 2. Conditions: 2 sex, 3 profession, 7 least circle.
GOLDEN_BODY_PIECES = 11101


def golden_body_rows():
    def piece(k, name, pos, power, conds):
        return item(GOLDEN_BODY_PIECES + k, "金身" + name, 1, 3 + k % 3, grade=20, nGodDemonType=pos, dup=1,
                    conds=conds, staitcAttrs=equip_attrs(pos - 1, power))
    return [piece(0, "玄铁剑", 1, 60, [{"cond": 3, "value": 0}]),
            piece(1, "铁盔", 3, 30, []),
            piece(2, "金盔", 3, 45, []),
            piece(3, "铜戒", 6, 20, []),
            piece(4, "银戒", 6, 35, []),
            piece(5, "金戒", 6, 50, []),
            piece(6, "龙纹链", 4, 80, [{"cond": 7, "value": 4}]),
            piece(7, "男式腰带", 7, 40, [{"cond": 2, "value": 0}]),
            piece(8, "女式腰带", 7, 40, [{"cond": 2, "value": 1}]),
            piece(9, "法靴", 8, 40, [{"cond": 3, "value": 2}])]


# The official post's quick-buy goods: the post tokens, sold in the mall; 4193 has no shop row.
OFFICIAL_POST_GOODS = (4191, 4192, 4193)


def official_post_goods_rows():
    rows = [item(i, n, 102, q, dup=999) for i, n, q in ((4191, "官威令", 2), (4192, "紫绶官印匣", 4), (4193, "金章官印匣", 5))]
    rows[1]["color"] = "ff9c00"
    return rows


# The card book's boss image cards: nine per card type (types 1 to 7), card i of type t at
# HAND_BOOK_CARDS + (t - 1) * 10 + i - 1. Their quality follows the suit they belong to (cards 1-3,
# 4-5 and 6-9), the last card of a type one higher.
HAND_BOOK_CARDS = 9401
HAND_BOOK_BOSSES = ("赤炎魔", "雪域狼王", "骷髅王", "蛇妖", "牛魔", "血魔", "暗影刺客", "石魔", "虹魔教主")
HAND_BOOK_TYPE_NAMES = ("荒野", "洞穴", "沙漠", "冰原", "魔域", "神殿", "远古")


def hand_book_card_rows():
    def quality(i):
        return 5 if i == 9 else 2 if i <= 3 else 3 if i <= 5 else 4
    return [item(HAND_BOOK_CARDS + (t - 1) * 10 + i - 1, "%s·%s卡" % (HAND_BOOK_TYPE_NAMES[t - 1], HAND_BOOK_BOSSES[i - 1]),
                 0, quality(i), dup=999)
            for t in range(1, 8) for i in range(1, 10)]


# The soul gear: the activation items (1463, 1464 and 1325 of the attack piece, 1326 of the
# defence piece) and the two chains' six steps (attack pieces, item type 29, from SOUL_GEAR_ATTACK;
# defence pieces, type 30, from SOUL_GEAR_DEFENCE), their attributes rising with the step.
SOUL_GEAR_ATTACK, SOUL_GEAR_DEFENCE = 9481, 9491


def soul_gear_rows():
    rows = [item(1463, "攻心石·上品", 0, 4, dup=999), item(1464, "攻心石·中品", 0, 3, dup=999),
            item(1325, "攻心石", 0, 2, dup=999), item(1326, "守心石", 0, 2, dup=999)]
    for k in range(6):
        rows.append(item(SOUL_GEAR_ATTACK + k, "攻击心法·%s星" % STEPS[k] if k else "攻击心法", 29, 2 + k // 2, dup=1,
                         staitcAttrs=[{"type": 9, "value": 40 * (k + 1)}, {"type": 11, "value": 80 * (k + 1)}]))
        rows.append(item(SOUL_GEAR_DEFENCE + k, "防御心法·%s星" % STEPS[k] if k else "防御心法", 30, 2 + k // 2, dup=1,
                         staitcAttrs=[{"type": 5, "value": 600 * (k + 1)}, {"type": 21, "value": 30 * (k + 1)}]))
    return rows


def xianjian_rows():
    return [item(XIANJIAN_FIRST + (g - 1) * 8 + s - 1, "%s阶仙剑·%s" % (STEPS[g - 1], XIANJIAN_SLOTS[s - 1]), 146,
                 2 + g, grade=10 * g, nGodDemonType=s, staitcAttrs=[{"type": HP, "value": 100 * g + 10 * s}])
            for g in range(1, 4) for s in range(1, 9)]


# The auction house's goods: tradeable items priced in the activity score (dealType 4; prices per
# item: dealPrice the start, dealMaxPrice the fixed price, 999999999 for none, onceAddPrice the
# bid step), one priced in gold (never offered for sale) and one that may not be traded.
AUCTION_SCORE = 4
AUCTION_NO_FIXED_PRICE = 999999999


def auction_rows():
    def goods(id_, name, quality, deal_type, price, max_price, step, can_deal=True, dup=99):
        row = item(id_, name, 102, quality, dup=dup, dealType=deal_type, dealPrice=price, dealMaxPrice=max_price,
                   onceAddPrice=step)
        if can_deal:
            row["flags"] = {"canDeal": True}
        return row
    return [
        goods(5451, "拍卖宝箱", 3, AUCTION_SCORE, 100, 300, 10),
        goods(5452, "古玩残片", 4, AUCTION_SCORE, 50, AUCTION_NO_FIXED_PRICE, 5),
        goods(5453, "珍宝锦盒", 4, 3, 20, 60, 2),
        goods(5454, "誓约信物", 3, AUCTION_SCORE, 80, 200, 8, can_deal=False),
    ]


# The equipment the auction house trades: the grade-25 weapon of each tier (10000 + type * 1000
# + 41; type 1 none, 2 to 4 the first to third circle), priced in the activity score.
AUCTION_EQUIP = {11041: (300, 900, 30), 12041: (600, 1800, 60), 13041: (900, 2700, 90), 14041: (1200, 3600, 120)}


def consumable_rows():
    rows = [
        item(1, "神秘物品", 0), item(2, "残缺图纸", 0),
        # the treasure hunt's key and two goods of its points shop (activity/DmkjCfg)
        item(29, "寻宝钥匙", 102, 2, dup=999), item(146, "寻宝礼盒", 102, 3, dup=99), item(1241, "鸿运符", 102, 4, dup=99),
        # the two library hunts' keys (activity/LingLongTreasureConfig, LingLongTreasureSecConfig)
        item(1242, "玲珑钥匙", 102, 3, dup=999), item(1243, "秘宝钥匙", 102, 3, dup=999),
        item(30, "金币袋", 117, 1, dup=999), item(33, "经验珠", 113, 2, dup=999), item(34, "回城石", 117, 0, dup=999),
        # the boss tables' challenge items and the treasure maps
        item(23, "世界首领令", 113, 3, dup=999), item(24, "神兽令", 113, 3, dup=999), item(672, "转生首领令", 113, 3, dup=999),
        item(301, "群雄令", 113, 3, dup=999), item(303, "仙域令", 113, 4, dup=999),
        item(308, "藏宝图", 113, 3, dup=999), item(310, "高级藏宝图", 113, 4, dup=999),
        item(500, "初级转移石", 102, 2, dup=99), item(501, "中级转移石", 102, 3, dup=99),
        item(502, "高级转移石", 102, 4, dup=99),
        item(4801, "强化石", 102, 2, dup=999), item(4802, "淬炼石", 102, 3, dup=999),
        item(4901, "御灵石", 102, 3, dup=999), item(4902, "高级御灵石", 102, 4, dup=999),
        # the god equipment's strengthen materials (Equip/GodEquipConfig's position costs)
        item(5040, "神铸石", 0, 3, dup=999), item(5126, "神铸精华", 0, 4, dup=999),
        # appraisal: two appraisal items, the primary and the higher wash stone, the line-move charm
        item(4911, "鉴定符", 102, 3, dup=999), item(4912, "高级鉴定符", 102, 4, dup=999),
        item(4913, "初级洗炼石", 102, 3, dup=999), item(4914, "高级洗炼石", 102, 4, dup=999),
        item(4915, "转移符", 102, 4, dup=999),
        # the transformation materials: levels 1 to 5, then 6 to 10
        item(4921, "化神石", 102, 4, dup=999), item(4922, "高级化神石", 102, 5, dup=999),
        item(561, "回血药剂", 103, 1, dup=999, sellprice=10),
        item(562, "强效金创药", 103, 2, dup=999, sellprice=20), item(563, "太阳水", 104, 2, dup=999, sellprice=30),
        item(564, "万年雪霜", 104, 3, dup=999, sellprice=50), item(565, "疗伤药", 106, 1, dup=999),
        item(600, "经验宝箱", 113, 2, dup=99), item(601, "技能书·烈火", 115, 3), item(602, "随机传送卷", 117, 1, dup=99),
        # The festival invasions' transfer scroll: the quick transmission rows to the invasions name it.
        item(555, "节日传送卷", 117, 1, dup=99),
        # The Christmas snowflakes handed in for the server's total, and the festival instance's
        # entry token.
        item(556, "雪花", 102, 2, dup=999), item(557, "寒冰令", 102, 3, dup=99),
        item(603, "修复神水", 117, 2, dup=99), item(604, "黑铁矿", 114, 1, dup=99), item(605, "魂珠", 116, 2, dup=99),
        item(606, "回收宝箱", 118, 2, dup=99), item(607, "新手礼盒", 120, 2), item(608, "押镖宝箱", 121, 2),
        item(609, "镖车刷新令", 102, 2, dup=99),
        item(610, "自选宝箱", 102, 4, dup=99, choose_use=1),
        item(620, "任务信物", 101, 1), item(630, "改名卡", 102, 3), item(631, "行会召集令", 102, 3, dup=99),
        item(632, "幻羽", 102, 4), item(633, "称号卷轴", 102, 4), item(634, "幻灵石", 102, 4), item(635, "战宠形态卡", 102, 4),
        item(1076, "召唤法师令", 102, 3, dup=99),
        item(3590, "封魔骰子", 102, 2, dup=99),  # the demon-sealing tower's ordinary dice
        item(180, "法宝精华", 102, 4, dup=999),  # the three-kingdoms treasures' level item
        # the magic-key treasures: the tower's activation item, then the three upgrade items
        item(5601, "镇魔塔令", 102, 4, dup=999), item(5602, "镇魔塔精魄", 102, 3, dup=999),
        item(5603, "冰灯精魄", 102, 3, dup=999), item(5604, "三宝精魄", 102, 4, dup=999),
        item(8153, "圣剑", 102, 5),
        item(26196, "屠龙碎片", 102, 4, dup=999),
        # the bamboo hat's upgrade material
        item(24100, "斗笠精魄", 102, 4, dup=999),
        # the star palace skills' costs, one per skill (StarPalace/StarPalaceCfg)
        item(5501, "星宫石·天枢", 102, 3, dup=999), item(5502, "星宫石·天璇", 102, 3, dup=999),
        item(5503, "星宫石·天玑", 102, 4, dup=999), item(5504, "星宫石·天权", 102, 4, dup=999),
        # the horns: big (heard across servers) and small (this server)
        item(26907, "大喇叭", 102, 3, dup=99), item(26908, "小喇叭", 102, 2, dup=99),
        item(28150, "更新礼包", 102, 3),
        # the chat's head frames, bubbles and face pack
        item(5622, "青云头像框", 102, 3, dup=999), item(5623, "烈焰头像框", 102, 3, dup=999),
        item(5624, "尊贵头像框", 102, 3, dup=999), item(5630, "清风气泡", 102, 3, dup=999),
        item(5631, "尊贵气泡", 102, 3, dup=999), item(5640, "表情礼包", 102, 3, dup=999),
    ]
    rows += auction_rows()
    # the flying-sword pieces (type 6): five tiers of eight, each worn at its own position (200 +
    # 8 per tier + slot), and two better grades of tier 1's first two pieces
    for tier in range(5):
        for slot in range(8):
            rows.append(item(YUJIAN_FIRST + tier * 8 + slot, "%s阶御剑·%s" % (STEPS[tier], YUJIAN_SLOTS[slot]), 6, 2 + tier,
                             nGodDemonType=YUJIAN_POS + tier * 8 + slot, diamondlv=1))
    rows += [item(YUJIAN_FIRST + 40 + slot, "精炼御剑·%s" % YUJIAN_SLOTS[slot], 6, 3, nGodDemonType=YUJIAN_POS + slot,
                  diamondlv=2) for slot in range(2)]
    # gems (type 105): attack and defence, levels 1 to 3
    for kind, (base, name, attr) in enumerate(((700, "攻击宝石", ATK_MAX), (710, "防御宝石", DEF_MAX))):
        for lv in range(1, 4):
            rows.append(item(base + lv, "%s%s级" % (name, lv), 105, 1 + lv, dup=99, diamondlv=lv,
                             staitcAttrs=[{"type": attr, "value": 10 * lv}]))
    # the workshop's inlay gems (type 105): eight kinds, each of its own hole, 4240 .. 4269 and
    # 7674 .. 7689 (Equip/DiamondConfig has their levels, kinds and upgrades)
    for hole, (first, levels, name) in enumerate(GEM_KINDS, start=1):
        for lv in range(1, levels + 1):
            row = item(first + lv - 1, "%s宝石·%s级" % (name, STEPS[lv - 1]), 105, min(1 + lv // 2, 6), dup=99,
                       diamondlv=lv, staitcAttrs=[{"type": GEM_KIND_ATTRS[hole - 1], "value": 20 * lv}])
            if hole <= 6 and lv >= 4:
                row["conds"] = [{"cond": 1, "value": 60 + 10 * (lv - 4)}, {"cond": 7, "value": lv - 3}]
            elif hole > 6 and lv >= 5:
                row["conds"] = [{"cond": 12, "value": lv - 4}]
            rows.append(row)
    # runes: little (137, seven steps) and big (138, three steps) of every series
    for s, sname in enumerate(SERIES):
        for lv in range(1, 8):
            rows.append(item(800 + s * 20 + lv, "%s之符文·%s阶" % (sname, STEPS[lv - 1]), 137, min(lv, 6),
                             nGodDemonType=s, tianQiLevel=lv, staitcAttrs=[{"type": ATK_MAX, "value": 5 * lv}]))
        for lv in range(1, 4):
            rows.append(item(810 + s * 20 + lv, "%s之神符·%s阶" % (sname, STEPS[lv - 1]), 138, 3 + lv,
                             nGodDemonType=s, tianQiLevel=lv, staitcAttrs=[{"type": HP, "value": 100 * lv}]))
    # blue dragon pieces 1821-1920: level i holds 1811 + 10 i to 1820 + 10 i
    for id_ in range(1821, 1921):
        lv, pos = (id_ - 1811) // 10, (id_ - 1811) % 10 + 1
        rows.append(item(id_, "青龙·%s阶%s" % (STEPS[lv - 1], STEPS[pos - 1]), 141, min(lv // 2 + 1, 6),
                         grade=lv, nGodDemonType=pos, staitcAttrs=equip_attrs(pos % 8, 40 * lv)))
    # gifts: 3050-3100 and 3106-3110 are gift packs, 3101-3105 vouchers
    for id_ in list(range(3050, 3101)) + list(range(3106, 3111)):
        rows.append(item(id_, "%s礼包" % ["新手", "成长", "冲级", "登录", "活跃", "充值", "节日"][id_ % 7], 102,
                         2 + id_ % 3))
    for id_ in range(3101, 3106):
        rows.append(item(id_, "%s礼券" % STEPS[id_ - 3101], 117, 2, dup=99))
    # dragon-soul display and position items, transformation tokens
    for k in range(6):
        rows.append(item(5301 + k, "龙魂·%s" % POSITIONS[k], 102, 4))
    # the dragon souls' materials of souls 1 to 4 (5311 and 5312 are god weapons)
    for k in range(4):
        rows.append(item(5307 + k, "龙魂精魄·%s" % STEPS[k], 102, 3, dup=9999))
    for k in range(6):
        rows.append(item(7818 + k, "化神令·%s" % STEPS[k], 102, 5))
    # the myth's materials: the awakening stones of seasons 1 to 3, the attach-soul stone and the
    # immortal swords' essences of seasons 1 to 3 (shenhua tables of tools/gen_server_tables)
    for k in range(3):
        rows.append(item(3127 + k, "觉醒石·%s" % STEPS[k], 102, 3 + k, dup=9999))
    rows.append(item(3130, "附魂石", 102, 4, dup=9999))
    for k in range(3):
        rows.append(item(3131 + k, "仙剑精魄·%s" % STEPS[k], 102, 3 + k, dup=9999))
    for id_, name in VIRTUAL_NAMES.items():
        rows.append(item(id_, name, VIRTUAL_TYPE, 4))
    return rows


# The stone panel's stones (type 102): kind 1 in three profession blocks of 15 grades, 4401 ..
# 4445; kinds 2 to 5 three grades each from 4451, 4501, 4551 and 4601 (Equip/EquipInlayConfig
# lists them by kind and index).
STONE_KIND_NAMES = ["本命", "攻击", "防御", "生命", "暴击"]
STONE_PROF_NAMES = ["战", "法", "道"]


def stone_kind_ids():
    """The stone ids of kinds 1 .. 5, each by index from 1."""
    return [list(range(4401, 4446))] + [[4451 + 50 * (k - 1) + i for i in range(3)] for k in range(1, 5)]


# Set stones (type 126): three kinds by their first attribute, four levels each, 4701 .. 4724.
SET_STONE_KINDS = [(4701, HP, "生命"), (4711, ATK_MAX, "攻击"), (4721, DEF_MAX, "防御")]
# Spirit items (type 127) of the eight fly-heaven positions, three levels each: 4300 + 10 p + L
# (Equip/SoulVesselConfig lists them by position and level).
SPIRIT_POSITIONS = ["武器", "衣服", "头盔", "项链", "手镯", "戒指", "腰带", "靴子"]


def stone_rows():
    rows = []
    for k, ids in enumerate(stone_kind_ids(), start=1):
        for i, id_ in enumerate(ids, start=1):
            if k == 1:
                name = "%s系%s石·%s级" % (STONE_PROF_NAMES[(i - 1) // 15], STONE_KIND_NAMES[0], (i - 1) % 15 + 1)
            else:
                name = "%s石·%s级" % (STONE_KIND_NAMES[k - 1], STEPS[i - 1])
            rows.append(item(id_, name, 102, min(1 + ((i - 1) % 15) // 3, 6), dup=99))
    for first, attr, name in SET_STONE_KINDS:
        for lv in range(1, 5):
            rows.append(item(first + lv - 1, "%s仙石·%s级" % (name, STEPS[lv - 1]), 126, 2 + lv, dup=99,
                             staitcAttrs=[{"type": attr, "value": 50 * lv}]))
    for p, pname in enumerate(SPIRIT_POSITIONS, start=1):
        for lv in range(1, 4):
            rows.append(item(4300 + 10 * p + lv, "%s魂器·%s阶" % (pname, STEPS[lv - 1]), 127, 3 + lv, dup=1))
    return rows


def list_rows(first, shapes):
    """A dense list from `first`: one row per (type, name, sub-type) in order."""
    return [item(first + k, name, type_, 4, grade=30, nGodDemonType=sub, staitcAttrs=equip_attrs(sub % 8, 80))
            for k, (type_, name, sub) in enumerate(shapes)]


def season_rows():
    return [(166 + s, "赛季%s·%s" % (STEPS[s], POSITIONS[p]), p + 1) for s in range(5) for p in range(8)]


# The myth's season equipment of seasons 1 to 3 (types 166 to 168): fifteen positions a season
# (10 suit positions, 11 to 15 the special ones that are awakened) in three grades, ids dense
# after the other season rows: 100041 + 15 (3 (season - 1) + grade - 1) + position - 1;
# diamondlv is the piece's season score.
SEASON_EQUIP_NAMES = POSITIONS + ["护符", "勋章"] + ["神格·%s" % STEPS[k] for k in range(5)]


def season_equip_id(season, grade, pos):
    return 100041 + 15 * (3 * (season - 1) + grade - 1) + pos - 1


def season_equip_rows():
    return [item(season_equip_id(s, g, k), "%s阶赛季%s·%s" % (STEPS[g - 1], STEPS[s - 1], SEASON_EQUIP_NAMES[k - 1]),
                 165 + s, 3 + g, grade=30 + 10 * g, nGodDemonType=k, diamondlv=3 * g + (5 if k > 10 else 2),
                 staitcAttrs=equip_attrs((k - 1) % 8, 60 * g + 20 * s))
            for s in (1, 2, 3) for g in (1, 2, 3) for k in range(1, 16)]


def wing_elf_huashen_rows():
    shapes = [(161 + t, "%s羽·%s" % (["凤凰", "天使", "恶魔"][t], STEPS[p]), p + 1) for t in range(3) for p in range(4)]
    shapes += [(164, "月灵·%s" % STEPS[p], p + 1) for p in range(6)]
    shapes += [(165, "月灵秘宝·%s" % STEPS[p], p + 1) for p in range(2)]
    shapes += [(157 + e, "%s之化神·%s" % (["火", "冰", "雷", "土"][e], STEPS[p]), p + 1) for e in range(4) for p in range(5)]
    return shapes


def gift_rows(ids, pool):
    rows = {}
    for n, gid in enumerate(ids):
        count = 1 + gid % 3
        row = {"id": gid, "item_num": count}
        for i in range(1, count + 1):
            row["item_%d_id" % i] = pool[(n * 3 + i) % len(pool)]
            row["item_%d_num" % i] = 1 + (gid + i) % 5
            row["is_bind_%d" % i] = (gid + i) % 2
        rows[str(gid)] = row
    return rows


def slim(row):
    keep = ("id", "name", "type", "showQuality", "icon", "grade", "nGodDemonType", "dup")
    return {k: row[k] for k in keep if k in row}


def identy_treasure_cfg():
    """Three treasures of six positions, five levels each: level l of position p of treasure t costs
    l of the position's material and grants life 100 t l and attack 10 t l + p; treasure 1 has suit
    rows at suit levels 2, 4 and 6."""
    positions = range(1, TREASURE_POSITIONS + 1)
    levels = range(1, TREASURE_LEVELS + 1)
    return {
        "Consume": [[[{"consume": [{"type": 0, "id": treasure_material(t, p), "count": lv}]} for lv in levels]
                     for p in positions] for t in range(1, TREASURES + 1)],
        "AttrCfg": [[[[{"type": HP, "value": 100 * t * lv}, {"type": ATK_MIN, "value": 10 * t * lv + p}] for lv in levels]
                     for p in positions] for t in range(1, TREASURES + 1)],
        "ModelIDList": [4101 + t for t in range(TREASURES)],
        "MaterialItemIDList": [[treasure_material(t, p) for p in positions] for t in range(1, TREASURES + 1)],
        "SuitAttrCfg": [[{"nSuitLevel": n, "attr": [{"type": HP, "value": 1000 * n}]} for n in (2, 4, 6)], [], []],
    }



def boss_card_rows():
    """The boss card manual's cards (type 128): three groups of three slots, each slot's card in
    blue, purple, orange and red (its id 9500 + 100 (group - 1) + 10 slot + quality, as
    tools/gen_server_tables writes the manual's slots)."""
    names = ("牛魔王", "赤月恶魔", "骷髅教主")
    groups = ("野外", "个人", "跨服")
    return [item(9500 + (g - 1) * 100 + i * 10 + q, "%s%s卡" % (groups[g - 1], names[i - 1]), 128, q, dup=99,
                 staitcAttrs=[{"type": HP, "value": 50 * q * g}])
            for g in range(1, 4) for i in range(1, 4) for q in (2, 3, 4, 5)]

# The hunt points exchange's pieces (ActorEvent/TreasureIntegralCfg of tools/gen_server_tables
# hands one in with points for the next): five levels of weapons and three of clothes, helmets
# and necklaces, one per profession (clothes per profession and sex), from EXCHANGE_FIRST: the
# weapons at 3201 + 3 level + profession - 1 (level from 0), the clothes at 3221 + 6 level +
# 2 (profession - 1) + sex, the helmets at 3241 and the necklaces at 3251 as the weapons. Beside
# them the exchange's eight materials.
EXCHANGE_FIRST = 3200
# (offset from EXCHANGE_FIRST, worn position, levels, series name)
EXCHANGE_PIECES = ((1, 0, 5, "天罡"), (21, 1, 3, "玄武"), (41, 2, 3, "凌云"), (51, 3, 3, "赤霄"))
EXCHANGE_MATERIALS = ((573, "寻宝玄铁", 3), (574, "寻宝玄晶", 4), (538, "初级祝福油", 3), (539, "高级祝福油", 4),
                      (486, "寻宝秘石", 5), (507, "灵石·小", 2), (508, "灵石·中", 3), (509, "灵石·大", 4))


def exchange_piece_rows():
    rows = []
    for offset, pos, levels, series in EXCHANGE_PIECES:
        for lv in range(levels):
            for job in (1, 2, 3):
                for sex in ((0, 1) if pos == 1 else (None,)):
                    if sex is None:
                        id_ = EXCHANGE_FIRST + offset + 3 * lv + job - 1
                        who = PROF_NAMES[job - 1]
                    else:
                        id_ = EXCHANGE_FIRST + offset + 6 * lv + 2 * (job - 1) + sex
                        who = PROF_NAMES[job - 1] + ("男" if sex == 0 else "女")
                    conds = [{"cond": 1, "value": 40 + 10 * lv}, {"cond": 3, "value": job}]
                    if sex is not None:
                        conds.append({"cond": 2, "value": sex})
                    rows.append(item(id_, "%s%s阶·%s%s" % (series, STEPS[lv], who, POSITIONS[pos]), 1, min(2 + lv, 6),
                                     grade=40 + 10 * lv, nGodDemonType=pos + 1, dup=1, conds=conds,
                                     staitcAttrs=equip_attrs(pos, 60 + 30 * lv), recyclget=20 + 10 * lv))
    rows += [item(id_, name, 102, quality, dup=999) for id_, name, quality in EXCHANGE_MATERIALS]
    return rows


def medal_rows():
    """The medal book's level material (tools/gen_server_tables writes the medals' costs)."""
    return [item(520, "勋章精华", 102, 4, dup=999)]


def gen_items(write):
    std = sorted(medal_rows() + base_equipment() + family_rows() + single_kind_rows() + consumable_rows() + refine_rows() + soul_rows() + circle_piece_rows() + companion_rows() + mount_rows() + stone_rows() + starred_rows() + bamboo_hat_rows() + god_equip_rows() + ghost_equip_rows() + seal_rows() + four_symbol_rows() + official_post_goods_rows() + golden_body_rows() + boss_card_rows() + hand_book_card_rows() + soul_gear_rows() + exchange_piece_rows(),
                 key=lambda r: r["id"])
    std2 = list_rows(100001, season_rows()) + season_equip_rows()
    std3 = list_rows(200001, wing_elf_huashen_rows())
    std = sorted(std + military_rows(), key=lambda r: r["id"])
    write("scripts/config/item/StdItems", {str(r["id"]): r for r in std})
    write("scripts/config/item/StdItems2", std2)
    write("scripts/config/item/StdItems3", std3)
    write("scripts/config/item/tagAwardItemIdDef", {str(k): v for k, v in sorted(AWARD_ITEMS.items())})
    write("scripts/config/item/IdentyTreasureCfg", identy_treasure_cfg())

    everything = std + std2 + std3
    gift_ids = [r["id"] for r in everything if r["name"].endswith("礼包") and r["id"] in range(3050, 3111)]
    tables = {"equipment_auto": {}, "expense_auto": {}, "other_auto": {}, "virtual_auto": {}}
    for r in everything:
        if r["id"] in gift_ids:
            continue
        if r["type"] in EQUIP_TYPES:
            name = "equipment_auto"
        elif r["type"] in EXPENSE_TYPES:
            name = "expense_auto"
        elif r["type"] == VIRTUAL_TYPE:
            name = "virtual_auto"
        else:
            name = "other_auto"
        tables[name][str(r["id"])] = slim(r)
    for name, rows in tables.items():
        write("scripts/config/auto_new/item/" + name, rows)
    pool = [561, 562, 563, 600, 602, 603, 605, 700 + 1, 710 + 1, 801, 11011, 11042, 65507, 65508]
    write("scripts/config/auto_new/item/gift_auto", gift_rows(gift_ids, pool))

    write("scripts/config/auto_new/equipforge_auto", {
        "up_quality": [{"quality": q, "attr_percent": p}
                       for q, p in enumerate((100, 110, 125, 150, 180, 220, 270))],
        "strength_base": [{"strength_level": lv, "add_percent": lv * 5} for lv in range(0, 16)]})
