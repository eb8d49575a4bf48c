#!/usr/bin/env python3
"""Writes the scene tables assets/scripts/config/scenes/scene_<id>.json.

Each file is one scene record: size, music, auto-fight flag, NPCs and doors. The catalogue below
is the source of truth; run this script after changing it and commit both. The script checks the
same invariants as the client's validator before it writes anything, so a broken catalogue never
reaches the files.

    python3 tools/gen_scenes/gen_scenes.py            # writes the tables
    python3 tools/gen_scenes/gen_scenes.py --check    # fails when the files differ from the catalogue
"""
import json
import os
import sys

MISSING = object()  # a field the table leaves out (it reads as absent, not as a default)

TILE_W, TILE_H = 64, 32
CN = "零一二三四五六七八九十"


def cn_num(n):
    if n <= 10:
        return CN[n]
    if n < 20:
        return "十" + CN[n - 10]
    if n % 10 == 0:
        return CN[n // 10] + "十"
    return CN[n // 10] + "十" + CN[n % 10]


def floor(n):
    return cn_num(n) + "层"


scenes = {}  # id -> dict of fields (doors hold target ids; names are filled in at the end)


def scene(sid, name, w, h, music="", auto=0, zz=0, npcs=(), doors=()):
    assert sid not in scenes, f"scene {sid} defined twice"
    scenes[sid] = dict(id=sid, name=name, music=music, width=w, height=h, scenezz=zz, autoFight=auto,
                       npcs=list(npcs), doors=[list(d) for d in doors])


def door(x, y, to, tx, ty, hide=1):
    """A door on tile (x, y) to scene `to`, arriving on (tx, ty); hide=0 keeps it off the scene map."""
    return (x, y, to, tx, ty, hide)


# ---------------------------------------------------------------------------------------------
# NPC ids and names.
npc_names = {}


def npc(nid, name, x, y):
    prev = npc_names.setdefault(nid, name)
    assert prev == name, f"npc {nid} named twice: {prev} / {name}"
    return (nid, name, x, y)


# Ids that only the later scenes (mine floors, forest floors, the rebirth hall) use.
RESERVED_NPC = {23, 25, 26, 37, 39, 40, 42, 44} | set(range(234, 244))
SHARED_NPC = {1, 2, 4, 6, 7, 8, 9, 10, 11, 126, 53, 65, 94, 156, 161, 183, 184, 185, 186}
_pool = [i for i in range(1, 234) if i not in RESERVED_NPC and i not in SHARED_NPC][::2]
# The escort run's NPC stands in the main city, where the daily activity schedule sends players;
# its place in the pool goes to the pool's last id, so every other scene keeps its NPC ids.
ESCORT_NPC = 92
_pool[_pool.index(ESCORT_NPC)] = _pool.pop()


def fresh_npcs(count, names, x0, y0, dx=4, dy=3):
    """`count` NPCs with new ids, standing in a loose grid from (x0, y0)."""
    out = []
    for k in range(count):
        nid = _pool.pop(0)
        out.append(npc(nid, names[k % len(names)], x0 + (k % 5) * dx, y0 + (k // 5) * dy))
    return out


HUB_ROLES = ["传送员", "仓库管理员", "铁匠", "药店老板", "杂货商", "首饰匠", "书店老板", "城主卫兵",
             "活动使者", "帮会管理员", "婚姻使者", "神秘商人", "锻造大师", "竞技使者", "副本使者",
             "寻宝使者", "转生使者", "悬赏使者", "元宝商人", "修炼导师", "宝石匠", "守城将军"]

# ---------------------------------------------------------------------------------------------
# Towns and the start map.
scene(1, "青石原野", 6656, 6656, npcs=[
    npc(1, "村长", 50, 80), npc(2, "老兵", 54, 84), npc(4, "药婆", 46, 86), npc(6, "铁匠学徒", 52, 90),
    npc(7, "引路人", 59, 85), npc(8, "猎户", 44, 78), npc(9, "守卫队长", 56, 74), npc(10, "传送员", 60, 92),
    npc(11, "村口老人", 62, 81), npc(126, "巡山人", 65, 77)],
    doors=[door(93, 167, 2, 96, 158)])
scene(2, "龙城", 10240, 7168, music="10006.mp3",
      npcs=[npc(10, "传送员", 80, 100), npc(53, "帮会管理员", 84, 96), npc(65, "活动使者", 88, 100),
            npc(ESCORT_NPC, "镖师", 92, 100)]
      + fresh_npcs(18, HUB_ROLES, 60, 110),
      doors=[door(20, 150, 4, 36, 56), door(128, 181, 3, 30, 200), door(140, 40, 7, 12, 122),
             door(150, 100, 121, 20, 30, hide=0), door(5, 210, 1, 88, 160)])
scene(3, "苍云城", 14848, 9728, npcs=fresh_npcs(8, HUB_ROLES[2:], 130, 120),
      doors=[door(25, 205, 2, 120, 176), door(180, 20, 10, 36, 58),
             door(201, 81, 197, 30, 40, hide=0), door(201, 81, 30, 20, 180)])
scene(4, "矿洞一层", 4608, 3584, npcs=fresh_npcs(3, ["矿工", "监工", "矿洞守卫"], 30, 50),
      doors=[door(10, 100, 2, 26, 146), door(60, 20, 5, 32, 16)])

# Field maps in floors; each first floor leads to the second town.
FIELD = {10: "荒石岭", 13: "风啸谷", 16: "赤焰山", 19: "寒冰窟", 22: "黑木林", 25: "沉沙地", 28: "雾隐泽"}
FIELD_SIZE = {10: (4096, 3584), 11: (4608, 3584), 12: (2048, 1536), 13: (6144, 4096), 14: (4096, 3584),
              15: (2560, 2048), 16: (7680, 5632), 17: (6144, 4096), 18: (4096, 3584), 19: (6144, 4096),
              20: (4608, 3584), 21: (2560, 2048), 22: (7680, 3584), 23: (6144, 4096), 24: (4096, 3584),
              25: (7680, 5632), 26: (6144, 4096), 27: (4096, 3584), 28: (4608, 3584), 29: (4096, 3584)}
FIELD_MUSIC = {10, 11, 13, 15, 19, 20, 22, 23, 24, 25, 26, 27, 28}
FIELD_AUTO = {14: 1, 18: 1, 21: 1, 13: MISSING, 15: MISSING, 16: MISSING, 17: MISSING}
FIELD_NPCS = {10: 3, 11: 3, 13: 5, 16: 3, 17: 1}
field_doors = {
    10: [door(40, 61, 3, 176, 24), door(60, 15, 11, 8, 12)],
    11: [door(5, 10, 10, 56, 18), door(7, 47, 2, 63, 78, hide=0), door(7, 47, 125, 30, 20, hide=0)],
    12: [door(20, 30, 2, 78, 105)],
    13: [door(10, 110, 3, 134, 127), door(90, 10, 14, 10, 100)],
    14: [door(6, 104, 2, 63, 78)],
    15: [door(30, 60, 14, 56, 10, hide=MISSING)],
    16: [door(10, 160, 3, 134, 127), door(110, 20, 17, 10, 120)],
    17: [door(6, 124, 16, 106, 24), door(90, 10, 18, 10, 100)],
    18: [door(6, 104, 2, 63, 78)],
    19: [door(10, 120, 3, 134, 127), door(90, 10, 20, 10, 100)],
    20: [door(6, 104, 19, 86, 14), door(66, 10, 21, 10, 56)],
    21: [door(6, 60, 2, 63, 78)],
    22: [door(10, 100, 3, 134, 127), door(110, 10, 23, 10, 120)],
    23: [door(6, 124, 22, 106, 14), door(90, 10, 24, 10, 100)],
    24: [door(6, 104, 23, 86, 14)],
    25: [door(10, 160, 3, 134, 127), door(110, 20, 26, 10, 120)],
    26: [door(6, 124, 25, 106, 24), door(90, 10, 27, 10, 100)],
    27: [door(6, 104, 26, 86, 14)],
    28: [door(10, 100, 3, 134, 127), door(66, 10, 29, 10, 100)],
    29: [door(6, 104, 28, 62, 14)],
}
for sid in range(10, 30):
    first = max(k for k in FIELD if k <= sid)
    w, h = FIELD_SIZE[sid]
    n = FIELD_NPCS.get(sid, 0)
    scene(sid, FIELD[first] + floor(sid - first + 1), w, h, music="1004.mp3" if sid in FIELD_MUSIC else "",
          auto=FIELD_AUTO.get(sid, 0),
          npcs=fresh_npcs(n, ["巡逻兵", "采药人", "游侠", "樵夫", "隐士"], 20, 30) if n else (),
          doors=field_doors[sid])

scene(30, "天城", 9728, 6656, music="10006.mp3",
      doors=[door(15, 185, 3, 197, 85), door(76, 30, 31, 24, 50)])
scene(31, "天城皇宫", 3072, 2048, doors=[door(24, 60, 30, 76, 34)])
scene(32, "苍茫大漠", 10752, 7168, doors=[door(20, 200, 2, 78, 105)])
scene(33, "无尽荒原", 10752, 7168, music="1004.mp3", auto=MISSING, doors=[door(20, 200, 2, 78, 105)])
scene(34, "藏宝图秘境", 7168, 5120, auto=1)
scene(35, "世界首领", 2560, 1472, auto=1)

# Beast maps, resource dungeons, the three-floor hall, boss floors.
scene(100, "兽王谷", 6144, 4096, music="1004.mp3")
scene(101, "兽王巢穴", 6144, 4096, music="1004.mp3")
scene(102, "兽王外谷", 5120, 4608, music="1004.mp3", doors=[door(40, 130, 101, 50, 60)])
scene(103, "经验副本", 2560, 2048, music="1004.mp3", auto=1)
scene(104, "金币副本", 2560, 2048, auto=1)
scene(105, "材料副本", 2560, 1472, auto=1)
scene(106, "通天殿一层", 7680, 5632, doors=[door(10, 160, 2, 63, 78), door(110, 20, 107, 10, 220)])
scene(107, "通天殿二层", 9728, 7680, doors=[door(6, 226, 106, 106, 24), door(140, 10, 108, 10, 220)])
scene(108, "通天殿三层", 8704, 7680, doors=[door(6, 226, 107, 136, 14)])
for k, sid in enumerate(range(109, 120)):
    if sid == 114:
        scene(114, "群雄战场", 9728, 6656)
    else:
        boss_floor = k + 1 if sid < 114 else k
        scene(sid, "首领之地" + floor(boss_floor), 2560, 2048, auto=1,
              doors=[door(14, 28, 2, 78, 105, hide=0)] if sid == 109 else ())

# Single dungeons, boss and activity scenes.
ZERO_120 = {129, 131, 133, 137, 138, 139, 140, 141, 145, 147, 148, 149}
NAMES_120 = {120: "个人首领", 121: "幸运副本", 122: "试炼之地", 123: "矿洞深处", 124: "幽林深处",
             125: "荒石岭深处", 126: "勇者试炼", 127: "除魔副本", 128: "守护副本", 129: "山贼营地",
             130: "天梯副本", 131: "备战大厅", 132: "古墓一室", 133: "妖王洞", 134: "古墓二室",
             135: "古墓三室", 136: "古墓四室", 137: "答题场", 138: "温泉", 139: "篝火晚会",
             140: "钓鱼台", 141: "跨服大厅", 142: "帮会首领", 143: "世界首领一层", 144: "世界首领二层",
             145: "幸运宝地", 146: "世界首领三层", 147: "落日平原", 148: "苍狼原", 149: "碧波湖",
             150: "限时副本"}
SIZE_120 = {123: (4096, 3584), 124: (4608, 3584), 125: (2560, 2048), 131: (2048, 1536), 132: (1536, 1024),
            134: (1536, 1024), 135: (1536, 1024), 136: (1536, 1024), 142: (4096, 3584), 145: (1472, 1024),
            147: (11776, 8192), 148: (8192, 6656), 149: (8192, 6656), 141: (4096, 3584)}
MUSIC_120 = {121: "1004.mp3", 123: "1003.mp3", 127: "1004.mp3", 133: "1004.mp3", 147: "1004.mp3",
             148: "1004.mp3", 130: "1006.mp3", 138: "1006.mp3", 139: "1006.mp3", 140: MISSING, 145: MISSING}
DOORS_120 = {121: [door(20, 34, 2, 78, 104)], 123: [door(40, 12, 2, 78, 105)],
             124: [door(40, 80, 2, 78, 105)], 125: [door(6, 6, 2, 78, 105)],
             129: [door(30, 60, 3, 134, 127)], 133: [door(20, 20, 10, 36, 64)],
             147: [door(20, 200, 3, 134, 127)], 148: [door(20, 160, 3, 134, 127)],
             149: [door(20, 160, 3, 134, 127)], 150: [door(20, 40, 2, 78, 105)]}
for sid in range(120, 151):
    w, h = SIZE_120.get(sid, (2560, 2048))
    auto = MISSING if sid == 150 else (0 if sid in ZERO_120 else 1)
    zz = MISSING if sid in (132, 134, 135, 136, 140, 145) else 0
    scene(sid, NAMES_120[sid], w, h, music=MUSIC_120.get(sid, ""), auto=auto, zz=zz,
          npcs=fresh_npcs(1, ["首领看守"], 20, 20) if sid == 120 else (), doors=DOORS_120.get(sid, ()))

for k, sid in enumerate(range(151, 159)):
    scene(sid, "禁地" + floor(k + 1), 2560, 2048)
scene(159, "帮会领地一层", 2560, 2048, auto=MISSING, doors=[door(20, 40, 160, 20, 30)])
scene(160, "帮会领地二层", 2560, 2048, auto=MISSING)
scene(161, "异兽之地", 6144, 4096, auto=MISSING)
scene(162, "镇妖塔", 4096, 3584, auto=1, doors=[door(12, 12, 162, 30, 30)])
scene(163, "太虚幻境", 8192, 8192, doors=[door(20, 240, 3, 134, 127)])
scene(164, "九幽幻境", 8192, 8192, doors=[door(20, 240, 3, 134, 127)])
for k, sid in enumerate(range(165, 170)):
    scene(sid, "转生神殿" + floor(k + 1), 6144, 4096, auto=MISSING, doors=[door(67, 60, 2, 64, 80)])

NAMES_170 = {170: "竞技场", 171: "皇宫后院", 172: "勇者试炼场", 173: "预留场景一", 174: "预留场景二",
             175: "问鼎之巅", 176: "天道试炼", 177: "护送之路", 178: "灵兽副本", 179: "夺宝奇兵",
             180: "血色荒野", 181: "黑风寨", 182: "比武台", 183: "论剑峰", 184: "昆仑山"}
SIZE_170 = {170: (2048, 1536), 171: (3072, 2048), 179: (2560, 1472), 182: (4096, 1472), 184: (10240, 7680),
            180: (8192, 4608), 181: (6144, 4096)}
for sid in range(170, 185):
    auto = MISSING if sid in (176, 179, 180) else (1 if sid in (172, 177, 178) else 0)
    w, h = SIZE_170.get(sid, (2560, 2048))
    doors = {171: [door(20, 40, 102, 40, 124)], 184: [door(20, 220, 191, 20, 30)]}.get(sid, ())
    scene(sid, NAMES_170[sid], w, h, music="1004.mp3" if sid in (180, 181) else "", auto=auto,
          zz=MISSING if sid == 175 else 0,
          npcs=fresh_npcs(1, ["护送使者"], 20, 20) if sid == 177 else (), doors=doors)
for k, sid in enumerate(range(185, 190)):
    scene(sid, "轮回殿" + floor(k + 1), 6144, 4608, auto=MISSING,
          doors=[door(20, 130, 2, 78, 80) if sid == 188 else door(20, 130, 2, 64, 80)])

NAMES_190 = {190: "迷雾森林", 191: "昆仑秘境", 192: "宝藏洞窟", 193: "藏宝图一", 194: "桃源村",
             195: "藏宝图二", 196: "藏宝图三", 197: "天城旧址", 198: "旧皇宫", 199: "密室一",
             200: "密室二", 201: "密室三", 202: "密室四", 203: "密室五", 204: "月光林地",
             205: "落星台", 206: "葬魂殿一层", 207: "葬魂殿二层"}
MUSIC_190 = {190: "1004.mp3", 191: "1004.mp3", 192: "1004.mp3", 193: "1004.mp3", 195: "1004.mp3",
             196: "1004.mp3", 197: "1006.mp3", 198: "1006.mp3", 204: "1006.mp3", 206: "1006.mp3",
             207: "1006.mp3", 194: "1000.mp3"}
SIZE_190 = {194: (7680, 6656), 197: (7680, 6656), 190: (6144, 4096), 204: (6144, 4096)}
DOORS_190 = {194: [door(20, 200, 2, 64, 80, hide=MISSING)], 204: [door(20, 120, 2, 64, 80)],
             206: [door(20, 60, 2, 64, 80)], 207: [door(20, 60, 2, 64, 80)],
             205: [door(20, 60, 3, 134, 127)]}
for sid in range(199, 204):
    DOORS_190[sid] = [door(26, 41, 131, 19, 29)]
for sid in range(190, 208):
    auto = MISSING if sid in (190, 194, 198, 204) else (1 if sid in (192, 193, 206, 207) else 0)
    w, h = SIZE_190.get(sid, (2560, 2048))
    npcs = ()
    if sid == 194:
        npcs = [npc(1, "村长", 50, 80), npc(2, "老兵", 54, 84), npc(4, "药婆", 46, 86),
                npc(6, "铁匠学徒", 52, 90), npc(7, "引路人", 59, 85), npc(8, "猎户", 44, 78),
                npc(9, "守卫队长", 56, 74), npc(10, "传送员", 60, 92)] + fresh_npcs(1, ["桃源隐者"], 40, 70)
    elif sid == 191:
        npcs = fresh_npcs(1, ["昆仑仙人"], 30, 40)
    scene(sid, NAMES_190[sid], w, h, music=MUSIC_190.get(sid, ""), auto=auto,
          zz=MISSING if sid in (190, 194) else 0, npcs=npcs, doors=DOORS_190.get(sid, ()))

TOWER_FLOORS = [1] + list(range(5, 101, 5))
for sid, fl in zip(range(208, 229), TOWER_FLOORS):
    scene(sid, "通天塔" + str(fl) + "层", 4096, 3584, auto=1)

NAMES_229 = {229: "攻城战", 230: "沙场点兵", 231: "魔龙巢穴", 232: "血战到底", 233: "守卫龙城",
             234: "天降宝箱", 235: "飞升秘境一层", 236: "飞升秘境二层", 237: "飞升秘境三层",
             238: "狂欢之夜", 239: "寻宝奇遇", 240: "烟花盛会", 241: "荒野求生"}
for sid in range(229, 242):
    auto = MISSING if sid in (230, 235, 236, 237) else (1 if sid in (231, 232, 233) else 0)
    music = "1006.mp3" if sid in (234, 238, 239, 240) else ("1004.mp3" if sid == 241 else "")
    w, h = (7168, 5120) if sid in (229, 241) else (2560, 2048)
    scene(sid, NAMES_229[sid], w, h, music=music, auto=auto,
          doors=[door(20, 60, 3, 150, 140)] if 235 <= sid <= 237 else ())

RUIN = ["东", "南", "西", "北", "东南", "西南", "东北", "西北"]
for k, sid in enumerate(range(242, 250)):
    scene(sid, RUIN[k] + "荒废墟", 4096, 3584, auto=MISSING, doors=[door(10, 100, 3, 140, 150)])
scene(250, "福利地图一层", 10752, 7168, doors=[door(20, 200, 2, 64, 80)])
scene(251, "守护废墟", 4608, 3072, doors=[door(20, 80, 242, 30, 60)])

NAMES_252 = {252: "欢乐派对", 253: "夜战场", 254: "答题大会", 255: "赏金猎场", 256: "乱斗场",
             257: "星宿一层", 258: "星宿二层", 259: "星宿三层", 260: "星宿四层",
             261: "福利地图二层", 262: "福利地图三层"}
for sid in range(252, 263):
    w, h = (9216, 6144) if 257 <= sid <= 260 else ((10752, 7168) if sid in (261, 262) else (2560, 2048))
    music = {252: "1006.mp3", 253: "1004.mp3"}.get(sid, "")
    scene(sid, NAMES_252[sid], w, h, music=music,
          npcs=fresh_npcs(1, ["赏金使者"], 20, 20) if sid == 255 else (),
          doors=[door(20, 200, 2, 64, 80)] if sid in (261, 262) else ())

scene(263, "逐鹿城", 8192, 6656,
      npcs=[npc(53, "帮会管理员", 60, 110), npc(65, "活动使者", 64, 110)] + fresh_npcs(12, HUB_ROLES[3:], 60, 120),
      doors=[door(120, 20, 264, 10, 120), door(10, 200, 2, 64, 80)])
scene(264, "逐鹿秘境", 6144, 4096, doors=[door(6, 124, 263, 116, 24)])

NAMES_265 = {265: "备战营地", 266: "荒漠遗迹", 267: "魔化之地", 268: "血魔洞", 269: "毒蛇谷",
             270: "狂沙岭", 271: "蛮荒一层", 272: "古战场", 273: "蛮荒二层", 274: "迷踪林",
             275: "幽冥洞一层", 276: "幽冥洞二层", 277: "圣域一层", 278: "圣域二层", 279: "圣域三层",
             280: "圣域四层", 281: "圣域五层", 282: "群英战场", 283: "藏经阁一层", 284: "藏经阁二层",
             285: "藏经阁三层", 286: "飞升秘境四层", 287: "飞升秘境五层", 288: "熔岩地窟", 289: "冰封魔窟"}
DOORS_265 = {271: [door(20, 100, 273, 20, 30)], 273: [door(14, 24, 271, 26, 96)],
             275: [door(20, 60, 2, 64, 80)], 286: [door(20, 60, 3, 150, 140)], 287: [door(20, 60, 3, 150, 140)]}
for sid in range(265, 290):
    w, h = {282: (9216, 7680), 271: (6144, 4096), 273: (6144, 4096)}.get(sid, (3072, 2048))
    npcs = ()
    if sid == 265:
        npcs = fresh_npcs(1, ["备战官"], 20, 20)
    elif sid == 282:
        npcs = [npc(94, "战场传令官", 40, 60), npc(94, "战场传令官", 100, 160)]
    scene(sid, NAMES_265[sid], w, h, music="1006.mp3" if sid in (271, 273, 282) else "",
          auto=1 if sid in (267, 268, 269, 288, 289) else 0, npcs=npcs, doors=DOORS_265.get(sid, ()))

TEMPLE = ["风神殿", "雷神殿", "水神殿", "火神殿", "土神殿"]
for k, sid in enumerate(range(290, 305)):
    to, land = (2, (64, 80)) if sid == 290 else (263, (71, 124))
    scene(sid, TEMPLE[k // 3] + floor(k % 3 + 1), 7680, 3584, doors=[door(66, 32, to, *land)])
for k, sid in enumerate(range(305, 310)):
    w, h = (7680, 3584) if sid == 309 else (14848, 8192)
    scene(sid, "时空裂隙" + floor(k + 1), w, h, doors=[door(66, 32, 2, 63, 78)] if sid == 309 else ())

OUT8 = [(20, 20), (100, 20), (20, 150), (100, 150), (10, 82), (114, 82), (62, 10), (62, 160)]
NEAR8 = [(60, 80), (64, 80), (60, 84), (64, 84), (58, 82), (66, 82), (62, 78), (62, 86)]
doors_318 = [door(x, y, 318, ox, oy, hide=0) for (x, y), (ox, oy) in zip(NEAR8, OUT8)]
doors_318 += [door(ox + 3, oy + 3, 318, 62, 82, hide=0) for ox, oy in OUT8]
NAMES_310 = {310: "赛马场", 311: "传送枢纽", 312: "精英副本", 313: "勇者副本", 314: "轮回殿六层",
             315: "轮回殿七层", 316: "万界枢纽", 317: "锁妖塔", 318: "迷魂塔", 319: "贵宾副本",
             320: "东厢房", 321: "西厢房", 322: "皇城中枢", 323: "天梯之巅"}
for sid in range(310, 324):
    w, h = {310: (8192, 5632), 311: (4096, 3584), 316: (4096, 3584), 318: (8192, 5632),
            322: (6144, 4096), 323: (2560, 2048)}.get(sid, (2560, 2048))
    npcs = ()
    if sid == 311:
        npcs = [npc(156, "跨服传送员", 30, 40), npc(161, "枢纽守卫", 34, 40)] + fresh_npcs(10, HUB_ROLES[6:], 20, 50)
    elif sid == 316:
        npcs = [npc(156, "跨服传送员", 30, 40), npc(161, "枢纽守卫", 34, 40)] + fresh_npcs(14, HUB_ROLES, 20, 50)
    elif sid == 320:
        npcs = [npc(183, "管家", 10, 20), npc(184, "丫鬟", 14, 20)]
    elif sid == 321:
        npcs = [npc(185, "账房先生", 10, 20), npc(186, "厨娘", 14, 20)]
    elif sid == 322:
        npcs = [npc(183, "管家", 40, 40), npc(184, "丫鬟", 44, 40), npc(185, "账房先生", 48, 40),
                npc(186, "厨娘", 52, 40)] + fresh_npcs(5, HUB_ROLES[10:], 30, 60)
    doors = {310: [door(20, 160, 2, 63, 78)], 314: [door(20, 60, 2, 65, 68)], 315: [door(20, 60, 2, 65, 68)],
             322: [door(20, 120, 2, 65, 68)], 320: [door(20, 60, 263, 71, 124)],
             321: [door(20, 60, 263, 71, 124)], 317: [door(10, 10, 317, 30, 40)], 318: doors_318}.get(sid, ())
    scene(sid, NAMES_310[sid], w, h, music="1006.mp3" if sid == 312 else "",
          auto=1 if sid in (312, 313, 317, 319) else 0, npcs=npcs, doors=doors)

for sid in range(324, 340):
    if 329 <= sid <= 334:
        name, (w, h) = "浮空城" + floor(sid - 328), (2560, 1536)
    elif sid == 338:
        name, (w, h) = "藏宝室", (8704, 5632)
    elif sid == 339:
        name, (w, h) = "幻境之源", (8704, 5632)
    else:
        k = sid - 323 if sid <= 328 else sid - 329
        name, (w, h) = "幻境" + floor(k), (8704, 5632)
    scene(sid, name, w, h, auto=1 if sid == 338 else 0,
          doors=[door(20, 160, 3, 150, 140)] if sid == 339 else ())

NAMES_340 = {340: "遗迹一层", 341: "遗迹二层", 342: "遗迹三层", 343: "烽火战场", 344: "狼烟战场",
             345: "落雁城郊", 346: "落雁城", 347: "金之界", 348: "木之界", 349: "水之界", 350: "火之界",
             351: "土之界", 352: "风之界", 353: "雷之界", 354: "战场一层", 355: "战场二层",
             356: "战场三层", 357: "战场四层", 358: "守望塔", 359: "采集之地", 360: "灵草园"}
for sid in range(340, 361):
    w, h = {345: (4096, 2560), 346: (8192, 6656), 358: (4096, 3584)}.get(sid, (8192, 4608))
    doors = {343: [door(20, 100, 2, 70, 90)], 344: [door(20, 100, 2, 70, 92)],
             345: [door(20, 60, 346, 20, 30)]}.get(sid, ())
    scene(sid, NAMES_340[sid], w, h, auto=1 if sid in (343, 344, 358, 359, 360) else 0,
          npcs=fresh_npcs(10, HUB_ROLES[8:], 40, 60) if sid == 346 else (), doors=doors)

WILD = ["幽暗", "熔火", "寒霜", "毒雾", "古木", "血色", "荒芜", "冥河", "苍穹", "流沙", "蛇谷", "狼山",
        "鬼哭", "雷鸣", "碎星", "落日", "魔影"]
for k, sid in enumerate(range(361, 378)):
    w, h = [(3584, 2560), (6144, 4096), (8192, 4608), (14848, 8192)][k % 4]
    scene(sid, WILD[k] + ("洞" if k % 2 else "原"), w, h, auto=1,
          doors=[door(10, 60, 2, 78, 105)] if sid <= 372 else ())
for k, sid in enumerate(range(378, 391)):
    land = (78, 105) if sid <= 383 else (63, 78)
    scene(sid, "首领秘窟" + floor(k + 1) if sid < 390 else "秘窟副本", 2560, 2048, auto=1,
          doors=[door(14, 28, 2, *land, hide=0)])
for k, sid in enumerate(range(391, 399)):
    scene(sid, "世界首领" + cn_num(k + 4) + "层", 2048, 1536, auto=1)
BEAST = ["虎啸林", "熊罴岭", "豹隐谷", "狼牙山", "鹰愁涧", "蛟龙潭"]
for k, sid in enumerate(range(399, 405)):
    scene(sid, BEAST[k], 6144, 4096, music="1004.mp3")
scene(405, "小试炼", 2048, 1536, auto=1)
scene(406, "小秘境", 2048, 1536, auto=1, doors=[door(10, 20, 2, 80, 96)])

for k, sid in enumerate(range(410, 418)):
    line = "天魔窟" if sid < 414 else "地煞洞"
    w, h = (3072, 2048) if sid < 414 else ((2048, 1536) if sid == 414 else (8704, 7680))
    scene(sid, line + floor(k % 4 + 1), w, h, auto=1 if sid >= 415 else 0,
          doors=[door(10, 40, 2, 78, 105)])
for k, sid in enumerate(range(420, 424)):
    scene(sid, "首领之家" + floor(k + 1), 8704, 5632, auto=1)
for k, sid in enumerate(range(424, 428)):
    scene(sid, "琼华宫" + floor(k + 1), 7680, 4608, auto=1 if sid == 424 else 0,
          doors=[door(10, 100, 2, 78, 105)])
RANK7 = ["九品官邸", "八品官邸", "七品官邸", "从六品官邸", "从五品官邸", "从四品官邸", "从三品官邸"]
for k, sid in enumerate(range(428, 435)):
    land = (78, 105) if sid <= 430 else (78, 104)
    scene(sid, RANK7[k], 2560, 2048, auto=1 if sid in (432, 434) else 0, doors=[door(7, 31, 2, *land)])

# ---------------------------------------------------------------------------------------------
# The later scenes: every field present, no door into its own scene.
second = {}


def later(sid, name, w, h, music="", auto=0, npcs=(), doors=()):
    scene(sid, name, w, h, music=music, auto=auto, npcs=npcs, doors=doors)
    second[sid] = True


SIZES2 = {(1536, 1536): [58], (2560, 1472): [520], (2560, 1536): [565],
          (2560, 2048): [6, 438, 439, 478], (2560, 2560): [9],
          (3072, 2048): list(range(487, 491)) + [498] + list(range(509, 520)),
          (3072, 2560): list(range(44, 49)) + list(range(52, 57)), (4096, 3584): list(range(553, 565)),
          (4608, 2560): [475, 476],
          (4608, 3072): [479, 480, 485, 486] + list(range(491, 495)) + list(range(503, 509)) + list(range(529, 536)),
          (4608, 3584): [5, 435, 436, 437, 440, 441, 442, 443, 444, 445, 470, 471, 495],
          (5120, 4096): [474], (5120, 4608): [8], (5632, 4096): [472], (6656, 4608): [499, 500, 501],
          (6656, 5120): [446, 447, 448, 473], (6656, 5632): [567], (7168, 5120): [7],
          (7680, 3584): [449, 461, 462, 463],
          (8192, 4608): list(range(481, 485)) + list(range(521, 529)) + [537, 538] + list(range(542, 553)),
          (8704, 5632): [539, 540, 541, 566], (9728, 6656): [496, 497], (10240, 7168): [49],
          (10752, 8192): [502, 536], (12800, 7680): [50, 51, 60]}
size2 = {sid: wh for wh, ids in SIZES2.items() for sid in ids}
MUSIC2 = {5: "1003.mp3", 470: "1003.mp3", 478: "1006.mp3"}
MUSIC2.update({sid: "1004.mp3" for sid in (8, 471, 472, 473, 474, 476)})
MUSIC2.update({sid: "10006.mp3" for sid in (496, 497, 502, 536)})
AUTO0 = ({5, 7, 8, 435, 436, 437, 440, 441, 442, 443, 461, 462, 463, 478, 496, 497, 498, 567}
         | set(range(479, 487)) | set(range(491, 495)) | set(range(502, 509)) | set(range(521, 537))
         | set(range(558, 566)))

names2 = {5: "矿洞二层", 6: "矿洞三层", 7: "幽林一层", 8: "幽林二层", 9: "幽林三层",
          44: "经验秘境", 45: "元宝秘境", 46: "强化秘境", 47: "羽毛秘境", 48: "魂珠秘境",
          49: "首领之家一层", 50: "首领之家二层", 51: "首领之家三层", 60: "转生神殿一层",
          58: "个人首领之地", 444: "寒风洞一层", 445: "寒风洞二层", 446: "爆率地图",
          447: "峡谷秘境一线", 448: "峡谷秘境二线", 449: "神域遗迹二层", 470: "废弃矿洞",
          471: "150级地图", 472: "未启用地图一", 473: "未启用地图二", 474: "未启用地图三",
          476: "群雄逐鹿战场", 478: "帮会领地", 495: "转生圣地", 496: "蓬莱岛", 497: "攻城主城",
          498: "攻城皇宫", 502: "云中庄园", 519: "帮会禁地", 520: "镇魔塔", 536: "周末战场",
          565: "转生神殿大厅", 542: "神话之地一", 566: "神话之地二", 567: "神话之地三"}
for k, sid in enumerate(range(52, 57)):
    names2[sid] = "转生神殿" + floor(k + 2)
for sid in (461, 462, 463, 475):
    names2[sid] = "多倍挂机地图"
for sid, title in zip(range(435, 444), ["通判府", "知州府", "知府衙", "巡抚府", "总督府", "尚书府", "丞相府",
                                        "巡抚府", "总督府"]):
    names2[sid] = title
BATTLES = ["赤壁之战", "官渡之战", "长平之战", "巨鹿之战", "淝水之战", "牧野之战", "城濮之战", "马陵之战",
           "桂陵之战", "彭城之战", "垓下之战", "昆阳之战", "夷陵之战", "街亭之战", "合肥之战", "襄樊之战",
           "井陉之战", "潍水之战", "涿鹿之战", "阪泉之战", "鸣条之战", "长勺之战", "即墨之战"]
battle_ids = list(range(479, 487)) + list(range(491, 495)) + list(range(521, 529)) + list(range(532, 536))
_bn = iter(BATTLES)
for sid in battle_ids:
    names2[sid] = names2[484] if sid == 493 else next(_bn)
for k, sid in enumerate(range(487, 491)):
    names2[sid] = "斩妖之地" + floor(k + 1)
for k, sid in enumerate(range(499, 502)):
    names2[sid] = "试炼之地" + floor(k + 1)
for sid, stage in zip(list(range(503, 509)) + [529, 530, 531],
                      ["练气", "筑基", "结丹", "元婴", "化神", "炼虚", "合体", "大乘", "渡劫"]):
    names2[sid] = stage + "境"
for k, sid in enumerate(range(509, 519)):
    names2[sid] = "魔王殿" + floor(k + 1)
for k, sid in enumerate((537, 538)):
    names2[sid] = "烈焰领域" + floor(k + 1)
for k, sid in enumerate(range(539, 542)):
    names2[sid] = "冰霜领域" + floor(k + 1)
for k, sid in enumerate(range(543, 553)):
    names2[sid] = "星宿战场" + floor(k + 1)
for k, sid in enumerate(range(553, 565)):
    names2[sid] = "至尊" + floor(k + 1)

npcs2 = {
    5: [npc(23, "斥候队长", 29, 39), npc(25, "柳青", 48, 79)],
    7: [npc(37, "行脚商人", 26, 123), npc(39, "白秋", 65, 90), npc(40, "斩妖人", 78, 56)],
    8: [npc(42, "猎魔人", 24, 116), npc(44, "弓箭护卫", 12, 88), npc(26, "弓箭护卫", 27, 62)],
    565: [npc(233 + n, cn_num(n) + "转使者", x, y) for n, (x, y) in enumerate(
        [(14, 19), (15, 15), (18, 13), (21, 13), (24, 15), (26, 18), (15, 23), (17, 25), (20, 26), (24, 24)], 1)],
}
doors2 = {
    5: [door(29, 13, 4, 58, 85), door(60, 42, 123, 15, 21, hide=0), door(60, 42, 2, 65, 83)],
    6: [door(26, 39, 2, 59, 87)],
    7: [door(9, 125, 2, 78, 105), door(87, 35, 8, 53, 91)],
    8: [door(58, 85, 7, 84, 38), door(57, 33, 2, 65, 68), door(57, 33, 124, 17, 45, hide=0)],
    9: [door(14, 46, 2, 78, 104)],
    446: [door(18, 116, 2, 64, 80)], 470: [door(29, 13, 2, 64, 80)], 472: [door(29, 13, 2, 86, 53)],
    473: [door(80, 31, 2, 86, 53)], 474: [door(38, 68, 2, 86, 53)], 478: [door(31, 16, 2, 64, 80)],
    497: [door(132, 35, 3, 201, 79), door(62, 135, 498, 28, 21)], 498: [door(31, 18, 497, 63, 133)],
}
for sid in (435, 436, 437, 440, 441, 442, 443):
    doors2[sid] = [door(7, 31, 2, 78, 104)]
for sid in (438, 439):
    doors2[sid] = [door(20, 8, 2, 78, 105)]
for sid in (444, 445):
    doors2[sid] = [door(62, 22, 2, 78, 104)]
for sid in (447, 448):
    doors2[sid] = [door(37, 147, 2, 78, 104)]
for sid in (461, 462, 463):
    doors2[sid] = [door(66, 32, 2, 63, 78)]
for sid in (499, 500, 501):
    doors2[sid] = [door(37, 88, 1, 57, 74)]

LATER_IDS = (list(range(5, 10)) + list(range(44, 57)) + [58, 60] + list(range(435, 450)) + [461, 462, 463]
             + list(range(470, 477)) + list(range(478, 568)))
for sid in LATER_IDS:
    w, h = size2[sid]
    later(sid, names2[sid], w, h, music=MUSIC2.get(sid, ""), auto=0 if sid in AUTO0 else 1,
          npcs=npcs2.get(sid, ()), doors=doors2.get(sid, ()))

# The three-versus-three fight's scene on the cross server: the arena's ground (its map art),
# nothing standing in it.
TVT_SCENE, TVT_MAP_ART = 1500, 170
later(TVT_SCENE, "三对三竞技场", 2048, 1536)
MAP_ART = {TVT_SCENE: TVT_MAP_ART}


# ---------------------------------------------------------------------------------------------
def build_records():
    out = {}
    for sid, s in sorted(scenes.items()):
        door_list = []
        for x, y, to, tx, ty, hide in s["doors"]:
            d = dict(x=x, y=y, to_scene_id=to, to_scene_name=scenes[to]["name"], to_x=tx, to_y=ty)
            if hide is not MISSING:
                d["maphide"] = hide
            door_list.append(d)
        rec = {"id": sid, "name": s["name"]}
        if s["music"] is not MISSING:
            rec["music"] = s["music"]
        rec["width"], rec["height"] = s["width"], s["height"]
        if s["scenezz"] is not MISSING:
            rec["scenezz"] = s["scenezz"]
        if s["autoFight"] is not MISSING:
            rec["autoFight"] = s["autoFight"]
        rec["entry_point"] = {"x": 0, "y": 0}
        rec["monsters"] = []
        rec["npcs"] = [dict(npc_id=n, name=nm, x=x, y=y) for n, nm, x, y in s["npcs"]]
        rec["gathers"] = []
        rec["decorations"] = []
        rec["doors"] = dict(scene_id=sid, scene_name=s["name"], door_count=len(door_list), door_list=door_list)
        out[sid] = rec
    return out


def check(records):
    errors = []
    later_npcs = {n["npc_id"] for sid in second for n in records[sid]["npcs"]}
    for sid, r in records.items():
        cols, rows = r["width"] // TILE_W, r["height"] // TILE_H
        if r["width"] % 64 or r["height"] % 64:
            errors.append(f"{sid}: size {r['width']}x{r['height']} is not a multiple of 64")
        if not 2 <= len(r["name"]) <= 9:
            errors.append(f"{sid}: name {r['name']} has {len(r['name'])} characters")
        for n in r["npcs"]:
            if not (0 <= n["x"] < cols and 0 <= n["y"] < rows):
                errors.append(f"{sid}: npc {n['npc_id']} at ({n['x']}, {n['y']}) outside the map")
            if sid not in second and n["npc_id"] in later_npcs:
                errors.append(f"{sid}: npc {n['npc_id']} belongs to the later scenes")
        for d in r["doors"]["door_list"]:
            t = records[d["to_scene_id"]]
            if not (0 <= d["x"] < cols and 0 <= d["y"] < rows):
                errors.append(f"{sid}: door ({d['x']}, {d['y']}) outside the map")
            tc, tr = t["width"] // TILE_W, t["height"] // TILE_H
            if not (0 <= d["to_x"] < tc and 0 <= d["to_y"] < tr):
                errors.append(f"{sid}: arrival ({d['to_x']}, {d['to_y']}) outside scene {t['id']}")
            if sid in second and t["id"] == sid:
                errors.append(f"{sid}: door into its own scene")
            if t["id"] != sid:
                for td in t["doors"]["door_list"]:
                    if max(abs(td["x"] - d["to_x"]), abs(td["y"] - d["to_y"])) < 2:
                        errors.append(f"{sid}: arrival ({d['to_x']}, {d['to_y']}) next to a door of {t['id']}")
    return errors


def stats(records):
    doors = [(sid, d) for sid, r in records.items() for d in r["doors"]["door_list"]]
    first = {sid for sid in records if sid not in second}
    fd = [(s, d) for s, d in doors if s in first]
    per = {}
    for s, _ in fd:
        per[s] = per.get(s, 0) + 1
    hist = {}
    for n in per.values():
        hist[n] = hist.get(n, 0) + 1
    entries = [n["npc_id"] for s in first for n in records[s]["npcs"]]
    return (f"{len(records)} tables ({len(first)} + {len(second)}); earlier doors {len(fd)} in {len(per)} scenes "
            f"{dict(sorted(hist.items()))}; into 2: {sum(1 for _, d in fd if d['to_scene_id'] == 2)}, "
            f"into 3: {sum(1 for _, d in fd if d['to_scene_id'] == 3)}; hidden "
            f"{sum(1 for _, d in fd if d.get('maphide') == 0)}; npc entries {len(entries)} "
            f"ids {len(set(entries))}; later doors {len(doors) - len(fd)}")


def scene_list(records):
    """The client scene list: one row per shipped scene table. Scenes 1 to 23 draw their own map
    art; a later scene draws the art of the town or field it belongs to (id - 300 from 400 on,
    when that scene exists), else its own, unless MAP_ART names the art of another."""
    rows = {}
    for sid in sorted(records):
        res = sid
        if sid in MAP_ART:
            res = MAP_ART[sid]
        elif sid >= 400 and (sid - 300) in records:
            res = sid - 300
        rows[str(sid)] = {"id": sid, "name": records[sid]["name"], "res_id": res,
                          "res_x": 0, "res_y": 0, "sceneType": 0}
    return json.dumps(rows, ensure_ascii=False, indent=1) + "\n"


def main():
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    outdir = os.path.join(root, "assets", "scripts", "config", "scenes")
    records = build_records()
    errors = check(records)
    if errors:
        print("\n".join(errors), file=sys.stderr)
        return 1
    texts = {sid: json.dumps(r, ensure_ascii=False, indent=1) + "\n" for sid, r in records.items()}
    scene_list_path = os.path.join(root, "assets", "scripts", "config", "config_map.json")
    scene_list_text = scene_list(records)
    if "--check" in sys.argv:
        if not os.path.exists(scene_list_path) or open(scene_list_path, encoding="utf-8").read() != scene_list_text:
            print("out of date: config_map.json", file=sys.stderr)
            return 1
        stale = [sid for sid, t in texts.items()
                 if not os.path.exists(p := os.path.join(outdir, f"scene_{sid}.json")) or open(p, encoding="utf-8").read() != t]
        if stale:
            print(f"out of date: {stale[:10]}", file=sys.stderr)
            return 1
        print(stats(records))
        return 0
    os.makedirs(outdir, exist_ok=True)
    for name in os.listdir(outdir):
        if name.startswith("scene_") and name.endswith(".json"):
            os.remove(os.path.join(outdir, name))
    for sid, t in texts.items():
        with open(os.path.join(outdir, f"scene_{sid}.json"), "w", encoding="utf-8") as f:
            f.write(t)
    with open(scene_list_path, "w", encoding="utf-8") as f:
        f.write(scene_list_text)
    print(stats(records))
    return 0


if __name__ == "__main__":
    sys.exit(main())
