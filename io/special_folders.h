// The folders the shell names, found by the XDG conventions: the user's
// application menu, desktop and data folders, and their all-users forms.
#pragma once
#include <string>

namespace kiv {

enum SpecialFolder { FOLDER_PROGRAMS = 2, FOLDER_STARTMENU = 11, FOLDER_DESKTOPDIRECTORY = 16, FOLDER_APP_DATA = 22 };

// The path, or "" for a folder this system does not know. allUsers picks the
// system-wide folder.
std::string specialFolderPath(int folder, bool allUsers);

}  // namespace kiv
