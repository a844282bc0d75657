/*
 * Tells the rest of the program about the machine and its settings, and passes links and clipboard
 * text to the desktop. One flag in the shared state decides whether links and clipboard go through
 * SDL or stay in memory. Overrides write into the same state that the getters read, so they take
 * effect at the next call.
 */
#include "platform/Device.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <locale>
#include <map>
#include <memory>
#include <optional>

#include <SDL.h>
#include <fmt/format.h>
#include <sys/utsname.h>

#include "platform/Log.h"
#include "platform/RunState.h"

namespace platform {
namespace {

constexpr const char* kModelFile = "/sys/devices/virtual/dmi/id/product_name";
constexpr std::array<std::string_view, 3> kLinkSchemes{"http://", "https://", "mailto:"};

struct DeviceState {
    bool connectedToDesktop = false;
    std::vector<std::string> recordedUrls;
    std::string clipboard;
    // The transparent comparison lets find take a string_view without building a string.
    std::map<std::string, int, std::less<>> systemSettings{{"accelerometer_rotation", 1}};
    std::optional<char> decimalSeparator;  // read once a run, since loading a locale reads files
};

char NumericLocaleSeparator() {
    try {
        // An empty name selects the locale from the environment, and the constructor throws when
        // that one is not installed. Only the numeric category is taken from it.
        const std::locale numeric{std::locale::classic(), "", std::locale::numeric};
        return std::use_facet<std::numpunct<char>>(numeric).decimal_point();
    } catch (const std::runtime_error&) {
        return '.';
    }
}

utsname Kernel() {
    // Zeroed first, so that the fields read as empty text if uname fails.
    utsname kernel{};
    uname(&kernel);
    return kernel;
}

/// Links also come from the news server, and the desktop would just as gladly open a local file or program.
bool IsWebOrMailLink(const std::string& url) {
    return std::any_of(kLinkSchemes.begin(), kLinkSchemes.end(), [&](std::string_view scheme) {
        return SDL_strncasecmp(url.c_str(), scheme.data(), scheme.size()) == 0;
    });
}

}  // namespace

std::string DeviceModel() {
    std::string model;
    // A file that cannot be opened leaves the model empty, which leads to the fallback, such as
    // "x86_64 computer".
    std::getline(std::ifstream(kModelFile), model);
    return model.empty() ? fmt::format("{} computer", Kernel().machine) : model;
}

std::string OperatingSystemName() {
    return fmt::format("{} {}", SDL_GetPlatform(), Kernel().release);
}

std::optional<int> SystemSetting(std::string_view name) {
    const auto& settings = RunState<DeviceState>().systemSettings;
    const auto found = settings.find(name);
    return found == settings.end() ? std::nullopt : std::optional(found->second);
}

void OverrideSystemSetting(std::string_view name, int value) {
    RunState<DeviceState>().systemSettings[std::string(name)] = value;
}

char DecimalSeparator() {
    // A reference, so that the first call fills the stored value. An override made earlier fills
    // it too, and the locale is then not loaded.
    std::optional<char>& separator = RunState<DeviceState>().decimalSeparator;
    if (!separator) separator = NumericLocaleSeparator();
    return *separator;
}

void OverrideDecimalSeparator(char separator) {
    RunState<DeviceState>().decimalSeparator = separator;
}

void OpenUrl(const std::string& url) {
    DeviceState& device = RunState<DeviceState>();
    // Checked before the desktop flag, so a refused link is not recorded either.
    if (!IsWebOrMailLink(url)) {
        LogError("Refused to open a link that is neither web nor mail: {}", url);
    } else if (!device.connectedToDesktop) {
        device.recordedUrls.push_back(url);
    } else if (SDL_OpenURL(url.c_str()) != 0) {
        LogError("Cannot open a link: {}", SDL_GetError());
    }
}

const std::vector<std::string>& RecordedUrls() {
    return RunState<DeviceState>().recordedUrls;
}

std::string ClipboardText() {
    const DeviceState& device = RunState<DeviceState>();
    if (!device.connectedToDesktop) return device.clipboard;
    // SDL hands over ownership of this text, which must be released with SDL_free; the return
    // copies it first.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void SetClipboardText(const std::string& text) {
    DeviceState& device = RunState<DeviceState>();
    if (device.connectedToDesktop) {
        SDL_SetClipboardText(text.c_str());
    } else {
        device.clipboard = text;
    }
}

void ConnectToDesktop(bool connected) {
    // Moves no text between the two clipboards: what was set while disconnected is returned again
    // after the next disconnect.
    RunState<DeviceState>().connectedToDesktop = connected;
}

bool IsConnectedToDesktop() {
    return RunState<DeviceState>().connectedToDesktop;
}

}  // namespace platform
