// The PDM document kept between its read and the write-back of the planned
// dates.
#pragma once
#include <QDomDocument>
#include <QString>

struct TXMLDocument1 {
    QString FileName;
    QDomDocument Dokument;
    bool Active = false;

    void Zamknij()
    {
        FileName.clear();
        Dokument = QDomDocument();
        Active = false;
    }
};

TXMLDocument1& XMLDocument1();
