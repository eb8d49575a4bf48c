#pragma once
// MainuiNear: the HUD part with the nearby-target list: the other roles and the bosses around
// the main role, everyone or enemies only, refreshed once a second while it shows, bounty
// bosses marked, the current target's row selected. A row's tap selects its object ("near").
// Created seventh; it takes part in none of the contract's optional operations.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/mainui/mainui_part.h"
#include "platform/scene/node.h"
#include "runtime/timer_quest.h"
#include "runtime/ui/base_render.h"
#include "runtime/ui/hud_widgets.h"

class ListView;
class SceneObj;
class MainuiMultiLayout;

// One listed object.
struct NearRow {
  bool isRole = false;
  bool isMonster = false;
  int64_t obj_id = 0;
  int level = 0;
  std::string name;
  int circle = 0;
  int baby_mode = 0;
  bool isXuanShangBoss = false;
};

class MainuiNearItem : public BaseRender {
 public:
  static constexpr float kRowH = 25;
  explicit MainuiNearItem(float width);
  // The label's text as drawn (markup included), for readers.
  const std::string& GetLabelText() const { return text_; }

 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  float width_;
  NodeRef label_;
  std::string text_;
};

class MainuiNear : public MainuiPart {
 public:
  enum SELECT_MODE { ALL = 1, CAN_ATK = 2 };
  static constexpr float kW = 250, kH = 170;
  static constexpr double kRefresh = 1;

  explicit MainuiNear(MainuiView* view);
  ~MainuiNear() override;
  void Init(MainuiMultiLayout& root) override { root_ = &root; }

  void NearOpen();
  bool GetIsVisible() const;
  void SetIsVisible(bool b);
  std::vector<NearRow> UpdateNearList(std::optional<int> select_mode = std::nullopt);
  std::pair<std::vector<NearRow>, int> GetRoleAndMonsterLit() const;
  bool isRewardBoss(const SceneObj& monster) const;

  int GetSelectMode() const { return select_mode_; }
  ListView* GetList() const { return list_.get(); }
  CheckBox* GetCheckAll() const { return check_all_.as<CheckBox>(); }
  CheckBox* GetCheckEnemy() const { return check_enemy_.as<CheckBox>(); }
  Node* GetNoOneText() const { return no_one_.get(); }
  Node* GetCloseBtn() const { return close_.get(); }
  Node* GetPanel() const { return panel_.get(); }
  void OnSelectRow(int index);

 protected:
  MainuiView* view_;

 private:
  void Build();
  MainuiMultiLayout* root_ = nullptr;
  int select_mode_ = ALL;
  NodeRef panel_, check_all_, check_enemy_, no_one_, close_;
  std::unique_ptr<ListView> list_;
  std::vector<NearRow> rows_;
  ScopedQuest refresh_;
};
