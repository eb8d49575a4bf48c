// The tournament window's frame: settings and layout rows, the tab strip with its red dot, the
// openings, the flush dispatch and release.
#include "game/martial_convention/martial_convention_view.h"

#include "config/text/text_tables.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/cross_king_battle/cross_king_battle_ctrl.h"
#include "game/martial_convention/martial_convention_ctrl.h"
#include "runtime/event_types.h"
#include "runtime/ui/tabbar.h"
#include "runtime/view/view_manager.h"

namespace {

// The stand-in size of a tab (its art is missing): two of them fit beside the title.
constexpr Size kMartialToggleSize{118, 44};

}  // namespace

MartialConventionView::MartialConventionView() : XuiBaseView(ViewName::MartialConventionView) {
  is_modal = true;
  is_any_click_close = true;
  def_index = TabIndex::martial_convention_sys;
  texture_path_list = {"res/xui/martial_convention.png", "res/xui/cross_king_battle.png"};
  config_tab = {{kLayout, 2, {0}},
                {kLayout, 1, {TabIndex::martial_convention_sys}},
                {kShopLayout, 1, {TabIndex::martial_convention_shop}}};
  // The count arrives for the window's whole life, shown or not; the dot is drawn from it.
  if (GlobalEventSystem::Instance)
    remind_event_ = ScopedEvent(GlobalEventSystem::Bind(
        OtherEventType::REMIND_CAHANGE, [this](const std::string& name, int num) { OnRemindChange(name, num); }));
}

MartialConventionView::~MartialConventionView() {
  // Unbound before the teardown, so no count can reach a window that is being taken apart.
  remind_event_ = ScopedEvent();
  DeleteMe();
}

void MartialConventionView::OpenCallBack() {
  CrossKingBattleCtrl::SendCrossKingBattleReq(CrossKingBattleReqType::REQ_CROSS_ELIMINATE_INFO);
}

void MartialConventionView::LoadCallBack(int index, int loaded_times) {
  if (loaded_times <= 1) {
    CreateTabbar();
    // Counts that came before the strip existed are already in remind_temp_; this draws their dots
    // on the new strip.
    FlushTabRemind();
  }
  if (index == TabIndex::martial_convention_sys) InitBracketView();
  if (index == TabIndex::martial_convention_shop) InitShopView();
}

void MartialConventionView::ShowIndexCallBack(int index) {
  if (tabbar_) tabbar_->ChangeToIndex(index);
  FlushTabRemind();
  Flush(index, "all");
}

// A tab's content is refreshed only when "all" comes with that tab's index. "remind" is tested
// without the index, because OnRemindChange flushes with index 0 whichever tab is shown.
void MartialConventionView::OnFlush(const XuiFlushParam& param_t, int index) {
  if (param_t.count("all") && index == TabIndex::martial_convention_sys) FlushBracketView();
  if (param_t.count("all") && index == TabIndex::martial_convention_shop) FlushShopView();
  if (param_t.count("remind")) FlushTabRemind();
}

void MartialConventionView::ReleaseCallBack() {
  // Set first, so a chain tick from here on returns without drawing. The next FlushBracketView on
  // a built bracket clears it again.
  stop_anim_ = true;
  // This plain pointer refers to the object tabbar_ owns, so it is cleared before that object is
  // destroyed.
  tabbar = nullptr;
  tabbar_.reset();
  ReleaseBracketView();
  ReleaseShopView();
}

void MartialConventionView::CreateTabbar() {
  Node* root = GetRootNode();
  if (tabbar_ || !root) return;
  // Without the language tables the count is 0, so the loop never reaches the Language::Instance
  // dereference.
  const size_t count = Language::Instance ? Language::Instance->Count("MartialConvention", "TabbarGroup") : 0;
  std::vector<std::string> backgrounds;
  std::vector<std::pair<std::string, std::string>> images;
  std::vector<std::string> names;
  // Counted from 1 to match both the picture names and the text keys: k = 1 gives tab_1_normal,
  // tab_1_select and the first TabbarGroup entry. The three lists grow together, so one position
  // describes one tab in all of them.
  for (size_t k = 1; k <= count; ++k) {
    const std::string n = "tab_" + std::to_string(k);
    images.emplace_back(ResPath::GetMartialConvention(n + "_normal"), ResPath::GetMartialConvention(n + "_select"));
    backgrounds.push_back(ResPath::GetTabbarBtn("btn_001"));
    names.push_back(Language::Instance->TextAt({"MartialConvention", "TabbarGroup", static_cast<int64_t>(k)}));
  }
  tabbar_ = std::make_unique<Tabbar>();
  tabbar_->SetStandInToggleSize(kMartialToggleSize);
  tabbar_->CreateWithPathList(root, kTabbarX, kTabbarY, [this](int index) {
    if (IsOpen()) ChangeToIndex(index);
  }, backgrounds, false, images, names);
  tabbar_->SetSpaceInterval(kTabSpace);
  tabbar_->ChangeToIndex(GetShowIndex());
  tabbar = tabbar_.get();
}

void MartialConventionView::OnRemindChange(const std::string& remind_name, int num) {
  if (remind_name != RemindName::MartialConventionSys) return;
  // Stored before the flush, and kept even while no strip exists, so a count is not lost when the
  // window is hidden or released.
  remind_temp_[TabIndex::martial_convention_sys] = num;
  Flush(0, "remind");
}

void MartialConventionView::FlushTabRemind() {
  if (!tabbar_) return;
  const std::string dot = ResPath::GetFCommon("remind_bg_1");
  // Only tabs that have received a count are touched. A count of 0 passes false, which takes the
  // dot away again, so a tab's entry stays in the map after its reminder ends.
  for (const auto& [tab, count] : remind_temp_) tabbar_->SetRemindByIndex(tab, count > 0, dot);
}
