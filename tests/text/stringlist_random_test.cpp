/*
 * Runs thousands of random edits on a TVorEditStringList and repeats them on a plain vector of
 * strings, then compares the two. After each step the line count and the longest expanded length
 * must match. The texts are compared at intervals, or at each step while the model is short. Both
 * sides must receive the same index, count and text, so these are drawn once and stored before
 * either side is touched.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "text/stringlist.h"
#include "text/tabexpand.h"

namespace vor {
namespace {

// Measures the model from scratch with ExpandedLength, so it has no cached length that could go
// stale. An empty model gives 0.
std::int32_t ModelLongest(const std::vector<std::string>& model, std::int32_t tabWidth)
{
    std::int64_t longest = 0;
    for (const auto& line : model) {
        bool tabs = false;
        longest = std::max(longest, ExpandedLength(line, tabWidth, tabs));
    }
    return static_cast<std::int32_t>(longest);
}

// Random edits against a plain vector: the gap buffer must never disagree with it.
TEST(StringListRandom, MatchesAVectorModel)
{
    // The fixed seed repeats the same edits on each run with the same standard library, so a
    // reported step number can be reached again.
    std::mt19937 rng(20261215);
    auto pick = [&rng](int n) { return static_cast<std::int32_t>(std::uniform_int_distribution<int>(0, n - 1)(rng)); };
    auto randomLine = [&]() {
        std::string s(static_cast<std::size_t>(pick(12)), ' ');
        for (char& c : s)
            c = "ab\t x"[pick(5)];
        return s;
    };
    TVorEditStringList list;
    list.SetText("seed\nlines\n\there");
    std::vector<std::string> model{"seed", "lines", "\there"};
    for (int step = 0; step < 20000; ++step) {
        const auto n = static_cast<std::int32_t>(model.size());
        switch (pick(8)) {
        case 0: {
            const auto line = randomLine();
            list.Add(line);
            model.push_back(line);
            break;
        }
        case 1: {
            const auto index = pick(n + 1);
            const auto line = randomLine();
            list.Insert(index, line);
            model.insert(model.begin() + index, line);
            break;
        }
        case 2:
            if (n > 0) {
                const auto index = pick(n);
                list.Delete(index);
                model.erase(model.begin() + index);
            }
            break;
        case 3: {
            // Put accepts the index n, one past the last line, and then appends. The model has to
            // follow that case by hand.
            const auto index = pick(n + 1);
            const auto line = randomLine();
            list.Put(index, line);
            if (index == n)
                model.push_back(line);
            else
                model[static_cast<std::size_t>(index)] = line;
            break;
        }
        case 4:
            if (n > 0) {
                const auto a = pick(n), b = pick(n);
                list.Exchange(a, b);
                std::swap(model[static_cast<std::size_t>(a)], model[static_cast<std::size_t>(b)]);
            }
            break;
        case 5: {
            const auto index = pick(n + 1);
            const auto count = pick(6);
            list.DeleteLineRange(index, count);
            model.erase(model.begin() + index, model.begin() + std::min(n, index + count));
            break;
        }
        case 6: {
            const auto index = pick(n + 1);
            const auto count = pick(4);
            list.InsertEmptyLines(index, count);
            model.insert(model.begin() + index, static_cast<std::size_t>(count), std::string());
            break;
        }
        case 7:
            if (pick(20) == 0)
                list.SetTabWidth(1 + pick(9));
            break;
        }
        ASSERT_EQ(list.Count(), static_cast<std::int32_t>(model.size())) << "step " << step;
        // Comparing all texts costs time in proportion to the list, so long lists are checked at
        // every 97th step.
        if (step % 97 == 0 || model.size() < 8) {
            for (std::size_t i = 0; i < model.size(); ++i)
                ASSERT_EQ(list.Get(static_cast<std::int32_t>(i)), model[i]) << "step " << step << " line " << i;
        }
        ASSERT_EQ(list.LongestLineLength(), ModelLongest(model, list.TabWidth())) << "step " << step;
    }
}

}  // namespace
}  // namespace vor
