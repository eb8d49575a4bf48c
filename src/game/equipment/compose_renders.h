#pragma once
// The two renders of the compose screens (the refinement window's compose page and the compose
// window):
// - ComposeAccordionItemRender: one row of the compose accordion (a type, group or recipe node
//   of a compose tab's tree) or of the page's recipe list. A recipe row shows its product and
//   name in the product's colour, its red dot from the model's node flag and an arrow while the
//   flagged product beats the worn piece; the flag is passed up so that group and type rows
//   show a dot while any recipe below them is flagged. In the compose page the accordion's own
//   recipe leaves take themselves out of the layout but keep their dots current (they are what
//   the type and group rows sum), and the recipe list shows copies of them carrying the leaf's
//   node number.
// - ComposeDemandRender: one demand slot of the panel: the needed item with owned / needed
//   counts, or a lock when the slot is empty. It redraws itself on the bag changes that concern
//   its entry and on coin changes.
// Both bind on construction and unbind on destruction, so the rows and slots of a released view
// stop listening.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "config/server/compose_tables.h"
#include "game/common/view_def.h"
#include "runtime/event_system.h"
#include "runtime/models/callback_list.h"
#include "runtime/ui/accordion_custom.h"

// The compose tabs' numbers beside compose_god_advanced (2), which view_def.h holds: a compose
// tab's number is its place in the strips, its reminder's number and the model's tab key.
namespace TabIndex {
inline constexpr int compose_common = 1;
inline constexpr int compose_sheng_advanced = 3;
inline constexpr int compose_collection = 4;
inline constexpr int compose_power_equip = 5;
inline constexpr int compose_disciple_equip = 6;
inline constexpr int compose_four_images = 7;
inline constexpr int ShenQiEquipComp = 8;
inline constexpr int WarSoulEquip = 9;
inline constexpr int GMEquipComp = 10;
inline constexpr int GodFieldEquip = 11;
inline constexpr int GodEraEquip = 12;
static_assert(compose_god_advanced == 2);
}  // namespace TabIndex

class BaseCell;
class BaseGrid;
class Button;
class EquipData;
class NumKeypad;
class ItemData;
class RoleData;

// The view that shows compose rows: its current compose tab and which of the two it is.
class ComposeRowHost {
 public:
  virtual ~ComposeRowHost() = default;
  // 0: no compose tab chosen yet.
  virtual int CurComposeTab() const = 0;
  // True for the refinement window's compose page (hidden leaves, a recipe list).
  virtual bool IsComposePage() const = 0;
  // A recipe row of the page's recipe list became selected.
  virtual void OnComposeRowChosen(BaseRender* /*row*/) {}
};

// A row's data: a tree node (without its children, which the accordion holds), or in the
// compose page's recipe list a copy of a recipe node with isLast and the copied node's number.
struct ComposeRowData {
  ComposeNode node;
  bool isLast = false;
  int data_list_index = 0;
};

// The demand entries a slot shows, one of four kinds.
struct ComposeDemandItemLvl {  // bag equipment in a level range {min, max, needed}
  std::vector<int32_t> itemLvl;
  int32_t id = 0;  // the display item
  std::optional<int32_t> bind;
};
struct ComposeDemandEquipIds {  // bag records of the listed items
  std::vector<int32_t> equipIdList;
  int32_t needEquipCount = 0;
  int32_t id = 0;
  std::optional<int32_t> bind;
};
struct ComposeDemandGodDem {  // ghost equipment of a suit and quality
  ComposeGodDem godDemConsumes;
  int32_t id = 0;
};
using ComposeDemand = std::variant<ComposeEntry, ComposeDemandItemLvl, ComposeDemandEquipIds, ComposeDemandGodDem>;

// What a slot shows for an entry: the shown item, its award type and bind, and the counts.
struct ComposeDemandCount {
  int32_t item_id = 0;
  int32_t award_type = 0;
  int32_t bind = 0;
  int64_t owned = 0;
  int64_t needed = 0;
  bool is_money = false;
};
// The counts of an entry as the slot draws them (the worn copy of the shown item counting 1).
ComposeDemandCount CountComposeDemand(const ComposeDemand& entry);
// Whether a bag change of this item concerns the entry; a change of the whole bag (no item)
// concerns every entry.
bool ComposeDemandConcerns(const ComposeDemand& entry, std::optional<int> changed_item);

// A compose tab's tree as accordion nodes: each node's data a ComposeRowData (the node without
// its children, which become the accordion node's children).
std::vector<AccordionNode> ComposeAccordionTree(const std::vector<ComposeNode>& tree);
// A recipe's demand entries in the panel's order: with a consume list, equipIdList, then
// itemLvl, then the consumed entries; without one the single itemLvl, else equipIdList, else
// godDemConsumes entry. Empty for a node without a recipe.
std::vector<ComposeDemand> ComposeDemandList(const ComposeRowData& recipe_row);

// The colour of an item's name as markup: NameColor in the item's colour, the plain name
// without a config.
std::string ComposeColoredName(int item_id, const std::string& name);

// The panel of the chosen recipe, shared by both compose views.
struct ComposePanelWidgets {
  BaseCell* cell = nullptr;   // the product
  BaseGrid* grid = nullptr;   // the demand slots (ComposeDemandRender)
  Node* name = nullptr;       // rich text
  Button* one = nullptr;      // btn_one
  Button* all = nullptr;      // btn_all
};
inline constexpr float kComposeNameSize = 16;
// Shows a recipe in the panel: its product, its name in the product's colour, its demand
// entries (the first four), and the buttons: with isDouble above 0 btn_all at pos_x[0] and
// btn_one at pos_x[2], else btn_one alone at pos_x[1]. Without a recipe the panel is emptied
// and both buttons hidden.
void ShowComposePanel(const ComposePanelWidgets& w, const ComposeRowData* recipe, const float pos_x[3]);
// Gives each compose button its image child "btn_img" (a layout tree holds a name once, so the
// two buttons' images are made here), hides both and sets their press scale.
void PrepareComposeButtons(Button* one, Button* all);
// Turns the panel's two divider images ("img_item_bg_3", "img_item_bg_4") end for end about
// their middles (the layout anchors them at a corner), as the compose panel draws them.
void TurnComposeDividers(Node* divider_3, Node* divider_4);
// Sends one compose request of the recipe, `count` times (nothing for a count of 0 or less).
void SendCompose(const ComposeRowData& recipe, int count);
// Composing several: asks the bag how many composes its consume list allows; one or none sends
// a single compose at once, as does a recipe without a consume list; more opens the keypad
// (made on first use in `pad`) at that number, capped by it, whose confirmation sends that
// many. Nothing for a recipe whose isDouble is not above 0.
void ComposeSeveral(const ComposeRowData& recipe, std::unique_ptr<NumKeypad>& pad);

class ComposeAccordionItemRender : public AccordionCustomItemRender {
 public:
  static constexpr float kNameSizeFirst = 20, kNameSizeInner = 18, kNameSizeLeaf = 14;
  explicit ComposeAccordionItemRender(ComposeRowHost* host);
  ~ComposeAccordionItemRender() override;

  void UpdateRemind();
  void ComposeChangeRemind(const std::string& remind_name, int num);
  void EquipmentDataChangeCallback() { UpdateRemind(); }
  // Stores a child's count and shows the row's dot while the sum is above 0; passes the sum up.
  void ChildRemind(int child_id, int count);
  const ComposeRowData* RowData() const { return GetData().AsObject<ComposeRowData>(); }
  BaseCell* need_cell() const { return need_cell_.get(); }
  const std::map<int, int>& temp_remind() const { return temp_remind_; }
  int cur_remind() const { return cur_remind_; }
  bool ArrowShown() const;

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override;
  void OnSelectChange(bool is_select) override;

 private:
  bool IsRecipeRow() const;
  void WriteName(bool selected);
  void ApplySelectStyle(bool selected);

  ComposeRowHost* host_;
  std::unique_ptr<BaseCell> need_cell_;
  std::map<int, int> temp_remind_;
  int cur_remind_ = 0;
  ScopedEvent remind_bind_;
  EquipData* worn_owner_ = nullptr;
  CallbackHandle worn_handle_ = 0;
};

class ComposeDemandRender : public BaseRender {
 public:
  static constexpr float kNumSize = 18;
  ComposeDemandRender();
  ~ComposeDemandRender() override;
  void SetDemand(std::optional<ComposeDemand> entry);
  const ComposeDemand* Demand() const { return GetData().AsObject<ComposeDemand>(); }
  BaseCell* need_cell() const { return need_cell_.get(); }
  int flushes() const { return flushes_; }

  void OnItemDataChangeCallback(int change_type, std::optional<int> item_id);
  void RoleDataChangeCallback(int key);

 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  std::unique_ptr<BaseCell> need_cell_;
  ItemData* bag_owner_ = nullptr;
  std::shared_ptr<std::function<void(int, std::optional<int>, std::optional<int>, std::optional<int64_t>, std::optional<int>)>>
      bag_fn_;
  CallbackHandle bag_handle_ = 0;
  RoleData* role_owner_ = nullptr;
  CallbackHandle role_handle_ = 0;
  int flushes_ = 0;
};
