// ZlibStream over zlib's inflate and deflate.
#include "io/zlib_stream.h"

#include <zlib.h>

namespace kiv {

// Keeps the z_stream out of the header, so only this file needs zlib.h.
struct ZlibStream::State {
    z_stream z{};
};

namespace {
constexpr size_t INITIAL_INPUT_CAPACITY = 1024;
}

// Nothing is started here; start() must run before step() can produce output.
ZlibStream::ZlibStream(bool inflating) : state_(new State()), inflating_(inflating) {
    input_.reserve(INITIAL_INPUT_CAPACITY);
}

// end() runs first so zlib frees its internal state before the holder is deleted.
ZlibStream::~ZlibStream() {
    end();
    delete state_;
}

bool ZlibStream::start(bool nowrap, int level, int strategy) {
    // Ending any running stream first lets start() be called again without leaking zlib state. The
    // zeroed z_stream leaves zalloc and zfree null, so zlib uses its default allocator.
    end();
    state_->z = z_stream{};
    nowrap_ = nowrap;
    // Levels outside 0..9 become 6, e.g. -1 gives 6.
    level_ = level < 0 || level > 9 ? 6 : level;
    strategy_ = strategy;
    finishRequested_ = false;
    input_.clear();
    error_.clear();
    // A negative window size asks zlib for raw deflate data without a header or trailer.
    const int windowBits = nowrap ? -MAX_WBITS : MAX_WBITS;
    // Inflating ignores level and strategy; deflating uses memory level 8 and turns a strategy
    // outside 0..2 into the default.
    int rc = inflating_ ? inflateInit2(&state_->z, windowBits)
                        : deflateInit2(&state_->z, level_, Z_DEFLATED, windowBits, 8,
                                       strategy_ >= 0 && strategy_ <= 2 ? strategy_ : Z_DEFAULT_STRATEGY);
    running_ = rc == Z_OK;
    if (!running_) {
        status_ = ZLIB_STATUS_ERROR;
        error_ = state_->z.msg ? state_->z.msg : "Could not start the compression stream.";
        return false;
    }
    status_ = ZLIB_STATUS_WORKING;
    return true;
}

void ZlibStream::end() {
    // Does nothing when not running, so a second call after start failed or after end does no
    // harm.
    if (!running_) return;
    if (inflating_) {
        inflateEnd(&state_->z);
    } else {
        deflateEnd(&state_->z);
    }
    running_ = false;
}

void ZlibStream::setInput(const uint8_t* bytes, size_t count) {
    // Replacing the input drops any bytes zlib had not yet consumed from the previous input.
    input_.assign(bytes, bytes + count);
    state_->z.next_in = input_.empty() ? nullptr : input_.data();
    state_->z.avail_in = static_cast<uInt>(input_.size());
    status_ = ZLIB_STATUS_WORKING;
}

void ZlibStream::setDictionary(const uint8_t* bytes, size_t count) {
    dictionary_.assign(bytes, bytes + count);
    if (!running_) return;
    // An empty dictionary still passes zlib a non-null pointer, with a size of 0.
    const Bytef* data = dictionary_.empty() ? reinterpret_cast<const Bytef*>("") : dictionary_.data();
    int rc = inflating_ ? inflateSetDictionary(&state_->z, data, static_cast<uInt>(dictionary_.size()))
                        : deflateSetDictionary(&state_->z, data, static_cast<uInt>(dictionary_.size()));
    if (rc != Z_OK) {
        status_ = ZLIB_STATUS_ERROR;
        error_ = rc == Z_DATA_ERROR ? "Wrong dictionary." : (state_->z.msg ? state_->z.msg : "Cannot set the dictionary.");
        return;
    }
    status_ = ZLIB_STATUS_WORKING;
}

void ZlibStream::setLevelAndStrategy(int level, int strategy) {
    level_ = level < 0 || level > 9 ? 6 : level;
    // Level and strategy are clamped the same way start() clamps them.
    strategy_ = strategy >= 0 && strategy <= 2 ? strategy : Z_DEFAULT_STRATEGY;
    // Applied by the next deflate step: changing them may flush what was
    // compressed so far, which needs the room of an output buffer.
    paramsChanged_ = !inflating_;
}

int32_t ZlibStream::step(uint8_t* out, int32_t length) {
    if (!running_) {
        status_ = ZLIB_STATUS_ERROR;
        if (error_.empty()) error_ = "The compression stream has ended.";
        return 0;
    }
    z_stream& z = state_->z;
    const uInt inputBefore = z.avail_in;
    z.next_out = out;
    z.avail_out = static_cast<uInt>(length);
    // Z_BUF_ERROR here means zlib lacked output room to flush under the old parameters, so the
    // flag stays set and the next step tries again.
    if (paramsChanged_ && deflateParams(&z, level_, strategy_) != Z_BUF_ERROR) paramsChanged_ = false;
    int rc = inflating_ ? inflate(&z, Z_NO_FLUSH) : deflate(&z, finishRequested_ ? Z_FINISH : Z_NO_FLUSH);
    // The bytes produced are the room used, e.g. 4096 bytes of room with 1000 left gives 3096.
    const int32_t produced = length - static_cast<int32_t>(z.avail_out);
    // The output pointer is cleared so the stream keeps no address of the caller's buffer after
    // the step.
    z.next_out = nullptr;
    z.avail_out = 0;
    switch (rc) {
    case Z_OK:
        // Z_OK with no output made and no input consumed means zlib is stuck until more input
        // arrives.
        status_ = produced > 0 || z.avail_in != inputBefore ? ZLIB_STATUS_WORKING : ZLIB_STATUS_NEEDS_INPUT;
        break;
    case Z_BUF_ERROR:
        status_ = ZLIB_STATUS_NEEDS_INPUT;
        break;
    case Z_STREAM_END:
        status_ = ZLIB_STATUS_FINISHED;
        break;
    case Z_NEED_DICT:
        status_ = ZLIB_STATUS_NEEDS_DICTIONARY;
        break;
    case Z_DATA_ERROR:
        status_ = ZLIB_STATUS_ERROR;
        error_ = z.msg ? z.msg : "Corrupted data.";
        break;
    default:
        status_ = ZLIB_STATUS_ERROR;
        error_ = z.msg ? z.msg : "Unknown inflate code.";
        break;
    }
    return produced;
}

// The count of input bytes zlib has not consumed yet.
int32_t ZlibStream::remaining() const { return static_cast<int32_t>(state_->z.avail_in); }
uint64_t ZlibStream::totalIn() const { return state_->z.total_in; }
uint64_t ZlibStream::totalOut() const { return state_->z.total_out; }
uint32_t ZlibStream::adler() const { return static_cast<uint32_t>(state_->z.adler); }

}  // namespace kiv
