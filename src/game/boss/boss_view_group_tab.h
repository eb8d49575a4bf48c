#pragma once
// What the boss window's accordion tabs of cross-server bosses share (included by their tab
// files only):
// - the rows of a boss group text as accordion data (a group row per group, holding its
//   record, a child row per boss or layer, holding its record);
// - BossGroupItemRender, the row of the scene-group tabs (YueLing, ShenXiao): a group row with
//   its title, selection look, lock and red dot; a boss row with its monster name and refresh
//   text; each tab says what locks a group and what its boss rows add;
// - BossView::GroupTab, the places, state fields and steps that tell the YueLing tab and the
//   ShenXiao tab apart, so one set of steps serves both.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/boss/boss_data.h"
#include "game/boss/boss_view.h"
#include "runtime/ui/accordion_custom.h"

class NumberBar;

// Accordion rows of a group array: group rows {name, child, group = the BossGroupText}, child
// rows {bossId, row = the BossGroupChild}.
std::vector<ViewValue> BossGroupRows(const std::vector<BossGroupText>& groups);
const BossGroupText* GroupOfRow(const ViewValue& data);
const BossGroupChild* ChildOfRow(const ViewValue& data);
// The monster's name from the monster table; empty without a row.
std::string BossMonsterName(int monster_id);
// Loads `image` into `node` when it is an image.
void LoadRowImage(Node* node, const std::string& image);
// The select highlight of a boss row: "boss_mohua_select" centred at z-order 999; a row whose
// image cannot be made logs the failure and goes without.
NodeRef CreateBossRowSelectEffect(Node* view);

class BossGroupItemRender : public AccordionCustomItemRender {
 public:
  // The refresh text of a boss row; group rows have none.
  void UpdateTime();
  // A locked group refuses (with its hints); an open one accepts when it has data.
  bool CanSelect() override;

 protected:
  virtual bool Locked(int scene_id) const = 0;
  virtual void ShowLockHints(int scene_id) const = 0;
  // What a tab's boss rows draw besides the name and the time.
  virtual void FlushChildExtra() {}

  void OnFlush() override;
  void OnSelectChange(bool selected) override;
  void CreateSelectEffect() override;
  Node* NodeNamed(const char* name);
  bool locked_ = false;
  NodeRef effect_;  // boss rows: the highlight, made at the first selection

 private:
  void FlushParent();
  void FlushChild();
};

struct BossView::GroupTab {
  const char* layout;
  const char* list_ph;
  const char* group_ph;
  const char* boss_ph;
  const char* zhanli_ph;
  const char* drop_ph;
  const char* model_ph;
  const char* group_key;
  int kind;
  int boss_layout;
  int* show_index;
  bool* first;
  int* selected;
  std::unique_ptr<AccordionCustom>* list;
  std::unique_ptr<BaseGrid>* rewards;
  std::unique_ptr<NumberBar>* combat;
  QuestHandle* delay;
  // The tab's own display; null: the window's shared one.
  std::unique_ptr<BossDisplay>* own_display;
  std::function<std::unique_ptr<AccordionCustomItemRender>()> factory;
  std::function<int()> default_item;
  std::function<void(AccordionCustomItemRender*)> on_select;
  // The condition text of a boss's scene.
  std::function<std::string(int scene_id)> condition;
};
