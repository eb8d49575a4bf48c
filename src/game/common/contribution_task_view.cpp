/*
 * Shows a contribution event as two lists that lie on the same spot, one visible at a time. The
 * first load builds both lists, the tab listeners and the red-dot binding. Each flush asks
 * EventPage for the current rows and hands them to the lists as objects, which the row items cast
 * back to their own row types. A click on a claim button goes from the row item to the view's
 * ClaimStep, which a derived class implements. A widget that the layout lacks is skipped, but
 * without the panel nothing is built.
 */
#include "game/common/contribution_task_view.h"

#include <string>
#include <utility>
#include <vector>

#include "config/text/text_tables.h"
#include "core/render_unit.h"
#include "game/common/color_tables.h"
#include "game/common/res_path.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/event_types.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/ui/common_cell.h"
#include "runtime/ui/layout_record.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/xui.h"

namespace {

Node* Child(const XuiNodeList& nodes, const char* name) {
  auto it = nodes.find(name);
  return it == nodes.end() ? nullptr : it->second.get();
}

void SetShown(Node* node, bool shown) {
  if (node) node->setVisible(shown);
}

Rect PlaceOf(const XuiPhList& ph, const char* name, Rect fallback) {
  auto it = ph.find(name);
  return it == ph.end() ? fallback : it->second;
}

// A looping effect over a node: made the first time it is wanted, then shown or hidden.
void ShowEffect(NodeRef& effect, Node* over, int effect_id, bool shown) {
  if (!effect && shown && over) effect = NodeRef(RenderUnit::CreateEffect(effect_id, over));
  if (Node* n = effect.get()) n->setVisible(shown);
}

// Gives an empty text while no Language instance exists, so a label goes blank.
std::string Formatted(const char* group, const char* key, int64_t value) {
  return Language::Instance ? Language::Instance->FormatAt({group, key}, value) : std::string();
}

}  // namespace

ContributionTaskView::ContributionTaskView(const std::string& view_name, const ContributionTaskLook& look)
    : XuiBaseView(view_name), look_(look) {
  config_tab = {{look_.layout, look_.layout_index, {0}}};
  is_any_click_close = true;
}

// Called here, not left to the base destructor: while this body runs, a virtual call still reaches
// this class's ReleaseCallBack, and the lists and the event binding still exist.
ContributionTaskView::~ContributionTaskView() { DeleteMe(); }

void ContributionTaskView::LoadCallBack(int /*index*/, int loaded_times) {
  // A repeated load must not pass: it would replace the lists and add the click listeners again.
  if (loaded_times != 1) return;
  Node* panel = GetWidget(look_.panel);
  if (!panel) return;
  LayoutTablePtr table = UiLayoutTables::Get(look_.layout);
  const Rect at = PlaceOf(ph_list, "ph_list", Rect(30, 70, 640, 360));
  // Each task item keeps a reference to `look_`, and each step item a pointer to this view, so the
  // rows must not outlive the view. `look_` is declared before the lists and is therefore
  // destroyed after them.
  task_list_ = ListView::Create(at.origin.x, at.origin.y, at.size.width, at.size.height, ScrollDirection::Vertical,
                                [this] { return std::make_unique<ContributionTaskItem>(look_); },
                                table ? table->Get(kTaskItemIndex) : nullptr);
  task_list_->SetJumpDirection(ListView::Top);
  task_list_->AddTo(panel, 5);
  // Same rectangle and same depth as the task list, so the two would cover each other if
  // SelectPage did not hide one.
  person_list_ = ListView::Create(at.origin.x, at.origin.y, at.size.width, at.size.height, ScrollDirection::Vertical,
                                  [this] { return std::make_unique<ContributionPersonItem>(this); },
                                  table ? table->Get(kPersonItemIndex) : nullptr);
  person_list_->SetJumpDirection(ListView::Top);
  person_list_->AddTo(panel, 5);
  if (Node* btn = GetWidget("btn_task")) XUI::AddClickEventListener(btn, [this] { SelectPage(kTaskPage); }, true);
  if (Node* btn = GetWidget("btn_person")) XUI::AddClickEventListener(btn, [this] { SelectPage(kPersonPage); }, true);
  remind_event_ = ScopedEvent(GlobalEventSystem::Bind(OtherEventType::REMIND_CAHANGE, [this](const std::string& name, int num) {
    if (name == look_.remind) SetPersonRemind(num);
  }));
  // The binding above hears only what is sent from now on, so the count that already stands is
  // read once here.
  SetPersonRemind(RemindManager::Instance ? RemindManager::Instance->GetRemind(look_.remind) : 0);
  // Applies the current page to the lists just made, which SelectPage could not reach before they
  // existed.
  SelectPage(page_);
}

void ContributionTaskView::OpenCallBack() {
  SelectPage(kTaskPage);
  Flush(0, "all");
}

void ContributionTaskView::SelectPage(int page) {
  // Any value other than kPersonPage falls back to the task page, so 0 or 7 gives 1.
  page_ = page == kPersonPage ? kPersonPage : kTaskPage;
  const std::pair<const char*, int> tabs[] = {{"btn_task", kTaskPage}, {"btn_person", kPersonPage}};
  // The texture name is the button's name plus its state: on page 1 these are "btn_task_select"
  // and "btn_person_normal".
  for (const auto& [name, p] : tabs)
    if (auto* btn = dynamic_cast<Button*>(GetWidget(name)))
      btn->loadTextures(ResPath::GetHolyAwaken(std::string(name) + (p == page_ ? "_select" : "_normal")));
  if (task_list_ && task_list_->GetView()) task_list_->GetView()->setVisible(page_ == kTaskPage);
  if (person_list_ && person_list_->GetView()) person_list_->GetView()->setVisible(page_ == kPersonPage);
}

void ContributionTaskView::SetPersonRemind(int num) {
  // A count of 0 before the first glow creates no effect; after that it only hides the one already
  // made.
  ShowEffect(person_effect_, GetWidget("btn_person"), kPersonTabEffect, num > 0);
}

void ContributionTaskView::OnFlush(const XuiFlushParam& /*param*/, int /*index*/) {
  const ContributionTaskPage page = EventPage();
  std::vector<ViewValue> tasks, steps;
  if (page.tasks)
    for (const ContributionTaskRow& row : *page.tasks) tasks.push_back(ViewValue::Object(row));
  // Null `tasks` marks the event as closed, so steps are left out then even if they are set, and
  // the contribution below reads 0. The empty lists are still handed on, in place of the earlier
  // rows.
  if (page.tasks && page.steps)
    for (const ContributionGxRow& row : *page.steps) steps.push_back(ViewValue::Object(row));
  if (task_list_) task_list_->SetDataList(std::move(tasks));
  if (person_list_) person_list_->SetDataList(std::move(steps));
  if (auto* label = dynamic_cast<Label*>(GetWidget(look_.mine_label)))
    label->setString(Formatted(look_.text_group, "MineGxValue", page.tasks ? page.mine_gx : 0));
}

void ContributionTaskView::ReleaseCallBack() {
  task_list_.reset();
  person_list_.reset();
  // The reference must be emptied as well: ShowEffect makes a new effect only when it holds none,
  // and would otherwise keep using the one made for the old button.
  person_effect_ = NodeRef();
  remind_event_ = ScopedEvent();
  page_ = kTaskPage;
}

// ---- the rows ----

void ContributionTaskItem::OnFlush() {
  const ContributionTaskRow* row = data_.AsObject<ContributionTaskRow>();
  if (!row) return;
  const C3b c = COLOR3B.COLOR_FFBE5C;
  // The titles are the client's own texts; escaped all the same, as every rich line of a row.
  if (auto* title = dynamic_cast<RichText*>(Child(node_t_list, "rich_task_title")))
    RichTextUtil::ParseRichText(title, RichTextUtil::EscapeRichText(row->taskTitle), kTitleFontSize, Color3B{c.r, c.g, c.b});
  if (auto* desc = dynamic_cast<Label*>(Child(node_t_list, look_.task_desc))) desc->setString(row->taskDesc);
  SetShown(Child(node_t_list, "img_line"), GetIndex() > 1);
}

// `owner` is not owned. CreateChild and OnFlush dereference it without a check, so it must be
// non-null and outlive the row.
ContributionPersonItem::ContributionPersonItem(const ContributionTaskView* owner) : owner_(owner) {}
// Defined here because the header only declares CommonCell, and destroying the unique_ptr needs
// the complete type.
ContributionPersonItem::~ContributionPersonItem() = default;

void ContributionPersonItem::CreateChild() {
  BaseRender::CreateChild();
  if (Layout* view = GetView()) {
    const Rect at = PlaceOf(ph_list, "ph_cell", Rect(300, 8, BaseCell::kSize, BaseCell::kSize));
    cell_ = std::make_unique<CommonCell>();
    cell_->SetPosition(at.origin.x, at.origin.y);
    cell_->AddTo(view, 5);
  }
  if (Node* btn = Child(node_t_list, owner_->Look().claim_button)) XUI::AddClickEventListener(btn, [this] { OnClickGet(); }, true);
}

void ContributionPersonItem::OnFlush() {
  const ContributionGxRow* row = data_.AsObject<ContributionGxRow>();
  if (!row) return;
  const ContributionTaskLook& look = owner_->Look();
  if (auto* label = dynamic_cast<Label*>(Child(node_t_list, look.step_label)))
    label->setString(Formatted(look.text_group, "MineGxPoint", row->gx));
  if (cell_) {
    // Only the first award is shown. A step without awards clears the cell, so that it does not
    // keep the reward of a step shown earlier. An unset `bind` is passed as 0.
    if (row->awards.empty()) {
      cell_->ClearData();
    } else {
      const AwardEntry& a = row->awards.front();
      cell_->SetData(ViewValue::Map({{"type", ViewValue(static_cast<int64_t>(a.type))},
                                     {"id", ViewValue(static_cast<int64_t>(a.id))},
                                     {"count", ViewValue(static_cast<int64_t>(a.count))},
                                     {"bind", ViewValue(static_cast<int64_t>(a.bind.value_or(0)))}}));
    }
  }
  SetShown(Child(node_t_list, look.claimed_mark), row->status == 3);
  Node* btn = Child(node_t_list, look.claim_button);
  SetShown(btn, row->status == 2);
  // The effect is made over the button the first time the step can be taken; with no button none
  // is made.
  ShowEffect(get_effect_, btn, ContributionTaskView::kPersonTabEffect, row->status == 2);
  SetShown(Child(node_t_list, "img_line"), GetIndex() > 1);
}

void ContributionPersonItem::OnClickGet() {
  const ContributionGxRow* row = data_.AsObject<ContributionGxRow>();
  // The button shows only at status 2, but this method is public, so it checks the status itself.
  if (!row || row->status != 2 || !owner_) return;
  // Sends the table position, not the row's place in the list: a step that is third in the table
  // may be listed first, and must still be claimed as 3.
  owner_->ClaimStep(row->index);
}
