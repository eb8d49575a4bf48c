#pragma once
// DecomposeScreen: the widgets every decompose screen shows over the workshop's one shared
// decompose selection (EquipmentData): the paged candidate grid with its page dots, the grid of
// chosen records, the material preview and the kind drop-down. The screen keeps no selection,
// filter or preview of its own: Flush draws the shared model, the clicks open the item tip that
// puts a record in or takes it out, and the buttons ask the workshop controller. A window holds
// one, builds its parts on its layout's placeholders (each part only when it is missing) and
// releases it with the window.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/ui/base_grid.h"
#include "runtime/ui/xui.h"

class DownBox;
class RadioButton;

// The names of a decompose screen's placeholders and page-dot panel in its layout.
struct DecomposeScreenPlaces {
  const char* bag = "ph_bag_list";
  const char* dots = "layout_radio_list";
  const char* materials = "ph_materials_list";
  const char* material_cell = "ph_item_ma";
  const char* chosen = "ph_materials_bag";
  const char* chosen_cell = "ph_item";
  const char* down_box = "ph_down_box_view";
};

class DecomposeScreen {
 public:
  static constexpr int kBagCols = 4;
  static constexpr int kBagRows = 6;
  static constexpr int kChosenCols = 5;
  static constexpr int kChosenRows = 2;
  static constexpr int kGridZ = 100;
  static constexpr int kDownBoxZ = 200;
  using Places = DecomposeScreenPlaces;

  DecomposeScreen();
  ~DecomposeScreen();
  DecomposeScreen(const DecomposeScreen&) = delete;
  DecomposeScreen& operator=(const DecomposeScreen&) = delete;

  // The candidate grid (120 cells of 4 x 6 pages, the common "item_bg2" background, no tip of
  // its own; a click opens the put-in tip) with one page dot per page; stores page 1.
  void CreateBag(Node* layout, const XuiPhList& ph, Node* dots, const Places& at = DecomposeScreenPlaces());
  // The preview: `cells` cells in one row, numbered from 1, made by `cell`.
  void CreateMaterials(Node* layout, const XuiPhList& ph, int cells, BaseGrid::RenderFactory cell,
                       const Places& at = DecomposeScreenPlaces());
  // The ten chosen records, 5 x 2, numbered from 1; a click opens the take-out tip.
  void CreateChosen(Node* layout, const XuiPhList& ph, const Places& at = DecomposeScreenPlaces());
  // The drop-down over `texts` with entry 1 shown; choosing entry i calls `on_choose` (i).
  void CreateDownBox(Node* layout, const XuiPhList& ph, std::vector<std::string> texts,
                     std::function<void(int entry)> on_choose, const Places& at = DecomposeScreenPlaces());

  // Candidates <- GetCanComposeEquipByBag, chosen <- GetComposeEquipemnt, preview <-
  // GetOneKeyDecomposeMaterials.
  void Flush();
  void Release();
  // Turns the grid to that page and stores it in the shared model.
  void ChangePage(int page);

  // The item tip for a cell's record: put it in (from the candidates) or take it out.
  static void OpenPutIn(BaseRender* cell, int click_kind);
  static void OpenTakeOut(BaseRender* cell, int click_kind);
  // The workshop's one-key fill, only while fewer than ten are chosen.
  static void OneKey();
  // The chosen records in slot order; an empty selection is sent as an empty list.
  static void Decompose();

  BaseGrid* GetBag() const { return bag_.get(); }
  BaseGrid* GetChosen() const { return chosen_.get(); }
  BaseGrid* GetMaterials() const { return materials_.get(); }
  DownBox* GetDownBox() const { return down_box_.get(); }
  RadioButton* GetRadio() const { return radio_.get(); }

 private:
  std::unique_ptr<BaseGrid> bag_;
  std::unique_ptr<RadioButton> radio_;
  std::unique_ptr<BaseGrid> chosen_;
  std::unique_ptr<BaseGrid> materials_;
  std::unique_ptr<DownBox> down_box_;
};
