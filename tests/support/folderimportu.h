// Tests of the ERP imports and outputs: a fresh central object, scripted
// dialogs, and the test's own folder as the current folder, where the
// imports write their dumps.
#pragma once
#include <QString>

#include "platform/scripteddialogs.h"
#include "support/programfolder.h"

namespace zorv::test {

class FolderImportuTest : public CentralObjectTest {
protected:
    void SetUp() override;
    void TearDown() override;

    TScriptedDialogs* dialogi_ = nullptr;

private:
    QString stary_;
};

} // namespace zorv::test
