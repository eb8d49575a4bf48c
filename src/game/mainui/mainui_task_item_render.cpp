/*
 * Draws one row of the task tracker and keeps it in step with its task. OnFlush compares the
 * task's id, state and progress with what was drawn last; on a change it rewrites the title and
 * state, lets ParseDesc build the description, and has HandleTaskContent size and place the nodes.
 * An unchanged task normally gets just that last step. The description and its progress suffix are
 * also remembered in fields, from which OnShowFinishTaskEffect feeds the panel's animation. A
 * click passes the live task on to OnClickTask.
 */
#include "game/mainui/mainui_task_item_render.h"

#include <algorithm>

#include "base/log.h"
#include "config/core/config_global.h"
#include "config/text/text_tables.h"
#include "game/achieve/achieve_ctrl.h"
#include "game/bag/item_data.h"
#include "game/common/color_tables.h"
#include "game/common/res_path.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_view.h"
#include "game/sw_task/sw_task_data.h"
#include "runtime/ui/tip_widgets.h"
#include "platform/scene/actions.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "runtime/event_types.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/xui.h"

namespace {

Color3B Col(C3b c) { return Color3B{c.r, c.g, c.b}; }

std::string TaskText(std::initializer_list<TextKey> path) {
  return Language::Instance ? Language::Instance->TextAt(path) : std::string();
}

MainuiTask* Panel() {
  MainuiView* v = MainuiCtrl::Instance ? MainuiCtrl::Instance->GetView() : nullptr;
  return v ? v->GetTask() : nullptr;
}

// A true result also proves that SwTaskData::Instance exists; OnFlush and ParseDesc rely on this
// and use the instance without testing it.
bool IsSwTask(int task_id) { return SwTaskData::Instance && SwTaskData::Instance->IsSwTask(task_id); }

// Id 0 means no item; it gives an empty name, just as an id without a config record does.
std::string ItemConfigName(int item_id) {
  if (item_id == 0 || !ItemData::Instance) return {};
  const ItemConfigRecord* cfg = ItemData::Instance->GetItemConfig(item_id);
  return cfg ? cfg->name : std::string();
}

// The row's node sizes.
constexpr float kTitleRight = 50;   // the title is this much narrower than the row
constexpr float kStateWidth = 80;
constexpr float kTitleSpacing = -4;
constexpr float kDescSpacing = 4;
constexpr float kTitleGap = 9;       // below the title
constexpr float kHalfBase = 29.5f;   // half the base height
constexpr float kHintLine = 15;
constexpr float kCompletePadW = 14, kCompletePadH = 10;

}  // namespace

MainuiTaskItemReander::MainuiTaskItemReander() { SetContentSize(kRowSize); }

MainuiTaskItemReander::~MainuiTaskItemReander() {
  // The tip opens on the root's effect layout, outside this row's own view, so it has to be closed
  // explicitly.
  if (tip_) tip_->Close();
  ClearMarks();
}

// The pointer is borrowed from the row's data, and changes made through it reach the task itself.
// It is null when the data holds no TaskPtr or an empty one.
TaskVo* MainuiTaskItemReander::GetTask() const {
  const TaskPtr* p = data_.AsObject<TaskPtr>();
  return p && *p ? p->get() : nullptr;
}

RichText* MainuiTaskItemReander::title() const { return title_.as<RichText>(); }
Label* MainuiTaskItemReander::state_label() const { return state_.as<Label>(); }
RichText* MainuiTaskItemReander::desc() const { return desc_.as<RichText>(); }
RichText* MainuiTaskItemReander::hint() const { return hint_.as<RichText>(); }
RichText* MainuiTaskItemReander::long_desc() const { return long_desc_.as<RichText>(); }

void MainuiTaskItemReander::CreateChild() {
  BaseRender::CreateChild();
  Layout* v = GetView();
  if (!v) return;
  const Size s = kRowSize;
  auto bg = XUI::CreateImageViewScale9(0, 0, s.width, s.height, ResPath::GetMainui("img_0026"));
  bg->setAnchorPoint({0, 0});
  bg_ = v->addChild(std::move(bg), 0);
  // The title, state, hint and long description are anchored at their top, so HandleTaskContent
  // can hang them from the row's changing height. The description is anchored at its bottom and
  // grows upwards from y 2.
  auto title = XUI::CreateRichText(4, s.height, s.width - kTitleRight, 0);
  title->setAnchorPoint({0, 1});
  title->setVerticalSpace(kTitleSpacing);
  title_ = v->addChild(std::move(title), 1);
  auto state = XUI::CreateText(s.width - kStateWidth, s.height, kStateWidth, 20, TextHAlign::Right, "", 15);
  state->setAnchorPoint({0, 1});
  state_ = v->addChild(std::move(state), 1);
  auto long_desc = XUI::CreateRichText(4, 0, s.width - 8, 0);
  long_desc->setAnchorPoint({0, 1});
  long_desc->setVisible(false);
  long_desc_ = v->addChild(std::move(long_desc), 1);
  auto hint = XUI::CreateRichText(4, 0, s.width - 8, 0);
  hint->setAnchorPoint({0, 1});
  hint->setVisible(false);
  hint_ = v->addChild(std::move(hint), 1);
  auto desc = XUI::CreateRichText(4, 2, s.width - 8, 0);
  desc->setAnchorPoint({0, 0});
  desc->setVerticalSpace(kDescSpacing);
  desc_ = v->addChild(std::move(desc), 1);
  // The handler captures this, so the binding is held in a member of the row and not left on its
  // own.
  show_event_ = ScopedEvent(GlobalEventSystem::Bind(MainUIEventType::SHOW_MAINUI_TASK,
                                                    [this](bool is_visible) { ShowMainuiTaskView(is_visible); }));
}

std::string MainuiTaskItemReander::TitleText() const {
  const TaskVo* t = GetTask();
  if (!t || !Language::Instance) return {};
  std::string fmt = TaskText({"Task", "TpyeImgList", t->task_type});
  // A task type without a title format of its own borrows the one for Day tasks.
  if (fmt.empty()) fmt = TaskText({"Task", "TpyeImgList", TaskType::Day});
  return FormatText(fmt, t->title);
}

void MainuiTaskItemReander::OnFlush() {
  TaskVo* t = GetTask();
  if (!t) return;
  int64_t value = t->target ? t->target->cur_value : 0;
  // A task mapped to an achievement event shows that event's count: a new count redraws it.
  if (auto it = Config.TaskToEventCfg.find(t->task_id); it != Config.TaskToEventCfg.end() && AchieveCtrl::Instance && AchieveCtrl::Instance->data)
    value = AchieveCtrl::Instance->data->GetEventCount(it->second.eventId).counts;
  // These tasks take their texts from SwTaskData, which the three compared values don't cover, so
  // they are redrawn on each flush.
  const bool sw = IsSwTask(t->task_id);
  if (!sw && t->task_id != kFullRedrawTask && t->task_id == last_id_ && t->task_state == last_state_ &&
      value == last_value_) {
    // Nothing it shows changed; the panel's mode may have.
    HandleTaskContent();
    return;
  }
  last_id_ = t->task_id;
  last_state_ = t->task_state;
  last_value_ = value;
  RichTextUtil::ParseRichText(title(), TitleText(), kTitleFont, kWhite3B);

  if (Label* label = state_label()) {
    // Stays empty unless a case below names its own colour; the task's state then decides.
    std::optional<Color3B> color;
    std::string text;
    if (t->task_id == kGreyStateTask) {
      // This task shows the text of state 0 whatever state it is in.
      text = TaskText({"Task", "State", 0});
      color = Col(COLOR3B.COLOR_D9D9D9);
    } else if (sw) {
      const auto& s = SwTaskData::Instance->GetCurSwTaskStateStr();
      text = s.text;
      color = s.color;
    } else {
      text = TaskText({"Task", "State", t->task_state});
    }
    if (!color) {
      color = t->task_state == TaskState::Complete ? Col(COLOR3B.COLOR_40E119)
              : t->task_state == 1                 ? Col(COLOR3B.COLOR_FF0000)
                                                   : Col(COLOR3B.COLOR_D9D9D9);
    }
    // A state text "Done" appears as "(Done)".
    label->setString(FormatText("(%s)", text));
    label->setTextColor(Color4B{color->r, color->g, color->b, 255});
    // ParseDesc hides this label for an ActorLevel target. A row that moves on to another task
    // needs it visible again, and this must happen before ParseDesc runs.
    label->setVisible(true);
  }
  // ParseDesc starts by hiding the complete highlight; HandleTaskContent has to follow, as it
  // shows the highlight again for a complete task and fits it to the row.
  ParseDesc();
  HandleTaskContent();

  // The accept highlight.
  const int target_type = t->target ? t->target->target_type : 0;
  // The highlight is for state 1 of task types 0 and 3. Type 3 qualifies just for
  // kAcceptEffectDayTask, and an ActorLevel target rules it out in either case.
  const bool hide = t->task_state != 1 || (t->task_type != 0 && t->task_type != 3) ||
                    (t->task_type == 3 && t->task_id != kAcceptEffectDayTask) || target_type == TaskTarget::ActorLevel;
  if (hide) {
    if (Node* e = accept_effect_.get()) e->setVisible(false);
  } else if (t->task_state == TaskState::Accept && t->is_show_accept_effect) {
    Layout* v = GetView();
    if (!accept_effect_.get() && v) {
      const Size s = GetContentSize();
      auto eff = XUI::CreateImageViewScale9(s.width / 2, s.height / 2, s.width, s.height, ResPath::GetCommon("img9_109"));
      accept_effect_ = v->addChild(std::move(eff), 100);
    }
    if (Node* e = accept_effect_.get()) {
      e->setVisible(true);
    } else {
      DebugLog("MainuiTaskItemReander:Create accept_process_effect fail");
    }
    // The flag sits in the task, not in the row, so another row drawing the same task won't raise
    // the highlight again. Later flushes leave the node as it is until the hide test applies.
    t->is_show_accept_effect = false;
  }
}

void MainuiTaskItemReander::HandleTaskContent() {
  TaskVo* t = GetTask();
  RichText* ti = title();
  if (!t || !ti) return;
  // L is the space the title takes. A title 20.5 high gives L = 29.5, which cancels kHalfBase and
  // leaves the base row height. A title 41 high gives L = 50 and a row 20.5 taller; a hint adds
  // another 15.
  const float L = ti->getContentSize().height + kTitleGap;
  MainuiTask* panel = Panel();
  const bool single = panel && panel->IsSpHandleTask();
  std::string hint_text;
  if (!single && t->target && Language::Instance) {
    // The entry is either one text for the whole target type or a table. In a table the task's own
    // id must be listed, and the text shown is then the shared "tip".
    if (TextNode::Ptr n = Language::Instance->FindAt({"TaskTypeTip", t->target->target_type})) {
      if (n->IsText()) {
        hint_text = n->text();
      } else if (Language::Instance->FindAt({"TaskTypeTip", t->target->target_type, t->task_id})) {
        hint_text = Language::Instance->TextAt({"TaskTypeTip", t->target->target_type, "tip"});
      }
    }
  }
  float h = 0;
  if (single) {
    // In single mode the title's height doesn't count, and no hint was looked up above.
    h = kSingleMainHeight;
  } else if (!hint_text.empty()) {
    h = kRowSize.height + kHintLine + L - kHalfBase;
  } else {
    h = kRowSize.height + L - kHalfBase;
  }
  // This must be read before SetContentSize overwrites the old height. The list is asked for a new
  // layout only when the height differs.
  const bool changed = GetContentSize().height != h;
  SetContentSize(Size(kRowSize.width, h));
  if (RichText* hi = hint()) {
    hi->setVisible(!hint_text.empty());
    // The hint is parsed again only when it changed: this runs on every rebuild of the list.
    if (!hint_text.empty() && hint_text != hint_text_)
      RichTextUtil::ParseRichText(hi, hint_text, kHintLine, Col(COLOR3B.COLOR_36FF00));
    // An empty hint is remembered too, so a hint that goes away and comes back is parsed again.
    hint_text_ = std::move(hint_text);
  }
  if (changed && list_) list_->RequestLayout();
  if (RichText* ld = long_desc()) ld->setVisible(single);
  if (auto* bg = bg_.as<ImageView>()) bg->setContentSize(Size(kRowSize.width, h));
  // Positions count from the row's bottom, so y = h is its top edge.
  ti->setPosition(4, h);
  if (Node* st = state_.get()) st->setPosition(kRowSize.width - kStateWidth, h);
  // The long description and the hint share this place below the title. They can't overlap,
  // because hint_text is empty whenever single is true.
  if (Node* ld = long_desc_.get()) ld->setPosition(4, h - L);
  if (Node* hi = hint_.get()) hi->setPosition(4, h - L);
  if (Node* d = desc_.get()) d->setPosition(4, 2);
  // The complete highlight follows the row's size; made once, then resized.
  if (t->task_state == TaskState::Complete) {
    Layout* v = GetView();
    if (!complete_effect_.get() && v) {
      auto eff = XUI::CreateImageViewScale9(0, 0, kRowSize.width, h, ResPath::GetCommon("seclect_cell_4"));
      complete_effect_ = v->addChild(std::move(eff), 100);
    }
    if (Node* e = complete_effect_.get()) {
      // The highlight is 14 wider and 10 taller than the row and sits at its middle.
      e->setContentSize(Size(kRowSize.width + kCompletePadW, h + kCompletePadH));
      e->setPosition(kRowSize.width / 2, h / 2);
      e->setVisible(true);
    }
  } else if (Node* e = complete_effect_.get()) {
    e->setVisible(false);
  }
}

// Clears just the remembered copy of the description; the text nodes are not touched.
void MainuiTaskItemReander::ClearMarks() {
  text_.clear();
  add_text_.clear();
  add_font_.clear();
  add_font_size_ = 0;
  add_color_ = Color3B{};
}

// This must come before AddMyRichDesc, which appends to the description. The long description is
// looked up by task id and doesn't depend on text, so even a blank description refreshes it.
void MainuiTaskItemReander::SetMyRichDesc(const std::string& text) {
  const TaskVo* t = GetTask();
  RichTextUtil::ParseRichText(desc(), text, kDescFont, Col(COLOR3B.COLOR_D9D9D9));
  const std::string long_text = t ? TaskText({"MainTaskDesc", t->task_id}) : std::string();
  RichTextUtil::ParseRichText(long_desc(), long_text, kDescFont, Col(COLOR3B.COLOR_D9D9D9));
  text_ = text;
}

void MainuiTaskItemReander::AddMyRichDesc(const std::string& text, const std::string& font, float font_size,
                                          Color3B color) {
  if (RichText* d = desc()) {
    // The new element is numbered one past those present: with two in the description it becomes
    // 3.
    RichElement e = RichElement::MakeText(static_cast<int>(d->getElements().size()) + 1, color, 255, text, font_size, font);
    d->pushBackElement(std::move(e));
    d->formatText();
  }
  // One suffix is remembered, so a second call would replace the first here although both stay on
  // screen.
  add_text_ = text;
  add_font_ = font;
  add_font_size_ = font_size;
  add_color_ = color;
}

void MainuiTaskItemReander::FormatValue() {
  const TaskVo* t = GetTask();
  // Without a target there is no suffix, even for a task mapped to an achievement event.
  if (!t || !t->target) return;
  const TaskTargetVo& g = *t->target;
  const Color3B green = Col(COLOR3B.COLOR_40E119), red = Col(COLOR3B.RED);
  if (g.target_type == TaskTarget::BossReward) {
    // A boss reward counts as a single step: a cur_value of 2 against a target_value of 3 shows
    // "(0/1)", and 3 against 3 shows "(1/1)".
    const bool done = g.cur_value >= g.target_value;
    AddMyRichDesc(done ? "(1/1)" : "(0/1)", "", kProgressFont, done ? green : red);
    return;
  }
  if (auto it = Config.TaskToEventCfg.find(t->task_id); it != Config.TaskToEventCfg.end()) {
    const auto& ev = it->second;
    int64_t count = 0;
    if (AchieveCtrl::Instance && AchieveCtrl::Instance->data) count = AchieveCtrl::Instance->data->GetEventCount(ev.eventId).counts;
    // The event's count replaces the target's own counter and isn't capped: 7 with a maxNum of 5
    // shows "(7/5)" in green.
    AddMyRichDesc(FormatText("(%d/%d)", count, ev.maxNum), "", kProgressFont, count >= ev.maxNum ? green : red);
    return;
  }
  // The target's counter is capped for display: 12 of 10 shows "(10/10)" in green, while 4 of 10
  // shows "(4/10)" in red.
  if (g.cur_value >= g.target_value)
    AddMyRichDesc(FormatText("(%d/%d)", g.target_value, g.target_value), "", kProgressFont, green);
  else
    AddMyRichDesc(FormatText("(%d/%d)", g.cur_value, g.target_value), "", kProgressFont, red);
}

void MainuiTaskItemReander::ParseDesc() {
  TaskVo* t = GetTask();
  if (!t) return;
  // Blanked first, so that a branch that sets nothing, such as an Accept task without an NPC,
  // doesn't keep the previous task's text.
  SetMyRichDesc("");
  // SetMyRichDesc leaves the suffix fields alone. Without this, the finish animation could show
  // the previous task's progress behind a text that has none.
  ClearMarks();
  if (Node* e = complete_effect_.get()) e->setVisible(false);
  auto target_text = [](std::string_view key, const auto&... args) {
    if (!Language::Instance) return std::string();
    return Language::Instance->FormatAt({"Task", "Target", key}, args...);
  };

  // Client-only tasks are recognised by type before the state is looked at, so they take the same
  // description in each state.
  if (t->task_type == TaskType::ClintShowTask) {
    auto it = Config.ClientShowTaskCfg.find(t->task_id);
    if (it == Config.ClientShowTaskCfg.end()) return;
    SetMyRichDesc(it->second.task_desc);
    FormatValue();
    return;
  }
  if (IsSwTask(t->task_id)) {
    const auto& d = SwTaskData::Instance->GetCurSwTaskDesStr();
    SetMyRichDesc(d.desc);
    AddMyRichDesc(d.progress, "", kProgressFont, d.complete ? Col(COLOR3B.COLOR_40E119) : Col(COLOR3B.RED));
    return;
  }
  if (t->task_state == TaskState::Accept) {
    // Only a Day task is checked for a view here; other types go by their NPC.
    const bool opens_view = t->task_type == TaskType::Day &&
                            !std::holds_alternative<std::monostate>(TaskData::GetSpecialQuestsOpenView(t->task_id));
    if (opens_view) {
      SetMyRichDesc(Language::Instance ? Language::Instance->FormatAt({"Task", "OpenView"}, t->title) : "");
    } else if (t->npc) {
      SetMyRichDesc(Language::Instance ? Language::Instance->FormatAt({"Task", "Accept"}, t->npc->name) : "");
      FormatValue();
    }
  } else if (t->task_state == TaskState::Complete) {
    if (t->npc) {
      SetMyRichDesc(Language::Instance ? Language::Instance->FormatAt({"Task", "Complete"}, t->npc->name) : "");
    } else if (t->reward_count > 0 && !t->reward_list.empty() && ItemData::Instance) {
      // Only the first reward is named, however many the list holds.
      const TaskRewardVo& r = t->reward_list.front();
      const std::string name = ItemData::Instance->GetItemNameCommon(r.id, r.reward_type);
      SetMyRichDesc(Language::Instance ? Language::Instance->FormatAt({"Task", "CompleteCommon"}, name, r.count) : "");
    }
    if (Node* e = complete_effect_.get()) e->setVisible(true);
  } else {
    if (!t->target) return;
    const TaskTargetVo& g = *t->target;
    std::string text;
    // Stays true for targets that count something. Cases whose text says enough turn it off.
    bool progress = true;
    switch (g.target_type) {
      case TaskTarget::Monster:
      case TaskTarget::OneOfMonsters: text = target_text("Monster", g.name); break;
      case TaskTarget::Collect:
        // With an id set, the description is just the item's name; id 0 gives the general text
        // with an empty name.
        text = g.id != 0 ? ItemConfigName(g.id) : target_text("Collect", std::string());
        break;
      case TaskTarget::Consume: text = target_text("Consume", g.name); break;
      case TaskTarget::Dialog: text = target_text("Dialog", g.name); progress = false; break;
      case TaskTarget::Send: text = target_text("Send", g.id, g.name); progress = false; break;
      case TaskTarget::ActorLevel:
        text = target_text("ActorLevel", g.target_value);
        progress = false;
        // A level target shows no state; OnFlush makes the label visible again before the next
        // ParseDesc.
        if (Node* st = state_.get()) st->setVisible(false);
        break;
      case TaskTarget::FinishQuestTypeCnt: text = target_text("FinishQuestTypeCnt", g.name); break;
      case TaskTarget::FubenQuest: text = target_text("Fuben", g.name); progress = false; break;
      // A given id names the boss through the Monster text; id 0 gives the general one.
      case TaskTarget::KillBoss: text = g.id != 0 ? target_text("Monster", g.name) : target_text("KillBoss"); break;
      case TaskTarget::CountEquipTakeOn: text = target_text("TakeOnEquip", g.id); break;
      case TaskTarget::Strengthen: text = target_text("StrongEquip", g.target_value); break;
      case TaskTarget::recovereyEquip: text = target_text("RecoveryEquip", g.target_value); break;
      case TaskTarget::ProtectNpc1: text = target_text("EscortDesc"); break;
      case TaskTarget::ComposeEquip: text = target_text("ComposeEquip", g.target_value); break;
      case TaskTarget::PetStrengthen: text = target_text("PetStreng", g.target_value); break;
      case TaskTarget::KillBoss2: text = target_text("KillBoss", g.target_value); break;
      case TaskTarget::VipFreeLevel: text = target_text("VipFreeLevel", g.target_value); break;
      case TaskTarget::VipFreeBossLayer: text = target_text("VipFreeBossLayer", g.target_value); break;
      case TaskTarget::ImprovePetLv: text = target_text("ImprovePetLv", g.target_value); break;
      case TaskTarget::LuckyNum: text = target_text("LuckyNum", g.target_value); break;
      case TaskTarget::PassMaterialNum: text = target_text("PassMaterialNum", g.target_value); break;
      case TaskTarget::EquipTotalStar: text = target_text("EquipTotalStar", g.target_value); break;
      case TaskTarget::VipFreeTotalExp: text = target_text("VipFreeTotalExp", g.target_value); break;
      case TaskTarget::BossReward:
        // target_value picks the tab's name here, and FormatValue compares cur_value with the same
        // number.
        text = target_text("BossReward", TaskText({"BossReward", "TabGroup", g.target_value}));
        break;
      case TaskTarget::GameStoreBuy: text = target_text("BuyItem", ItemConfigName(g.id)); break;
      case TaskTarget::UseTreasureMap: text = target_text("UseTreasureMap"); break;
      case TaskTarget::EnterGuild: text = target_text("JoinGuild"); break;
      case TaskTarget::RandCircle: text = target_text("TaskRun"); break;
      case TaskTarget::EquipAdvance: text = target_text("EquipAdvance", g.target_value); break;
      case TaskTarget::TreasureStore: text = target_text("TreasureStore"); break;
      case TaskTarget::WorldBoss:
      case TaskTarget::qtCircleBoss: text = target_text("WorldBoss"); break;
      case TaskTarget::RedPacket: text = target_text("RedPacket"); break;
      case TaskTarget::FreeCostFirstCharge: text = target_text("finishFreeCostFirstCharge"); break;
      case TaskTarget::qtTSDropMaterial: text = target_text("qtTSDropMaterial"); break;
      case TaskTarget::qtZhuanShengBoss: text = target_text("qtZhuanShengBoss"); break;
      case TaskTarget::KillBossGroupNum:
        // Here the id picks the boss group's name, while target_value is the number asked for.
        text = target_text("KillBossGroupNum", g.target_value, TaskText({"Boss", "WildBossGroup", g.id}));
        break;
      case TaskTarget::LilianLayerCross: text = target_text("LilianLayerCross", g.target_value); break;
      case TaskTarget::LilianAddLayerNum: text = target_text("LilianAddLayerNum", g.target_value); break;
      // A target type not listed above leaves the description blank and without progress.
      default: progress = false; break;
    }
    SetMyRichDesc(text);
    // The suffix is appended, so it can be added only after the text has been set.
    if (progress) FormatValue();
  }
  CheckTaskTip();
}

void MainuiTaskItemReander::ShowMainuiTaskView(bool is_visible) {
  // Remembered because ParseDesc calls CheckTaskTip again when the task changes, without a new
  // event.
  panel_shown_ = is_visible;
  CheckTaskTip();
}

void MainuiTaskItemReander::CheckTaskTip() {
  const TaskVo* t = GetTask();
  if (!panel_shown_) {
    if (tip_ && tip_->IsOpen()) tip_->Close();
    return;
  }
  // end() doubles as "no tip": a missing task and one that isn't Main take it without a lookup, so
  // a single test below covers them and an id without an entry.
  auto it = t && t->task_type == TaskType::Main ? Config.TaskTips.find(t->task_id) : Config.TaskTips.end();
  if (it == Config.TaskTips.end()) {
    if (tip_ && tip_->IsOpen()) tip_->Close();
    return;
  }
  MainuiView* v = MainuiCtrl::Instance ? MainuiCtrl::Instance->GetView() : nullptr;
  MainuiMultiLayout* root = v ? v->GetRootLayout() : nullptr;
  if (!root) return;
  if (!tip_) tip_ = std::make_unique<TaskTips>();
  // Row 1 puts the tip at y 390 and row 3 at 270. The step is a fixed 60, whatever height the rows
  // really have.
  const float y = 390 - static_cast<float>(GetIndex() - 1) * 60;
  tip_->Open(root->EffectLayout(), it->second, 360, y);
}

void MainuiTaskItemReander::OnShowFinishTaskEffect() {
  MainuiTask* panel = Panel();
  if (!panel) return;
  TaskFinishTexts texts;
  // The title is built anew from the task, while the state is read back from the label and so
  // brings its parentheses and final colour along.
  texts.title = TitleText();
  if (Label* st = state_label()) {
    texts.state = st->getString();
    const Color4B c = st->getTextColor();
    texts.state_color = Color3B{c.r, c.g, c.b};
  }
  // The nodes hold the description already parsed; these fields still have the source text and the
  // suffix with its font and colour.
  texts.text = text_;
  texts.add_text = add_text_;
  texts.add_font = add_font_;
  texts.add_font_size = add_font_size_;
  texts.add_color = add_color_;
  panel->ShowFinishTaskAnim(this, texts, true);
}

void MainuiTaskItemReander::OnShowAddTaskEffect() {
  Layout* v = GetView();
  if (!v) return;
  const float rest_x = v->getPositionX();
  const auto& p = MainuiTask::TaskFinishAnimParams;
  v->stopAllActions();
  // Opacity runs to 255, so 1 is almost invisible; FadeIn then raises it to full.
  v->setOpacity(1);
  // With rest_x at 10 and a distance of 200, the row starts at -190 and slides back to 10 while it
  // fades in.
  v->setPositionX(rest_x - p.dis);
  ActionList seq;
  ActionList both;
  both.push_back(MoveBy::create(p.time, Vec2(p.dis, 0)));
  both.push_back(FadeIn::create(p.time));
  seq.push_back(Spawn::create(std::move(both)));
  // The row's view may be gone by the time the action runs, so the callback holds a node reference
  // and tests it instead of keeping v.
  NodeRef self(v);
  // Puts the row exactly on its resting place, should the float steps of the move end slightly
  // beside it.
  seq.push_back(CallFunc::create([self, rest_x] {
    if (Node* n = self.get()) n->setPositionX(rest_x);
  }));
  v->runAction(Sequence::create(std::move(seq)));
}

void MainuiTaskItemReander::OnClick() {
  BaseRender::OnClick();
  // The click may write to the task it is given, as it does for the id of a Dialog target. A row
  // without a task ignores the click.
  if (TaskVo* t = GetTask()) OnClickTask(*t);
}
