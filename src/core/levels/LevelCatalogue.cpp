/*
 * Supplies two things: the fixed table of shipped level files and a freshly built starting level
 * for the editor. The table pairs each level id with a file name and is only ever read, through a
 * span. The editor's level is assembled field by field on each call, so a caller may change its
 * copy freely. The two meet in the ids: the table leaves out 30, which is the id that the editor's
 * level takes.
 */
#include "core/levels/LevelCatalogue.h"

#include <array>

namespace {

// clang-format off
constexpr std::array<ShippedLevel, 160> kShippedLevels{{
    {0, "World1/tutorial1.lev"},          {1, "World1/training1.lev"},          {2, "World1/sample1.lev"},
    {3, "World1/gluetutorial.lev"},       {4, "World1/easy1.lev"},              {5, "World1/phasetut.lev"},
    {6, "World1/phases.lev"},             {7, "World1/sample3.lev"},            {8, "World1/sample2.lev"},
    {9, "World1/fast.lev"},               {10, "World1/sample4.lev"},           {11, "World1/bcon1.lev"},
    {12, "World1/l102.lev"},              {13, "World1/spine.lev"},             {14, "World1/l103.lev"},
    {15, "World1/rocks.lev"},             {16, "World1/invader.lev"},           {17, "World2/bonus.lev"},
    {18, "World2/bulldog.lev"},           {19, "World2/dbuster2.lev"},          {20, "World2/face.lev"},
    {21, "World2/bonus2.lev"},            {22, "World1/tutorial2.lev"},         {23, "World1/tutorial3.lev"},
    {24, "World1/tutorial4.lev"},         {25, "World1/timertutorial.lev"},     {26, "World1/phasetutorial.lev"},
    {27, "World1/sure.lev"},              {28, "World2/easyboom.lev"},          {29, "World2/grid.lev"},
    {31, "World2/solong.lev"},            {32, "World2/phaze2.lev"},            {33, "World2/funzies.lev"},
    {34, "World2/db5.lev"},               {35, "World2/pits.lev"},              {36, "World2/boring.lev"},
    {37, "World2/filler1.lev"},           {38, "World2/db4.lev"},               {39, "World2/puzzle1.lev"},
    {40, "World2/easy2.lev"},             {41, "World3/twist1_f.lev"},          {42, "World3/nomoney2_f.lev"},
    {43, "World3/boomdoors_f.lev"},       {44, "World3/ph1.lev"},               {45, "World3/twist3final.lev"},
    {46, "World3/twistintro_f.lev"},      {47, "World3/twistintro2_f.lev"},     {48, "World3/simple1.lev"},
    {49, "World3/flood.lev"},             {50, "World3/easypeasy.lev"},         {51, "World3/eleven.lev"},
    {52, "World3/puzzle2.lev"},           {53, "World3/dbusterw3_1.lev"},       {54, "World3/puzzle5.lev"},
    {55, "World3/dbusterw3_2.lev"},       {56, "World3/barrels.lev"},           {57, "World3/wedding.lev"},
    {58, "World3/dbusterw3_3.lev"},       {59, "World3/thefuse.lev"},           {60, "World3/treesv2.lev"},
    {61, "World4/w4_ezpz.lev"},           {62, "World4/w4_easy2.lev"},          {63, "World4/w4_ez.lev"},
    {64, "World4/w4_ezez.lev"},           {65, "World4/sick1.lev"},             {66, "World4/w4_dbuster.lev"},
    {67, "World4/normal.lev"},            {68, "World4/w4_hardish.lev"},        {69, "World4/w4_portals.lev"},
    {70, "World4/tenish.lev"},            {71, "World4/doublebuster.lev"},      {72, "World4/hardone.lev"},
    {73, "World4/busta.lev"},             {74, "World4/huel.lev"},              {75, "World4/tired.lev"},
    {76, "World4/miner1.lev"},            {77, "World4/doorz.lev"},             {78, "World4/nocoins.lev"},
    {79, "World4/noupgrades.lev"},        {80, "World4/omegax.lev"},            {81, "World5/square.lev"},
    {82, "World5/hw_easy.lev"},           {83, "World5/hw_easy2.lev"},          {84, "World5/hw_easy0.lev"},
    {85, "World5/hw_first.lev"},          {86, "World5/hw_gimme.lev"},          {87, "World5/hw_nororuze.lev"},
    {88, "World5/circle.lev"},            {89, "World5/potty.lev"},             {90, "World5/doorx3.lev"},
    {91, "World5/sixy.lev"},              {92, "World5/realsix.lev"},           {93, "World5/strong.lev"},
    {94, "World5/superhard.lev"},         {95, "World5/notsix.lev"},            {96, "World5/phazes.lev"},
    {97, "World5/unlock.lev"},            {98, "World5/reveal.lev"},            {99, "World5/difframp.lev"},
    {100, "World5/phaseblast.lev"},       {101, "World6/xmas_battery.lev"},     {102, "World6/x2.lev"},
    {103, "World6/x4.lev"},               {104, "World6/x5.lev"},               {105, "World6/x8.lev"},
    {106, "World6/x3.lev"},               {107, "World6/x9.lev"},               {108, "World6/x7.lev"},
    {109, "World6/x16.lev"},              {110, "World6/x14.lev"},              {111, "World6/x12.lev"},
    {112, "World6/x11.lev"},              {113, "World6/x10.lev"},              {114, "World6/x6.lev"},
    {115, "World6/x15.lev"},              {116, "World6/x18.lev"},              {117, "World6/x17.lev"},
    {118, "World6/x19.lev"},              {119, "World6/x20.lev"},              {120, "World6/x13.lev"},
    {121, "World7/val_02.lev"},           {122, "World7/val_01.lev"},           {123, "World7/val_07.lev"},
    {124, "World7/val_03.lev"},           {125, "World7/val_10.lev"},           {126, "World7/val_13.lev"},
    {127, "World7/val_15.lev"},           {128, "World7/val_09.lev"},           {129, "World7/val_14.lev"},
    {130, "World7/val_08.lev"},           {131, "World7/val_11.lev"},           {132, "World7/val_12.lev"},
    {133, "World7/val_20.lev"},           {134, "World7/val_19.lev"},           {135, "World7/val_06.lev"},
    {136, "World7/val_18.lev"},           {137, "World7/val_05.lev"},           {138, "World7/val_04.lev"},
    {139, "World7/val_17.lev"},           {140, "World7/val_16.lev"},           {141, "World8/patty_01.lev"},
    {142, "World8/patty_02.lev"},         {143, "World8/patty_03.lev"},         {144, "World8/patty_04.lev"},
    {145, "World8/patty_05.lev"},         {146, "World8/patty_06.lev"},         {147, "World8/patty_07.lev"},
    {148, "World8/patty_08.lev"},         {149, "World8/patty_09.lev"},         {150, "World8/patty_10.lev"},
    {151, "World8/patty_11.lev"},         {152, "World8/patty_12.lev"},         {153, "World8/patty_13.lev"},
    {154, "World8/patty_14.lev"},         {155, "World8/patty_15.lev"},         {156, "World8/patty_16.lev"},
    {157, "World8/patty_17.lev"},         {158, "World8/patty_18.lev"},         {159, "World8/patty_19.lev"},
    {160, "World8/patty_20.lev"},
}};
// clang-format on

constexpr int kEditorMapSize = 9;
// Used both as the number of waves and as the index where the filler in the wave list begins, so
// the two stay in step.
constexpr int kEditorNumWaves = 30;

}  // namespace

// The span looks at a constant with static storage, so it stays valid for the whole run and nobody
// has to free it. An id is not an index: because 30 is left out, ids 0 to 29 sit at their own
// index, but id 31 sits at index 30 and id 160 at index 159. Search by levelId instead of
// indexing.
std::span<const ShippedLevel> ShippedLevels() {
    return kShippedLevels;
}

// What is not set here keeps the default of Zi2LevelDef. A new field in that type therefore needs
// a line here only if its default does not suit an empty board.
Zi2LevelDef DefaultEditorLevel() {
    Zi2LevelDef def;
    // This id must stay out of the table above, or a shipped level and the editor's level would
    // share it.
    def.levelID = kEditorLevelId;
    def.levelType = Zi2LevelType::eEndless;
    def.startingCoins = 50000;
    def.numWaves = kEditorNumWaves;
    // Entries 0 to 29 keep their defaults, and every later entry gets the same boss wave. The fill
    // starts at an offset from the beginning, so the list must hold at least kEditorNumWaves
    // entries.
    std::fill(def.waveTypes.begin() + kEditorNumWaves, def.waveTypes.end(), WAVETYPE::WAVETYPE_MEGABOSS_X6_BOSS_X3);
    // Only these five kinds are switched on; the others stay as a new Zi2LevelDef has them.
    for (TowerType kind :
         {TowerType::Blaster, TowerType::Flashlight, TowerType::Glue, TowerType::Boomerang, TowerType::Shuriken}) {
        def.enabledTowers.SetEnabled(kind, true);
    }
    // A multiplier of 1 is the neutral value.
    def.rozedHealthMult = 1;
    // Sets the board to 9 by 9 cells, with indices from 0 to 8. The places of the door and the jar
    // below are chosen for this size.
    def.ResizeMap(kEditorMapSize, kEditorMapSize);
    // The view is as large as the map, so all of the board is in view.
    def.mapViewWidth = def.mapViewHeight = kEditorMapSize;
    // One cell in from the corner (0, 0). The jar at (7, 7) is likewise one cell in from the
    // opposite corner (8, 8). With a smaller board these numbers have to change too, as ReadLevel
    // rejects an enabled door or jar that is off the map.
    def.doorX = def.doorY = 1;
    def.doorHP = 110000;
    def.openBedX = def.openBedY = 7;
    // One phase with default contents, so the list is not empty.
    def.levelPhases.resize(1);
    // Makes one default entry for each twist slot, so that a slot can be filled by its index.
    def.m_twistList.resize(kNumTwistSlots);
    return def;
}
