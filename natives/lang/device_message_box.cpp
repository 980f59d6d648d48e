// kiv/sys/Device.nativeMessageBox(message, title, type): with a display the
// box is a window of its own (gui/message_box_window.h). Without one the
// message goes to standard error under its title; when the program runs in a
// terminal the user answers there, choosing one of the box's buttons by name
// (or a start of it; an empty line takes the default button, the end of
// input Cancel where the box has one); otherwise the box answers with its
// default button, as pressing Enter on it would. The answer is the button's
// ID value.
#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "engine/native_list.h"
#include "engine/native_support.h"
#include "gui/message_box_window.h"
#include "memory/objects.h"
#include "platform/console.h"
#include "platform/user_terminal.h"
#include "startup/splash_screen.h"
#include "threads/native_calls.h"

namespace kiv::natives {

namespace {

enum ButtonId : int32_t {
    ID_OK = 1, ID_CANCEL = 2, ID_ABORT = 3, ID_RETRY = 4, ID_IGNORE = 5, ID_YES = 6, ID_NO = 7,
    ID_TRY_AGAIN = 10, ID_CONTINUE = 11,
};

struct Button {
    const char* label;
    int32_t id;
};

// The buttons of a box type (its low four bits), in the order they show.
std::vector<Button> buttonsOf(int32_t type) {
    switch (type & 0xF) {
    case 1: return {{"OK", ID_OK}, {"Cancel", ID_CANCEL}};
    case 2: return {{"Abort", ID_ABORT}, {"Retry", ID_RETRY}, {"Ignore", ID_IGNORE}};
    case 3: return {{"Yes", ID_YES}, {"No", ID_NO}, {"Cancel", ID_CANCEL}};
    case 4: return {{"Yes", ID_YES}, {"No", ID_NO}};
    case 5: return {{"Retry", ID_RETRY}, {"Cancel", ID_CANCEL}};
    case 6: return {{"Cancel", ID_CANCEL}, {"Try Again", ID_TRY_AGAIN}, {"Continue", ID_CONTINUE}};
    default: return {{"OK", ID_OK}};
    }
}

// Bits 8 to 11 name the default button; one the box lacks means the first.
size_t defaultButton(int32_t type, size_t count) {
    size_t chosen = static_cast<size_t>((type >> 8) & 0xF);
    return chosen < count ? chosen : 0;
}

std::string lowered(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The button an answer names: equal to a label, else the start of exactly one.
const Button* buttonNamed(const std::vector<Button>& buttons, const std::string& answer) {
    std::string a = lowered(answer);
    while (!a.empty() && a.back() == ' ') a.pop_back();
    a.erase(0, a.find_first_not_of(' ') == std::string::npos ? a.size() : a.find_first_not_of(' '));
    if (a.empty()) return nullptr;
    const Button* byPrefix = nullptr;
    int prefixMatches = 0;
    for (const Button& b : buttons) {
        std::string label = lowered(b.label);
        if (label == a) return &b;
        if (label.compare(0, a.size(), a) == 0) {
            byPrefix = &b;
            ++prefixMatches;
        }
    }
    return prefixMatches == 1 ? byPrefix : nullptr;
}

class MessageBoxQuestion : public NativeCallHandler {
public:
    MessageBoxQuestion(std::string message, std::string title, int32_t type)
        : message_(std::move(message)), title_(std::move(title)), type_(type) {}

    void execute() override {
        std::vector<Button> buttons = buttonsOf(type_);
        const Button& fallback = buttons[defaultButton(type_, buttons.size())];
        gui::MessageBoxSpec box;
        box.title = title_;
        box.message = message_;
        for (const Button& b : buttons) box.buttons.push_back({b.label, b.id});
        box.defaultButton = defaultButton(type_, buttons.size());
        int icon = (type_ >> 4) & 0xF;
        box.icon = icon <= 4 ? icon : 0;
        if (std::optional<int32_t> answer = gui::runMessageBoxWindow(box)) {
            answer_ = *answer;
            return;
        }
        platform::showMessageBox(title_, message_);
        answer_ = fallback.id;
        if (!platform::userTerminalAttached()) return;
        std::string prompt;
        for (const Button& b : buttons) prompt += std::string(prompt.empty() ? "" : " / ") + b.label;
        prompt += std::string(" [") + fallback.label + "]? ";
        // A few tries for an answer that names no button, then the default.
        for (int attempt = 0; attempt < 5; ++attempt) {
            platform::writeStderr(prompt.data(), prompt.size());
            std::optional<std::string> line = platform::readUserLine();
            if (!line) {
                auto cancel = std::find_if(buttons.begin(), buttons.end(), [](const Button& b) { return b.id == ID_CANCEL; });
                if (cancel != buttons.end()) answer_ = cancel->id;
                platform::writeStderr("\n", 1);
                return;
            }
            if (line->find_first_not_of(' ') == std::string::npos) return;
            if (const Button* b = buttonNamed(buttons, *line)) {
                answer_ = b->id;
                return;
            }
        }
    }

    Slot deliver(Slot* high) override {
        *high = 0;
        return static_cast<Slot>(answer_);
    }

private:
    std::string message_, title_;
    int32_t type_;
    int32_t answer_ = ID_OK;
};

std::string textOr(ObjectHandle s, const char* fallback) { return storageOf(s) ? stringToUtf8(s) : fallback; }

}  // namespace

Slot deviceNativeMessageBox(Slot* args) {
    closeSplash();
    return startNativeCall(std::make_unique<MessageBoxQuestion>(textOr(argObject(args, 0), "(no message)"),
                                                                textOr(argObject(args, 1), "(untitled)"),
                                                                argInt(args, 2)));
}

}  // namespace kiv::natives
