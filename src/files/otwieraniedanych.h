// The open dispatcher behind the main window's open commands: the user
// picks a file and it is read as a new model. The program's own model files
// are known by their content, whatever their name and the filter; any other
// file by its name's ending (and, for XML, the dialog's filter).
#pragma once
#include <QString>
#include <functional>

#include "platform/dialogservice.h"

// The filter list of the main window's open dialog, 14 entries; the filter
// index chooses among the XML readers.
QString FiltrOpenDialog2();
// The main window's open dialog: its filter and the index and file the last
// open left in it.
TFileDialogRequest& OpenDialog2();

// The readers of other file kinds, filled by the subsystems that own them;
// each reads the named file into the emptied model.
struct TCzytnikiDanych {
    std::function<bool(const QString&)> LekinMch;    // ".mch"
    std::function<bool(const QString&)> LekinJob;    // ".job"
    std::function<bool(const QString&)> JQ;          // ".rjq"
    std::function<bool(const QString&)> KonfADO;     // ".ado"
    std::function<bool(const QString&)> KalVetraXml; // ".xml" under filter 11
    std::function<bool(const QString&)> WirtalonXml; // ".xml" under filter 12
    std::function<bool(const QString&)> ZorvXml;     // ".xml" under filter 13
};
TCzytnikiDanych& CzytnikiDanych();

// Runs the dialog and, unless cancelled, reads the chosen file in place of
// the open model; true when the reader succeeded (the model then takes the
// file's name and path). A failed read leaves the open model as it was; a
// file of no known kind, or whose reader is not there yet, is refused with a
// message. Chosen, a native pair's number file stands for its text file.
bool OpenDataFile(TFileDialogRequest& dialog);
