// The back-city dialog (the summary of a finished idle period) and the go-to-liveness dialog.
#include <string>

#include "config/text/text_tables.h"
#include "game/common/common_func.h"
#include "game/common/view_def.h"
#include "game/multi_guaji/multi_gua_ji_ctrl.h"
#include "game/multi_guaji/multi_gua_ji_view.h"
#include "game/time/time_util.h"
#include "platform/scene/rich_text.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/xui.h"
#include "runtime/view/view_manager.h"

namespace {

constexpr float kBackCitySize = 22;
constexpr float kLivenessSize = 18;

// Gives an empty string while the Language singleton does not exist.
std::string DialogText(const char* key) { return Language::Instance ? Language::Instance->TextAt({"MultiGuaJi", key}) : std::string(); }

// The cast gives null for a missing widget as well as for one that is not rich text, and the text
// is then skipped.
void SetRich(const XuiBaseView& v, const char* name, const std::string& text, float size) {
  if (auto* rich = dynamic_cast<RichText*>(v.GetWidget(name))) RichTextUtil::ParseRichText(rich, text, size);
}

}  // namespace

// ---- BackCityView ----

BackCityView::BackCityView() : XuiBaseView(ViewName::GuaJiBackCityView) {
  SetModal(true);
  is_any_click_close = true;
  texture_path_list = {"res/xui/multiGuaJi.png"};
  config_tab = {{MultiGuaJiView::kLayout, 2, {0}}};
}

// DeleteMe is called here, while the object is still a BackCityView; in the base destructor the
// members and overrides of this class would already be gone.
BackCityView::~BackCityView() { DeleteMe(); }

void BackCityView::LoadCallBack(int, int loaded_times) {
  // The close button is bound at the first load only; later loads return here.
  if (loaded_times != 1) return;
  XUI::AddClickEventListener(GetWidget("btn_close_backcity"), [this] { Close(); }, true);
}

void BackCityView::OnFlush(const XuiFlushParam&, int) {
  const MultiGuaJiCtrl* c = MultiGuaJiCtrl::Instance;
  if (!c) return;
  // Labels and values go to separate widgets: the label text comes from the language table, the
  // value from the controller's fields at the time of this flush.
  SetRich(*this, "rich_dex", "{wordcolor;COLOR_FFE9B9;" + DialogText("backCity") + "}", kBackCitySize);
  SetRich(*this, "rich_time", "{wordcolor;36ff00;" + TimeUtil::FormatSecond2Str(c->guajiTime) + "}", kBackCitySize);
  SetRich(*this, "rich_role_exp", "{wordcolor;COLOR_FFE9B9;" + DialogText("roleExp") + "}", kBackCitySize);
  SetRich(*this, "rich_role_exp_num", "{wordcolor;36ff00;" + NumToStr(c->totalExp) + "}", kBackCitySize);
}

// ---- GoToLiveness ----

GoToLiveness::GoToLiveness() : XuiBaseView(ViewName::GoToLiveness) {
  SetModal(true);
  is_any_click_close = true;
  texture_path_list = {"res/xui/multiGuaJi.png"};
  config_tab = {{MultiGuaJiView::kLayout, 3, {0}}};
}

GoToLiveness::~GoToLiveness() { DeleteMe(); }

void GoToLiveness::LoadCallBack(int, int) {
  XUI::AddClickEventListener(GetWidget("btn_goto_liveness"), [this] { OnClickGoTo(); }, true);
}

// Each showing requests a flush, and the flush is what fills in both texts. OnFlush reads neither
// the index nor the "all" key.
void GoToLiveness::ShowIndexCallBack(int index) { Flush(index, "all"); }

// Drawn from the role's liveness now at every flush: a dialog reopened before its release
// would otherwise show the number of its last load.
void GoToLiveness::OnFlush(const XuiFlushParam&, int) {
  // Without role data the dialog shows 0.
  const int64_t liveness = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_TOTAL_ACTIVITY) : 0;
  SetRich(*this, "rich_curliveness", "{wordcolor;COLOR_FFE9B9;" + DialogText("curliveness") + "}", kLivenessSize);
  SetRich(*this, "rich_liveness_num", "{wordcolor;COLOR_FE1414;" + std::to_string(liveness) + "}", kLivenessSize);
}

// Reached from the button bound in LoadCallBack. The dialog closes even when there is no
// ViewManager to open the liveness window.
void GoToLiveness::OnClickGoTo() {
  if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::Liveness, TabIndex::liveness_view);
  Close();
}
