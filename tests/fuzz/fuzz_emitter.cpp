// Particle effect files (".p"): loaded, then run for a while as the boards run them.
#include "FuzzSupport.h"
#include "effects/Emitter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Run([&] {
    auto pak = fuzz::Mount({{"Fx\\fx.p", fuzz::Bytes(data, size)}});
    auto emitter = TEmitter::Create("pak::Fx/fx.p", nullptr, nullptr);
    emitter->SetPosition(400, 300);
    emitter->CreateParticle(8);
    for (int frame = 0; frame < 30; ++frame) emitter->Update();
  });
  return 0;
}
