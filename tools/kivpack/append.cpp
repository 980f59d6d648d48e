// kivpack append IN-EXE OUT-EXE TYPE/NAME=FILE...
// Copies IN-EXE to OUT-EXE with one more resource block at its end holding
// the given files as entries TYPE/NAME (letters upper-cased, as the program's
// resource lookup expects). Blocks already on IN-EXE stay; the new block is
// the one nearest the end, so its entries are found first.
#include "classpath/image_writer.h"
#include "classpath/resource_blocks.h"
#include "platform/files.h"
#include "tools/kivpack/kivpack.h"

namespace kiv::kivpack {

int appendCommand(const Arguments& args) {
    if (args.size() < 3) return fail("append: expected IN-EXE OUT-EXE TYPE/NAME=FILE...");
    const std::string& input = args[0];
    const std::string& output = args[1];

    std::vector<ImageWriterEntry> entries;
    for (size_t i = 2; i < args.size(); ++i) {
        const std::string& spec = args[i];
        size_t equals = spec.find('=');
        size_t slash = spec.find('/');
        if (equals == std::string::npos || slash == std::string::npos || slash == 0 || slash + 1 >= equals)
            return fail("append: expected TYPE/NAME=FILE, got: " + spec);
        std::string file = spec.substr(equals + 1);
        auto bytes = platform::readWholeFile(file);
        if (!bytes) return fail("append: cannot read file: " + file);
        std::string key = resourceBlockKey(spec.substr(0, slash), spec.substr(slash + 1, equals - slash - 1));
        entries.push_back(ImageWriterEntry{key, std::move(*bytes)});
    }

    auto program = platform::readWholeFile(input);
    if (!program) return fail("append: cannot read file: " + input);
    std::string error;
    auto container = writeImage(std::move(entries), &error);
    if (!container) return fail("append: " + error);
    if (!appendResourceBlock(&*program, *container, &error)) return fail("append: " + error);
    bool executable = platform::isExecutableFile(input);
    if (!platform::writeFileAtomically(output, program->data(), program->size(), executable, &error))
        return fail("append: " + error);
    return 0;
}

}  // namespace kiv::kivpack
