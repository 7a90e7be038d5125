/*
 * Wraps each test in a change of dialog service and current folder, and undoes both before the
 * base fixture is torn down.
 */
#include "support/folderimportu.h"

#include <QDir>
#include <memory>

namespace zorv::test {

void FolderImportuTest::SetUp()
{
    CentralObjectTest::SetUp();
    auto d = std::make_unique<TScriptedDialogs>();
    // Taken before the move, which leaves d empty.
    dialogi_ = d.get();
    SetDialogService(std::move(d));
    stary_ = QDir::currentPath();
    QDir::setCurrent(folder_.path());
}

void FolderImportuTest::TearDown()
{
    QDir::setCurrent(stary_);
    SetDialogService(nullptr);
    dialogi_ = nullptr;
    CentralObjectTest::TearDown();
}

} // namespace zorv::test
