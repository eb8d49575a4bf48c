// The god equipment window's decompose tab: the shared decompose selection's screen for god
// equipment. The workshop's model holds the filter, the selection and the preview; the tab builds
// the widgets over them, sets the filter and forwards the buttons. The workshop's decompose
// routines redraw it (flush key "all") while the window is open.
#include "config/text/text_tables.h"
#include "game/equipment/decompose_materials_reader.h"
#include "game/equipment/decompose_screen.h"
#include "game/equipment/equipment_data.h"
#include "game/equipment/equipment_enums.h"
#include "game/god_equip/god_equip_view.h"
#include "runtime/ui/ui_services.h"

// Drop-down entry -> the workshop's filter: both entries take the god equipment.
const std::map<int, int> GodEquipView::DECOMPOSE_TYPE_INDEX = {{1, EQUIP_DECOMPOSE_TYPE::ArtifactEquip},
                                                               {2, EQUIP_DECOMPOSE_TYPE::ArtifactEquip}};

namespace {

constexpr int kGodDcMaterialCells = 5;

std::string GodDcText(const char* key) { return Language::Instance ? Language::Instance->Text("GodEquip", key) : std::string(); }

}  // namespace

void GodEquipView::InitDecompose() {
  Node* layout = GetWidget("layout_decompose");
  if (!layout) return;
  if (!decompose_) decompose_ = std::make_unique<DecomposeScreen>();
  DecomposeScreen& s = *decompose_;
  s.CreateBag(layout, ph_list, GetWidget("layout_radio_list"));
  s.CreateMaterials(layout, ph_list, kGodDcMaterialCells, [] { return std::make_unique<DecomposeMaterialsReader2>(); });
  s.CreateChosen(layout, ph_list);
  if (!s.GetDownBox()) {
    std::vector<std::string> texts =
        Language::Instance ? Language::Instance->List("GodEquip", "DecomposeType") : std::vector<std::string>{};
    s.CreateDownBox(layout, ph_list, std::move(texts), [this](int entry) { OnSelectDownBoxList(entry); });
    // Setting the filter empties the shared selection.
    if (EquipmentData::Instance) EquipmentData::Instance->SetSeclectDecomposeType(DECOMPOSE_TYPE_INDEX.at(1));
  }
  XUI::AddClickEventListener(GetWidget("btn_onekey_decompose"), [] { DecomposeScreen::OneKey(); });
  XUI::AddClickEventListener(GetWidget("btn_decompose"), [] { DecomposeScreen::Decompose(); });
  XUI::AddClickEventListener(GetWidget("btn_dec_open_tip"), [this] { OnClickOpenDecomposeTip(); });
}

void GodEquipView::FlushDecompose() {
  if (decompose_) decompose_->Flush();
}

void GodEquipView::ReleaseDecompose() { decompose_.reset(); }

void GodEquipView::OnSelectDownBoxList(int entry) {
  auto it = DECOMPOSE_TYPE_INDEX.find(entry);
  if (it == DECOMPOSE_TYPE_INDEX.end() || !EquipmentData::Instance) return;
  EquipmentData::Instance->SetSeclectDecomposeType(it->second);
  FlushDecompose();
}

void GodEquipView::OnClickOpenDecomposeTip() {
  if (DescTipService::Instance) DescTipService::Instance->SetContent(GodDcText("DecomposeTips"), GodDcText("DecomposeTitle"));
}
