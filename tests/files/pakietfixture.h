// The open model of the generated package, a folder for packages and what a
// package holds, for the tests of writing and opening packages.
#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <utility>

#include "support/programfolder.h"

namespace zorv::test {

// A fresh central object holding the generated model of a seeded package
// start, named "fabryka.mro", a running work trace and a temporary folder
// of the test's own.
class PakietTest : public CentralObjectTest {
protected:
    void SetUp() override;
    void TearDown() override;
    QString Plik(const QString& nazwa) const { return FolderPath(nazwa); }
    // What is left in the temporary folder.
    QStringList Tymczasowe() const;

private:
    QByteArray staryTmp_;
};

// The entry names of a package, in archive order; empty when it cannot be read.
QStringList NazwyWpisow(const QString& plik);
// The bytes of one entry; empty when it cannot be read.
QByteArray Wpis(const QString& plik, const QString& nazwa);
// Writes a ZIP of the given entries (name, bytes) at `plik`.
void ZapiszZip(const QString& plik, const QList<std::pair<QString, QByteArray>>& wpisy);
// The bytes of a file; empty when it cannot be read.
QByteArray Bajty(const QString& plik);

} // namespace zorv::test

namespace zorv::test {

// The entries of a package, in order.
QList<std::pair<QString, QByteArray>> WpisyPaczki(const QString& plik);
// The package `zrodlo` with its entries stored uncompressed.
QByteArray PaczkaBezKompresji(const QString& zrodlo, const QString& cel);
// Writes `cel` as the package `zrodlo` with its entries changed by `zmien`.
void PrzepiszPaczke(const QString& zrodlo, const QString& cel,
                    const std::function<void(QList<std::pair<QString, QByteArray>>&)>& zmien);
// Writes a file of these bytes.
void ZapiszPlik(const QString& plik, const QByteArray& bajty);
// Whether the open model is empty (no workstations, no orders).
bool ModelPusty();
// The open model as its model file would hold it.
QByteArray JsonModelu();
// The open model as its files would hold it: the model and the settings
// written one after the other.
QByteArray OdciskModelu();

} // namespace zorv::test
