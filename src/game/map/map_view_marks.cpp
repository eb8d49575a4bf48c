// The map window's marks: one routine keeps a render per key of a kind, hides the renders of
// keys a redraw no longer lists, and hands each listed one its record.
#include "config/tables/client_tables.h"
#include "config/tables/further_tables.h"
#include "config/tables/map_config_table.h"
#include "core/map_data.h"
#include "game/boss/boss_data.h"
#include "game/common/color_tables.h"
#include "game/cross_expedition/cross_expedition_data.h"
#include "game/map/map_render.h"
#include "game/map/map_view.h"
#include "game/time/time_ctrl.h"
#include "platform/scene/widgets.h"
#include "runtime/models/scene.h"
#include "runtime/models/team_data.h"

namespace {
// Answers 0 when no scene object exists, so the redraws below still run and look up id 0.
int CurrentMarksSceneId() { return Scene::Instance ? Scene::Instance->GetSceneId() : 0; }
}  // namespace

// Runs from MarkPass's destructor. An entry whose stamp differs from the list's current count was
// not asked for in this pass and is hidden, not erased. Monster 7 stamped in pass 4 and missing in
// pass 5 has 4 != 5 and disappears; if it returns in pass 6, MarkAt finds the same render and
// shows it again.
template <class R>
void MapView::EndMarks(MarkList<R>& list) {
  for (auto& [key, m] : list.marks)
    if (m.drawn != list.draw) m.render->SetVisible(false);
}

// Hidden entries stay in the map, so its size would overcount. A render without a view counts as
// not visible.
template <class R>
int MapView::CountVisible(const MarkList<R>& list) {
  int n = 0;
  for (const auto& [key, m] : list.marks)
    if (Layout* v = m.render->GetView(); v && v->isVisible()) ++n;
  return n;
}

// Needs an open MarkPass on the same list: the pass raises the count that is stamped here, and the
// stamp is what keeps the render from being hidden when the pass ends.
template <class R, class Fn>
R& MapView::MarkAt(MarkList<R>& list, int64_t key, int z, Fn&& make) {
  auto it = list.marks.find(key);
  if (it == list.marks.end()) {
    std::unique_ptr<R> r = make();
    // The parent and layer are set only when the render is made; later redraws of the key reuse
    // both.
    r->AddTo(map_area(), z);
    it = list.marks.emplace(key, Mark<R>{std::move(r), 0}).first;
  }
  it->second.drawn = list.draw;
  it->second.render->SetVisible(true);
  return *it->second.render;
}

// Keys are positions in the scene's NPC list, so after a scene change a kept render may stand for
// another NPC. That works because SetMark is given the full record on each redraw.
void MapView::FlushNpcMarks() {
  if (!map_area()) return;
  MarkPass pass(npc_marks_);
  const int scene_id = CurrentMarksSceneId();
  const std::vector<SceneNpc> npcs = MapData::GetNpcList(scene_id);
  auto cfg = GetMapConfig();
  const MapNpcShowRow* show = nullptr;
  if (cfg) {
    auto it = cfg->MapNpcShowCfg.find(scene_id);
    if (it != cfg->MapNpcShowCfg.end()) show = &it->second;
  }
  for (size_t i = 0; i < npcs.size(); ++i) {
    const SceneNpc& npc = npcs[i];
    MapNpcMark mark{npc.npc_id, npc.name, npc.x, npc.y, MapNpcStype::All};
    // An NPC that the scene's row does not name keeps style All. The style only travels in the
    // record: an NPC of style NoAll still gets a render and a stamp here.
    if (show) {
      auto s = show->npc_id.find(npc.npc_id);
      if (s != show->npc_id.end()) mark.style = s->second.style;
    }
    MarkAt(npc_marks_, static_cast<int64_t>(i), kNpcZ, [this] { return std::make_unique<MapNpcRender>(this); })
        .SetMark(mark);
  }
}

void MapView::FlushDoorMarks() {
  if (!map_area()) return;
  // Opened before the data check on purpose of order: returning without map data still ends the
  // pass and hides all doors, while returning without a map area leaves the marks untouched.
  MarkPass pass(door_marks_);
  if (!MapData::Instance) return;
  const std::vector<SceneDoor>& doors = MapData::Instance->GetDoorList(CurrentMarksSceneId());
  for (size_t i = 0; i < doors.size(); ++i) {
    const SceneDoor& d = doors[i];
    // A door with no maphide value is passed on as 1.
    MarkAt(door_marks_, static_cast<int64_t>(i), kDoorZ, [this] { return std::make_unique<MapDoorRender>(this); })
        .SetMark({d.to_scene_name, d.x, d.y, d.maphide.value_or(1)});
  }
}

// Keyed by object id, not list position, so a monster keeps its render when the order of the
// scene's list changes.
void MapView::FlushMonsterMarks() {
  if (!map_area()) return;
  MarkPass pass(monster_marks_);
  if (!Scene::Instance) return;
  for (SceneObj* obj : Scene::Instance->GetMonsterList()) {
    auto [x, y] = obj->GetLogicPos();
    MarkAt(monster_marks_, obj->GetObjId(), kMonsterZ, [this] { return std::make_unique<MapMonsterRender>(this); })
        .SetMark(x, y);
  }
}

void MapView::FlushBossMarks() {
  if (!map_area()) return;
  MarkPass pass(boss_marks_);
  if (!MapData::Instance) return;
  std::vector<MapBossEntry> list;
  for (const MapBossEntry& e : MapData::Instance->GetBossList()) {
    auto monster = BossData::GetMonsterCfg(e.bossId);
    // Dropped before the keys are given out, so keys count only the bosses left. With A, B and C
    // listed and B denied, A gets key 0 and C key 1.
    if (monster && monster->flags.DenyShowBossName) continue;
    list.push_back(e);
  }
  MapData::Instance->BossDeathRefresh(list);
  auto cfg = GetMapConfig();
  // Read once, so all countdowns of one redraw are measured from the same moment.
  const double now = TimeCtrl::GetServerMiniTime();
  for (size_t i = 0; i < list.size(); ++i) {
    const MapBossEntry& e = list[i];
    MapBossMark mark{e.bossId, e.bossName, e.x, e.y, COLOR3B.RED, CrossExpeditionData::IsTotem(e.bossId), e.bossCamp,
                     std::nullopt};
    if (cfg) {
      // Red, set in the record above, stands unless the table has a colour for this boss.
      auto c = cfg->MapBossNameColor.find(e.bossId);
      if (c != cfg->MapBossNameColor.end()) mark.color = Str2C3b(c->second);
    }
    // A time of zero or less leaves refreshTime empty in the record.
    if (e.refreshTime > 0) mark.refreshTime = e.refreshTime;
    MarkAt(boss_marks_, static_cast<int64_t>(i), kBossZ, [this] { return std::make_unique<MapBossRender>(this); })
        .SetMark(mark, now);
  }
}

// Enemies are told apart by name colour alone: the whole ARGB value must equal
// kGuildEnemyNameColor, alpha included.
void MapView::FlushGuildEnemyMarks() {
  if (!map_area()) return;
  MarkPass pass(enemy_marks_);
  if (!Scene::Instance) return;
  for (SceneObj* obj : Scene::Instance->GetRoleList()) {
    const SceneObjVo& vo = obj->GetVo();
    if (vo.name_color != kGuildEnemyNameColor) continue;
    auto [x, y] = obj->GetLogicPos();
    const C3b c = UInt2C3b(vo.name_color);
    MarkAt(enemy_marks_, obj->GetObjId(), kRoleMarkZ, [this] { return std::make_unique<MapGuildEnemyRender>(this); })
        .SetMark({vo.name, c, x, y});
  }
}

// Keys are positions in the full member list, skipped members included. If member 1 goes offline,
// only key 1 is hidden and member 2 keeps key 2 and its render.
void MapView::FlushTeamMarks() {
  if (!map_area()) return;
  MarkPass pass(team_marks_);
  if (!TeamData::Instance) return;
  const int scene_id = CurrentMarksSceneId();
  const std::vector<TeamMemberVo>& members = TeamData::Instance->GetMemberList();
  for (size_t i = 0; i < members.size(); ++i) {
    const TeamMemberVo& m = members[i];
    if (!m.is_online || !m.pos_info || m.pos_info->scene_id != scene_id) continue;
    MarkAt(team_marks_, static_cast<int64_t>(i), kRoleMarkZ, [this] { return std::make_unique<MapTeamMemberRender>(this); })
        .SetMark({m.name, COLOR3B.WHITE, m.pos_info->x, m.pos_info->y});
  }
}

// ---- readers

namespace {
// Also finds hidden renders, since redraws never erase entries. A non-null answer therefore does
// not mean that the mark is on screen. The list keeps ownership.
template <class List>
auto Find(const List& list, int64_t key) -> decltype(list.marks.begin()->second.render.get()) {
  auto it = list.marks.find(key);
  return it == list.marks.end() ? nullptr : it->second.render.get();
}
}  // namespace

MapNpcRender* MapView::NpcMark(int64_t key) const { return Find(npc_marks_, key); }
MapDoorRender* MapView::DoorMark(int64_t key) const { return Find(door_marks_, key); }
MapMonsterRender* MapView::MonsterMark(int64_t key) const { return Find(monster_marks_, key); }
MapBossRender* MapView::BossMark(int64_t key) const { return Find(boss_marks_, key); }
MapGuildEnemyRender* MapView::GuildEnemyMark(int64_t key) const { return Find(enemy_marks_, key); }
MapTeamMemberRender* MapView::TeamMark(int64_t key) const { return Find(team_marks_, key); }
int MapView::VisibleNpcMarks() const { return CountVisible(npc_marks_); }
int MapView::VisibleMonsterMarks() const { return CountVisible(monster_marks_); }
int MapView::VisibleBossMarks() const { return CountVisible(boss_marks_); }
int MapView::VisibleGuildEnemyMarks() const { return CountVisible(enemy_marks_); }
int MapView::VisibleTeamMarks() const { return CountVisible(team_marks_); }
int MapView::VisibleDoorMarks() const { return CountVisible(door_marks_); }
