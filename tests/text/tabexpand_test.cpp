/*
 * Compares the two tab functions on random lines of tabs and x: ExpandedLength must give the size
 * of the text that ExpandTabs builds, and both must report tabs alike. Lines have 0 to 29
 * characters and widths run from 1 to 17.
 */
#include "text/tabexpand.h"

#include <gtest/gtest.h>

#include <random>

namespace vor {
namespace {

TEST(TabExpand, LengthAgreesWithTheExpandedTextForAllWidths)
{
    std::mt19937 rng(7);
    for (int i = 0; i < 2000; ++i) {
        std::string line(rng() % 30, 'a');
        for (char& c : line)
            c = (rng() % 3 == 0) ? '\t' : 'x';
        const auto width = static_cast<std::int32_t>(1 + rng() % 17);
        bool tabsA = false, tabsB = false;
        const std::string expanded = ExpandTabs(line, width, tabsA);
        EXPECT_EQ(ExpandedLength(line, width, tabsB), static_cast<std::int64_t>(expanded.size()));
        EXPECT_EQ(tabsA, tabsB);
        EXPECT_EQ(tabsA, line.find('\t') != std::string::npos);
        // After expansion every character that followed a tab sits on a tab stop.
        if (width < 2)
            continue;
        // Width 4 turns "x\tx" into x, three tabs and x at index 4, a multiple of 4. Width 1 is
        // skipped above since its tabs become spaces.
        for (std::size_t k = 1; k < expanded.size(); ++k) {
            if (expanded[k - 1] == '\t' && expanded[k] != '\t') {
                EXPECT_EQ(k % static_cast<std::size_t>(width), 0U) << line << " width " << width;
            }
        }
    }
}

}  // namespace
}  // namespace vor
