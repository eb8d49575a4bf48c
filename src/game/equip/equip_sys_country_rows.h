#pragma once
// What the refinement window's awakening and demonizing tabs share: the country strip (one tab
// per country of the three-countries equipment) and the position row family, one render base
// with a member per tab. Both tabs list a country's worn first- and third-part pieces.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/ui/base_render.h"

class Tabbar;
struct LayoutRecord;

// A listed piece: the worn piece of a country, and the country (1 to 4) once the tab shows it.
struct CountryPiece {
  int slot = 0;  // position within the country
  int item_id = 0;
  std::optional<int> itemCount;
  int equipType = 0;  // the country, set when shown
};

namespace country_rows {

// The country's worn pieces of parts 1 and 3 in the model's order (empty without the model).
std::vector<CountryPiece> CountryPieces(int country);
std::vector<ViewValue> Rows(const std::vector<CountryPiece>& pieces);

// The vertical strip at a placeholder (its top-left corner), a tab per entry of
// EquipSys.EquipJueXingTypeGroup with the images "equip_juexing_<i>", tab 1 highlighted.
std::unique_ptr<Tabbar> MakeCountryStrip(Node* parent, const Rect& place, std::function<void(int)> on_country);

// Turns each row's dot on or off from a reminder map's list of a country (1 at a place: on).
void ApplyRowDots(const std::vector<BaseRender*>& rows, const std::vector<int>& flags);
// Turns each country tab's dot on while any entry of its list is above 0.
void ApplyCountryDots(Tabbar& strip, const std::map<int, std::vector<int>>& map);

}  // namespace country_rows

// A position row: the piece's cell, its name, its level line and a dot. The dot's flag is kept
// and applied when the widgets are made and on SetRemindVisible.
class CountryPosRender : public BaseRender {
 public:
  struct Nodes {
    const char* dot;
    const char* name;
    const char* level;
    const char* cell_ph;    // where the cell stands
    const char* level_key;  // EquipSys format of the level line
    const char* highlight;  // newStrength image of the selection
    float cell_scale;
  };
  explicit CountryPosRender(const Nodes& nodes);
  void SetRemindVisible(bool shown);
  bool HasRed() const { return hasRed_; }
  BaseCell* cell() const { return cell_.get(); }

 protected:
  // The level of the position in the tab's current country.
  virtual int Level(int slot) const = 0;
  void CreateChild() override;
  void OnFlush() override;

 private:
  Nodes nodes_;
  std::unique_ptr<BaseCell> cell_;
  bool hasRed_ = false;
};

// The awakening tab's worn-piece cell. It keeps the piece's slot as its equipment index; an
// absent piece or one of item 0 empties it. A click on an unlocked cell hides its new mark and
// opens the item tip with its origin (FROM_BAG_EQUIP when none was set) and {index = its tip
// parameter}; a locked cell shows its lock reason instead.
class JXEquip : public BaseCell {
 public:
  // Hides BaseCell's record setters: the cell takes a listed piece only.
  void SetData(const CountryPiece* piece);
  void SetTipParam(int param) { tip_param_ = param; }
  int GetTipParam() const { return tip_param_; }
  int GetEquipIndex() const { return equip_index_; }
  void SetLock(bool locked, std::string reason);
  void SetNewMark(bool shown);
  bool HasNewMark() const { return new_mark_; }

 protected:
  void CreateChild() override;
  void OnClick() override;
  void CreateSelectEffect() override {}

 private:
  int tip_param_ = 0;
  int equip_index_ = 0;
  bool locked_ = false;
  std::string lock_reason_;
  bool new_mark_ = false;
  NodeRef new_mark_node_;
};

// The awakening tab's row: the awakening level in the model's current country.
class JueXingEquipListRender : public CountryPosRender {
 public:
  JueXingEquipListRender();

 protected:
  int Level(int slot) const override;
};

// The demonizing tab's row: the demonizing level in the demonizing country; a smaller cell.
class MoHuaEquipListRender : public CountryPosRender {
 public:
  MoHuaEquipListRender();

 protected:
  int Level(int slot) const override;
};
