/*
 * Shows a message box in a window of its own and blocks the calling thread until the box has an
 * answer. runMessageBoxWindow refuses an empty button list or a missing display, loads a font and
 * clamps the default button. It then hands a copy of the spec to MessageBoxWindow::run. run lays
 * out the wrapped lines and the button row, creates the host window with BoxEvents as its event
 * sink, paints, and feeds each event from BoxEvents to handle until handle returns a button id.
 * Every change of focus or press repaints the whole bitmap.
 */
#include "gui/message_box_window.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>

#include "gui/draw/painter.h"
#include "gui/raw_event.h"
#include "platform/fonts.h"
#include "platform/window_system.h"

namespace kiv::gui {

namespace {

constexpr uint32_t BACKGROUND = 0xFFF0F0F0;
constexpr uint32_t TEXT = 0xFF000000;
constexpr uint32_t BUTTON_FACE = 0xFFE1E1E1;
constexpr uint32_t BUTTON_EDGE = 0xFFADADAD;
constexpr uint32_t FOCUS_EDGE = 0xFF0078D7;
constexpr uint32_t PRESSED_FACE = 0xFFCCE4F7;

constexpr int MARGIN = 16;
constexpr int ICON_SIZE = 32;
constexpr int BUTTON_GAP = 8;
constexpr int BUTTON_MIN_WIDTH = 80;
constexpr int BUTTON_HEIGHT = 30;
constexpr int BUTTON_BOTTOM = 14;
constexpr int MAX_TEXT_WIDTH = 440;

constexpr int32_t ID_OK = 1, ID_CANCEL = 2;

// Only the lead byte chooses the sequence length; each following byte gives its low six bits. A
// lead byte without enough bytes after it, or a stray continuation byte, becomes U+FFFD and
// consumes one byte. For example, C3 A9 gives (0x03 << 6) | 0x29 = U+00E9.
std::u16string utf16Of(const std::string& s) {
    std::u16string out;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        uint32_t cp = 0xFFFD;
        size_t len = 1;
        if (c < 0x80) {
            cp = c;
        } else if ((c >> 5) == 6 && i + 1 < s.size()) {
            cp = ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(s[i + 1]) & 0x3Fu);
            len = 2;
        } else if ((c >> 4) == 14 && i + 2 < s.size()) {
            cp = ((c & 0x0Fu) << 12) | ((static_cast<unsigned char>(s[i + 1]) & 0x3Fu) << 6)
                 | (static_cast<unsigned char>(s[i + 2]) & 0x3Fu);
            len = 3;
        } else if ((c >> 3) == 30 && i + 3 < s.size()) {
            cp = ((c & 0x07u) << 18) | ((static_cast<unsigned char>(s[i + 1]) & 0x3Fu) << 12)
                 | ((static_cast<unsigned char>(s[i + 2]) & 0x3Fu) << 6) | (static_cast<unsigned char>(s[i + 3]) & 0x3Fu);
            len = 4;
        }
        // Code points above U+FFFF become a surrogate pair. For U+1F600, 0xF600 remains after the
        // subtraction, giving 0xD800 + 0x3D = 0xD83D and 0xDC00 + 0x200 = 0xDE00.
        if (cp >= 0x10000 && cp <= 0x10FFFF) {
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            // Only a four-byte sequence can exceed U+10FFFF (its lead bits reach 0x1C0000), and
            // such a value becomes U+FFFD.
            out.push_back(static_cast<char16_t>(cp > 0xFFFF ? 0xFFFD : cp));
        }
        i += len;
    }
    return out;
}

// Events of the box's window, handed from the window system's thread to
// the thread that waits for the answer.
class BoxEvents : public platform::WindowEvents {
public:
    // The lock is released before notify_one, so the woken waiter does not block on the mutex at
    // once.
    void post(const RawEventRecord& record) override {
        {
            std::lock_guard<std::mutex> hold(lock_);
            queue_.push_back(record);
        }
        ready_.notify_one();
    }

    RawEventRecord next() {
        std::unique_lock<std::mutex> hold(lock_);
        // The predicate guards against spurious wakeups; there is no timeout, so the caller waits
        // until the window system posts something.
        ready_.wait(hold, [&] { return !queue_.empty(); });
        RawEventRecord r = queue_.front();
        queue_.pop_front();
        return r;
    }

private:
    std::mutex lock_;
    std::condition_variable ready_;
    std::deque<RawEventRecord> queue_;
};

// Has the widthOf signature that wrapMessage expects; the context pointer must be the box's
// LoadedFont.
int measure(const std::u16string& s, void* font) {
    return static_cast<platform::LoadedFont*>(font)->textWidth(s.data(), s.size());
}

class MessageBoxWindow {
public:
    MessageBoxWindow(const MessageBoxSpec& spec, std::shared_ptr<platform::LoadedFont> font)
        : spec_(spec), font_(std::move(font)), focus_(spec.defaultButton) {}

    // layout must run before the window exists, because width_ and height_ size it. Returns empty
    // when the host window cannot be created.
    std::optional<int32_t> run() {
        layout();
        platform::ScreenFacts screen = platform::screenFacts();
        platform::WindowSpec ws;
        ws.title = spec_.title;
        ws.width = width_;
        ws.height = height_;
        ws.resizable = false;
        // The box sits centred horizontally and a third of the way down the screen. For a
        // 1920x1080 screen and a 300x150 box, that is x 810 and y 310. On a smaller screen, the
        // WindowSpec's own position stays.
        if (screen.width > width_ && screen.height > height_) {
            ws.x = (screen.width - width_) / 2;
            ws.y = (screen.height - height_) / 3;
        }
        std::string error;
        window_ = platform::createHostWindow(ws, &events_, &error);
        if (!window_) return std::nullopt;
        paint();
        std::optional<int32_t> answer;
        while (!answer) answer = handle(events_.next());
        window_->close();
        return answer;
    }

private:
    int lineHeight() const { return font_->ascent() + font_->descent() + font_->leading(); }

    void layout() {
        // labels_ is appended to, so layout must run only once per box.
        for (const MessageBoxButton& b : spec_.buttons) labels_.push_back(utf16Of(b.label));
        lines_ = wrapMessage(utf16Of(spec_.message), MAX_TEXT_WIDTH, measure, font_.get());
        int textWidth = 0;
        for (const std::u16string& line : lines_) textWidth = std::max(textWidth, measure(line, font_.get()));
        int textHeight = static_cast<int>(lines_.size()) * lineHeight();
        textLeft_ = MARGIN + (spec_.icon ? ICON_SIZE + MARGIN : 0);
        int contentHeight = std::max(textHeight, spec_.icon ? ICON_SIZE : 0);
        textTop_ = MARGIN + (contentHeight - textHeight) / 2;
        buttonWidth_ = BUTTON_MIN_WIDTH;
        // The 24 px leave 12 px of face on each side of the widest label, and every button gets
        // that one width.
        for (const std::u16string& label : labels_) buttonWidth_ = std::max(buttonWidth_, measure(label, font_.get()) + 24);
        int count = static_cast<int>(spec_.buttons.size());
        int rowWidth = count * buttonWidth_ + (count - 1) * BUTTON_GAP;
        width_ = std::max({textLeft_ + textWidth + MARGIN, rowWidth + 2 * MARGIN, 200});
        height_ = MARGIN + contentHeight + MARGIN + BUTTON_HEIGHT + BUTTON_BOTTOM;
        buttonTop_ = height_ - BUTTON_BOTTOM - BUTTON_HEIGHT;
        buttonLeft_ = (width_ - rowWidth) / 2;
    }

    draw::IntRect buttonRect(size_t i) const {
        return {buttonLeft_ + static_cast<int>(i) * (buttonWidth_ + BUTTON_GAP), buttonTop_, buttonWidth_, BUTTON_HEIGHT};
    }

    // The button under a point, or the number of buttons for none.
    size_t buttonAt(int x, int y) const {
        for (size_t i = 0; i < spec_.buttons.size(); ++i)
            if (buttonRect(i).contains(x, y)) return i;
        return spec_.buttons.size();
    }

    void drawText(draw::Painter& p, int x, int y, const std::u16string& s, uint32_t colour) {
        font_->draw(p, x, y, s.data(), s.size(), colour);
    }

    // Icon codes other than 1 to 4 draw nothing. Each case except the error cross centres a
    // one-character mark in the 32-px square.
    void drawIcon(draw::Painter& p) {
        int x = MARGIN, y = MARGIN;
        uint32_t white = 0xFFFFFFFF;
        std::u16string mark;
        uint32_t markColour = white;
        switch (spec_.icon) {
        case 1: {   // error: a red disc with a white cross
            uint32_t red = 0xFFD32F2F;
            p.ellipse(x, y, x + ICON_SIZE, y + ICON_SIZE, nullptr, &red);
            draw::Pen pen{white, 3};
            p.polyline({{x + 10, y + 10}, {x + 22, y + 22}}, pen);
            p.polyline({{x + 22, y + 10}, {x + 10, y + 22}}, pen);
            return;
        }
        case 2: {   // question: a blue disc with "?"
            uint32_t blue = 0xFF1E64C8;
            p.ellipse(x, y, x + ICON_SIZE, y + ICON_SIZE, nullptr, &blue);
            mark = u"?";
            break;
        }
        case 3: {   // warning: a yellow triangle with "!"
            uint32_t yellow = 0xFFF2C200;
            p.polygon({{x + ICON_SIZE / 2, y}, {x + ICON_SIZE, y + ICON_SIZE}, {x, y + ICON_SIZE}},
                      draw::FillRule::Alternate, nullptr, &yellow);
            mark = u"!";
            markColour = TEXT;
            break;
        }
        case 4: {   // information: a blue disc with "i"
            uint32_t blue = 0xFF1E64C8;
            p.ellipse(x, y, x + ICON_SIZE, y + ICON_SIZE, nullptr, &blue);
            mark = u"i";
            break;
        }
        default:
            return;
        }
        int w = measure(mark, font_.get());
        drawText(p, x + (ICON_SIZE - w) / 2, y + (ICON_SIZE - lineHeight()) / 2 + (spec_.icon == 3 ? 3 : 0), mark,
                 markColour);
    }

    // Drawing happens under the window's bitmap lock. invalidate is called only after the lock has
    // been released.
    void paint() {
        {
            std::lock_guard<std::mutex> hold(window_->bitmapLock());
            draw::ArgbBitmap& bitmap = window_->bitmap();
            bitmap.fill(BACKGROUND);
            draw::Painter p(bitmap);
            drawIcon(p);
            for (size_t i = 0; i < lines_.size(); ++i)
                drawText(p, textLeft_, textTop_ + static_cast<int>(i) * lineHeight(), lines_[i], TEXT);
            for (size_t i = 0; i < spec_.buttons.size(); ++i) {
                draw::IntRect r = buttonRect(i);
                bool focused = i == focus_;
                uint32_t face = i == pressed_ ? PRESSED_FACE : BUTTON_FACE;
                draw::Pen edge{focused ? FOCUS_EDGE : BUTTON_EDGE, 1};
                p.rectangle(r.x, r.y, r.x + r.width, r.y + r.height, &edge, &face);
                // A second inner rectangle in the focus colour gives the focused button a 2-px
                // edge.
                if (focused) p.rectangle(r.x + 1, r.y + 1, r.x + r.width - 1, r.y + r.height - 1, &edge, nullptr);
                int w = measure(labels_[i], font_.get());
                drawText(p, r.x + (r.width - w) / 2, r.y + (r.height - lineHeight()) / 2, labels_[i], TEXT);
            }
        }
        window_->invalidate(window_->bitmap().bounds());
    }

    // The answer for Escape and the window's close: Cancel, or OK when it is the only button.
    std::optional<int32_t> cancelAnswer() const {
        for (const MessageBoxButton& b : spec_.buttons)
            if (b.id == ID_CANCEL) return b.id;
        if (spec_.buttons.size() == 1 && spec_.buttons[0].id == ID_OK) return ID_OK;
        // Empty means Escape and the close button are ignored and the box stays open.
        return std::nullopt;
    }

    // Returns the answer, or empty to keep run's loop waiting.
    std::optional<int32_t> handle(const RawEventRecord& e) {
        size_t count = spec_.buttons.size();
        if (e.rawEventType == WINDOW_EVENT && e.surfaceEventType == CLOSE) return cancelAnswer();
        if (e.rawEventType == RESIZE_EVENT) {
            paint();
            return std::nullopt;
        }
        if (e.rawEventType == POINTER_EVENT && e.surfaceEventType == PEN_DOWN) {
            // A press outside every button stores count, which highlights nothing and leaves the
            // focus where it was.
            pressed_ = buttonAt(e.x, e.y);
            if (pressed_ < count) focus_ = pressed_;
            paint();
            return std::nullopt;
        }
        if (e.rawEventType == POINTER_EVENT && e.surfaceEventType == PEN_UP) {
            size_t released = buttonAt(e.x, e.y);
            size_t was = pressed_;
            pressed_ = count;
            paint();
            // A click answers only when it is released over the button it pressed; pressing, then
            // moving off and releasing, only repaints.
            if (released < count && released == was) return spec_.buttons[released].id;
            return std::nullopt;
        }
        if (e.rawEventType != KEY_EVENT || e.surfaceEventType != KEY_PRESS) return std::nullopt;
        if (e.modifiers & MOD_SPECIAL) {
            switch (e.key) {
            case KEY_ENTER:
                // focus_ is always below count: it starts from the clamped default button, and
                // every move is taken modulo count.
                return spec_.buttons[focus_].id;
            case KEY_ESCAPE:
                return cancelAnswer();
            case KEY_TAB:
            case KEY_RIGHT:
            case KEY_DOWN:
                // Shift+Tab steps backwards, while every other key in this group steps forwards.
                // For example, with 3 buttons and focus 0, Shift+Tab gives (0 + 3 - 1) % 3 = 2.
                focus_ = (e.modifiers & MOD_SHIFT) && e.key == KEY_TAB ? (focus_ + count - 1) % count : (focus_ + 1) % count;
                paint();
                return std::nullopt;
            case KEY_LEFT:
            case KEY_UP:
                focus_ = (focus_ + count - 1) % count;
                paint();
                return std::nullopt;
            default:
                return std::nullopt;
            }
        }
        if (e.key == ' ') return spec_.buttons[focus_].id;
        // A letter presses the one button whose label starts with it.
        if (e.key > 0 && e.key < 128 && std::isalpha(e.key)) {
            size_t found = count;
            int matches = 0;
            for (size_t i = 0; i < count; ++i)
                if (!spec_.buttons[i].label.empty()
                    && std::tolower(static_cast<unsigned char>(spec_.buttons[i].label[0])) == std::tolower(e.key)) {
                    found = i;
                    ++matches;
                }
            // Two labels with the same first letter make that letter do nothing. The comparison
            // uses the label's first UTF-8 byte, so a label starting with a non-ASCII character
            // never matches.
            if (matches == 1) return spec_.buttons[found].id;
        }
        return std::nullopt;
    }

    // Refers to the copy made in runMessageBoxWindow, which lives until run returns.
    const MessageBoxSpec& spec_;
    std::shared_ptr<platform::LoadedFont> font_;
    BoxEvents events_;
    // Declared after events_, so the window is destroyed before the sink it posts to.
    std::unique_ptr<platform::HostWindow> window_;
    std::vector<std::u16string> lines_, labels_;
    size_t focus_;
    // Any value of count or more means no button is pressed: SIZE_MAX at first, count after each
    // release.
    size_t pressed_ = SIZE_MAX;
    int width_ = 0, height_ = 0, textLeft_ = 0, textTop_ = 0;
    int buttonLeft_ = 0, buttonTop_ = 0, buttonWidth_ = 0;
};

}  // namespace

// Each '\n' starts a paragraph, and each paragraph yields at least one line, so an empty paragraph
// gives an empty line. The blanks before a word stay with it on the current line but are dropped
// when the word starts a new line. Example with widths in characters and maxWidth 10: "aaaa
// bbbbbb" gives "aaaa", then "bbbbbb".
std::vector<std::u16string> wrapMessage(const std::u16string& text, int maxWidth,
                                        int (*widthOf)(const std::u16string&, void*), void* context) {
    std::vector<std::u16string> lines;
    size_t start = 0;
    while (true) {
        size_t end = text.find(u'\n', start);
        std::u16string paragraph = text.substr(start, end == std::u16string::npos ? std::u16string::npos : end - start);
        // A "\r\n" line end leaves a '\r' at the paragraph's end, which is removed here.
        if (!paragraph.empty() && paragraph.back() == u'\r') paragraph.pop_back();
        std::u16string line;
        size_t i = 0;
        while (i < paragraph.size()) {
            // The next word and the blanks before it.
            size_t wordStart = i;
            while (wordStart < paragraph.size() && paragraph[wordStart] == u' ') ++wordStart;
            size_t wordEnd = wordStart;
            while (wordEnd < paragraph.size() && paragraph[wordEnd] != u' ') ++wordEnd;
            std::u16string candidate = line + paragraph.substr(i, wordEnd - i);
            // The first word of a line is always taken, even when it is too wide; the loop below
            // then breaks it.
            if (line.empty() || widthOf(candidate, context) <= maxWidth) {
                line = candidate;
            } else {
                lines.push_back(line);
                line = paragraph.substr(wordStart, wordEnd - wordStart);
            }
            // A word wider than a line alone: broken between characters.
            while (line.size() > 1 && widthOf(line, context) > maxWidth) {
                // fit starts at 1, so each piece holds at least one character even if that
                // character alone is too wide, and the loop always advances. Example with maxWidth
                // 3: "abcdefg" gives "abc" and "def", and "g" stays in line for the next words.
                size_t fit = 1;
                while (fit < line.size() && widthOf(line.substr(0, fit + 1), context) <= maxWidth) ++fit;
                lines.push_back(line.substr(0, fit));
                line = line.substr(fit);
            }
            i = wordEnd;
        }
        // Pushed even when empty, so each paragraph contributes a line.
        lines.push_back(line);
        if (end == std::u16string::npos) break;
        start = end + 1;
    }
    return lines;
}

std::optional<int32_t> runMessageBoxWindow(const MessageBoxSpec& spec) {
    if (spec.buttons.empty() || !platform::windowSystemAvailable(nullptr)) return std::nullopt;
    std::string error;
    std::shared_ptr<platform::LoadedFont> font = platform::loadFont({"Sans", 16, 0}, &error);
    if (!font) return std::nullopt;
    // The spec is copied, so clamping an out-of-range default button to 0 leaves the caller's spec
    // unchanged.
    MessageBoxSpec fixed = spec;
    if (fixed.defaultButton >= fixed.buttons.size()) fixed.defaultButton = 0;
    return MessageBoxWindow(fixed, std::move(font)).run();
}

}  // namespace kiv::gui
