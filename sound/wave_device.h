// WaveDevice: one open PCM output or input with its ring buffer and worker
// thread. Java threads put bytes into the ring (output) or take recorded
// bytes out of it (input) without blocking; the worker moves them between the
// ring and the device one period at a time. Everything shared sits in a
// channel guarded by one mutex with one condition variable, on which writers,
// readers and the worker wait. The channel outlives the WaveDevice when the
// worker is still finishing a period after the Java object let go.
#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "memory/peer_table.h"
#include "platform/pcm_device.h"

namespace kiv {

struct WaveChannel;

struct WaveSettings {
    platform::PcmFormat format;
    int64_t periodFrames = 0;  // 0 or less: a tenth of a second
    int64_t bufferFrames = 0;  // raised to four periods when below one period
};

class WaveDevice final : public PlatformObject {
public:
    // Opens the default device and starts the worker; input starts recording
    // at once. nullptr with the reason in `error` when no device takes the
    // format. The settings come back with the sizes used.
    static WaveDevice* open(bool input, WaveSettings& settings, std::string* error);

    bool isInput() const;
    int64_t frameBytes() const;

    // Output: appends all of data when it fits (1), else nothing (0); -1 after close.
    int play(const uint8_t* data, int64_t length, uint64_t* endMark);
    // Input: moves min(length, available) whole frames into out; -1 after close.
    int64_t take(uint8_t* out, int64_t length);
    // Free frames (output) or recorded frames waiting (input); -1 after close.
    int64_t countFrames() const;
    // Waits until countFrames() exceeds `frames`; false when the device
    // closes first.
    bool waitForMore(int64_t frames);
    // Waits until the worker handed every byte before `endMark` to the
    // device; false when the device closes first.
    bool waitHandedOver(uint64_t endMark);
    int pause();
    int resume();
    int reset();
    // Sets the volumes when both are 0 or more (capped at 0xFFFF); returns the left one.
    int volume(int32_t left, int32_t right);
    // Frames the device has played (output) or recorded (input).
    int64_t framePosition() const;
    // Output: all written data played and nothing queued. Input: nothing waiting.
    bool drained() const;
    // Stops the worker, which closes the device; waits until it did.
    int close();
    std::string lastError() const;
    // True for the first caller only: the reference the Java object held is
    // dropped once, however many threads close the device.
    bool takeJavaReference() { return !javaReferenceTaken_.exchange(true); }

    void release(ObjectHandle dying) override;

private:
    explicit WaveDevice(std::shared_ptr<WaveChannel> channel) : channel_(std::move(channel)) {}
    std::shared_ptr<WaveChannel> channel_;
    std::atomic<bool> javaReferenceTaken_{false};
};

// Closes every device still open (process exit); waits a bounded time for
// their workers to let the devices go.
void closeAllWaveDevices();

}  // namespace kiv
