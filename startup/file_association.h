// The ".kiv" file association of the user: the document type KivFile10 in
// the classes root of our registry, and the same association for the Linux
// desktop through the XDG conventions (a MIME type for "*.kiv", a desktop
// entry that opens such a file with this program, and that entry as the
// type's default application), all in the user's own directories.
#pragma once
#include <string>

namespace kiv {

// The program path the association names: when the character before the
// extension's dot is "e" or "E", a "w" or "W" is inserted before the dot
// (the windowed twin of a console program); otherwise the path as it is.
std::string associationProgramPath(const std::string& modulePath);
// The Exec value of a desktop entry running `program` on the file: the
// program quoted with the desktop entry rules, then "%f".
std::string desktopExecLine(const std::string& program);
// mimeapps.list text with `mimeType` made to open with `desktopFile` in
// [Default Applications] (set), or that line taken out (!set); every other
// line stays as it was.
std::string updateMimeAppsText(const std::string& text, const std::string& mimeType, const std::string& desktopFile,
                               bool set);

// Writes (install) or removes the association; true when every step worked.
bool installFileAssociation(const std::string& modulePath);
bool removeFileAssociation();

}  // namespace kiv
