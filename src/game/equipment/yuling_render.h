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

  // Puts the cell centred on its placeholder under the page (z 100), with its caption rich text
  // below it (placeholder x - 16, bottom - 5; z 99) and its red dot, hidden, at (65, 65) of the
  // cell; the dot is null when it cannot be made. The imbue and transformation pages share it.
  struct Marks {
    NodeRef caption;
    NodeRef dot;
  };
  Marks PlaceOnPage(Node* page, const Rect& placeholder, const Size& size);

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override;
  void OnSelectChange(bool is_select) override;

 private:
  NodeRef picture_, effect_, select_;
};
