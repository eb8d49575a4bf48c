/*
 * Looks through loaded tables for rows that can be read but would mislead their users: keys that
 * disagree with their row, references to nothing, values out of range. Each function leaves its
 * table untouched and returns a text for each problem found, so an empty list means that no rule
 * here was broken. Several rules call the very functions that read the table, such as
 * ParseGuideSteps, RandomNameDrawable and NpcTextureImg, and so follow changes made to them.
 */
#include "config/tables/table_checks.h"

#include <set>

#include "base/strings.h"
#include "base/text.h"
#include "config/tables/effect_table.h"
#include "config/tables/funopen_table.h"
#include "config/tables/further_tables.h"
#include "config/tables/helper_table.h"
#include "config/tables/npc_dialog_table.h"
#include "config/tables/randname_table.h"
#include "config/tables/story_table.h"

std::vector<std::string> CheckFunOpenTable(const FunOpenTable& t) {
  std::vector<std::string> bad;
  // Rows that features read by key.
  for (const char* key : {"Achieve", "ChopXingGongSkillView", "ChopXinMoView", "EquipmentCompose",
                          "HolyAwakenView", "VipFreeView", "mounts_qianghua_view", "mounts_decompose_view"})
    if (!t.funopen_list.count(key)) bad.push_back(Str("funopen_list has no row ", key));
  for (const auto& [key, row] : t.funopen_list) {
    if (row.view_name.empty()) bad.push_back(Str(key, ": no view_name"));
    // The index must fit the kind of row: a window row leaves it empty and a tab row fills it.
    if (row.ui_type == static_cast<int32_t>(FunOpenUiType::Modular) && !row.index.empty())
      bad.push_back(Str(key, ": a window row with a tab index"));
    if (row.ui_type == static_cast<int32_t>(FunOpenUiType::Tab) && row.index.empty())
      bad.push_back(Str(key, ": a tab row without index"));
    if (row.ui_type != 1 && row.ui_type != 2) bad.push_back(Str(key, ": ui_type ", row.ui_type));
    if (row.tab_param < 1 || row.tab_param > 3) bad.push_back(Str(key, ": tab_param ", row.tab_param));
    // Weekdays run from 0 to 6, so 7 is reported; a row without open_week passes.
    if (row.open_week)
      for (int32_t d : *row.open_week)
        if (d < 0 || d > 6) bad.push_back(Str(key, ": weekday ", d));
  }
  // Only the presence of these limits is tested, not what they hold.
  for (const char* key : {"XianYuEquipLimitOpenLimit", "DuJieOpenLimit", "FeiShengOpenLimit", "ChengXianOpenLimit",
                          "CrossExpeditionCrossBossLimit", "GMEquipSoulAttachOpenLimit", "ReincarnationMixOpenLimit"})
    if (!t.open_limit_list.count(key)) bad.push_back(Str("open_limit_list has no row ", key));
  return bad;
}

std::vector<std::string> CheckFunctionGuideTable(const FunctionGuideTable& t) {
  std::vector<std::string> bad;
  for (const auto& [id, row] : t.guide_list) {
    if (row.id != id) bad.push_back(Str("guide ", id, ": id ", row.id));
    // The raw count of pieces between "#" marks is the measure for the parser. If three pieces
    // yield two parsed steps, one was not accepted, and the guide is reported once without saying
    // which.
    size_t steps = Split(row.step_list, "#").size();
    if (ParseGuideSteps(row.step_list).size() != steps) bad.push_back(Str("guide ", id, ": a step without four fields"));
  }
  return bad;
}

std::vector<std::string> CheckStoryTable(const StoryTable& t) {
  std::vector<std::string> bad;
  for (const auto& [id, story] : t.STORY_LIST) {
    if (story.lines.empty()) bad.push_back(Str("story ", id, ": no lines"));
    for (size_t i = 0; i < story.lines.size(); ++i) {
      const StoryLine& l = story.lines[i];
      std::string where = Str("story ", id, " line ", i + 1);
      // A missing cd_time passes because StoryLineCdTime then supplies the default; a given one of
      // 0 is reported.
      if (l.cd_time && *l.cd_time <= 0) bad.push_back(where + ": cd_time not above 0");
      if (l.actor) {
        // Stricter than ReadStoryPortrait, which accepts a missing side and shows no portrait for
        // an empty head. Here "7" and "##1" are both reported.
        std::vector<std::string> p = Split(*l.actor, "##");
        if (p.size() != 2 || p[0].empty()) bad.push_back(where + ": actor \"" + *l.actor + "\" is not head##side");
      }
      // Tags matter only in camera stories. With two targets, -1, 1 and 2 pass while 0 and 3 are
      // reported; testing for below 1 first keeps a negative tag out of the cast.
      if (story.isMovies && l.camera_tag && *l.camera_tag != -1 &&
          (*l.camera_tag < 1 || static_cast<size_t>(*l.camera_tag) > story.target.size()))
        bad.push_back(Str(where, ": camera_tag ", *l.camera_tag, " names no actor"));
    }
  }
  return bad;
}

std::vector<std::string> CheckHelperTable(const HelperTable& t) {
  std::vector<std::string> bad;
  // Filled completely before the entries are read, since each entry's type is looked up in it.
  std::set<int32_t> types;
  for (const HelperTypeCfg& ty : t.helper_type)
    if (!types.insert(ty.type).second) bad.push_back(Str("helper_type ", ty.type, " twice"));
  for (const HelperEntryCfg& e : t.helper_list) {
    if (!types.count(e.type)) bad.push_back(Str("entry \"", e.title, "\": type ", e.type, " has no topic"));
    if (e.star < 1 || e.star > 5) bad.push_back(Str("entry \"", e.title, "\": star ", e.star));
    // Asks the reader itself what the entry does, so an entry counts as empty exactly when
    // ReadHelperAction finds no action in it.
    if (ReadHelperAction(e).kind == HelperAction::Kind::None)
      bad.push_back(Str("entry \"", e.title, "\": opens nothing and teleports nowhere"));
  }
  return bad;
}

std::vector<std::string> CheckRandNameTable(const RandNameTable& t) {
  std::vector<std::string> bad;
  // Returns at once because the loop below reads record 0. Further records are not examined.
  if (t.random_name.empty()) return {"random_name has no record"};
  // 1 stands for every sex other than 0, as the draw only tells 0 from the rest.
  for (int32_t sex : {0, 1})
    if (!RandomNameDrawable(t.random_name[0], sex)) bad.push_back(Str("no name shorter than 16 bytes for sex ", sex));
  return bad;
}

std::vector<std::string> CheckEffectConfig(const EffectConfig& t) {
  std::vector<std::string> bad;
  const FallItemEffectConfig& f = t.FallItemEffectCfg;
  // The match is required one way only: an offset without a quality is not reported.
  for (const auto& [effect, q] : f.effectQuality)
    if (!f.effectOffsetY.count(effect)) bad.push_back(Str("pillar ", effect, " has no effectOffsetY"));
  for (const ShowEffByQuaRow& row : f.showEffByQua)
    if (row.openDayRange.size() != 2) bad.emplace_back("showEffByQua row without {first, last}");
  // The spelled-out std::pair fixes the element type of the list, and the two entries in bare
  // braces convert to it, so the three tables must share one type.
  for (const auto& [name, table] : {std::pair{"MainuiEffect", &t.MainuiEffect}, {"ViewEffectUI", &t.ViewEffectUI},
                                    {"SceneObjEffect", &t.SceneObjEffect}})
    for (const auto& [key, id] : *table)
      if (id <= 0) bad.push_back(Str(name, ".", key, ": effect id ", id));
  return bad;
}

std::vector<std::string> CheckDecorationConfig(const DecorationConfig& t) {
  std::vector<std::string> bad;
  for (const auto& [id, d] : t.decoration) {
    if (d.id != id) bad.push_back(Str("decoration ", id, ": id ", d.id));
    // Tests the key, not the row's own id, so a row can be reported both here and for a mismatch.
    if (id < 1 || id > 10000) bad.push_back(Str("decoration ", id, ": outside 1..10000"));
  }
  return bad;
}

std::vector<std::string> CheckNpcDialogConfig(const NpcDialogConfig& t) {
  std::vector<std::string> bad;
  std::set<int32_t> states;
  // The valid states are the values of NpcDialogState, not its names.
  for (const auto& [name, s] : t.NpcDialogState) states.insert(s);
  // No image is fine, but a given one must lead to a non-empty name: 0, an index past the list and
  // an entry with an empty name all fail.
  auto img_ok = [&](std::optional<int32_t> img) { return !img || !NpcTextureImg(t, *img).empty(); };
  for (const auto& [npc, by_state] : t.NpcDialog)
    for (const auto& [state, rec] : by_state) {
      std::string where = Str("npc ", npc, " state ", state);
      if (!states.count(state)) bad.push_back(where + ": no such state");
      for (const auto& [layer, place] : NpcDialogLayers(rec))
        if (!img_ok(place->img)) bad.push_back(where + ": " + layer + " names a missing image");
      // These extra images are not layers, so NpcDialogLayers does not return them and they need
      // their own loop.
      if (rec.layout_view)
        for (const NpcExtraImg& x : rec.layout_view->texture_img)
          if (!img_ok(x.img)) bad.push_back(where + ": texture_img names a missing image");
      if (rec.item_show)
        for (const NpcItemShow& it : *rec.item_show)
          if (it.job && (*it.job < 1 || *it.job > 3)) bad.push_back(Str(where, ": item ", it.id, " job ", *it.job));
    }
  return bad;
}

std::vector<std::string> CheckMonsterTable(const MonsterTable& t) {
  std::vector<std::string> bad;
  // Key and id must agree, or code that finds a row by key would read a different id from it.
  for (const auto& [id, m] : t.monster_list)
    if (m.id != id) bad.push_back(Str("monster ", id, ": id ", m.id));
  return bad;
}

std::vector<std::string> CheckAudioTable(const AudioTable& t) {
  std::vector<std::string> bad;
  for (const auto& [id, s] : t.scene)
    if (s.scene_id != id) bad.push_back(Str("scene ", id, ": scene_id ", s.scene_id));
  // Both an empty list and a second record are reported.
  if (t.other.size() != 1) bad.push_back("other must hold one record");
  return bad;
}

std::vector<std::string> CheckShowNewsTable(const ShowNewsTable& t) {
  std::vector<std::string> bad;
  for (const auto& [id, n] : t.show_cfg) {
    if (n.show_id != id) bad.push_back(Str("news ", id, ": show_id ", n.show_id));
    // "12:30" splits in two and passes; "1230" gives one part and "12:30:00" three, so both are
    // reported.
    std::vector<std::string> hm = Split(n.time1, ":");
    if (hm.size() != 2) bad.push_back(Str("news ", id, ": time1 \"", n.time1, "\" is not hh:mm"));
    // Equal days pass: such news opens and closes on the same day.
    if (n.open_day > n.close_day) bad.push_back(Str("news ", id, ": opens after it closes"));
  }
  return bad;
}

std::vector<std::string> CheckAgentAdaptTable(const AgentAdaptTable& t) {
  std::vector<std::string> bad;
  std::set<std::string> spids;
  for (const AgentAdaptCfg& a : t.agent_adapt) {
    // The insert fails for a spid already seen, so the first row passes and each repeat is
    // reported.
    if (!spids.insert(a.spid).second) bad.push_back("spid " + a.spid + " twice");
    // Either contact text calls for a spec_id; a row with neither may leave it empty.
    if (a.spec_id.empty() && (!a.spec_contect.empty() || !a.spec_contect_2.empty()))
      bad.push_back("spid " + a.spid + ": contact lines without spec_id");
  }
  return bad;
}
