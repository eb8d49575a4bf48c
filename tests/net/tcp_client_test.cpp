// The TCP client's sending against a plain loopback socket: frames queued faster than the
// socket takes them arrive whole and in order, across the growth of the send queue and with
// frames far larger than the buffers it keeps, and a close with frames still queued leaves the
// client ready for a new connection.
#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/net/tcp_client.h"

namespace {

class Listener {
 public:
  Listener() {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
    listen(fd_, 4);
    socklen_t len = sizeof a;
    getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
    port_ = ntohs(a.sin_port);
  }
  ~Listener() {
    if (peer_ >= 0) close(peer_);
    close(fd_);
  }
  int port() const { return port_; }
  // The connection the client made (it is in the backlog once the client is connected).
  void Accept() {
    peer_ = accept(fd_, nullptr, nullptr);
    fcntl(peer_, F_SETFL, O_NONBLOCK);
  }
  void ReadAvailable(std::string& out) {
    char buf[65536];
    ssize_t n;
    while ((n = read(peer_, buf, sizeof buf)) > 0) out.append(buf, static_cast<size_t>(n));
  }

 private:
  int fd_ = -1, peer_ = -1, port_ = 0;
};

bool ConnectTo(TcpClient& c, int port) {
  c.Connect("127.0.0.1", port);
  for (int i = 0; i < 1000 && c.state() == TcpClient::State::kConnecting; ++i) c.Poll(10);
  return c.state() == TcpClient::State::kConnected;
}

std::string Frame(int i) {
  // Sizes from a few bytes (kept inside the string itself) to well past the kept buffers.
  const size_t size = static_cast<size_t>(i * 977) % 20000 + 1;
  return std::string(size, static_cast<char>('a' + i % 26));
}

TEST(TcpClientSend, QueuedFramesArriveWholeAndInOrder) {
  Listener server;
  TcpClient client;
  ASSERT_TRUE(ConnectTo(client, server.port()));
  server.Accept();
  std::string expected, got;
  // Two rounds: the second reuses the slots and buffers the first left.
  for (int round = 0; round < 2; ++round) {
    for (int i = 0; i < 300; ++i) {
      const std::string f = Frame(i + round);
      expected += f;
      ASSERT_TRUE(client.Send(f));
    }
    for (int spin = 0; spin < 100000 && got.size() < expected.size(); ++spin) {
      client.Poll(1);
      server.ReadAvailable(got);
    }
    EXPECT_EQ(client.pending_send(), 0u);
  }
  ASSERT_EQ(got.size(), expected.size());
  EXPECT_TRUE(got == expected) << "a frame came late, twice or cut";
}

TEST(TcpClientSend, ACloseWithFramesQueuedLeavesTheClientReadyForAnotherConnection) {
  Listener first;
  TcpClient client;
  ASSERT_TRUE(ConnectTo(client, first.port()));
  first.Accept();
  for (int i = 0; i < 50; ++i) client.Send(Frame(i));
  client.Close();
  EXPECT_EQ(client.state(), TcpClient::State::kIdle);
  EXPECT_EQ(client.pending_send(), 0u);
  EXPECT_FALSE(client.Send("x")) << "nothing is queued while not connected";

  Listener second;
  ASSERT_TRUE(ConnectTo(client, second.port()));
  second.Accept();
  ASSERT_TRUE(client.Send("hello"));
  std::string got;
  for (int spin = 0; spin < 10000 && got.size() < 5; ++spin) {
    client.Poll(1);
    second.ReadAvailable(got);
  }
  EXPECT_EQ(got, "hello") << "only the new connection's frame, none of the old queue";
}

}  // namespace
