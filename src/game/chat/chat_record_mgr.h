#pragma once
// ChatRecordMgr: the voice message manager, which keeps one voice record per voice file name
// and downloads and plays it. The chat model hands it every stored voice message and every
// voice message its channel buffers drop. This build has no voice message manager yet, so
// `Instance` stays empty; the operations are virtual so the manager (and tests) can stand in.
#include <memory>

struct msg_info;

class ChatRecordMgr {
 public:
  static inline ChatRecordMgr* Instance = nullptr;
  virtual ~ChatRecordMgr() = default;
  // A voice message was stored.
  virtual void AddMsg(const std::shared_ptr<msg_info>& /*msg*/) {}
  // A voice message left its channel buffer.
  virtual void RemoveMsg(const std::shared_ptr<msg_info>& /*msg*/) {}
};
