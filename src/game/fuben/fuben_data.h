#pragma once
// FubenData: the dungeon model, as far as the HUD, the task tracker and the fight read it so
// far: whether the role stands in the multi-player idle map (the map's scene and dungeon ids come
// from the idle-map configuration, `sceneId` of MultiGuajiConfig and its `fubenId`, filled by
// the idle feature; 0 while unknown, and then no scene is that map); the record of the last
// server-driven dungeon HUD message; the secret-treasure dungeon's key counts; the boss states of
// the cross camp battle; and the creator battle's return-to-city state.
//
// Until the dungeon messages arrive with the dungeon feature, the HUD record stays the default
// (viewType 0), the key counts are unknown and no monster is a chest monster. The camp battle's
// scene and boss ids (`sceneId` and `bossList` of its config) are filled by the cross-server
// feature; until then no scene is the camp battle.
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

// Kinds of the server-driven dungeon HUD (ViewType of CommonLeftViewConfig).
namespace CommonLeftViewType {
inline constexpr int None = 0;
inline constexpr int PreciousPlaceInfo = 12;  // a treasure place: params[2] is the gold price
}  // namespace CommonLeftViewType

struct CommonLeftViewData {
  int viewType = CommonLeftViewType::None;
  std::vector<int64_t> params;
};

// One camp-battle boss as the last SCBattleBossInfo for it gave it.
struct BattleBossInfo {
  int isLife = 0;  // 1 alive
  int64_t curHp = 0;
  int64_t maxHp = 0;
};

class FubenData {
 public:
  // The main role's scene and dungeon are those of the multi-player idle map.
  bool IsInGuaJiMap() const;
  // Scenes where the HUD keeps its top rows folded and shows the back button: the multi-player
  // idle map (with the role in its dungeon), the world-boss, divine-beast, cross-server
  // kill-boss and treasure-boss scenes and those of Config.MainViewSpHandleSceneId. The main
  // role's scene when none is given.
  bool IsInHideHeadIconScene(std::optional<int> scene_id = std::nullopt) const;

  const CommonLeftViewData& GetCommonLeftViewData() const { return common_left_view_; }
  void SetCommonLeftViewData(CommonLeftViewData data) { common_left_view_ = std::move(data); }
  // Keys the next chest needs; nothing before the dungeon's information.
  std::optional<int> GetMibaoFBKeyConsumeNum() const { return mibao_key_consume_; }
  // Keys in the bag; nothing without the dungeon's config.
  std::optional<int> GetMibaoFuBenItemNum() const { return mibao_key_count_; }
  bool IsMibaoMonster(int monster_id) const;

  // Boss states by monster id.
  const std::unordered_map<int, BattleBossInfo>& GetBattleBossInfo() const { return battle_boss_info_; }
  // Stores one boss's state and fires BOSSEVENT_CHANGE.
  void SetBattleBossInfo(int monster_id, BattleBossInfo info);
  // (true, the boss ids in order) in the camp battle's scene; (false, none) elsewhere and
  // without a scene.
  std::pair<bool, std::vector<int>> GetIsInCrossBattleCamp() const;
  int camp_battle_scene_id = 0;
  std::vector<int> camp_battle_boss_ids;

  // The creator battle's return-to-city state (1: a return cast runs), 0 before any arrived.
  int GetHuiChengType() const { return hui_cheng_type_; }
  void SetHuiChengType(int state) { hui_cheng_type_ = state; }

  int guaji_map_scene_id = 0;
  int guaji_map_fuben_id = 0;
  std::optional<int> mibao_key_consume_;
  std::optional<int> mibao_key_count_;
  int mibao_key_item_id = 0;
  std::vector<int> mibao_box_monster_ids;  // boxMonsterId of TreasureMapCfg

 private:
  CommonLeftViewData common_left_view_;
  std::unordered_map<int, BattleBossInfo> battle_boss_info_;
  int hui_cheng_type_ = 0;
};
