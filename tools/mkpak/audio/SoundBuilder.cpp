// Renders the sound effects and music loops and stages them as Ogg Vorbis members. The
// pieces are independent, so they are rendered on two threads; members are written in a
// fixed order afterwards.
#include <atomic>
#include <functional>
#include <thread>

#include "Mkpak.h"
#include "audio/Effects.h"
#include "audio/Music.h"
#include "audio/OggEncode.h"

namespace {

constexpr float kEffectQuality = 0.4f;
constexpr float kMusicQuality = 0.3f;

struct Job {
  std::string member;
  std::function<std::vector<uint8_t>()> make;
  std::vector<uint8_t> bytes;
};

std::vector<Job> Jobs() {
  std::vector<Job> jobs;
  // Longest first, so the two threads finish close together.
  for (const snd::TrackPlan& p : snd::TrackPlans())
    jobs.push_back({"Data/Music/" + p.name + ".ogg",
                    [&p] { return snd::EncodeOgg(snd::RenderTrack(p), kMusicQuality); },
                    {}});
  for (const std::string& name : snd::EffectNames())
    jobs.push_back({"Data/Sound/" + name + ".ogg",
                    [name] { return snd::EncodeOgg(snd::RenderEffect(name), kEffectQuality); },
                    {}});
  return jobs;
}

void RunAll(std::vector<Job>& jobs) {
  std::atomic<size_t> next{0};
  std::exception_ptr failure;
  std::atomic<bool> failed{false};
  auto worker = [&] {
    for (size_t i; !failed && (i = next++) < jobs.size();) {
      try {
        jobs[i].bytes = jobs[i].make();
      } catch (...) {
        if (!failed.exchange(true)) failure = std::current_exception();
      }
    }
  };
  std::thread helper(worker);
  worker();
  helper.join();
  if (failure) std::rethrow_exception(failure);
}

void BuildSounds(mkpak::Stage& stage) {
  std::vector<Job> jobs = Jobs();
  RunAll(jobs);
  for (const Job& j : jobs) stage.Put(j.member, j.bytes);
}

MKPAK_BUILDER("sound", BuildSounds);

}  // namespace
