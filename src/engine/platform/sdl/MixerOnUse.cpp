// The SDL2_mixer functions the sound backend calls, each opening the library on its first
// call (see LibraryOnUse.h).
#include <SDL2/SDL_mixer.h>

#include "engine/platform/LibraryOnUse.h"

namespace {
// One handle serves all the calls below. As a local static it is built on first use, so it is
// ready even for a call made while the globals of another file are still being set up.
engine::LibraryOnUse& Mixer() {
  static engine::LibraryOnUse library("libSDL2_mixer-2.0.so.0");
  return library;
}
}  // namespace

// An entry gives the handle, the return type, the function's name, its typed parameters and then
// the bare names to pass on. Types must agree with the declarations in SDL_mixer.h, which is
// included above. A function without parameters is written with (void) and an empty argument list,
// as Mix_CloseAudio is.
ENGINE_CALL_ON_USE(Mixer(), int, Mix_OpenAudioDevice,
                   (int frequency, Uint16 format, int channels, int chunksize, const char* device,
                    int allowed_changes),
                   (frequency, format, channels, chunksize, device, allowed_changes))
ENGINE_CALL_ON_USE(Mixer(), void, Mix_CloseAudio, (void), ())
ENGINE_CALL_ON_USE(Mixer(), int, Mix_QuerySpec, (int* frequency, Uint16* format, int* channels),
                   (frequency, format, channels))
ENGINE_CALL_ON_USE(Mixer(), int, Mix_AllocateChannels, (int numchans), (numchans))
ENGINE_CALL_ON_USE(Mixer(), int, Mix_MasterVolume, (int volume), (volume))
ENGINE_CALL_ON_USE(Mixer(), int, Mix_Volume, (int channel, int volume), (channel, volume))
ENGINE_CALL_ON_USE(Mixer(), Mix_Chunk*, Mix_QuickLoad_RAW, (Uint8 * mem, Uint32 len), (mem, len))
ENGINE_CALL_ON_USE(Mixer(), void, Mix_FreeChunk, (Mix_Chunk * chunk), (chunk))
ENGINE_CALL_ON_USE(Mixer(), Mix_Chunk*, Mix_GetChunk, (int channel), (channel))
ENGINE_CALL_ON_USE(Mixer(), int, Mix_PlayChannel, (int channel, Mix_Chunk* chunk, int loops),
                   (channel, chunk, loops))
ENGINE_CALL_ON_USE(Mixer(), int, Mix_Playing, (int channel), (channel))
ENGINE_CALL_ON_USE(Mixer(), int, Mix_HaltChannel, (int channel), (channel))
ENGINE_CALL_ON_USE(Mixer(), int, Mix_ExpireChannel, (int channel, int ticks), (channel, ticks))
ENGINE_CALL_ON_USE(Mixer(), void, Mix_Pause, (int channel), (channel))
ENGINE_CALL_ON_USE(Mixer(), void, Mix_Resume, (int channel), (channel))
