/*
 * Turns one line of text into a call on the driver. The line is trimmed and split at its first
 * blank into a name and arguments, and the name is looked up in a table whose entries hold a
 * function to run. Those functions parse their own arguments and throw BadArguments when they do
 * not fit, which becomes a DriveError that shows the usage. The same table supplies the help text,
 * so a new command needs only a new entry.
 */
#include "drive/Commands.h"

#include <array>
#include <ostream>
#include <sstream>

#include "drive/Driver.h"
#include "drive/ScreenContents.h"
#include "engine/scene/SceneObject.h"

namespace {

constexpr std::string_view kBlanks = " \t\r";
constexpr float kLongestWait = 1e6f;  // seconds

/// The arguments do not fit the command.
struct BadArguments {};

// What a command gets to work with. The arguments are a view into the script line, so a Call must
// not outlive that line.
struct Call {
    Driver& driver;
    std::string_view arguments;
    std::ostream& output;

    // The arguments as one piece, blanks inside included, so a name or text of several words needs
    // no quotes.
    std::string Text() const {
        if (arguments.empty()) throw BadArguments{};
        return std::string(arguments);
    }

    template <class Number, std::size_t Count>
    std::array<Number, Count> Numbers() const {
        std::istringstream words{Text()};
        std::array<Number, Count> numbers{};
        for (Number& number : numbers) words >> number;
        // The last number must end exactly at the end of the text. For two whole numbers, "3"
        // fails to read a second, while "3 4 5" and "3 4.5" leave something over; all three are
        // refused. This relies on the arguments being trimmed, as a trailing blank would also
        // count as left over.
        if (words.fail() || !words.eof()) throw BadArguments{};
        return numbers;
    }
};

void Wait(const Call& call) {
    const auto [seconds] = call.Numbers<float, 1>();
    if (seconds < 0 || seconds > kLongestWait) throw BadArguments{};
    call.driver.Wait(seconds);
}

void TapTile(const Call& call) {
    const auto [x, y] = call.Numbers<int, 2>();
    call.driver.TapTile(x, y);
}

void Drag(const Call& call) {
    const auto [x1, y1, x2, y2] = call.Numbers<float, 4>();
    const auto height = static_cast<float>(platform::ScreenHeight());
    // The script counts y from the top and the driver from the bottom: on a screen 720 high, y 100
    // becomes 620.
    call.driver.Drag({x1, height - y1}, {x2, height - y2});
}

void Resize(const Call& call) {
    const std::optional<glm::ivec2> size = platform::ParseScreenSize(call.arguments);
    if (!size) throw BadArguments{};
    call.driver.Resize(*size);
}

void PrintTexts(const Call& call) {
    for (const std::string& scene : LoadedSceneNames()) call.output << "scene " << scene << '\n';
    for (const engine::VisibleText& shown : ShownTexts()) {
        call.output << "text " << shown.object->Name() << ": " << shown.text << '\n';
    }
    // Lets a program that reads the output through a pipe see the texts before the next command
    // runs.
    call.output.flush();
}

// An empty `arguments` does more than shape the help: RunCommand then refuses any argument.
struct Command {
    std::string_view name;
    std::string_view arguments;
    std::string_view help;
    void (*run)(const Call&);
};

constexpr std::array kCommands{
    Command{"wait", "SECONDS", "runs frames", Wait},
    Command{"tap", "NAME", "taps the visible object with that name, path or text",
            [](const Call& call) { call.driver.Tap(call.Text()); }},
    Command{"tap-tile", "X Y", "taps a tile of the board", TapTile},
    Command{"drag", "X1 Y1 X2 Y2", "drags, in pixels from the top left as in a shot", Drag},
    Command{"type", "TEXT", "types into the focused field", [](const Call& call) { call.driver.Type(call.Text()); }},
    Command{"level", "SLOT", "starts a level as level select does; 101 is the first",
            [](const Call& call) { call.driver.StartLevel(call.Numbers<int, 1>()[0]); }},
    Command{"scene", "NAME", "loads a scene", [](const Call& call) { call.driver.LoadScene(call.Text()); }},
    Command{"resize", "WxH", "turns the device", Resize},
    Command{"background", "", "leaves the app", [](const Call& call) { call.driver.Background(); }},
    Command{"foreground", "", "returns to the app", [](const Call& call) { call.driver.Foreground(); }},
    Command{"texts", "", "prints the loaded scenes and the shown texts", PrintTexts},
    Command{"shot", "FILE.png", "draws the current frame", [](const Call& call) { call.driver.Shot(call.Text()); }},
};

// "  tap Close \r" gives "tap Close", so scripts with Windows line ends work too. Text of nothing
// but blanks gives an empty view.
std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kBlanks);
    return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string UsageOf(const Command& command) {
    // Trimmed returns a view into the temporary string, so it has to be copied within this same
    // expression.
    return std::string(Trimmed(fmt::format("{} {}", command.name, command.arguments)));
}

}  // namespace

void RunCommand(Driver& driver, std::string_view line, std::ostream& output) {
    line = Trimmed(line);
    if (line.empty() || line.starts_with('#')) return;
    // Without a blank in the line, the whole of it is the name and the arguments are empty.
    const std::string_view name = line.substr(0, line.find_first_of(kBlanks));
    const std::string_view arguments = Trimmed(line.substr(name.size()));

    const auto command =
        std::find_if(kCommands.begin(), kCommands.end(), [&](const Command& c) { return c.name == name; });
    if (command == kCommands.end()) throw DriveError("unknown command {}", name);
    try {
        if (command->arguments.empty() && !arguments.empty()) throw BadArguments{};
        command->run({driver, arguments, output});
    } catch (const BadArguments&) {
        throw DriveError("usage: {}", UsageOf(*command));
    }
}

std::string CommandHelp() {
    std::string help;
    for (const Command& command : kCommands) help += fmt::format("  {:<28}{}\n", UsageOf(command), command.help);
    return help;
}
