/*
 * Renews the dialog service and the format settings at each test start through a GoogleTest
 * listener.
 */
#include "support/testenvironment.h"

#include <gtest/gtest.h>

#include "platform/regionalsettings.h"

namespace zorv::test {
namespace {

TScriptedDialogs* g_dialogs = nullptr;

class TPerTestReset : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override
    {
        auto dialogs = std::make_unique<TScriptedDialogs>();
        // The service takes ownership; this plain pointer is valid until the service is replaced.
        g_dialogs = dialogs.get();
        SetDialogService(std::move(dialogs));
        SetFormatSettings(PolishFormatSettings());
    }
};

} // namespace

void InstallTestEnvironment()
{
    // GoogleTest takes ownership of the listener.
    testing::UnitTest::GetInstance()->listeners().Append(new TPerTestReset);
}

TScriptedDialogs& ScriptedDialogs()
{
    return *g_dialogs;
}

} // namespace zorv::test
