#include "platform/audio/output.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alc.h>
#include <AL/alext.h>
#include <dlfcn.h>

#include <cstdlib>

#include "platform/audio/audio_system.h"
#include "platform/log.h"

namespace zorva {
namespace {

// Headphone processing would colour the mix and dull it.
constexpr ALCint kCardAttributes[] = {ALC_HRTF_SOFT, ALC_FALSE, 0};
// clang-format off
constexpr ALCint kLoopbackAttributes[] = {ALC_FREQUENCY, AudioSystem::kLoopbackRate,
                                          ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
                                          ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, 0};
// clang-format on

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// ALSA prints a screenful of errors while OpenAL looks for a card that is not there. OpenAL loads it by
/// name, so it is reached in the same way, and stays loaded to keep the handler.
void HushAlsa() {
  void* alsa = dlopen("libasound.so.2", RTLD_LAZY);
  void* setHandler = alsa ? dlsym(alsa, "snd_lib_error_set_handler") : nullptr;
  if (setHandler) reinterpret_cast<int (*)(decltype(&IgnoreAlsaError))>(setHandler)(IgnoreAlsaError);
}

}  // namespace

struct Output::Handles {
  /// Nothing when the device or its context can't be had.
  static std::unique_ptr<Handles> Open(ALCdevice* device, const ALCint* attributes) {
    if (!device) return nullptr;
    auto handles = std::make_unique<Handles>();
    handles->device = device;
    handles->context = alcCreateContext(device, attributes);
    if (!handles->context || !alcMakeContextCurrent(handles->context)) return nullptr;
    return handles;
  }

  ~Handles() {
    alcMakeContextCurrent(nullptr);
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
  }

  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
};

Output::Output(Kind kind) {
  // Whoever wants OpenAL's own log can still ask for it.
  setenv("ALSOFT_LOGLEVEL", "0", /*overwrite=*/0);
  if (kind == Kind::Loopback) {
    open_ = Handles::Open(alcLoopbackOpenDeviceSOFT(nullptr), kLoopbackAttributes);
    return;
  }
  opening_ = std::async(std::launch::async, [] {
    HushAlsa();
    return Handles::Open(alcOpenDevice(nullptr), kCardAttributes);
  });
}

Output::~Output() = default;

bool Output::IsReady() {
  if (opening_.valid() && opening_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
    open_ = opening_.get();
    Log("{}", open_ ? "The sound card is open" : "There is no sound card, so the game runs silent");
  }
  return open_ != nullptr;
}

std::vector<float> Output::Render(int frames) {
  std::vector<float> samples(size_t(frames) * 2);
  if (open_) alcRenderSamplesSOFT(open_->device, samples.data(), frames);
  return samples;
}

}  // namespace zorva
