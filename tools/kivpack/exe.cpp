// kivpack exe OUT-PROGRAM --main CLASS [--kiv KIV] [-C DIR] PATH...
// Makes a one-file program in one step: packs the paths into an application
// image and appends it to a copy of kiv, with CLASS as the default command
// line. The program then runs from anywhere; its arguments go to CLASS.
// Without --kiv the kiv beside kivpack is used (bin/ when installed, the
// build directory's kiv for build/tools/kivpack).
#include "classpath/resource_blocks.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "tools/kivpack/kivpack.h"

namespace kiv::kivpack {

int exeCommand(const Arguments& args) {
    if (args.empty()) return fail("exe: missing output program");
    const std::string& output = args[0];
    Arguments rest;
    std::optional<std::string> kiv;
    for (size_t i = 1; i < args.size(); ++i) {
        if (args[i] != "--kiv") {
            rest.push_back(args[i]);
            continue;
        }
        if (++i == args.size()) return fail("exe: --kiv needs the kiv program");
        kiv = args[i];
    }
    PackedImage packed;
    std::string error;
    if (!collectImageEntries(rest, 0, &packed, &error)) return fail("exe: " + error);
    if (!packed.mainClass) return fail("exe: --main CLASS names the class the program runs");
    if (!kiv) kiv = findKivBesideKivpack();
    if (!kiv) return fail("exe: no kiv beside kivpack; name it with --kiv");

    auto program = platform::readWholeFile(*kiv);
    if (!program) return fail("exe: cannot read file: " + *kiv);
    auto image = writeImage(std::move(packed.entries), &error);
    if (!image) return fail("exe: " + error);
    const std::string& mainClass = *packed.mainClass;
    std::vector<ImageWriterEntry> resources{
        {resourceBlockKey("KIVFILE", "KIV-APPLICATION.KIV"), std::move(*image)},
        {resourceBlockKey("TEXT", "COMMANDLINE"), std::vector<uint8_t>(mainClass.begin(), mainClass.end())},
    };
    auto block = writeImage(std::move(resources), &error);
    if (!block) return fail("exe: " + error);
    if (!appendResourceBlock(&*program, *block, &error)) return fail("exe: " + error);
    if (!platform::writeFileAtomically(output, program->data(), program->size(), true, &error))
        return fail("exe: " + error);
    return 0;
}

}  // namespace kiv::kivpack
