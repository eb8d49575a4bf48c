#pragma once
// CampFlagMonster: the capture bar over a flag monster in the scene: the blue camp's share from
// the left and the red camp's from the right (the red bar turned by 180 degrees). It is a plain
// scene node, owned by the monster's drawing; CampFlagCtrl attaches one to every flag monster the
// world creates and keeps a weak handle to it.
#include <memory>
#include <optional>

#include "game/camp_flag/camp_flag_data.h"
#include "platform/scene/node.h"

class LoadingBar;

class CampFlagMonster : public Node {
 public:
  static constexpr int kBlueTag = 1, kRedTag = 2;
  static constexpr float kBarWidth = 100, kBarHeight = 10;
  static constexpr const char* kAtlas = "res/xui/common.png";

  CampFlagMonster();
  ~CampFlagMonster() override;

  // The flag's record: the bars take its shares; a record without blueScore changes nothing.
  void SetFlagData(const CampFlagInfo& flag);
  const std::optional<CampFlagInfo>& GetFlagData() const { return flag_; }
  LoadingBar* GetBlueBar() const;
  LoadingBar* GetRedBar() const;

 private:
  std::optional<CampFlagInfo> flag_;
  bool atlas_loaded_ = false;
};
