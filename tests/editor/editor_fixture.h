// An editor in a fake window, ready for tests.
#pragma once

#include <gtest/gtest.h>

#include "editor/customvoredit.h"
#include "editor/fakehost.h"
#include "editor/editorstate.h"

namespace vor::testing {

// The default options, as a value to add options to or take them from.
inline TVorEditorOptions Defaults() { return VOR_DEFAULT_OPTIONS; }

class EditorTest : public ::testing::Test {
protected:
    EditorTest() { edit.SetHost(&host); }

    FakeFontMetrics metrics;
    FakeHost host;
    TVorEdit edit{metrics};
};

}  // namespace vor::testing
