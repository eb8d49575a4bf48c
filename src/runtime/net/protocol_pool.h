#pragma once
// ProtocolPool: the registry of message classes by type number, the reusable request objects
// and the decoder of received bodies.
//
//   int t = ProtocolPool::Instance->Register<SCRoleListAck>();   // type number, < 0 if refused
//   auto& req = ProtocolPool::Instance->GetProtocol<CSLoginReq>();
//   req.account = name; req.server_id = 3;
//   req.EncodeAndSend(GameNet::Instance->GetGameServerNetId());
//
// Register refuses (returns -1 and logs) a class whose type number is 0 or is already taken by
// another class; registering the same class again returns its number. GetProtocol registers the
// class when needed and hands out the same object every time, reset to its defaults, so a field
// set for one request never leaks into the next.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/singleton.h"
#include "base/type_table.h"
#include "runtime/net/msg_codec.h"

class ProtocolPool;

// The reusable request: the message's fields plus EncodeAndSend.
template <class T>
struct ProtocolRequest : T {
  // Sends on the connection `net_id` (-1: the current game-server connection). False when the
  // message could not be sent (no connection, another connection's id); the reason is logged.
  bool EncodeAndSend(int net_id = -1);
};

class ProtocolPool : public Singleton<ProtocolPool> {
 public:
  ProtocolPool();
  ~ProtocolPool();
  ProtocolPool(const ProtocolPool&) = delete;
  ProtocolPool& operator=(const ProtocolPool&) = delete;

  template <class T>
  int Register() {
    const uint16_t type = T::kMsgType;
    if (type == 0) return Refuse(T::kMsgName, type, "type 0 is not a message type");
    if (const EntryBase* held = Find(type)) {
      if (held->tag == Tag<T>()) return type;
      return Refuse(T::kMsgName, type, held->name);
    }
    Put(type, new Entry<T>());
    return type;
  }

  template <class T>
  ProtocolRequest<T>& GetProtocol() {
    int type = Register<T>();
    auto* entry = type > 0 ? static_cast<Entry<T>*>(Find(static_cast<uint16_t>(type))) : nullptr;
    if (!entry) {
      // A refused class still gets a request object so callers never hold nothing; its sends
      // fail with the refusal logged.
      static ProtocolRequest<T> orphan;
      orphan = ProtocolRequest<T>{};
      return orphan;
    }
    entry->request = ProtocolRequest<T>{};
    return entry->request;
  }

  // Encodes a frame (header + body) into `out` (replacing its contents).
  template <class T>
  static void EncodeFrame(const T& msg, std::string& out) {
    out.clear();
    out.append(6, '\0');
    netcodec::EncodeBody(static_cast<const T&>(msg), out);
    PatchFrame(out, T::kMsgType);
  }

  template <class T>
  bool EncodeAndSend(const T& msg, int net_id) {
    EncodeFrame(msg, send_buf_);
    return SendEncoded(net_id, T::kMsgType, T::kMsgName);
  }

  bool IsRegistered(uint16_t type) const { return Find(type) != nullptr; }
  // The class name of a registered type, or "" when none.
  std::string_view NameOf(uint16_t type) const {
    const EntryBase* e = Find(type);
    return e ? e->name : std::string_view();
  }
  // The identity of class T, compared with TagOf to check a handler's class against a type.
  template <class T>
  static const void* Tag() {
    static const char tag = 0;
    return &tag;
  }
  const void* TagOf(uint16_t type) const {
    const EntryBase* e = Find(type);
    return e ? e->tag : nullptr;
  }

  // Decodes `body` of a registered `type` into the type's reusable message object and returns
  // it; nullptr with `reason` when the body does not decode. The object stays valid until the
  // next Decode of the same type.
  const void* Decode(uint16_t type, std::string_view body, std::string& reason);

  size_t RegisteredCount() const;

 private:
  struct EntryBase {
    const void* tag = nullptr;
    std::string_view name;
    virtual ~EntryBase() = default;
    virtual const void* Decode(std::string_view body, std::string& reason) = 0;
  };
  // Per class only what it needs: the decoded message and the request object, held in place, with
  // no smart pointer of its own (each std::unique_ptr<X> compiles a dozen functions for X, in
  // every file that registers a class).
  template <class T>
  struct Entry final : EntryBase {
    T msg;
    ProtocolRequest<T> request;
    Entry() {
      tag = Tag<T>();
      name = T::kMsgName;
    }
    const void* Decode(std::string_view body, std::string& reason) override {
      return netcodec::DecodeBody(body, msg, reason) ? &msg : nullptr;
    }
  };

  EntryBase* Find(uint16_t type) const {
    const auto* slot = entries_.Find(type);
    return slot ? slot->get() : nullptr;
  }
  int Refuse(std::string_view name, uint16_t type, std::string_view holder);
  void Put(uint16_t type, EntryBase* e);  // takes ownership
  static void PatchFrame(std::string& frame, uint16_t type);
  bool SendEncoded(int net_id, uint16_t type, std::string_view name);

  TypeTable<std::unique_ptr<EntryBase>> entries_;  // by type
  std::string send_buf_;
};

template <class T>
bool ProtocolRequest<T>::EncodeAndSend(int net_id) {
  if (!ProtocolPool::Instance) return false;
  return ProtocolPool::Instance->EncodeAndSend(static_cast<const T&>(*this), net_id);
}
