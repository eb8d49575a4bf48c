#pragma once
// The current mount window's renders.
//
// UpgradeMountsItem: one cell of the skin grid, data a MagicRideRecord (as an object) of the
// shown list, or none. It draws the skin's picture (the item image of its showIcon), the wear
// mark of the current mount, grey unless active, and the red dot while the bag pays its next
// level; its selection frame is the nine-slice "from_mount_selected" above the content.
//
// ZQMountsCurAttrItem: one attribute row of the current or the next level's list, data an
// AttrShowRow (as an object). The next list's value carries the "next" colour while the skin at
// the model's list position is below its top level.
//
// The sword equipment tab's:
// XianjianEquipItem: one slot cell (slot 1 to 8). A worn piece draws as its item (the cell
// keeps a copy, the model's record is never written) on "img_icon_bg2"; an empty slot is empty
// on the slot's own background "item_bg_p<slot>".
// XianjianSuitAttrItem: one suit attribute row, data an AttrShowRow: the name with an ASCII
// colon, the value.
// XianjianSkillItem: one suit skill row, data the skill id: its icon "xj_skill_<id>", grey
// while the stored worn count is below eight, and its name and description (empty without a
// skill row).
#include <string>

#include "runtime/ui/base_render.h"

struct XianjianEquipRecord;

class UpgradeMountsItem : public BaseRender {
 public:
  UpgradeMountsItem();

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override;
};

class ZQMountsCurAttrItem : public BaseRender {
 public:
  explicit ZQMountsCurAttrItem(bool next_list) : next_list_(next_list) {}

 protected:
  void CreateSelectEffect() override {}
  void OnFlush() override;

 private:
  bool next_list_;
};

class XianjianEquipItem : public BaseCell {
 public:
  // A tap on a slot is the tab's (an empty slot leads to its piece's source): no item tip.
  explicit XianjianEquipItem(int slot) : slot_(slot) { SetIsShowTips(false); }
  int slot() const { return slot_; }
  // Draws the slot's worn piece, or the empty slot for null.
  void SetEntry(const XianjianEquipRecord* entry);
  bool IsWorn() const { return worn_; }
  const std::string& bg_path() const { return bg_path_; }

 private:
  int slot_;
  bool worn_ = false;
  std::string bg_path_;
};

class XianjianSuitAttrItem : public BaseRender {
 protected:
  void CreateSelectEffect() override {}
  void OnFlush() override;
};

class XianjianSkillItem : public BaseRender {
 protected:
  void CreateSelectEffect() override {}
  void OnFlush() override;
};
