// PcmStream on ALSA. libasound is opened with dlopen at the first use, so the
// VM starts and runs everything but sound on a machine without it; the
// header only supplies types and constants. The library's own error printer
// is silenced: failures reach Java as exception texts instead.
#include <alsa/asoundlib.h>
#include <dlfcn.h>

#include <mutex>

#include "platform/pcm_device.h"

namespace kiv::platform {

namespace {

// Entry points of libasound bound once by alsa(); loaded is true only when every one resolved, and
// error holds the reason otherwise.
struct AlsaLibrary {
    bool loaded = false;
    std::string error;
    decltype(&snd_pcm_open) open = nullptr;
    decltype(&snd_pcm_close) close = nullptr;
    decltype(&snd_pcm_set_params) setParams = nullptr;
    decltype(&snd_pcm_writei) writei = nullptr;
    decltype(&snd_pcm_readi) readi = nullptr;
    decltype(&snd_pcm_recover) recover = nullptr;
    decltype(&snd_pcm_delay) delay = nullptr;
    decltype(&snd_pcm_drop) drop = nullptr;
    decltype(&snd_pcm_drain) drain = nullptr;
    decltype(&snd_pcm_prepare) prepare = nullptr;
    decltype(&snd_strerror) strerror = nullptr;
    decltype(&snd_lib_error_set_handler) setErrorHandler = nullptr;
};

// Has the signature of ALSA's error handler and ignores every argument, keeping library messages
// off standard error.
void silentErrorHandler(const char*, int, const char*, int, const char*, ...) {}

// Resolves one symbol into a typed slot; false when the library lacks it.
template <typename F>
bool bind(void* library, const char* name, F& slot) {
    slot = reinterpret_cast<F>(dlsym(library, name));
    return slot != nullptr;
}

// Opens and binds the library once; a failure is kept in error and reported by every later
// openPcmStream without retrying.
const AlsaLibrary& alsa() {
    static AlsaLibrary lib;
    static std::once_flag once;
    std::call_once(once, [] {
        void* handle = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            lib.error = "The sound library libasound.so.2 is not installed.";
            return;
        }
        // The && chain stops at the first missing function.
        bool ok = bind(handle, "snd_pcm_open", lib.open) && bind(handle, "snd_pcm_close", lib.close) &&
                  bind(handle, "snd_pcm_set_params", lib.setParams) && bind(handle, "snd_pcm_writei", lib.writei) &&
                  bind(handle, "snd_pcm_readi", lib.readi) && bind(handle, "snd_pcm_recover", lib.recover) &&
                  bind(handle, "snd_pcm_delay", lib.delay) && bind(handle, "snd_pcm_drop", lib.drop) &&
                  bind(handle, "snd_pcm_drain", lib.drain) && bind(handle, "snd_pcm_prepare", lib.prepare) &&
                  bind(handle, "snd_strerror", lib.strerror) &&
                  bind(handle, "snd_lib_error_set_handler", lib.setErrorHandler);
        if (!ok) {
            lib.error = "The sound library libasound.so.2 lacks a needed function.";
            return;
        }
        // Installed before any stream is opened, so no later call prints.
        lib.setErrorHandler(silentErrorHandler);
        lib.loaded = true;
    });
    return lib;
}

// 24-bit samples use the packed three-byte formats; any other width maps to UNKNOWN, which
// openPcmStream rejects.
snd_pcm_format_t sampleFormat(const PcmFormat& f) {
    switch (f.bitsPerSample) {
    case 8: return f.isSigned ? SND_PCM_FORMAT_S8 : SND_PCM_FORMAT_U8;
    case 16:
        if (f.isSigned) return f.bigEndian ? SND_PCM_FORMAT_S16_BE : SND_PCM_FORMAT_S16_LE;
        return f.bigEndian ? SND_PCM_FORMAT_U16_BE : SND_PCM_FORMAT_U16_LE;
    case 24:
        if (f.isSigned) return f.bigEndian ? SND_PCM_FORMAT_S24_3BE : SND_PCM_FORMAT_S24_3LE;
        return f.bigEndian ? SND_PCM_FORMAT_U24_3BE : SND_PCM_FORMAT_U24_3LE;
    case 32:
        if (f.isSigned) return f.bigEndian ? SND_PCM_FORMAT_S32_BE : SND_PCM_FORMAT_S32_LE;
        return f.bigEndian ? SND_PCM_FORMAT_U32_BE : SND_PCM_FORMAT_U32_LE;
    default: return SND_PCM_FORMAT_UNKNOWN;
    }
}

// Owns the opened handle and closes it on destruction; all calls go through the bound library
// functions.
class AlsaPcmStream final : public PcmStream {
public:
    explicit AlsaPcmStream(snd_pcm_t* pcm) : pcm_(pcm) {}
    ~AlsaPcmStream() override { alsa().close(pcm_); }

    int64_t write(const uint8_t* frames, int64_t frameCount) override {
        return transfer(frameCount, [&](int64_t done) {
            // Offsets are in bytes: with stereo 16-bit frames (frameBytes_ 4), after 100 frames
            // the next chunk starts 400 bytes in.
            return alsa().writei(pcm_, frames + done * frameBytes_, static_cast<snd_pcm_uframes_t>(frameCount - done));
        });
    }

    int64_t read(uint8_t* frames, int64_t frameCount) override {
        return transfer(frameCount, [&](int64_t done) {
            return alsa().readi(pcm_, frames + done * frameBytes_, static_cast<snd_pcm_uframes_t>(frameCount - done));
        });
    }

    int64_t delay() override {
        snd_pcm_sframes_t frames = 0;
        // A failing call or a negative delay is reported as 0, the header's value for unknown.
        if (alsa().delay(pcm_, &frames) < 0 || frames < 0) return 0;
        return frames;
    }

    void discard() override {
        // Drop leaves the stream stopped; prepare is needed before it accepts frames again.
        alsa().drop(pcm_);
        alsa().prepare(pcm_);
    }

    void drain() override {
        alsa().drain(pcm_);
        alsa().prepare(pcm_);
    }

    // Must be set before the first read or write; openPcmStream does this.
    void setFrameBytes(int64_t bytes) { frameBytes_ = bytes; }

private:
    // Moves all frames, recovering from under- and overruns on the way.
    template <typename Step>
    int64_t transfer(int64_t frameCount, Step step) {
        int64_t done = 0;
        while (done < frameCount) {
            // A step returns frames moved, possibly fewer than asked, or a negative error code.
            snd_pcm_sframes_t n = step(done);
            if (n >= 0) {
                done += n;
                continue;
            }
            // Recovery is asked to stay silent; after success the loop retries from the same
            // frame.
            int recovered = alsa().recover(pcm_, static_cast<int>(n), 1);
            if (recovered < 0) {
                error_ = alsa().strerror(recovered);
                return -1;
            }
        }
        return done;
    }

    snd_pcm_t* pcm_;
    int64_t frameBytes_ = 1;
};

}  // namespace

std::unique_ptr<PcmStream> openPcmStream(bool capture, const PcmFormat& format, uint32_t latencyMicros,
                                         std::string* error) {
    const AlsaLibrary& lib = alsa();
    if (!lib.loaded) {
        *error = lib.error;
        return nullptr;
    }
    snd_pcm_format_t sample = sampleFormat(format);
    // Channel count and sample rate must be positive before they are cast to unsigned.
    if (sample == SND_PCM_FORMAT_UNKNOWN || format.channels <= 0 || format.sampleRate <= 0) {
        *error = "The sound format is not supported.";
        return nullptr;
    }
    snd_pcm_t* pcm = nullptr;
    // Mode 0 opens the stream in blocking mode, which makes read and write block.
    int rc = lib.open(&pcm, "default", capture ? SND_PCM_STREAM_CAPTURE : SND_PCM_STREAM_PLAYBACK, 0);
    if (rc < 0) {
        *error = "No available devices.";
        return nullptr;
    }
    rc = lib.setParams(pcm, sample, SND_PCM_ACCESS_RW_INTERLEAVED, static_cast<unsigned>(format.channels),
                       static_cast<unsigned>(format.sampleRate), 1, latencyMicros);
    if (rc < 0) {
        *error = std::string("No available devices. (") + lib.strerror(rc) + ")";
        // The handle is closed here because no stream object owns it yet.
        lib.close(pcm);
        return nullptr;
    }
    auto stream = std::make_unique<AlsaPcmStream>(pcm);
    // Bytes per frame: 24-bit stereo gives (24 + 7) / 8 = 3 bytes times 2 channels = 6.
    stream->setFrameBytes((format.bitsPerSample + 7) / 8 * format.channels);
    return stream;
}

}  // namespace kiv::platform
