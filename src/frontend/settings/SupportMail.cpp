/*
 * Composes the support mail as plain text and escapes it only when the link is put together. The
 * address goes in as given.
 */
#include "frontend/settings/SupportMail.h"

#include <fmt/format.h>

#include "core/data/Worlds.h"
#include "platform/Device.h"
#include "progress/PersistentDataManager.h"
#include "progress/online/PlayFabRoruzeLogin.h"

namespace {

constexpr std::string_view kSubject = "Roruze! 2 Support Request";
// The percent sign is among them, so that one in the text is not read as the start of an escape.
constexpr std::string_view kEscapedCharacters = " &;:<>=?'/!#%+$,{}|^[]@\"\\`";
constexpr std::size_t kLinesToWriteOn = 15;
constexpr std::size_t kLinesBeforeSnapshots = 45;
constexpr int kLastReportedWorld = 5;

std::string DeviceBlock() {
    return fmt::format(" ({})\n{}\nSupport ID: {}\nGame Version: {}", platform::DeviceModel(),
                       platform::OperatingSystemName(), PlayFabRoruzeLogin::s_playFabId(),
                       CurrentBundleVersion::version);
}

// Two strings keep all star runs ahead of all mastery runs. Worlds without a running challenge add
// nothing.
std::string SnapshotBlock() {
    const auto& store = PersistentDataManager::instance();
    std::string starRuns;
    std::string masteryRuns;
    for (int world = 1; world <= kLastReportedWorld; ++world) {
        if (store.ChallengeModeIsInProgress(world)) {
            starRuns += fmt::format("\n\nStar GiP {}:\n{}", world, store.GetStarChallengeGameInProgressAsJson(world));
        }
        if (store.MasteryChallengeModeIsInProgress(world)) {
            masteryRuns +=
                fmt::format("\n\nMastery GiP {}:\n{}", world, store.GetMasteryChallengeGameInProgressAsJson(world));
        }
    }
    return starRuns + masteryRuns;
}

}  // namespace

std::string SupportMailLink(std::string_view supportAddress) {
    const std::string body =
        std::string(kLinesToWriteOn, '\n') + DeviceBlock() + std::string(kLinesBeforeSnapshots, '\n') + SnapshotBlock();
    // Subject and body are escaped separately, since the link's own "?", "&" and "=" must stay as
    // they are.
    return fmt::format("mailto:{}?subject={}&body={}", supportAddress, MyEscapeURL(kSubject), MyEscapeURL(body));
}

std::string MyEscapeURL(std::string_view text) {
    std::string escaped;
    for (const char character : text) {
        // A plain char may be signed, and a byte such as 0xc3 would then be formatted as a
        // negative number.
        const auto byte = static_cast<unsigned char>(character);
        // A line break becomes %0a and a space %20, while letters, digits and full stops pass
        // unchanged.
        if (byte < ' ' || byte > '~' || kEscapedCharacters.find(character) != std::string_view::npos) {
            escaped += fmt::format("%{:02x}", byte);
        } else {
            escaped += character;
        }
    }
    return escaped;
}
