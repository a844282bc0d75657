#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

std::string DeviceModel();
std::string OperatingSystemName();

/// An integer setting of the device, such as "accelerometer_rotation" (1 on a desktop); empty when unknown.
std::optional<int> SystemSetting(std::string_view name);
void OverrideSystemSetting(std::string_view name, int value);

/// The decimal separator of the user's numeric locale; a point when the environment names none, or one that is not
/// installed.
char DecimalSeparator();
void OverrideDecimalSeparator(char separator);

/// Hands an http, https or mailto link to the system; any other is refused and logged.
void OpenUrl(const std::string& url);
/// The links that would have been opened had the app had a window.
const std::vector<std::string>& RecordedUrls();

std::string ClipboardText();
void SetClipboardText(const std::string& text);

/// On while the app has a window. Otherwise links are only recorded and the clipboard is the app's own.
void ConnectToDesktop(bool connected);
bool IsConnectedToDesktop();

}  // namespace platform
