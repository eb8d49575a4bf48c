#pragma once
// MapView: the scene map window. It exists from the map controller's construction, open or
// not. It shows the current scene's small map scaled into a 622 x 502 area with marks for the
// main role and its facing, the NPCs, the doors, the monsters, the bosses with their refresh
// countdowns, guild enemies and team members; draws the role's remaining walk path; walks the
// role to a tapped point; and carries the quick-transmission buttons, whose transmission other
// features also run (MapCtrl::QuickTelepot).
//
// Tile (0, 0) is the bottom-left corner of the map area; no axis is flipped. A small-map image
// that is missing stands in at the scene's map-file pixel size divided by kMissingImageFactor,
// so scale, marks, taps and path all work on the placeholder.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/common/view_def.h"
#include "game/common/xui_base_view.h"
#include "runtime/event_system.h"

// Flush keys of the map window that redraw one kind of mark.
namespace MapViewCheckKey {
inline constexpr const char* Npc = "npc";  // {scene_id}: the NPC marks
inline constexpr const char* Other = "other";  // door and guild-enemy marks
inline constexpr const char* Team = "team";  // team-member marks
inline constexpr const char* Boss = "boss";
}  // namespace MapViewCheckKey

// How an NPC is drawn.
namespace MapNpcStype {
inline constexpr int NoAll = 1;    // no mark
inline constexpr int NoName = 2;   // placed, no name
inline constexpr int NoPoint = 3;  // named, not moved
inline constexpr int All = 4;      // placed and named
}  // namespace MapNpcStype

class Layout;
class ImageView;
class DrawNode;
class Label;
class MapNpcRender;
class MapDoorRender;
class MapMonsterRender;
class MapBossRender;
class MapGuildEnemyRender;
class MapTeamMemberRender;

class MapView : public XuiBaseView {
 public:
  static constexpr float DEF_WIDTH = 622;
  static constexpr float DEF_HEIGHT = 502;
  // A missing small map stands in at the map file's pixel size divided by this.
  static constexpr int kMissingImageFactor = 10;
  // The ARGB name colour that marks a guild enemy.
  static constexpr uint32_t kGuildEnemyNameColor = 0xFFFF6400;

  // Layers of the map area, bottom to top.
  enum Layer {
    kImageZ = 1, kMonsterZ = 30, kNpcZ = 31, kRoleMarkZ = 32, kDoorZ = 34, kBossZ = 35,
    kPathZ = 98, kDirZ = 99, kMainRoleZ = 100, kClickTextZ = 150,
  };

  MapView();
  ~MapView() override;

  // Runs quick row `index` of the first table, or of the second when nType is 2. NPC and
  // activity rows teleport and close this window and the revelry window; item rows use the
  // first bag stack of their item once (a random-teleport row also sets the model's flag) and
  // leave the windows open. Nothing for no index, a missing row or a row of another kind.
  void OnClickTransmitBtn(std::optional<int> index, std::optional<int> nType = std::nullopt);

  // Tile -> point of the map area; (-1, -1) without an image or a scene size.
  Vec2 PositionChangeToLittle(double x, double y) const;
  // Point of the map area -> tile (nearest whole tile); (-1, -1) without an image size or scale.
  std::pair<int, int> PositionChangeToScene(double px, double py) const;

  float map_scale() const { return map_scale_; }
  float scale_x() const { return scale_x_; }
  float scale_y() const { return scale_y_; }
  Layout* map_area() const;
  // Runs the 0.5 s redraw once, as its timer does (benchmarks).
  void RefreshMarks();

  // Marks by kind, for readers: render of key, or null.
  MapNpcRender* NpcMark(int64_t key) const;
  MapDoorRender* DoorMark(int64_t key) const;
  MapMonsterRender* MonsterMark(int64_t key) const;
  MapBossRender* BossMark(int64_t key) const;
  MapGuildEnemyRender* GuildEnemyMark(int64_t key) const;
  MapTeamMemberRender* TeamMark(int64_t key) const;
  // Visible marks of a kind.
  int VisibleNpcMarks() const;
  int VisibleMonsterMarks() const;
  int VisibleBossMarks() const;
  int VisibleGuildEnemyMarks() const;
  int VisibleTeamMarks() const;
  int VisibleDoorMarks() const;
  ImageView* role_mark() const;
  ImageView* role_dir() const;
  DrawNode* path_node() const;
  ImageView* click_pin() const;
  Label* click_text() const;
  std::vector<Node*> quick_buttons() const;
  bool refresh_pending() const { return refresh_timer_.pending(); }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;

 private:
  // The renders of one kind by key, each with the redraw that last listed it.
  template <class R>
  struct Mark {
    std::unique_ptr<R> render;
    uint32_t drawn = 0;
  };
  template <class R>
  struct MarkList {
    std::unordered_map<int64_t, Mark<R>> marks;
    uint32_t draw = 0;
    void clear() { marks.clear(); }
  };

  void CreateQuickButtons();
  void SetQuickButtonsVisible();
  void LoadMapImage();
  void OnMapImageLoaded();
  void FlushRoleMark();
  void FlushPath();
  void ClearPath();
  void OnMapTouchEnded(Vec2 world);
  void OnMoveEnd();
  void FlushNpcMarks();
  void FlushDoorMarks();
  void FlushMonsterMarks();
  void FlushBossMarks();
  void FlushGuildEnemyMarks();
  void FlushTeamMarks();
  // A redraw of a kind: a MarkPass for its list, then MarkAt for each key of the data list (shows the
  // render kept under the key, or makes it), then the end of the pass hides the renders of the keys the
  // list no longer holds. Renders that stay listed are not hidden in between, so a redraw
  // only moves and rewrites them.
  template <class R>
  struct MarkPass {
    explicit MarkPass(MarkList<R>& l) : list(l) { ++list.draw; }
    ~MarkPass() { EndMarks(list); }
    MarkList<R>& list;
  };
  template <class R, class Fn>
  R& MarkAt(MarkList<R>& list, int64_t key, int z, Fn&& make);
  template <class R>
  static void EndMarks(MarkList<R>& list);
  template <class R>
  static int CountVisible(const MarkList<R>& list);

  float map_scale_ = 1, scale_x_ = 0, scale_y_ = 0;
  Vec2 offset_{0, 0};
  int img_w_ = 0, img_h_ = 0;  // the small map's own size
  bool events_bound_ = false;
  bool pending_all_on_open_ = false;

  NodeRef map_area_, small_img_, role_mark_, role_dir_, path_node_, click_pin_, click_text_;
  MarkList<MapNpcRender> npc_marks_;
  MarkList<MapDoorRender> door_marks_;
  MarkList<MapMonsterRender> monster_marks_;
  MarkList<MapBossRender> boss_marks_;
  MarkList<MapGuildEnemyRender> enemy_marks_;
  MarkList<MapTeamMemberRender> team_marks_;
  std::vector<std::pair<int, NodeRef>> quick_btns_;  // row index -> button
  std::vector<std::pair<int, NodeRef>> quick_btns_two_;
  ScopedQuest refresh_timer_;
  std::vector<ScopedEvent> events_;
  ScopedEvent scene_change_;
};
