// The texts the ".kiv" association writes: the program path it names, the
// desktop entry's Exec line and the merge into an existing mimeapps.list.
#include <gtest/gtest.h>

#include "startup/file_association.h"

namespace kiv {
namespace {

TEST(FileAssociation, NamesTheWindowedTwinOfAConsoleProgram) {
    const struct {
        const char* module;
        const char* named;
    } cases[] = {
        {"/opt/kivee.exe", "/opt/kiveew.exe"},
        {"/opt/KIVE.EXE", "/opt/KIVEW.EXE"},
        {"/opt/kiv.exe", "/opt/kiv.exe"},
        {"/usr/bin/kiv", "/usr/bin/kiv"},
        {"/home/e.d/kive", "/home/e.d/kive"},  // the dot of a directory is no extension
    };
    for (const auto& c : cases) EXPECT_EQ(associationProgramPath(c.module), c.named) << c.module;
}

TEST(FileAssociation, QuotesTheProgramForTheDesktop) {
    EXPECT_EQ(desktopExecLine("/usr/bin/kiv"), "\"/usr/bin/kiv\" %f");
    EXPECT_EQ(desktopExecLine("/a b/$x\"y`z\\w%"), "\"/a b/\\$x\\\"y\\`z\\\\w%%\" %f");
}

TEST(FileAssociation, MergesIntoMimeAppsListKeepingOtherLines) {
    const std::string type = "application/x-kiv-application", entry = "kiv-application.desktop";
    EXPECT_EQ(updateMimeAppsText("", type, entry, true),
              "[Default Applications]\napplication/x-kiv-application=kiv-application.desktop;\n");
    std::string existing =
        "[Added Associations]\ntext/plain=gedit.desktop;\n\n[Default Applications]\n"
        "application/x-kiv-application=old.desktop;\nimage/png=eog.desktop;\n";
    std::string merged = updateMimeAppsText(existing, type, entry, true);
    EXPECT_EQ(merged,
              "[Added Associations]\ntext/plain=gedit.desktop;\n\n[Default Applications]\n"
              "application/x-kiv-application=kiv-application.desktop;\nimage/png=eog.desktop;\n");
    EXPECT_EQ(updateMimeAppsText(merged, type, entry, false),
              "[Added Associations]\ntext/plain=gedit.desktop;\n\n[Default Applications]\nimage/png=eog.desktop;\n");
    // A default section followed by another section gets the line inside it.
    EXPECT_EQ(updateMimeAppsText("[Default Applications]\na/b=c;\n[Other]\nx=y\n", type, entry, true),
              "[Default Applications]\na/b=c;\napplication/x-kiv-application=kiv-application.desktop;\n[Other]\nx=y\n");
}

}  // namespace
}  // namespace kiv
