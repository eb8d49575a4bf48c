#pragma once
// QianghuaRender: a position cell of the workshop's strengthen and temper tabs. Its data is a strengthen
// record (EQUIP_STRENGTHEN_INFO as an object); it draws the picture of the record's worn
// position ("equip_cell_" and the worn slot number, common atlas) and, when the tab gave it one,
// a level label "+ <level>" below or above the cell. Its selection highlight is the nine-slice
// frame "seclect_cell_2", 87 x 85, centred over the cell.
#include <optional>

#include "game/equipment/equipment_enums.h"
#include "runtime/ui/base_render.h"

class QianghuaRender : public BaseRender {
 public:
  static constexpr float kSelectW = 87;
  static constexpr float kSelectH = 85;
  static constexpr float kLabelH = 24;
  enum class LabelPlace { None, Below, Above };

  // The cell's level label; made on the first draw after this is set.
  void SetLevelLabel(LabelPlace place, float font_size = 18) {
    label_place_ = place;
    label_font_ = font_size;
  }
  void SetRecord(const EQUIP_STRENGTHEN_INFO& record) { SetData(ViewValue::Object(record)); }
  // The record drawn; null before one is given.
  const EQUIP_STRENGTHEN_INFO* GetRecord() const { return data_.AsObject<EQUIP_STRENGTHEN_INFO>(); }

  ImageView* picture() const { return picture_.as<ImageView>(); }
  Label* level_label() const { return level_.as<Label>(); }
  Node* select_frame() const { return select_.get(); }

  // The workshop position cells' selection frame: the nine-slice "seclect_cell_2", kSelectW x
  // kSelectH, centred over the cell view at z. Null (and a log line) when it cannot be made.
  static NodeRef AddSelectFrame(Layout* view, int z);

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override;
  void OnSelectChange(bool is_select) override;
  // The picture number drawn for a record: its worn slot's.
  virtual int PictureNumber(const EQUIP_STRENGTHEN_INFO& record) const;
  // The z-order of the selection frame in the cell.
  virtual int SelectFrameZ() const { return 99; }

 private:
  LabelPlace label_place_ = LabelPlace::None;
  float label_font_ = 18;
  NodeRef picture_, level_, select_;
};
