"""The operation activities' page configuration `CommonOTActivityCfg` (ours): for each host view
its images, its open-day windows and its tab rows; and the multi-draw kinds. A row names its act
type and its config list by their keys in the host view's server table (gen_server_tables writes
those tables from the same data, tools/ot_activity_data.py); the client resolves them when it
loads the table, so a key the server table lacks fails the table's check."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import ot_activity_data as ot  # noqa: E402

# Each view's tab images, titles and open-day windows (ours). Views 29, 32 and 33 give their
# windows per gear; view 28 takes its list from its server table. Every third act type opens on
# day 2, so on day 1 some tabs are shown and others hidden.
THREE_DAYS = [1, 3]
LATER_DAYS = [2, 3]


def day_pairs(count, pair=THREE_DAYS):
    out = []
    for k in range(1, count + 1):
        out += LATER_DAYS if k % 3 == 0 else pair
    return out


def view_entry(view):
    rows = ot.TAB_ROWS[view]
    name = "CommonNewActivityView%d" % view
    entry = {
        "res_cfg": ["res/xui/ot_activity_%d.png" % view],
        "TabGrop": ["ot_tab_%d_%d" % (view, i) for i in range(1, len(rows) + 1)],
        "titleImg": "ot_title_%d" % view,
    }
    if view == 29:
        entry["spBg"] = {"name": "common_new_ui_cfg", "index": 6, "tabs": [0]}
    _, keys = ot.table_of(view)
    if view == 28:
        entry["SubActOpenDayFrom"] = "BackstageAct4Config.SubActOpenDay"
    elif view in (29, 32, 33):
        # Gear 1 runs three days, gear 2 a week.
        entry["SubActOpenDayByGear"] = {"1": day_pairs(len(keys)), "2": day_pairs(len(keys), [1, 7])}
    else:
        # Pair i for tab i: the rows without act type (the last ones of view 34) get no pair and
        # keep their visibility.
        entry["SubActOpenDay"] = day_pairs(sum(1 for a, _, _ in rows if a))
    entry["ui_cfg"] = [tab_row(view, act_key, kind, extra) for act_key, kind, extra in rows]
    return name, entry


def tab_row(view, act_key, kind, extra):
    kind_id = ot.kind(kind)
    cls = ot.KIND_CLASS[kind_id]
    row = {"viewID": kind_id}
    if act_key:
        row["actType"] = act_key
        cfg = ot.list_key(view, act_key)
        if cfg:
            row["act_cfg"] = cfg
    row["ui_cfg"] = "ot_activity_ui_cfg"
    row["ui_cfg_id"] = ot.PAGE_CLASS_ORDER.index(cls) + 2
    row.update(extra)
    return row


def gen_ot_activity_cfg(write):
    views = dict(view_entry(v) for v in range(28, 36))
    multi = {}
    for kind, view, act_key, member in ot.MULTI_DRAWS:
        multi[str(kind)] = {"viewName": "CommonNewActivityView%d" % view, "actType": act_key,
                            "cfg": ot.multi_draw_key(view, act_key, member), "res1": "btn_draw_once",
                            "res10": "btn_draw_ten"}
    write("scripts/config/common_ot_activity/CommonOTActivityCfg", {
        "OT_View_cfg": views, "TurntablemMultiTempAct": multi})
