// Streams over class-path entries: the makers the class sources use to hand
// out streams for memory blocks, files and zip entries.
#pragma once

namespace kiv {

// Installs the makers into the class sources (idempotent).
void installSourceStreams();

}  // namespace kiv
