// The real game on a Wayland desktop with no GPU: a weston compositor drawing with its CPU
// renderer, nested in a virtual X server only to give it a seat (SDL's Wayland back end needs
// one; weston's headless back end has none). The game sees no X11 display at all.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

bool OnPath(const std::string& program) {
  return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0;
}

// A child process, ended with SIGTERM (and reaped) when the test leaves it behind.
class Child {
 public:
  Child(std::vector<std::string> argv, const std::function<void()>& prepare) {
    pid = fork();
    if (pid != 0) return;
    alarm(60);  // never left running if the test dies
    prepare();
    std::vector<char*> args;
    for (auto& a : argv) args.push_back(a.data());
    args.push_back(nullptr);
    execvp(args[0], args.data());
    _exit(99);
  }
  ~Child() {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
  }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  bool Running() const { return waitpid(pid, nullptr, WNOHANG) == 0; }
  int Stop() {
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    pid = -1;
    return status;
  }

 private:
  pid_t pid = -1;
};

// Up to 30 s: a loaded machine starts a compositor slowly.
bool WaitFor(const std::function<bool()>& ready) {
  for (int i = 0; i < 600; ++i) {
    if (ready()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

void Quiet(const char* log = "/dev/null") {
  freopen("/dev/null", "w", stdout);
  freopen(log, "w", stderr);
}

std::string Read(const std::string& path) {
  std::ifstream in(path);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A virtual X server and a weston on it, serving `socket` in `runtime`.
struct Compositor {
  std::unique_ptr<Child> x, weston;
  std::string log;

  Compositor(const TempDir& runtime, const std::string& socket) : log(runtime.Path("weston.log")) {
    int displayPipe[2];
    if (pipe(displayPipe) != 0) return;
    x = std::make_unique<Child>(
        std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(displayPipe[1]), "-screen",
                                 "0", "1024x768x24"},
        [&] {
          close(displayPipe[0]);
          Quiet();
        });
    close(displayPipe[1]);
    char number[16] = {};
    const bool started = read(displayPipe[0], number, sizeof number - 1) > 0;
    close(displayPipe[0]);
    if (!started) return;
    const std::string display = ":" + std::string(number, strcspn(number, "\n"));
    weston = std::make_unique<Child>(
        std::vector<std::string>{"weston", "--backend=x11-backend.so", "--use-pixman",
                                 "--no-config", "--socket=" + socket, "--idle-time=0",
                                 "--width=800", "--height=600"},
        [&] {
          setenv("DISPLAY", display.c_str(), 1);
          setenv("XDG_RUNTIME_DIR", runtime.Path().c_str(), 1);
          Quiet(log.c_str());
        });
    if (!WaitFor([&] { return fs::exists(runtime.Path(socket)); })) weston.reset(), x.reset();
  }
  bool Serving() const { return weston != nullptr; }
};

}  // namespace

TEST(Wayland, TheGameRunsOnACompositorWithoutAGpuAndEndsWellOnSigterm) {
  if (!OnPath("weston") || !OnPath("Xvfb"))
    GTEST_SKIP() << "weston or Xvfb is not installed (tools/setup.sh installs both)";
  const TempDir runtime("wayland-run"), appData("wayland-appdata");
  fs::permissions(runtime.Path(), fs::perms::owner_all);
  // A compositor that fails to start here is the machine's trouble, not the game's: it is
  // tried twice, then the test says why it could not run.
  auto compositor = std::make_unique<Compositor>(runtime, "palmora-test");
  if (!compositor->Serving()) compositor = std::make_unique<Compositor>(runtime, "palmora-test");
  if (!compositor->Serving())
    GTEST_SKIP() << "weston did not open its socket: " << Read(compositor->log);

  const std::string gameLog = runtime.Path("game.log");
  Child game({"./palmora", "--window"}, [&] {
    for (const char* name : {"DISPLAY", "SDL_VIDEODRIVER", "SDL_RENDER_DRIVER"}) unsetenv(name);
    setenv("WAYLAND_DISPLAY", "palmora-test", 1);
    setenv("XDG_RUNTIME_DIR", runtime.Path().c_str(), 1);
    setenv("APPDATA", appData.Path().c_str(), 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The compositor's OpenGL stack is the system's, not ours to check for leaks.
    const char* asan = std::getenv("ASAN_OPTIONS");
    setenv("ASAN_OPTIONS", (std::string(asan ? asan : "") + ":detect_leaks=0").c_str(), 1);
    Quiet(gameLog.c_str());
  });
  // A few hundred frames: the logos and the title, drawn and presented on Wayland.
  std::this_thread::sleep_for(std::chrono::seconds(5));
  ASSERT_TRUE(game.Running()) << "the game ended on its own on Wayland: " << Read(gameLog);
  const int status = game.Stop();
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status) << ": " << Read(gameLog);
  EXPECT_EQ(WEXITSTATUS(status), 0) << Read(gameLog);
  EXPECT_TRUE(fs::exists(appData.Path("Palmora/Setting.ini")));
}
