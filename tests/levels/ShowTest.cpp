/*
 * Runs ShowLevel on one level in its file form and its text form and on two files that it cannot
 * show, with output and errors gathered over all four calls.
 */
#include <sstream>

#include "core/levels/LevelCatalogue.h"
#include "core/levels/LevelFormats.h"
#include "levels/Show.h"
#include "support/CoreTest.h"

namespace {

using Show = CoreTest;

TEST_F(Show, PrintsEitherFormAsTextAndSaysWhatIsWrong) {
    const std::string text = WriteLevelText(DefaultEditorLevel());
    WriteData("a.lev", WriteLevelFile(DefaultEditorLevel()));
    WriteData("a.txt", text + "\n");
    // Six bytes: reading gets as far as byte 4 and finds too few left.
    WriteData("cut.lev", "123456");

    std::ostringstream out;
    std::ostringstream errors;
    EXPECT_EQ(ShowLevel(platform::DataPath("a.lev"), out, errors), 0);
    EXPECT_EQ(ShowLevel(platform::DataPath("a.txt"), out, errors), 0);
    EXPECT_EQ(ShowLevel(platform::DataPath("absent.lev"), out, errors), 1);
    EXPECT_EQ(ShowLevel(platform::DataPath("cut.lev"), out, errors), 1);
    EXPECT_EQ(out.str(), text + "\n" + text + "\n");
    EXPECT_THAT(errors.str(), testing::EndsWith("cut.lev: byte 4: the file ends early\n"));
}

}  // namespace
