#pragma once
// A role's mailbox as the devserver keeps it. A new role starts with a scripted list holding
// every mail kind, with and without attachments, read and unread. No game rules: a read request
// is kept without an answer; a take gives the mail's item attachments into the bag (award-type
// attachments are only named) and names the mail in SCGetMainItem; a delete removes the mails
// and names them in SCDeleteMail. A scenario can hold mails back from a take (a full bag): they
// keep their attachments and are not named.
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "protocol/mail_msg.h"

struct RoleItems;

struct RoleMail {
  // Mail ids of the starting list.
  static constexpr int64_t kFlower = 1;        // unread, no attachments
  static constexpr int64_t kChallenge = 2;     // unread, two items
  static constexpr int64_t kRedPacket = 3;     // read, gold (an award type)
  static constexpr int64_t kKilled = 4;        // a notice, read, with an item
  static constexpr int64_t kGuildFunds = 5;    // a notice, unread
  static constexpr int64_t kActivity = 6;      // a notice, read
  static constexpr int64_t kConsign = 7;       // consign-sale, read, no item
  static constexpr int64_t kDart = 8;          // read, its attachments taken
  static constexpr int64_t kChallenge2 = 9;    // read, one item
  static constexpr int64_t kCreateTime = 1700000000;  // the sending time of the dated mails

  std::vector<MailItemInfo> mails;

  static RoleMail Starting();
  std::string ListFrame() const;
  void Add(const MailItemInfo& mail);
  // The frames answering a mail request (items given into `items`); nullopt when `name` is none
  // of them. hold_back: mails a take passes over.
  std::optional<std::vector<std::string>> Handle(const std::string& name, const nlohmann::json& fields, RoleItems& items,
                                                 const std::set<int64_t>& hold_back);
};
