// kivpack end to end: the tool is run as a program and its outputs are read
// back through the image reader and the resource block collector.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "classpath/resource_blocks.h"
#include "classpath/wrapper_image.h"
#include "platform/files.h"
#include "tests/unit/images/image_fixtures.h"

namespace kiv {
namespace {

using testing::bytesOf;
using testing::TempDirectory;

// Outcome of one tool run: status holds the exit code, or -1 when the process did not exit
// normally (for example when killed by a signal), and out and err hold what it wrote to stdout and
// stderr.
struct RunResult {
    int status = -1;
    std::string out;
    std::string err;
};

// Single-quotes text for the shell that std::system starts, so spaces and other shell characters
// in paths pass through as they are. Each embedded quote becomes '\'' (close, escaped quote,
// reopen), so it's becomes 'it'\''s'.
std::string quote(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class KivpackTest : public ::testing::Test {
protected:
    // Runs the built tool through the shell with every argument quoted and sends stdout and stderr
    // to fixed files in work_. Each run overwrites those files, and they are read back into the
    // result as soon as the command returns.
    RunResult run(const std::vector<std::string>& args) {
        std::string command = quote(std::string(KIV_BUILD_DIR) + "/tools/kivpack");
        for (const std::string& arg : args) command += " " + quote(arg);
        command += " >" + quote(work_.file("stdout")) + " 2>" + quote(work_.file("stderr"));
        RunResult result;
        int raw = std::system(command.c_str());
        // std::system returns a wait status, not the exit code, and WEXITSTATUS is only meaningful
        // when WIFEXITED holds.
        result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        result.out = slurp(work_.file("stdout"));
        result.err = slurp(work_.file("stderr"));
        return result;
    }
    // A file that cannot be read comes back as an empty vector rather than failing here, so
    // callers check the content instead.
    std::vector<uint8_t> read(const std::string& path) { return platform::readWholeFile(path).value_or(std::vector<uint8_t>{}); }

    TempDirectory work_;   // outputs of the runs
    TempDirectory tree_;   // input files
};

TEST_F(KivpackTest, CreateListExtractRoundTrip) {
    tree_.write("kiv/sys/Vm.class", "\xCA\xFE\xBA\xBE class bytes");
    tree_.write("kiv/busycursor.png", std::string(5000, '\x89'));
    tree_.write("InstallFiles.zip", "PK");
    tree_.write("Locale.dat", "");
    tree_.write("a", "1");
    std::string image = work_.file("app.kiv");
    // -C sets the directory that the following paths are taken from, and "." packs the whole tree
    // with names relative to it.
    RunResult created = run({"create", image, "-C", tree_.path(), "."});
    ASSERT_EQ(created.status, 0) << created.err;
    EXPECT_EQ(created.err, "");

    auto bytes = read(image);
    ImageView view(bytes.data(), bytes.size());
    ASSERT_TRUE(view.valid());
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "Wrp1");
    // The data of every entry must start a multiple of four bytes from the start of the image.
    for (uint32_t i = 0; i < view.entryCount(); ++i) EXPECT_EQ((view.entry(i)->data - bytes.data()) % 4, 0);

    RunResult listed = run({"list", image});
    ASSERT_EQ(listed.status, 0) << listed.err;
    EXPECT_EQ(listed.out, "version 1, 5 entries\nInstallFiles.zip\nLocale.dat\na\nkiv/busycursor.png\nkiv/sys/Vm.class\n");

    TempDirectory out;
    RunResult extracted = run({"extract", image, "-C", out.path()});
    ASSERT_EQ(extracted.status, 0) << extracted.err;
    for (const char* name : {"kiv/sys/Vm.class", "kiv/busycursor.png", "InstallFiles.zip", "Locale.dat", "a"}) {
        // Each extracted file must match its input byte for byte, including the empty file and the
        // 5000-byte one.
        EXPECT_EQ(read(out.file(name)), read(tree_.file(name))) << name;
    }

    TempDirectory one;
    // Naming one entry extracts only that entry: the target holds only kiv, and kiv holds only
    // sys.
    ASSERT_EQ(run({"extract", image, "kiv/sys/Vm.class", "-C", one.path()}).status, 0);
    EXPECT_EQ(platform::listDirectory(one.path()), std::vector<std::string>{"kiv"});
    EXPECT_EQ(platform::listDirectory(one.file("kiv")), std::vector<std::string>{"sys"});
}

TEST_F(KivpackTest, CreateNamesEntriesRelativeToTheDirectory) {
    tree_.write("classes/p/A.class", "A");
    tree_.write("classes/B.class", "B");
    tree_.write("top.txt", "T");
    std::string image = work_.file("out.kiv");
    // Each -C changes the base for the paths after it. classes/p, named from tree_, keeps its
    // classes/p/ prefix, while B.class after the second -C gets no prefix.
    ASSERT_EQ(run({"create", image, "-C", tree_.path(), "classes/p", "top.txt", "-C", tree_.file("classes"), "B.class"})
                  .status,
              0);
    EXPECT_EQ(run({"list", image}).out, "version 1, 3 entries\nB.class\nclasses/p/A.class\ntop.txt\n");
}

TEST_F(KivpackTest, EmptyDirectoryMakesAnImageWithNoEntries) {
    TempDirectory empty;
    std::string image = work_.file("empty.kiv");
    ASSERT_EQ(run({"create", image, "-C", empty.path(), "."}).status, 0);
    auto bytes = read(image);
    // An image with no entries is exactly 12 bytes long, and both the reader and list still accept
    // it.
    EXPECT_EQ(bytes.size(), 12u);
    EXPECT_EQ(ImageView(bytes.data(), bytes.size()).entryCount(), 0u);
    RunResult listed = run({"list", image});
    EXPECT_EQ(listed.status, 0);
    EXPECT_EQ(listed.out, "version 1, 0 entries\n");
}

TEST_F(KivpackTest, AppendedBlocksAreFoundByTheBlockReader) {
    std::string program = work_.file("program");
    tree_.write("kiv.kiv", "image bytes");
    tree_.write("line.txt", "kiv.ui.installer.Installer");
    tree_.write("line2.txt", "newer line");
    std::vector<uint8_t> exe(1001, 0x7F);
    std::string error;
    ASSERT_TRUE(platform::writeFileAtomically(program, exe.data(), exe.size(), true, &error));

    std::string once = work_.file("once");
    // The first append adds a block with two entries. collectResourceBlocks later returns the
    // block from the second append as blocks[0] and this one as blocks[1].
    RunResult first = run({"append", program, once, "KivFile/kiv.kiv=" + tree_.file("kiv.kiv"),
                           "Text/CommandLine=" + tree_.file("line.txt")});
    ASSERT_EQ(first.status, 0) << first.err;
    // The output of append keeps the program executable.
    EXPECT_TRUE(platform::isExecutableFile(once));
    std::string twice = work_.file("twice");
    // The second append writes its key in upper case, and the lookup below through
    // resourceBlockKey("Text", "CommandLine") still finds it.
    ASSERT_EQ(run({"append", once, twice, "TEXT/COMMANDLINE=" + tree_.file("line2.txt")}).status, 0);

    // The program bytes are untouched at the front.
    auto bytes = read(twice);
    ASSERT_GT(bytes.size(), exe.size());
    EXPECT_TRUE(std::equal(exe.begin(), exe.end(), bytes.begin()));

    auto blocks = collectResourceBlocks(twice);
    ASSERT_EQ(blocks.size(), 2u);
    // Gives an entry's bytes as text, or the marker <absent> when the block has no such key.
    auto entryText = [](const ResourceBlock& block, const std::string& key) {
        auto entry = block.container().find(key);
        return entry ? std::string(reinterpret_cast<const char*>(entry->data), entry->length) : "<absent>";
    };
    EXPECT_EQ(entryText(blocks[0], resourceBlockKey("Text", "CommandLine")), "newer line");
    EXPECT_EQ(entryText(blocks[1], resourceBlockKey("Text", "CommandLine")), "kiv.ui.installer.Installer");
    EXPECT_EQ(entryText(blocks[1], resourceBlockKey("KivFile", "kiv.kiv")), "image bytes");
    // The newer block holds only what the second append put in it, because the KivFile entry
    // exists only in the older block.
    EXPECT_EQ(entryText(blocks[0], "KIVFILE/KIV.KIV"), "<absent>");
}

// Every bad command must exit with status 1, start stderr with "kivpack: " or "usage: ", and leave
// no output file. Because every case shares the same out path, the check also shows that no
// earlier failure left a file behind.
TEST_F(KivpackTest, BadInputGivesOneLineAndNoOutput) {
    tree_.write("file", "x");
    tree_.write("not-an-image", "abc");
    std::string out = work_.file("out");
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"frobnicate"},
        {"create"},
        {"create", out},
        {"create", out, "-C", tree_.file("missing-dir"), "."},
        {"create", out, "-C", tree_.path(), "missing-file"},
        {"create", out, "-C", tree_.path(), "../escape"},
        {"create", out, "-C", tree_.path(), "file", "./file"},   // the same name twice
        {"list", tree_.file("not-an-image")},
        {"list", tree_.file("missing")},
        {"extract", tree_.file("not-an-image"), "-C", out},
        {"append", tree_.file("file"), out},
        {"append", tree_.file("file"), out, "NOSLASH=" + tree_.file("file")},
        {"append", tree_.file("file"), out, "/NAME=" + tree_.file("file")},
        {"append", tree_.file("file"), out, "TYPE/=" + tree_.file("file")},
        {"append", tree_.file("file"), out, "TYPE/NAME=" + tree_.file("missing")},
        {"append", tree_.file("missing"), out, "TYPE/NAME=" + tree_.file("file")},
    };
    for (const auto& args : cases) {
        std::string joined;
        for (const auto& a : args) joined += a + " ";
        SCOPED_TRACE(joined);
        RunResult result = run(args);
        EXPECT_EQ(result.status, 1);
        // rfind(prefix, 0) == 0 is a starts-with test, since it can only match at position 0.
        EXPECT_EQ(result.err.rfind("kivpack: ", 0) == 0 || result.err.rfind("usage: ", 0) == 0, true) << result.err;
        EXPECT_FALSE(platform::fileExists(out));
    }
}

TEST_F(KivpackTest, ExtractRefusesMissingEntriesAndUnsafeNames) {
    tree_.write("ok", "fine");
    std::string image = work_.file("x.kiv");
    ASSERT_EQ(run({"create", image, "-C", tree_.path(), "ok"}).status, 0);
    TempDirectory out;
    // One missing name fails the whole extract before anything is written, so even the entry ok,
    // which is present, is not created.
    RunResult missing = run({"extract", image, "ok", "absent", "-C", out.path()});
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err, "kivpack: extract: no entry absent in " + image + "\n");
    EXPECT_EQ(platform::listDirectory(out.path()), std::vector<std::string>{});   // nothing written

    // An image made elsewhere could name files outside the target directory.
    for (const char* name : {"../evil", "/abs", "a//b", "a/../../b"}) {
        std::string bad = work_.file("bad.kiv");
        std::string error;
        // makeImage writes the name straight into an image, so these names reach extract without
        // passing through the checks in create.
        auto bytes = testing::makeImage({{name, "x"}});
        ASSERT_TRUE(platform::writeFileAtomically(bad, bytes.data(), bytes.size(), false, &error));
        RunResult result = run({"extract", bad, "-C", out.path()});
        EXPECT_EQ(result.status, 1) << name;
        EXPECT_NE(result.err.find("unsafe entry name"), std::string::npos) << result.err;
    }
    EXPECT_FALSE(platform::fileExists(out.path() + "/../evil"));
}

}  // namespace
}  // namespace kiv
