// The ClassSourceList: class path text and splitting, the order in which
// sources are searched, the class library and resource archives, and the
// class-file lookup with its magic check.
#include <algorithm>
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "classpath/class_sources.h"
#include "classpath/directory_source.h"
#include "classpath/image_table.h"
#include "classpath/resource_blocks.h"
#include "classpath/zip_archive.h"
#include "platform/program_paths.h"
#include "startup/launch_options.h"
#include "startup/vm_flags.h"
#include "tests/unit/classpath/image_builder.h"
#include "tests/unit/classpath/temp_dir.h"
#include "tests/unit/classpath/zip_builder.h"

namespace kiv {
namespace {

using test::buildZip;
using test::bytesOf;
using test::classFileBytes;

// The class bytes as text, magic included.
std::string text(const ClassBytes& bytes) {
    return std::string(reinterpret_cast<const char*>(bytes.data), bytes.length);
}

// Reads an entry whole; readAll must return the entry's full length.
std::string entryText(SourceEntry& entry) {
    std::vector<uint8_t> bytes;
    EXPECT_EQ(entry.readAll(bytes), entry.length());
    return std::string(bytes.begin(), bytes.end());
}

// Each test starts from empty sources and options and a program that sits in
// a directory of its own without appended blocks.
class ClassSources : public ::testing::Test {
protected:
    // Saves the global options and program location, drops sources and images left over from other
    // tests, clears every class-path option and points the program and host directories at a fresh
    // temporary directory.
    void SetUp() override {
        savedOptions_ = launchOptions();
        savedLocation_ = programLocation();
        releaseClassSources();
        releaseAllImages();
        launchOptions().applicationDirectory.reset();
        launchOptions().classPathAddition.reset();
        launchOptions().classPathGiven = false;
        launchOptions().jarFile.reset();
        launchOptions().vmFlags = 0;
        programLocation().programDirectory = program_.path();
        programLocation().hostModuleFile.clear();
        programLocation().hostDirectory = program_.path();
        // A program file with no appended blocks.
        useProgramFile({});
    }
    // Restores the globals and reloads the resource blocks of the real program file.
    void TearDown() override {
        releaseClassSources();
        releaseAllImages();
        launchOptions() = savedOptions_;
        programLocation() = savedLocation_;
        useResourceBlocksFromFile(platform::programFilePath());
    }

    // Makes `blocks` the resource blocks of the program file.
    void useProgramFile(const std::vector<std::vector<uint8_t>>& containers) {
        // The file starts with plain bytes, and each container follows as an appended resource
        // block.
        std::vector<uint8_t> file = bytesOf("a program");
        for (const auto& container : containers) test::appendResourceBlock(file, container);
        useResourceBlocksFromFile(program_.write("program", file));
    }

    // Registers an image with these entries and adds the ImageSource, as
    // opening the first image does.
    void openImageWith(std::vector<std::pair<std::string, std::vector<uint8_t>>> entries) {
        // image_ keeps the bytes that registerImage points to alive for the whole test.
        image_ = test::buildImage(std::move(entries));
        ASSERT_NE(registerImage(image_.data(), image_.size()), nullptr);
        addImageSource();
    }

    void useClassPath(const std::string& classPath) {
        launchOptions().classPathAddition = classPath;
        // Set-up runs once, so a test that changes the path releases the sources first.
        setUpClassPath();
    }

    test::TempDir dir_;
    test::TempDir program_;
    std::vector<uint8_t> image_;
    LaunchOptions savedOptions_;
    ProgramLocation savedLocation_;
};

TEST(ClassPathSplit, SemicolonsAndColonsBothSeparate) {
    struct Case {
        const char* text;
        std::vector<std::string> parts;
    };
    // Both ';' and ':' split and empty parts are dropped, so ";:;lead;trail:;" gives two parts.
    const Case cases[] = {
        {"", {}},
        {"./", {"./"}},
        {"x;;y", {"x", "y"}},
        {"a.zip:b;c", {"a.zip", "b", "c"}},
        {";:;lead;trail:;", {"lead", "trail"}},
        {"/abs/dir:rel/dir", {"/abs/dir", "rel/dir"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(splitClassPath(c.text), c.parts);
    }
}

TEST_F(ClassSources, ClassPathTextFromTheOptions) {
    struct Case {
        std::optional<std::string> applicationDirectory;
        std::optional<std::string> classPath;
        bool classPathGiven;
        std::string text;
        size_t parts;
    };
    const Case cases[] = {
        {std::nullopt, std::nullopt, false, ".", 1},
        {"C:\\app", "a.zip;b", false, "C:\\app/classes:C:\\app:.:a.zip;b", 7},   // ":" separates here too
        {"/srv/app", "a.zip;b", false, "/srv/app/classes:/srv/app:.:a.zip;b", 5},
        {std::nullopt, "x;;y", false, ".:x;;y", 3},
        {"/opt/app", std::nullopt, false, "/opt/app/classes:/opt/app:.", 3},
        // A class path named on the command line keeps the working directory out.
        {std::nullopt, "x:y", true, "x:y", 2},
        {"/opt/app", "lib", true, "/opt/app/classes:/opt/app:lib", 3},
    };
    for (const Case& c : cases) {
        // Sources are released for each case because set-up otherwise keeps its first result.
        releaseClassSources();
        launchOptions().vmFlags = 0;
        launchOptions().applicationDirectory = c.applicationDirectory;
        launchOptions().classPathAddition = c.classPath;
        launchOptions().classPathGiven = c.classPathGiven;
        setUpClassPath();
        EXPECT_EQ(classPathText(), c.text);
        EXPECT_EQ(classPathParts().size(), c.parts);
        // One source per part (nothing else is found in this setting).
        EXPECT_EQ(describeClassSources().size(), c.parts) << c.text;
        // Set-up marks the VM as using classes.
        EXPECT_TRUE(launchOptions().vmFlags & VM_FLAG_USING_CLASSES);
        // Set-up runs once.
        launchOptions().classPathAddition = "more";
        setUpClassPath();
        EXPECT_EQ(classPathText(), c.text);
    }
}

TEST_F(ClassSources, FirstSourceThatHasTheClassWins) {
    std::string a = dir_.path() + "/a", b = dir_.path() + "/b";
    // classFileBytes puts the 4-byte magic in front of the text, as the expectations show.
    dir_.write("a/p/Both.class", classFileBytes("from a"));
    dir_.write("b/p/Both.class", classFileBytes("from b"));
    dir_.write("b/p/OnlyB.class", classFileBytes("only b"));
    // Jar entries use compression method 8 (deflated) or 0 (stored).
    std::string jar = dir_.write("lib.jar", buildZip({{"p/Both.class", classFileBytes("from jar"), 8},
                                                      {"p/Jar.class", classFileBytes("jar"), 0}}));

    // Order b, jar, a: b is searched first, so its copy of p/Both wins.
    useClassPath(b + ":" + jar + ";" + a);
    EXPECT_EQ(text(findClassBytes("p/Both")), "\xCA\xFE\xBA\xBE" "from b");
    EXPECT_EQ(text(findClassBytes("p/OnlyB")), "\xCA\xFE\xBA\xBE" "only b");
    EXPECT_EQ(text(findClassBytes("p/Jar")), "\xCA\xFE\xBA\xBE" "jar");
    EXPECT_FALSE(findClassBytes("p/Missing").found);

    // Sources are dropped before a new order is tried, since set-up runs once.
    releaseClassSources();
    useClassPath(jar + ";" + a + ";" + b);
    ClassBytes fromJar = findClassBytes("p/Both");
    ASSERT_TRUE(fromJar.found);
    EXPECT_FALSE(fromJar.fromImage);
    // The jar comes first this time, so its copy wins.
    EXPECT_EQ(text(fromJar), "\xCA\xFE\xBA\xBE" "from jar");
    // The bytes stay valid after the entry and further lookups are gone.
    for (int i = 0; i < 20; ++i) findClassBytes("p/Jar");
    EXPECT_EQ(text(fromJar), "\xCA\xFE\xBA\xBE" "from jar");
}

TEST_F(ClassSources, ClassBytesWithoutTheMagicAreAbsent) {
    // Files without the 4-byte magic, from plain text down to empty, and jar entries that cannot
    // be read or lack the magic.
    dir_.write("p/Text.class", bytesOf("not a class file"));
    dir_.write("p/Short.class", {0xCA, 0xFE});
    dir_.write("p/Empty.class", {});
    std::string jar = dir_.write("bad.jar", buildZip({{"p/Odd.class", classFileBytes("odd method"), 12},
                                                      {"q/Text.class", bytesOf("plain"), 8}}));
    useClassPath(jar + ";" + dir_.path());
    for (const char* name : {"p/Text", "p/Short", "p/Empty", "p/Odd", "q/Text"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(findClassBytes(name).found);
    }
    // The entry itself is there; only its bytes are refused.
    auto odd = openInSources("p/Odd.class");
    ASSERT_NE(odd, nullptr);
    std::vector<uint8_t> bytes;
    // An unreadable entry gives -1 from readAll and keeps a reason naming the entry and the
    // archive.
    EXPECT_EQ(odd->readAll(bytes), -1);
    EXPECT_EQ(odd->errorText(), std::string(ZIP_ERROR_UNKNOWN_METHOD) + " (p/Odd.class in " + jar + ")");
    // The class lookup passes the reason on; a file that is merely no class file has none.
    EXPECT_EQ(findClassBytes("p/Odd").error, odd->errorText());
    EXPECT_EQ(findClassBytes("p/Text").error, "");
}

TEST_F(ClassSources, ImagesComeFirstForClassesAndAfterTheClassLibraryForResources) {
    program_.write("kiv-classes.zip", buildZip({{"p/Shared.class", classFileBytes("archive"), 8},
                                                {"res/shared.txt", bytesOf("archive text"), 0}}));
    dir_.write("p/Shared.class", classFileBytes("directory"));
    openImageWith({{"p/Shared.class", classFileBytes("image")}, {"res/shared.txt", bytesOf("image text")}});
    useClassPath(dir_.path());

    // The library archive is listed first, yet the class comes from the image.
    ClassBytes shared = findClassBytes("p/Shared");
    ASSERT_TRUE(shared.found);
    EXPECT_TRUE(shared.fromImage);
    EXPECT_EQ(text(shared), "\xCA\xFE\xBA\xBE" "image");

    auto resource = openInSources("res/shared.txt");
    ASSERT_NE(resource, nullptr);
    // Resources follow source order, where the library archive comes before the images.
    EXPECT_EQ(entryText(*resource), "archive text");

    ASSERT_NE(classLibraryArchive(), nullptr);
    // The library archive beside the program, then the images, then the default working directory
    // and the class path.
    std::vector<std::string> expected{"zip:" + program_.path() + "/kiv-classes.zip", "<images>", ".",
                                      dir_.path()};
    EXPECT_EQ(describeClassSources(), expected);
}

TEST_F(ClassSources, ImageEntriesAreHandedOutInPlace) {
    openImageWith({{"data.bin", bytesOf("image bytes")}});
    auto entry = openInSources("data.bin");
    ASSERT_NE(entry, nullptr);
    EntryBytes bytes;
    ASSERT_TRUE(entry->getBytes(bytes));
    // Not owned: data points into image_ itself, as the range checks below confirm.
    EXPECT_FALSE(bytes.owned);
    EXPECT_GE(bytes.data, image_.data());
    EXPECT_LT(bytes.data, image_.data() + image_.size());
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes.data), bytes.length), "image bytes");
    // The ImageSource is added once however often images are opened.
    addImageSource();
    EXPECT_EQ(describeClassSources(), std::vector<std::string>{"<images>"});
}

TEST_F(ClassSources, ResourceArchivesAndTheClassLibraryAsProgramResources) {
    auto library = buildZip({{"p/Lib.class", classFileBytes("lib"), 8}, {"x.txt", bytesOf("library"), 0}});
    auto resources = buildZip({{"x.txt", bytesOf("resources"), 0}, {"y.txt", bytesOf("only here"), 8}});
    // Both archives are image entries inside a resource block of the program file, so their
    // origins read <memory>.
    useProgramFile({test::buildImage({{"ZIPFILE/KIV-CLASSES.ZIP", library},
                                      {"ZIPFILE/KIV-RESOURCES.ZIP", resources}})});
    useClassPath(dir_.path());

    // The library resource goes to the front; the resource archive is found
    // by the program-module and the host-module search alike.
    std::vector<std::string> expected{"zip:<memory>", ".", dir_.path(), "zip:<memory>", "zip:<memory>"};
    EXPECT_EQ(describeClassSources(), expected);
    ASSERT_NE(classLibraryArchive(), nullptr);
    // Entries keep the compression method that buildZip wrote.
    EXPECT_EQ(classLibraryArchive()->find("p/Lib.class")->method, 8);
    EXPECT_EQ(text(findClassBytes("p/Lib")), "\xCA\xFE\xBA\xBE" "lib");
    // x.txt is in both archives, and the library's copy wins because the library is searched
    // first.
    EXPECT_EQ(entryText(*openInSources("x.txt")), "library");
    EXPECT_EQ(entryText(*openInSources("y.txt")), "only here");
}

TEST_F(ClassSources, ClassLibraryBesideTheProgramBeatsTheResource) {
    // A library file beside the program and one in the program's resource block hold the same name
    // with different text.
    program_.write("kiv-classes.zip", buildZip({{"which.txt", bytesOf("file"), 0}}));
    useProgramFile({test::buildImage(
        {{"ZIPFILE/KIV-CLASSES.ZIP", buildZip({{"which.txt", bytesOf("resource"), 0}})}})});
    // No class-path addition: set-up from the defaults alone.
    setUpClassPath();
    EXPECT_EQ(entryText(*openInSources("which.txt")), "file");
    EXPECT_EQ(classLibraryArchive()->origin(), program_.path() + "/kiv-classes.zip");
}

TEST_F(ClassSources, AddToClassPathBeforeAndAfterSetUp) {
    dir_.write("early/E.class", classFileBytes("early"));
    dir_.write("late/L.class", classFileBytes("late"));
    launchOptions().classPathAddition = "given";
    // Added before set-up, the directory is appended after the given addition.
    addToClassPath(dir_.path() + "/early");
    setUpClassPath();
    // The default "." comes first, then the addition, then the early directory.
    EXPECT_EQ(classPathText(), ".:given:" + dir_.path() + "/early");
    EXPECT_TRUE(findClassBytes("E").found);

    // The late directory is not searched until it is added; once added, it is searched at once and
    // joins the text.
    EXPECT_FALSE(findClassBytes("L").found);
    addToClassPath(dir_.path() + "/late");
    EXPECT_EQ(classPathText(), ".:given:" + dir_.path() + "/early:" + dir_.path() + "/late");
    EXPECT_TRUE(findClassBytes("L").found);
}

TEST_F(ClassSources, JarOfTheCommandLineHeadsTheClassPathText) {
    std::string jar = dir_.write("app.jar", buildZip({{"app/Main.class", classFileBytes("main"), 8}}));
    // Added before set-up, as a jar named on the command line would be.
    ASSERT_TRUE(addZipSource(jar));
    launchOptions().jarFile = jar;
    // With classPathGiven, "." is left out, so the jar heads the text directly followed by the
    // addition.
    launchOptions().classPathGiven = true;
    launchOptions().classPathAddition = dir_.path() + "/lib.jar";
    setUpClassPath();
    EXPECT_EQ(classPathText(), jar + ":" + dir_.path() + "/lib.jar");
    EXPECT_EQ(classPathParts(), (std::vector<std::string>{jar, dir_.path() + "/lib.jar"}));
    // The jar was added once, before set-up: it is searched first and not twice.
    std::vector<std::string> sources = describeClassSources();
    EXPECT_EQ(sources.front(), "zip:" + jar);
    EXPECT_EQ(std::count(sources.begin(), sources.end(), "zip:" + jar), 1);
}

TEST_F(ClassSources, JarAddedAtTheEnd) {
    std::string jar = dir_.write("app.jar", buildZip({{"app/Main.class", classFileBytes("main"), 8}}));
    setUpClassPath();
    // A missing file, a file that is no zip and a directory all fail to be added.
    EXPECT_FALSE(addZipSource(dir_.path() + "/missing.jar"));
    EXPECT_FALSE(addZipSource(dir_.write("not.jar", bytesOf("plain text"))));
    EXPECT_FALSE(addZipSource(dir_.path()));
    ASSERT_TRUE(addZipSource(jar));
    // A jar added after set-up goes to the end of the search order.
    EXPECT_EQ(describeClassSources().back(), "zip:" + jar);
    EXPECT_EQ(text(findClassBytes("app/Main")), "\xCA\xFE\xBA\xBE" "main");
}

// Class loading and resource reads may come from several threads; all of
// them read the same archive file.
TEST_F(ClassSources, ConcurrentLookupsInOneArchive) {
    std::vector<test::ZipBuildEntry> entries;
    for (int i = 0; i < 20; ++i) {
        // Twenty deflated entries, each holding 3000 copies of a different letter.
        entries.push_back({"p/C" + std::to_string(i) + ".class",
                           classFileBytes(std::string(3000, static_cast<char>('a' + i))), 8});
    }
    useClassPath(dir_.write("many.jar", buildZip(entries)));
    std::vector<std::thread> threads;
    std::atomic<int> found{0};
    for (int t = 0; t < 4; ++t) {
        // Four threads each look up all twenty classes 25 times.
        threads.emplace_back([&found] {
            for (int round = 0; round < 25; ++round) {
                for (int i = 0; i < 20; ++i) {
                    ClassBytes bytes = findClassBytes("p/C" + std::to_string(i));
                    // A hit needs 4 magic bytes plus 3000 letters, 3004 in all, and the right
                    // letter straight after the magic.
                    if (bytes.found && bytes.length == 3004 && bytes.data[4] == 'a' + i) ++found;
                }
            }
        });
    }
    for (auto& thread : threads) thread.join();
    // 4 x 25 x 20 = 2000 lookups, and every one must be correct.
    EXPECT_EQ(found.load(), 4 * 25 * 20);
}

TEST_F(ClassSources, ClassLookupSetsUpTheClassPathWhenNeeded) {
    // No set-up yet, because SetUp released the sources.
    EXPECT_FALSE(classPathIsSetUp());
    findClassBytes("nothing/Here");
    EXPECT_TRUE(classPathIsSetUp());
    // The lazy set-up uses the defaults, which here give just ".".
    EXPECT_EQ(classPathText(), ".");
}

TEST_F(ClassSources, DirectorySourceOpensPlainFilesInsideOnly) {
    dir_.write("inside/file.txt", bytesOf("inside"));
    dir_.write("secret.txt", bytesOf("outside"));
    DirectorySource source(dir_.path() + "/inside");
    auto entry = source.openNarrow("file.txt");
    ASSERT_NE(entry, nullptr);
    // "inside" is 6 bytes.
    EXPECT_EQ(entry->length(), 6);
    EntryBytes bytes;
    ASSERT_TRUE(entry->getBytes(bytes));
    // Directory bytes are owned copies, unlike image entries.
    EXPECT_TRUE(bytes.owned);
    EXPECT_EQ(std::string(bytes.data, bytes.data + bytes.length), "inside");

    // Missing names, the empty name, climbs out of the directory, absolute paths and backslash
    // names all find nothing.
    for (const char* name : {"missing.txt", "", "../secret.txt", "a/../../secret.txt", "..", "/etc/passwd",
                             "\\secret.txt"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(source.openNarrow(name), nullptr);
    }
    // A NUL would cut the path short at the operating system.
    EXPECT_EQ(source.openNarrow(std::string_view("file.txt\0.class", 15)), nullptr);
    EXPECT_EQ(source.openWide(std::u16string_view(u"file.txt\0", 9)), nullptr);
    // A directory is not an entry, and a directory that does not exist finds nothing.
    EXPECT_EQ(DirectorySource(dir_.path()).openNarrow("inside"), nullptr);
    EXPECT_EQ(DirectorySource(dir_.path() + "/none").openNarrow("file.txt"), nullptr);
    // The 16-bit form reaches the same file.
    EXPECT_NE(source.openWide(u"file.txt"), nullptr);
}

TEST_F(ClassSources, WideNamesAreEncodedAsUtf8) {
    // The name is written in UTF-8: C3 BC, C3 9F and E2 82 AC are the UTF-8 forms of the three
    // non-ASCII characters in the 16-bit name below.
    dir_.write("d/gr\xC3\xBC\xC3\x9F" "e-\xE2\x82\xAC.txt", bytesOf("x"));
    DirectorySource source(dir_.path() + "/d");
    EXPECT_NE(source.openWide(u"gr\u00FC\u00DFe-\u20AC.txt"), nullptr);
    // An ASCII spelling of the name is a different file name and finds nothing.
    EXPECT_EQ(source.openWide(u"grusse-E.txt"), nullptr);
}

}  // namespace
}  // namespace kiv
