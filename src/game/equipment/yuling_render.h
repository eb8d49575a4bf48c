#pragma once
// YuLingRender: a position cell of the workshop's imbue tab. Its data is an imbue record
// (EQUIP_STRENGTHEN_INFO as an object); it draws the picture of the record's worn position at
// (36, 36) and, from level 1, the level's cell effect there without end (hidden at level 0). Its
// selection highlight is the nine-slice frame "seclect_cell_2", 87 x 85, centred, above all.
#include "game/equipment/equipment_enums.h"
#include "runtime/ui/base_render.h"

class AnimateSprite;

class YuLingRender : public BaseRender {
 public:
  static constexpr float kCentre = 36;

  void SetRecord(const EQUIP_STRENGTHEN_INFO& record) { SetData(ViewValue::Object(record)); }
  const EQUIP_STRENGTHEN_INFO* GetRecord() const { return data_.AsObject<EQUIP_STRENGTHEN_INFO>(); }

  ImageView* picture() const { return picture_.as<ImageView>(); }
  AnimateSprite* cell_effect() const;

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override;
  void OnSelectChange(bool is_select) override;

 private:
  NodeRef picture_, effect_, select_;
};
