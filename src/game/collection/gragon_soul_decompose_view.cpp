/*
 * Wires the dragon-soul decompose window to a DecomposeScreen, which draws the bag, the kind list,
 * the material preview and the chosen items. Loading creates the screen and its parts, sets the
 * shared page and kind in EquipmentData, and flushes. Choosing a kind writes to that shared state
 * first and then flushes the screen, so the state must be set before each redraw. Releasing the
 * window drops the screen, and the next load makes a new one.
 */
#include "game/collection/gragon_soul_decompose_view.h"

#include "config/text/text_tables.h"
#include "game/common/res_path.h"
#include "game/equipment/decompose_screen.h"
#include "game/equipment/equipment_data.h"
#include "game/equipment/equipment_enums.h"
#include "runtime/ui/ui_services.h"
#include "runtime/ui/xui.h"
#include "runtime/view/view_manager.h"

namespace {

std::string GsDecomposeText(const char* key) {
  return Language::Instance ? Language::Instance->Text("Collection", key) : std::string();
}

}  // namespace

GragonSoulDecomposeView::GragonSoulDecomposeView() : XuiBaseView(ViewName::GragonSoulDecomposeView) {
  texture_path_list = {"res/xui/title.png"};
  // The first two layouts are listed under tab 0, the third under collect_decompose_view, the one
  // tab that LoadCallBack acts on.
  config_tab = {{"common_new_ui_cfg", 1, {0}},
                {"common_new_ui_cfg", 2, {0}},
                {"collection_ui_cfg", 3, {TabIndex::collect_decompose_view}}};
  def_index = TabIndex::collect_decompose_view;
  titlePath = ResPath::GetFTitle("feijie_title");
  SetModal(true);
  is_any_click_close = true;
}

// Called here, where virtual calls still reach this class's overrides; in the base destructor they
// no longer would.
GragonSoulDecomposeView::~GragonSoulDecomposeView() { DeleteMe(); }

void GragonSoulDecomposeView::LoadCallBack(int index, int /*loaded_times*/) {
  if (index != TabIndex::collect_decompose_view) return;
  Node* layout = GetWidget("layout_collect_decompose");
  if (!layout) return;
  // The screen outlasts repeated loads, so its parts are made anew only after a release.
  if (!screen_) screen_ = std::make_unique<DecomposeScreen>();
  screen_->CreateBag(layout, ph_list, GetWidget("layout_radio_list"));
  if (EquipmentData::Instance) EquipmentData::Instance->SetIndexPage(1);
  // The kind list is made once per screen, so whether the last kind is offered is decided then and
  // holds until the next release. Without a ViewManager it is offered.
  if (!screen_->GetDownBox()) {
    std::vector<std::string> kinds =
        Language::Instance ? Language::Instance->List("Collection", "DecomposeType") : std::vector<std::string>{};
    // The last kind only while the window's tab is open to the role.
    const bool allowed = !ViewManager::Instance ||
                         ViewManager::Instance->CanShowUi(ViewName::GragonSoulDecomposeView, TabIndex::collect_decompose_view).allowed;
    if (!allowed && !kinds.empty()) kinds.pop_back();
    screen_->CreateDownBox(layout, ph_list, std::move(kinds), [this](int entry) { OnSelectKind(entry); });
  }
  // Every load starts on the first kind, which empties the shared selection.
  if (EquipmentData::Instance) EquipmentData::Instance->SetSeclectDecomposeType(EQUIP_DECOMPOSE_TYPE::ALL_GRAGON_SOUL);
  screen_->CreateMaterials(layout, ph_list, kMaterialCells, [] { return std::make_unique<GragonSoulMaterialsReader>(); });
  screen_->CreateChosen(layout, ph_list);
  XUI::AddClickEventListener(GetWidget("btn_onekey_decompose"), [] { DecomposeScreen::OneKey(); });
  XUI::AddClickEventListener(GetWidget("btn_decompose"), [] { DecomposeScreen::Decompose(); });
  XUI::AddClickEventListener(GetWidget("btn_dec_open_tip"), [this] { OnClickRules(); });
  screen_->Flush();
}

// The screen is null before the first load and after a release, and a flush then does nothing.
void GragonSoulDecomposeView::OnFlush(const XuiFlushParam& /*param_t*/, int /*index*/) {
  if (screen_) screen_->Flush();
}

void GragonSoulDecomposeView::ReleaseCallBack() { screen_.reset(); }

// The list entry is shifted by kKindOffset, so entry 2 sets kind 20. The order of the
// "DecomposeType" texts must match the order of the kinds.
void GragonSoulDecomposeView::OnSelectKind(int entry) {
  if (!EquipmentData::Instance) return;
  EquipmentData::Instance->SetSeclectDecomposeType(entry + kKindOffset);
  if (screen_) screen_->Flush();
}

void GragonSoulDecomposeView::OnClickRules() {
  if (DescTipService::Instance)
    DescTipService::Instance->SetContent(GsDecomposeText("DecomposeTips"), GsDecomposeText("DecomposeTitle"));
}
