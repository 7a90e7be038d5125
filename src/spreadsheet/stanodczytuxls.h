// What the template read reports into: the controls of the external-data
// window that the read writes, kept here so the read runs without the
// window. The window's state owns one and the window shows it.
#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>

#include "platform/dialogservice.h"
#include "platform/tstringgrid.h"

// A gauge's range and position.
struct TStanWskaznika {
    int32_t MinValue = 0;
    int32_t MaxValue = 100;
    int32_t Progress = 0;
};

struct TStanOdczytuXLS {
    TStanOdczytuXLS();

    // The read's log, a line per entry.
    QStringList Memo_OdczytXLS;
    // "Wczytywanie: n%".
    QString Label_StanPostepu;
    // The file being read, or why it is not.
    QString LabelXLS_1;
    TStanWskaznika Gauge1;
    // The tags of the staging tables, to pick one to show.
    QStringList ComboBox_Arkusze;
    TStringGrid StringGrid_FDMemTable;
    // "Pokaż dane": accepted by the read and not used.
    bool CheckBox_PokazDaneFD_w_SG = false;
    // The window's open dialog: its filter, index and last file name stay
    // from one use to the next.
    TFileDialogRequest OpenDialog1;
};
