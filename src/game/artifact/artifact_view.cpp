// The artifact window's frame: settings, the outer tab strip, red dots, flush routing and release.
#include "game/artifact/artifact_view.h"

#include "base/log.h"
#include "config/text/text_tables.h"
#include "game/artifact/artifact_ctrl.h"
#include "game/artifact/artifact_data.h"
#include "game/common/res_path.h"
#include "game/common/tab_titles.h"
#include "runtime/event_types.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/tabbar_two.h"
#include "runtime/view/view_manager.h"

namespace {
const int kSanGuoTab = TabIndex::Of("artifact_san_guo_view");
}  // namespace

ArtifactView::ArtifactView() : XuiBaseView(ViewName::ArtifactView) {
  SetModal(true);
  is_any_click_close = true;
  texture_path_list = {"res/xui/artifact.png", "res/xui/title.png", "res/xui/artifactUI.png"};
  config_tab = {{"common_new_ui_cfg", 1, {0}},
                {kLayout, 1, {TabIndex::artifact_view}},
                {kLayout, 2, {kSanGuoTab}},
                {"common_new_ui_cfg", 2, {0}}};
  titlePath = ResPath::GetArtifactUIPath("artifact_shenqi_title");
  def_index = TabIndex::artifact_view;
  // The artifact count arrives for the window's whole life, shown or not; the dots are drawn from it.
  if (GlobalEventSystem::Instance)
    remind_event_ = ScopedEvent(GlobalEventSystem::Bind(
        OtherEventType::REMIND_CAHANGE, [this](const std::string& name, int num) { OnRemindChange(name, num); }));
}

ArtifactView::~ArtifactView() {
  // The event goes first because its callback captures this and flushes the window.
  remind_event_ = ScopedEvent();
  CancelCountdown();
  DeleteMe();
}

void ArtifactView::LoadCallBack(int index, int loaded_times) {
  // The strip and the dot event are shared by the tabs and set up on the first load only, while
  // the tab's own widgets are made for whichever index has loaded.
  if (loaded_times <= 1) {
    CreateTabbar();
    if (GlobalEventSystem::Instance)
      change_remind_ = ScopedEvent(GlobalEventSystem::Bind(
          OtherEventType::REMIND_CAHANGE, [this](const std::string& name, int) { ChangeRemind(name); }));
    FlushTabRemind();
  }
  if (index == TabIndex::artifact_view) InitShenQiView();
  else if (index == kSanGuoTab) InitSanGuoView();
}

void ArtifactView::ShowIndexCallBack(int index) {
  FlushTabRemind();
  Flush(index);
  // Brings the strip in line with the tab shown, which need not have been chosen by a click on the
  // strip.
  if (tabbar_) tabbar_->ChangeToIndex(index);
}

void ArtifactView::OnFlush(const XuiFlushParam& param_t, int index) {
  // One flush can carry several keys, so they are tested one by one and not as alternatives. On
  // the treasure tab, "remind" together with "sg_fabao" redraws the dots first and then the list
  // and the content.
  if (param_t.count("remind")) {
    FlushTabRemind();
    if (index == kSanGuoTab) {
      UpdateSanGuoItemRemind();
      UpdateSanGuoTabbarRemind();
    }
  }
  if (index == TabIndex::artifact_view && (param_t.count("shenqi") || param_t.count("all"))) UpdateShenQi();
  if (index == kSanGuoTab && (param_t.count("sg_fabao") || param_t.count("all"))) {
    UpdateItemList();
    ShowSanGuoContent();
  }
  // Handled after the artifact update, so when both keys arrive the row is checked against the
  // updated list. Rows count from 1, and one outside the list leaves the selection as it was.
  if (auto it = param_t.find("select_index"); it != param_t.end() && index == TabIndex::artifact_view) {
    const ViewValue& v = it->second["selectIndex"];
    if (!v.IsNumber()) {
      Log("ArtifactView:OnFlush select_index without selectIndex");
    } else if (sq_list_) {
      const int row = static_cast<int>(v.AsInt());
      if (row >= 1 && row <= sq_list_->GetCount()) sq_list_->SelectIndex(row);
    }
  }
}

void ArtifactView::ReleaseCallBack() {
  tabbar_.reset();
  // Only the event bound on the first load ends here. remind_event_ and remind_temp stay, so
  // counts that arrive while the window is released are still there when the strip is made again.
  change_remind_ = ScopedEvent();
  ReleaseShenQiView();
  ReleaseSanGuoView();
  if (ViewManager::Instance) ViewManager::Instance->UnRegsiterTabFunUi(ViewName::ArtifactView);
}

void ArtifactView::CreateTabbar() {
  Node* root = GetRootNode();
  // A second call keeps the strip that exists, and without a root node there is nothing to attach
  // one to.
  if (tabbar_ || !root) return;
  const size_t count = Language::Instance ? Language::Instance->Count("Artifact", "TabbarGroup") : 0;
  NumberedTabs strip = NumberedTabTitles("shenqi_tab", count);
  tabbar_ = std::make_unique<TabbarTwo>();
  tabbar_->Create(root, kTabbarX, kTabbarY, [this](int index) { SelectTabCallback(index); },
                  {ResPath::GetTabbarBtn("btn_001")}, strip.titles, true);
  tabbar_->SetTabIndexes(std::move(strip.tabs));
  tabbar_->SetSpaceInterval(kTabbarSpace);
  // A show index of 0 or less names no tab, so the strip then starts on the default one.
  tabbar_->ChangeToIndex(GetShowIndex() > 0 ? GetShowIndex() : def_index);
  if (ViewManager::Instance) ViewManager::Instance->RegsiterTabFunUi(ViewName::ArtifactView, tabbar_.get());
}

void ArtifactView::SelectTabCallback(int index) {
  // A selection reported while the window is not open is dropped.
  if (IsOpen()) ChangeToIndex(index);
}

void ArtifactView::OnRemindChange(const std::string& remind_name, int num) {
  if (remind_name != RemindName::Artifact) return;
  // The count is stored before the flush, because the "remind" branch of OnFlush draws the dots
  // from remind_temp. If there is no strip yet, the count waits there until LoadCallBack draws the
  // dots.
  remind_temp[TabIndex::artifact_view] = num;
  Flush(0, "remind");
}

void ArtifactView::ChangeRemind(const std::string& remind_name) {
  // Redraws the list rows, whose dots are separate from the tab's dot set through OnRemindChange.
  // The list is missing until the artifact tab has loaded.
  if (remind_name != RemindName::Artifact || !sq_list_) return;
  for (BaseRender* item : sq_list_->GetAllItems()) item->Flush();
}

void ArtifactView::FlushTabRemind() {
  if (!tabbar_) return;
  const std::string dot = ResPath::GetFCommon("remind_bg_1");
  // The dot shows that there is something to do, not how much: counts of 1 and 3 look the same,
  // and 0 turns it off.
  for (const auto& [tab, count] : remind_temp) tabbar_->SetRemindByIndex(tab, count > 0, dot);
  // The treasure tab's dot is the treasures' bit sets as the last count left them.
  const ArtifactData* m = ArtifactData::Instance;
  // Without a model the dot is turned off, not left as it was.
  tabbar_->SetRemindByIndex(kSanGuoTab, m && m->GetSanGuoHasRemind(), dot);
}

Node* ArtifactView::ShenQiWidget(const std::string& name) const { return GetWidget("layout_shenqi." + name); }
