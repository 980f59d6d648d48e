// How a drawn colour combines with the pixel under it. The values are the
// library's draw ops: DRAW_OVER copies; the other three combine as if colours
// were inverted (white being 0), so DRAW_AND merges (OR of the bits), DRAW_OR
// masks (AND of the bits) and DRAW_XOR is the inverted exclusive or, which
// applied twice with the same colour restores the destination.
#pragma once
#include <cstdint>

namespace kiv::draw {

enum class RasterOp { Copy = 1, Merge = 2, Mask = 3, NotXor = 4 };

// Maps a draw op number to its RasterOp; unknown numbers copy.
inline RasterOp rasterOpFor(int drawOp) {
    return drawOp >= 2 && drawOp <= 4 ? static_cast<RasterOp>(drawOp) : RasterOp::Copy;
}

// The result pixel, always opaque; only the RGB bits take part.
inline uint32_t combine(RasterOp op, uint32_t pen, uint32_t dst) {
    uint32_t rgb;
    switch (op) {
    case RasterOp::Merge: rgb = pen | dst; break;
    case RasterOp::Mask: rgb = pen & dst; break;
    case RasterOp::NotXor: rgb = ~(pen ^ dst); break;
    default: rgb = pen; break;
    }
    return 0xFF000000u | (rgb & 0xFFFFFFu);
}

}  // namespace kiv::draw
