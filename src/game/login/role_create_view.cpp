/*
 * Connects the widgets of the role creation layout to the logic object and redraws them from it. A
 * click runs a wrapper here that forwards to the logic method of the same name, and most wrappers
 * then call ShowState, which copies visibility, name text and figure back to the widgets. Typed
 * text goes the other way through TakeNameText, which has to run before the logic reads the name.
 * Figures are built when first shown, kept in newRoleLayout and only toggled afterwards.
 */
#include "game/login/role_create_view.h"

#include <functional>

#include "game/common/color_tables.h"
#include "game/common/res_path.h"
#include "game/login/login_view.h"
#include "game/login/role_figure.h"
#include "game/login/role_windows_common.h"

namespace {
RoleCreateLogic::Calls WindowCalls() {
  RoleCreateLogic::Calls c = RoleCreateLogic::DefaultCalls();
  c.set_server_list_visible = role_windows::SetServerListVisible;
  return c;
}
}  // namespace

RoleCreateView::RoleCreateView() : logic_(WindowCalls()) {
  close_mode = CloseMode::CloseDestroy;
  zorder = ZORDER_LOGIN;
  is_async_load = false;
  isUseDefaultClose = false;
  texture_path_list = {"res/xui/f_role_create.png", "res/xui/common.png"};
  config_tab = {{kLayoutName, 1, {0}}};
}

// DeleteMe runs in this body because the members are still alive and virtual calls still reach
// this class; in the base destructor neither would hold.
RoleCreateView::~RoleCreateView() { DeleteMe(); }

// Null when the widget is missing or is not an edit box, so callers test the result.
EditBox* RoleCreateView::name_box() const { return dynamic_cast<EditBox*>(GetWidget("edit_name_1")); }

Node* RoleCreateView::figure(int index) const {
  auto it = newRoleLayout.find(index);
  return it == newRoleLayout.end() ? nullptr : it->second.get();
}

void RoleCreateView::Open() {
  XuiBaseView::Open();
  logic_.Open();
  ShowState();
}

void RoleCreateView::OpenRoleCreate() {
  logic_.OpenRoleCreate();
  ShowState();
}

void RoleCreateView::Close() {
  logic_.Close();
  XuiBaseView::Close();
}

void RoleCreateView::LoadCallBack(int, int) {
  const Size screen = role_windows::ScreenSize();
  if (Node* root = GetRootNode()) root->setContentSize(screen);
  if (Node* panel = GetWidget("layout_role_create")) panel->setPosition(screen.width / 2, screen.height / 2);

  // A widget absent from the layout is skipped without an error.
  auto bind = [this](const std::string& name, std::function<void()> fn) {
    if (Node* n = GetWidget(name)) XUI::AddClickEventListener(n, std::move(fn), true);
  };
  // Every new role is a male of the first profession: the choice buttons exist but stay hidden.
  for (int prof = RoleCreateLogic::SoldierType; prof <= RoleCreateLogic::TaoistType; ++prof) {
    const std::string name = "btn_prof" + std::to_string(prof);
    // prof is captured by value so that each button keeps its own number; a reference would dangle
    // once the loop ends.
    bind(name, [this, prof] { ProfChange(prof); });
    if (Node* n = GetWidget(name)) n->setVisible(false);
  }
  bind("btn_man", [this] { SexHandler(RoleCreateLogic::ManType); });
  bind("btn_woman", [this] { SexHandler(RoleCreateLogic::WomanType); });
  for (const char* name : {"btn_man", "btn_woman", "img_select_prof_eff", "img_select_six_eff"})
    if (Node* n = GetWidget(name)) n->setVisible(false);
  bind("btn_return", [this] { ReturnToLogin(); });
  bind("btn_random", [this] { RandomName(); });
  bind("btn_enter", [this] { EnterCreateRole(); });

  if (EditBox* box = name_box()) {
    const C3b c = COLOR3B.G_W2;
    box->setFontColor(Color4B{c.r, c.g, c.b, 255});
    // Events other than "return" are ignored, so text still being typed stays in the box until a
    // handler takes it.
    box->registerScriptEditBoxHandler([this](EditBox*, const std::string& e_type) {
      if (e_type == "return") OnNameEditReturn();
    });
  }
}

void RoleCreateView::ReleaseCallBack() { newRoleLayout.clear(); }

void RoleCreateView::TakeNameText() {
  // Without a box the logic keeps the text it already had.
  if (EditBox* box = name_box()) logic_.SetNameText(box->getText());
}

void RoleCreateView::ShowState() {
  if (!IsLoaded()) return;
  SetRootNodeVisible(logic_.visible());
  // This overwrites the box, so a handler that needs the typed text must call TakeNameText before
  // it reaches ShowState.
  if (EditBox* box = name_box()) box->setText(logic_.name_text());
  ShowFigure();
}

void RoleCreateView::ShowFigure() {
  const int index = logic_.shown_figure();
  Node* panel = GetWidget("layout_role_create");
  // Zero means no figure has been chosen; real indexes start at 1, since profession 1 with sex 0
  // gives 1 * 2 + 0 - 1 = 1, and profession 3 with sex 1 gives 6.
  if (index <= 0 || !panel) return;
  if (!figure(index)) {
    auto ph = ph_list.find("ph_model_pos");
    // If the layout lacks the placeholder, the figure is still built, at the origin and with zero
    // size.
    const Rect at = ph != ph_list.end() ? ph->second : Rect(0, 0, 0, 0);
    auto node = CommonCreateProfEffect(logic_.prof_index(), logic_.role_sex(), at.origin.x, at.origin.y, at.size.width,
                                       at.size.height);
    // The tag is set before the move below, which leaves node empty.
    node->setTag(kFigureTag);
    newRoleLayout[index] = NodeRef(panel->addChild(std::move(node), 1));
  }
  for (auto& [i, ref] : newRoleLayout)
    if (Node* n = ref.get()) n->setVisible(i == index);

  // The highlights follow the choice, though they stay hidden with their buttons.
  const char* sex_btn = logic_.role_sex() == RoleCreateLogic::ManType ? "btn_man" : "btn_woman";
  if (Node* eff = GetWidget("img_select_six_eff"); eff && GetWidget(sex_btn)) eff->setPosition(GetWidget(sex_btn)->getPosition());
  const int prof = logic_.prof_index();
  if (Node* eff = GetWidget("img_select_prof_eff")) {
    if (Node* b = GetWidget("btn_prof" + std::to_string(prof))) eff->setPosition(b->getPosition());
    role_windows::Retexture(eff, ResPath::GetFRoleCreate("select_rect_effect_" + std::to_string(prof)));
  }
}

void RoleCreateView::ProfChange(int prof, bool force) {
  logic_.ProfChange(prof, force);
  ShowState();
}

void RoleCreateView::SexHandler(int sex) {
  logic_.SexHandler(sex);
  ShowState();
}

void RoleCreateView::RandomName() {
  logic_.RandomName();
  ShowState();
}

void RoleCreateView::OnNameEditReturn() {
  TakeNameText();
  logic_.OnNameEditReturn();
  ShowState();
}

void RoleCreateView::EnterCreateRole() {
  // The player can click enter without having ended the edit, so the box is read here too.
  TakeNameText();
  logic_.EnterCreateRole();
}

void RoleCreateView::ReturnToLogin() {
  logic_.ReturnToLogin();
  ShowState();
}
