#pragma once
// Mail: the server pushes the player's mails and every change of them; the client marks a mail
// read, takes the attachments of one mail or of all, and deletes mails.
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "base/fields.h"
#include "protocol/msg_types.h"

// This header's type numbers (the ranges of the feature areas: README.md, development).
namespace msg_type {
enum : uint16_t {
  // mail
  CSMailOpt = 4041,
  CSGetMail = 4042,
  CSGetAllMail = 4043,
  CSDeleteMail = 4044,
  SCMailInfo = 4091,
  SCAddOneMail = 4092,
  SCDeleteMail = 4093,
  SCGetMainItem = 4094,
};
}  // namespace msg_type

// One attachment. id: the item id (0 or absent: no item); type: 0 an item, any other value an
// award type (a currency and the like) shown through the item that stands for it; count; bind:
// 1 when bound.
struct MailRewardItem {
  int32_t id = 0;
  int32_t type = 0;
  int64_t count = 0;
  int32_t bind = 0;
  FIELDS(id, type, count, bind)
};

// One mail. mail_id: the key of every request and notice; mail_type: its kind
// (MailEventType); title: plain text; content: the server's rich-text markup; create_time: the
// sending time in the server's mini-time unit (absent for some kinds); is_read: 0 unread,
// 1 read, 2 attachments taken; is_has_gift: 1 while attachments are still to take;
// reward_count: attachments still to take; reward_list: the attachments in display order;
// reward_item, is_get_reward: consign-sale mails only: 0 when the mail carries no item, and 1
// once its item was taken.
struct MailItemInfo {
  int64_t mail_id = 0;
  int32_t mail_type = 0;
  std::string title;
  std::string content;
  std::optional<int64_t> create_time;
  int32_t is_read = 0;
  int32_t is_has_gift = 0;
  int32_t reward_count = 0;
  std::vector<MailRewardItem> reward_list;
  int32_t reward_item = 0;
  int32_t is_get_reward = 0;
  FIELDS(mail_id, mail_type, title, content, create_time, is_read, is_has_gift, reward_count, reward_list, reward_item,
         is_get_reward)
};

// mail_id: the mail tapped; op_type: 1 (read). No answer.
struct CSMailOpt {
  MSG_CLASS(CSMailOpt)
  int64_t mail_id = 0;
  int32_t op_type = 1;
  FIELDS(mail_id, op_type)
};

// Take the attachments of the listed mails. count: the list's length; mail_id_list.
struct CSGetMail {
  MSG_CLASS(CSGetMail)
  int32_t count = 0;
  std::vector<int64_t> mail_id_list;
  FIELDS(count, mail_id_list)
};

// Take every attachment the server will give. No fields.
struct CSGetAllMail {
  MSG_CLASS(CSGetAllMail)
  NO_FIELDS()
};

// Delete the listed mails. count: the list's length; mail_id_list.
struct CSDeleteMail {
  MSG_CLASS(CSDeleteMail)
  int32_t count = 0;
  std::vector<int64_t> mail_id_list;
  FIELDS(count, mail_id_list)
};

// The mail list. send_type: 0 the whole list (replaces the stored one), 1 a further page
// (appended); mail_list.
struct SCMailInfo {
  MSG_CLASS(SCMailInfo)
  int32_t send_type = 0;
  std::vector<MailItemInfo> mail_list;
  FIELDS(send_type, mail_list)
};

// One new mail: mail_item.
struct SCAddOneMail {
  MSG_CLASS(SCAddOneMail)
  MailItemInfo mail_item;
  FIELDS(mail_item)
};

// Mails the server deleted: mail_id_list.
struct SCDeleteMail {
  MSG_CLASS(SCDeleteMail)
  std::vector<int64_t> mail_id_list;
  FIELDS(mail_id_list)
};

// Mails whose attachments the player received. send_count: how many (0 or less: none);
// mail_id_list.
struct SCGetMainItem {
  MSG_CLASS(SCGetMainItem)
  int32_t send_count = 0;
  std::vector<int64_t> mail_id_list;
  FIELDS(send_count, mail_id_list)
};

// The messages of this header, each named once: mail_msg.cpp registers them and mail_msg_codec.cpp
// compiles their codec, which every other user of this header only calls.
#define MAIL_MESSAGES(X) \
  X(CSMailOpt) X(CSGetMail) X(CSGetAllMail) X(CSDeleteMail) X(SCMailInfo) X(SCAddOneMail) X(SCDeleteMail) \
  X(SCGetMainItem)
MAIL_MESSAGES(MSG_CODEC_EXTERN)
