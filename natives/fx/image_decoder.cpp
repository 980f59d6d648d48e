// Native of kiv/fx/ImageDecoder: doDecode(maker, in, sizeOnly, kind) runs
// the JPEG (1), BMP (2) or PNG (3) decoder over a Java InputStream and hands
// each decoded row to the maker's setScanLinePixels, then calls
// scanLinesComplete. The header facts of a PNG come from the decoder
// object's fields, which the library filled from the header chunks.
//
// The decode runs on the calling thread under the VM lock: reading the
// stream and delivering rows are Java calls, and nothing in between blocks.
#include <algorithm>
#include <cstring>

#include "engine/call_in.h"
#include "engine/exceptions.h"
#include "engine/native_list.h"
#include "engine/native_support.h"
#include "engine/object_fields.h"
#include "gui/draw/bmp_decoder.h"
#include "gui/draw/jpeg_decoder.h"
#include "gui/draw/png_decoder.h"
#include "memory/objects.h"

namespace kiv::natives {

namespace {

constexpr int32_t KIND_JPEG = 1, KIND_BMP = 2, KIND_PNG = 3;
constexpr int32_t READ_CHUNK = 32768;

// The Java InputStream as a byte source, through its read([BII)I into one
// Java byte array. An exception thrown by the stream ends the source with
// an error (the decode then fails); it is not left pending.
class JavaStreamSource : public draw::ByteSource {
public:
    JavaStreamSource(ObjectHandle stream, ObjectHandle buffer) : stream_(stream), buffer_(buffer) { read_.searchInherited = true; }

    int64_t read(uint8_t* out, int64_t count) override {
        if (failed_) return -1;
        read_.setTarget(stream_, "read", "([BII)I");
        read_.addSlot(buffer_);
        read_.addSlot(0);
        read_.addSlot(static_cast<Slot>(std::min<int64_t>(count, READ_CHUNK)));
        read_.invokeHere();
        if (read_.exception || !read_.method) {
            PendingException = 0;
            failed_ = true;
            return -1;
        }
        int32_t n = static_cast<int32_t>(read_.result());
        if (n <= 0) return 0;
        n = std::min<int32_t>(n, static_cast<int32_t>(std::min<int64_t>(count, READ_CHUNK)));
        std::memcpy(out, arrayElements(buffer_), size_t(n));
        return n;
    }

private:
    ObjectHandle stream_, buffer_;
    JavaCall read_;
    bool failed_ = false;
};

// Delivers rows to the ImageMaker, each in a fresh int array. An exception
// of the maker stops the decode and stays pending.
class MakerSink : public draw::RowSink {
public:
    explicit MakerSink(ObjectHandle maker) : maker_(maker) { call_.searchInherited = true; }

    bool row(int32_t line, const uint32_t* pixels, int32_t x, int32_t xStep, int32_t count) override {
        ObjectHandle array = newArray(count, ELEM_INT);
        if (!array) return false;
        std::memcpy(arrayElements(array), pixels, size_t(count) * 4);
        RootScope keep(array);
        call_.setTarget(maker_, "setScanLinePixels", "(I[IIIIII)V");
        for (Slot s : {static_cast<Slot>(line), array, Slot{0}, static_cast<Slot>(x), static_cast<Slot>(xStep),
                       static_cast<Slot>(count), Slot{1}})
            call_.addSlot(s);
        call_.invokeHere();
        return call_.method && !call_.exception;
    }

    void complete() {
        if (PendingException) return;
        JavaCall done;
        done.searchInherited = true;
        done.setTarget(maker_, "scanLinesComplete", "()V");
        done.invokeHere();
    }

private:
    ObjectHandle maker_;
    JavaCall call_;
};

// The area the decoder object asks for in `sourceArea` (a Rect), if any.
bool requestedArea(ObjectHandle decoder, draw::IntRect* area) {
    ObjectHandle rect = readField(decoder, "sourceArea");
    if (!storageOf(rect)) return false;
    *area = {static_cast<int32_t>(readField(rect, "x")), static_cast<int32_t>(readField(rect, "y")),
             static_cast<int32_t>(readField(rect, "width")), static_cast<int32_t>(readField(rect, "height"))};
    return true;
}

const uint8_t* bytesOf(ObjectHandle array, uint32_t* length) {
    if (!storageOf(array) || !isArray(array) || arrayElementType(array) != ELEM_BYTE) return nullptr;
    *length = arrayLength(array);
    return arrayElements(array);
}

// The PNG facts the library read from the header chunks.
draw::DecodeRecord pngRecord(ObjectHandle decoder) {
    draw::DecodeRecord r;
    auto field = [&](const char* name) { return static_cast<int32_t>(readField(decoder, name)); };
    r.width = field("width");
    r.height = field("height");
    r.colourType = field("type");
    r.bitDepth = field("bitDepth");
    r.interlace = field("interlace");
    bool bmpPalette = field("isBMPFile") != 0;
    uint32_t length = 0;
    if (const uint8_t* p = bytesOf(readField(decoder, "paletteBytes"), &length)) {
        uint32_t entry = bmpPalette ? 4 : 3;
        for (uint32_t i = 0; i + entry <= length && r.palette.size() < 256; i += entry) {
            uint32_t red = bmpPalette ? p[i + 2] : p[i], blue = bmpPalette ? p[i] : p[i + 2];
            r.palette.push_back(0xFF000000u | red << 16 | uint32_t{p[i + 1]} << 8 | blue);
        }
    }
    if (const uint8_t* t = bytesOf(readField(decoder, "transparencyBytes"), &length)) {
        r.hasTransparency = true;
        if (!r.palette.empty()) r.paletteAlpha.assign(t, t + std::min<uint32_t>(length, 256));
        r.transparentKey = static_cast<uint32_t>(field("transparentColor")) & 0xFFFFFF;
        r.transparentKeyLow = static_cast<uint32_t>(field("transparentColorLow")) & 0xFFFFFF;
    }
    return r;
}

}  // namespace

Slot imageDecoderDoDecode(Slot* args) {
    ObjectHandle self = argObject(args, 0), maker = argObject(args, 1), in = argObject(args, 2);
    bool sizeOnly = argBool(args, 3);
    int32_t kind = argInt(args, 4);
    if (!storageOf(in) || (!sizeOnly && !storageOf(maker))) {
        throwException("java/lang/NullPointerException");
        return 0;
    }
    ObjectHandle buffer = newArray(READ_CHUNK, ELEM_BYTE);
    if (!buffer) return 0;
    RootScope keep(buffer);
    JavaStreamSource source(in, buffer);
    MakerSink sink(maker);
    draw::IntRect requested;
    const draw::IntRect* area = requestedArea(self, &requested) ? &requested : nullptr;
    bool ok = false;
    switch (kind) {
    case KIND_JPEG: {
        draw::JpegHeader header;
        ok = draw::decodeJpeg(source, area, sizeOnly ? nullptr : &sink, sizeOnly, &header, nullptr);
        if (sizeOnly) {
            if (header.width > 0) {
                writeField(self, "width", static_cast<Slot>(header.width));
                writeField(self, "height", static_cast<Slot>(header.height));
            }
            return ok && header.plainColour;
        }
        break;
    }
    case KIND_BMP:
        ok = draw::decodeBmp(source, area, &sink, false, nullptr, nullptr);
        break;
    case KIND_PNG: {
        draw::DecodeRecord record = pngRecord(self);
        ok = draw::decodePngData(record, draw::decodeArea(record.width, record.height, area), source, sink);
        if (!ok) sink.complete();   // the maker hears of the end even when the data was bad
        break;
    }
    default:
        return 0;
    }
    if (ok) sink.complete();
    return ok && !PendingException;
}

}  // namespace kiv::natives
