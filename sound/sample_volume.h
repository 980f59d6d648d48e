// Software volume for PCM frames: the sound system has no per-stream volume,
// so a wave device scales its samples itself. Volumes run from 0 (silent) to
// 0xFFFF (unchanged); the left volume applies to even channels, the right to
// odd ones (mono uses the left).
#pragma once
#include <cstddef>
#include <cstdint>

#include "platform/pcm_device.h"

namespace kiv {

inline constexpr uint32_t FULL_VOLUME = 0xFFFF;

void applyVolume(uint8_t* frames, size_t bytes, const platform::PcmFormat& format, uint32_t left, uint32_t right);

}  // namespace kiv
