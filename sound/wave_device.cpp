/*
 * Each open wave device is a WaveChannel shared by a WaveDevice handle and one detached worker
 * thread, which moves whole frames between a ByteRing and a PcmStream. Handle calls fill or empty
 * the ring under the channel mutex and wait on its condition variable. The worker makes its device
 * calls with the lock released, then reports back through the same fields. A global list keeps
 * channels whose worker still runs, so they can be closed at process exit. Closing only sets a
 * flag; the worker then lets the device go and marks the channel finished.
 */
#include "sound/wave_device.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <vector>

#include "sound/byte_ring.h"
#include "sound/sample_volume.h"

namespace kiv {

struct WaveChannel {
    // Frame size is the sample width rounded up to whole bytes times the channel count; 12-bit
    // stereo gives 4. The ring holds bufferFrames whole frames.
    WaveChannel(bool in, const WaveSettings& s, std::unique_ptr<platform::PcmStream> stream)
        : input(in),
          format(s.format),
          frameBytes((s.format.bitsPerSample + 7) / 8 * s.format.channels),
          periodFrames(s.periodFrames),
          ring(static_cast<size_t>(s.bufferFrames * frameBytes)),
          pcm(std::move(stream)) {}

    const bool input;
    const platform::PcmFormat format;
    const int64_t frameBytes;
    const int64_t periodFrames;

    // Guards every field below; it is mutable so that const queries on the handle can lock it.
    mutable std::mutex mutex;
    std::condition_variable changed;  // any change of the state below
    ByteRing ring;
    std::unique_ptr<platform::PcmStream> pcm;  // used by the worker only
    bool paused = false;
    bool closing = false;
    bool finished = false;       // the worker let the device go
    bool resetPending = false;   // the worker discards what the device holds
    bool inFlight = false;       // the worker is writing a period to the device
    uint64_t resetCount = 0;     // a reset during a write: the period is not dropped from the ring
    uint64_t appendedBytes = 0;  // output: bytes ever put into the ring (reset counts as handed over)
    uint64_t handedBytes = 0;    // output: bytes the device has taken
    int64_t deviceFrames = 0;    // frames written to or read from the device
    int64_t deviceDelay = 0;     // frames the device holds, measured by the worker
    uint32_t leftVolume = FULL_VOLUME;
    uint32_t rightVolume = FULL_VOLUME;
    std::string error;

    void runOutput();
    void runInput();
    void finish();
};

namespace {

// Channels whose worker still runs, for closing at process exit.
struct OpenChannels {
    std::mutex mutex;
    std::vector<std::shared_ptr<WaveChannel>> channels;
};

OpenChannels& openChannels() {
    static OpenChannels* list = new OpenChannels;  // outlives every worker
    return *list;
}

void closeAtExit() { closeAllWaveDevices(); }

void enterOpenChannel(const std::shared_ptr<WaveChannel>& channel) {
    OpenChannels& list = openChannels();
    std::lock_guard<std::mutex> guard(list.mutex);
    // The exit hook is registered on the first channel opened, so processes that never open sound
    // do not install it.
    static bool registered = std::atexit(closeAtExit) == 0;
    (void)registered;
    list.channels.push_back(channel);
}

void leaveOpenChannel(WaveChannel* channel) {
    OpenChannels& list = openChannels();
    std::lock_guard<std::mutex> guard(list.mutex);
    // Matches by raw pointer because the worker calls this on itself.
    std::erase_if(list.channels, [channel](const auto& c) { return c.get() == channel; });
}

// How long an idle output worker waits between looks at the device's delay
// while the device still plays what it holds.
constexpr auto DELAY_POLL = std::chrono::milliseconds(20);

}  // namespace

// Handles a pending reset first. It then idles while paused or holding less than one frame, and
// otherwise writes at most one period. While idle but the device still plays, it polls the delay
// every DELAY_POLL so that framePosition and drained keep advancing.
void WaveChannel::runOutput() {
    std::vector<uint8_t> period(static_cast<size_t>(periodFrames * frameBytes));
    std::unique_lock<std::mutex> lock(mutex);
    while (!closing) {
        if (resetPending) {
            resetPending = false;
            lock.unlock();
            // The device call runs unlocked so callers can use the ring meanwhile.
            pcm->discard();
            lock.lock();
            deviceDelay = 0;
            changed.notify_all();
            continue;
        }
        if (paused || ring.used() < static_cast<size_t>(frameBytes)) {
            if (deviceDelay > 0 && !paused) {
                lock.unlock();
                int64_t delay = pcm->delay();
                lock.lock();
                deviceDelay = delay;
                changed.notify_all();
                if (delay > 0) changed.wait_for(lock, DELAY_POLL);
                continue;
            }
            changed.wait(lock);
            continue;
        }
        // Only whole frames, at most one period: with 4-byte frames and 10 bytes queued, 8 bytes
        // are taken.
        size_t bytes = ring.used() - ring.used() % static_cast<size_t>(frameBytes);
        bytes = std::min(bytes, period.size());
        // The bytes are peeked, not dropped, so they stay in the ring's count until the device has
        // taken them.
        ring.peek(period.data(), bytes);
        // The volumes are copied under the lock and applied to the period copy. A volume change
        // therefore takes effect from the next period, and the ring itself stays unscaled.
        uint32_t left = leftVolume, right = rightVolume;
        uint64_t resetsBefore = resetCount;
        // inFlight keeps drained false for the length of this write, even if a reset empties the
        // ring meanwhile.
        inFlight = true;
        lock.unlock();
        applyVolume(period.data(), bytes, format, left, right);
        int64_t frames = static_cast<int64_t>(bytes) / frameBytes;
        int64_t written = pcm->write(period.data(), frames);
        // The delay is read right after the write so framePosition can subtract frames still
        // queued in the device.
        int64_t delay = written >= 0 ? pcm->delay() : 0;
        lock.lock();
        inFlight = false;
        // A device failure ends the worker. Closing makes play and countFrames return -1, and
        // lastError returns this message.
        if (written < 0) {
            error = pcm->lastError();
            closing = true;
            break;
        }
        // A reset during the write cleared the ring, which may since hold new data, so the written
        // bytes must not be dropped from it.
        if (resetCount == resetsBefore) {
            ring.drop(bytes);
            handedBytes += bytes;
        }
        deviceFrames += written;
        deviceDelay = delay;
        changed.notify_all();
    }
    lock.unlock();
    finish();
}

// Reads one period at a time into the ring. On pause, stopped makes the device's buffer be
// discarded once, not on every wakeup.
void WaveChannel::runInput() {
    std::vector<uint8_t> period(static_cast<size_t>(periodFrames * frameBytes));
    bool stopped = false;
    std::unique_lock<std::mutex> lock(mutex);
    while (!closing) {
        if (resetPending || (paused && !stopped)) {
            resetPending = false;
            stopped = paused;
            lock.unlock();
            pcm->discard();
            lock.lock();
            changed.notify_all();
            continue;
        }
        // A ring without room for a period waits for readers instead of
        // reading; the device overruns meanwhile and recovers on the next read.
        if (paused || ring.free() < period.size()) {
            changed.wait(lock);
            continue;
        }
        stopped = false;
        lock.unlock();
        int64_t frames = pcm->read(period.data(), periodFrames);
        lock.lock();
        if (frames < 0) {
            error = pcm->lastError();
            closing = true;
            break;
        }
        if (resetPending || paused) continue;  // recorded before the reset or pause
        // read returns frames, so bytes is always whole frames.
        size_t bytes = static_cast<size_t>(frames * frameBytes);
        applyVolume(period.data(), bytes, format, leftVolume, rightVolume);
        ring.put(period.data(), bytes);
        deviceFrames += frames;
        changed.notify_all();
    }
    lock.unlock();
    finish();
}

// Closes the device, wakes everyone waiting and leaves the open list.
void WaveChannel::finish() {
    // The stream is released before finished is set, so close returns only after the device is let
    // go.
    pcm.reset();
    {
        std::lock_guard<std::mutex> guard(mutex);
        finished = true;
        changed.notify_all();
    }
    // Leaving the list drops its reference. The worker thread's captured reference keeps the
    // channel alive until the thread ends.
    leaveOpenChannel(this);
}

// Validates the format and fills in defaults, which are written back into settings. It then opens
// the stream and starts the worker. Example: at 44100 Hz with no period given, a period is 4410
// frames, the ring 17640 frames, and the requested latency 200000 microseconds (capped at two
// seconds).
WaveDevice* WaveDevice::open(bool input, WaveSettings& settings, std::string* error) {
    const platform::PcmFormat& f = settings.format;
    if (f.channels <= 0 || f.bitsPerSample <= 0 || f.bitsPerSample > 32 || f.sampleRate <= 0) {
        *error = "The sound format is not supported.";
        return nullptr;
    }
    if (settings.periodFrames <= 0) settings.periodFrames = std::max(1, f.sampleRate / 10);
    if (settings.bufferFrames < settings.periodFrames) settings.bufferFrames = 4 * settings.periodFrames;
    // The device holds about two periods itself; the ring holds the rest.
    auto latency = static_cast<uint32_t>(
        std::min<int64_t>(2 * settings.periodFrames * 1000000 / f.sampleRate, 2000000));
    std::unique_ptr<platform::PcmStream> pcm = platform::openPcmStream(input, f, latency, error);
    if (!pcm) return nullptr;
    auto channel = std::make_shared<WaveChannel>(input, settings, std::move(pcm));
    enterOpenChannel(channel);
    // The thread holds its own shared pointer, so the channel outlives a handle deleted by
    // release.
    std::thread([channel] { channel->input ? channel->runInput() : channel->runOutput(); }).detach();
    return new WaveDevice(channel);
}

bool WaveDevice::isInput() const { return channel_->input; }
int64_t WaveDevice::frameBytes() const { return channel_->frameBytes; }

// Returns -1 once closing, and 0 when length is negative or the block does not fit, so a block is
// queued whole or not at all. endMark is the running byte total that waitHandedOver compares
// against.
int WaveDevice::play(const uint8_t* data, int64_t length, uint64_t* endMark) {
    WaveChannel& c = *channel_;
    std::lock_guard<std::mutex> guard(c.mutex);
    if (c.closing) return -1;
    if (length < 0 || static_cast<uint64_t>(length) > c.ring.free()) return 0;
    c.ring.put(data, static_cast<size_t>(length));
    c.appendedBytes += static_cast<uint64_t>(length);
    if (endMark) *endMark = c.appendedBytes;
    c.changed.notify_all();
    return 1;
}

// Hands out whole frames only: with 6-byte frames and 20 bytes queued, asking for 20 returns 18.
// After closing, what is left can still be taken; only an empty ring then returns -1.
int64_t WaveDevice::take(uint8_t* out, int64_t length) {
    WaveChannel& c = *channel_;
    std::lock_guard<std::mutex> guard(c.mutex);
    if (c.closing && c.ring.used() == 0) return -1;
    int64_t n = std::min<int64_t>(length, static_cast<int64_t>(c.ring.used()));
    n -= n % c.frameBytes;
    if (n <= 0) return 0;
    c.ring.peek(out, static_cast<size_t>(n));
    c.ring.drop(static_cast<size_t>(n));
    c.changed.notify_all();
    return n;
}

namespace {
// Frames a caller can act on: recorded frames for input, free room for output. The caller must
// hold the mutex.
int64_t countLocked(const WaveChannel& c) {
    size_t bytes = c.input ? c.ring.used() : c.ring.free();
    return static_cast<int64_t>(bytes) / c.frameBytes;
}
}  // namespace

int64_t WaveDevice::countFrames() const {
    std::lock_guard<std::mutex> guard(channel_->mutex);
    // Output returns -1 once closing. Input keeps counting, so take can still empty the ring.
    if (channel_->closing && !channel_->input) return -1;
    return countLocked(*channel_);
}

// Blocks until the count exceeds frames or the channel closes. It returns whether the count
// exceeds frames, so false means it woke for closing.
bool WaveDevice::waitForMore(int64_t frames) {
    WaveChannel& c = *channel_;
    std::unique_lock<std::mutex> lock(c.mutex);
    c.changed.wait(lock, [&] { return c.closing || countLocked(c) > frames; });
    return countLocked(c) > frames;
}

// Returns true once the device has taken every byte up to endMark. False means the channel closed
// first.
bool WaveDevice::waitHandedOver(uint64_t endMark) {
    WaveChannel& c = *channel_;
    std::unique_lock<std::mutex> lock(c.mutex);
    c.changed.wait(lock, [&] { return c.closing || c.handedBytes >= endMark; });
    return c.handedBytes >= endMark;
}

int WaveDevice::pause() {
    std::lock_guard<std::mutex> guard(channel_->mutex);
    channel_->paused = true;
    channel_->changed.notify_all();
    return 1;
}

int WaveDevice::resume() {
    std::lock_guard<std::mutex> guard(channel_->mutex);
    channel_->paused = false;
    channel_->changed.notify_all();
    return 1;
}

// Empties the ring at once and leaves the device-side discard to the worker, which acts on
// resetPending.
int WaveDevice::reset() {
    WaveChannel& c = *channel_;
    std::lock_guard<std::mutex> guard(c.mutex);
    c.ring.clear();
    c.handedBytes = c.appendedBytes;  // dropped data counts as done for waiting writers
    ++c.resetCount;
    c.resetPending = true;
    c.changed.notify_all();
    return 1;
}

// Negative values only query, and values above FULL_VOLUME are clamped. The return value is the
// left volume.
int WaveDevice::volume(int32_t left, int32_t right) {
    WaveChannel& c = *channel_;
    std::lock_guard<std::mutex> guard(c.mutex);
    if (left >= 0 && right >= 0) {
        c.leftVolume = std::min<uint32_t>(static_cast<uint32_t>(left), FULL_VOLUME);
        c.rightVolume = std::min<uint32_t>(static_cast<uint32_t>(right), FULL_VOLUME);
    }
    return static_cast<int>(c.leftVolume);
}

// For output this is frames written minus frames still held by the device. For example, 8820
// written with a delay of 3000 gives 5820.
int64_t WaveDevice::framePosition() const {
    WaveChannel& c = *channel_;
    std::lock_guard<std::mutex> guard(c.mutex);
    if (c.input) return c.deviceFrames;
    return std::max<int64_t>(0, c.deviceFrames - c.deviceDelay);
}

// Input is drained when less than a frame is left to take. Output is drained when nothing is
// queued, being written or still held by the device.
bool WaveDevice::drained() const {
    WaveChannel& c = *channel_;
    std::lock_guard<std::mutex> guard(c.mutex);
    if (c.input) return c.ring.used() < static_cast<size_t>(c.frameBytes);
    return c.ring.used() == 0 && !c.inFlight && c.deviceDelay == 0;
}

// Blocks until the worker has let the device go. The handle itself is not deleted.
int WaveDevice::close() {
    WaveChannel& c = *channel_;
    std::unique_lock<std::mutex> lock(c.mutex);
    c.closing = true;
    c.changed.notify_all();
    c.changed.wait(lock, [&] { return c.finished; });
    return 1;
}

std::string WaveDevice::lastError() const {
    std::lock_guard<std::mutex> guard(channel_->mutex);
    if (!channel_->error.empty()) return channel_->error;
    return channel_->closing ? "The wave device is closed." : "Wave device error.";
}

// Unlike close, this does not wait for the worker to finish.
void WaveDevice::release(ObjectHandle) {
    // The worker finishes on its own and closes the device; the channel stays
    // alive through the worker's reference until then.
    {
        std::lock_guard<std::mutex> guard(channel_->mutex);
        channel_->closing = true;
        channel_->changed.notify_all();
    }
    delete this;
}

// Copies the list under its lock, since finishing workers erase themselves from it. It flags every
// channel before waiting, so all workers stop together, and all waits share one two-second
// deadline.
void closeAllWaveDevices() {
    std::vector<std::shared_ptr<WaveChannel>> open;
    {
        OpenChannels& list = openChannels();
        std::lock_guard<std::mutex> guard(list.mutex);
        open = list.channels;
    }
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    for (auto& c : open) {
        std::lock_guard<std::mutex> guard(c->mutex);
        c->closing = true;
        c->changed.notify_all();
    }
    for (auto& c : open) {
        std::unique_lock<std::mutex> lock(c->mutex);
        c->changed.wait_until(lock, deadline, [&] { return c->finished; });
    }
}

}  // namespace kiv
