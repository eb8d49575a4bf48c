/*
 * Runs the transfer window from pick to request. The first load after a release wires the buttons
 * and builds the three attribute lists; SelectProf then stores the pick in selected_, and
 * OnClickChoose turns it into a confirmation whose OK sends the request through
 * ChangeProfressionCtrl. The legend road progress is separate from that path and is read afresh at
 * each showing and flush. Closing an open window releases it, and ReleaseCallBack drops the pick,
 * the alert, the progress bar and the list references together.
 */
#include "game/change_profressional/change_profression_view.h"

#include <algorithm>
#include <string>

#include "config/text/text_tables.h"
#include "game/change_profressional/change_profression_ctrl.h"
#include "game/common/alert.h"
#include "game/common/color_tables.h"
#include "game/common/view_def.h"
#include "game/guide/guide_ctrl.h"
#include "game/legend_road/legend_road_ctrl.h"
#include "platform/scene/rich_text.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/system_hint.h"
#include "runtime/ui/xui.h"

namespace {

// Gives an empty string when there is no Language instance, so callers need no check of their own.
std::string Txt(std::initializer_list<TextKey> path) {
  return Language::Instance ? Language::Instance->TextAt(path) : std::string();
}

Rect PlaceOf(const XuiPhList& ph, const std::string& name, Rect fallback) {
  auto it = ph.find(name);
  return it == ph.end() ? fallback : it->second;
}

// Removes every space character, inner ones too: "A B" becomes "AB". Other white space stays.
std::string NoBlanks(std::string s) {
  s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
  return s;
}

}  // namespace

ChangeProfressionView::ChangeProfressionView() : XuiBaseView(ViewName::ChangeProfression) {
  texture_path_list = {"res/xui/changeProf.png", "res/xui/title.png", "res/xui/common.png"};
  config_tab = {{"common_new_ui_cfg", 1, {0}}, {kLayoutName, kLayoutIndex, {0}}, {"common_new_ui_cfg", 2, {0}}};
  is_modal = true;
  is_any_click_close = true;
}

ChangeProfressionView::~ChangeProfressionView() { DeleteMe(); }

void ChangeProfressionView::Close() {
  // Read before the base Close changes the state; closing a window that is not open must not
  // release it.
  const bool was_open = IsOpen();
  XuiBaseView::Close();
  // Released at once rather than after the usual delay: every opening starts with no pick.
  if (was_open) {
    // Cancelled first, so that no delayed release follows the one made here.
    CancelReleaseTimer();
    Release();
  }
}

Node* ChangeProfressionView::GetAttrList(int place) const {
  return place >= 1 && place <= 3 ? attr_lists_[place - 1].get() : nullptr;
}

void ChangeProfressionView::LoadCallBack(int /*index*/, int loaded_times) {
  // Built on the first load after a release (every opening after a close).
  if (loaded_times != 1) return;
  if (Node* panel = GetWidget("layout_change_prof")) panel->setVisible(true);
  for (const char* name : {"layout_common_frame_1", "layout_common_frame_2"})
    if (Node* frame = GetWidget(name)) frame->setVisible(false);
  if (Node* close = GetWidget("btn_close_prof")) XUI::AddClickEventListener(close, [this] { Close(); }, true);
  if (Node* choose = GetWidget("btn_choose")) XUI::AddClickEventListener(choose, [this] { OnClickChoose(); }, true);
  for (int prof = 1; prof <= 3; ++prof)
    if (Node* pic = GetWidget("img_prof_" + std::to_string(prof)))
      XUI::AddClickEventListener(pic, [this, prof] { SelectProf(prof); });
  if (Node* go = GetWidget("btn_go"))
    XUI::AddClickEventListener(go, [this] {
      // Close runs first, so an open window is already released when the guide handles the main
      // task.
      Close();
      if (GuideCtrl::Instance) GuideCtrl::Instance->OnClickMainTask();
    }, true);
  // If the layout has no such bar, progress_ stays null and RefreshProgress skips it.
  if (auto* bar = dynamic_cast<LoadingBar*>(GetWidget("prog_task"))) {
    progress_ = std::make_unique<ProgressBar>();
    progress_->SetView(bar);
    progress_->SetTotalTime(kProgressTime);
  }
  // The attribute lists are built only here; a flush does not redraw them.
  for (int place = 1; place <= 3; ++place) BuildAttrList(place);
}

void ChangeProfressionView::BuildAttrList(int place) {
  Node* panel = GetWidget("layout_change_prof");
  ChangeProfressionData* model = ChangeProfressionData::Instance;
  if (!panel || !model) return;
  // Places run against profession numbers: place 1 shows profession 3 and place 3 shows profession
  // 1. The node name, the layout place and attr_lists_ all go by place.
  const int profession = 4 - place;
  const Rect at = PlaceOf(ph_list, "ph_attr_list_" + std::to_string(place), Rect(0, 0, 280, 110));
  auto list = Layout::create();
  list->setName("attr_list_" + std::to_string(place));
  list->setContentSize(at.size);
  list->setPosition(at.origin.x, at.origin.y);
  const C3b c = COLOR3B.COLOR_FFE4AD;
  const Color3B color{c.r, c.g, c.b};
  const auto lines = model->GetProfAddAttr(profession);
  // Vertical, no gap: line 1 at the top.
  for (size_t i = 0; i < lines.size(); ++i) {
    // With the fallback height of 110, the first three lines sit at y 80, 50 and 20.
    const float y = at.size.height - kAttrLineHeight * static_cast<float>(i + 1);
    auto half = [&](const AttrShowRow& row, float x, int n) {
      auto text = RichText::create();
      text->setName("rich_attr_" + std::to_string(i + 1) + "_" + std::to_string(n));
      RichTextUtil::ParseRichText(
          text.get(),
          Language::Instance ? Language::Instance->FormatAt({"ChangeProf", "Attr"}, NoBlanks(row.type_str), row.value_str) : "",
          kAttrFontSize, color);
      text->setPosition(x, y);
      list->addChild(std::move(text));
    };
    half(lines[i].attr1, 0, 1);
    if (lines[i].attr2) half(*lines[i].attr2, at.size.width / 2, 2);
  }
  // The reference has to be taken before the move, which leaves list empty.
  attr_lists_[place - 1] = NodeRef(list.get());
  panel->addChild(std::move(list), 5);
}

void ChangeProfressionView::SelectProf(int profession) {
  if (profession < 1 || profession > 3) return;
  selected_ = profession;
  for (int p = 1; p <= 3; ++p)
    if (Node* mark = GetWidget("img_select_" + std::to_string(p))) mark->setVisible(p == profession);
  if (Node* choose = GetWidget("btn_choose")) XUI::SetButtonEffect(choose, true, kChooseEffect);
  // The preview opens on every valid call, also when the same profession is picked again.
  if (ChangeProfressionCtrl::Instance) ChangeProfressionCtrl::Instance->OpenPreview(profession);
}

void ChangeProfressionView::OnClickChoose() {
  if (selected_ == 0) {
    if (SystemHint::Instance) SystemHint::Instance->FloatingTopRightText(Txt({"ChangeProf", "floatText"}));
    return;
  }
  // One alert serves until the release; its text and OK function are set anew on each press.
  if (!alert_) alert_ = std::make_unique<Alert>();
  // A copy, so the OK sends the profession named in the text even if selected_ changes while the
  // alert is up.
  const int profession = selected_;
  const std::string name = Txt({"ChangeProf", "prof", profession});
  alert_->SetLableString(Language::Instance ? Language::Instance->FormatAt({"ChangeProf", "Ensure"}, name) : name);
  alert_->SetShowCheckBox(false);
  alert_->SetOkFunc([this, profession] {
    ChangeProfressionCtrl::SendChangeProfessionReq(profession);
    Close();
  });
  // When the alert is already open, another press only renews its contents.
  if (!alert_->IsOpen()) alert_->Open();
}

// Each opening shows the chapter as it stands, as does every flush.
void ChangeProfressionView::ShowIndexCallBack(int /*index*/) { RefreshProgress(); }

void ChangeProfressionView::OnFlush(const XuiFlushParam& /*param*/, int /*index*/) { RefreshProgress(); }

void ChangeProfressionView::RefreshProgress() {
  const LegendRoadData* road = LegendRoadCtrl::Instance ? LegendRoadCtrl::Instance->data.get() : nullptr;
  // A missing controller, model or chapter record ends as 0 of 0: an empty bar, the text "0/0" and
  // no go button.
  const MsgLegendRoadChapter* rec = road ? road->GetChapterInfo(kTransferChapter) : nullptr;
  const int total = rec ? static_cast<int>(rec->taskList.size()) : 0;
  // Capped at the task count, so 5 completed against a list of 4 shows as 4/4 and not as more than
  // 100 percent.
  const int claimed = rec && road ? std::min(road->GetCompleteTaskNum(kTransferChapter), total) : 0;
  // 2 of 5 gives 40; the test on total keeps an empty chapter from dividing by zero.
  if (progress_) progress_->SetPercent(total > 0 ? 100.0f * static_cast<float>(claimed) / static_cast<float>(total) : 0.0f, true);
  if (auto* label = dynamic_cast<Label*>(GetWidget("lbl_task_num")))
    label->setString(std::to_string(claimed) + "/" + std::to_string(total));
  if (Node* go = GetWidget("btn_go")) go->setVisible(claimed < total);
}

void ChangeProfressionView::ReleaseCallBack() {
  for (NodeRef& list : attr_lists_) list = NodeRef();
  progress_.reset();
  // DeleteMe has to run while the alert still exists, before the pointer is reset. The next press
  // of the choose button creates a new one.
  if (alert_) alert_->DeleteMe();
  alert_.reset();
  selected_ = 0;
}
