/*
 * Finds the newest sent message of a type by scanning the sink's list from the end, then decodes
 * its body through the registry. A type the registry does not know fails the test, while a missing
 * message or undecodable body just gives null.
 */
#include "support/sent_fields.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "protocol/msg_registry.h"
#include "runtime/net/message_sink.h"

nlohmann::json SentLastFields(const MessageSink& sink, uint16_t type) {
  const auto& sent = sink.sent();
  for (auto it = sent.rbegin(); it != sent.rend(); ++it) {
    if (it->type != type) continue;
    const protocol::MsgInfo* info = protocol::Messages().ByType(type);
    if (info == nullptr) {
      ADD_FAILURE() << "no message class has the number " << type;
      return nlohmann::json();
    }
    std::string reason;
    std::optional<nlohmann::json> fields = info->from_body(it->body, reason);
    return fields ? std::move(*fields) : nlohmann::json();
  }
  return nlohmann::json();
}
