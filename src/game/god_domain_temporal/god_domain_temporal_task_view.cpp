#include "game/god_domain_temporal/god_domain_temporal_task_view.h"

#include <string>
#include <vector>

#include "config/text/text_tables.h"
#include "core/render_unit.h"
#include "game/common/color_tables.h"
#include "game/common/res_path.h"
#include "game/god_domain_temporal/god_domain_temporal_ctrl.h"
#include "game/god_domain_temporal/god_domain_temporal_view.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/event_types.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/ui/common_cell.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/layout_record.h"

namespace {

GodDomainTemporalData* Model() { return GodDomainTemporalCtrl::Instance ? GodDomainTemporalCtrl::Instance->data.get() : nullptr; }

Node* Child(const XuiNodeList& nodes, const char* name) {
  auto it = nodes.find(name);
  return it == nodes.end() ? nullptr : it->second.get();
}

void SetShown(const XuiNodeList& nodes, const char* name, bool shown) {
  if (Node* n = Child(nodes, name)) n->setVisible(shown);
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

int RemindNum() { return RemindManager::Instance ? RemindManager::Instance->GetRemind(RemindName::GodDomainTemporal) : 0; }

}  // namespace

GodDomainTemporalTaskView::GodDomainTemporalTaskView(const std::string& view_name) : XuiBaseView(view_name) {
  texture_path_list = {"res/xui/god_domain_temporal.png", "res/xui/holy_awaken.png"};
  config_tab = {{GodDomainTemporalView::kLayoutName, kLayoutIndex, {0}}};
  is_any_click_close = true;
}

GodDomainTemporalTaskView::~GodDomainTemporalTaskView() { DeleteMe(); }

void GodDomainTemporalTaskView::LoadCallBack(int /*index*/, int loaded_times) {
  if (loaded_times != 1) return;
  Node* panel = GetWidget("layout_god_domain_task");
  if (!panel) return;
  LayoutTablePtr table = UiLayoutTables::Get(GodDomainTemporalView::kLayoutName);
  const Rect at = PlaceOf(ph_list, "ph_list", Rect(30, 70, 640, 360));
  task_list_ = ListView::Create(at.origin.x, at.origin.y, at.size.width, at.size.height, ScrollDirection::Vertical,
                                [] { return std::make_unique<GodDomainTemporalTaskItem>(); },
                                table ? table->Get(kTaskItemIndex) : nullptr);
  task_list_->SetJumpDirection(ListView::Top);
  task_list_->AddTo(panel, 5);
  person_list_ = ListView::Create(at.origin.x, at.origin.y, at.size.width, at.size.height, ScrollDirection::Vertical,
                                  [this] { return std::make_unique<GodDomainTemporalPersonItem>(this); },
                                  table ? table->Get(kPersonItemIndex) : nullptr);
  person_list_->SetJumpDirection(ListView::Top);
  person_list_->AddTo(panel, 5);
  if (Node* btn = GetWidget("btn_task")) XUI::AddClickEventListener(btn, [this] { SelectPage(kTaskPage); }, true);
  if (Node* btn = GetWidget("btn_person")) XUI::AddClickEventListener(btn, [this] { SelectPage(kPersonPage); }, true);
  remind_event_ = ScopedEvent(GlobalEventSystem::Bind(OtherEventType::REMIND_CAHANGE, [this](const std::string& name, int num) {
    if (name == RemindName::GodDomainTemporal) SetPersonRemind(num);
  }));
  SetPersonRemind(RemindNum());
  SelectPage(page_);
}

void GodDomainTemporalTaskView::OpenCallBack() {
  page_ = kTaskPage;
  SelectPage(kTaskPage);
  Flush();
}

void GodDomainTemporalTaskView::SelectPage(int page) {
  page_ = page == kPersonPage ? kPersonPage : kTaskPage;
  const std::pair<const char*, int> tabs[] = {{"btn_task", kTaskPage}, {"btn_person", kPersonPage}};
  for (const auto& [name, p] : tabs)
    if (auto* btn = dynamic_cast<Button*>(GetWidget(name)))
      btn->loadTextures(ResPath::GetHolyAwaken(std::string(name) + (p == page_ ? "_select" : "_normal")));
  if (task_list_ && task_list_->GetView()) task_list_->GetView()->setVisible(page_ == kTaskPage);
  if (person_list_ && person_list_->GetView()) person_list_->GetView()->setVisible(page_ == kPersonPage);
}

void GodDomainTemporalTaskView::SetPersonRemind(int num) {
  ShowEffect(person_effect_, GetWidget("btn_person"), kPersonTabEffect, num > 0);
}

void GodDomainTemporalTaskView::OnFlush(const XuiFlushParam& /*param*/, int /*index*/) {
  GodDomainTemporalData* data = Model();
  const GodInfoData* record = data ? data->GetGodInfoDataByViewName(GetEventViewName()) : nullptr;
  std::vector<ViewValue> tasks, persons;
  int64_t mine = 0;
  if (record && record->msg.isOpen == 1) {
    for (const GodDomainTaskRow& row : record->taskList) tasks.push_back(ViewValue::Object(row));
    for (const GodDomainGxRow& row : record->gxAwardList) persons.push_back(ViewValue::Object(row));
    mine = record->msg.mineGx;
  }
  if (task_list_) task_list_->SetDataList(std::move(tasks));
  if (person_list_) person_list_->SetDataList(std::move(persons));
  if (auto* label = dynamic_cast<Label*>(GetWidget("lbl_mine_gx")))
    label->setString(Language::Instance ? Language::Instance->FormatAt({"GodDomainTemporal", "MineGxValue"}, mine) : std::string());
}

void GodDomainTemporalTaskView::ReleaseCallBack() {
  task_list_.reset();
  person_list_.reset();
  person_effect_ = NodeRef();
  remind_event_ = ScopedEvent();
  page_ = kTaskPage;
}

// ---- GodDomainTemporalTaskItem ----

void GodDomainTemporalTaskItem::OnFlush() {
  const GodDomainTaskRow* row = data_.AsObject<GodDomainTaskRow>();
  if (!row) return;
  const C3b c = COLOR3B.COLOR_FFBE5C;
  if (auto* title = dynamic_cast<RichText*>(Child(node_t_list, "rich_task_title")))
    RichTextUtil::ParseRichText(title, RichTextUtil::EscapeRichText(row->taskTitle), kTitleFontSize, Color3B{c.r, c.g, c.b});
  if (auto* desc = dynamic_cast<Label*>(Child(node_t_list, "lbl_task_desc"))) desc->setString(row->taskDesc);
  SetShown(node_t_list, "img_line", GetIndex() > 1);
}

// ---- GodDomainTemporalPersonItem ----

void GodDomainTemporalPersonItem::CreateChild() {
  BaseRender::CreateChild();
  if (Layout* view = GetView()) {
    const Rect at = PlaceOf(ph_list, "ph_cell", Rect(300, 8, BaseCell::kSize, BaseCell::kSize));
    cell_ = std::make_unique<CommonCell>();
    cell_->SetPosition(at.origin.x, at.origin.y);
    cell_->AddTo(view, 5);
  }
  if (Node* btn = Child(node_t_list, "btn_get")) XUI::AddClickEventListener(btn, [this] { OnClickGet(); }, true);
}

void GodDomainTemporalPersonItem::OnFlush() {
  const GodDomainGxRow* row = data_.AsObject<GodDomainGxRow>();
  if (!row) return;
  if (auto* label = dynamic_cast<Label*>(Child(node_t_list, "lbl_gx_point")))
    label->setString(Language::Instance ? Language::Instance->FormatAt({"GodDomainTemporal", "MineGxPoint"}, row->gx) : std::string());
  if (cell_) {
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
  SetShown(node_t_list, "img_had_get", row->status == 3);
  Node* btn = Child(node_t_list, "btn_get");
  if (btn) btn->setVisible(row->status == 2);
  ShowEffect(get_effect_, btn, GodDomainTemporalTaskView::kPersonTabEffect, row->status == 2);
  SetShown(node_t_list, "img_line", GetIndex() > 1);
}

void GodDomainTemporalPersonItem::OnClickGet() {
  const GodDomainGxRow* row = data_.AsObject<GodDomainGxRow>();
  if (!row || row->status != 2 || !owner_) return;
  GodDomainTemporalCtrl::GodFieldActReq(2, row->index, owner_->GetEventViewName());
}
