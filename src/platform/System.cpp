#include "platform/System.h"

#include <SDL.h>
#include <fcntl.h>
#include <malloc.h>
#include <signal.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/Display.h"
#include "platform/Files.h"
#include "platform/SeamState.h"

extern char** environ;

namespace sys {

namespace {
int lockFd = -1;
// The process group of the message box on screen, 0 when there is none.
volatile std::sig_atomic_t boxGroup = 0;
// Tells the program started again to show a box with this text and nothing else.
constexpr const char* BOX_VARIABLE = "PALMORA_MESSAGE_BOX";

void ShowBoxHere(const std::string& text) {
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, "Palmora", text.c_str(), nullptr);
}

// The box is shown by the program started again in a process group of its own, which holds
// nothing of this one (the lock file closes on exec): a signal to the game closes the box and
// ends the game as anywhere else, and nothing outlives it holding the lock.
void ShowBox(const std::string& text) {
  std::vector<std::string> vars;
  for (char** v = environ; *v; ++v) vars.emplace_back(*v);
  vars.push_back(std::string(BOX_VARIABLE) + "=" + text);
  std::vector<char*> envp;
  for (std::string& v : vars) envp.push_back(v.data());
  envp.push_back(nullptr);
  char name[] = "palmora";
  char* argv[] = {name, nullptr};
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP);
  posix_spawnattr_setpgroup(&attr, 0);
  pid_t pid = 0;
  const int failed = posix_spawn(&pid, "/proc/self/exe", nullptr, &attr, argv, envp.data());
  posix_spawnattr_destroy(&attr);
  if (failed) {
    ShowBoxHere(text);
    return;
  }
  boxGroup = pid;
  // A signal interrupts the wait; the box is then closed and the wait goes on for its end.
  while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR)
    if (TerminationRequested()) ::kill(-pid, SIGTERM);
  boxGroup = 0;
}
void (*saveBeforeFailedEnd)() = nullptr;

void SaveForFailedEnd() {
  // Taken first: a failure while saving ends without trying again.
  if (void (*save)() = std::exchange(saveBeforeFailedEnd, nullptr)) save();
}

[[noreturn]] void Finish(int status, const std::string& message) {
  if (seams::ThrowOnEndOn()) throw seams::ProgramEnded(status, message);
  std::fflush(stderr);
  std::exit(status);
}
}  // namespace

int64_t Millisecs() {
  if (seams::VirtualClockOn()) return seams::internal::Get().clockMs;
  using namespace std::chrono;
  static const auto start = steady_clock::now();
  return duration_cast<milliseconds>(steady_clock::now() - start).count();
}

void Delay(int ms) {
  if (ms <= 0) return;
  if (seams::VirtualClockOn()) {
    seams::AdvanceClock(ms);
    return;
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

std::string GetEnv(const std::string& name) {
  const char* v = std::getenv(name.c_str());
  return v ? v : "";
}

std::string SettingsFolder(const std::string& game) {
  std::string base = GetEnv("APPDATA");
  if (base.empty()) {
    base = GetEnv("XDG_DATA_HOME");
    if (base.empty()) base = GetEnv("HOME") + "/.local/share";
  }
  if (base.back() != '/') base += '/';
  return base + game + "/";
}

void Message(const std::string& text) {
  std::fprintf(stderr, "%s\n", text.c_str());
  if (seams::ThrowOnEndOn()) {
    seams::Messages().push_back(text);
    return;
  }
  // A box only where a display exists; headless runs keep the standard error line.
  std::string driver = GetEnv("SDL_VIDEODRIVER");
  if (const char* current = SDL_GetCurrentVideoDriver()) driver = current;
  bool headless = driver == "dummy" || driver == "offscreen" ||
                  (GetEnv("DISPLAY").empty() && GetEnv("WAYLAND_DISPLAY").empty());
  // Once the game has been told to end, nothing may wait for a click.
  if (!headless && !TerminationRequested()) ShowBox(text);
}

int RunMessageBox() {
  const std::string text = GetEnv(BOX_VARIABLE);
  if (text.empty()) return -1;
  ShowBoxHere(text);
  return 0;
}

void End(int status) {
  // Told to stop by the system (logout, service stop): everything is saved by now, and taking
  // the window and the libraries down one by one could outlast the time the system allows.
  if (TerminationRequested() && !seams::ThrowOnEndOn()) {
    std::fflush(nullptr);
    std::_Exit(status);
  }
  display::Close();
  Finish(status, "");
}

void Fatal(const std::string& text) {
  std::fprintf(stderr, "%s\n", text.c_str());
  SaveForFailedEnd();
  Finish(255, text);
}

void FatalDamaged(const std::string& name, const std::string& what) {
  const size_t sep = name.find("::");  // "pak::" members are named as the archive names them
  const std::string member = sep == std::string::npos ? name : name.substr(sep + 2);
  MessageAndEnd("Damaged game data: " + member + "\n" + what, 255);
}

void MessageAndEnd(const std::string& text, int status) {
  SaveForFailedEnd();
  Message(text);
  display::Close();
  Finish(status, text);
}

void SaveBeforeFailedEnd(void (*save)()) {
  saveBeforeFailedEnd = save;
}

bool AcquireInstanceLock(const std::string& folder, const std::string& name) {
  if (lockFd >= 0) return true;
  // The lock lives in the settings folder itself: two games never share one set of files.
  files::CreateDir(folder);
  std::string path = files::Native(folder);
  if (!path.empty() && path.back() != '/') path += '/';
  path += name + ".lock";
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return true;  // no lock possible: better to run than to refuse
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return false;
  }
  lockFd = fd;
  return true;
}

void ReleaseInstanceLock() {
  if (lockFd < 0) return;
  ::close(lockFd);
  lockFd = -1;
}

namespace {
volatile std::sig_atomic_t terminationSignal = 0;
volatile std::sig_atomic_t deferTermination = 0;

extern "C" void OnTerminationSignal(int signal) {
  if (!deferTermination) {
    if (boxGroup) ::kill(-boxGroup, SIGTERM);
    _exit(0);
  }
  terminationSignal = signal;
}
}  // namespace

void CatchTerminationSignals(bool deferred) {
  deferTermination = deferred ? 1 : 0;
  struct sigaction action {};
  action.sa_handler = OnTerminationSignal;
  sigemptyset(&action.sa_mask);
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
}

bool TerminationRequested() {
  return terminationSignal != 0;
}

void ReturnFreedPictureMemory() {
  // The C library would otherwise raise its threshold for mapping a block of its own after the
  // first such block is freed, and later pictures would stay in a heap that seldom shrinks.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
}

void Log(const std::string& line) {
  std::fprintf(stderr, "palmora: %s\n", line.c_str());
}

void Restart() {
  if (RestartHook) return RestartHook();
  std::vector<char*> argv;
  std::ifstream in("/proc/self/cmdline", std::ios::binary);
  static std::vector<std::string> args;
  for (std::string arg; std::getline(in, arg, '\0');) args.push_back(arg);
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  if (args.empty()) return;
  ReleaseInstanceLock();
  std::fflush(nullptr);
  SDL_Quit();  // the window and the sound device go before the new start opens its own
  execv("/proc/self/exe", argv.data());
  Log(std::string("cannot start anew: ") + std::strerror(errno));
}

void DebugLog(const std::string& line) {
#ifdef PALMORA_DEBUG
  std::fprintf(stderr, "%s\n", line.c_str());
#else
  (void)line;
#endif
}

}  // namespace sys
