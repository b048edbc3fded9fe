/*
 * Runs the tilvane binary as a child process, feeds it a script on standard input and checks its
 * exit code, its JSON answer lines and its standard error. Run passes the same data folder on
 * every call, so a later run in one test finds what an earlier one stored, while home_ separates
 * the tests from each other. A refused command or start ends with exit code 2 and an error object
 * on the last line, which ErrorOf takes out. Tests that need other arguments call RunTilvane
 * directly.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "tests/app/TilvaneProcess.h"

namespace {

using nlohmann::json;

class HeadlessRunTest : public ::testing::Test {
protected:
    // A skip in SetUp also keeps the test body from running, so no test has to check for the
    // binary itself.
    void SetUp() override {
        if (AppTests::TilvaneBinary().empty())
            GTEST_SKIP() << "TILVANE_BINARY is not set (run through ctest)";
    }

    std::string DataDir() const { return (home_ / "data").string(); }

    // The extra arguments follow the fixed ones, and env is handed on for the child.
    AppTests::ProcessResult Run(const std::string& script, std::vector<std::string> extra = {},
                                std::map<std::string, std::string> env = {}) {
        std::vector<std::string> args{"--headless", "--data-dir", DataDir()};
        args.insert(args.end(), extra.begin(), extra.end());
        return AppTests::RunTilvane(args, script, home_, std::move(env));
    }

    // Looks at the last line only, because a run stops at its first error. Without lines, or with
    // a last line that is no error object, it gives an empty string, so a comparison with an
    // expected message fails plainly instead of throwing.
    static std::string ErrorOf(const AppTests::ProcessResult& r) {
        auto lines = r.Lines();
        if (lines.empty() || !lines.back().is_object() || !lines.back().contains("error")) return "";
        return lines.back()["error"].get<std::string>();
    }

    EngineTests::TempFolder home_;
};

// Comment lines, blank lines and a comment after a command are mixed in on purpose; none of them
// may produce an answer or an error.
TEST_F(HeadlessRunTest, ScriptOfTapWaitInspectAndPrefsRunsEndToEnd) {
    auto r =
        Run("# a first touch on the screen\n"
            "tap 540 960\n"
            "wait 0.25\n"
            "\n"
            "inspect Canvas   # the canvas fills the reference resolution\n"
            "set-pref greeting string \"hello there\"\n"
            "prefs\n"
            "dump\n");
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    auto lines = r.Lines();
    // Only inspect, prefs and dump answer; tap, wait and set-pref print nothing when they succeed.
    ASSERT_EQ(lines.size(), 3u) << r.out;
    EXPECT_EQ(lines[0]["name"], "Canvas");
    EXPECT_EQ(lines[0]["active"], true);
    EXPECT_EQ(lines[0]["activeInHierarchy"], true);
    EXPECT_EQ(lines[0]["rect"], json::parse(R"({"x": 0, "y": 0, "width": 1080, "height": 1920})"));
    EXPECT_EQ(lines[1]["prefs"]["greeting"], "hello there");
    // The launch frame, two frames of the tap and 15 of the wait.
    EXPECT_NEAR(lines[2]["time"].get<double>(), 18.0 / 60.0, 1e-6);
}

TEST_F(HeadlessRunTest, WaitAndFramesAdvanceGameTime) {
    // At 60 frames a second, 30 frames make 0.5 s and a wait of 1.5 s makes 90 frames. The zero
    // wait and zero frames are valid and run nothing.
    auto r = Run("dump\nframes 30\ndump\nwait 1.5\ndump\nwait 0\nframes 0\ndump time\n");
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    auto lines = r.Lines();
    ASSERT_EQ(lines.size(), 4u) << r.out;
    double t0 = lines[0]["time"], t1 = lines[1]["time"], t2 = lines[2]["time"], t3 = lines[3]["time"];
    // The launch itself runs one frame, so the first dump does not read 0.
    EXPECT_NEAR(t0, 1.0 / 60.0, 1e-6);
    EXPECT_NEAR(t1 - t0, 0.5, 1e-6);
    EXPECT_NEAR(t2 - t1, 1.5, 1e-6);
    // Compared exactly, without a tolerance, since no frame ran between the two dumps.
    EXPECT_EQ(t3, t2);
}

TEST_F(HeadlessRunTest, UnknownCommandAnswersAnErrorAndEndsTheRunWithExit2) {
    auto r = Run("dump\nfly 1 2\ndump\n");
    EXPECT_EQ(r.exitCode, 2);
    auto lines = r.Lines();
    ASSERT_EQ(lines.size(), 2u) << "nothing runs after the failed command: " << r.out;
    // Script lines are counted from 1, and the failed command is on the second.
    EXPECT_EQ(ErrorOf(r), "line 2: unknown command \"fly\"");
}

TEST_F(HeadlessRunTest, MalformedCommandsAnswerAnErrorAndExit2) {
    // Covers the argument count, the type, the range and the spelling of commands. 2147483648 is
    // one more than a signed 32-bit integer holds, nan must not pass as a number, and "Tap" shows
    // that command names are not matched regardless of case.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"wait", "too few arguments"},
        {"wait soon", "S must be a number"},
        {"wait -1", "S must be between"},
        {"wait 99999", "S must be between"},
        {"frames 2.5", "N must be an integer"},
        {"frames 1 2", "too many arguments"},
        {"tap 10", "too few arguments"},
        {"tap ten 10", "X must be a number"},
        {"tap 1e9 0", "too far outside"},
        {"set-pref k int 1.5", "VALUE must be an integer"},
        {"set-pref k int 2147483648", "VALUE must be between"},
        {"set-pref k float 1", "the type must be int or string"},
        {"set-pref \"\" int 1", "KEY must not be empty"},
        {"clock 2024-13-01T00:00:00", "ISO must be a date-time"},
        {"advance-clock nan", "S must be a number"},
        {"press Nobody", "no active object is named \"Nobody\""},
        {"dump score-of-nobody", "unknown dump field"},
        {"inspect \"Canvas", "unterminated quoted argument"},
        {"Tap 1 2", "malformed command name"},
        {"quit now", "too many arguments"},
        {std::string("prefs\x01"), "control character"},
    };
    for (const auto& [line, fragment] : cases) {
        // The added dump would give a second line if the run went on after the failure, so the
        // single line expected below proves that it stopped.
        auto r = Run(line + "\ndump\n");
        EXPECT_EQ(r.exitCode, 2) << line;
        ASSERT_EQ(r.Lines().size(), 1u) << line << ": " << r.out;
        EXPECT_NE(ErrorOf(r).find(fragment), std::string::npos) << line << ": " << r.out;
        EXPECT_EQ(ErrorOf(r).rfind("line 1: ", 0), 0u) << r.out;
    }
}

TEST_F(HeadlessRunTest, BadCommandLinesAreRefusedWithExit2) {
    // These fail before a script is read, so their messages carry no line number. Even the
    // malformed "--headless=1" gets its answer as a JSON line, and the capital X in "540X960" is
    // not taken for the small one.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--headless", "--bogus"}, "unknown option \"--bogus\""},
        {{"--headless", "--seed", "x"}, "--seed needs a whole number"},
        {{"--headless", "--clock", "2024-02-30T10:00:00"}, "--clock needs a date-time"},
        {{"--headless", "--mode", "Marathon"}, "unknown mode \"Marathon\""},
        {{"--headless", "--script", (home_ / "no-such-script.txt").string()}, "cannot open script"},
        {{"--headless", "--autoplay", "3", "--script", "-"}, "--script and --autoplay exclude each other"},
        {{"--headless=1"}, "--headless takes no value"},
        {{"--headless", "--window", "540X960"}, "size must be WIDTHxHEIGHT"},
    };
    for (const auto& [args, fragment] : cases) {
        auto r = AppTests::RunTilvane(args, "", home_);
        EXPECT_EQ(r.exitCode, 2) << args[1];
        ASSERT_EQ(r.Lines().size(), 1u) << args[1] << ": " << r.out;
        EXPECT_NE(ErrorOf(r).find(fragment), std::string::npos) << r.out;
    }
    // A window run has no JSON channel: the message goes to standard error.
    auto r = AppTests::RunTilvane({"--bogus"}, "", home_);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("unknown option \"--bogus\""), std::string::npos) << r.err;
}

TEST_F(HeadlessRunTest, BytesThatAreNotUtf8AreRefusedWithTheBytesShown) {
    // Columns are counted from 1 as well: in the second script "wait " takes up five bytes, so the
    // bad byte is at column 6. It is written out as text because a raw 0xFF would make the JSON
    // answer invalid.
    const std::vector<std::pair<std::string, std::string>> scripts = {
        {"\xff\n", "line 1: the line is not UTF-8 text: byte \\xFF at column 1"},
        {"dump time\nwait \xff\n", "line 2: the line is not UTF-8 text: byte \\xFF at column 6"},
    };
    for (const auto& [script, message] : scripts) {
        auto r = Run(script);
        EXPECT_EQ(r.exitCode, 2) << r.out << r.err;
        EXPECT_EQ(ErrorOf(r), message) << r.out;
        EXPECT_EQ(r.err, "");
    }
    // The same rule for a value that comes from the command line: the mode name is quoted with its
    // byte escaped.
    auto mode = Run("dump time\n", {"--mode", "\xff"});
    EXPECT_EQ(mode.exitCode, 2);
    ASSERT_EQ(mode.Lines().size(), 1u) << mode.out;
    EXPECT_EQ(ErrorOf(mode).rfind("unknown mode \"\\xFF\"", 0), 0u) << mode.out;
    // A window run's plain line cannot be used to drive the terminal either.
    auto window = AppTests::RunTilvane({"--\x1b[2J\xfe"}, "", home_);
    // The escape character must come out as the four characters \x1B, so the terminal prints the
    // option and does not clear its screen.
    EXPECT_EQ(window.exitCode, 2);
    EXPECT_NE(window.err.find("unknown option \"--\\x1B[2J\\xFE\""), std::string::npos) << window.err;
}

TEST_F(HeadlessRunTest, ModeNamesAreMatchedWithoutRegardToCase) {
    // The mode is known elsewhere as "Blast"; the small letters must start it too.
    auto r = Run("dump time\n", {"--mode", "blast"});
    EXPECT_EQ(r.exitCode, 0) << r.out;
}

TEST_F(HeadlessRunTest, DataFolderUnderARegularFileIsRefusedAndNothingIsOverwritten) {
    // A regular file stands where a parent folder is needed, so the data folder below it cannot be
    // created. The content is compared at the end to show that the file was not replaced.
    EngineTests::WriteFile(home_ / "blocker", "keep me");
    auto r =
        AppTests::RunTilvane({"--headless", "--data-dir", (home_ / "blocker" / "data").string()}, "", home_);
    EXPECT_EQ(r.exitCode, 2);
    ASSERT_EQ(r.Lines().size(), 1u) << r.out;
    EXPECT_NE(ErrorOf(r).find("blocker"), std::string::npos) << r.out;
    EXPECT_EQ(EngineTests::ReadFile(home_ / "blocker"), "keep me");
}

TEST_F(HeadlessRunTest, DataFolderThroughALoopOfLinksIsRefusedInJson) {
    // The first argument is the target and the second the link, so a points to b and b back to a.
    // The first link may be made while its target does not exist yet.
    std::filesystem::create_symlink(home_ / "b", home_ / "a");
    std::filesystem::create_symlink(home_ / "a", home_ / "b");
    auto r = AppTests::RunTilvane({"--headless", "--data-dir", (home_ / "a").string()}, "", home_);
    EXPECT_EQ(r.exitCode, 2) << r.err;
    ASSERT_EQ(r.Lines().size(), 1u) << r.out;
    EXPECT_NE(ErrorOf(r).find("symbolic links"), std::string::npos) << r.out;
    // The failure has to be caught and answered in JSON, with nothing left over for standard
    // error.
    EXPECT_EQ(r.err, "");
}

TEST_F(HeadlessRunTest, PrefsFileThatIsNotADatabaseIsRefusedAndLeftUntouched) {
    const std::string bytes = "these are somebody's notes, not a database\n";
    // This is the path where Run's data folder keeps its store, so the next run meets the text
    // instead of a database.
    auto file = home_ / "data" / "prefs.sqlite3";
    EngineTests::WriteFile(file, bytes);
    // The script would write, which makes the byte comparison below meaningful: the refusal must
    // come before any change to the file.
    auto r = Run("set-pref a int 1\n");
    EXPECT_EQ(r.exitCode, 2);
    ASSERT_EQ(r.Lines().size(), 1u) << r.out;
    EXPECT_NE(ErrorOf(r).find("prefs.sqlite3"), std::string::npos) << r.out;
    EXPECT_EQ(EngineTests::ReadFile(file), bytes);
}

// A file-size limit stands in for a full disk: the write fails with a clear answer instead of the process
// dying of SIGXFSZ, and the value before it is what the next run finds.
TEST_F(HeadlessRunTest, AWriteTheDiskCannotHoldFailsCleanlyAndKeepsThePreviousValue) {
    if (std::system("prlimit --version > /dev/null 2>&1") != 0) GTEST_SKIP() << "prlimit is not installed";
    // Stored without a limit, so there is an earlier value that the failed write could damage.
    ASSERT_EQ(Run("set-pref name string Ada\n").exitCode, 0);
    // Here prlimit is the program started, and the tilvane binary with its own options is part of
    // its arguments. The value of 200000 bytes cannot fit into a file limited to 40000.
    auto full = AppTests::RunTilvane(
        {"--fsize=40000", AppTests::TilvaneBinary(), "--headless", "--data-dir", DataDir()},
        "set-pref name string " + std::string(200000, 'x') + "\n", home_, {}, std::chrono::seconds(120),
        "/usr/bin/prlimit");
    EXPECT_EQ(full.exitCode, 2) << full.err;
    EXPECT_EQ(ErrorOf(full).rfind("line 1: set-pref: could not write key 'name' to ", 0), 0u) << full.out;
    // The script gets its error as JSON, and the store reports the failed write on standard error
    // besides.
    EXPECT_NE(full.err.find("the game goes on"), std::string::npos) << full.err;
    // Read in a new process without the limit, so the answer comes from the file and not from
    // memory.
    auto after = Run("prefs\n");
    ASSERT_EQ(after.exitCode, 0) << after.out;
    EXPECT_EQ(after.Lines().at(0)["prefs"]["name"], "Ada");
}

TEST_F(HeadlessRunTest, ScreenshotsWriteOnlyRegularFilesAndNeverTheStore) {
    ASSERT_EQ(Run("set-pref name string Ada\n").exitCode, 0);
    const auto prefs = home_ / "data" / "prefs.sqlite3";
    const std::string before = EngineTests::ReadFile(prefs);
    // Opening a pipe for writing normally blocks until somebody reads from it. Nobody does here,
    // so a plain open would hang the run instead of answering.
    ASSERT_EQ(mkfifo((home_ / "pipe").c_str(), 0644), 0);
    // Three targets that must not be written: the game's own store, a device and a pipe.
    const std::vector<std::string> refused = {prefs.string(), "/dev/full", (home_ / "pipe").string()};
    for (const auto& file : refused) {
        auto r = Run("screenshot " + file + "\n");
        EXPECT_EQ(r.exitCode, 2) << file << ": " << r.out;
        EXPECT_EQ(ErrorOf(r).rfind("line 1: screenshot: cannot write " + file + ": ", 0), 0u) << r.out;
    }
    // Compared as bytes, since a refusal that had already emptied the store would still give the
    // right message.
    EXPECT_EQ(EngineTests::ReadFile(prefs), before);
    // A refusal of everything would pass the checks above, so an ordinary new file has to work.
    auto shot = Run("screenshot " + (home_ / "shot.png").string() + " 270x480\n");
    ASSERT_EQ(shot.exitCode, 0) << shot.out;
    // A PNG file starts with a byte that is not text, followed by the letters PNG, hence the
    // offset of 1.
    EXPECT_EQ(EngineTests::ReadFile(home_ / "shot.png").substr(1, 3), "PNG");
}

TEST_F(HeadlessRunTest, AStoreCutShortIsRefusedAtStartAndKeptAsItIs) {
    // The long value makes the file well larger than the 4096 bytes cut from its end next, so its
    // start remains and still looks like a database.
    ASSERT_EQ(Run("set-pref savedGame string " + std::string(20000, 'g') + "\n").exitCode, 0);
    const auto prefs = home_ / "data" / "prefs.sqlite3";
    std::filesystem::resize_file(prefs, std::filesystem::file_size(prefs) - 4096);
    const std::string before = EngineTests::ReadFile(prefs);
    auto r = Run("prefs\n");
    EXPECT_EQ(r.exitCode, 2);
    ASSERT_EQ(r.Lines().size(), 1u) << r.out;
    EXPECT_NE(ErrorOf(r).find("prefs.sqlite3 is not a valid preferences database: it is damaged (cut short"),
              std::string::npos)
        << r.out;
    // The damaged file has to stay as it was found, neither repaired nor replaced by an empty
    // store.
    EXPECT_EQ(EngineTests::ReadFile(prefs), before);
}

TEST_F(HeadlessRunTest, PrefsAreKeptAcrossRestartsAndRuns) {
    // Tries the store in two ways: restart builds a new scene within one process, and the second
    // Run below is a new process. The deletion is followed by a restart too, to show that the key
    // does not come back.
    auto r =
        Run("set-pref bestScore_Classic int 120\n"
            "set-pref name string \"Ada Lovelace\"\n"
            "frames 10\n"
            "restart\n"
            "dump time\n"
            "prefs\n"
            "delete-pref name\n"
            "restart\n"
            "prefs\n");
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    auto lines = r.Lines();
    ASSERT_EQ(lines.size(), 3u) << r.out;
    // Ten frames ran before the restart, so a time of one frame shows that the clock began anew.
    EXPECT_NEAR(lines[0]["time"].get<double>(), 1.0 / 60.0, 1e-6) << "a restart starts a new scene";
    EXPECT_EQ(lines[1]["prefs"]["bestScore_Classic"], 120);
    EXPECT_EQ(lines[1]["prefs"]["name"], "Ada Lovelace");
    EXPECT_EQ(lines[2]["prefs"]["bestScore_Classic"], 120);
    EXPECT_FALSE(lines[2]["prefs"].contains("name"));

    auto again = Run("prefs\n");
    ASSERT_EQ(again.exitCode, 0) << again.out;
    // The int must also outlive the process that wrote it, not only a restart inside it.
    EXPECT_EQ(again.Lines().at(0)["prefs"]["bestScore_Classic"], 120);
}

TEST_F(HeadlessRunTest, EndOfScriptAndQuitEndTheRunCleanly) {
    // An empty script is a valid one: the run launches, answers nothing and exits with 0.
    auto empty = Run("");
    EXPECT_EQ(empty.exitCode, 0);
    EXPECT_EQ(empty.out, "");
    auto quit = Run("quit\ndump\n");
    EXPECT_EQ(quit.exitCode, 0);
    EXPECT_EQ(quit.out, "") << "nothing runs after quit";
    EngineTests::WriteFile(home_ / "script.txt", "dump time");  // no line end on the last line
    // The script on standard input is empty, so the one answer can only come from the file.
    auto file = Run("", {"--script", (home_ / "script.txt").string()});
    EXPECT_EQ(file.exitCode, 0);
    EXPECT_EQ(file.Lines().size(), 1u) << file.out;
}

TEST_F(HeadlessRunTest, MissingOrInvalidRequiredAssetStopsStartUpNamingTheFile) {
    auto assets = home_ / "assets";
    // The test spoils a file, so it works on a copy of the assets and points the game at it
    // through TILVANE_ASSETS.
    std::filesystem::copy(TILVANE_SOURCE_ASSETS, assets, std::filesystem::copy_options::recursive);
    auto sprites = assets / "art" / "sprites.json";

    // The list is left open, so the file exists but cannot be parsed.
    EngineTests::WriteFile(sprites, "{ \"sprites\": [ ");
    auto invalid = Run("dump\n", {}, {{"TILVANE_ASSETS", assets.string()}});
    EXPECT_EQ(invalid.exitCode, 2);
    ASSERT_EQ(invalid.Lines().size(), 1u) << invalid.out;
    EXPECT_NE(ErrorOf(invalid).find("sprites.json: not valid JSON"), std::string::npos) << invalid.out;

    // The same file is now taken away, and the message must tell a missing file from an invalid
    // one.
    std::filesystem::remove(sprites);
    auto missing = Run("dump\n", {}, {{"TILVANE_ASSETS", assets.string()}});
    EXPECT_EQ(missing.exitCode, 2);
    ASSERT_EQ(missing.Lines().size(), 1u) << missing.out;
    EXPECT_NE(ErrorOf(missing).find("sprites.json: missing"), std::string::npos) << missing.out;
}

TEST_F(HeadlessRunTest, HelpAndVersionAnswerAndExit0) {
    // Neither call asks for a headless run, so the answer is plain text on standard output and
    // only its beginning is checked.
    auto help = AppTests::RunTilvane({"--help"}, "", home_);
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_EQ(help.out.rfind("usage: tilvane", 0), 0u) << help.out;
    auto version = AppTests::RunTilvane({"--version"}, "", home_);
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out.rfind("tilvane ", 0), 0u) << version.out;
}

}  // namespace
