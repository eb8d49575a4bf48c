/*
 * Sends and receives messages by type number. An outgoing message is encoded into the shared
 * send_buf_, where its header is patched before GameNet takes it; a received body goes to the
 * entry registered for its type.
 */
#include "runtime/net/protocol_pool.h"

#include "base/log.h"
#include "runtime/net/frame.h"
#include "runtime/net/game_net.h"

ProtocolPool::ProtocolPool() : Singleton(this, "[ProtocolPool] attempt to create singleton twice!") {}

ProtocolPool::~ProtocolPool() = default;

int ProtocolPool::Refuse(std::string_view name, uint16_t type, std::string_view holder) {
  if (type == 0) ErrorLog("[ProtocolPool] ", name, " refused: ", holder);
  else ErrorLog("[ProtocolPool] ", name, " refused: type ", type, " is already ", holder);
  return -1;
}

void ProtocolPool::Put(uint16_t type, EntryBase* e) {
  entries_.At(type).reset(e);
}

// The type goes in high byte first: 0x1234 puts 0x12 in byte 4 and 0x34 in byte 5. The frame must
// already hold its six header bytes.
void ProtocolPool::PatchFrame(std::string& frame, uint16_t type) {
  netframe::PatchLength(frame, 0);
  frame[4] = static_cast<char>(type >> 8);
  frame[5] = static_cast<char>(type);
}

bool ProtocolPool::SendEncoded(int net_id, uint16_t type, std::string_view name) {
  // The first four bytes don't count toward the limit. EncodeFrame has put six header bytes in
  // send_buf_, so the subtraction cannot wrap.
  if (send_buf_.size() - 4 > netframe::kMaxFrameLength) {
    ErrorLog("[ProtocolPool] ", name, " not sent: frame of ", send_buf_.size(), " bytes over the limit");
    return false;
  }
  if (!GameNet::Instance) {
    ErrorLog("[ProtocolPool] ", name, " not sent: no GameNet");
    return false;
  }
  return GameNet::Instance->SendFrame(net_id, type, name, send_buf_);
}

const void* ProtocolPool::Decode(uint16_t type, std::string_view body, std::string& reason) {
  EntryBase* e = Find(type);
  if (!e) {
    reason = "unknown message type";
    return nullptr;
  }
  return e->Decode(body, reason);
}

size_t ProtocolPool::RegisteredCount() const {
  size_t n = 0;
  entries_.ForEach([&n](uint16_t, const std::unique_ptr<EntryBase>& e) { n += e != nullptr; });
  return n;
}
