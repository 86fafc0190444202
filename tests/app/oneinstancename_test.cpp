/*
 * Checks how a display becomes a bus name: the screen number is dropped, so ":0" and ":0.1" share
 * one instance, while the colon, dot and hyphen in the names tried here turn into underscores.
 */
#include "app/oneinstance.h"

#include <gtest/gtest.h>

namespace vor {
namespace {

TEST(InstanceServiceName, OneValidBusNamePerDisplay)
{
    const struct {
        const char* display;
        const char* name;
    } cases[] = {
        {":0", "org.vormelin.Editor.display__0"},
        {":0.0", "org.vormelin.Editor.display__0"},
        {":0.1", "org.vormelin.Editor.display__0"},
        {"host.example:12.0", "org.vormelin.Editor.display_host_example_12"},
        {"wayland-0", "org.vormelin.Editor.display_wayland_0"},
        {"", "org.vormelin.Editor.display_"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(InstanceServiceName(c.display), c.name) << c.display;
}

}  // namespace
}  // namespace vor
