/*
 * Edits a local copy of the guild's recruiting settings. Loading and opening both go through
 * update, which copies the model's values into the tick and the pending power; the keypad and the
 * check box change those two members, and nothing is sent until the save button is clicked.
 */
#include "game/guild/guild_recruit_view.h"

#include "config/text/text_tables.h"
#include "game/common/res_path.h"
#include "game/guild/guild_ctrl.h"
#include "game/guild/guild_data.h"
#include "platform/scene/label.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/num_keypad.h"
#include "runtime/ui/xui.h"

GuildRecruitView::GuildRecruitView() : XuiBaseView("") {
  texture_path_list = {"res/xui/guild.png"};
  SetModal(true);
  config_tab = {{"guild_ui_cfg", 23, {0}}};
}

GuildRecruitView::~GuildRecruitView() { DeleteMe(); }

void GuildRecruitView::LoadCallBack(int, int) {
  keypad_ = std::make_unique<NumKeypad>();
  keypad_->SetOkCallBack([this](int64_t n) { OnNumCallBack(n); });
  if (Node* field = GetWidget("layout_recruit_power"))
    XUI::AddClickEventListener(field, [this] { OpenKeypadByNum(); }, true);
  if (Node* check = GetWidget("layout_recruit_check")) {
    const Size size = check->getContentSize();
    auto tick = XUI::CreateImageView(size.width / 2, size.height / 2, ResPath::GetFCommon("18"));
    tick->setAnchorPoint({0.5f, 0.5f});
    // The tick becomes a child of the check box, which owns it; tick_ merely refers to it.
    tick_ = check->addChild(std::move(tick), 10);
    XUI::AddClickEventListener(check, [this] { onClickCheck(); }, true);
  }
  if (Node* save = GetWidget("btn_recruit_ok")) XUI::AddClickEventListener(save, [this] { onSave(); }, true);
  update();
}

void GuildRecruitView::OpenCallBack() {
  // Before the widgets exist there is nothing to fill, and LoadCallBack calls update itself at its
  // end.
  if (IsLoaded()) update();
}

void GuildRecruitView::update() {
  const GuildRecruitInfo recruit = GuildData::Instance ? GuildData::Instance->GetRecruit() : GuildRecruitInfo{};
  ticked_ = recruit.result == 1;
  ShowTick();
  // Going through the keypad's handler sets both the label and pending_power_, so what is shown
  // and what would be saved agree.
  OnNumCallBack(recruit.need_power);
}

void GuildRecruitView::ShowTick() {
  if (Node* tick = tick_.get()) tick->setVisible(ticked_);
}

void GuildRecruitView::OnNumCallBack(int64_t num) {
  if (auto* label = dynamic_cast<Label*>(GetWidget("lbl_recruit_power")))
    label->setString(num == 0 && Language::Instance ? Language::Instance->TextAt({"Guild", "needPowerAlert"})
                                                    : std::to_string(num));
  pending_power_ = num;
}

void GuildRecruitView::OpenKeypadByNum() {
  if (!keypad_) return;
  keypad_->SetMaxValue(kMaxPower);
  // Starts from the pending number, so reopening the keypad continues from an unsaved entry and
  // not from the model's value.
  keypad_->SetText(pending_power_);
  keypad_->Open();
}

void GuildRecruitView::onClickCheck() {
  ticked_ = !ticked_;
  ShowTick();
}

void GuildRecruitView::onSave() {
  // Sends both settings together, even if just one was changed.
  GuildCtrl::GuildSetRecruit(ticked_ ? 1 : 0, pending_power_);
  Close();
}

void GuildRecruitView::ReleaseCallBack() {
  keypad_.reset();
  tick_ = NodeRef();
}
