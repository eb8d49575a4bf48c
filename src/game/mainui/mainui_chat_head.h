#pragma once
// MainuiChatHead: the chat bar's private-chat head, a 70 x 70 touchable frame with the sender's
// head image and a looping effect around it. It shows one unread private message's sender.
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/scene/node.h"

struct msg_info;

class MainuiChatHead {
 public:
  static constexpr float kSize = 70;
  static constexpr float kHeadScale = 0.96f;
  static constexpr int kEffect = 3046;

  MainuiChatHead();
  ~MainuiChatHead();
  MainuiChatHead(const MainuiChatHead&) = delete;
  MainuiChatHead& operator=(const MainuiChatHead&) = delete;

  // The head's node; the caller adds it where it shows.
  std::unique_ptr<Node> TakeView() { return std::move(own_); }
  Node* GetView() const { return view_.get(); }
  float GetWidth() const { return kSize; }
  const std::shared_ptr<msg_info>& GetChatData() const { return chat_data_; }
  // The shown record's sender, 0 when it shows none.
  int64_t GetRoleUid() const;
  // Nothing when the same record already shows; else keeps it and loads the sender's head.
  void SetChatData(const std::shared_ptr<msg_info>& chat_data);
  void AddClickEventListener(std::function<void()> fn);

 private:
  std::unique_ptr<Node> own_;
  NodeRef view_, head_img_;
  std::shared_ptr<msg_info> chat_data_;
};
