// The artifact window's artifact tab: the list of artifacts, the chosen artifact's power, welfare
// number, animation, attributes and description, its activate button, and for the first artifact
// the online award with its countdown and award button.
#include <algorithm>

#include "base/format.h"
#include "base/log.h"
#include "config/server/artifact_tables.h"
#include "config/text/text_tables.h"
#include "game/artifact/artifact_ctrl.h"
#include "game/artifact/artifact_data.h"
#include "game/artifact/artifact_view.h"
#include "game/common/color_tables.h"
#include "game/common/common_func.h"
#include "core/core_consts.h"
#include "game/common/common_struct.h"
#include "game/common/res_path.h"
#include "game/common/role_attr_format.h"
#include "platform/host/animate_sprite.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/system_hint.h"
#include "runtime/ui/xui.h"

namespace {

Color3B SqColor(C3b c) { return Color3B{c.r, c.g, c.b}; }

// Does nothing for a null node or one that isn't a RichText. The text may carry {wordcolor;...}
// markup for parts of it; the colour passed here is the one for the whole call.
void SqRich(Node* node, const std::string& text, float size, C3b color) {
  if (auto* rich = dynamic_cast<RichText*>(node)) RichTextUtil::ParseRichText(rich, text, size, SqColor(color));
}

void SqShow(Node* node, bool shown) {
  if (node) node->setVisible(shown);
}

ArtifactData* SqModel() { return ArtifactData::Instance; }

// Attribute kinds whose values are percentages.
bool IsPercentKind(int type) { return type == 179 || type == 73; }

// The attribute rows an artifact shows: the kinds with a name in Role.BuffAttrName.
AttrShowList ShownAttrs(const ArtifactRow& row) {
  // A kind whose name text is empty is left out, and without the language tables nothing counts as
  // named, so the result is then an empty list.
  AttrList named;
  for (const AttrEntry& a : row.attr)
    if (Language::Instance && !Language::Instance->TextAt({"Role", "BuffAttrName", std::to_string(a.type)}).empty())
      named.push_back(a);
  return RoleAttrFormat::FormatRoleAttrStr(RoleAttrFormat::ToAttrListF(named));
}

}  // namespace

// ================================================================================ renders

Node* ArtifactCellRender::Widget(const std::string& name) const {
  // Uses find, so a name the layout lacks gives null instead of a new map entry; the callers cast
  // or test the result.
  auto it = node_t_list.find(name);
  return it == node_t_list.end() ? nullptr : it->second.get();
}

void ArtifactCellRender::CreateChild() {
  BaseRender::CreateChild();
  // Remembers the layout's own x, because OnFlush moves this label to kActivableX for an artifact
  // that can be activated and needs the old place to put it back.
  if (Node* desc = Widget("lbl_desc")) desc_x_ = desc->getPositionX();
  if (Node* v = GetView()) {
    const Size s = v->getContentSize();
    remind_ = NodeRef(CommonFunc::CreateRemindEffect(v, kRemindZ, s.width - kRemindInset, s.height - kRemindInset));
    if (Node* dot = remind_.get()) dot->setContentSize(Size(kRemindSize, kRemindSize));
  }
  // A render made while selected draws its highlight at once.
  if (IsSelect()) CreateSelectEffect();
}

// Called from CreateChild for a cell made while selected, and possibly before the nodes exist. The
// first test keeps it to one image per cell; the second leaves early when there is nothing to
// attach to yet, and CreateChild then makes up for it.
void ArtifactCellRender::CreateSelectEffect() {
  if (highlight_.get()) return;
  Node* v = GetView();
  if (!v || !IsCreated()) return;  // made once the nodes exist (CreateChild)
  const Size s = v->getContentSize();
  auto img = XUI::CreateImageView(s.width / 2 + kSelectShiftX, s.height / 2, ResPath::GetArtifactUIPath("artifact_select"));
  if (!img) {
    ErrorLog("BaseRender:CreateSelectEffect fail");
    return;
  }
  // The frame stands over the whole row.
  img->setContentSize(s);
  img->setAnchorPoint({0.5f, 0.5f});
  // Takes the selection state of this moment; from here on OnSelectChange keeps it current.
  img->setVisible(IsSelect());
  highlight_ = NodeRef(v->addChild(std::move(img), kSelectZ));
}

// Shows or hides the one highlight rather than making and destroying it. A change that comes
// before the image exists is not lost, since CreateSelectEffect reads IsSelect itself.
void ArtifactCellRender::OnSelectChange(bool is_select) {
  if (Node* h = highlight_.get()) h->setVisible(is_select);
}

void ArtifactCellRender::OnFlush() {
  const ArtifactRow* row = data_.AsObject<ArtifactRow>();
  const ArtifactData* m = SqModel();
  if (!row || !m) return;
  // The cell's place in the list, counted from 1, is the key for flags, activation and red dot.
  // The picture names further down use the row's own index field instead.
  const int i = GetIndex();
  if (auto* desc = dynamic_cast<Label*>(Widget("lbl_desc"))) {
    const auto& flags = m->getArtifactData();
    // count comes first because at() throws for a missing key; an artifact without a flag counts
    // as inactive.
    const bool active = flags.count(i) && flags.at(i);
    desc->setVisible(!active);
    // Both branches set text, colour and x, since a cell can pass from one state to the other
    // between flushes: green text at kActivableX when it can be activated, the red limit text at
    // the layout's x when not.
    if (m->isCanJiHuo(i)) {
      const ArtifactTable* t = ArtifactData::GetArtifactCfg();
      desc->setString(t ? t->activable : "");
      desc->setTextColor(Color4B{0x00, 0xff, 0x00, 255});
      desc->setPositionX(kActivableX);
    } else {
      desc->setString(row->limitTip);
      desc->setTextColor(Color4B{0xff, 0x00, 0x00, 255});
      desc->setPositionX(desc_x_);
    }
  }
  if (auto* icon = dynamic_cast<ImageView*>(Widget("img_icon")))
    icon->loadTexture(ResPath::GetArtifactUIPath("img_artifact_item_icon_" + std::to_string(row->index)));
  if (auto* name = dynamic_cast<ImageView*>(Widget("img_name")))
    name->loadTexture(ResPath::GetArtifactUIPath("haotianta" + std::to_string(row->index)));
  SqShow(remind_.get(), ArtifactCtrl::Instance && ArtifactCtrl::Instance->GetRemindNumByIndex(i) > 0);
}

Node* AttrCell::Widget(const std::string& name) const {
  auto it = node_t_list.find(name);
  return it == node_t_list.end() ? nullptr : it->second.get();
}

void AttrCell::OnFlush() {
  const AttrShowRow* row = data_.AsObject<AttrShowRow>();
  if (!row) return;
  SqRich(Widget("rich_artifact_attr"), FormatText("{wordcolor;ffdf3c;%s:}", row->type_str), kFontSize, COLOR3B.COLOR_FFE9B9);
  // The percent sign is part of the argument and not of the format string, so it isn't taken for a
  // conversion. Kind 73 with value "15" gives " 15%", a kind outside IsPercentKind gives " 15".
  const std::string value = " " + row->value_str + (IsPercentKind(row->type) ? "%" : "");
  SqRich(Widget("rich_attr_num"), FormatText("{wordcolor;COLOR_FFE9B9;%s}", value), kFontSize, COLOR3B.COLOR_FFE9B9);
}

// ================================================================================ artifact tab

void ArtifactView::InitShenQiView() {
  Node* page = GetWidget("layout_shenqi");
  if (!page || sq_list_) return;
  const Rect list_at = PlaceholderRect("ph_sq_list", Rect(20, 20, 260, 450));
  const std::optional<LayoutRecord> item = ListItemRecord("ph_sq_item");
  sq_list_ = ListView::Create(list_at.origin.x, list_at.origin.y, list_at.size.width, list_at.size.height,
                              ScrollDirection::Vertical, [] { return std::make_unique<ArtifactCellRender>(); },
                              item ? &*item : nullptr);
  sq_list_->SetItemsInterval(kListInterval);
  // Passes the list position on as the artifact's number. That holds because the rows below are
  // added in table order, so neither filter nor sort them here without mapping the number back.
  sq_list_->SetSelectCallBack([this](BaseRender*, int index) { OnClickSqItem(index); });
  sq_list_->AddTo(page, 10);
  std::vector<ViewValue> rows;
  if (const ArtifactTable* t = ArtifactData::GetArtifactCfg())
    for (const ArtifactRow& r : t->artifact) rows.push_back(ViewValue::Object(r));
  sq_list_->SetDataList(std::move(rows));

  // Both bars use the same digit images and differ in gravity: 0 starts at the placeholder's left
  // edge, 1 stands at its middle. The page takes the view; the returned bar is kept for SetNumber.
  auto make_number = [&](const char* ph, int gravity) {
    auto bar = std::make_unique<NumberBar>();
    bar->SetRootPath(ResPath::GetArtifactUIPath("art_shenqi"));
    bar->SetSpace(kNumberSpace);
    bar->SetGravity(gravity);
    const Rect at = PlaceholderRect(ph, Rect(0, 0, 0, 0));
    if (auto v = bar->TakeView()) {
      v->setPosition(gravity == 1 ? at.origin.x + at.size.width / 2 : at.origin.x, at.origin.y);
      page->addChild(std::move(v), 10);
    }
    return bar;
  };
  power_bar_ = make_number("ph_power", 0);
  welfare_bar_ = make_number("ph_welfare", 1);

  const Rect show_at = PlaceholderRect("ph_sq_show", Rect(400, 250, 200, 200));
  auto anim = AnimateSprite::create();
  anim->setPosition(show_at.origin.x + show_at.size.width / 2, show_at.origin.y + show_at.size.height / 2);
  // The page takes over the sprite, and show_anim_ is a reference through which OnClickSqItem
  // later changes the animation.
  show_anim_ = NodeRef(page->addChild(std::move(anim), 5));

  const Rect attr_at = PlaceholderRect("ph_attr_list", Rect(600, 200, 220, 200));
  const std::optional<LayoutRecord> attr_item = ListItemRecord("ph_attr_item");
  attr_list_ = ListView::Create(attr_at.origin.x, attr_at.origin.y, attr_at.size.width, attr_at.size.height,
                                ScrollDirection::Vertical, [] { return std::make_unique<AttrCell>(); },
                                attr_item ? &*attr_item : nullptr);
  attr_list_->SetItemsInterval(kAttrInterval);
  attr_list_->AddTo(page, 10);

  XUI::AddClickEventListener(ShenQiWidget("btn_artifact_jihuo"), [this] { OnClickJiHuo(); }, true);
  XUI::AddClickEventListener(ShenQiWidget("btn_top"), [this] { OnClickTop(); }, true);
  XUI::AddClickEventListener(ShenQiWidget("btn_down"), [this] { OnClickDown(); }, true);
  XUI::AddClickEventListener(ShenQiWidget("btn_reward_shenqi"), [this] { OnClickReward(); }, true);
  // Comes last because the artifact it selects is drawn by OnClickSqItem into the bars, sprite and
  // attribute list made above.
  UpdateShenQi();
}

// Refreshes the cells from the model and then picks an artifact afresh, so a call can move the
// selection away from the one the player was looking at.
void ArtifactView::UpdateShenQi() {
  const ArtifactData* m = SqModel();
  if (!sq_list_ || !m) return;
  for (BaseRender* item : sq_list_->GetAllItems()) item->Flush();
  // The first artifact with a dot, else the first inactive one, else the first.
  const int n = static_cast<int>(m->getArtifactData().size());
  // 0 means nothing found yet and is also what lets the loops go on. With four artifacts, no dots,
  // and 1 and 2 active, the second loop stops at 3; a dot on 4 makes the first loop choose 4
  // instead.
  int choice = 0;
  for (int i = 1; i <= n && !choice; ++i)
    if (ArtifactCtrl::Instance && ArtifactCtrl::Instance->GetRemindNumByIndex(i) > 0) choice = i;
  for (int i = 1; i <= n && !choice; ++i)
    if (m->IsKnownInactive(i)) choice = i;
  if (!choice) choice = 1;
  // n comes from the model's flags and the rows from the config table, so the choice is checked
  // against the list's own count. An empty list selects nothing.
  if (choice <= sq_list_->GetCount()) sq_list_->SelectIndex(choice);
}

// Redraws the whole right side for one artifact. The widgets are shared by all artifacts, so the
// steps set both the shown and the hidden state, and the later ones may override the earlier for
// the first artifact.
void ArtifactView::OnClickSqItem(std::optional<int> index) {
  const ArtifactData* m = SqModel();
  if (!index || !m) return;
  const int i = *index;
  const ArtifactRow* row = ArtifactData::getOneConfig(i);
  // A number without a config row leaves before cur_index changes, so the buttons go on acting for
  // the artifact that is still on screen.
  if (!row) return;
  // Set before the countdown part, because UpdateCountdown reads it to tell whether the shown
  // artifact is active.
  cur_index = i;
  const auto& flags = m->getArtifactData();
  const bool active = flags.count(i) && flags.at(i);

  // 1. The power and the artifact's own looping effect.
  if (power_bar_) power_bar_->SetNumber(m->getPower(i));
  if (auto* anim = show_anim_.as<AnimateSprite>()) {
    const AnimRes res = ResPath::GetEffectUiAnimPath(row->resId);
    anim->SetAnimation(res.path, res.name, COMMON_CONSTS::MAX_LOOPS, kShowFrameTime);
  }
  // 2. The description image; the first artifact shows no welfare number.
  if (auto* desc = dynamic_cast<ImageView*>(ShenQiWidget("img_skilldesc"))) {
    desc->loadTexture(ResPath::GetArtifactUIPath("artifact_getmoney_online" + std::to_string(row->index)));
    if (i == 1) desc->setPosition(kDescFirstX, kDescFirstY);
    else desc->setPosition(kDescOtherX, kDescOtherY);
  }
  // The percent image belongs to the welfare number, so the two are hidden together for the first
  // artifact.
  SqShow(ShenQiWidget("img_shenqi_baifenhao"), i != 1);
  if (welfare_bar_) {
    welfare_bar_->SetNumber(m->getWelfareNum(i));
    SqShow(welfare_bar_->GetView(), i != 1);
  }
  // 3. The attributes with a name.
  if (attr_list_) {
    std::vector<ViewValue> rows;
    for (AttrShowRow& r : ShownAttrs(*row)) rows.push_back(ViewValue::Object(std::move(r)));
    attr_list_->SetDataList(std::move(rows));
  }
  // 4. The activation mark, or the activate button.
  Node* mark = ShenQiWidget("img_jihun_show_2");
  Node* jihuo = ShenQiWidget("btn_artifact_jihuo");
  // Mark and button exclude each other here; for an active first artifact the award steps below
  // may hide the mark again.
  SqShow(mark, active);
  SqShow(jihuo, !active);
  // 5. The description: the first artifact counts the awards left, the others their welfare.
  const std::vector<std::string> tips =
      Language::Instance ? Language::Instance->List("Artifact", "skillTip") : std::vector<std::string>{};
  // Artifacts count from 1 and the texts from 0, so artifact 2 uses tips[1]. One without a text
  // gets an empty string.
  const std::string tip = i >= 1 && i <= static_cast<int>(tips.size()) ? tips[static_cast<size_t>(i - 1)] : "";
  // Held at zero: 5 awards against a count of 2 leaves 3, and against 6 it leaves 0, not -1.
  const int left = std::max(0, m->GetAwardCount() - m->getAwardRemindCount());
  // The text itself is the format string, filled with the awards left for the first artifact and
  // with hurtNum for the others, so a placeholder in skillTip has to suit the value of its
  // artifact.
  SqRich(ShenQiWidget("rich_fabao_jieshao"), i == 1 ? FormatText(tip, left) : FormatText(tip, row->hurtNum), kIntroFontSize,
         COLOR3B.COLOR_FFE9B9);
  // 6. The activate button glows exactly when the artifact can be activated.
  const bool can = m->isCanJiHuo(i);
  if (jihuo) {
    // Enabled state and glow share one condition, so the button never glows while it can't be
    // pressed.
    XUI::SetButtonEnabled(jihuo, !active && can);
    XUI::SetButtonEffect(jihuo, !active && can);
  }
  // 7. The countdown and the award button start hidden.
  SqShow(ShenQiWidget("text_shenqi_daojishi"), false);
  // Without this reset the first artifact's countdown would stay visible after another one is
  // chosen; the steps below turn on again what applies.
  SqShow(ShenQiWidget("rich_daojishi_num"), false);
  SqShow(ShenQiWidget("btn_reward_shenqi"), false);
  // Puts the ordinary activation picture back, as the countdown replaces it on the same node with
  // "shenqi_butt_dias".
  if (auto* img = dynamic_cast<ImageView*>(mark)) img->loadTexture(ResPath::GetArtifactUIPath("img_artifact_text_2"));
  if (i != 1) {
    // 9. Only the first artifact counts down.
    CancelCountdown();
    return;
  }
  // 8. The first artifact, while active: the award's state.
  if (!active) return;
  const ArtifactOnlineAward award = m->isCanGetOnlineAward();
  // While the award isn't ready the mark stays and takes the countdown's picture; once it is, the
  // mark gives way to the award button.
  if (!award.can_take) {
    if (auto* img = dynamic_cast<ImageView*>(mark)) img->loadTexture(ResPath::GetArtifactUIPath("shenqi_butt_dias"));
  } else {
    SqShow(mark, false);
    Node* btn = ShenQiWidget("btn_reward_shenqi");
    SqShow(btn, true);
    if (auto* b = dynamic_cast<Button*>(btn)) {
      b->setTitleText(m->getOnlineDes());
      b->setTitleFontSize(kAwardFontSize);
      b->setTitleColor(Color3B{255, 240, 181});
    }
  }
  // With no award left there is nothing to count, so this returns before a timer is started.
  if (award.none_left) {
    SqShow(mark, false);
    return;
  }
  // An id of 0 means no timer is running. Choosing the first artifact repeatedly therefore keeps
  // the one timer instead of adding another each time.
  if (!countdown_quest_) countdown_quest_ = GlobalTimerQuest::AddRunQuest([this] { UpdateCountdown(); }, kCountdownInterval);
  // Draws the remaining time at once; otherwise it would first appear after kCountdownInterval.
  UpdateCountdown();
}

// Runs on the timer and once directly from OnClickSqItem. It asks the model for the award's state
// each time, so the display moves from waiting to ready, or to none left, without a new click.
void ArtifactView::UpdateCountdown() {
  const ArtifactData* m = SqModel();
  if (!m) return;
  const ArtifactOnlineAward award = m->isCanGetOnlineAward();
  Node* btn = ShenQiWidget("btn_reward_shenqi");
  Node* mark = ShenQiWidget("img_jihun_show_2");
  if (btn) XUI::SetButtonEffect(btn, award.can_take);
  const auto& flags = m->getArtifactData();
  // cur_index is 0 while no artifact is chosen, which counts as inactive and keeps the countdown
  // hidden.
  const bool active = cur_index >= 1 && flags.count(cur_index) && flags.at(cur_index);
  if (active && !award.can_take) {
    // The last award may have been used up since the previous tick; then the mark and both
    // countdown texts go away.
    if (award.none_left) {
      SqShow(mark, false);
      SqShow(ShenQiWidget("text_shenqi_daojishi"), false);
      SqShow(ShenQiWidget("rich_daojishi_num"), false);
    } else {
      SqShow(ShenQiWidget("text_shenqi_daojishi"), true);
      Node* num = ShenQiWidget("rich_daojishi_num");
      SqShow(num, true);
      SqRich(num, FormatText("{wordcolor;COLOR_FFE9B9;%s}", award.remain), kCountdownFontSize, COLOR3B.COLOR_FFE9B9);
      if (auto* img = dynamic_cast<ImageView*>(mark)) img->loadTexture(ResPath::GetArtifactUIPath("shenqi_butt_dias"));
    }
  }
  // The award can become ready between two ticks, so the button is shown and titled here as well
  // as in OnClickSqItem.
  if (award.can_take) {
    SqShow(btn, true);
    if (auto* b = dynamic_cast<Button*>(btn)) b->setTitleText(m->getOnlineDes());
    SqShow(mark, false);
  }
}

// Setting the id to 0 matters as much as cancelling: OnClickSqItem starts a new timer only when it
// finds 0.
void ArtifactView::CancelCountdown() {
  GlobalTimerQuest::CancelQuest(countdown_quest_);
  countdown_quest_ = 0;
}

void ArtifactView::OnClickJiHuo() {
  const ArtifactData* m = SqModel();
  if (!m || cur_index < 1) return;
  // Asks the model again at the click, since the button's state dates from the last draw. If
  // activation isn't possible, a floating hint appears and no request is sent.
  if (m->isCanJiHuo(cur_index)) {
    ArtifactCtrl::SendArtifactReq(1, cur_index);
    return;
  }
  if (SystemHint::Instance && Language::Instance)
    SystemHint::Instance->FloatingTopRightText(Language::Instance->Text("Artifact", "cailiao"));
}

void ArtifactView::OnClickReward() {
  // The first argument tells the requests apart: 2 here for the award, 1 in OnClickJiHuo for
  // activation. Nothing is sent while no artifact is chosen.
  if (cur_index >= 1) ArtifactCtrl::SendArtifactReq(2, cur_index);
}

void ArtifactView::OnClickTop() {
  if (sq_list_) sq_list_->JumpToTop();
}

void ArtifactView::OnClickDown() {
  if (sq_list_) sq_list_->JumpToBottom();
}

// Stops the timer first, because its callback holds this view and would go on drawing after the
// release. cur_index returns to 0, so neither activation nor award can be requested until an
// artifact is chosen again.
void ArtifactView::ReleaseShenQiView() {
  CancelCountdown();
  sq_list_.reset();
  attr_list_.reset();
  power_bar_.reset();
  welfare_bar_.reset();
  show_anim_ = NodeRef();
  cur_index = 0;
}
