/*
 * Fires chains of listeners and checks their order, their removal and what an exception does.
 * Listeners append their letter to a shared log, so the log shows who was called before the chain
 * stopped. An exception leaves Fire unless ExceptionHandler is set; the handler then decides
 * whether the rest are called.
 */
#include "base/notifychain.h"

#include <gtest/gtest.h>

#include <string>

#include "base/exceptions.h"

namespace vor {
namespace {

struct Listener {
    std::string* log;
    char name;
    bool raise = false;
    void Changed(TObject*)
    {
        log->push_back(name);
        if (raise)
            throw Exception("listener failed");
    }
};

TEST(NotifyEventChain, FiresInOrderAndRemovesEveryCopy)
{
    std::string log;
    TObject sender;
    TVorNotifyEventChain chain(&sender);
    Listener a{&log, 'a'}, b{&log, 'b'};
    chain.Add(MakeNotifyMethod<&Listener::Changed>(&a));
    chain.Add(MakeNotifyMethod<&Listener::Changed>(&b));
    chain.Add(MakeNotifyMethod<&Listener::Changed>(&a));
    chain.Fire();
    EXPECT_EQ(log, "aba");
    // The method value is built anew, so entries are matched by object and method, and both copies
    // of a go at once.
    chain.Remove(MakeNotifyMethod<&Listener::Changed>(&a));
    log.clear();
    chain.Fire();
    EXPECT_EQ(log, "b");
}

TEST(NotifyEventChain, ARaisingListenerStopsTheRestUnlessAHandlerContinues)
{
    std::string log;
    TObject sender;
    TVorNotifyEventChain chain(&sender);
    Listener a{&log, 'a', true}, b{&log, 'b'};
    chain.Add(MakeNotifyMethod<&Listener::Changed>(&a));
    chain.Add(MakeNotifyMethod<&Listener::Changed>(&b));
    EXPECT_THROW(chain.Fire(), Exception);
    EXPECT_EQ(log, "a");

    log.clear();
    // The handler leaves its flag alone and the chain goes on, so continuing is the default.
    chain.ExceptionHandler = [](TObject*, const std::exception&, bool&) {};
    chain.Fire();
    EXPECT_EQ(log, "ab");

    log.clear();
    chain.ExceptionHandler = [](TObject*, const std::exception&, bool& goOn) { goOn = false; };
    chain.Fire();
    EXPECT_EQ(log, "a");

    // An int is no std::exception, so the chain must catch anything thrown here to turn it into
    // EVorMethodChain.
    chain.ExceptionHandler = [](TObject*, const std::exception&, bool&) { throw 42; };
    try {
        chain.Fire();
        FAIL();
    } catch (const EVorMethodChain& e) {
        EXPECT_STREQ(e.what(),
                     "TVorNotifyEventChain.DoHandleException : MUST NOT occur any kind of exception in ExceptionHandler");
    }
}

}  // namespace
}  // namespace vor
