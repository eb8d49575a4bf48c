#pragma once
// The renders of the companion window's joint-skill tab, in a namespace of their own: other
// features have classes of these names that share nothing with these.
//
//   SpecialEquipRender  one equipment slot: the worn piece (icon, grade marks and number) or the
//                       empty position's picture greyed, and the plus mark over an empty slot
//                       while the bag holds a piece that fits it
//   SuitListRender      the shown suit: its piece names (the active ones lit) and its attribute
//                       tiers as an inner list of AttrRender lines
//   AttrRender          one attribute line of a tier
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/common/common_struct.h"
#include "platform/scene/node.h"
#include "runtime/ui/base_render.h"

class ListView;
class NumberBar;
struct LayoutRecord;

namespace mars_heji {

class SpecialEquipRender : public BaseRender {
 public:
  // `position` 1..8; the data is a table {frombody, item_id}.
  explicit SpecialEquipRender(int position);
  ~SpecialEquipRender() override;
  int GetPosition() const { return position_; }
  int GetSlot() const;
  int32_t GetItemId() const;
  // The slot holds a piece with a config (a worn id without one is drawn as the empty slot).
  bool HoldsItem() const;
  // The plus-mark check. With no item id, or one that fits this position, the mark shows
  // exactly when the bag holds a fitting piece (and fades in and out); any other item id
  // changes nothing. A filled slot hides the mark.
  void CheckCanWearShow(std::optional<int> item_id);
  // The fitting bag pieces found by the last check that looked.
  const std::vector<ItemRecord>& GetWearEquipList() const { return can_wear_; }
  // The slot's icon (the target of a wearing animation).
  Node* GetCell() const { return icon_.get(); }
  Node* GetAddMark() const { return add_mark_.get(); }
  NumberBar* GetGradeNumber() const { return grade_number_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  struct Piece {
    int grade = 0;
    int icon = 0;
  };
  void LookUpPiece();
  int position_;
  int32_t looked_up_id_ = -1;
  std::optional<Piece> piece_;  // the worn piece's config, looked up once per worn id
  NodeRef icon_, add_mark_;
  std::unique_ptr<NumberBar> grade_number_;
  std::vector<ItemRecord> can_wear_;
};

// One attribute line of a tier: {text, colour} built by the suit row.
struct AttrLineData {
  std::string text;  // rich text
  bool lit = false;  // the tier is reached
  bool marked = false;  // the first line of its tier
};

class AttrRender : public BaseRender {
 public:
  static constexpr float kFontSize = 18;
  AttrRender();
  ~AttrRender() override;
  Node* GetText() const { return text_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  NodeRef text_;
};

class SuitListRender : public BaseRender {
 public:
  static constexpr float DefW = 400;
  static constexpr float DefAttrH = 24;
  static constexpr float DefUpH = 40;
  static constexpr float kFontSize = 18;
  // `relayout` asks the row's list to lay out again after the row changed its height.
  explicit SuitListRender(std::function<void()> relayout);
  ~SuitListRender() override;
  // The inner list's lines (marked first lines of each tier and the further lines).
  void SetChildList(std::vector<AttrLineData> list);
  void ShowSuitAttr();
  int GetActiveNum() const { return active_num_; }
  Node* GetPieceText() const { return piece_text_.get(); }
  ListView* GetAttrList() const { return attr_list_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  std::function<void()> relayout_;
  NodeRef piece_text_;
  std::unique_ptr<ListView> attr_list_;
  int active_num_ = 0;
};

}  // namespace mars_heji
