// A small model that touches every section of the native pair: three period
// lists, a set-up matrix, workstations with own periods, workers with
// competences, processes with variants, requirements, links and unplanned
// components, orders with process and operation instances, two experts, six
// criteria groups and a non-default settings block.
#pragma once
#include <QString>

#include "support/programfolder.h"

namespace zorv::test {

// Builds the model into the central object (emptied first).
void ZbudujModelMro();

// A fresh central object with the model above and a folder for pairs.
class ModelMroTest : public CentralObjectTest {
protected:
    void SetUp() override;
    QString Plik(const QString& nazwa) const { return FolderPath(nazwa); }
};

// The bytes of a file; empty when it cannot be read.
QByteArray ZawartoscPliku(const QString& sciezka);
// Writes the bytes as the file's whole content; false when it cannot.
bool ZapiszPlikTestu(const QString& sciezka, const QByteArray& bajty);

} // namespace zorv::test
