#include "startup/splash_screen.h"

#include <memory>
#include <mutex>
#include <string>

#include "classpath/module_resource.h"
#include "platform/splash_window.h"
#include "startup/splash_config.h"

namespace kiv {

namespace {

// The creating call waits this long at most for the first paint, and a
// splash that nothing closes goes by itself after as long again.
constexpr int SPLASH_TIMEOUT_MS = 3000;

std::mutex splashMutex;
std::unique_ptr<platform::SplashWindow> splash;

std::string resourceText(std::string_view name, std::string_view type) {
    std::vector<ModuleResourceRef> found;
    if (findResources(ResourceModule::PROGRAM, name, type, &found) == 0 || !found[0]) return {};
    return std::string(reinterpret_cast<const char*>(found[0]->data()), found[0]->size());
}

}  // namespace

void startSplash() {
    static std::once_flag once;
    std::call_once(once, [] {
        std::string config = resourceText("CONFIG", "Text");
        if (config.empty()) return;
        std::unique_ptr<platform::SplashWindow> window = platform::openSplashDisplay();
        if (!window) return;
        int screenWidth = 0, screenHeight = 0;
        window->screenSize(&screenWidth, &screenHeight);
        SplashChoice choice = chooseSplash(config, screenWidth, screenHeight);
        if (choice.resourceName.empty()) return;
        std::string bytes = resourceText(choice.resourceName, "SplashScreen");
        auto image = decodeSplashBitmap(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
        if (!image) return;
        window->show(choice.title, image->width, image->height, std::move(image->pixels), SPLASH_TIMEOUT_MS,
                     SPLASH_TIMEOUT_MS);
        std::lock_guard<std::mutex> guard(splashMutex);
        splash = std::move(window);
    });
}

void closeSplash() {
    std::unique_ptr<platform::SplashWindow> window;
    {
        std::lock_guard<std::mutex> guard(splashMutex);
        window = std::move(splash);
    }
    // The destructor takes the window down and joins its thread.
}

}  // namespace kiv
