// MainuiTask: the other-task guide panes. A dungeon or a timed activity puts a left, a right and
// a bottom pane into the tracker through HUD flushes; the tracker keeps one record per slot,
// builds the pane with its render and decides which half of the tracker shows. A slot refreshed
// with the same render class keeps its pane and only hands it the new data.
#include "base/log.h"
#include "game/common/res_path.h"
#include "game/fuben/task_guide_render.h"
#include "game/mainui/mainui_multi_layout.h"
#include "game/mainui/mainui_task.h"
#include "runtime/ui/layout_record.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/xui.h"

namespace {

constexpr float kTabPressScale = 1.03f;
// The fallback for a bottom record without w or h; each of the two falls back on its own.
constexpr Size kBottomSize{245, 40};

bool IsGuideSlot(const std::string& key) {
  return key == OTHER_TASK_GUIDE::LEFT || key == OTHER_TASK_GUIDE::RIGHT || key == OTHER_TASK_GUIDE::BOTTOM;
}

}  // namespace

// Casting const away is allowed because this overload runs on a non-const object, and one lookup
// then serves both.
MainuiTask::GuideSlot* MainuiTask::Slot(const std::string& slot) {
  return const_cast<GuideSlot*>(static_cast<const MainuiTask*>(this)->Slot(slot));
}

const MainuiTask::GuideSlot* MainuiTask::Slot(const std::string& slot) const {
  if (slot == OTHER_TASK_GUIDE::LEFT) return &left_slot_;
  if (slot == OTHER_TASK_GUIDE::RIGHT) return &right_slot_;
  if (slot == OTHER_TASK_GUIDE::BOTTOM) return &bottom_slot_;
  return nullptr;
}

// The slot keeps ownership. A refresh with another render class, or without guide_name, destroys
// the pane, so callers must not store the pointer.
BaseRender* MainuiTask::GetGuideContent(const std::string& slot) const {
  const GuideSlot* s = Slot(slot);
  return s ? s->content.get() : nullptr;
}

void MainuiTask::InitOtherTaskGuide() {
  for (GuideSlot* s : {&left_slot_, &right_slot_, &bottom_slot_}) {
    // An empty table instead of nil, the same form RefreshSlot gives a cleared record.
    s->record = ViewValue::EmptyTable();
    s->content.reset();
    s->render_kind.clear();
  }
  left_tab_.reset();
  right_tab_.reset();
}

// Unlike InitOtherTaskGuide, this leaves left_tab_ and right_tab_ as they are.
void MainuiTask::DelOtherTaskGuide() {
  for (GuideSlot* s : {&left_slot_, &right_slot_, &bottom_slot_}) {
    s->content.reset();
    s->record = ViewValue::EmptyTable();
    s->render_kind.clear();
  }
}

void MainuiTask::RefreshLeftOtherView(const ViewValue& data) { RefreshSlot(OTHER_TASK_GUIDE::LEFT, data); }
void MainuiTask::RefreshRightOtherView(const ViewValue& data) { RefreshSlot(OTHER_TASK_GUIDE::RIGHT, data); }
void MainuiTask::RefreshBottomOtherView(const ViewValue& data) { RefreshSlot(OTHER_TASK_GUIDE::BOTTOM, data); }

void MainuiTask::SetOtherData(const ViewValue& data) {
  // Slots that data doesn't mention keep their pane, and keys that aren't slot names are skipped.
  // To clear a slot, its record must come without guide_name.
  for (const auto& [key, record] : data.Entries()) {
    const std::string* slot = std::get_if<std::string>(&key);
    if (slot && IsGuideSlot(*slot)) RefreshSlot(*slot, record);
  }
}

// A nil record has no guide_name, which sends RefreshSlot down its clearing path.
void MainuiTask::ClearOtherData() {
  RefreshSlot(OTHER_TASK_GUIDE::LEFT, ViewValue());
  RefreshSlot(OTHER_TASK_GUIDE::RIGHT, ViewValue());
  RefreshSlot(OTHER_TASK_GUIDE::BOTTOM, ViewValue());
}

// "task" and "team" stand for a half without a guide, and SetShowContent compares against them. A
// guide_name that isn't a string gives "null", which still counts as a guide there.
std::string MainuiTask::GetTaskGuideName(const std::string& slot) const {
  if (slot.empty()) return {};
  const GuideSlot* s = Slot(slot);
  if (s && s->record.Has("guide_name")) {
    const ViewValue& name = s->record["guide_name"];
    return name.IsString() ? name.AsString() : std::string("null");
  }
  if (slot == OTHER_TASK_GUIDE::LEFT) return "task";
  if (slot == OTHER_TASK_GUIDE::RIGHT) return "team";
  return "null";
}

void MainuiTask::RefreshSlot(const std::string& slot, const ViewValue& data) {
  GuideSlot* s = Slot(slot);
  Layout* text = panel_ ? panel_->TextLayout() : nullptr;
  Layout* tex = panel_ ? panel_->TextureLayout() : nullptr;
  // Without a panel the data is dropped before it is stored, so it isn't kept for later.
  if (!s || !text || !tex) return;
  s->record = data.IsNil() ? ViewValue::EmptyTable() : data;
  const ViewValue& r = s->record;
  const bool bottom = slot == OTHER_TASK_GUIDE::BOTTOM;
  const bool left = slot == OTHER_TASK_GUIDE::LEFT;
  // For the bottom slot this refers to right_tab_, so the uses of tab below stand behind a !bottom
  // test.
  NodeRef& tab = left ? left_tab_ : right_tab_;

  if (!r.Has("guide_name")) {
    s->content.reset();
    s->render_kind.clear();
    if (!bottom) {
      if (Node* t = tab.get()) t->setVisible(false);
      if (left)
        if (Node* t = task_tab_.get()) t->setVisible(true);
      // showing_type is unchanged, but the left slot's name is "task" again once its guide is
      // gone, so SetShowContent now leads to OnClickTask.
      SetShowContent(showing_type);
    }
    return;
  }

  if (!bottom) {
    const std::string& path = r["btn_path"].AsString();
    // The tab button is made once and reused. Later records only swap its picture, and an empty
    // btn_path keeps the current one.
    if (!tab.get()) {
      auto img = XUI::CreateImageView(0, 0, ResPath::GetMainui(path.empty() ? "btn_027_select" : path), true);
      img->setAnchorPoint({0, 0});
      img->setPressedActionEnabled(true, kTabPressScale);
      tab = tex->addChild(std::move(img), 1);
      XUI::AddClickEventListener(tab.get(), [this, left] { left ? OnClickLeft() : OnClickRight(); });
    } else if (auto* img = tab.as<ImageView>()) {
      if (!path.empty()) img->loadTexture(ResPath::GetMainui(path));
    }
    tab->setVisible(true);
    // The left guide's tab takes the place of the task tab; the clearing path above shows the task
    // tab again.
    if (left)
      if (Node* t = task_tab_.get()) t->setVisible(false);
  }

  const std::string def = bottom ? "TaskBottomRender" : "BaseTaskGuideRender";
  std::string kind = def;
  if (r.Has("render")) {
    const ViewValue& rv = r["render"];
    // The 1 by 1 pane built here is thrown away; it only tells whether Make knows the name. The
    // real pane below is then built from an accepted name or from the default.
    if (rv.IsString() && BaseTaskGuideRender::Make(rv.AsString(), Size(1, 1))) {
      kind = rv.AsString();
    } else {
      ErrorLog("[MainuiTask] guide slot ", slot, ": render ", rv.IsString() ? rv.AsString() : std::string("(not a name)"),
               " is not a pane render; ", def, " used");
    }
  }
  // render_kind holds the class actually built, so an unknown name that fell back to the default
  // doesn't rebuild the pane on each refresh.
  if (!s->content || s->render_kind != kind) {
    s->content.reset();
    Size size = BaseTaskGuideRender::kDefaultSize;
    if (bottom) size = Size(static_cast<float>(r["w"].AsNumber(kBottomSize.width)), static_cast<float>(r["h"].AsNumber(kBottomSize.height)));
    auto pane = BaseTaskGuideRender::Make(kind, size);
    pane->SetIndex(slot);
    if (const LayoutRecord* cfg = r["ui_config"].AsObject<LayoutRecord>()) pane->SetUiConfig(*cfg);
    pane->AddTo(text, 3);
    if (Layout* v = pane->GetView()) {
      v->setAnchorPoint(bottom ? Vec2(0, 1) : Vec2(0, 0));
      v->setPosition(0, 0);
      // A new pane waits for its half to be chosen.
      if (!bottom) v->setVisible(false);
    }
    s->content = std::move(pane);
    s->render_kind = kind;
  }
  s->content->SetData(r["render_data"]);
  // This has to follow the assignment to content, because OnClickLeft and OnClickRight show the
  // pane through its slot.
  if (!bottom) SetShowContent(showing_type);
}

void MainuiTask::SetShowContent(int show_type) {
  if (show_type == LEFT) {
    if (GetTaskGuideName(OTHER_TASK_GUIDE::LEFT) == "task")
      OnClickTask();
    else
      OnClickLeft();
  } else if (show_type == RIGHT) {
    // With no guide on the right, the name is "team" and nothing is switched.
    if (GetTaskGuideName(OTHER_TASK_GUIDE::RIGHT) != "team") OnClickRight();
  }
}

void MainuiTask::OnClickLeft() {
  showing_type = LEFT;
  SetTaskListVisible(false);
  SetTeamListVisible(false);
  if (left_slot_.content) left_slot_.content->SetVisible(true);
  if (right_slot_.content) right_slot_.content->SetVisible(false);
  // The size is taken from the visible pane, so this must come after the visibility changes above.
  OnFlushViewSize();
  CheckTaskListEffectVisible();
}

void MainuiTask::OnClickRight() {
  showing_type = RIGHT;
  SetTaskListVisible(false);
  SetTeamListVisible(false);
  if (right_slot_.content) right_slot_.content->SetVisible(true);
  if (left_slot_.content) left_slot_.content->SetVisible(false);
  OnFlushViewSize();
  CheckTaskListEffectVisible();
}

// Both panes get the same visibility and showing_type stays as it was, so a later
// SetShowContent(showing_type) can pick the half again.
void MainuiTask::SetOtherViewVis(bool is_visible) {
  if (left_slot_.content) left_slot_.content->SetVisible(is_visible);
  if (right_slot_.content) right_slot_.content->SetVisible(is_visible);
  OnFlushViewSize();
  CheckTaskListEffectVisible();
}

// The panel takes the size of the pane it shows, or its own when it shows a list; its top-left
// corner stays, so the pane hangs from the tracker's top.
void MainuiTask::OnFlushViewSize() {
  if (!panel_) return;
  Size size = kSize;
  // If both panes are visible, the right one is read last and its size wins. If neither is, kSize
  // stands.
  for (const GuideSlot* s : {&left_slot_, &right_slot_}) {
    Layout* v = s->content ? s->content->GetView() : nullptr;
    if (v && v->isVisible()) size = s->content->GetContentSize();
  }
  panel_->setContentSize(size);
  // Y grows upwards, so the height is the panel's top edge, and the arrow moves with it.
  if (Node* a = arrow_left_.get()) a->setPositionY(size.height);
}
