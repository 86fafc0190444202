// An editor in a fake window, ready for tests.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "editor/customvoredit.h"
#include "editor/fakehost.h"
#include "editor/editorstate.h"

namespace vor::testing {

// The default options, as a value to add options to or take them from.
inline TVorEditorOptions Defaults() { return VOR_DEFAULT_OPTIONS; }

// "line 1" ... "line n".
inline void FillNumberedLines(TCustomVorEdit& edit, int lines)
{
    std::string text;
    for (int i = 1; i <= lines; ++i)
        text += "line " + std::to_string(i) + "\n";
    edit.Lines().SetText(text);
}

class EditorTest : public ::testing::Test {
protected:
    EditorTest() { edit.SetHost(&host); }

    FakeFontMetrics metrics;
    FakeHost host;
    TVorEdit edit{metrics};
};

}  // namespace vor::testing
