// MainuiHeadBar: the attack-mode button and its selector, the relive-ring countdown and the GM
// button. The button shows the mode in force; a choice only asks the server, and the button
// changes when the server's answer arrives.
#include "base/format.h"
#include "config/text/text_tables.h"
#include "game/common/alert.h"
#include "game/common/dev_access.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_head_bar.h"
#include "game/mainui/mainui_multi_layout.h"
#include "game/time/time_util.h"
#include "runtime/view/view_manager.h"

namespace {

constexpr float kPanelW = 270, kPanelH = 195, kRowH = 40;

// The mode number is part of the image name, so mode 2 uses "btn_2". The button and the selector
// rows share these images.
std::string AtkModeImage(int mode) { return ResPath::GetMainui(FormatText("btn_%d", mode)); }

}  // namespace

// ---- a selector row ----

void MainuiAtkModeRender::Create(float w, float h, int mode, std::string text) {
  // CreateChild reads these four fields to lay out the row, so they are stored before the view is
  // touched.
  width = w;
  height = h;
  atk_mode = mode;
  desc = std::move(text);
  SetContentSize({w, h});
  // Anchored at its top left corner, so the y given to SetPosition is the row's upper edge.
  if (Layout* v = GetView()) v->setAnchorPoint({0, 1});
  SetData(ViewValue(static_cast<int64_t>(mode)));
}

void MainuiAtkModeRender::CreateChild() {
  BaseRender::CreateChild();
  Layout* view = GetView();
  if (!view) return;
  auto icon = XUI::CreateImageView(42, height / 2, AtkModeImage(atk_mode));
  icon->setAnchorPoint({0.5f, 0.5f});
  view->addChild(std::move(icon));
  auto label = XUI::CreateText(84, height / 2, 200, 20, TextHAlign::Left, desc, 20);
  label->setAnchorPoint({0, 0.5f});
  label->setName("lbl_desc");
  view->addChild(std::move(label));
  auto line = XUI::CreateImageView(width / 2, 0, ResPath::GetMainui("task_line"));
  line->setAnchorPoint({0.5f, 0.5f});
  view->addChild(std::move(line));
}

// ---- the button and its selector ----

Node* MainuiHeadBar::AtkModeButton() const { return btn_atk_mode.get(); }
Layout* MainuiHeadBar::AtkModePanel() const { return layout_atk_mode.as<Layout>(); }
Label* MainuiHeadBar::ReliveRingLabel() const { return label_fuhuo_cd.as<Label>(); }
Node* MainuiHeadBar::GmButton() const { return btn_gm.get(); }

// The button starts with the image of atk_mode as it stands now. A SetAttackMode call that came
// before the button existed has only stored its value, and this is where it becomes visible.
void MainuiHeadBar::BuildAtkModeButton() {
  Layout* tex = mt_layout_mainrole ? mt_layout_mainrole->TextureLayout() : nullptr;
  if (!tex) return;
  auto btn = XUI::CreateButton(170, 30, 40, 40, "", AtkModeImage(atk_mode));
  btn->setAnchorPoint({0.5f, 0.5f});
  btn_atk_mode = tex->addChild(std::move(btn), 4);
  XUI::AddClickEventListener(btn_atk_mode.get(), [this] { OnClickAttackMode(); }, true);
  auto gm = XUI::CreateButton(216, 30, 40, 40, "", ResPath::GetMainui("word_buff"));
  gm->setAnchorPoint({0.5f, 0.5f});
  gm->setVisible(false);
  btn_gm = tex->addChild(std::move(gm), 4);
  XUI::AddClickEventListener(btn_gm.get(), [this] { OnClickGm(); }, true);
}

Layout* MainuiHeadBar::MakeDropPanel(Node* btn, float w, float h, int z, Layout* (MainuiHeadBar::*find)() const) {
  Layout* eff = mt_layout_mainrole ? mt_layout_mainrole->EffectLayout() : nullptr;
  if (!eff || !btn) return nullptr;
  // The panel's top left corner lies 40 left of and 20 below the button's centre, and the panel
  // hangs down from there. For the attack-mode button at (170, 30) that is (130, 10).
  auto layout = XUI::CreateLayout(btn->getPositionX() - 40, btn->getPositionY() - 20, w, h);
  layout->setAnchorPoint({0, 1});
  Layout* panel = eff->addChild(std::move(layout), z);
  // A screen-wide touch layer under the background: a click outside the panel's rows hides it.
  const ::Size screen = MainuiScreenSize();
  auto shield = XUI::CreateLayout(0, 0, screen.width, screen.height);
  shield->setTouchEnabled(true);
  Layout* shield_node = panel->addChild(std::move(shield), -1);
  // The layer is a child of the panel, so it hides along with it, but it has to start at the
  // screen's origin. The conversion depends on the panel's place in the node tree, so the panel is
  // attached to the effect layer first.
  shield_node->setPosition(panel->convertToNodeSpace({0, 0}));
  // The panel is looked up through find at the moment of the tap rather than captured, because the
  // caller stores its handle only after this function returns, and a panel that no longer exists
  // then simply yields null.
  XUI::AddClickEventListener(shield_node, [this, find] {
    if (Layout* p = (this->*find)()) p->setVisible(false);
  });
  return panel;
}

// The rows are built once, on the first click; later clicks toggle the panel. The highlight is
// refreshed each time, since FlushAttackSelectState ignores mode changes while the panel is
// hidden.
void MainuiHeadBar::OnClickAttackMode() {
  if (Layout* existing = AtkModePanel()) {
    existing->setVisible(!existing->isVisible());
  } else {
    Layout* panel = MakeDropPanel(btn_atk_mode.get(), kPanelW, kPanelH, 11, &MainuiHeadBar::AtkModePanel);
    if (!panel) return;
    layout_atk_mode = panel;
    auto bg = XUI::CreateImageViewScale9(0, 0, kPanelW, kPanelH, ResPath::GetMainui("img9_28"));
    bg->setAnchorPoint({0, 0});
    panel->addChild(std::move(bg));
    float top = kPanelH;
    // Rows go from the top down, with upper edges at 195, 155, 115, 75 and 35 for modes 0, 1, 2, 4
    // and 6.
    for (int mode : kAtkModes) {
      auto row = std::make_unique<MainuiAtkModeRender>();
      const std::string label =
          Language::Instance ? Language::Instance->TextAt({"Mainui", "AttackModeText", std::to_string(mode)}) : "";
      row->Create(kPanelW, kRowH, mode, label);
      row->AddTo(panel, 1);
      row->SetPosition(0, top);
      // The listener keeps a plain pointer to the row. Moving the unique_ptr into
      // atk_mode_item_list below does not move the row itself, so the pointer holds as long as the
      // map owns it.
      MainuiAtkModeRender* raw = row.get();
      if (Layout* v = row->GetView()) {
        v->setTouchEnabled(true);
        XUI::AddClickEventListener(v, [this, raw] { OnSelectAttackMode(raw); });
      }
      atk_mode_item_list[mode] = std::move(row);
      top -= kRowH;
    }
  }
  FlushAttackSelectState();
}

void MainuiHeadBar::OnSelectAttackMode(MainuiAtkModeRender* row) {
  if (!row) return;
  const int mode = row->GetAtkMode();
  // The mode is captured by value because the dialog may run this after the function has returned.
  // Neither atk_mode nor the highlight changes here; both wait for SetAttackMode.
  auto send = [this, mode] {
    if (MainuiCtrl::Instance) MainuiCtrl::Instance->SendSetAttackMode(mode);
    if (Layout* p = AtkModePanel()) p->setVisible(false);
  };
  bool protected_role = false;
  if (SceneObj* role = Scene::Instance ? Scene::Instance->GetMainRole() : nullptr)
    for (const BuffVo& b : role->buff_list()) protected_role = protected_role || b.buff_type == kProtectBuffType;
  // A role under new-player protection must confirm any mode other than peace. Choosing peace, or
  // having no such buff, sends the request at once.
  if (protected_role && mode != ATTACK_MODE_PEACE) {
    if (!mode_alert) mode_alert = std::make_unique<Alert>();
    // The dialog is shared with the guild-help call: its text is set on every opening.
    mode_alert->SetLableString(Language::Instance ? Language::Instance->TextAt({"Common", "XinshouModeChangeTips"}) : "");
    mode_alert->SetShowCheckBox(false);
    // Set before the IsOpen test, so a dialog that is already open also gets the latest choice.
    mode_alert->SetOkFunc(send);
    if (!mode_alert->IsOpen()) mode_alert->Open();
    return;
  }
  send();
}

void MainuiHeadBar::SetAttackMode(int mode) {
  atk_mode = mode;
  if (auto* btn = btn_atk_mode.as<Button>()) btn->loadTextures(AtkModeImage(mode));
  FlushAttackSelectState();
}

// A hidden panel is skipped, as opening it calls this again. A mode without a row, such as 3,
// leaves every row unselected.
void MainuiHeadBar::FlushAttackSelectState() {
  Layout* panel = AtkModePanel();
  if (!panel || !panel->isVisible()) return;
  for (auto& [mode, row] : atk_mode_item_list) row->SetSelect(false);
  auto it = atk_mode_item_list.find(atk_mode);
  if (it != atk_mode_item_list.end()) it->second->SetSelect(true);
}

// ---- relive ring ----

void MainuiHeadBar::UpdateReliveRingCDLabel(int cd) {
  // A positive value replaces the remaining time but keeps a running timer, so repeated calls do
  // not stack timers and speed up the countdown. The label is not written here: with 5, the first
  // text appears at the first tick and shows 4. Zero or less stops the timer and clears the label.
  cd_time = cd;
  if (cd_time > 0) {
    if (relive_cd_timer == 0 && GlobalTimerQuest::Instance)
      relive_cd_timer = GlobalTimerQuest::AddRunQuest([this] { ReliveRingCDTimer(); }, 1);
    return;
  }
  GlobalTimerQuest::CancelQuest(relive_cd_timer);
  relive_cd_timer = 0;
  if (Label* l = ReliveRingLabel()) l->setString("");
}

// Starting from 3, the ticks show 2, then 1, and the third tick cancels the timer and empties the
// label. The count goes on even if the label or the language table is absent.
void MainuiHeadBar::ReliveRingCDTimer() {
  cd_time -= 1;
  Label* l = ReliveRingLabel();
  if (cd_time > 0) {
    if (l && Language::Instance) l->setString(Language::Instance->FormatAt({"Mainui", "FuhuoCD"}, TimeUtil::FormatSecond2MS(cd_time)));
    return;
  }
  GlobalTimerQuest::CancelQuest(relive_cd_timer);
  // Zero marks the timer as stopped; UpdateReliveRingCDLabel starts a new one only when it finds
  // this value, and IsReliveRingRunning reads it too.
  relive_cd_timer = 0;
  if (l) l->setString("");
}

// ---- GM button ----

void MainuiHeadBar::OnClickGm() {
  // The GM panel lives behind the development setting; the button is never shown without it.
  if (!DevToolsEnabled()) return;
  if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::GmView);
}
