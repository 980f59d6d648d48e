// A PCM stream of the sound system, played to or recorded from the default
// device. Calls block: a write returns once the device took the frames, a
// read once it delivered them. One thread uses a stream at a time (the wave
// device's worker); the stream keeps the text of its last failure.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace kiv::platform {

struct PcmFormat {
    int channels = 1;
    int sampleRate = 8000;
    int bitsPerSample = 16;  // 8, 16, 24 or 32
    bool isSigned = true;
    bool bigEndian = false;
};

class PcmStream {
public:
    virtual ~PcmStream() = default;
    // Frames written or read, or -1 on failure (see lastError). A stream
    // that lost frames (underrun, overrun) recovers by itself.
    virtual int64_t write(const uint8_t* frames, int64_t frameCount) = 0;
    virtual int64_t read(uint8_t* frames, int64_t frameCount) = 0;
    // Frames handed over but not yet heard (playback) or captured but not
    // yet read (capture); 0 when the device cannot tell.
    virtual int64_t delay() = 0;
    // Drops what the device still holds and readies it for new frames.
    virtual void discard() = 0;
    // Plays out what the device holds (playback), then readies it again.
    virtual void drain() = 0;
    const std::string& lastError() const { return error_; }

protected:
    std::string error_;
};

// Opens the default playback (capture false) or capture device for the
// format with a device buffer of about `latencyMicros`; nullptr when the
// sound library is missing or no device takes the format, with the reason in
// `error`.
std::unique_ptr<PcmStream> openPcmStream(bool capture, const PcmFormat& format, uint32_t latencyMicros,
                                         std::string* error);

}  // namespace kiv::platform
