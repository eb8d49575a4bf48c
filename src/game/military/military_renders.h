#pragma once
// The military window's slot cells. Their data is a slot entry of the military model
// (MilitarySlotEntry as an object): the worn piece, or only the slot's placeholder.
//
// Both draw the frame "equip_ta_1005", the piece's icon in full colour or the placeholder's in
// grey (nothing over the frame when the item has no config), and an up-arrow while the slot's
// next level can be paid: its cost row exists, its first material has an item config and the bag
// holds that material's count. The selection highlight is the nine-slice "seclect_cell_2",
// 87 x 85, centred over the cell. The tab gives each cell a level label below (or above) it.
//
//   MilitaryJinJieRender  the advance cell: the next advance level's cost decides the arrow; it
//                         also shows "+" with the slot's amplify level and the advance level's
//                         quality effect (JinJieEffectId), made once and hidden at level 0
//   MilitaryZengFuRender  the amplify cell: the next amplify level's cost decides the arrow
//
// JunLingItemRender is the command-token cell (a MilitaryJunLingEntry; its index is the token):
// the token's icon, enlarged and raised, or its level's effect (EffIDList) in its place, the
// name with the level, the red dot while the next level is in the bag, and the selection mark.
#include <string>

#include "game/military/military_data.h"
#include "runtime/ui/base_render.h"

class AnimateSprite;

class MilitarySlotRender : public BaseRender {
 public:
  static constexpr float kSize = 80;
  static constexpr float kLabelH = 20;
  static constexpr float kLabelFont = 16;
  enum class LabelPlace { Below, Above };

  MilitarySlotRender();
  void SetEntry(const MilitarySlotEntry& entry) { SetData(ViewValue::Object(entry)); }
  const MilitarySlotEntry* GetEntry() const { return data_.AsObject<MilitarySlotEntry>(); }
  // The label beside the cell; made on first use.
  void SetLabel(const std::string& text, LabelPlace place = LabelPlace::Below);

  ImageView* icon() const { return icon_.as<ImageView>(); }
  Node* arrow() const { return arrow_.get(); }
  Label* label() const { return label_.as<Label>(); }
  Node* select_frame() const { return select_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override;
  void OnSelectChange(bool is_select) override;
  // The first material of the slot's next level and its count; nothing without a cost row.
  virtual const MilitaryMaterialList* NextCost(const MilitarySlotEntry& entry) const = 0;

 private:
  NodeRef icon_, arrow_, label_, select_;
};

class MilitaryJinJieRender : public MilitarySlotRender {
 public:
  static constexpr double kEffectFrameTime = 0.17;
  Label* amplify_text() const { return amplify_.as<Label>(); }
  AnimateSprite* effect() const;

 protected:
  void CreateChild() override;
  void OnFlush() override;
  const MilitaryMaterialList* NextCost(const MilitarySlotEntry& entry) const override;

 private:
  NodeRef amplify_, effect_;
};

class MilitaryZengFuRender : public MilitarySlotRender {
 protected:
  const MilitaryMaterialList* NextCost(const MilitarySlotEntry& entry) const override;
};

class JunLingItemRender : public BaseRender {
 public:
  static constexpr float kIconScale = 1.8f;
  static constexpr float kIconRaise = 6;
  static constexpr float kEffectRaise = 6, kEffectRaiseLevel3 = 50;
  static constexpr double kEffectFrameTime = 0.17;
  const MilitaryJunLingEntry* GetEntry() const { return data_.AsObject<MilitaryJunLingEntry>(); }
  Node* GetWidget(const char* name) const;
  AnimateSprite* effect() const;

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}
  void OnSelectChange(bool is_select) override;

 private:
  void ShowLevelLook(int level);
  NodeRef effect_;
  float icon_y_ = 0;
};

namespace military_cost {
// Whether the bag pays the first material of a list (it has an item config and the bag holds its
// count); false for no list or an empty one.
bool FirstMaterialMet(const MilitaryMaterialList* list);
}  // namespace military_cost
