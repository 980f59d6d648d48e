// ZlibStream: the native object behind the library's Inflater and Deflater.
// It owns a zlib stream, a copy of the input handed to it (zlib reads the
// input across calls, while a Java array may move), the preset dictionary,
// the settings and the status the library reads after every call.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "memory/peer_table.h"

namespace kiv {

// Status values the library reads.
enum ZlibStatus : int32_t {
    ZLIB_STATUS_ERROR = -1,
    ZLIB_STATUS_FINISHED = 0,
    ZLIB_STATUS_WORKING = 1,
    ZLIB_STATUS_NEEDS_INPUT = 2,
    ZLIB_STATUS_NEEDS_DICTIONARY = 3,
};

class ZlibStream : public PlatformObject {
public:
    explicit ZlibStream(bool inflating);

    // (Re)starts the stream: raw deflate data when nowrap, else with the
    // zlib header and trailer. A level of -1 means 6. False when zlib could
    // not start (status -1 with its message).
    bool start(bool nowrap, int level, int strategy);
    // Restarts with the settings of the last start.
    bool restart() { return start(nowrap_, level_, strategy_); }
    // Ends the zlib stream; the object stays for a later start.
    void end();

    bool inflating() const { return inflating_; }
    bool running() const { return running_; }
    void setInput(const uint8_t* bytes, size_t count);
    void setDictionary(const uint8_t* bytes, size_t count);
    void requestFinish() { finishRequested_ = true; }
    // Stores the level and strategy and applies them to the running stream.
    void setLevelAndStrategy(int level, int strategy);
    // One inflate or deflate call into out[0 .. length): the bytes produced.
    int32_t step(uint8_t* out, int32_t length);

    int32_t status() const { return status_; }
    int32_t remaining() const;
    uint64_t totalIn() const;
    uint64_t totalOut() const;
    uint32_t adler() const;
    const std::string& errorText() const { return error_; }

private:
    ~ZlibStream() override;
    struct State;
    State* state_;
    bool inflating_;
    bool running_ = false;
    bool nowrap_ = false;
    bool finishRequested_ = false;
    bool paramsChanged_ = false;
    int level_ = 6;
    int strategy_ = 0;
    int32_t status_ = ZLIB_STATUS_WORKING;
    std::vector<uint8_t> input_;
    std::vector<uint8_t> dictionary_;
    std::string error_;
};

}  // namespace kiv
