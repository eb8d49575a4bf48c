/*
 * Builds the popup's panel on its first load and hands one chosen channel to a stored callback.
 * OpenSelectChannel stores the callback before opening, the buttons made in LoadCallBack lead to
 * Changechannel, and that empties the slot before it calls and closes.
 */
#include "game/chat/channel_select_view.h"

#include "config/text/text_tables.h"
#include "game/chat/chat_data.h"
#include "game/common/res_path.h"
#include "platform/scene/widgets.h"

const int ChannelSelectView::kChannels[6] = {CHANNEL_TYPE::NEAR, CHANNEL_TYPE::WORLD,   CHANNEL_TYPE::GUILD,
                                             CHANNEL_TYPE::TEAM, CHANNEL_TYPE::PRIVATE, CHANNEL_TYPE::SPEAKER};

ChannelSelectView::ChannelSelectView()
    : XuiBaseView(std::string()), Singleton(this, "[ChannelSelectView]:Attempt to create singleton twice!") {
  is_any_click_close = true;
}

ChannelSelectView::~ChannelSelectView() { DeleteMe(); }

void ChannelSelectView::OpenSelectChannel(std::function<void(int)> call_back) {
  // A new request replaces a callback still waiting from an earlier one, which is then not called.
  call_back_ = std::move(call_back);
  Open();
}

void ChannelSelectView::Changechannel(int channel) {
  // Taken first: a second choice after the close has nothing to call.
  std::function<void(int)> cb = std::move(call_back_);
  // A moved-from std::function is left in an unspecified state, so only this assignment makes the
  // slot reliably empty.
  call_back_ = nullptr;
  if (cb) cb(channel);
  Close();
}

void ChannelSelectView::LoadCallBack(int /*index*/, int loaded_times) {
  if (loaded_times > 1) return;
  Node* root = GetRootNode();
  if (!root) return;
  const float w = kButtonWidth + 2 * kMargin;
  // Six steps of 60 plus two margins, less the gap of 10 above the last button: 360 + 20 - 10 =
  // 370. The top button ends at 10 + 5 * 60 + 50 = 360, which leaves the margin of 10.
  const float h = kButtonSpace * 6 + 2 * kMargin - (kButtonSpace - kButtonHeight);
  root->setContentSize({w, h});
  node_t_list["img9_bg"] =
      root->addChild(XUI::CreateImageViewScale9(0, 0, w, h, ResPath::GetCommon("bg_9"), Rect(10, 10, 10, 10)), 0);
  // The click handlers hold a raw this, so they test this token first and do nothing once the view
  // is gone.
  std::weak_ptr<int> alive = alive_;
  for (int i = 0; i < 6; ++i) {
    const int channel = kChannels[i];
    const std::string title =
        Language::Instance ? Language::Instance->TextAt({"Chat", "Channel", channel}) : std::to_string(channel);
    auto button = XUI::CreateButton(kMargin, kMargin + kButtonSpace * static_cast<float>(i), kButtonWidth,
                                    kButtonHeight, title, ResPath::GetCommon("btn_004"));
    Node* added = root->addChild(std::move(button), 1);
    node_t_list["btn_channel_" + std::to_string(channel)] = added;
    XUI::AddClickEventListener(added, [this, alive, channel] {
      if (!alive.expired()) Changechannel(channel);
    });
  }
}

void ChannelSelectView::ShowIndexCallBack(int /*index*/) { Flush(); }

void ChannelSelectView::OpenCallBack() { PlayOpenCloseSound(); }

void ChannelSelectView::CloseCallBack() { PlayOpenCloseSound(); }
