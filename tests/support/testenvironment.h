// What every test executable installs before its tests: a fresh scripted
// dialog service per test, so no test blocks on a window and each can read
// what was asked of the user, and the Polish regional settings (decimal comma,
// "dd.mm.yyyy", "hh:nn:ss"); a test that needs a decimal point switches with
// SetFormatSettings(EnglishFormatSettings()) or TScopedFormatSettings.
#pragma once
#include "platform/scripteddialogs.h"

namespace zorv::test {

void InstallTestEnvironment();

// The scripted dialog service of the running test.
TScriptedDialogs& ScriptedDialogs();

} // namespace zorv::test
