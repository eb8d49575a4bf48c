/*
 * Builds the account login window from its layouts and joins each widget to a click method. A
 * click goes to AgentLoginLogic first, and for the tick and the popup ShowState then copies the
 * logic's flags to the widgets. The view makes no login decision itself; it only reads the account
 * box and hands the text over. The document popup is one scroll area whose text is replaced for
 * each of the four links.
 */
#include "game/login/agent_login_view.h"

#include "config/core/startup_config.h"
#include "config/text/text_tables.h"
#include "core/render_unit.h"
#include "game/login/login_store.h"
#include "game/login/login_view.h"
#include "runtime/ui/rich_text_util.h"

namespace {
constexpr float kDocumentWidth = 745;
constexpr float kDocumentFontSize = 18;
constexpr Color4B kEditColor{255, 255, 255, 255};

// Falls back to 1136 by 640 when there is no render unit or it reports no width yet.
Size ScreenSize() {
  if (HandleRenderUnit && HandleRenderUnit->GetWidth() > 0) return Size(HandleRenderUnit->GetWidth(), HandleRenderUnit->GetHeight());
  return Size(1136, 640);
}

// One agreement link: the rich text node, the key of its caption and the 1-based page it opens.
// The node name also yields the click area, so "rich_xy" is clicked through "layout_rich_xy".
struct Link {
  const char* node;
  const char* text_key;
  int page;
};
constexpr Link kLinks[] = {
    {"rich_xy", "xy_tip", 1}, {"rich_ysxy", "ysxy_tips", 2}, {"rich_etbh", "yd_tip2", 3}, {"rich_xxgx", "yd_tip3", 4}};
}  // namespace

AgentLoginView::AgentLoginView() {
  close_mode = CloseMode::CloseDestroy;
  zorder = ZORDER_AGENT_LOGIN;
  isUseDefaultClose = false;
  texture_path_list = {"res/xui/login.png"};
  config_tab = {{LoginView::kLayoutName, 3, {0}}, {LoginView::kLayoutName, 7, {0}}};
}

AgentLoginView::~AgentLoginView() { DeleteMe(); }

RichText* AgentLoginView::document_text() const { return document_text_.as<RichText>(); }

// Widgets are looked up by name and tested before use, so a layout that lacks one loses that
// feature without stopping the rest of the setup.
void AgentLoginView::LoadCallBack(int, int) {
  const Size screen = ScreenSize();
  if (Node* root = GetRootNode()) root->setContentSize(screen);
  Node* panel = GetWidget("layout_login");
  if (panel) panel->setPosition(screen.width / 2, screen.height / 2);

  auto* account = dynamic_cast<EditBox*>(GetWidget("edit_idinput_1"));
  auto* password = dynamic_cast<EditBox*>(GetWidget("edit_passwordinput_1"));
  // With the kit, login passes no account text, so both boxes and their labels are hidden.
  // Otherwise the account box starts with the last account that was stored at a login click.
  if (USE_SDK) {
    for (const char* name : {"edit_idinput_1", "edit_passwordinput_1", "img_id", "img_password"})
      if (Node* n = GetWidget(name)) n->setVisible(false);
  } else {
    if (account) {
      account->setFontColor(kEditColor);
      account->setText(login_store::GetLastAccount());
    }
    if (password) {
      password->setFontColor(kEditColor);
      password->setInputFlag(EditBox::InputFlag::Password);
      // Shown only: the box is never read and nothing of it is sent.
      password->setText(AgentLoginLogic::PasswordDefaultText());
    }
  }
  if (auto* btn = dynamic_cast<::Widget*>(GetWidget("layout_btn_login"))) btn->setTouchEnabled(true);
  if (Node* btn = GetWidget("layout_btn_login")) XUI::AddClickEventListener(btn, [this] { OnClickLogin(); }, true);

  if (panel) {
    auto logo = XUI::CreateImageView(235, 581, "res/xui/painting/loading_bg_first.png");
    logo->setAnchorPoint(Vec2(0.5f, 0.5f));
    logo->setTag(kLogoTag);
    panel->addChild(std::move(logo), kLogoTag);
  }

  if (Node* area = GetWidget("layout_xieyi")) area->setLocalZOrder(10000);
  for (const Link& link : kLinks) {
    if (auto* rich = dynamic_cast<RichText*>(GetWidget(link.node))) {
      const std::string text = Language::Instance ? Language::Instance->Text("Login", link.text_key) : "";
      RichTextUtil::ParseRichText(rich, text, kDocumentFontSize);
    }
    // The page is captured by value because link is a loop variable; the handler runs long after
    // the loop has ended.
    if (Node* holder = GetWidget(std::string("layout_") + link.node))
      XUI::AddClickEventListener(holder, [this, page = link.page] { OpenDocument(page); });
  }
  if (Node* hook_bg = GetWidget("img_hook_bg")) XUI::AddClickEventListener(hook_bg, [this] { OnClickHook(); });
  if (Node* iknow = GetWidget("btn_xy_iknow")) XUI::AddClickEventListener(iknow, [this] { OnClickIKnow(); }, true);
  if (Node* disagree = GetWidget("btn_xy_idisagree")) disagree->setVisible(false);
  // The popup takes clicks on its own background so they do not reach the panel under it.
  if (Node* tip = GetWidget("layout_xy_tip")) XUI::AddClickEventListener(tip, [] {});

  // Build sets the flags that ShowState reads, so it has to come first. It also closes a popup
  // left open in the logic by an earlier load.
  logic_.Build();
  ShowState();
}

// The text node belongs to the layout being released. Dropping the reference makes OpenDocument
// create a new node after the next load.
void AgentLoginView::ReleaseCallBack() { document_text_.reset(); }

void AgentLoginView::ShowState() {
  if (Node* row = GetWidget("layout_xy")) row->setVisible(logic_.agreement_row_shown);
  if (Node* hook = GetWidget("img_hook")) hook->setVisible(logic_.tick_shown);
  if (Node* tip = GetWidget("layout_xy_tip")) tip->setVisible(logic_.popup_shown);
}

void AgentLoginView::OnClickLogin() {
  const auto* account = dynamic_cast<EditBox*>(GetWidget("edit_idinput_1"));
  // A missing account box is passed on as an empty account, and the logic decides whether that is
  // acceptable.
  logic_.OnClickLogin(account ? account->getText() : std::string());
}

void AgentLoginView::OnClickHook() {
  logic_.OnClickHook();
  ShowState();
}

void AgentLoginView::OnClickIKnow() {
  logic_.OnClickIKnow();
  ShowState();
}

// Shows the popup, then fills it. Without the scroll widget the popup still opens, with no
// document put in it.
void AgentLoginView::OpenDocument(int page) {
  logic_.OpenDocument(page);
  ShowState();
  auto* scroll = dynamic_cast<ScrollView*>(GetWidget("scroll_xyc"));
  if (!scroll) return;
  // The text node is created for the first document and reused for later ones, so texts do not
  // pile up in the scroll area.
  if (!document_text_) {
    auto text = XUI::CreateRichText(2, 50, kDocumentWidth, 20);
    text->setAnchorPoint(Vec2(0, 1));
    document_text_ = scroll->getInnerContainer()->addChild(std::move(text));
  }
  auto* text = document_text_.as<RichText>();
  std::vector<std::string> pages = Language::Instance ? Language::Instance->List("Login", "xy_text") : std::vector<std::string>{};
  // Pages count from 1 and the list from 0, so page 2 reads pages[1]. A page outside the list
  // gives an empty body instead of a read past the end.
  const std::string body = page >= 1 && page <= static_cast<int>(pages.size()) ? pages[static_cast<size_t>(page - 1)] : "";
  RichTextUtil::ParseRichText(text, body, kDocumentFontSize);
  // The layout has to be computed before the size is read, because the scroll area takes its
  // height from the new text.
  text->formatText();
  const Size laid = text->getContentSize();
  scroll->setInnerContainerSize(Size(laid.width, laid.height));
  // The anchor is the text's top left corner, so a y equal to the container's height hangs it from
  // the top. The height is read back from the scroll view, not taken from laid: in a container 400
  // high, a text 300 high gets y 400 and fills 100 to 400.
  text->setPosition(text->getPosition().x, scroll->getInnerContainerSize().height);
  scroll->jumpToTop();
}
