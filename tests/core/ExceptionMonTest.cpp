/*
 * Counts how ExceptionMon reacts to engine log lines over its life: created, hooked, partly
 * unhooked and destroyed. The crash counter is static and may already be above zero, so each check
 * is relative to a value taken first. Errors and exceptions raise it once per hook; warnings and
 * information do not.
 */
#include <gtest/gtest.h>

#include "core/log/ExceptionMon.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace {

class ExceptionMonTest : public TestSupport::EngineTest {};

TEST_F(ExceptionMonTest, HooksPassErrorsAndExceptionsOncePerSubscription) {
    EXPECT_EQ(ExceptionMon::main(), nullptr);  // none before start-up makes one
    TestSupport::LogCapture quiet;             // keep the lines below off standard error
    auto* mon = Engine::GameObject::Create("mon")->AddComponent<ExceptionMon>();
    EXPECT_EQ(ExceptionMon::main(), mon);
    mon->SetupExceptionHandling();
    // The second call is deliberate: it adds another hook instead of being ignored, so each error
    // counts twice below.
    mon->SetupExceptionHandling();
    EXPECT_TRUE(mon->isExceptionHandlingSetup());

    const int before = ExceptionMon::reportedCrashes();
    Engine::Log::Warning("only a warning");
    Engine::Log::Info("a plain line");
    EXPECT_EQ(ExceptionMon::reportedCrashes(), before);
    Engine::Log::Error("an error");
    EXPECT_EQ(ExceptionMon::reportedCrashes(), before + 2);  // two subscriptions
    Engine::Log::Exception("thrown", "stack");
    EXPECT_EQ(ExceptionMon::reportedCrashes(), before + 4);

    mon->UnSetupExceptionHandling();  // removes one hook
    // The flag turns false although one hook is left, so it does not tell whether errors are still
    // counted. The next error adds 1, from before + 4 to before + 5.
    EXPECT_FALSE(mon->isExceptionHandlingSetup());
    EXPECT_EQ(mon->logHooks(), 1);
    Engine::Log::Error("again");
    EXPECT_EQ(ExceptionMon::reportedCrashes(), before + 5);

    // Destroying the object must drop the remaining hook as well, or the last error would raise
    // the count.
    Engine::DestroyImmediate(mon->gameObject());
    EXPECT_EQ(ExceptionMon::main(), nullptr);
    Engine::Log::Error("after the monitor is gone");
    EXPECT_EQ(ExceptionMon::reportedCrashes(), before + 5);
}

}  // namespace
