#pragma once
// Runs the devserver as a child process on free loopback ports for one test, with a scenario
// written to a temp file; stops it (SIGTERM) when the object goes.
//
// Its pacing clock is stepped (devserver --step-clock): the time message's period, the scene's
// respawns and a new role's better piece wait for Step(), never for real time, so a test decides
// when they come. The time the devserver reports is the machine's (moved by /dev/time).
#include <sys/types.h>

#include <string>

#include "support/net_temp_dir.h"

class DevServerProcess {
 public:
  // Starts `binary` and waits (up to 10 s) for the line with its ports.
  DevServerProcess(const std::string& binary, const std::string& scenario_json = "{}");
  ~DevServerProcess();
  DevServerProcess(const DevServerProcess&) = delete;
  DevServerProcess& operator=(const DevServerProcess&) = delete;

  bool ok() const { return game_port_ > 0 && http_port_ > 0; }
  int game_port() const { return game_port_; }
  int http_port() const { return http_port_; }
  int cross_port() const { return cross_port_; }
  std::string http_url(const std::string& path) const;
  // A development control ("/dev/drop?account=A", "/dev/time?offset=S", ...): a blocking GET on
  // the HTTP port; the reply's body, or "no answer" when none came within 10 s.
  std::string Control(const std::string& path) const;
  const std::string& startup_output() const { return output_; }
  // Moves the devserver's pacing clock on by `seconds` and returns once every timer that came
  // due has run (what they send is on its way to the clients); false when no answer came within
  // 10 s.
  bool Step(double seconds);
  // The pacing clock's reading after the last step (0 before any).
  double clock() const { return clock_; }
  // Sends SIGTERM and returns the exit status (waits up to 10 s).
  int Stop();

 private:
  TempDir dir_;
  pid_t pid_ = -1;
  int out_fd_ = -1;
  int in_fd_ = -1;  // the devserver's standard input: the steps
  double clock_ = 0;
  // Reads the devserver's standard output up to the end of the next line; false at the deadline.
  bool ReadLine(std::string& line, double seconds);
  int game_port_ = 0;
  int http_port_ = 0;
  int cross_port_ = 0;
  std::string output_;
  std::string pending_;  // read from standard output, not yet taken as a line
};
