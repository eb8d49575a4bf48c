#pragma once
// The fields of a sent message as JSON, read through the message registry's JSON form of its
// class (compiled once, in the registry), so a test that compares requests field by field
// instantiates no decoder, JSON form or optional of each class it names.
//
//   EXPECT_EQ(SentLastFields<CSUseItemReq>(sink()), (nlohmann::json{{"series", 77}, ...}));
#include <cstdint>

#include <nlohmann/json.hpp>

class MessageSink;

// The fields of the last sent message of this type number, as MessageSink::SentLast decodes it
// and refl::ToJson writes it; null when none was sent or its body does not decode.
nlohmann::json SentLastFields(const MessageSink& sink, uint16_t type);

template <class T>
nlohmann::json SentLastFields(const MessageSink& sink) {
  return SentLastFields(sink, T::kMsgType);
}
