/*
 * Draws the window's task rows and chapter cards and sends the requests behind their buttons.
 * CreateChild builds the reward cell and hooks up the button; OnFlush then combines the
 * configuration held in data_ with the progress record that LegendRoadData keeps for the same
 * index. Task rows also read cur_chapter from the view, so it has to be set before they flush. A
 * click changes nothing in the row itself: a claim goes out through LegendRoadCtrl, and the row
 * looks different only once it is flushed again with a changed record.
 */
#include "game/legend_road/legend_road_renders.h"

#include <string>

#include "config/core/config_global.h"
#include "config/text/text_tables.h"
#include "game/common/color_tables.h"
#include "game/common/common_func.h"
#include "game/common/html_tool.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/legend_road/legend_road_ctrl.h"
#include "game/legend_road/legend_road_view.h"
#include "platform/scene/rich_text.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/system_hint.h"
#include "runtime/view/view_manager.h"

namespace {

LegendRoadData* Model() { return LegendRoadData::Instance; }

Node* Child(const XuiNodeList& nodes, const char* name) {
  auto it = nodes.find(name);
  return it == nodes.end() ? nullptr : it->second.get();
}

void SetShown(const XuiNodeList& nodes, const char* name, bool shown) {
  if (Node* n = Child(nodes, name)) n->setVisible(shown);
}

// The cast yields null for a missing node as well as for one that is not an image, so a layout
// without the widget is simply skipped.
void SetImage(const XuiNodeList& nodes, const char* name, const std::string& path) {
  if (auto* img = dynamic_cast<ImageView*>(Child(nodes, name))) img->loadTexture(path);
}

// A reward cell over the placeholder `ph` with the background image.
std::unique_ptr<BaseCell> MakeCell(BaseRender& r, const char* ph, const char* bg, float scale) {
  Layout* view = r.GetView();
  if (!view) return nullptr;
  auto it = r.ph_list.find(ph);
  // Only the origin of this rectangle is used below, so a placeholder's width and height do not
  // affect the cell.
  const Rect at = it == r.ph_list.end() ? Rect(10, 5, BaseCell::kSize, BaseCell::kSize) : it->second;
  auto cell = std::make_unique<BaseCell>();
  cell->SetCellBg(ResPath::GetLegendRoad(bg));
  cell->SetPosition(at.origin.x, at.origin.y);
  cell->AddTo(view, 5);
  if (Layout* v = cell->GetView()) v->setScale(scale);
  return cell;
}

// The red-dot effect over a button: made once, then shown or hidden.
void ShowRemind(NodeRef& remind, Node* over, bool shown) {
  // Nothing is created until a dot is first wanted, so rows that never need one carry no effect.
  // For a button of 100 by 40 the last two arguments are 90 and 30.
  if (!remind && shown && over) {
    const Size s = over->getContentSize();
    remind = NodeRef(CommonFunc::CreateRemindEffect(over, 10, s.width - 10, s.height - 10));
  }
  if (Node* n = remind.get()) n->setVisible(shown);
}

void Float(const std::string& text) {
  if (SystemHint::Instance) SystemHint::Instance->FloatingLayoutText(text);
}

// An item shown without a count.
struct ShowOnly {
  int32_t id = 0;
  int32_t count = 0;
};

// The first reward of a list as the cell draws it (a resource as its virtual item).
void ShowFirstAward(BaseCell& cell, const std::vector<AwardEntry>& awards) {
  if (awards.empty()) {
    cell.ClearData();
    return;
  }
  // The converted list can differ from its input, so it is tested for emptiness again before
  // front() is read.
  const std::vector<CommonFunc::AwardData> shown = CommonFunc::ChangeDataListByParam({awards.front()});
  if (shown.empty()) {
    cell.ClearData();
  } else {
    cell.SetData(shown.front());
  }
}

}  // namespace

// ---- TaskListRender ----

void TaskListRender::CreateChild() {
  BaseRender::CreateChild();
  cell_ = MakeCell(*this, "ph_task_cell", "bg_06", 1.0f);
  if (Node* btn = Child(node_t_list, "btn_task_action")) XUI::AddClickEventListener(btn, [this] { ReqGetReward(); }, true);
}

// Runs again whenever the row's data or progress changes, so each widget is set in both
// directions, shown as well as hidden, and nothing lingers from the previous task.
void TaskListRender::OnFlush() {
  const LegendRoadTaskRow* row = data_.AsObject<LegendRoadTaskRow>();
  LegendRoadData* d = Model();
  if (!row || !d) return;
  const int chapter = view_ ? view_->cur_chapter : 1;
  const MsgLegendRoadTask* rec = d->GetTaskInfo(chapter, row->index);
  if (cell_) ShowFirstAward(*cell_, row->awards);
  if (auto* desc = dynamic_cast<RichText*>(Child(node_t_list, "rich_task_desc")))
    RichTextUtil::ParseRichText(desc, d->ParseTaskDesc(*row, rec), 16);
  const int32_t progress = rec ? rec->value : 0;
  // A task without a record counts as claimed.
  const bool claimed = rec ? rec->isGetReward != 0 : true;
  const bool reached = row->value <= progress;
  Node* btn = Child(node_t_list, "btn_task_action");
  // With a target of 5, progress 5 and an unclaimed reward, the button shows the claim image.
  // Progress 3 shows the jump image whatever the claim state is. Without a record progress is 0
  // and claimed is true, so a target of 5 still shows the jump button, not the claimed mark.
  const bool show_btn = !(reached && claimed);
  if (btn) btn->setVisible(show_btn);
  SetShown(node_t_list, "img_task_action", show_btn);
  SetShown(node_t_list, "img_task_claimed", reached && claimed);
  if (show_btn) SetImage(node_t_list, "img_task_action", ResPath::GetLegendRoad(reached ? "btn_img_lq" : "btn_img_qw"));
  // A reached task of a locked chapter keeps its button but gets no dot.
  ShowRemind(remind_, btn, show_btn && reached && d->IsUnlock(chapter));
}

// Works out the progress afresh instead of relying on what OnFlush drew. The claim state is not
// tested here: OnFlush hides the button of a task that is both reached and claimed.
void TaskListRender::ReqGetReward() {
  const LegendRoadTaskRow* row = data_.AsObject<LegendRoadTaskRow>();
  LegendRoadData* d = Model();
  if (!row || !d) return;
  const int chapter = view_ ? view_->cur_chapter : 1;
  const MsgLegendRoadTask* rec = d->GetTaskInfo(chapter, row->index);
  const int32_t progress = rec ? rec->value : 0;
  if (row->value <= progress) {
    // Chapters up to the current one can be claimed. Chapters 10 to 12 are also accepted while
    // IsShowFive holds, so with current chapter 6 a task of chapter 11 can be claimed but one of
    // chapter 8 only shows the hint.
    if (chapter <= d->GetCurChapter() || (d->IsShowFive() && chapter >= 10 && chapter <= 12)) {
      if (LegendRoadCtrl::Instance)
        LegendRoadCtrl::Instance->ReqGetReward(LegendRoadData::GetRewardType::TaskReward, chapter, row->index);
    } else {
      Float(Language::Instance ? Language::Instance->TextAt({"LegendRoad", "NeedCompletePre"}) : std::string());
    }
    return;
  }
  const int index = row->index;  // a jump may close the window and release this render
  if (LegendRoadData::RunJump(chapter, index) && ViewManager::Instance) ViewManager::Instance->Close(ViewName::LegendRoad);
}

// ---- ChapterListRender ----

void ChapterListRender::CreateChild() {
  BaseRender::CreateChild();
  cell_ = MakeCell(*this, "ph_card_cell", "bg_08", 0.7f);
  if (Node* btn = Child(node_t_list, "btn_card_claim")) XUI::AddClickEventListener(btn, [this] { ReqGetReward(); }, true);
}

void ChapterListRender::OnFlush() {
  const LegendRoadChapterEntry* e = data_.AsObject<LegendRoadChapterEntry>();
  LegendRoadData* d = Model();
  if (!e || !d) return;
  const int chapter = e->index;
  const MsgLegendRoadChapter* rec = d->GetChapterInfo(chapter);
  const int done = rec ? rec->doTaskNum : 0;
  // A card without a record counts as taken.
  const bool taken = rec ? rec->isGetReward != 0 : true;
  const int total = static_cast<int>(e->row.taskConfig.size());
  // The test on total avoids a division by zero. Two of four tasks give 50.
  float percent = total > 0 ? static_cast<float>(done) * 100.0f / static_cast<float>(total) : 0.0f;
  // A card depends on the chapter before it: card 5 stays locked until chapter 4 is complete.
  const bool unlocked = d->IsCompleteChapter(chapter - 1);

  std::string text;
  bool claim = false, claimed_mark = false;
  // The lock is tested first, so a locked card shows neither a count nor a claim button, even if
  // its record has progress. In the claimable case the text stays empty and the button appears
  // instead.
  if (!unlocked) {
    text = HtmlTool::GetHtml(Language::Instance ? Language::Instance->TextAt({"LegendRoad", "Lock"}) : "", COLOR3B.RED);
    percent = 0;
  } else if (done >= total && !taken) {
    claim = true;
  } else if (done >= total) {
    text = HtmlTool::GetHtml(std::to_string(done) + "/" + std::to_string(total), COLOR3B.GREEN);
    claimed_mark = true;
  } else {
    text = HtmlTool::GetHtml(std::to_string(done) + "/" + std::to_string(total), COLOR3B.COLOR_FFE4AD);
  }
  if (auto* rich = dynamic_cast<RichText*>(Child(node_t_list, "rich_card_progress")))
    RichTextUtil::ParseRichText(rich, text, 12);
  // The count may exceed the number of configured tasks, so the bar is capped at 100.
  if (auto* bar = dynamic_cast<LoadingBar*>(Child(node_t_list, "prog_card"))) bar->setPercent(std::min(percent, 100.0f));
  SetShown(node_t_list, "img_card_lock", !unlocked);
  SetShown(node_t_list, "img_card_claimed", claimed_mark);
  Node* btn = Child(node_t_list, "btn_card_claim");
  if (btn) btn->setVisible(claim);

  if (cell_) {
    // A chapter with its own final rewards shows the first of them. Otherwise the item comes from
    // a table keyed by the role's transfer job, where chapter 4 reads entry 3. A job without a
    // list, or a list too short for the chapter, leaves the cell empty.
    if (e->row.finalAwards && !e->row.finalAwards->empty()) {
      ShowFirstAward(*cell_, *e->row.finalAwards);
    } else {
      const int64_t job = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_TRANFER_JOB) : 0;
      auto found = Config.LegendRoadFiveShowIdLlis.find(static_cast<int32_t>(job));
      const std::vector<int32_t>* ids = found == Config.LegendRoadFiveShowIdLlis.end() ? nullptr : &found->second;
      if (ids && chapter >= 1 && chapter <= static_cast<int>(ids->size())) {
        cell_->SetData(ShowOnly{(*ids)[static_cast<size_t>(chapter - 1)], 0});
      } else {
        cell_->ClearData();
      }
    }
    // A locked card's reward cannot be looked at yet.
    cell_->MakeGray(!unlocked);
    cell_->SetIsShowTips(unlocked);
  }
  // Without a remind map the dot keeps its last state. With one, a chapter missing from the map
  // counts as having nothing to claim.
  if (d->remindMap) {
    auto it = d->remindMap->find(chapter);
    ShowRemind(remind_, GetView(), unlocked && it != d->remindMap->end() && it->second > 0);
  }
}

void ChapterListRender::ReqGetReward() {
  const LegendRoadChapterEntry* e = data_.AsObject<LegendRoadChapterEntry>();
  if (e && LegendRoadCtrl::Instance)
    LegendRoadCtrl::Instance->ReqGetReward(LegendRoadData::GetRewardType::ChapterReward, e->index);
}
