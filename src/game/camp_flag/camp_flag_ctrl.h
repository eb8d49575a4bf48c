#pragma once
// CampFlagCtrl: the camp flag battle. It owns the model (CampFlagData), the top bar (CampFlagView,
// ViewName::CampFlag) and the left panel (CampFlagLeftView, ViewName::CampFlagLeft), registers
// the battle's messages and opens the top bar while the player's scene is the battle's (the top
// bar brings the left panel). It also keeps the registry of capture bars: for every flag monster
// the world creates it puts a CampFlagMonster above the monster's drawing and registers it, and
// forgets it when the monster goes; the score messages feed every registered bar.
#include <memory>
#include <optional>
#include <unordered_map>

#include "game/common/base_controller.h"
#include "platform/scene/node.h"

class CampFlagData;
class CampFlagLeftView;
class CampFlagView;
class SceneObj;
struct SCFightFlagActLeft;
struct SCFightFlagActResult;
struct SCFightFlagActScore;

class CampFlagCtrl : public BaseController, public Singleton<CampFlagCtrl> {
 public:
  CampFlagCtrl();
  ~CampFlagCtrl() override;

  CampFlagData* GetData() const { return data_.get(); }
  CampFlagView* GetView() const { return view_.get(); }
  CampFlagLeftView* GetLeftView() const { return left_view_.get(); }

  // CSFightFlagActRequest: 1 when none is given; 2 leaves the battle.
  static void SendCmapFlagOperate(std::optional<int> op_type = std::nullopt);

  bool IsLeftViewOpen() const;
  void OpenLeftView();
  void CloseLeftView();

  // The capture bar of a flag monster; a second registration of the monster replaces the node.
  void AddFlagProgress(int monster_id, Node* bar);
  void RemoveFlagProgress(int monster_id);
  // Every registered bar takes the current record of its flag.
  void UpdateFlagProgress();
  size_t GetFlagProgressCount() const { return bars_.size(); }
  Node* GetFlagProgress(int monster_id) const;

 private:
  void OnFightFlagActLeft(const SCFightFlagActLeft& msg);
  void OnFightFlagActResult(const SCFightFlagActResult& msg);
  void OnFightFlagActScore(const SCFightFlagActScore& msg);
  void OnSceneLoading();
  void OnObjCreate(SceneObj* obj);
  void OnObjDelete(SceneObj* obj);

  std::unique_ptr<CampFlagData> data_;
  std::unique_ptr<CampFlagView> view_;
  std::unique_ptr<CampFlagLeftView> left_view_;
  std::unordered_map<int, NodeRef> bars_;  // by monster id
};
