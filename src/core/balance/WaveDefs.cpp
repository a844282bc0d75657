/*
 * Turns a door's list of wave types into the single roruze that it sends. GetWaveDefInfo looks up
 * the wave type's step count and family, then draws one definition of that family at random. From
 * then on the wave is described by two numbers, the definition's id and the steps left, and
 * RozedAtStep works out from them what comes next. The definitions are written as strings of
 * letters and are decoded once, on first use.
 */
#include "core/balance/WaveDefs.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "platform/Random.h"

namespace {

constexpr int kRoruzeOfUnknownWaveType = 999;

// A group of definitions that can stand in for one another in a wave. Values are only compared for
// equality, so their order here carries no meaning.
enum class Family {
    Normal_10,
    Fast_10,
    Slow_10,
    Mixed_10,
    Boss_10,
    BossX2_10,
    Megaboss_10,
    MegabossX2BossX2_10,
    MegabossX2_10,
    MegabossX3_10,
    MegabossX4BossX2_20,
    MegabossX6BossX3_20,
    MegabossX8_20,
    Boss_Normal_X1,
    Boss_Normal_X2,
    Boss_Normal_X4,
    Boss_Normal_X6,
    Boss_Normal_X8,
    Boss_Fast_X1,
    Boss_Fast_X2,
    Boss_Fast_X4,
    Boss_Fast_X6,
    Boss_Fast_X8,
    Boss_Slow_X1,
    Boss_Slow_X2,
    Boss_Slow_X4,
    Boss_Slow_X6,
    Boss_Slow_X8,
    MegabossX8BossX4_20,
    MegabossX10BossX6_20,
    MegabossX16BossX8_40,
    MegabossX20BossX12_40
};
using enum Family;

// One fixed sequence of spawn steps. Identical entries within a family, such as ids 15 to 17, are
// separate draws, which makes that sequence more likely.
struct Definition {
    Family family;
    std::string_view roruze;
};

/// One letter for each RozedType, by value: a gap, slow, fast, the three normal ones, their bosses in capitals, and
/// the megaboss.
constexpr std::string_view kLetters = ".sfabcSFABCM";

/// By id. The definitions of a family follow one another.
constexpr std::array<Definition, kNumWaveDefs> kDefinitions{{
    {Normal_10, "abcabcabca"},
    {Normal_10, "aaaaaaaaaa"},
    {Normal_10, "bbbbbbbbbb"},
    {Normal_10, "cccccccccc"},
    {Normal_10, "aabbaabaaa"},
    {Normal_10, "bbccbbcbbb"},
    {Normal_10, "ccaaccaccc"},
    {Fast_10, "ffffffffff"},
    {Slow_10, "ssssssssss"},
    {Mixed_10, "ffaafaaaff"},
    {Mixed_10, "ffbbfbbbff"},
    {Mixed_10, "ffccfcccff"},
    {Mixed_10, "ssssaaaaff"},
    {Mixed_10, "ssssbbbbff"},
    {Mixed_10, "ssssccccff"},
    {Mixed_10, "fsssfssssf"},
    {Mixed_10, "fsssfssssf"},
    {Mixed_10, "fsssfssssf"},
    {Mixed_10, "aaasbbsaaa"},
    {Mixed_10, "bbbsccsbbb"},
    {Mixed_10, "cccsaasccc"},
    {Boss_10, "aa.aaa...A"},
    {Boss_10, "bb.bbb...B"},
    {Boss_10, "cc.ccc...C"},
    {Boss_10, "ff.fff...F"},
    {Boss_10, "ss.sss...S"},
    {BossX2_10, "aaAaaaaAaa"},
    {BossX2_10, "bbBbbbbBbb"},
    {BossX2_10, "ccCccccCcc"},
    {BossX2_10, "ffFffffFff"},
    {BossX2_10, "ssSssssSss"},
    {Megaboss_10, "ssfsssff.M"},
    {MegabossX2BossX2_10, "MffSffSssM"},
    {MegabossX2_10, "M..ssss..M"},
    {MegabossX3_10, "M..fMf...M"},
    {MegabossX4BossX2_20, "M.s.M.s.S..F.s.M.s.M"},
    {MegabossX6BossX3_20, "M.A.M.A.M..M...M.A.M"},
    {MegabossX6BossX3_20, "M.B.M.B.M..M...M.B.M"},
    {MegabossX6BossX3_20, "M.C.M.C.M..M...M.C.M"},
    {MegabossX8_20, "M.M.M.M...M..M..M..M"},
    {Boss_Normal_X1, "aa.aaa...A"},
    {Boss_Normal_X1, "bb.bbb...B"},
    {Boss_Normal_X1, "cc.ccc...C"},
    {Boss_Normal_X2, "aaAaaaaAaa"},
    {Boss_Normal_X2, "bbBbbbbBbb"},
    {Boss_Normal_X2, "ccCccccCcc"},
    {Boss_Normal_X4, "aaAaaaaAaaaaAaaaaAaa"},
    {Boss_Normal_X4, "bbBbbbbBbbbbBbbbbBbb"},
    {Boss_Normal_X4, "ccCccccCccccCccccCcc"},
    {Boss_Normal_X4, "aaAaabbBbbccCccabCba"},
    {Boss_Normal_X4, "abCabcaBcabcAbcabCba"},
    {Boss_Normal_X6, "aaAaaaaAaaaaAaaaaAaaaaAaaaaAaa"},
    {Boss_Normal_X6, "bbBbbbbBbbbbBbbbbBbbbbBbbbbBbb"},
    {Boss_Normal_X6, "ccCccccCccccCccccCccccCccccCcc"},
    {Boss_Normal_X6, "aaAaaaaAaabbBbbbbBbbccCccccCcc"},
    {Boss_Normal_X6, "abCabcaBcabcAbcabCabcaBcabcAbc"},
    {Boss_Normal_X8, "AaaAaaaaaaaaAaaaaAaaaaAaaaaAaaaaaaaaAaaA"},
    {Boss_Normal_X8, "BbbBbbbbbbbbBbbbbBbbbbBbbbbBbbbbbbbbBbbB"},
    {Boss_Normal_X8, "CccCccccccccCccccCccccCccccCccccccccCccC"},
    {Boss_Normal_X8, "CbaCbacbacbaBbacbAcbacAacbaBbacbacbaCbaC"},
    {Boss_Fast_X1, "ff.fff...F"},
    {Boss_Fast_X2, "ffFffffFff"},
    {Boss_Fast_X4, "ffFffffFffffFffffFff"},
    {Boss_Fast_X6, "ffFffffFffffFffffFffffFffffFff"},
    {Boss_Fast_X8, "ffFffffFffffFffffFffffFffffFffffFffffFff"},
    {Boss_Slow_X1, "ss.sss...S"},
    {Boss_Slow_X2, "ssSssssSss"},
    {Boss_Slow_X4, "ssSssssSssssSssssSss"},
    {Boss_Slow_X6, "ssSssssSssssSssssSssssSssssSss"},
    {Boss_Slow_X8, "ssSssssSssssSssssSssssSssssSssssSssssSss"},
    {MegabossX8BossX4_20, "FsMsMsMsAMfsMBsMfSsM"},
    {MegabossX10BossX6_20, "FMMCMsMsAMfsMBCMfSMM"},
    {MegabossX16BossX8_40, "FsMsMsMsAMfsMBsMfSsMFsMsMsMsAMfsMBsMfSsM"},
    {MegabossX20BossX12_40, "FMMCMsMsAMfsMBCMfSMMFMMCMsMsAMfsMBCMfSMM"},
}};

// How long a wave type lasts and where its sequence comes from. A short definition is repeated to
// fill a longer wave: 30 steps of a ten-step family run through it three times, and 20 steps of
// BossX2_10 bring four bosses.
struct Wave {
    int numRoruze;  // a multiple of the definition's length, which repeats
    Family family;
};

// Indexed by the value of WAVETYPE, so the rows must keep the order of the enum. WAVETYPE_NONE has
// no steps but still names a family, because GetWaveDefInfo draws a definition for every type.
constexpr std::array<Wave, ToInt(WAVETYPE::NUM_WAVETYPES)> kWaves{{
    {10, Normal_10},              // WAVETYPE_NORMAL
    {10, Fast_10},                // WAVETYPE_FAST
    {10, Slow_10},                // WAVETYPE_SLOW
    {10, Mixed_10},               // WAVETYPE_MIXED_SPEED
    {10, Boss_10},                // WAVETYPE_BOSS
    {10, Megaboss_10},            // WAVETYPE_MEGABOSS
    {10, BossX2_10},              // WAVETYPE_BOSS_X2
    {10, MegabossX2BossX2_10},    // WAVETYPE_MEGABOSS_X2_BOSS_X2
    {10, MegabossX2_10},          // WAVETYPE_MEGABOSS_X2
    {10, MegabossX3_10},          // WAVETYPE_MEGABOSS_X3
    {20, Normal_10},              // WAVETYPE_NORMAL20
    {20, Fast_10},                // WAVETYPE_FAST20
    {20, Slow_10},                // WAVETYPE_SLOW20
    {20, Mixed_10},               // WAVETYPE_MIXED20
    {30, Normal_10},              // WAVETYPE_NORMAL30
    {30, Fast_10},                // WAVETYPE_FAST30
    {30, Slow_10},                // WAVETYPE_SLOW30
    {30, Mixed_10},               // WAVETYPE_MIXED30
    {40, Normal_10},              // WAVETYPE_NORMAL40
    {40, Fast_10},                // WAVETYPE_FAST40
    {40, Slow_10},                // WAVETYPE_SLOW40
    {40, Mixed_10},               // WAVETYPE_MIXED40
    {20, BossX2_10},              // WAVETYPE_BOSS_X4
    {30, BossX2_10},              // WAVETYPE_BOSS_X6
    {40, BossX2_10},              // WAVETYPE_BOSS_X8
    {20, MegabossX4BossX2_20},    // WAVETYPE_MEGABOSS_X4_BOSS_X2
    {20, MegabossX6BossX3_20},    // WAVETYPE_MEGABOSS_X6_BOSS_X3
    {20, MegabossX8_20},          // WAVETYPE_MEGABOSS_X8
    {0, Normal_10},               // WAVETYPE_NONE
    {10, Boss_Normal_X1},         // WAVETYPE_BOSS_NORMAL_X1
    {10, Boss_Normal_X2},         // WAVETYPE_BOSS_NORMAL_X2
    {20, Boss_Normal_X4},         // WAVETYPE_BOSS_NORMAL_X4
    {30, Boss_Normal_X6},         // WAVETYPE_BOSS_NORMAL_X6
    {40, Boss_Normal_X8},         // WAVETYPE_BOSS_NORMAL_X8
    {10, Boss_Fast_X1},           // WAVETYPE_BOSS_FAST_X1
    {10, Boss_Fast_X2},           // WAVETYPE_BOSS_FAST_X2
    {20, Boss_Fast_X4},           // WAVETYPE_BOSS_FAST_X4
    {30, Boss_Fast_X6},           // WAVETYPE_BOSS_FAST_X6
    {40, Boss_Fast_X8},           // WAVETYPE_BOSS_FAST_X8
    {10, Boss_Slow_X1},           // WAVETYPE_BOSS_SLOW_X1
    {10, Boss_Slow_X2},           // WAVETYPE_BOSS_SLOW_X2
    {20, Boss_Slow_X4},           // WAVETYPE_BOSS_SLOW_X4
    {30, Boss_Slow_X6},           // WAVETYPE_BOSS_SLOW_X6
    {40, Boss_Slow_X8},           // WAVETYPE_BOSS_SLOW_X8
    {20, MegabossX8BossX4_20},    // WAVETYPE_MEGABOSS_X8_BOSS_X4
    {20, MegabossX10BossX6_20},   // WAVETYPE_MEGABOSS_X10_BOSS_X6
    {40, MegabossX16BossX8_40},   // WAVETYPE_MEGABOSS_X16_BOSS_X8
    {40, MegabossX20BossX12_40},  // WAVETYPE_MEGABOSS_X20_BOSS_X12
}};

// Returns the id of a random definition of the family. It passes on the family's first id and the
// id after its last: Mixed_10 starts at 9 and has twelve entries, so the bounds are 9 and 21. This
// relies on a family's entries being adjacent; a stray one elsewhere would raise the count and let
// the range run into the next family.
int GetRandomWave(Family family) {
    const auto first = std::ranges::find(kDefinitions, family, &Definition::family) - kDefinitions.begin();
    const auto count = std::ranges::count(kDefinitions, family, &Definition::family);
    return platform::RandomInt(static_cast<int>(first), static_cast<int>(first + count));
}

// Keeps the order of kDefinitions, so that an index into the result is the definition's id.
std::vector<std::vector<RozedType>> InitWaveDefs() {
    std::vector<std::vector<RozedType>> waveDefs;
    for (const Definition& definition : kDefinitions) {
        auto& roruze = waveDefs.emplace_back();
        // A letter's place in kLetters is its RozedType value: '.' is 0, 'a' is 3 and 'M' is 11.
        // Each letter used must occur there, as a failed find gives no valid value.
        for (char letter : definition.roruze) roruze.push_back(static_cast<RozedType>(kLetters.find(letter)));
    }
    return waveDefs;
}

}  // namespace

// Each call draws afresh, so the result has to be kept for the whole wave: asking again for the
// same wave can give another definition.
WaveDefInfo GetWaveDefInfo(std::span<const WAVETYPE> waveTypes, int waveNumber) {
    // A wave number below 1 counts as 1. With three types in the list, wave 5 takes index 4 % 3 =
    // 1, the second type.
    const WAVETYPE type = waveTypes[static_cast<std::size_t>(std::max(waveNumber, 1) - 1) % waveTypes.size()];
    // The check comes before the lookup, since an undefined value would index past the table. Such
    // a type becomes a very long normal wave.
    const Wave wave =
        IsDefined(type) ? kWaves[static_cast<std::size_t>(type)] : Wave{kRoruzeOfUnknownWaveType, Normal_10};
    return {wave.numRoruze, GetRandomWave(wave.family)};
}

std::span<const RozedType> WaveDef(int waveDefId) {
    // Built on the first call and kept until the program ends, so the returned spans stay valid
    // between calls.
    static const auto kWaveDefs = InitWaveDefs();
    if (waveDefId < 0 || waveDefId >= kNumWaveDefs) return {};
    return kWaveDefs[static_cast<std::size_t>(waveDefId)];
}

// Counts back from the end of the wave, so its last step always falls on the definition's last
// entry. With ten entries, 30 steps left give index 0, 29 give 1 and 1 gives 9.
RozedType RozedAtStep(int waveDefId, int stepsLeft) {
    const auto roruze = WaveDef(waveDefId);
    // An unknown id must leave here, as the remainder below would divide by a length of zero.
    if (roruze.empty() || stepsLeft <= 0) return RozedType::eNone;
    const std::size_t length = roruze.size();
    // The outer remainder is for a whole number of passes left: 30 % 10 is 0, and 10 - 0 would lie
    // past the end.
    return roruze[(length - static_cast<std::size_t>(stepsLeft) % length) % length];
}
