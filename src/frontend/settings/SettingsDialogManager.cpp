/*
 * Shows the version and opens the support, terms and privacy links, whose addresses come from the
 * platform settings. The handlers do not check for an empty address; OnEnable hides those buttons
 * instead, and does so again each time the dialog is enabled.
 */
#include "frontend/settings/SettingsDialogManager.h"

#include "core/data/Worlds.h"
#include "engine/widgets/Text.h"
#include "frontend/settings/SupportMail.h"
#include "platform/Device.h"
#include "platform/Settings.h"

void SettingsDialogManager::EmailSupport() {
    platform::OpenUrl(SupportMailLink(platform::CurrentSettings().supportAddress));
}

void SettingsDialogManager::ShowTermsOfService() {
    platform::OpenUrl(platform::CurrentSettings().termsOfServiceUrl);
}

void SettingsDialogManager::ShowPrivacyPolicy() {
    platform::OpenUrl(platform::CurrentSettings().privacyPolicyUrl);
}

void SettingsDialogManager::OnEnable() {
    m_version->SetText(CurrentBundleVersion::version);

    const platform::Settings& settings = platform::CurrentSettings();
    m_supportButton->SetActive(!settings.supportAddress.empty());
    m_termsButton->SetActive(!settings.termsOfServiceUrl.empty());
    m_privacyButton->SetActive(!settings.privacyPolicyUrl.empty());
}
