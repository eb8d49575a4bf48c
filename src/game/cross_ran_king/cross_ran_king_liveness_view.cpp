// CrossRanKingView, the liveness page: one row per task with its progress against its target,
// its awards against the bag, and the claim button while the task is claimable.
#include "config/text/text_tables.h"
#include "game/common/common_cells.h"
#include "game/common/res_path.h"
#include "game/common_ot_activity/ot_act_cell.h"
#include "game/cross_ran_king/cross_ran_king_ctrl.h"
#include "game/cross_ran_king/cross_ran_king_view.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/xui.h"

namespace {

constexpr float kLivenessRowSpace = 3;
constexpr float kLivenessCellOverlap = -5;
constexpr float kLivenessFontSize = 20;
constexpr Color3B kLivenessTaskColor{0xFF, 0xE9, 0xB9};

}  // namespace

CrossRanLivenessListRender::CrossRanLivenessListRender() = default;
CrossRanLivenessListRender::~CrossRanLivenessListRender() = default;

// Runs the base class's part first, then makes the award cells and hooks up the button. The
// handler is attached once here, while OnFlush runs again with new data, so OnClickDraw reads
// data_ at the moment of the click.
void CrossRanLivenessListRender::CreateChild() {
  BaseRender::CreateChild();
  awards_ = ot_page_parts::AwardCells(*this, "ph_liveness_awards", [] { return std::make_unique<CommonSmallCell>(); },
                                      kLivenessCellOverlap, 5);
  XUI::AddClickEventListener(ot_page_parts::NodeOf(*this, "btn_draw"), [this] { OnClickDraw(); }, true);
}

void CrossRanLivenessListRender::OnFlush() {
  const auto* task = data_.AsObject<CrossRanKingLivenessItem>();
  if (!task) return;
  // The task's type, not its place in the list, picks the sentence from TaskList. Progress and
  // target fill it in that order.
  if (RichText* name = ot_page_parts::Rich(*this, "rich_task_name"); name && Language::Instance)
    RichTextUtil::ParseRichText(name,
                                Language::Instance->FormatAt({"CrossRanKing", "TaskList", task->type}, task->itemCount,
                                                             static_cast<int64_t>(task->config.value)),
                                kLivenessFontSize, kLivenessTaskColor);
  if (awards_) awards_->SetDataList(ot_page_parts::AwardValues(task->config.awards));
  auto* btn = ot_page_parts::ButtonOf(*this, "btn_draw");
  const bool claimed = task->flag == CrossRanKingLivenessFlag::Claimed;
  const bool can = task->flag == CrossRanKingLivenessFlag::CanClaim;
  if (btn) {
    // A task not yet reached keeps its button, only without the effect; OnClickDraw drops such
    // clicks.
    btn->setVisible(!claimed);
    // The size is taken before the picture changes and put back after it, so the button keeps its
    // laid-out size whatever the picture measures.
    const Size keep = btn->getContentSize();
    btn->loadTextures(ResPath::GetFButtonImg("get"));
    btn->setContentSize(keep);
    XUI::SetButtonEffect(btn, can);
  }
  if (Node* done = ot_page_parts::NodeOf(*this, "img_already_draw")) done->setVisible(claimed);
}

// Sends the claim with the task's type as the first parameter. Nothing is marked as claimed here:
// the row changes only when a new task list has been stored and FlushLivenessView hands it over.
void CrossRanLivenessListRender::OnClickDraw() {
  const auto* task = data_.AsObject<CrossRanKingLivenessItem>();
  if (!task || task->flag != CrossRanKingLivenessFlag::CanClaim || !CrossRanKingCtrl::Instance) return;
  CrossRanKingCtrl::Instance->SendActivityProtocol(CrossRanKingType::HuoYueDaLi, task->type);
}

// Builds the empty list once; a second call, or one without the page, does nothing. The rows come
// from FlushLivenessView, which in turn does nothing until this list exists.
void CrossRanKingView::InitLivenessView() {
  Node* page = GetPageNode(TabIndex::cross_ran_king_liveness);
  if (!page || liveness_list_) return;
  // The rectangle given here is the fallback for a layout without the placeholder.
  const Rect r = PlaceholderRect("ph_king_liveness_list", Rect(10, 8, 728, 368));
  const std::optional<LayoutRecord> item = ListItemRecord("ph_king_liveness_item");
  liveness_list_ = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Vertical,
                                    [] { return std::make_unique<CrossRanLivenessListRender>(); },
                                    item ? &*item : nullptr);
  liveness_list_->SetItemsInterval(kLivenessRowSpace);
  liveness_list_->SetDelayCreateCount(ot_page_parts::kRowsPerFrame);
  liveness_list_->SetJumpDirection(ListView::Top);
  liveness_list_->AddTo(page, 10);
}

// Hands over the whole task list anew each time, so rows of an earlier, longer list do not linger
// and no tasks means an empty page.
void CrossRanKingView::FlushLivenessView() {
  const CrossRanKingData* m = CrossRanKingCtrl::Instance ? CrossRanKingCtrl::Instance->data.get() : nullptr;
  if (!m || !liveness_list_) return;
  std::vector<ViewValue> rows;
  rows.reserve(m->GetLivenessList().size());
  for (const CrossRanKingLivenessItem& task : m->GetLivenessList()) rows.push_back(ViewValue::Object(task));
  liveness_list_->SetDataList(std::move(rows));
}

// Dropping the list also reopens the guard in InitLivenessView, so that the page can be built
// again.
void CrossRanKingView::ReleaseLivenessView() { liveness_list_.reset(); }
