#pragma once
// The ghost equipment window's list renders.
//
// GhostLeftBaseRender: one row of the slot-group tab's group list, data its group number (1 .. 8),
// built from the row layout "ph_left_select_cell". It shows the group's head "ghost_<g>" and name
// image "ghost_l_name_<g>", and a red dot: on when the group's count is above 0 at each draw, and
// after that following the reminder "GhostEquip<g>" (it listens from its creation to its
// deletion). The selection mark is the 9-slice "seclect_cell_2", 30 narrower and 20 lower than
// the row, centred above it.
//
// DisplayCellItem: one soul of the beast-soul tab's list, data the soul's row of the soul table
// (as an object), index the soul (1 .. 7), built from the cell layout "ph_item_cell". Its
// background, soul and name pictures are grey while the soul is at level 0; the red dot shows
// while the soul can be raised with what the bag holds; the frame img_select marks the selection
// (no other selection effect).
//
// BloodItemRender: one vessel of the blood-vessel tab's list, data its level, index the vessel
// (1 .. 7), built from "ph_blood_item": its name, its level or "not active", its picture, the red
// dot while it can be activated or raised, and the frame img_select on the selection.
//
// BloodAttrRender: one attribute line of the blood-vessel tab, data a formatted row of the model
// (as an object), built from "ph_blood_attr_item"; a row marked as a gain shows its value in green
// with the up arrow.
#include <memory>
#include <string>

#include "runtime/event_system.h"
#include "runtime/ui/base_render.h"

class GhostLeftBaseRender : public BaseRender {
 public:
  static constexpr float kSelectNarrower = 30;
  static constexpr float kSelectLower = 20;

  GhostLeftBaseRender();
  ~GhostLeftBaseRender() override;

  // The row's group, 0 without data.
  int Group() const;
  bool IsRemindShown() const;
  virtual void OnRemindChange(const std::string& remind_name, int num);

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override;
  // The head and name pictures of the row's group.
  void DrawGroup();
  void ShowRemind(bool on);

 private:
  ScopedEvent remind_event_;
};

// GhostEquipBaseRender: a row of the infuse tab's group list, drawn as GhostLeftBaseRender's; its
// red dot is the group's wash reminder, recounted at each draw and on every change of the
// reminder GhostEquipWash.
class GhostEquipBaseRender : public GhostLeftBaseRender {
 public:
  void OnRemindChange(const std::string& remind_name, int num) override;

 protected:
  void OnFlush() override;
};

// GhostZhuLingCell: a slot of the infuse tab (and its large cell), data a worn record (as an
// object) or none, built from "ph_zhuling_cell": an item cell without background or tip of its
// own, and a name line: "never infused" in red, else the saved word's suit word in gold (the
// large cell adds "·" and the item's name). Only the large cell's item takes touches, opening the
// item tip. The selection mark is "seclect_cell_13".
class GhostZhuLingCell : public BaseRender {
 public:
  explicit GhostZhuLingCell(bool is_big = false);
  ~GhostZhuLingCell() override;
  std::string NameText() const;
  const BaseCell* GetItemCell() const { return cell_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  Node* Find(const char* name) const;
  bool is_big_;
  std::unique_ptr<BaseCell> cell_;
};

// GhostZhuLingRender: a wash kind of the infuse tab, data its position (1 .. 3), built from
// "ph_wash_kind_item": the kind's name and picture; the selection mark is "seclect_cell_14".
class GhostZhuLingRender : public BaseRender {
 protected:
  void CreateChild() override;
  void OnFlush() override;
};

class DisplayCellItem : public BaseRender {
 public:
  bool IsRemindShown() const;
  bool IsGrey() const;

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}
  void OnSelectChange(bool is_select) override;

 private:
  Node* Find(const char* name) const;
};

class BloodItemRender : public BaseRender {
 public:
  bool IsRemindShown() const;

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}
  void OnSelectChange(bool is_select) override;

 private:
  Node* Find(const char* name) const;
};

class BloodAttrRender : public BaseRender {
 protected:
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  Node* Find(const char* name) const;
};
