/*
 * Runs the real save tool as a separate process and checks its exit status and output against
 * stored values from save_vectors.h and data folders opened through OpenPrefsStore. The tests
 * cover converting values, reading a folder while a store holds it open, refusing bad input, and
 * editing keys. In these tests status 0 is success, 1 is a missing key or a folder in use, and 2
 * is arguments or data the tool cannot use.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <vector>

#include "engine/prefs/prefs_store.h"
#include "game/state/helper.h"
#include "support/child_process.h"
#include "support/save_vectors.h"
#include "support/temp_folder.h"

namespace gh {
namespace {

using ToolRun = ProgramRun;

// Runs the real program, as a player would.
ToolRun RunTool(std::vector<std::string> args, const std::string& input = "") {
    return RunProgram(std::string(GH_BIN_DIR) + "/gravelhaul-save", std::move(args), input);
}

// The record that vectors::kExtremes holds in stored form, so each can be checked against the
// other. Both int32 limits, a negative number and 65536, which does not fit in 16 bits, would
// expose a field that was narrowed or lost its sign.
const SaveState kExtremes{
    1250, -7, 3, std::numeric_limits<int32_t>::min(), 65536, std::numeric_limits<int32_t>::max(),
    0};

// Names with sizes, sorted because directory_iterator promises no order. Comparing two listings
// shows a file added, removed or resized, but not one rewritten at the same length.
std::vector<std::string> Listing(const std::string& dir) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        names.push_back(e.path().filename().string() + ":" + std::to_string(e.file_size()));
    std::sort(names.begin(), names.end());
    return names;
}

TEST(SaveTool, DecodeAndEncodeGoBetweenTheStoredValueAndTheRecord) {
    // The newline after the value is deliberate: decode must accept it, as piped text often ends
    // in one.
    ToolRun decoded = RunTool({"decode"}, std::string(vectors::kExtremes) + "\n");
    EXPECT_EQ(decoded.status, 0) << decoded.err;
    EXPECT_EQ(decoded.out, Helper::Serialize(kExtremes) + "\n");

    // A tolerant record comes out in the stored form, exactly as the game will read it.
    ToolRun encoded = RunTool({"encode"},
                              "<SaveState>\n<activeUpgrade>2147483647</activeUpgrade>"
                              "<gold>1250</gold><level1Gold>-7</level1Gold><x/>"
                              "<completedLevel>3</completedLevel><upgradeOwned>"
                              "-2147483648</upgradeOwned><secondUpgradeOwned>65536"
                              "</secondUpgradeOwned></SaveState>");
    EXPECT_EQ(encoded.status, 0) << encoded.err;
    // Exact comparison works because the cipher mode of the vectors, ECB, has no random part. The
    // input has its fields out of order, an unknown element and no activeSecondUpgrade, which must
    // come out as 0. Unlike decode, encode adds no newline.
    EXPECT_EQ(encoded.out, vectors::kExtremes);
}

TEST(SaveTool, ShowReadsTheDataFolderOfARunningGameAndChangesNothing) {
    TempFolder folder;
    PrefsOpenResult game = OpenPrefsStore(folder.path());
    game.store->SetString("save", vectors::kExtremes);
    game.store->Flush();  // the game at rest: its writer's thread changes nothing meanwhile
    const auto before = Listing(folder.path());
    // Both spellings of the option, the folder as its own argument and after an equals sign, must
    // give the same result.
    for (const auto& args : {std::vector<std::string>{"show", "--data-dir", folder.path()},
                             std::vector<std::string>{"show", "--data-dir=" + folder.path()}}) {
        ToolRun run = RunTool(args);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, Helper::Serialize(kExtremes) + "\n");
    }
    // The store is still open at this point, so the tool has read beside a live owner without
    // adding, removing or resizing a file.
    EXPECT_EQ(Listing(folder.path()), before);

    game.store.reset();  // a closed game leaves no log beside the store; show makes none
    // Listed afresh, since closing the store may itself change the files and the earlier listing
    // would no longer be a fair baseline.
    const auto closed = Listing(folder.path());
    EXPECT_EQ(RunTool({"show", "--data-dir", folder.path()}).status, 0);
    EXPECT_EQ(Listing(folder.path()), closed);
}

TEST(SaveTool, BadInputGetsOneLineExitStatusTwoAndNoOutput) {
    TempFolder empty, noSave, unreadable;
    // Each result is a temporary that closes its store at the end of the statement, so the folder
    // is free before the tool runs. noSave gets a store without the "save" key; unreadable gets
    // one whose value deciphers to XML with the wrong root element.
    OpenPrefsStore(noSave.path()).store->SetInt("Controller", 1);
    OpenPrefsStore(unreadable.path()).store->SetString("save", vectors::kWrongRoot);
    struct Case {
        std::vector<std::string> args;
        std::string input;
    };
    // The decode cases fail at different stages: text that is not base64, a block that does not
    // unpad, a value made with another key, plain text that is not XML, and XML with another root.
    // The rest cover empty or blank input, a field that is not a number, unknown commands and
    // options, missing or surplus arguments, and keys that are empty or hold a space or semicolon.
    const Case cases[] = {
        {{"decode"}, "not base64!"},
        {{"decode"}, vectors::kNoPadding},
        {{"decode"}, vectors::kOtherPhrase},
        {{"decode"}, vectors::kNotXml},
        {{"decode"}, vectors::kWrongRoot},
        {{"decode"}, ""},
        {{"encode"}, "not xml"},
        {{"encode"}, "<Save/>"},
        {{"encode"}, "<SaveState><gold>lots</gold></SaveState>"},
        {{"encode"}, "  \n"},
        {{"decode", "--verbose"}, vectors::kExtremes},
        {{"show", "--data-dir"}, ""},
        {{"show", "--data-dir", empty.path()}, ""},
        {{"show", "--data-dir", noSave.path()}, ""},
        {{"show", "--data-dir", unreadable.path()}, ""},
        {{"explode"}, ""},
        {{}, ""},
        {{"put", "Controller"}, ""},
        {{"put", "Controller", "1", "2"}, ""},
        {{"put", "a key", "1", "--data-dir", empty.path()}, ""},
        {{"put", "", "1", "--data-dir", empty.path()}, ""},
        {{"get"}, ""},
        {{"delete", "x;rm", "--data-dir", empty.path()}, ""},
        {{"keys", "extra"}, ""},
    };
    for (const Case& c : cases) {
        ToolRun run = RunTool(c.args, c.input);
        // back() on an empty vector is undefined, hence the separate text for the case without
        // arguments.
        std::string what = c.args.empty() ? "(none)" : c.args.back() + " <" + c.input + ">";
        EXPECT_EQ(run.status, 2) << what;
        EXPECT_EQ(run.out, "") << what;
        // rfind limited to position 0 is a starts-with test. With the newline count below it pins
        // stderr to one line that opens with the program's name.
        EXPECT_EQ(run.err.rfind("gravelhaul-save: ", 0), 0u) << what << ": " << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << what << ": " << run.err;
    }
}

// Keys edited from outside go through the store's own write path: the game's next start
// reads them, and a folder a running game holds is refused with the game's own line.
TEST(SaveTool, KeysAreReadAndEditedThroughTheGamesStore) {
    TempFolder folder;
    const std::string dir = folder / "data";  // made on the first put, as the game makes it
    auto run = [&](std::vector<std::string> args) {
        // The option goes after the command's own arguments, so the tool must accept it in last
        // place. args is a copy, which leaves the caller's list unchanged.
        args.insert(args.end(), {"--data-dir", dir});
        return RunTool(args);
    };
    EXPECT_EQ(run({"put", "BuildingProgress", "4"}).status, 0);
    EXPECT_EQ(run({"put", "save", vectors::kExtremes}).status, 0);
    EXPECT_EQ(run({"put", "truck4Owned", "-2147483648"}).status, 0);
    EXPECT_EQ(run({"put", "Note", "12 trucks"}).status, 0);  // not a whole number: text
    EXPECT_EQ(run({"delete", "truck4Owned"}).status, 0);
    // Deleting a key that was never stored succeeds, whereas get on a missing key exits with 1.
    EXPECT_EQ(run({"delete", "NeverThere"}).status, 0);

    // The order is by name, not by time of writing: save was put before Note yet comes after it.
    // The deleted truck4Owned is absent.
    EXPECT_EQ(run({"keys"}).out, "BuildingProgress\nNote\nsave\n");
    EXPECT_EQ(run({"get", "BuildingProgress"}).out, "4\n");
    EXPECT_EQ(run({"get", "Note"}).out, "12 trucks\n");
    EXPECT_EQ(run({"show"}).out, Helper::Serialize(kExtremes) + "\n");
    ToolRun missing = run({"get", "truck4Owned"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err, "gravelhaul-save: no key 'truck4Owned' in " + dir + "\n");

    // This store stays open to the end of the test, so from here on the tool meets a folder in
    // use.
    PrefsOpenResult game = OpenPrefsStore(dir);
    ASSERT_TRUE(game.store);
    // The value reached the tool as the text "4" and must have been stored as an integer, not as a
    // string.
    EXPECT_EQ(game.store->KindOf("BuildingProgress"), PrefsKind::kInt);
    EXPECT_EQ(game.store->GetInt("BuildingProgress"), 4);
    EXPECT_FALSE(game.store->HasKey("truck4Owned"));
    for (const auto& args : {std::vector<std::string>{"put", "Controller", "1"},
                             std::vector<std::string>{"delete", "Note"}}) {
        ToolRun refused = run(args);
        EXPECT_EQ(refused.status, 1) << args[0];
        EXPECT_EQ(refused.err, "gravelhaul-save: another Gravelhaul is already running with the "
                               "data folder " + dir + "; close it first.\n");
    }
    EXPECT_EQ(run({"get", "Note"}).out, "12 trucks\n");  // reading while it runs is fine
    // The refused put left nothing in the open store, just as the unchanged Note above shows that
    // the refused delete removed nothing.
    EXPECT_FALSE(game.store->HasKey("Controller"));
}

}  // namespace
}  // namespace gh
