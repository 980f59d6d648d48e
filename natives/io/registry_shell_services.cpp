// Natives of kiv/sys/registry/Registry for the desktop's shell services:
// shortcuts as desktop entries, and mail through the desktop's mail program
// (xdg-email). Names, paths and texts from the program go to files and
// argument vectors only, never through a shell.
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/exceptions.h"
#include "engine/native_list.h"
#include "engine/native_support.h"
#include "io/desktop_entry.h"
#include "io/special_folders.h"
#include "memory/objects.h"
#include "platform/files.h"
#include "platform/process.h"
#include "threads/native_calls.h"

namespace kiv::natives {

namespace {

constexpr int SHORTCUT_OPTION_USE_EXACT_NAME = 1;
constexpr int SENDMAIL_OPTION_CHECK_ONLY = 2;
constexpr const char* MAIL_PROGRAM = "xdg-email";

std::string textOf(ObjectHandle s) { return storageOf(s) ? stringToUtf8(s) : std::string(); }

std::vector<std::string> stringsOf(ObjectHandle array) {
    std::vector<std::string> out;
    if (!storageOf(array) || !isArray(array) || arrayElementType(array) != ELEM_OBJECT) return out;
    uint32_t n = arrayLength(array);
    for (uint32_t i = 0; i < n; ++i) out.push_back(textOf(reinterpret_cast<Slot*>(arrayElements(array))[i]));
    return out;
}

// The last path component without its ".desktop" ending: the shown name.
std::string shownName(const std::string& file) {
    size_t slash = file.find_last_of('/');
    std::string name = slash == std::string::npos ? file : file.substr(slash + 1);
    if (name.size() > 8 && name.compare(name.size() - 8, 8, ".desktop") == 0) name.erase(name.size() - 8);
    return name;
}

// The folder a shortcut goes to, made when it is one of the desktop's own
// (the menu folder is often missing in a fresh account).
void makeDesktopFolder(const std::string& path) {
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos || slash == 0) return;
    const std::string folder = path.substr(0, slash);
    for (int which : {FOLDER_PROGRAMS, FOLDER_DESKTOPDIRECTORY}) {
        if (folder == specialFolderPath(which, false)) {
            std::string error;
            platform::createDirectories(folder, &error);
        }
    }
}

// The target's folder: up to its last "/" or "\" (the whole target without one).
std::string folderOf(const std::string& target) {
    size_t cut = target.find_last_of("/\\");
    if (cut == std::string::npos) return target;
    return cut == 0 ? target.substr(0, 1) : target.substr(0, cut);
}

bool onPath(std::string_view program) {
    const char* path = std::getenv("PATH");
    std::string_view dirs = path ? path : "";
    while (true) {
        const size_t colon = dirs.find(':');
        std::string_view dir = dirs.substr(0, colon);
        std::string candidate;
        candidate.append(dir.empty() ? std::string_view(".") : dir);
        candidate.push_back('/');
        candidate.append(program);
        if (platform::isExecutableFile(candidate)) return true;
        if (colon == std::string_view::npos) return false;
        dirs.remove_prefix(colon + 1);
    }
}

// Runs the mail program and waits for it on a worker.
class MailSend : public NativeCallHandler {
public:
    explicit MailSend(std::vector<std::string> arguments) : arguments_(std::move(arguments)) {}
    void execute() override {
        platform::SpawnRequest request;
        request.arguments = arguments_;
        request.streams[0].kind = platform::ChildStream::DISCARD;
        request.streams[1].kind = platform::ChildStream::INHERIT;
        request.streams[2].kind = platform::ChildStream::INHERIT;
        platform::SpawnResult started = platform::spawnProcess(request);
        if (started.pid < 0 || platform::waitForProcess(started.pid) != 0)
            fail("java/io/IOException", "Could not send the e-mail message.");
    }

private:
    std::vector<std::string> arguments_;
};

}  // namespace

// createShortcut(target, arguments, file, settings, options): writes a
// desktop entry that runs `target` with `arguments`.
Slot registryCreateShortcut(Slot* args) {
    ObjectHandle target = argObject(args, 0), file = argObject(args, 2);
    if (!storageOf(target) || !storageOf(file)) {
        throwException("java/lang/NullPointerException");
        return 0;
    }
    const int options = argInt(args, 4);
    ShortcutEntry entry;
    entry.target = textOf(target);
    entry.arguments = splitArguments(textOf(argObject(args, 1)));
    const std::string path = shortcutFileName(textOf(file), (options & SHORTCUT_OPTION_USE_EXACT_NAME) != 0);
    entry.name = shownName(path);
    entry.workingDirectory = folderOf(entry.target);
    auto settings = parseShortcutSettings(textOf(argObject(args, 3)));
    if (auto it = settings.find("description"); it != settings.end()) entry.description = it->second;
    if (auto it = settings.find("workingdirectory"); it != settings.end()) entry.workingDirectory = it->second;
    // A hot key has no place in a desktop entry; it is ignored.
    const std::string text = desktopEntryText(entry);
    makeDesktopFolder(path);
    std::string error;
    if (entry.target.empty() || entry.name.empty() ||
        !platform::writeFileAtomically(path, text.data(), text.size(), false, &error)) {
        throwException("java/io/IOException", "Could not create shortcut.");
        return 0;
    }
    return 0;
}

// nativeMapiSendMail(subject, recipients, attachments, text, options): opens
// the desktop's mail program with the message ready to send. Every part is
// one argument of its own; recipients come last, after every option, and an
// attachment path that starts with "-" is made "./-..." so that no text can
// be taken for an option.
Slot registryNativeMapiSendMail(Slot* args) {
    const int options = argInt(args, 4);
    if (!onPath(MAIL_PROGRAM)) {
        static bool failedBefore = false;
        throwException("java/io/IOException", failedBefore ? "Could not load MAPI on this system."
                                                           : "Could not load MAPI32.DLL on this system.");
        failedBefore = true;
        return 0;
    }
    if (options & SENDMAIL_OPTION_CHECK_ONLY) return 0;
    std::vector<std::string> command = {MAIL_PROGRAM, "--utf8"};
    ObjectHandle subject = argObject(args, 0), body = argObject(args, 3);
    if (storageOf(subject)) {
        command.push_back("--subject");
        command.push_back(textOf(subject));
    }
    if (storageOf(body)) {
        command.push_back("--body");
        command.push_back(textOf(body));
    }
    const std::vector<std::string> attachments = stringsOf(argObject(args, 2));
    for (size_t i = 0; i < attachments.size(); i += 2) {
        if (attachments[i].empty()) continue;
        command.push_back("--attach");
        command.push_back(attachments[i][0] == '-' ? "./" + attachments[i] : attachments[i]);
    }
    for (const std::string& recipient : stringsOf(argObject(args, 1))) {
        if (recipient.empty()) continue;
        if (recipient[0] == '-') {
            throwException("java/io/IOException", "Could not send the e-mail message.");
            return 0;
        }
        command.push_back(recipient);
    }
    return startNativeCall(std::make_unique<MailSend>(std::move(command)));
}

}  // namespace kiv::natives
