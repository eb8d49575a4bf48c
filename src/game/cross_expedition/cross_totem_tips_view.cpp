/*
 * Shows the totem hold strip from the expedition model's state. The first load builds the bar,
 * starts a one-second timer and asks the controller for a range check; after that, flushes drive
 * the bar part while the timer alone drives the notice. The two parts are shown and hidden
 * independently of each other. Releasing the view drops the timer, the bar and the remembered
 * visibility, so the next first load starts anew.
 */
#include "game/cross_expedition/cross_totem_tips_view.h"

#include "config/text/text_tables.h"
#include "game/cross_expedition/cross_expedition_ctrl.h"
#include "platform/scene/director.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/models/role_data.h"
#include "runtime/ui/progress_bar2.h"
#include "runtime/ui/rich_text_util.h"

namespace {

constexpr const char* kLayout = "cross_kill_boss_ui_cfg";
constexpr Size kDesign{1136, 640};
constexpr float kFont = 18;

CrossExpeditionData* Model() { return CrossExpeditionCtrl::Instance ? CrossExpeditionCtrl::Instance->data.get() : nullptr; }

}  // namespace

CrossTotemTipsView::CrossTotemTipsView() : XuiBaseView("") {
  config_tab = {{kLayout, 3, {0}}};
  zorder = -2;
  can_penetrate = true;
}

CrossTotemTipsView::~CrossTotemTipsView() { DeleteMe(); }

void CrossTotemTipsView::LoadCallBack(int /*index*/, int loaded_times) {
  // The setup must run once per layout: the position below is shifted relative to where the root
  // stands, so a second pass would shift it again.
  if (loaded_times != 1) return;
  // The layout stands in the design's space: a wider or taller screen moves it by half the
  // difference.
  if (Node* root = GetRootNode(); root && Director::Instance) {
    const Size screen = Director::Instance->GetWinSize();
    // On a 1280 by 720 screen the root moves 72 to the right and 40 down: half of 144 and half of
    // 80.
    root->setPosition(root->getPositionX() + (screen.width - kDesign.width) / 2,
                      root->getPositionY() - (screen.height - kDesign.height) / 2);
  }
  bar_ = std::make_unique<ProgressBar2>();
  // The bar gets its widget and its duration before FlushLoadBar sets the first percentage on it.
  bar_->SetView(dynamic_cast<LoadingBar*>(GetWidget("prog_totem_hold")));
  bar_->SetTotalTime(kHoldBarSeconds);
  FlushLoadBar();
  timer_ = ScopedQuest(GlobalTimerQuest::AddRunQuest([this] { OnSecond(); }, 1));
  // Whether the role already stands at a totem when the strip comes.
  if (CrossExpeditionCtrl::Instance) CrossExpeditionCtrl::Instance->CheckTotemRange(true);
  // Both parts start hidden. A "loadbar_visible" flush brings up the bar, and OnSecond brings up
  // the notice once there is text for it.
  for (const char* part : {"layout_totem_bar", "layout_totem_notice"})
    if (Node* n = GetWidget(part)) n->setVisible(false);
}

void CrossTotemTipsView::OnSecond() {
  const CrossExpeditionData* m = Model();
  Node* notice = GetWidget("layout_totem_notice");
  if (!m || !notice) return;
  // An end stamp of 0 means there is nothing to count down to, so a notice left from before is
  // taken away.
  if (m->GetCrossTotemEndStamp() == 0) {
    notice->setVisible(false);
    return;
  }
  const std::optional<std::string> text = m->GetTotemCountDownStr();
  if (auto* rich = dynamic_cast<RichText*>(GetWidget("rich_totem_notice")); rich && text) RichTextUtil::ParseRichText(rich, *text, kFont);
  // An absent text and an empty one both hide the notice, so no blank strip stays on screen.
  notice->setVisible(text.has_value() && !text->empty());
}

void CrossTotemTipsView::OnFlush(const XuiFlushParam& param_t, int /*index*/) {
  // The key counts only with a "vis" entry; without one the bar's visibility stays as it was. It
  // is handled before "flush_loadbar", so when both come in one flush the bar is first set to 0
  // and then moves to the current hold.
  if (auto it = param_t.find("loadbar_visible"); it != param_t.end() && it->second.Has("vis")) {
    const bool vis = it->second["vis"].AsBool();
    if (Node* part = GetWidget("layout_totem_bar")) part->setVisible(vis);
    // Shown anew, the bar starts from nothing; the same answer again leaves it running.
    if (vis && loadbar_visible_ != vis && bar_) bar_->SetPercent(0, false);
    // Stored after the comparison above. Before any value has come the optional is empty and
    // differs from true, so the first showing also starts from 0.
    loadbar_visible_ = vis;
  }
  if (param_t.count("flush_loadbar")) FlushLoadBar();
}

void CrossTotemTipsView::FlushLoadBar() {
  const CrossExpeditionData* m = Model();
  if (!m || !bar_) return;
  const std::optional<int> attacker = m->GetCurTotemAttacker();
  // With no attacker known, or attacker 0, the last text and percentage stay as they are.
  if (!attacker || *attacker == 0) return;
  const Language* lang = Language::Instance;
  if (!lang) return;
  // An owner above 0 is formatted into entry 2 of the owner texts; otherwise entry 1 is used,
  // which takes no number.
  const int owner = m->GetCurTotemOwner();
  const std::string owner_text = owner > 0 ? lang->FormatAt({"CrossExpedition", "TotemOnwer", int64_t{2}}, owner)
                                           : lang->TextAt({"CrossExpedition", "TotemOnwer", int64_t{1}});
  const int64_t own = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_SHOW_SERVER_ID) : 0;
  const int64_t line = *attacker == own ? 1 : 2;
  if (auto* rich = dynamic_cast<RichText*>(GetWidget("rich_totem_attack")))
    RichTextUtil::ParseRichText(rich, lang->FormatAt({"CrossExpedition", "Attack", line}, owner_text), kFont);
  // The second argument of SetPercent asks for a running move. From 40 to 60 it is true and the
  // bar runs; from 60 to 10 it is false and the bar jumps.
  const float percent = static_cast<float>(m->GetHoldTotemPercent());
  // A hold that fell (another server took over) shows at once; a rise runs.
  bar_->SetPercent(percent, percent >= bar_->GetCurPercent());
}

void CrossTotemTipsView::ReleaseCallBack() {
  timer_.Reset();
  bar_.reset();
  // Forgotten together with the bar, so that after a reload the first showing counts as new again.
  loadbar_visible_.reset();
}
