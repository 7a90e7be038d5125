// What the LEKIN readers write into the external-data window: its memo,
// the labels naming the files read, the table combo and the check box
// "numbers of batches". Kept here so the readers need no window; the window
// shows this record while it exists. The table combo is shared with the
// database tables' tab, which fills the same item list.
#pragma once
#include <QString>
#include <QStringList>

struct TKontrolkiLekina {
    QStringList Memo2;
    // The job file read: "<name>=OK".
    QString Label8;
    // The machine file read: "<name>=OK".
    QString Label9;
    QStringList ComboBox1;
    int ComboBox1ItemIndex = -1;
    bool CheckBox11 = false;
};
