// Tests that touch the program folder get one of their own: the program
// file "zorv" and its INI file live in a temporary folder per test.
#pragma once
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace zorv::test {

class ProgramFolderTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    QString FolderPath(const QString& name) const { return folder_.filePath(name); }
    QString IniPath() const;
    void WriteIni(const QByteArray& text) const;
    QByteArray ReadIni() const;

    QTemporaryDir folder_;
};

// The same with a fresh central object and a fresh main-window state.
class CentralObjectTest : public ProgramFolderTest {
protected:
    void SetUp() override;
    void TearDown() override;
};

} // namespace zorv::test
