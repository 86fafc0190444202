/*
 * Checks how TVorEditKbdHandler puts itself between an editor's key-event slots and the handlers
 * that want the keys. It takes the slots by reference at construction; a key then passes through
 * the added handlers, newest first, and last to the application's own event, until one of them
 * sets it to 0. Destruction puts the application's current event back into the slot. FakeEditor
 * supplies the slots and a log, and its KeyDown() fires the slot as an editor would.
 */
#include "keys/kbdhandler.h"

#include <gtest/gtest.h>

#include <string>

#include "base/exceptions.h"

namespace vor {
namespace {

// The two key-event slots an editor offers, and a log of who saw which key.
struct FakeEditor : TObject {
    TKeyEvent OnKeyDown;
    TKeyPressEvent OnKeyPress;
    std::string log;

    // Gives a handler that logs name for a key it sees and takes the key equal to take by zeroing
    // it. The default 0xFFFF matches no key used here, so such a handler just watches. It captures
    // this, so the editor must outlive it.
    TKeyEvent Logger(char name, std::uint16_t take = 0xFFFF)
    {
        return [this, name, take](TObject* sender, std::uint16_t& key, TShiftState) {
            EXPECT_EQ(sender, this);
            log += name;
            if (key == take)
                key = 0;
        };
    }

    // Handlers change the local copy through a reference, so the result is what they left: 0 when
    // the key was taken, otherwise the key.
    std::uint16_t KeyDown(std::uint16_t key, TShiftState shift = ssNone)
    {
        OnKeyDown(this, key, shift);
        return key;
    }
};

TEST(KbdHandler, TakesOverTheEditorSlotsAndGivesThemBack)
{
    FakeEditor editor;
    editor.OnKeyDown = editor.Logger('a');
    {
        TVorEditKbdHandler handler(editor.OnKeyDown, editor.OnKeyPress);
        EXPECT_TRUE(handler.OnKeyDown());
        EXPECT_FALSE(handler.OnKeyPress());
        EXPECT_EQ(editor.KeyDown(VK_UP), VK_UP);
        EXPECT_EQ(editor.log, "a");

        // Assigning after creation still routes through the dispatcher and reads back the new event.
        handler.SetOnKeyDown(editor.Logger('b'));
        EXPECT_EQ(editor.KeyDown(VK_UP), VK_UP);
        EXPECT_EQ(editor.log, "ab");
        char seen = 0;
        handler.SetOnKeyPress([&](TObject*, char& key) { seen = key; key = 'Y'; });
        EXPECT_TRUE(handler.OnKeyPress());
        char key = 'x';
        editor.OnKeyPress(&editor, key);
        EXPECT_EQ(seen, 'x');
        EXPECT_EQ(key, 'Y');
    }
    // The handler object is gone now. The slot must hold 'b', the event assigned last, and not the
    // 'a' it had at construction.
    editor.log.clear();
    EXPECT_EQ(editor.KeyDown(VK_UP), VK_UP);
    EXPECT_EQ(editor.log, "b");
}

TEST(KbdHandler, ChainRunsNewestFirstAndStopsWhenTheKeyIsTaken)
{
    FakeEditor editor;
    TVorEditKbdHandler handler(editor.OnKeyDown, editor.OnKeyPress);
    handler.SetOnKeyDown(editor.Logger('A', 'Z'));
    handler.AddKeyDownHandler(editor.Logger('1', 'X'));
    handler.AddKeyDownHandler(editor.Logger('2', 'Y'));

    struct Case {
        std::uint16_t key;
        const char* log;
        std::uint16_t left;
    };
    // 'X' goes first to 2, which takes just 'Y', then to 1, which zeroes it, so A is not called:
    // log "21", left 0.
    const Case cases[] = {{'Q', "21A", 'Q'}, {'Y', "2", 0}, {'X', "21", 0}, {'Z', "21A", 0}};
    for (const Case& c : cases) {
        editor.log.clear();
        EXPECT_EQ(editor.KeyDown(c.key), c.left) << c.key;
        EXPECT_EQ(editor.log, c.log) << c.key;
    }

    std::string pressLog;
    // A press handler may also change the character: 'a' is logged and reaches the application as
    // 'b', while '!' becomes '\0' and ends the chain, giving "ab!".
    handler.AddKeyPressHandler([&](TObject*, char& key) { pressLog += key; key = key == '!' ? '\0' : 'b'; });
    handler.SetOnKeyPress([&](TObject*, char& key) { pressLog += key; });
    char key = 'a';
    handler.ExecuteKeyPress(&editor, key);
    key = '!';
    handler.ExecuteKeyPress(&editor, key);
    EXPECT_EQ(pressLog, "ab!");
}

TEST(KbdHandler, NestedDispatchIsIgnoredAndTheGuardSurvivesAnException)
{
    FakeEditor editor;
    TVorEditKbdHandler handler(editor.OnKeyDown, editor.OnKeyPress);
    int calls = 0;
    bool raise = false;
    handler.SetOnKeyDown([&](TObject* sender, std::uint16_t& key, TShiftState shift) {
        ++calls;
        std::uint16_t nested = 'N';
        handler.ExecuteKeyDown(sender, nested, shift);  // ignored: a dispatch is running
        EXPECT_EQ(nested, 'N');
        if (raise)
            throw EVorEditError("handler failed");
        key = 0;
    });
    EXPECT_EQ(editor.KeyDown('A'), 0);
    EXPECT_EQ(calls, 1);

    // The guard must be released while the exception unwinds. Otherwise the next KeyDown would be
    // ignored as nested, returning 'A' and leaving calls at 2.
    raise = true;
    EXPECT_THROW(editor.KeyDown('A'), EVorEditError);
    raise = false;
    EXPECT_EQ(editor.KeyDown('A'), 0);
    EXPECT_EQ(calls, 3);

    int presses = 0;
    handler.SetOnKeyPress([&](TObject* sender, char& key) {
        ++presses;
        // Without a guard for presses too, this call would recurse without end.
        handler.ExecuteKeyPress(sender, key);
    });
    char key = 'k';
    handler.ExecuteKeyPress(&editor, key);
    EXPECT_EQ(presses, 1);
}

TEST(KbdHandler, AnApplicationHandlerMayReplaceItselfWhileRunning)
{
    FakeEditor editor;
    TVorEditKbdHandler handler(editor.OnKeyDown, editor.OnKeyPress);
    // The first event runs the old closure to its end, although it has just been replaced, and the
    // second reaches the new one, hence "on". The running closure must stay alive through the
    // assignment, since it still uses its captured editor afterwards.
    handler.SetOnKeyDown([&](TObject*, std::uint16_t&, TShiftState) {
        handler.SetOnKeyDown(editor.Logger('n'));
        editor.log += 'o';
    });
    editor.KeyDown('A');
    editor.KeyDown('A');
    EXPECT_EQ(editor.log, "on");
}

}  // namespace
}  // namespace vor
