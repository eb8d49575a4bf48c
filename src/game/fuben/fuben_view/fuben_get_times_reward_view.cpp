/*
 * Shows a list of award rows with a price and sends a claim for one or two times the reward.
 * SetRewardData only stores its values; Draw copies them into the widgets and runs after loading,
 * on opening and on a flush. New data given while the dialog is already open therefore needs a
 * flush to appear. A click passes its multiplier to OnClickTake, which sends the stored position
 * through FubenCtrl and closes the dialog.
 */
#include "game/fuben/fuben_view/fuben_get_times_reward_view.h"

#include <string>
#include <utility>

#include "config/text/text_tables.h"
#include "game/common/color_tables.h"
#include "game/common/common_func.h"
#include "game/common/view_def.h"
#include "game/fuben/fuben_ctrl.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/base_render.h"
#include "runtime/ui/common_cell.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/xui.h"

namespace {
constexpr float kGetTimesRewardFont = 18;
constexpr float kAwardGap = 50;
constexpr int kListZ = 10;
Color3B Rgb(const C3b& c) { return {c.r, c.g, c.b}; }
}  // namespace

FubenGetTimesRewardView::FubenGetTimesRewardView() : XuiBaseView(ViewName::FubenGetTimesRewardView) {
  texture_path_list = {"res/xui/fuben_left.png", "res/xui/f_npc_dialog.png"};
  config_tab = {{"fuben_left_ui_cfg", 11, {0}}};
  def_index = 1;
  is_modal = true;
  is_any_click_close = true;
}

FubenGetTimesRewardView::~FubenGetTimesRewardView() { DeleteMe(); }

void FubenGetTimesRewardView::SetRewardData(std::optional<int> op_index, std::optional<std::vector<AwardEntry>> awards,
                                            int price) {
  // All or nothing: if either value is missing, the earlier position, awards and price stay
  // together unchanged.
  if (!op_index || !awards) return;
  // The optional records that data has arrived. op_index_ alone could not tell, because its
  // starting value 0 looks like a real position.
  op_index_stored_ = op_index;
  op_index_ = *op_index;
  awards_ = std::move(*awards);
  price_ = price;
}

void FubenGetTimesRewardView::OnClickTake(int times) {
  if (!op_index_stored_) return;
  if (FubenCtrl::Instance) FubenCtrl::Instance->CSCommonTimesRewardReq(op_index_, times);
  Close();
}

void FubenGetTimesRewardView::LoadCallBack(int, int loaded_times) {
  // Texts and click handlers are set on the first load only. The list below has its own null
  // check, so it can be built on a later load if it is absent.
  if (loaded_times == 1) {
    if (auto* tips = dynamic_cast<RichText*>(GetWidget("rich_tips"))) {
      RichTextUtil::ParseRichText(tips, Language::Instance ? Language::Instance->Text("Fuben", "GetRewardTips") : "",
                                  kGetTimesRewardFont, Rgb(COLOR3B.OLIVE));
      XUI::RichTextSetCenter(tips);
    }
    if (Node* b = GetWidget("btn_first")) XUI::AddClickEventListener(b, [this] { OnClickTake(1); });
    if (Node* b = GetWidget("btn_double")) {
      XUI::AddClickEventListener(b, [this] { OnClickTake(2); });
      XUI::SetButtonEffect(b, true);
    }
  }
  if (!award_list_) {
    if (Node* area = GetWidget("layout_times_reward_tips")) {
      const Size s = area->getContentSize();
      // Draw wraps its rows as CommonFunc::AwardData, so that type is registered before the list
      // receives any data.
      BaseCell::RegisterItemType<CommonFunc::AwardData>();
      award_list_ = ListView::Create(0, 0, s.width, s.height, ScrollDirection::Horizontal,
                                     [] { return std::make_unique<CommonCell>(); });
      award_list_->SetItemsInterval(kAwardGap);
      award_list_->AddTo(area, kListZ);
    }
  }
  Draw();
}

void FubenGetTimesRewardView::OpenCallBack() { Draw(); }

void FubenGetTimesRewardView::OnFlush(const XuiFlushParam&, int) { Draw(); }

// Drops the list with the layout; the null pointer makes the next LoadCallBack build a new one,
// and Draw skips the rows until then.
void FubenGetTimesRewardView::ReleaseCallBack() { award_list_.reset(); }

// Callable at any point of the dialog's life: the list and the price label are each skipped when
// absent. The stored awards_ are converted again on every call.
void FubenGetTimesRewardView::Draw() {
  if (award_list_) {
    std::vector<ViewValue> cells;
    for (const CommonFunc::AwardData& a : CommonFunc::ChangeDataListByParam(awards_, true, true, true))
      cells.push_back(ViewValue::Object(a));
    award_list_->SetDataList(std::move(cells));
  }
  if (auto* num = dynamic_cast<RichText*>(GetWidget("rich_num"))) {
    RichTextUtil::ParseRichText(num, std::to_string(price_), kGetTimesRewardFont, Rgb(COLOR3B.OLIVE));
    XUI::RichTextSetCenter(num);
  }
}
